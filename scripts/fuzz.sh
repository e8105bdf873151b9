#!/usr/bin/env bash
# Builds every fuzz target of fuzz/ with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ and runs each for a given time.
#
#   scripts/fuzz.sh [-s SECONDS] [-j BUILD_JOBS | -jBUILD_JOBS] [-p RUNS_AT_ONCE] [--build-only] [TARGET...]
#
#   -s  seconds per target (default 300)
#   -j  parallel compile jobs (default 3)
#   -p  targets run at the same time (default 1)
#   TARGET  only these targets (default: every fuzz_*.cpp of fuzz/)
#
# Each target keeps its growing corpus in build-fuzz/korpus/<target> and any
# crashing input in build-fuzz/funde/<target>; its log is build-fuzz/logs/<target>.log.
# The script ends with 1 when a target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

sekunden=300
jobs=3
gleichzeitig=1
nurBauen=0
ziele=()
while [ $# -gt 0 ]; do
  case "$1" in
    -s) sekunden="$2"; shift 2 ;;
    -j) jobs="$2"; shift 2 ;;
    -j[0-9]*) jobs="${1#-j}"; shift ;;
    -p) gleichzeitig="$2"; shift 2 ;;
    --build-only) nurBauen=1; shift ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
    -*) echo "unknown option: $1" >&2; exit 2 ;;
    *) ziele+=("$1"); shift ;;
  esac
done
if [ ${#ziele[@]} -eq 0 ]; then
  for f in fuzz/fuzz_*.cpp; do ziele+=("$(basename "$f" .cpp)"); done
fi

# clang and its sanitizer runtimes (libFuzzer comes with libclang-rt).
if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q 'install ok installed'; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi

export CCACHE_BASEDIR=$PWD
# -O1 with line tables: what libFuzzer and the sanitizers are made for, and
# far quicker to build than -O2 -g.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" -DTARNISEL_FUZZ=ON >/dev/null
cmake --build build-fuzz --parallel "$jobs" --target "${ziele[@]}"
[ "$nurBauen" = 1 ] && exit 0

mkdir -p build-fuzz/korpus build-fuzz/funde build-fuzz/logs
lauf() {
  local ziel="$1"
  mkdir -p "build-fuzz/korpus/$ziel" "build-fuzz/funde/$ziel"
  # A target's own seeds (fuzz/korpus/<target>) join the run when present.
  local saat=()
  [ -d "fuzz/korpus/$ziel" ] && saat=("fuzz/korpus/$ziel")
  if QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp" \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "build-fuzz/fuzz/$ziel" -max_total_time="$sekunden" -timeout=25 -rss_limit_mb=4096 \
      -artifact_prefix="build-fuzz/funde/$ziel/" "build-fuzz/korpus/$ziel" "${saat[@]}" \
      >"build-fuzz/logs/$ziel.log" 2>&1; then
    echo "$ziel: nothing found ($(grep -c . "build-fuzz/logs/$ziel.log") log lines)"
  else
    echo "$ziel: FOUND something, see build-fuzz/logs/$ziel.log and build-fuzz/funde/$ziel/"
    return 1
  fi
}

fehler=0
pids=()
for ziel in "${ziele[@]}"; do
  lauf "$ziel" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$gleichzeitig" ]; then
    wait "${pids[0]}" || fehler=1
    pids=("${pids[@]:1}")
  fi
done
for p in "${pids[@]}"; do wait "$p" || fehler=1; done
exit $fehler
