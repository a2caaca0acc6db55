#!/usr/bin/env bash
# Takes the README's pictures: starts Zentavo on a virtual screen with a
# window manager, types two calculations and photographs the window with
# its frame; then calculates a pair of skew lines, opens "Extras →
# Lösungsweg…" and photographs the side window.
#   scripts/bildschirmfoto.sh [PROGRAMM] [BILD] [SEITENBILD]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh packages-bild.txt
programm=${1:-build/app/zentavo}
bild=${2:-docs/fenster.png}
seitenbild=${3:-docs/loesungsweg.png}
bildschirm=:47

Xvfb $bildschirm -screen 0 1280x1024x24 >/dev/null 2>&1 &
pids=($!)
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
export DISPLAY=$bildschirm
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
"$programm" >/dev/null 2>&1 &
pids+=($!)
fenster=$(xdotool search --sync --onlyvisible --name '^Zentavo$' | head -1)
xdotool windowactivate --sync "$fenster"

rechnen() {
  xdotool mousemove --window "$fenster" 150 68 click --repeat 3 1 type --delay 20 "$1"
  xdotool mousemove --window "$fenster" 400 68 click --repeat 3 1 type --delay 20 "$2"
  xdotool mousemove --window "$fenster" 268 163 click 1
  sleep 0.5
}
# Positions count from the top of the menu bar, 18 pixels above the
# client area.
rechnen "(1, 2, 3)" "(1, 2, 3) + r (3, 4, -5.3)"
rechnen "(1, 2, 3) + s (3, 4, -5.3) +t (4, -5, -7)" "(2.1, 3.2, 5.4) x - 6.45"
import -frame -window "$fenster" "$bild"
echo "$bild"

rechnen "(1, 0, 2) + r (1, 1, 0)" "(0, 2, 0) + s (0, 1, 1)"
# "Extras" in the menu bar, then its item "Lösungsweg…".
xdotool mousemove --window "$fenster" 99 9 click 1
sleep 0.5
xdotool key Down Down Return
seite=$(xdotool search --sync --onlyvisible --name '^Lösungsweg' | head -1)
xdotool windowmove --sync "$seite" 0 0
sleep 1
import -frame -window "$seite" "$seitenbild"
echo "$seitenbild"
