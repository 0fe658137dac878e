# Sourced by the test and Windows commands: every build they make goes
# through a compiler cache in ~/.cache/ccache, with paths taken relative to
# this clone, so that a fresh clone builds from it.
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
CCACHE_BASEDIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_BASEDIR CCACHE_NOHASHDIR=1
