#!/usr/bin/env bash
# Measures what CI costs on a small machine: a clean copy of the checkout is
# configured, built and tested on two pinned cores (taskset -c 0,1), and the
# times of build and tests are printed.
#   bash scripts/ci-time.sh [--warm] [--keep]
# Without options the compiler cache is off: the cold figure.
# --warm: the compiler cache is on; a first clean copy is built to fill it,
#         then a second copy in another folder is built and tested and timed,
#         and its cache hit rate printed (the cache's base directory is the
#         checkout, so the folder's name does not matter).
# The copies go to a temporary folder (removed afterwards unless --keep); the
# checkout's own build folder is not touched.
set -euo pipefail
cd "$(dirname "$0")/.."
warm=0
keep=0
for arg in "$@"; do
  case "$arg" in
    --warm) warm=1 ;;
    --keep) keep=1 ;;
    *) echo "Unbekannte Option: $arg" >&2; exit 2 ;;
  esac
done
bash scripts/install-deps.sh
quelle=$(pwd)
kopie=$(mktemp -d /tmp/tarnisel-ci-time.XXXXXX)
[ "$keep" = 1 ] || trap 'rm -rf "$kopie"' EXIT
kerne=(taskset -c 0,1)

# Clones the checkout into $1 and configures and builds it there; prints the seconds taken.
baue() {
  git clone -q --no-hardlinks "$quelle" "$1"
  local start=$SECONDS
  (cd "$1" && "${kerne[@]}" cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null &&
     "${kerne[@]}" cmake --build build --parallel 2 >build.log 2>&1) || { tail -40 "$1/build.log" >&2; exit 1; }
  echo $((SECONDS - start))
}

if [ "$warm" = 1 ]; then
  unset CCACHE_DISABLE
  vorlauf=$(baue "$kopie/erste")
  export CCACHE_STATSLOG="$kopie/ccache-stats.log"
  ziel="$kopie/zweite/anderer-ordner"
else
  export CCACHE_DISABLE=1
  ziel="$kopie/src"
fi
mkdir -p "$(dirname "$ziel")"
gebaut=$(baue "$ziel")
cd "$ziel/build"
start=$SECONDS
QT_QPA_PLATFORM=offscreen "${kerne[@]}" ctest --parallel 2 --output-on-failure >../test.log 2>&1 || { tail -60 ../test.log; exit 1; }
getestet=$((SECONDS - start))
schritte=$(grep -oE '^\[[0-9]+/[0-9]+\]' ../build.log | tail -1 | tr -d '[]' | cut -d/ -f2)
printf 'Stand: %s, %s\n' "$(git -C "$quelle" rev-parse --short HEAD)" "$(date -u '+%Y-%m-%d %H:%M UTC')"
printf 'Kerne: 2 (taskset -c 0,1), Compiler-Cache: %s\n' "$([ "$warm" = 1 ] && echo warm || echo aus)"
[ "$warm" = 1 ] && printf 'Erster Bau (füllt den Cache): %4d s\n' "$vorlauf"
printf 'Bauen:    %4d s (%s Schritte)\n' "$gebaut" "${schritte:-?}"
printf 'Tests:    %4d s (%s)\n' "$getestet" "$(grep -E 'tests passed' ../test.log | tail -1)"
printf 'Zusammen: %4d s\n' $((gebaut + getestet))
if [ "$warm" = 1 ]; then
  echo 'Compiler-Cache beim zweiten Bau:'
  ccache --show-log-stats | grep -E 'Hits|Misses|Cacheable'
fi
