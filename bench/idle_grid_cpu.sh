#!/bin/bash
# The gun grid left still in a window: the share of one core the app takes over ten seconds.
#
#     xvfb-run -a bench/idle_grid_cpu.sh GUNSIM [gunsim options...]
#
# Needs xdotool. The app starts with a fresh data folder; after the loading view the script
# clicks the firearms mode (at 270, 375 in the 540 x 960 window), lets the grid settle, then reads
# the process's CPU time from /proc before and after ten seconds.
set -eu
gunsim=$1
shift
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$data" "$gunsim" --data-dir "$data/game" "$@" \
    >"$data/log" 2>&1 &
pid=$!
sleep 8
window=$(xdotool search --name gunsim | head -1)
xdotool mousemove --window "$window" 270 375 click 1
sleep 4
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(cpu)
sleep 10
after=$(cpu)
kill -TERM "$pid"  # SDL turns it into a quit; a background job ignores SIGINT
wait "$pid" || true
echo "idle grid: $(echo "scale=3; ($after - $before) / $(getconf CLK_TCK) / 10" | bc) of a core"
