#!/bin/bash
# The launcher zam, with a stand-in for the program that says where it was started and with what.
set -euo pipefail

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/bin" "$folder/home"
cp "$(dirname "$(realpath "$0")")/../../desktop/zam" "$folder/bin/"
printf '#!/bin/sh\nprintf "%%s|" "$@"\n' >"$folder/bin/ZAM10"
chmod +x "$folder/bin/zam" "$folder/bin/ZAM10"
cd "$folder/home"
touch "a file"
export HOME=$folder/home
failed=0

# expect DATA_HOME MADE GIVEN WORDS...: what the program is handed, and which folder is there afterwards.
expect() {
    local given
    given=$(XDG_DATA_HOME=$1 "$folder/bin/zam" "${@:4}" 2>/dev/null) || given="status $?"
    if [[ $given != "$3" || ! -d $2 ]]; then
        printf 'For zam %s with XDG_DATA_HOME=%s: expected %s, and %s there; got %s\n' "${*:4}" "$1" "$3" "$2" "$given"
        failed=1
    fi
}

expect "$folder/data" "$folder/data/zam" "$folder/data/zam|"
expect "relative" "$HOME/.local/share/zam" "$HOME/.local/share/zam|"
expect "" "new business" "new business|" "new business"
# What cannot be made is handed on, for the program to say why on the screen.
expect "" "." "a file/books|" "a file/books"
expect "" "." "-reverse|" -reverse
[[ ! -e -reverse ]] || { echo "An option was taken for a folder to make." && failed=1; }
exit $failed
