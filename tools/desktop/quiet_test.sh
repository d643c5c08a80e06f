#!/usr/bin/env bash
# What the window prints: by default only what a player should act on, once
# a kind (no sound device; sounds, pictures or movies missing from the asset
# folder), none of the sound library's own complaints; with --verbose the
# game's log too.
set -u
run="$1"
. "$(dirname "$0")/on_xvfb.sh"
# Each run ends itself at its shot (SECONDS of play), one after the other: a
# second window would take the focus and send the first to the background.
window() { # name, seconds, options...
  local name=$1 seconds=$2
  shift 2
  timeout 60 "$run" --store "$tmp/$name.xml" --shot "$seconds" "$tmp/$name.png" "$@" > "$tmp/$name.log" 2>&1
  echo $? > "$tmp/$name.status"
}
# No sound device, on any machine: ALSA is asked for a device it does not have.
export AUDIODEV=hh-no-such-device
SDL_AUDIODRIVER=alsa window quiet 12
SDL_AUDIODRIVER=alsa window verbose 5 --verbose
# A device that opens, and the placeholder pack, which has no sounds.
SDL_AUDIODRIVER=dummy window sounds 5
# An asset folder with nothing in it, on to the title: pictures and movies go
# the way sounds do.
mkdir "$tmp/no-assets"
SDL_AUDIODRIVER=dummy window empty 9 --assets "$tmp/no-assets"
for name in quiet verbose sounds empty; do
  check "$name: the run ends with 0" $([ "$(cat "$tmp/$name.status")" -eq 0 ]; echo $?)
done

check "12 s without a sound device: that one line" \
  $([ "$(cat "$tmp/quiet.log")" = "no sound device: playing silently" ]; echo $?)
check "--verbose: the game's log and the host's calls" \
  $(grep -qx "\[main\] gameStartHook" "$tmp/verbose.log" && grep -qx "host: trackView ()V" "$tmp/verbose.log" &&
    grep -qx "logo::~logo()" "$tmp/verbose.log" && grep -qx "no sound device: playing silently" "$tmp/verbose.log"
    echo $?)
check "--verbose: no line in ALSA's own form" \
  $(! grep -q "^ALSA lib" "$tmp/verbose.log"; echo $?)
check "missing sounds: told at the first and counted at the end" \
  $(sed -n 1p "$tmp/sounds.log" | grep -qx "sounds missing from the asset folder stay silent (the first: snd/logo.mp3)" &&
    sed -n 2p "$tmp/sounds.log" | grep -qxE "[0-9]+ sounds missing from the asset folder" &&
    [ "$(wc -l < "$tmp/sounds.log")" -eq 2 ]
    echo $?)
check "an empty asset folder: each kind told at its first and counted at the end" \
  $(grep -qx "pictures missing from the asset folder stay blank (the first: img/.*)" "$tmp/empty.log" &&
    grep -qx "movies missing from the asset folder are left out (the first: lwf/.*)" "$tmp/empty.log" &&
    grep -qxE "[0-9]+ pictures missing from the asset folder" "$tmp/empty.log" &&
    grep -qxE "[0-9]+ movies missing from the asset folder" "$tmp/empty.log" &&
    ! grep -q "^warning:" "$tmp/empty.log"
    echo $?)
if [ "$fail" -ne 0 ]; then
  for name in quiet verbose sounds empty; do echo "== $name"; cat "$tmp/$name.log"; done
fi
exit $fail
