#!/usr/bin/env bash
# The real program in a real window, which is wider than the game: a click on the music switch must reach it.
# usage: xvfb-run tests/window.sh PROGRAM
set -euo pipefail
program=$1
data=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

soon() {
    for _ in $(seq 300); do "$@" && return; sleep 0.1; done
    echo "never happened: $*" >&2
    cat "$data/log" >&2
    exit 1
}
logged() { grep -qF "$1" "$data/log"; }

# With no display it says so in one line, and fails.
if env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$program" --data-dir "$data" 2>"$data/log"; then exit 1; fi
logged "no display"
[ "$(wc -l <"$data/log")" = 1 ] || { cat "$data/log" >&2; exit 1; }

SDL_AUDIODRIVER=none LARKSPELL_TRACE=1 "$program" --data-dir "$data" 2>"$data/log" &
game=$!
soon logged "playing silently"
window=$(xdotool search --sync --name '^Larkspell$')
xdotool windowsize --sync "$window" 800 512
soon logged "music: MAIN SCREEN.mp3"

# The switch is at (90, 648); the game is at half size, behind a bar of 208.
clicked_off() {
    xdotool mousemove --window "$window" $((208 + 90 / 2)) $((512 - 648 / 2)) click 1
    sleep 0.9
    logged "music volume: 0"
}
soon clicked_off

kill -TERM "$game"
wait "$game"
