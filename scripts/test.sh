#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test headless.
#
#   scripts/test.sh [--sanitize] [-j JOBS | -jJOBS]
#
#   --sanitize  build into build-asan/ with AddressSanitizer and
#               UndefinedBehaviorSanitizer and run every test there; any
#               report ends its test program and fails the test
#   -j JOBS     parallel jobs for building and testing (default: every processor)
set -euo pipefail
cd "$(dirname "$0")/.."
ordner=build
bauen=()
jobs="$(nproc)"
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) ordner=build-asan; bauen+=(--sanitize); shift ;;
    -j) jobs="$2"; shift 2 ;;
    -j[0-9]*) jobs="${1#-j}"; shift ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
done
bash scripts/install-deps.sh
bash scripts/build.sh "${bauen[@]}" -j "$jobs"
cd "$ordner"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs"
