#!/usr/bin/env bash
# Builds GoogleTest for Windows from Debian's googletest sources, once, into
# ~/.cache/servicelength-windows/ under the package's version and the
# toolchain. Prints the install folder on its last line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# Builds on one machine share the cache and its apt state: one fetches and
# builds, the others wait for it.
mkdir -p "${XDG_CACHE_HOME:-$HOME/.cache}/servicelength-windows"
exec 9>"${XDG_CACHE_HOME:-$HOME/.cache}/servicelength-windows/googletest.lock"
flock 9
version=$(dpkg-query -W -f='${Version}' googletest)
key=$(cat "$here/mingw-w64.cmake" | sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/servicelength-windows/googletest-$version-$key
if [[ -e $cache/.complete ]]; then
  echo "$cache"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$cache"
cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$cache" \
  -Dgtest_disable_pthreads=OFF >/dev/null
cmake --build "$work" -j "${WINDOWS_JOBS:-$(nproc)}" >/dev/null
cmake --install "$work" >/dev/null
touch "$cache/.complete"
echo "$cache"
