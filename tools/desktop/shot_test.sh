#!/usr/bin/env bash
# hosehall --shot as a script uses it: the program saves the picture and
# ends, 0 when it was written and 1 when it could not be.
set -u
run="$1"
. "$(dirname "$0")/on_xvfb.sh"
window() { timeout 60 "$run" --store "$tmp/store.xml" "$@" > "$tmp/log" 2>&1; }

window --shot 0.5 "$tmp/title.png"; status=$?
check "ends with 0 after the shot" $([ "$status" -eq 0 ]; echo $?)
check "the shot is a PNG" $(head -c 4 "$tmp/title.png" 2> /dev/null | grep -q PNG; echo $?)

window --shot 0.5 "$tmp/no-such-folder/title.png"; status=$?
check "ends with 1 when the shot cannot be written" $([ "$status" -eq 1 ]; echo $?)
check "and names the file" $(grep -q "could not write the screenshot $tmp/no-such-folder/title.png" "$tmp/log"; echo $?)
[ "$fail" -eq 0 ] || cat "$tmp/log"
exit $fail
