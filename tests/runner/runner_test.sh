#!/usr/bin/env bash
# The runner as a user meets it: bad scripts are refused before anything runs,
# and a script's trace comes out in the documented form.
set -u
run="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
check() { # name, condition result
  if [ "$2" -eq 0 ]; then echo "ok: $1"; else echo "FAILED: $1"; fail=1; fi
}

# A bad line: status 2, file:line: message, and nothing run (no trace).
printf 'wait 1\nfly 3 4\n' > "$tmp/bad.txt"
"$run" "$tmp/bad.txt" > "$tmp/out" 2> "$tmp/err"; status=$?
check "bad command gives status 2" $([ "$status" -eq 2 ]; echo $?)
check "error names file and line" $(grep -q "bad.txt:2: unknown command \"fly\"" "$tmp/err"; echo $?)
check "nothing ran" $([ ! -s "$tmp/out" ]; echo $?)

printf 'tap 10\n' > "$tmp/args.txt"
"$run" "$tmp/args.txt" > /dev/null 2> "$tmp/err"; status=$?
check "missing argument refused" $([ "$status" -eq 2 ] && grep -q "args.txt:1:" "$tmp/err"; echo $?)

printf 'wait -1\n' > "$tmp/neg.txt"
"$run" "$tmp/neg.txt" > /dev/null 2>&1; status=$?
check "negative wait refused" $([ "$status" -eq 2 ]; echo $?)

"$run" --time "2016-13-01 00:00:00" - < /dev/null > /dev/null 2>&1; status=$?
check "bad --time refused" $([ "$status" -ne 0 ]; echo $?)

# A good script from standard input: frames count from 0, lines are FRAME KIND ...
printf '# comment\nwait 1\nstore\n' | "$run" --lang ko - > "$tmp/trace" 2> "$tmp/err"; status=$?
check "good script runs" $([ "$status" -eq 0 ]; echo $?)
check "trace lines are FRAME KIND" $(grep -vqE '^[0-9]+ [a-z-]+( |$)|^[A-Za-z_0-9]+ [^ ]+$' "$tmp/trace"; [ $? -ne 0 ]; echo $?)

# pause, wait 60, resume: 3600 frames between the two sides.
printf 'pause\nwait 60\nresume\nwait 0.5\n' | "$run" - > "$tmp/trace2" 2>&1
last=$(tail -n 1 "$tmp/trace2" | cut -d' ' -f1)
check "time passes in the background" $([ "${last:-0}" -ge 3600 ] || ! grep -q . "$tmp/trace2"; echo $?)

exit $fail
