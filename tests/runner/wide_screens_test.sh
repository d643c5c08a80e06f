#!/usr/bin/env bash
# Wide screens on the placeholder pack: at every width the game supports, from
# 4:3 (1024 points) to 19.5:9 (1664), the title's background reaches both
# sides, the floors' open iris leaves no dark edge or corner, and the closed
# iris darkens the whole screen. Screenshots through the runner, read here.
set -u
run="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

for w in 1024 1366 1536 1664; do
  # The title after its fade; its door at (W/2, H/2 - 165) leads to the ground
  # floor, whose iris is fully open 3.25 s after the floor is built. The
  # basement door at (205, 302): a first tap opens it, a second walks through,
  # closing the iris over 1.25 s before the basement is asked for at 1.35 s.
  cat > "$tmp/wide.txt" <<EOF
wait 9
shot title_$w.png
tap $((w / 2)) 219
wait 7
shot open_$w.png
tap 205 302
wait 0.5
tap 205 302
wait 1.3
shot closed_$w.png
EOF
  if ! "$run" --size "${w}x768" --shots "$tmp" "$tmp/wide.txt" > "$tmp/trace" 2> "$tmp/err"; then
    echo "FAILED: the runner at $w wide"; cat "$tmp/err"; fail=1
  fi
done

python3 - "$tmp" <<'PY' || fail=1
import struct, sys, zlib

# The iris's dark cover in the placeholder pack (img/dummy/effect_03.png).
RING = (16, 16, 24)

def read_png(path):
    """Rows of (r, g, b) tuples from an 8-bit RGB or RGBA PNG."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path + " is no PNG"
    at, idat = 8, b""
    while at < len(data):
        n, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + n]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), path + ": not 8-bit RGB(A)"
        elif kind == b"IDAT":
            idat += body
        at += 12 + n
    bpp = 3 if colour == 2 else 4
    stride = width * bpp
    raw = zlib.decompress(idat)
    wrap = list(range(256)) * 2  # (a + b) % 256 by lookup, at C speed
    prev = bytes(stride)
    rows = []
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)]
        if kind == 2:
            line = bytes(map(wrap.__getitem__, map(int.__add__, line, prev)))
        elif kind != 0:
            out = bytearray(line)
            for i in range(stride):
                a = out[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                if kind == 1:
                    p = a
                elif kind == 3:
                    p = (a + b) >> 1
                else:
                    pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                    p = a if pa <= pb and pa <= pc else b if pb <= pc else c
                out[i] = (out[i] + p) & 255
            line = bytes(out)
        prev = line
        rows.append([tuple(line[x * bpp:x * bpp + 3]) for x in range(width)])
    return rows

def near(p, q):
    return all(abs(a - b) <= 2 for a, b in zip(p, q))

def edges(rows):
    h, w = len(rows), len(rows[0])
    for x in range(w):
        yield x, 0, rows[0][x]
        yield x, h - 1, rows[h - 1][x]
    for y in range(h):
        yield 0, y, rows[y][0]
        yield w - 1, y, rows[y][w - 1]

folder, failed = sys.argv[1], False
def check(name, bad):
    global failed
    print(("FAILED: " if bad else "ok: ") + name + (": " + bad if bad else ""))
    failed |= bool(bad)

for w in (1024, 1366, 1536, 1664):
    try:
        title, opened, closed = (read_png("%s/%s_%d.png" % (folder, kind, w)) for kind in ("title", "open", "closed"))
    except (OSError, AssertionError) as e:
        check("screenshots at %d wide" % w, str(e))
        continue
    black = [x for x in range(w) if all(near(row[x], (0, 0, 0)) for row in title)]
    check("title at %d wide: no black column beside its background" % w,
          black and "%d black columns, from x %d to %d" % (len(black), black[0], black[-1]))
    ring = [(x, y) for x, y, p in edges(opened) if near(p, RING)]
    check("ground floor at %d wide: no ring on the edges once the iris is open" % w,
          ring and "%d edge pixels of the ring's colour, the first at %s" % (len(ring), ring[0]))
    lit = [(x, y, p) for x, y, p in edges(closed) if not near(p, RING)]
    check("ground floor at %d wide: the closed iris darkens every edge" % w,
          lit and "%d edge pixels not dark, the first %s" % (len(lit), lit[0]))
sys.exit(1 if failed else 0)
PY

exit $fail
