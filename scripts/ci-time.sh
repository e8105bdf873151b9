#!/usr/bin/env bash
# Measures what CI costs on a small machine: a clean copy of the checkout is
# configured, built and tested on two pinned cores with the compiler cache
# off (or warm, with --warm), and the times of build and tests are printed.
#   bash scripts/ci-time.sh [--warm] [--keep]
# The copy goes to a temporary folder (removed afterwards unless --keep); the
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
kopie=$(mktemp -d /tmp/tarnisel-ci-time.XXXXXX)
[ "$keep" = 1 ] || trap 'rm -rf "$kopie"' EXIT
git clone -q --no-hardlinks . "$kopie/src"
cd "$kopie/src"
if [ "$warm" = 0 ]; then export CCACHE_DISABLE=1; fi
kerne=(taskset -c 0,1)
start=$(date +%s)
"${kerne[@]}" cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
"${kerne[@]}" cmake --build build --parallel 2 >build.log 2>&1 || { tail -40 build.log; exit 1; }
gebaut=$(date +%s)
cd build
QT_QPA_PLATFORM=offscreen "${kerne[@]}" ctest --parallel 2 --output-on-failure >../test.log 2>&1 || { tail -60 ../test.log; exit 1; }
getestet=$(date +%s)
printf 'Kerne: 2 (taskset -c 0,1), Compiler-Cache: %s\n' "$([ "$warm" = 1 ] && echo warm || echo aus)"
printf 'Bauen:   %4d s\n' $((gebaut - start))
printf 'Tests:   %4d s (%s)\n' $((getestet - gebaut)) "$(grep -E 'tests passed' ../test.log | tail -1)"
printf 'Zusammen: %4d s\n' $((getestet - start))
