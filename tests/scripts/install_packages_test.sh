#!/bin/bash
# install_packages as a user without root, with stand-ins for sudo and the package tools.
set -euo pipefail

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/scripts" "$folder/bin" "$folder/runs"
cp "$(dirname "$(realpath "$0")")/../../scripts/common.sh" "$folder/scripts/"
echo "demo   zam-demo-package" >"$folder/scripts/packages.txt"
# What the stand-ins did, and whether sudo took a password lately.
export log=$folder/runs/log signed_in=$folder/runs/signed-in

# Nothing is installed, and apt-get installs nothing. It notes what it is asked to do, less the options before that.
printf '#!/bin/bash\nexit 1\n' >"$folder/bin/dpkg-query"
cat >"$folder/bin/apt-get" <<'EOF'
#!/bin/bash
while [[ $1 == -* ]]; do
    [[ $1 != -o ]] || shift
    shift
done
echo "apt-get $*" >>"$log"
[[ $1 != install ]] || { echo "E: Unable to locate package" >&2 && exit 100; }
EOF
# As sudo behaves where $sudo is "lets": no password is needed; "asks": the one typed is taken, and then needed no more
# for a while; "wrong": a wrong one is typed; "refuses": the user may not use sudo. Each asking is noted.
cat >"$folder/bin/sudo" <<'EOF'
#!/bin/bash
ask=yes
[[ $1 != -n ]] || { ask=no && shift; }
if [[ $sudo != lets && ! -e $signed_in ]]; then
    [[ $ask == yes ]] || { echo "sudo: a password is required" >&2 && exit 1; }
    { true </dev/tty; } 2>/dev/null || { echo "sudo: a terminal is required to read the password" >&2 && exit 1; }
    echo "password" >>"$log"
    [[ $sudo != wrong ]] || { echo "sudo: 3 incorrect password attempts" >&2 && exit 1; }
    [[ $sudo != refuses ]] || { echo "$(id -un) is not in the sudoers file." >&2 && exit 1; }
    touch "$signed_in"
fi
[[ $1 != -v ]] || exit 0
exec "$@"
EOF
chmod -R a+rX "$folder" && chmod a+x "$folder"/bin/* && chmod a+w "$folder/runs"

# said SUDO TERMINAL: what install_packages says, started by setsid: with a terminal of its own or none.
said() {
    # shellcheck disable=SC2016 # for the inner shell
    local run=(bash -c 'source "$1" && install_packages demo' _ "$folder/scripts/common.sh")
    [[ $2 == no ]] || run=(script -qec "${run[*]@Q}" /dev/null)
    ((EUID != 0)) || run=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${run[@]}")
    sudo=$1 PATH=$folder/bin:$PATH setsid --wait "${run[@]}" </dev/null 2>&1 || true
}

failed=0
# expect SUDO TERMINAL MESSAGE ASKINGS RAN: the message, followed by the command that root can run instead; how often
# sudo asked for the password; and whether apt-get ran, which it then did as that very command.
expect() {
    local text asked ran runs=() meant=""
    local command="apt-get update && apt-get install --no-install-recommends zam-demo-package"
    rm -f "$signed_in" && : >"$log" && chmod a+w "$log"
    text=$(said "$1" "$2")
    asked=$(grep -c '^password$' "$log" || true)
    mapfile -t runs < <(grep '^apt-get ' "$log")
    printf -v ran '%s && ' "${runs[@]}"
    ran=${ran% && }
    [[ $5 == no ]] || meant=$command
    [[ $text == *"zam: $3 As root, run: $command"* && $asked == "$4" && $ran == "$meant" ]] && return
    echo "sudo: $1, terminal: $2. Expected \"$3\" and the command for root, $4 askings for the password, and apt-get" \
        "ran: $5. Asked $asked times, ran \"$ran\", and got:"
    echo "$text"
    failed=1
}

#      sudo     terminal  message                                                          askings  ran
expect asks     no        "sudo could not ask for the password, as there is no terminal."  0        no
expect asks     yes       "The packages could not be installed."                           1        yes
expect lets     no        "The packages could not be installed."                           0        yes
expect wrong    yes       "sudo refused."                                                  1        no
expect refuses  yes       "sudo refused."                                                  1        no
exit $failed
