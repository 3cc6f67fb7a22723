#!/usr/bin/env bash
# End-to-end checks of the real window: a virtual X server, a private D-Bus session with the
# accessibility bus, the simulator on a pseudo-terminal and the program with a settings folder
# of its own, driven through AT-SPI as a person with a screen reader would drive it.
#
#   tests/e2e/run.sh [BUILD_DIR [SCENARIO...]]   (default: build, every scenario)
#
# Each scenario is a python script beside this one (scenario_*.py); it gets the paths it needs
# in the environment. Every process started here is ended here, by its id.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
shift || true
only=("$@")
bin=$(cd "$build/bin" && pwd)
here=$(pwd)/tests/e2e
python=/usr/bin/python3 # the distribution's python carries pyatspi

for tool in Xvfb dbus-daemon gdbus /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is missing (scripts/setup-common.sh installs it)" >&2; exit 2; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "e2e: python3-pyatspi is missing" >&2; exit 2; }

work=$(mktemp -d -t rv6200-e2e.XXXXXX)
pids=()
cleanup() {
  local status=$?
  local pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[i]}
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  if [[ $status -eq 0 ]]; then rm -rf "$work"; else echo "e2e: kept $work" >&2; fi
  exit $status
}
trap cleanup EXIT INT TERM

# The X server tells its display number once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r display <"$work/display"
export DISPLAY=":$display"

# A session bus of our own; the accessibility bus is started on it by D-Bus activation and
# goes with it.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkfifo "$work/bus"
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
pids+=($!)
read -r DBUS_SESSION_BUS_ADDRESS <"$work/bus"
export DBUS_SESSION_BUS_ADDRESS
# Started here rather than by activation, so that it is ours to end (and it ends the
# accessibility bus and registry it starts).
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
gdbus wait --session --timeout 60 org.a11y.Bus
export NO_AT_BRIDGE=0 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME/Morvel"

failed=0
for scenario in "$here"/scenario_*.py; do
  name=$(basename "$scenario" .py)
  if ((${#only[@]})) && [[ ! " ${only[*]} " == *" $name "* ]]; then
    continue
  fi
  echo "e2e: $name"
  if ! RV_BIN="$bin" RV_WORK="$work/$name" "$python" "$scenario"; then
    echo "e2e: $name FAILED" >&2
    failed=1
  fi
done
exit $failed
