#!/bin/bash
# early_signal_test.sh PROGRAM REAL_PROGRAM: a shutdown, a log-out or Ctrl+C in the first moments of a start ends the
# program as File > Exit does, never by the default action. PROGRAM is the file that is started, REAL_PROGRAM the one
# that it becomes.
#
# Each start is sent its signal at the first moment that the program makes known: once the file that was started holds
# the signals back, or once it has become the program. Before that lies the system's own exec, where no program can have
# a say. The loading of the program's libraries, after it, is the time that a signal used to end it in. On a screen of
# its own, the program runs until a signal ends it, and so it cannot end before that moment is seen.
set -euo pipefail

program=$(realpath "$1")
real_program=$(realpath "$2")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
mkdir -m 700 runtime
export XDG_CONFIG_HOME=$folder/config XDG_RUNTIME_DIR=$folder/runtime QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY

# SIGTERM, SIGHUP and SIGINT, as bits of a mask in /proc.
ending_mask=$(((1 << 14) | (1 << 0) | (1 << 1)))
# has_all PROCESS FIELD: whether the mask FIELD of the process's status has all three.
has_all() {
    local name value
    while read -r name value; do
        [[ $name == "$2:" ]] && (((0x$value & ending_mask) == ending_mask)) && return 0
    done <"/proc/$1/status"
    return 1
}
# Before it, the process is the shell that starts it, which holds signals back at times of its own, then env.
file_is() { [[ /proc/$1/exe -ef $2 ]]; }
first_moment() { file_is "$1" "$real_program" || { file_is "$1" "$program" && has_all "$1" SigBlk; }; }
# Past its start, with handlers for the three, or ended.
past_start() {
    [[ $(cat "/proc/$1/stat" 2>/dev/null) != *") "[^Z]" "* ]] ||
        { { file_is "$1" "$program" || file_is "$1" "$real_program"; } && has_all "$1" SigCgt; }
}

starts=60
deaths=0
unseen=0
signals=(TERM HUP INT)
for ((start = 0; start < starts; ++start)); do
    signal=${signals[start % 3]}
    # Not as a background job, which would ignore SIGINT.
    env --default-signal "$program" 2>"$folder/errors" &
    copy=$!
    # Once past its start, it is either at that moment still or was never.
    until first_moment "$copy" 2>/dev/null; do
        if past_start "$copy" 2>/dev/null; then
            first_moment "$copy" 2>/dev/null || unseen=$((unseen + 1))
            break
        fi
    done
    kill -"$signal" "$copy" 2>/dev/null || true
    status=0
    wait "$copy" || status=$?
    if ((status > 128)); then
        deaths=$((deaths + 1))
        echo "Start $start ended by SIG$signal, status $status."
    elif ((status != 0)); then
        echo "Start $start ended with status $status: $(<"$folder/errors")"
        deaths=$((deaths + 1))
    fi
done
echo "Of $starts starts, $deaths ended otherwise than File > Exit does; $unseen were past their start before they held the signals back."
failed=$((deaths > 0 || unseen > 0))

# Nor can one come in before that: right after the system's exec, the file's first system call holds the three back.
if [[ $(uname -m) != x86_64 ]]; then
    echo "Not tried: the first system call, which is the hold only where the file has a first step of its own (x86-64)."
elif ! strace -o "$folder/calls" "$program" --help >/dev/null 2>"$folder/errors" && [[ ! -s $folder/calls ]]; then
    echo "Not tried: the first system call, as strace cannot follow a program here: $(<"$folder/errors")"
else
    first_calls=$(sed -n '1,2p' "$folder/calls")
    if [[ $first_calls != "execve("*$'\n''rt_sigprocmask(SIG_BLOCK, [HUP INT TERM], NULL, 8) = 0' ]]; then
        echo "The first system calls of a start were not the exec and the hold: $first_calls"
        failed=1
    fi
fi
exit $failed
