#!/bin/sh
# The program's command line as a terminal sees it: --help and --version
# answer without a display, a second file is refused before any window.
#   check-command-line.sh PROGRAM VERSION
set -u
program=$1
version=$2
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

no_display="env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"

out=$($no_display "$program" --version 2>&1) || fail "--version exits with $?"
[ "$out" = "servicelength $version" ] || fail "--version prints: $out"

out=$($no_display "$program" --help 2>&1) || fail "--help exits with $?"
case $out in *"[file]"*"--version"*) ;; *) fail "--help prints: $out" ;; esac

if out=$("$program" -platform offscreen one.pzm two.pzm 2>&1); then
  fail "two files accepted"
fi
case $out in *"at most one file"*) ;; *) fail "two files: $out" ;; esac

if out=$("$program" -platform offscreen --no-such-option 2>&1); then
  fail "an unknown option accepted"
fi
case $out in *"no-such-option"*) ;; *) fail "unknown option: $out" ;; esac

[ $failed = 0 ] && echo "command line: all checks passed"
exit $failed
