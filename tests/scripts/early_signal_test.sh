#!/bin/bash
# early_signal_test.sh PROGRAM REAL_PROGRAM: a shutdown, a log-out or Ctrl+C in the first moments of a start never ends
# the program by the default action. PROGRAM is the file that is started, REAL_PROGRAM the one that it becomes.
#
# Each start is sent its signal at the first moment that the program makes known: once the file that was started holds
# the signals back, or once it has become the program. Before that lies the system's own exec, where no program can have
# a say. The loading of the program's libraries, after it, is the time that a signal used to end it in.
set -euo pipefail

program=$(realpath "$1")
real_program=$(realpath "$2")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
export XDG_CONFIG_HOME=$folder/config XDG_RUNTIME_DIR=$folder
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# SIGTERM, SIGHUP and SIGINT, as bits of a mask in /proc.
ending_mask=$(((1 << 14) | (1 << 0) | (1 << 1)))
# Whether process $1 holds back the three, or has become the real program; with neither, whether it has ended.
held_back() {
    local name value
    while read -r name value; do
        [[ $name == SigBlk: ]] && (((0x$value & ending_mask) == ending_mask)) && return 0
    done <"/proc/$1/status"
    return 1
}
first_moment() { held_back "$1" || [[ $(readlink "/proc/$1/exe") == "$real_program" ]]; }

starts=60
deaths=0
unseen=0
signals=(TERM HUP INT)
for ((start = 0; start < starts; ++start)); do
    signal=${signals[start % 3]}
    # Not as a background job, which would ignore SIGINT.
    env --default-signal "$program" 2>"$folder/errors" &
    copy=$!
    # Until then the process is env, or the file just exec'ed. One that ends first was never seen at that moment.
    until first_moment "$copy" 2>/dev/null; do
        if [[ $(cat "/proc/$copy/stat" 2>/dev/null) != *") "[^Z]" "* ]]; then
            unseen=$((unseen + 1))
            break
        fi
    done
    kill -"$signal" "$copy" 2>/dev/null || true
    status=0
    wait "$copy" || status=$?
    if ((status > 128)); then
        deaths=$((deaths + 1))
        echo "Start $start ended by SIG$signal, status $status."
    elif [[ $status != 1 || $(<"$folder/errors") != *"There is no display"* ]]; then
        echo "Start $start ended with status $status: $(<"$folder/errors")"
        deaths=$((deaths + 1))
    fi
done
echo "Of $starts starts, $deaths ended wrongly; $unseen ended before they held the ending signals back."
((deaths == 0 && unseen == 0))
