#!/usr/bin/env bash
# The real program in a real window, as a child plays it: from the title to the map, into the photo booth for a
# photo, back to the map and into a kissing game, until the desktop asks it to quit. Built with the sanitizers, it
# fails on any of their reports; in any build, on a status other than 0.
# usage: xvfb-run tests/tour.sh PROGRAM
set -euo pipefail
program=$1
data=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    echo "$*" >&2
    cat "$data/log" >&2
    exit 1
}
# Tries again every half a second, for a minute at most.
soon() {
    for _ in $(seq 120); do "$@" && return; sleep 0.5; done
    fail "never happened: $*"
}
logged() { grep -qF "$1" "$data/log"; }

SDL_AUDIODRIVER=none LARKSPELL_TRACE=1 "$program" --data-dir "$data" 2>"$data/log" &
game=$!
soon logged "music: MAIN SCREEN.mp3"
window=$(xdotool search --sync --name '^Larkspell$')
half_size() {
    xdotool windowsize --sync "$window" 384 512
    [[ $(xdotool getwindowgeometry "$window") == *"Geometry: 384x512"* ]]
}
soon half_size

# The window shows the game at half size, and its y runs down.
tap() {
    xdotool mousemove --window "$window" $(($1 / 2)) $(((1024 - $2) / 2)) click 1
    sleep 0.6
}
# The map and the booth are squeezed about their middles, to 0.8 and 0.85 of their heights.
squeezed() { echo $((512 + ($2 - 512) * $1 / 100)); }
tap_map() { tap "$1" "$(squeezed 80 "$2")"; }
tap_booth() { tap "$1" "$(squeezed 85 "$2")"; }

# Play, then two pages on to the booth, which is the last entry.
booth_opened() {
    tap 661 469
    sleep 1
    tap_map 700 850
    tap_map 700 850
    tap_map 421 294
    logged "Level no:- 17"
}
soon booth_opened

# The second backdrop, hearts, and a photo, which is written.
soon logged "girl_dresup.atlas"
sleep 2
tap_booth 432 453
tap_booth 126 321
photographed() {
    tap_booth 697 186
    sleep 1
    [ -s "$data/Image_Save.png" ]
}
soon photographed
tap_booth 680 915
xdotool key --window "$window" Escape

# The map comes back on the booth's page.
kisses_opened() {
    tap_map 542 844
    logged "Level no:- 14"
}
soon kisses_opened
sleep 4
tap 384 512
tap 200 300
sleep 2

kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
[ "$status" = 0 ] || fail "it ended with status $status"
if grep -E "Sanitizer|runtime error" "$data/log" >&2; then fail "the sanitizers reported a fault"; fi
