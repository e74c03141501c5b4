# What the scripts share. Sourced, not run.
# shellcheck shell=bash

checkout=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")

say() { echo "zam: $*" >&2; }

fail() {
    say "$@"
    exit 1
}

# install_packages GROUP...: installs what is missing of those groups of packages.txt.
install_packages() {
    local group package missing=()
    if ! command -v apt-get >/dev/null; then
        say "This is not Debian: see $checkout/scripts/packages.txt for what must be installed."
        return
    fi
    while read -r group package _; do
        [[ " $* " == *" $group "* ]] || continue
        [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done <"$checkout/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=300) as_root="" password=no
    # What is run, and what root is told to run instead.
    local install=(install --no-install-recommends "${missing[@]}")
    if ((EUID != 0)); then
        as_root=" As root, run: apt-get update && apt-get ${install[*]}"
        command -v sudo >/dev/null || fail "There is no sudo.$as_root"
        if ! sudo -n true 2>/dev/null; then
            # Run without a terminal, as from an editor, sudo cannot ask for the password, and would only say so.
            { true </dev/tty; } 2>/dev/null ||
                fail "sudo could not ask for the password, as there is no terminal.$as_root"
            password=yes
        fi
        apt=(sudo "${apt[@]}")
    fi
    say "Installing missing packages as root: ${missing[*]}"
    # Asked for once, before anything runs: a refusal is not asked again, nor taken for package lists that failed.
    [[ $password == no ]] || sudo -v || fail "sudo refused.$as_root"
    "${apt[@]}" update || say "Not all package lists could be updated; trying with those there are."
    "${apt[@]}" "${install[@]}" || fail "The packages could not be installed.$as_root"
}

# How many jobs to run at once: one for each core, as far as each can have 1 GiB of memory.
job_count() {
    local jobs bytes limit file
    bytes=$(($(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo) * 1024))
    # A container sees the memory of its host, but may use less.
    for file in /sys/fs/cgroup/memory.max /sys/fs/cgroup/memory/memory.limit_in_bytes; do
        limit=$(cat "$file" 2>/dev/null) || continue
        if [[ $limit =~ ^[0-9]+$ ]] && ((limit < bytes)); then bytes=$limit; fi
    done
    jobs=$((bytes >> 30))
    if ((jobs > $(nproc))); then jobs=$(nproc); fi
    echo "${ZAM_JOBS:-$((jobs > 0 ? jobs : 1))}"
}

# build PRESET [TARGET [CONFIGURE_OPTION...]]
# Running, testing and benchmarking share the one release build, with the same flags, so that none of them rebuilds
# what another built. A warning that a newer compiler brings stops it only where ZAM_WARNINGS_AS_ERRORS=ON, as in CI.
build() {
    local strict=()
    [[ $1 != release ]] || strict=(-DCMAKE_COMPILE_WARNING_AS_ERROR="${ZAM_WARNINGS_AS_ERRORS:-OFF}")
    say "Building ${2:-everything} ($1)"
    cmake -S "$checkout" --preset "$1" "${strict[@]}" "${@:3}" >/dev/null
    (cd "$checkout" && cmake --build --preset "$1" --target "${2:-all}" --parallel "$(job_count)")
}

# run_tests PRESET [CTEST_OPTION...]
run_tests() {
    say "Running the tests ($1)"
    (cd "$checkout" && ctest --parallel "$(job_count)" --no-tests=error --preset "$@")
}
