# What ./play and ./test share. They source it from the project's root.

# install_packages [PACKAGE...]: those of packages.txt, and any that a tool needs besides
install_packages() {
    local wanted missing=() sudo=()
    wanted="$(grep -v '^#' packages.txt) $*"
    if ! command -v apt-get >/dev/null; then
        [ -d build ] || printf 'This is not Debian. Please install what matches these packages:\n%s\n' "$wanted" >&2
        return
    fi
    local installed=" $(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { printf "%s ", $2 }')"
    for package in $wanted; do
        [[ $installed == *" $package "* ]] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]. The preset is applied again each time, quietly, so that a build folder made before
# its flags changed gets them too.
build() {
    local preset=$1 folder=$2
    shift 2
    if [ -f "$folder/build.ninja" ]; then cmake --preset "$preset" >/dev/null; else cmake --preset "$preset"; fi
    cmake --build "$folder" ${1:+--target "$@"}
}
