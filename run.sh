#!/usr/bin/env bash
# Builds the project and starts it on a simulated installation of Compact Modules.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup-common.sh

ensure_packages "${RV_RUN_PACKAGES[@]}"
configure_and_build build

if [ -x build/bin/rv6200 ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found. Start the program from a desktop session, or under a virtual" >&2
    echo "display: apt-get install xvfb, then: xvfb-run ./run.sh" >&2
    exit 1
  fi
  exec build/bin/rv6200 --demo "$@"
fi

# Until the program's window exists: the simulator with a demo installation, and what it serves.
exec build/bin/rv6200-sim --modules 0@0.22,3@0.18,5@0.16,7@0.17
