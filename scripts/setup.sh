# shellcheck shell=bash
# What ./play, ./check and ./serve share. Sourced, with $root set to the top of the checkout.
: "${root:?}"

installPackages() {
    local wanted missing sudo=()
    mapfile -t wanted < <(grep -vE '^(#|$)' "$root/scripts/packages.txt")

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        # Once a build is configured, everything has been found.
        if [[ ! -f $root/build/release/build.ninja ]]; then
            echo "This is not a Debian system. Install its equivalents of: ${wanted[*]}" >&2
        fi
        return
    fi

    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -vxFf <(
        dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'))
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [[ ! -f $root/build/$preset/build.ninja ]]; then
        cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    fi
    ninja -C "$root/build/$preset" "$@" >&2
}
