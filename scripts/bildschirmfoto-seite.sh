#!/usr/bin/env bash
# Takes the README's picture of the side window: starts Zentavo on a
# virtual screen with a window manager, calculates a pair of skew lines,
# opens "Extras → Lösungsweg…" and photographs the side window with its
# frame.
#   scripts/bildschirmfoto-seite.sh [PROGRAMM] [BILD]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh packages-bild.txt
programm=${1:-build/app/zentavo}
bild=${2:-docs/loesungsweg.png}
bildschirm=:48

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

# Positions count from the top of the menu bar, 18 pixels above the
# client area.
xdotool mousemove --window "$fenster" 150 68 click --repeat 3 1 type --delay 20 "(1, 0, 2) + r (1, 1, 0)"
xdotool mousemove --window "$fenster" 400 68 click --repeat 3 1 type --delay 20 "(0, 2, 0) + s (0, 1, 1)"
xdotool mousemove --window "$fenster" 268 163 click 1
sleep 0.5
# "Extras" in the menu bar, then its item "Lösungsweg…".
xdotool mousemove --window "$fenster" 99 9 click 1
sleep 0.5
xdotool key Down Down Return
seite=$(xdotool search --sync --onlyvisible --name '^Lösungsweg' | head -1)
xdotool windowmove --sync "$seite" 0 0
sleep 1
import -frame -window "$seite" "$bild"
echo "$bild"
