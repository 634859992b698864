#!/usr/bin/env bash
# The real program in a real window, which is wider than the game: a click on the music switch must reach it. Behind
# another window a timed game stands still, and Ctrl+Q quits at once.
# usage: xvfb-run tests/window.sh PROGRAM
set -euo pipefail
program=$1
data=$(mktemp -d)
trap 'kill "${game:-}" "${other:-}" "${cover:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

soon() {
    for _ in $(seq 300); do "$@" && return; sleep 0.1; done
    echo "never happened: $*" >&2
    cat "$data/log" >&2
    exit 1
}
logged() { grep -qF "$1" "$data/log"; }
times_logged() { grep -cF "$1" "$data/log" || true; }

# With no display it says so in one line, and fails.
if env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$program" --data-dir "$data" 2>"$data/log"; then exit 1; fi
logged "no display"
[ "$(wc -l <"$data/log")" = 1 ] || { cat "$data/log" >&2; exit 1; }

# Asked to quit as soon as it has made a figure, which changes its settings, it has them on the disk when it ends.
SDL_AUDIODRIVER=none LARKSPELL_TRACE=1 "$program" --data-dir "$data/quick" 2>"$data/log" &
game=$!
for _ in $(seq 3000); do logged "Created From File" && break; sleep 0.01; done
kill -TERM "$game"
wait "$game"
game=
made=$(grep -o '[^ ]*\.atlas Created From File' "$data/log" | cut -d ' ' -f 1)
[ -n "$made" ] || { echo "no figure was made" >&2; cat "$data/log" >&2; exit 1; }
for atlas in $made; do
    grep -qF "\"SpineDataFlag_$atlas\": true" "$data/quick/settings.json" ||
        { echo "quitting lost the settings of $atlas" >&2; exit 1; }
done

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

# A design point, for a click in the window.
click() { xdotool mousemove --window "$window" $((208 + $1 / 2)) $((512 - $2 / 2)) click 1; }

# To the park: the play button, then the map's third page and its second entry.
click 661 469
sleep 7
for _ in 1 2; do click 700 782; sleep 1; done
click 542 777
soon logged "Level no:- 14"
soon logged "Boy_Red.atlas Created From File"
sleep 3

# Two pictures a second apart: the number of pixels in which they differ.
changes() {
    import -window "$window" "$data/before.png"
    sleep 1
    import -window "$window" "$data/after.png"
    compare -metric AE "$data/before.png" "$data/after.png" null: 2>&1 || true
}
runs() { [ "$(changes)" != 0 ]; }
xdotool windowfocus --sync "$window"
runs || { echo "the park stands still in front" >&2; exit 1; }

xmessage -geometry +0+900 "in front" &
other=$!
in_front=$(xdotool search --sync --name '^xmessage$' | head -1)
muted=$(times_logged "music volume: 0")
muted_again() { [ "$(times_logged "music volume: 0")" -gt "$muted" ]; }
xdotool windowfocus --sync "$in_front"
soon muted_again
! runs || { echo "the park runs on behind another window" >&2; exit 1; }

# Where a window came and went over it, it shows its picture again.
import -window "$window" "$data/before.png"
eval "$(xdotool getwindowgeometry --shell "$window")"
xmessage -title cover -geometry 300x200+$((X + 100))+$((Y + 100)) "over it" &
cover=$!
xdotool search --sync --name '^cover$' >/dev/null
kill "$cover"
sleep 0.5
import -window "$window" "$data/after.png"
[ "$(compare -metric AE "$data/before.png" "$data/after.png" null: 2>&1 || true)" = 0 ]
xdotool windowfocus --sync "$window"
soon runs

# Ctrl+Q ends the game at once, from any screen, and the settings stay.
settings=$(cat "$data/settings.json")
xdotool key ctrl+q
for _ in $(seq 20); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then echo "Ctrl+Q did not end the game" >&2; exit 1; fi
wait "$game"
game=
[ "$(cat "$data/settings.json")" = "$settings" ]

# Filled with no window manager to do it, the screen is larger than the window that shows it: the game is drawn in the
# window as the X server has it, lives on once the title is shown a part at a time, and a click on the music switch
# reaches it there.
SDL_AUDIODRIVER=none LARKSPELL_TRACE=1 "$program" --fullscreen --data-dir "$data" 2>"$data/log" &
game=$!
soon logged "music: MAIN SCREEN.mp3"
sleep 2
kill -0 "$game" 2>/dev/null || { echo "the game ended filling the screen" >&2; cat "$data/log" >&2; exit 1; }
window=$(xdotool search --sync --name '^Larkspell$')
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    s = w / 768 < h / 1024 ? w / 768 : h / 1024
    printf "%d %d\n", int((w - 768 * s) / 2) + 90 * s, int((h - 1024 * s) / 2) + (1024 - 648) * s }')
switched=$(times_logged "music volume:")
switched_again() { [ "$(times_logged "music volume:")" -gt "$switched" ]; }
for _ in 1 2 3 4 5; do
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.9
    if switched_again; then break; fi
done
switched_again || { echo "a click filling the screen missed the music switch" >&2; exit 1; }
kill "$game"
wait "$game" || true
game=
