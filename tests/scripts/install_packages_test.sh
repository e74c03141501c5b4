#!/bin/bash
# install_packages as a user without root, with stand-ins for sudo and the package tools.
set -euo pipefail

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/scripts" "$folder/bin"
cp "$(dirname "$(realpath "$0")")/../../scripts/common.sh" "$folder/scripts/"
echo "demo   zam-demo-package" >"$folder/scripts/packages.txt"

# Nothing is installed, and apt-get installs nothing.
printf '#!/bin/bash\nexit 1\n' >"$folder/bin/dpkg-query"
printf '#!/bin/bash\n[[ $* != *" install "* ]] || { echo "E: Unable to locate package" >&2; exit 100; }\n' \
    >"$folder/bin/apt-get"
# As sudo behaves, with or without a password to ask for; one that it can ask for is taken as typed.
cat >"$folder/bin/sudo" <<'EOF'
#!/bin/bash
if [[ $needs_password == yes ]]; then
    [[ $1 == -n ]] && echo "sudo: a password is required" >&2 && exit 1
    { true </dev/tty; } 2>/dev/null || { echo "sudo: a terminal is required to read the password" >&2 && exit 1; }
fi
[[ $1 != -n ]] || shift
exec "$@"
EOF
chmod -R a+rX "$folder" && chmod a+x "$folder"/bin/*

# said NEEDS_PASSWORD TERMINAL: what install_packages says, started by setsid: with a terminal of its own or none.
said() {
    # shellcheck disable=SC2016 # for the inner shell
    local run=(bash -c 'source "$1" && install_packages demo' _ "$folder/scripts/common.sh")
    [[ $2 == no ]] || run=(script -qec "${run[*]@Q}" /dev/null)
    ((EUID != 0)) || run=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${run[@]}")
    needs_password=$1 PATH=$folder/bin:$PATH setsid --wait "${run[@]}" </dev/null 2>&1 || true
}

failed=0
# expect NEEDS_PASSWORD TERMINAL MESSAGE: the message, followed by the command that root can run instead.
expect() {
    local text
    text=$(said "$1" "$2")
    [[ $text == *"zam: $3 As root, run: apt-get install zam-demo-package"* ]] && return
    echo "Where sudo needs a password: $1, and there is a terminal: $2. Expected \"$3\" and the command for root, and got:"
    echo "$text"
    failed=1
}

expect yes no "sudo could not ask for the password, as there is no terminal."
expect yes yes "The packages could not be installed."
expect no no "The packages could not be installed."
exit $failed
