#!/usr/bin/env bash
# Usage: wine-session.sh <build folder> <Qt for Windows folder> <command...>
# Runs command in a Windows session of its own: a private X server (Xvfb with
# openbox), the Wine prefix <build>/wine with Windows' usual fonts stood in for
# by Debian's, the Qt DLLs and the mingw runtime on the path and, where a
# tmpfs can be mounted (root, in a mount namespace of its own), a 256 KiB
# disk as drive T: for the full-disk test. Everything it started ends with it.
set -euo pipefail
# As root, the session lives in a mount namespace of its own, so that its
# small disk is never seen outside it.
if [[ $(id -u) -eq 0 && -z ${WINE_SESSION_NAMESPACE:-} ]]; then
  exec unshare --mount --propagation private env WINE_SESSION_NAMESPACE=1 bash "$0" "$@"
fi
build=$(cd "$1" && pwd) qt=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)

display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do
  display=$((display + 1))
done
pids=()
cleanup() {
  wineserver -k 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [[ -S /tmp/.X11-unix/X$display ]] && break
  sleep 0.1
done
export DISPLAY=:$display
openbox >/dev/null 2>&1 &
pids+=($!)

export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [[ ! -e $WINEPREFIX/system.reg ]]; then
  wineboot --init >/dev/null 2>&1
  wine regedit /S "$(winepath -w "$here/fonts.reg")" >/dev/null 2>&1
  wineserver --wait
fi
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
WINEPATH="$(winepath -w "$qt/bin");$(winepath -w "$gcc_dir");$(winepath -w /usr/x86_64-w64-mingw32/lib)"
export WINEPATH
export QT_PLUGIN_PATH=$(winepath -w "$qt/plugins")

if [[ -n ${WINE_SESSION_NAMESPACE:-} ]] && mkdir -p "$build/small-disk" &&
  mount -t tmpfs -o size=256k tmpfs "$build/small-disk" 2>/dev/null; then
  small_disk=$build/small-disk
  ln -sfn "$small_disk" "$WINEPREFIX/dosdevices/t:"
  export SERVICELENGTH_SMALL_DISK=T:/
fi
"$@"
