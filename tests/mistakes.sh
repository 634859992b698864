#!/usr/bin/env bash
# What the person who starts the game can get wrong is one line of the game's own, and an exit before any window.
# usage: tests/mistakes.sh PROGRAM
set -euo pipefail
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

# The one line that the program prints with this exit status, whatever the display.
says() {
    local status=$1 words=$2
    shift 2
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY "$1" --data-dir "$home/data" "${@:2}" 2>"$home/log"
    local given=$?
    set -e
    if [ "$given" != "$status" ] || [ "$(wc -l <"$home/log")" != 1 ] || ! grep -qF -- "$words" "$home/log"; then
        echo "wanted status $status and one line with \"$words\" from $*, got $given and:" >&2
        cat "$home/log" >&2
        exit 1
    fi
}

says 2 "there is no option --colour; larkspell --help lists the options" "$program" --colour
says 2 "--data-dir needs a folder" "$program" --fullscreen --data-dir

# An install without its pictures and sounds, or with some of them, or with a broken index.
mkdir -p "$home/bin"
cp "$program" "$home/bin/larkspell"
says 1 "found no pictures and sounds: $home/share/larkspell/assets does not exist" "$home/bin/larkspell"
mkdir -p "$home/share/larkspell/assets"
printf '["title.png", "tune.mp3"' >"$home/share/larkspell/assets/index.json"
says 1 "$home/share/larkspell/assets/index.json is broken" "$home/bin/larkspell"
printf '["title.png", "tune.mp3"]' >"$home/share/larkspell/assets/index.json"
touch "$home/share/larkspell/assets/tune.mp3"
says 1 "$home/share/larkspell/assets is missing 1 of its 2 pictures and sounds, such as title.png" "$home/bin/larkspell"
