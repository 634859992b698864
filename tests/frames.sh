#!/usr/bin/env bash
# The real window, played as a child would, draws only what changed: every frame is checked against the same state
# drawn whole, on the title, the map, a level with a popup open, the colouring book while painting and the park's timed
# game. A frame that differs is logged, with both pictures kept in the folder given, or in a temporary one.
# usage: xvfb-run -a -s "-screen 0 768x1024x24" tests/frames.sh PROGRAM [FOLDER]
set -euo pipefail
program=$1
data=$(mktemp -d)
kept=${2:-$data/frames}
mkdir -p "$kept"
rm -f "$kept"/frame-*.png
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

soon() {
    for _ in $(seq 300); do "$@" && return; sleep 0.1; done
    echo "never happened: $*" >&2
    exit 1
}
logged() { grep -qF "$1" "$data/log"; }

SDL_AUDIODRIVER=none LARKSPELL_TRACE=1 LARKSPELL_CHECK_FRAMES=$kept "$program" --data-dir "$data" 2>"$data/log" &
game=$!
soon logged "window: shown in parts"
window=$(xdotool search --sync --name '^Larkspell$')
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 768 1024
soon logged "music: MAIN SCREEN.mp3"

# The game's own points, from the lower left corner of the window, which is the game's size.
tap() { xdotool mousemove --window "$window" "$1" $((1024 - $2)) click 1; sleep "${3:-1}"; }
back() { xdotool key --window "$window" Escape; sleep 4; }
# A busy machine may still be fading when the first tap comes.
tap_until_level() {
    local level=$1
    shift
    for _ in $(seq 10); do
        if [ "$level" = 1 ]; then tap 661 469 2; fi # the title's play button, where the map has nothing
        tap "$@"
        if grep -qx "larkspell: Level no:- $level" "$data/log"; then return; fi
    done
    echo "never reached level $level" >&2
    tail -n 20 "$data/log" >&2
    exit 1
}
drag() {
    xdotool mousemove --window "$window" "$1" $((1024 - $2)) mousedown 1
    for step in $(seq 20); do
        xdotool mousemove --window "$window" $(($1 + ($3 - $1) * step / 20)) $((1024 - $2 - ($4 - $2) * step / 20))
        sleep 0.05
    done
    xdotool mouseup 1
}

sleep 3
tap_until_level 1 242 777 # through the map to level 1, whose story takes a while
sleep 24
tap 666 771 3 # the fragrance's popup
tap 377 178 2
back
back
tap 700 782 # to the park, two pages on
tap 700 782
tap_until_level 14 542 777 4
xdotool mousemove --window "$window" 660 $((1024 - 371)) mousedown 1 # the couple kiss while he is held
sleep 3
xdotool mouseup 1
sleep 2
back
tap 80 782 # to the garden, a page back
tap_until_level 11 242 338 4
tap 102 518 3 # the colouring book, a drawing, a brush stroke and a fill
tap 384 512 3
drag 200 700 560 640
tap 263 225
tap 440 377
tap 384 554 2

kill -TERM "$game"
wait "$game" || true
if logged "differs from the whole frame"; then
    grep -F "differs from the whole frame" "$data/log" >&2
    echo "pictures of the differences are in $kept" >&2
    exit 1
fi
