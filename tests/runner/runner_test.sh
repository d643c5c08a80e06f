#!/usr/bin/env bash
# The runner as a user meets it: bad scripts are refused before anything runs,
# and a script's trace comes out in the documented form.
set -u
run="$1"
here=$(dirname "$0")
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

"$run" "$tmp" > "$tmp/out" 2> "$tmp/err"; status=$?
check "a folder is no script" $([ "$status" -eq 2 ] && [ ! -s "$tmp/out" ] && grep -q "cannot read" "$tmp/err"; echo $?)

printf 'tap 10\n' > "$tmp/args.txt"
"$run" "$tmp/args.txt" > /dev/null 2> "$tmp/err"; status=$?
check "missing argument refused" $([ "$status" -eq 2 ] && grep -q "args.txt:1:" "$tmp/err"; echo $?)

printf 'drag -20 -5 100 -40 3\nwait 1\n' > "$tmp/negdrag.txt"
"$run" "$tmp/negdrag.txt" > "$tmp/out" 2> "$tmp/err"; status=$?
check "drag takes negative coordinates as down does" $([ "$status" -eq 0 ] && [ -s "$tmp/out" ]; echo $?)

"$run" --assets "$tmp/no-such-folder" - < /dev/null > "$tmp/out" 2> "$tmp/err"; status=$?
check "an asset folder that does not exist is refused" $([ "$status" -eq 2 ] && [ ! -s "$tmp/out" ] && grep -q "no-such-folder does not exist" "$tmp/err"; echo $?)

printf 'wait -1\n' > "$tmp/neg.txt"
"$run" "$tmp/neg.txt" > /dev/null 2>&1; status=$?
check "negative wait refused" $([ "$status" -eq 2 ]; echo $?)

# Numbers the runner could not hold are refused, not wrapped round.
for line in 'frames 1e12' 'wait 99999999999' 'key 4294967302' 'down 1 2 1e10' 'drag 0 0 1 1 3e9'; do
  printf 'wait 1\n%s\n' "$line" > "$tmp/range.txt"
  "$run" "$tmp/range.txt" > "$tmp/out" 2> "$tmp/err"; status=$?
  check "out of range: $line" $([ "$status" -eq 2 ] && grep -q "range.txt:2: .*out of range" "$tmp/err" && [ ! -s "$tmp/out" ]; echo $?)
done

for opt in '--time=2016-13-01 00:00:00' '--time=2016-02-30 10:00:00' '--seed=-1' '--seed=99999999999'; do
  "$run" "${opt%%=*}" "${opt#*=}" - < /dev/null > "$tmp/out" 2> "$tmp/err"; status=$?
  check "bad option refused: $opt" $([ "$status" -eq 2 ] && [ ! -s "$tmp/out" ]; echo $?)
done

# A good script from standard input: frames count from 0, lines are FRAME KIND ...
printf '# comment\nwait 1\nstore\n' | "$run" --lang ko - > "$tmp/trace" 2> "$tmp/err"; status=$?
check "good script runs" $([ "$status" -eq 0 ]; echo $?)
check "trace lines are FRAME KIND" $(grep -vqE '^[0-9]+ [a-z-]+( |$)|^[A-Za-z_0-9]+ [^ ]+$' "$tmp/trace"; [ $? -ne 0 ]; echo $?)

# What the script was for could not be done: status 1, the file named, the
# trace up to there printed and the rest of the script not run.
printf 'wait 1\nshot /proc/x/y.png\nwait 1\nstore\n' | "$run" - > "$tmp/out" 2> "$tmp/err"; status=$?
check "a shot that cannot be written gives status 1" $([ "$status" -eq 1 ]; echo $?)
check "and names the file" $(grep -q "^hosehall-run: <stdin>:2: could not write the screenshot /proc/x/y.png$" "$tmp/err"; echo $?)
check "and stops there" $(grep -q "^60 log cannot write /proc/x/y.png" "$tmp/out" && ! grep -q "^120 \|^language " "$tmp/out"; echo $?)
printf 'wait 1\nshot y.png\n' > "$tmp/shot.txt"
"$run" --shots "$tmp/no-such-folder" "$tmp/shot.txt" > /dev/null 2> "$tmp/err"; status=$?
check "a shots folder that is not there fails the shot" $([ "$status" -eq 1 ] && grep -q "shot.txt:2: .*no-such-folder/y.png" "$tmp/err"; echo $?)
if [ -w /dev/full ]; then
  printf 'wait 1\ntree\n' | "$run" - > /dev/full 2> "$tmp/err"; status=$?
  check "a trace that cannot be written gives status 1" $([ "$status" -eq 1 ] && grep -q "could not write the trace" "$tmp/err"; echo $?)
fi

# A wrong option: one line saying what is wrong, pointing at --help.
for opt in --bogus --seed; do
  "$run" $opt > "$tmp/out" 2> "$tmp/err"; status=$?
  check "wrong option $opt: status 2 and one line" $([ "$status" -eq 2 ] && [ "$(wc -l < "$tmp/err")" -eq 1 ] && grep -q "see --help" "$tmp/err"; echo $?)
done
# --help gives every option of the documented table a line with its meaning.
"$run" --help > "$tmp/help"; status=$?
check "--help exits 0" $([ "$status" -eq 0 ]; echo $?)
for opt in $(sed -n 's/^| `\(--[a-z]*\).*/\1/p' "$here/../../docs/trace-format.md") --help; do
  check "--help explains $opt" $(grep -qE "^  $opt( (\"[^\"]*\"|[^ ]+))?  +[a-z]" "$tmp/help"; echo $?)
done

# Scenarios: each "# expect:" line must appear in the trace, in order, and no
# "# reject:" line anywhere. A line that starts with a frame number must match
# whole; otherwise only the part after the frame counts, and a line of `tree`
# counts whole without its indent ("puzzle_car tag=-1 z=9 ..."). "# args:"
# gives the runner's options.
for script in "$here"/scenarios/*.script; do
  name=$(basename "$script" .script)
  args=$(sed -n 's/^# args: //p' "$script")
  eval "set -- $args"
  "$run" "$@" "$script" > "$tmp/$name.trace" 2> "$tmp/$name.err"
  missing=$(python3 - "$script" "$tmp/$name.trace" <<'PY'
import sys
lines = open(sys.argv[1]).read().splitlines()
expects = [l[len("# expect: "):] for l in lines if l.startswith("# expect: ")]
rejects = [l[len("# reject: "):] for l in lines if l.startswith("# reject: ")]
trace = [l.rstrip("\n") for l in open(sys.argv[2])]
def same(line, want):
    if line.startswith(" ") and line.strip() == want:
        return True
    return (line if want.split(" ", 1)[0].isdigit() else line.split(" ", 1)[-1]) == want
for bad in rejects:
    if any(same(line, bad) for line in trace):
        print("(rejected) " + bad); sys.exit()
i = 0
for want in expects:
    while i < len(trace):
        line = trace[i]; i += 1
        if same(line, want):
            break
    else:
        print(want); break
PY
)
  check "scenario $name" $([ -z "$missing" ]; echo $?)
  [ -z "$missing" ] || echo "   first missing line: $missing"
done

exit $fail
