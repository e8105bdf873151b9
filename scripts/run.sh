#!/usr/bin/env bash
# Installs what is needed, builds the program and what lies beside it
# (catalogues, report templates, help pages, the empty and the demo
# database; no tests, no benchmarks) and starts it on the demo database.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)" --target tarnisel catalogues report_templates help_pages databases

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/tarnisel
fi

# No screen: a virtual one on the first free display number.
nummer=99
while [ -e "/tmp/.X11-unix/X$nummer" ] || [ -e "/tmp/.X$nummer-lock" ]; do nummer=$((nummer + 1)); done
Xvfb ":$nummer" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$nummer" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "Der virtuelle Bildschirm Xvfb :$nummer ließ sich nicht starten." >&2; exit 1; }
  sleep 0.1
done
echo "Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt)."
echo "Gestartet wurde der virtuelle Bildschirm Xvfb auf Anzeige :$nummer (1280 x 1024 Pixel)."
echo "Das Programm läuft dort unsichtbar; Programme, die DISPLAY=:$nummer setzen, sehen es."
echo "Beenden mit Strg+C."
DISPLAY=":$nummer" build/bin/tarnisel
