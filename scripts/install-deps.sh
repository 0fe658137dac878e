#!/usr/bin/env bash
# Installs the Debian packages that are missing, by need:
#   bash scripts/install-deps.sh            building and running the program
#   bash scripts/install-deps.sh --test     and running every test on top
#   bash scripts/install-deps.sh --package  and building the .deb on top
#   bash scripts/install-deps.sh --windows  and cross-building for Windows,
#                                           testing under Wine, packaging
# Further arguments are more packages. Runs apt-get as root, or through sudo
# for a normal user.
set -euo pipefail

program_packages=(
  g++ cmake ninja-build pkg-config
  libboost-dev
  qt6-base-dev qt6-svg-dev libgl-dev libcups2-dev libacl1-dev libattr1-dev
  qt6-translations-l10n fonts-dejavu-core fonts-liberation2
)
test_packages=(
  clang-14 libclang-rt-14-dev clang-format ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  cups printer-driver-cups-pdf poppler-utils acl attr
  desktop-file-utils appstream shared-mime-info lintian
  libx11-dev libxtst-dev libxdamage-dev xvfb openbox xdotool x11-utils imagemagick dbus at-spi2-core python3 python3-pyatspi gir1.2-atspi-2.0 xclip
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
)
package_packages=(dpkg-dev file)
# Debian's nsis makes 32-bit installers, which Wine runs only with wine32.
windows_packages=(
  g++-mingw-w64-x86-64-posix googletest dpkg-dev xz-utils zip nsis ccache
  librsvg2-bin icoutils wine wine64 wine32:i386
  xvfb openbox xdotool x11-utils imagemagick poppler-utils
)

packages=("${program_packages[@]}")
case ${1:-} in
  --test) packages+=("${test_packages[@]}"); shift ;;
  --package) packages+=("${package_packages[@]}"); shift ;;
  --windows) packages+=("${windows_packages[@]}"); shift ;;
esac
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
echo "installing: ${missing[*]}"
if [[ " ${missing[*]} " == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${as_root[@]}" dpkg --add-architecture i386
fi
# Installing cups must not start the system's scheduler: the tests run their
# own. Where no service policy exists, one that refuses every start stands in
# for the install only.
policy=/usr/sbin/policy-rc.d
if [[ ! -e $policy ]]; then
  printf '#!/bin/sh\nexit 101\n' | "${as_root[@]}" tee "$policy" >/dev/null
  "${as_root[@]}" chmod 755 "$policy"
  trap '"${as_root[@]}" rm -f "$policy"' EXIT
fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
