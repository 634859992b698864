#!/usr/bin/env bash
# What `cmake --install` gives: a game that runs from any folder and finds its pictures and sounds, and beside it what a
# desktop expects, each passing the checker that distributions run on it. The uninstall target takes it all away again.
# usage: xvfb-run tests/install.sh BUILD_FOLDER
set -euo pipefail
build=$(readlink -f "$1")
prefix=$(mktemp -d) scratch=$(mktemp -d)
app=org.larkspell.larkspell

# The install and the uninstall keep their records in the build folder: those of an install of its own are put back.
records=(install_manifest.txt install_folders.txt)
for record in "${records[@]}"; do [ ! -e "$build/$record" ] || mv "$build/$record" "$scratch/"; done
finish() {
    kill "${game:-}" 2>/dev/null || true
    for record in "${records[@]}"; do [ ! -e "$scratch/$record" ] || mv "$scratch/$record" "$build/"; done
    rm -rf "$prefix" "$scratch"
}
trap finish EXIT
fail() {
    echo "$1" >&2
    exit 1
}
cmake --install "$build" --prefix "$prefix" >/dev/null

# Silence from a checker is a pass; anything that it says, even a hint, fails.
quiet() {
    local said
    said=$("$@" 2>&1) && [ -z "$said" ] || fail "$*: ${said:-failed}"
}
quiet desktop-file-validate "$prefix/share/applications/$app.desktop"
quiet groff -man -ww -z "$prefix/share/man/man6/larkspell.6"
metainfo=$(appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$app.metainfo.xml" 2>&1) &&
    ! grep -E '^[EWIP]: ' <<<"$metainfo" || fail "$metainfo"
grep -qx 'Exec=larkspell' "$prefix/share/applications/$app.desktop"
grep -qx "Icon=$app" "$prefix/share/applications/$app.desktop"

# The manual has every option of --help.
manual=$(groff -man -Tascii -P-cbou "$prefix/share/man/man6/larkspell.6")
for option in $("$prefix/bin/larkspell" --help | grep -oE -- '--[a-z-]+' | sort -u); do
    grep -qF -- "$option" <<<"$manual" || fail "the manual leaves out $option"
done

for size in 16 32 48 64 128 256 512; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$app.png
    [ -s "$icon" ] && [ "$(identify -format %wx%h "$icon")" = "${size}x$size" ] || fail "no $size px icon"
done
for file in icons/hicolor/scalable/apps/$app.svg doc/larkspell/COPYING doc/larkspell/COPYING.assets \
    doc/larkspell/licences/{font-andika,font-lobster-two,voice-cmu-arctic-slt,voice-flite-rms,sound-font-musescore-general}; do
    [ -s "$prefix/share/$file" ] || fail "not installed: share/$file"
done

# The title menu's music is only started once its file has been found. Its window is the one that the desktop entry
# names.
cd /
SDL_AUDIODRIVER=none LARKSPELL_TRACE=1 "$prefix/bin/larkspell" --data-dir "$scratch/data" 2>"$scratch/log" &
game=$!
for _ in $(seq 300); do
    grep -qF "music: MAIN SCREEN.mp3" "$scratch/log" && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
grep -qF "music: MAIN SCREEN.mp3" "$scratch/log" || fail "the installed game never reached its title menu: $(cat "$scratch/log")"
class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$app.desktop")
[ -n "$class" ] || fail "the desktop entry names no window class"
xprop -id "$(xdotool search --name '^Larkspell$')" WM_CLASS | grep -qF "\"$class\"" || fail "its window's class is not $class"
kill "$game"
wait "$game" || true

cmake --build "$build" --target uninstall >/dev/null
[ -z "$(ls -A "$prefix")" ] || fail "left after uninstalling: $(find "$prefix" -mindepth 1)"
