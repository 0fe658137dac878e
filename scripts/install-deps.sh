#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, skipping those
# already there. Runs apt-get as root, or through sudo for a normal user.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libboost-dev
  qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n fonts-dejavu-core fonts-liberation2
  libgtest-dev libgmock-dev libbenchmark-dev
  libcups2-dev
  cups printer-driver-cups-pdf poppler-utils
  xvfb openbox xdotool x11-utils imagemagick dbus at-spi2-core python3 python3-pyatspi gir1.2-atspi-2.0
)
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
