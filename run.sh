#!/usr/bin/env bash
# Builds the project and starts it on a simulated installation of Compact Modules.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup-common.sh

ensure_packages "${RV_RUN_PACKAGES[@]}"
configure_and_build build

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/rv6200 --demo "$@"
fi

echo "No display found, so the program's window cannot open here. Start ./run.sh from a" >&2
echo "desktop session (or over 'ssh -X'); on a machine without a screen, a virtual display" >&2
echo "works too: apt-get install xvfb, then xvfb-run -a build/bin/rv6200 --demo" >&2
echo "Meanwhile, the same simulated installation from the command line:" >&2
echo >&2

# Without a display: the simulator with a demo installation, and what the command-line tool
# finds on it. The simulator keeps serving until Ctrl+C.
sim_out=$(mktemp)
build/bin/rv6200-sim --modules 0@0.22,3@0.18,5@0.16,7@0.17 >"$sim_out" &
sim_pid=$!
trap 'kill "$sim_pid" 2>/dev/null; rm -f "$sim_out"' EXIT
for _ in $(seq 50); do
  [ -s "$sim_out" ] && break
  sleep 0.1
done
device=$(head -n 1 "$sim_out")
if [ -z "$device" ]; then
  echo "The simulator did not start." >&2
  exit 1
fi
echo "Simulated installation on $device"
build/bin/rv6200-cli --device "$device" search || echo "(search ended with exit status $?)"
build/bin/rv6200-cli --device "$device" info || echo "(info ended with exit status $?)"
echo "The simulator keeps serving $device; try: build/bin/rv6200-cli --device $device measure -m 0"
echo "Stop with Ctrl+C."
wait "$sim_pid"
