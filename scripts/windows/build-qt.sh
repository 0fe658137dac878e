#!/usr/bin/env bash
# Builds Qt for Windows from Debian's own qt6-base source, the version of the
# host's Qt, once: the install lands in ~/.cache/servicelength-windows/ under
# a key made of the source's checksums and the configure flags, and is reused
# while both stay the same. Prints the install folder on its last line.
# The host's Qt stands in for the tools (moc, rcc, uic), so none is built.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
jobs=${WINDOWS_JOBS:-$(nproc)}
# Builds on one machine share the cache and its apt state: one fetches and
# builds, the others wait for it.
mkdir -p "${XDG_CACHE_HOME:-$HOME/.cache}/servicelength-windows"
exec 9>"${XDG_CACHE_HOME:-$HOME/.cache}/servicelength-windows/qt.lock"
flock 9

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
flags=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=ON
  # Without direct2d the windows plugin does not link in 6.4.2; only its
  # 1.1 API is left out.
  -DFEATURE_direct2d1_1=OFF
  # On by default even without OpenGL, and then the plugin does not compile.
  -DFEATURE_dynamicgl=OFF
  # The +dfsg source has no wintab.
  -DFEATURE_tabletevent=OFF
)

# A private apt state with the deb-src twins of the system's own entries: the
# system's sources and lists stay as they are.
apt_dir=${XDG_CACHE_HOME:-$HOME/.cache}/servicelength-windows/apt
mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/archives/partial"
for f in /etc/apt/sources.list.d/*.sources; do
  [[ -e $f ]] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [[ -e $f ]] && sed -n 's/^deb /deb-src /p' "$f" >"$apt_dir/sources/$(basename "$f")"
done
apt_private=(
  -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources"
  -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir"
  -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= -o APT::Sandbox::User=root
)
apt-get "${apt_private[@]}" -qq update
uris=$(apt-get "${apt_private[@]}" --print-uris -qq source "qt6-base=$version")
key=$( { echo "$uris" | awk '{print $2, $4}'; printf '%s\n' "${flags[@]}"; cat "$here/mingw-w64.cmake"; } |
  sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/servicelength-windows/qt-$version-$key
if [[ -e $cache/.complete ]]; then
  echo "$cache"
  exit 0
fi

# The build folder stays until the install is complete, so that a build cut
# short goes on where it stopped.
work=$cache.build
if [[ ! -e $work/build/build.ninja ]]; then
  rm -rf "$work"
  mkdir -p "$work"
  (cd "$work" && apt-get "${apt_private[@]}" -qq source "qt6-base=$version" >/dev/null)
  src=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -1)
  cmake -S "$src" -B "$work/build" -G Ninja "${flags[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$cache" \
    >"$work/configure.log" || { tail -50 "$work/configure.log"; exit 1; }
fi
# Qt's own headers draw thousands of warnings from mingw; only errors are shown.
cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 ||
  { grep -B2 -A10 -m5 'error' "$work/build.log" | tail -60; exit 1; }
rm -rf "$cache"
cmake --install "$work/build" >/dev/null
touch "$cache/.complete"
rm -rf "$work"
echo "$cache"
