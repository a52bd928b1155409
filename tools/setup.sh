# Shared by ./play and ./check: installs what is missing and builds one kind of build.
# Sourced, not run: it defines functions only.

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the packages of tools/packages.txt that are not there yet, with sudo only when not root.
install_packages() {
    local wanted missing=()
    wanted=$(grep -v '^#' "$top/tools/packages.txt" | grep -v '^$')
    for p in $wanted; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "installing: ${missing[*]}" >&2
    local sudo=
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -qq >&2 &&
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build KIND [cmake options…]: configures build/KIND once and builds it.
build() {
    local kind=$1
    shift
    local dir="$top/build/$kind"
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$top" -B "$dir" -G Ninja "$@" >&2 || return 1
    fi
    cmake --build "$dir" -j"$(nproc)" >&2
}

# Practice signing keys for the practice gateway, when the machine has none.
practice_keys() {
    export TAVRIN_SECRET_KEY=${TAVRIN_SECRET_KEY:-practice-key}
    export TAVRIN_CONSUMER_KEY=${TAVRIN_CONSUMER_KEY:-practice-client}
}
