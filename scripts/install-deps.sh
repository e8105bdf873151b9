#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Skips apt-get when everything is already there, so repeated runs stay fast.
# That needs every name below to be a package itself, never one that another
# package only provides: dpkg reports no such name installed (the test
# shell/paketliste holds it, scripts/check-packages.cmake).
set -euo pipefail
packages=(g++ cmake ninja-build ccache mold pkg-config gettext poppler-utils fonts-liberation2 fonts-dejavu-core
          qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
          libsqlite3-dev sqlite3 libargon2-dev libxlsxwriter-dev xvfb xauth xdg-utils
          libktoblzcheck1v5 qt6-translations-l10n libzip-dev libical-dev tzdata
          rclone)  # rclone: the tests' WebDAV server over HTTPS
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
