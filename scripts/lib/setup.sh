# Shared set-up of scripts/play, scripts/test and scripts/soak: install the
# Debian packages that are missing, then configure and build into the given
# folder.
# Usage: jj_setup BUILD_DIR BUILD_TYPE [extra cmake arguments...]

JJ_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

JJ_PACKAGES=(
    cmake g++ lld make pkg-config
    libsdl-mixer1.2-dev libfreeimage-dev
    libgl-dev libglu1-mesa-dev libgl1-mesa-dri libgtest-dev
    xvfb xauth xdotool libx11-dev libxdamage-dev
    libcairo2-dev fonts-dejavu-core
    libvorbis-dev libfluidsynth-dev musescore-general-soundfont-small
)

# SDL 1.2 comes in two flavours that conflict with each other: the classic
# library and sdl12-compat (the same interface over SDL2). The game runs on
# either; the classic one is installed only where neither is, and an
# installed flavour is never swapped for the other.
JJ_SDL_FLAVOURS=(libsdl1.2-dev libsdl1.2-compat-dev)

jj_is_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

jj_missing_packages() {
    local package
    for package in "${JJ_PACKAGES[@]}"; do
        jj_is_installed "$package" || echo "$package"
    done
    for package in "${JJ_SDL_FLAVOURS[@]}"; do
        jj_is_installed "$package" && return 0
    done
    echo "${JJ_SDL_FLAVOURS[0]}"
}

jj_install_packages() {
    local missing
    mapfile -t missing < <(jj_missing_packages)
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -q || return 1
    # --no-remove: stop rather than remove anything already installed.
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends --no-remove "${missing[@]}"
}

# Configures the build folder. Usage: jj_configure BUILD_DIR BUILD_TYPE [extra cmake arguments...]
jj_configure() {
    local build_dir=$1 build_type=$2
    shift 2
    cmake -S "$JJ_ROOT" -B "$build_dir" -DCMAKE_BUILD_TYPE="$build_type" "$@"
}

jj_setup() {
    local build_dir=$1
    jj_install_packages || { echo "Could not install the packages the game needs." >&2; return 1; }
    jj_configure "$@" || return 1
    cmake --build "$build_dir" --parallel "$(nproc)"
}
