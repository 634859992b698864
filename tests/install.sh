#!/usr/bin/env bash
# What `cmake --install` gives runs from any folder, finds its pictures and sounds, and brings its desktop entry and icon.
# usage: xvfb-run tests/install.sh BUILD_FOLDER
set -euo pipefail
prefix=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null

for file in share/applications/larkspell.desktop share/icons/hicolor/256x256/apps/larkspell.png; do
    [ -s "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
grep -qx 'Exec=larkspell' "$prefix/share/applications/larkspell.desktop"
grep -qx 'Icon=larkspell' "$prefix/share/applications/larkspell.desktop"

# The title menu's music is only started once its file has been found.
cd /
SDL_AUDIODRIVER=none LARKSPELL_TRACE=1 "$prefix/bin/larkspell" --data-dir "$prefix/data" 2>"$prefix/log" &
game=$!
for _ in $(seq 300); do
    grep -qF "music: MAIN SCREEN.mp3" "$prefix/log" && exit 0
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
echo "the installed game never reached its title menu" >&2
cat "$prefix/log" >&2
exit 1
