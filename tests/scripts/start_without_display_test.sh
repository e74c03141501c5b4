#!/bin/bash
# start_without_display_test.sh PROGRAM: what a start checks before it looks for a display, and says on standard error.
set -euo pipefail

program=$(realpath "$1")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
mkdir books runtime
export XDG_CONFIG_HOME=$folder/config XDG_RUNTIME_DIR=$folder/runtime
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
failed=0

# expect STATUS OUT ERR COMMAND...: the exit status, and the whole of standard output and of standard error; or with
# ERR as "...TEXT", what standard error ends with, after what Qt itself says.
expect() {
    local status=0 out err
    out=$("${@:4}" 2>"$folder/err") || status=$?
    err=$(<"$folder/err")
    [[ $3 != ...* ]] || err=...${err: -$((${#3} - 3))}
    if [[ $status != "$1" || $out != "$2" || $err != "$3" ]]; then
        printf 'For %s\nexpected status %s, out [%s], err [%s]\nand got  status %s, out [%s], err [%s]\n' \
            "${*:4}" "$1" "$2" "$3" "$status" "$out" "$err"
        failed=1
    fi
}

usage=$'Usage: ZAM10 [FOLDER]\nStarts ZAM on the data set zam.db in FOLDER, by default in the current folder.'
no_display='There is no display that can be used. Start this program from a desktop, or over ssh -X.'

expect 0 "$usage" "" "$program" --help
expect 0 "$usage" "" "$program" -reverse books -h
expect 1 "" "There is no option \"--nonsense\"."$'\n'"$usage" "$program" --nonsense
expect 1 "" "Only one folder can be given, not 2."$'\n'"$usage" "$program" books books
# After "--" a word is a folder, whatever Qt would make of it.
expect 1 "" "There is no folder \"-reverse\"."$'\n'"$usage" "$program" -- -reverse
expect 1 "" "The option -display needs a value."$'\n'"$usage" "$program" books -display
expect 1 "" "$no_display" "$program" books
expect 1 "" "...The X display :987 that the option -display names cannot be opened." "$program" -display :987 books
[[ ! -e config && ! -e books/zam.db ]] || { echo "A start that did not get to a display wrote to the disk." && failed=1; }

# As root, with system settings in /etc/xdg/zam of a mount space of its own, which only this start sees.
with_system_settings() {
    # shellcheck disable=SC2016 # for the inner shell
    unshare --mount --propagation private sh -ec 'mount -t tmpfs -o mode=755 zam /etc/xdg; mkdir /etc/xdg/zam
        printf "%b" "$2" >/etc/xdg/zam/ZAM10.ini; chmod "$1" /etc/xdg/zam/ZAM10.ini
        shift 2; exec "$@"' _ "$@"
}
if ((EUID == 0)) && [[ -d /etc/xdg ]] && unshare --mount --propagation private mount -t tmpfs zam /etc/xdg 2>/dev/null; then
    expect 1 "" "The system's settings cannot be used, as /etc/xdg/zam/ZAM10.ini may be written by others than root. \
Nobody can sign in until an administrator puts that right." \
        with_system_settings 666 '[Security]\nNoSecurityUser=ME\n' "$program" books
else
    echo "Not tried: system settings that cannot be used, which need root and a mount space of their own."
fi
exit $failed
