# Sourced by the desktop's tests: a virtual display of our own, a scratch
# folder, and check NAME RESULT. Skips (77) where there is no Xvfb.
command -v Xvfb > /dev/null || { echo "no Xvfb: skipped"; exit 77; }
# SDL's X11 and D-Bus parts keep memory past SDL_Quit that no suppression can
# name (see main.cpp); the engine's own leaks are the test programs' to find.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
tmp=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null; rm -rf "$tmp"' EXIT
# A server of our own on a display it picks itself: xvfb-run -a races with
# other checkouts testing at the same time and can fail its own clean-up,
# which hides the program's status.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$tmp/display" 2> "$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "Xvfb did not start: skipped"; cat "$tmp/xvfb.log"; exit 77; }
export DISPLAY=":$(tr -d '\n' < "$tmp/display")"
fail=0
check() { # name, condition result
  if [ "$2" -eq 0 ]; then echo "ok: $1"; else echo "FAILED: $1"; fail=1; fi
}
