# Shared by the scripts beside it, which source it. It moves to the root of the repository.
set -euo pipefail
caller_folder=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Debian 12's names.
build_packages=(
  clang-19 lld-19 cmake ninja-build ccache pkgconf
  libsdl2-dev libsdl2-image-dev libdbus-1-dev libgl1-mesa-dri xdg-utils
  libfreetype-dev libharfbuzz-dev libutf8proc-dev libre2-dev
  libglm-dev nlohmann-json3-dev libfmt-dev libcli11-dev libsqlite3-dev libcurl4-openssl-dev
  fonts-quicksand fonts-noto-color-emoji fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev
)

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those of the packages that are missing. Where it can't, it names them and lets the build try.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This system has no apt. Install its equivalents of these Debian packages: $*" >&2
    return
  fi
  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}" >&2
  as_root apt-get update -qq || true
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
    echo "These Debian packages could not be installed. Install them or their equivalents: ${missing[*]}" >&2
}

# build PRESET [TARGET]: the whole project, or one target.
build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" --target "${2:-all}"
}

# The sanitizers look for a symbolizer beside clang 19, where Debian ships none, and print bare addresses
# without one. Any version of it reads clang 19's line tables.
find_symbolizer() {
  local symbolizer
  symbolizer=$(command -v llvm-symbolizer-19 || command -v llvm-symbolizer || true)
  [[ -z $symbolizer ]] || export ASAN_SYMBOLIZER_PATH=$symbolizer UBSAN_SYMBOLIZER_PATH=$symbolizer
}
