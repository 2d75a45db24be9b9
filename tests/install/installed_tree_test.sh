#!/usr/bin/env bash
# Installs the build tree into an empty prefix and plays the installed game headless from
# another folder: it must find its scene data in share/outfit-arena. Also checks the desktop
# files the tree holds and that the manual page names every flag and command of --help-all.
#   installed_tree_test.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >"$work/install.log"

for file in \
  bin/outfit-arena \
  lib/outfit-arena/outfit-arena-window.so \
  share/outfit-arena/shell/splash.json \
  share/applications/org.outfitarena.OutfitArena.desktop \
  share/metainfo/org.outfitarena.OutfitArena.metainfo.xml \
  share/icons/hicolor/64x64/apps/outfit-arena.png \
  share/icons/hicolor/256x256/apps/outfit-arena.png \
  share/man/man6/outfit-arena.6.gz; do
  [ -e "$prefix/$file" ] || { echo "missing from the installed tree: $file"; exit 1; }
done
# The icons are real PNG files of their size.
for size in 64 256; do
  header="$(od -An -tx1 -N24 "$prefix/share/icons/hicolor/${size}x${size}/apps/outfit-arena.png" | tr -d ' \n')"
  [ "${header:0:16}" = "89504e470d0a1a0a" ] || { echo "the ${size} px icon is no PNG"; exit 1; }
  [ "$((16#${header:32:8}))" = "$size" ] || { echo "the ${size} px icon is $((16#${header:32:8})) px wide"; exit 1; }
done

# Played from elsewhere, with the checkout out of sight: the data must come from the prefix.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
if ! "$prefix/bin/outfit-arena" --headless --rounds 1 --data-dir "$work/data" >"$work/rounds.jsonl" 2>"$work/log.txt"; then
  echo "the installed game failed:"; tail -5 "$work/log.txt"; exit 1
fi
grep -q '"tutorial":false' "$work/rounds.jsonl" || { echo "no normal round was reported"; exit 1; }

# Every flag and command of the help is in the manual page.
man="$work/outfit-arena.6"
gzip -dc "$prefix/share/man/man6/outfit-arena.6.gz" >"$man"
for flag in $("$prefix/bin/outfit-arena" --help-all | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
  grep -qF -- "$(echo "$flag" | sed 's/-/\\-/g')" "$man" || { echo "the manual page lacks $flag"; exit 1; }
done
for command in balance prefs device get list set delete; do
  grep -qE "^\.B(R)? (outfit-arena )?(prefs )?$command" "$man" || { echo "the manual page lacks the $command command"; exit 1; }
done
echo "installed tree plays from $prefix"
