#!/usr/bin/env bash
# Builds the Debian package as scripts/deb.sh does and holds it to Debian's
# own checker: any lintian error or warning fails, and the documents a
# package must carry have to be in it.
set -euo pipefail
cd "$(dirname "$0")/../.."

deb=$(bash scripts/deb.sh | tail -n 1)
lintian --fail-on error,warning --info --pedantic "$deb"
contents=$(dpkg-deb --contents "$deb")
for path in usr/share/doc/servicelength/copyright usr/share/doc/servicelength/changelog.gz \
  usr/share/man/man1/servicelength.1.gz; do
  grep -q " \./$path\$" <<<"$contents" || { echo "error: the package lacks $path" >&2; exit 1; }
done
echo "package ok: $deb"
