#!/bin/sh
# Builds a MIME database from the package file alone and checks that it
# knows .pzm files by their name.
set -eu
package=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/packages"
cp "$package" "$dir/packages/"
update-mime-database "$dir"
grep -qx '50:application/x-pzm:\*\.pzm' "$dir/globs2"
