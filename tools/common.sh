# Shared by ./play, ./check and .ci/run. Source it from the project's top folder.

# install_packages [PACKAGE...]: installs whatever is missing of tools/packages.txt and the arguments.
install_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' tools/packages.txt) "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing missing packages: ${missing[*]}"
    else
        echo "Installing missing packages through sudo: ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    # Without this, ccache passes over every file that uses the precompiled header.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# source_files: every C++ file of the project, each ended by a NUL.
source_files() {
    find cmake src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0
}
