#!/usr/bin/env bash
# Usage: package.sh <build folder> <Qt for Windows folder>
# Puts the stripped program, the Qt DLLs and plugins it loads, Qt's own
# Russian and Ukrainian texts and the mingw runtime into <build>/stage, and
# makes of it <build>/package/servicelength-<version>-windows.zip and the
# installer servicelength-<version>-setup.exe (Debian's nsis).
set -euo pipefail
build=$(cd "$1" && pwd) qt=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
version=$(sed -n 's/^project(servicelength VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
title=$(sed -n 's/^ *\.title = u"\([^"]*\)".*/\1/p' "$root/model/ProgramTexts.h" | head -1)
# The same holders as the Debian package's copyright file names.
copyright=$(sed -n 's/^Copyright: //p' "$root/desktop/copyright" | head -1)
triplet=x86_64-w64-mingw32

stage=$build/stage
rm -rf "$stage"
mkdir -p "$stage/plugins/platforms" "$stage/plugins/styles" "$stage/translations"
cp "$build/ui/servicelength.exe" "$stage/"
for dll in Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport; do
  cp "$qt/bin/$dll.dll" "$stage/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
cp "$qt"/plugins/styles/qwindowsvistastyle.dll "$stage/plugins/styles/"
gcc_dir=$(dirname "$($triplet-g++-posix -print-libgcc-file-name)")
cp "$gcc_dir/libgcc_s_seh-1.dll" "$gcc_dir/libstdc++-6.dll" "/usr/$triplet/lib/libwinpthread-1.dll" "$stage/"
cp /usr/share/qt6/translations/qtbase_ru.qm /usr/share/qt6/translations/qtbase_uk.qm "$stage/translations/"
# Qt looks for its plugins and texts beside the program, not where it was built.
printf '[Paths]\nPrefix=.\nPlugins=plugins\nTranslations=translations\n' >"$stage/qt.conf"
find "$stage" -name '*.exe' -o -name '*.dll' | xargs $triplet-strip --strip-unneeded

package=$build/package
rm -rf "$package"
mkdir -p "$package"
zip_root=servicelength-$version
rm -rf "${build:?}/$zip_root"
cp -r "$stage" "$build/$zip_root"
(cd "$build" && zip -qr -X "$package/servicelength-$version-windows.zip" "$zip_root")
rm -rf "${build:?}/$zip_root"
makensis -V2 -INPUTCHARSET UTF8 -DSTAGE="$stage" -DVERSION="$version" -DTITLE="$title" \
  -DCOPYRIGHT="© $copyright" -DICON="$build/ui/icons/servicelength.ico" \
  -DOUTFILE="$package/servicelength-$version-setup.exe" "$root/desktop/windows/installer.nsi"
ls -l "$package"
