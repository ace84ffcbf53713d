#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it saves, again and again, and checks after
# each kill that the preference store reads back and holds every change that had been flushed.
#
#   scripts/kill-soak.sh [KILLS] [BUILD_DIR] [SEED]      (defaults: 100, build, 1)
#
# Each run is `glowcare --save-soak`: every frame a level outcome, a coin purchase, a reward or a
# settings switch, each flushed as the game flushes it. The store's writer logs "writing #N
# fnv1a=H" before a write and "flushed #N fnv1a=H" after it; after the kill the store on disk must
# hash to the last flushed text or to one whose write had begun since (killed before its log line),
# or, with no flush in that run, be the store the run started from. The next run's start must read
# the store without setting anything aside. Prints the figures and fails on any corrupt or lost
# store.
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-100}"
build="${2:-build}"
seed="${3:-1}"
[ -x "$build/glowcare" ] || { echo "kill-soak: $build/glowcare is not built" >&2; exit 2; }
work="$(mktemp -d "${TMPDIR:-/tmp}/glowcare-kill-soak-XXXXXX")"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
python3 - "$build/glowcare" "$work" "$kills" "$seed" <<'EOF'
import json, os, random, re, signal, subprocess, sys, time

binary, work, kills, seed = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
data = os.path.join(work, "data")
os.makedirs(data)
store = os.path.join(data, "prefs.json")
rng = random.Random(seed)
line = re.compile(r"preference store (writing|flushed) #(\d+) fnv1a=([0-9a-f]{16})")

def fnv1a(raw):
    h = 14695981039346656037
    for b in raw:
        h = ((h ^ b) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % h

def readable(raw):
    """The store's own rules: a "values" object of {"i"|"f"|"s": value} entries."""
    try:
        doc = json.loads(raw)
    except ValueError:
        return False
    values = doc.get("values") if isinstance(doc, dict) else None
    if not isinstance(values, dict):
        return False
    for v in values.values():
        if not isinstance(v, dict) or len(v) != 1:
            return False
        (kind, x), = v.items()
        if kind == "i" and not (isinstance(x, int) and not isinstance(x, bool) and -2**31 <= x < 2**31):
            return False
        if kind == "f" and not (isinstance(x, (int, float)) and not isinstance(x, bool) and abs(x) <= 3.4028234663852886e38):
            return False
        if kind == "s" and not isinstance(x, str):
            return False
        if kind not in ("i", "f", "s"):
            return False
    return True

children = []

def stop_children(*_):
    for c in children:
        if c.poll() is None:
            c.kill()
    sys.exit(2)

signal.signal(signal.SIGTERM, stop_children)
signal.signal(signal.SIGINT, stop_children)
corrupt = lost = flushed_total = unflushed_kills = 0
started = time.monotonic()
for k in range(kills):
    before = open(store, "rb").read() if os.path.exists(store) else None
    log_path = os.path.join(work, "run.log")
    with open(log_path, "wb") as log:
        p = subprocess.Popen([binary, "--save-soak", "--frames", "1000000", "--data-dir", data],
                             stdout=subprocess.DEVNULL, stderr=log)
        children.append(p)
        if rng.random() < 0.1:
            # Now and then during start-up, before the run's first flush.
            time.sleep(rng.uniform(0.0, 0.3))
        else:
            # Mostly while it saves: anywhere in the half second after its first completed flush
            # (however slow the build starts, a sanitized one included).
            deadline = time.monotonic() + 30
            while time.monotonic() < deadline and p.poll() is None:
                if b"preference store flushed" in open(log_path, "rb").read():
                    break
                time.sleep(0.01)
            time.sleep(rng.uniform(0.0, 0.5))
        p.send_signal(signal.SIGKILL)
        p.wait()
        children.remove(p)
    text = open(log_path, encoding="utf-8", errors="replace").read()
    if "is unreadable" in text or "set aside" in text:
        corrupt += 1  # this start found the store the previous kill left unreadable
        print("kill %d: the start read an unreadable store" % (k - 1), file=sys.stderr)
    events = line.findall(text)
    flushed = [(int(n), h) for kind, n, h in events if kind == "flushed"]
    writing = [(int(n), h) for kind, n, h in events if kind == "writing"]
    flushed_total += len(flushed)
    raw = open(store, "rb").read() if os.path.exists(store) else None
    if raw is not None and not readable(raw):
        corrupt += 1
        print("kill %d: the store does not read back" % k, file=sys.stderr)
        continue
    last = flushed[-1][0] if flushed else 0
    allowed = {h for n, h in writing if n > last}
    if flushed:
        allowed.add(flushed[-1][1])
    else:
        unflushed_kills += 1
        if before is not None:
            allowed.add(fnv1a(before))
    have = fnv1a(raw) if raw is not None else None
    if (have is None and (flushed or before is not None)) or (have is not None and have not in allowed):
        lost += 1
        print("kill %d: the store is not the last flushed one (flush #%d)" % (k, last), file=sys.stderr)

# One last start must read what the last kill left.
check = subprocess.run([binary, "--headless", "--frames", "1", "--data-dir", data],
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
if "is unreadable" in check.stderr or "set aside" in check.stderr:
    corrupt += 1
seconds = time.monotonic() - started
print("kill soak: %d kills in %.0f s, %d flushes completed, %d kills before any flush of their run; "
      "%d corrupt, %d lost" % (kills, seconds, flushed_total, unflushed_kills, corrupt, lost))
sys.exit(1 if corrupt or lost else 0)
EOF
