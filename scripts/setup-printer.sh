#!/usr/bin/env bash
# Makes the cups-pdf queue "PDF" the system's default printer for the printing
# test: starts cupsd when it is not running and adds the queue when it is
# missing. Does nothing when all is in place. A machine where cupsd cannot
# start only loses that test, which then reports that it was skipped.
set -uo pipefail

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)

if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  "${as_root[@]}" cupsd || { echo "warning: cupsd did not start; the printing test will skip"; exit 0; }
  for _ in $(seq 50); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
  done
fi

if ! lpstat -p PDF >/dev/null 2>&1; then
  model=$(lpinfo -m 2>/dev/null | awk '/cups-pdf\/CUPS-PDF_opt/ {print $1; exit}')
  "${as_root[@]}" lpadmin -p PDF -v cups-pdf:/ -E -m "${model:-lsb/usr/cups-pdf/CUPS-PDF_opt.ppd}" 2>/dev/null ||
    echo "warning: the PDF queue could not be added; the printing test will skip"
fi

if [[ $(lpstat -d 2>/dev/null) != *": PDF" ]]; then
  "${as_root[@]}" lpadmin -d PDF || echo "warning: PDF is not the default printer"
fi
exit 0
