#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program on the demo database.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Kein Bildschirm gefunden: das Programm startet in einem virtuellen Bildschirm (Xvfb)."
  exec xvfb-run -a build/bin/tarnisel "$@"
fi
exec build/bin/tarnisel "$@"
