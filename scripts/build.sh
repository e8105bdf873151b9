#!/usr/bin/env bash
# Configures and builds everything into build/ at the repository root.
#
#   scripts/build.sh [--sanitize] [-j JOBS | -jJOBS]
#
#   --sanitize  the checking build into build-asan/ instead: AddressSanitizer
#               (with leak checks) and UndefinedBehaviorSanitizer, optimised
#               lightly (-O1) with line tables, so that a report names its lines
#   -j JOBS     parallel jobs (default: every processor)
set -euo pipefail
cd "$(dirname "$0")/.."
ordner=build
optionen=(-DCMAKE_BUILD_TYPE=Release)
jobs="$(nproc)"
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize)
      ordner=build-asan
      optionen=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" -DTARNISEL_SANITIZE=ON)
      shift ;;
    -j) jobs="$2"; shift 2 ;;
    -j[0-9]*) jobs="${1#-j}"; shift ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
done
cmake -S . -B "$ordner" -G Ninja "${optionen[@]}" >/dev/null
cmake --build "$ordner" --parallel "$jobs"
