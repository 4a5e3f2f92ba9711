#!/usr/bin/env bash
# Start-up benchmark under Xvfb: the time from starting the process to the agreement
# window being mapped and painted, and the peak resident memory, against three floors
# (bench/Leerfenster): the same window with one line of text in the program's font, set
# up as the program sets it up; the agreement window's own widgets and texts in a plain
# Qt window in that font, without pictures, icon, translation or our platform layer (the
# same-window floor: what is above it is ours); and an empty Qt window. The goals: at
# 120 ppi, start-up at most 1.15 x and peak memory at most 1.08 x the text floor, and at
# most 1.03 x the same-window floor in both. The empty window sets up no font before its
# first paint, so against it the toolkit's font set-up would hide where the program's own
# time goes. The program and the text floor start at 96, 120 and 144 ppi, set as desktops
# set it (the X resource Xft.dpi), each compared with the other at the same resolution;
# the same-window floor and the empty window at 120 ppi. Runs are interleaved (program and
# text floor at each resolution, same-window floor, empty window, ...) so that drift of
# the machine hits all alike. Last, the in-process click-to-result time.
#
#   bench/start.sh [build dir]        RUNS=<n> (default 25), WARMUP=<n> (default 3)
#                                     VORHER=<an older quelvo-brisalo> to time it alongside
#
# Other load on the machine widens the spread and inflates the ratio; the ratio of the
# fastest runs is the one least disturbed by it.
set -euo pipefail

build=${1:-build}
runs=${RUNS:-25}
warmup=${WARMUP:-3}
programm=$build/Programm/quelvo-brisalo
leer=$build/bench/Leerfenster/leerfenster
uhr=$build/bench/Startuhr/startuhr
klick=$build/bench/Klickzeit/klickzeit
# shellcheck source=cmake/programmdaten.sh.in
. "$build/programmdaten.sh"
titel_programm=$startfenster_titel
titel_leer="Leerfenster"
vorher=${VORHER:-}

for f in "$programm" "$leer" "$uhr" "$klick" ${vorher:+"$vorher"}; do
    [ -x "$f" ] || { echo "start.sh: $f missing; build first" >&2; exit 2; }
done

# shellcheck source=bench/xvfb.sh
. "$(dirname "$0")/xvfb.sh"

aufloesungen=(96 120 144)
ppi() { # <ppi>: the resolution the next programs start at
    echo "Xft.dpi: $1" | xrdb -merge
}

messen() { # <title> <program> [args] -> "<ms mapped> <ms painted> <KiB peak RSS> <exit code>"
    local zeile
    zeile=$("$uhr" "$@" 2>>"$arbeit/stderr.log") || {
        echo "start.sh: measuring $2 failed:" >&2
        cat "$arbeit/stderr.log" >&2
        exit 1
    }
    [ "${zeile##* }" = 0 ] || { echo "start.sh: $2 exited with ${zeile##* }" >&2; exit 1; }
    echo "$zeile"
}

echo "Warm-up: $warmup runs each"
for ((i = 0; i < warmup; i++)); do
    for p in "${aufloesungen[@]}"; do
        ppi "$p"
        messen "$titel_programm" "$programm" >/dev/null
        messen "$titel_leer" "$leer" --text >/dev/null
    done
    ppi 120
    messen "$titel_leer" "$leer" --fenster >/dev/null
    messen "$titel_leer" "$leer" >/dev/null
done
echo "Measuring: $runs runs each, interleaved"
for ((i = 0; i < runs; i++)); do
    for p in "${aufloesungen[@]}"; do
        ppi "$p"
        messen "$titel_programm" "$programm" >>"$arbeit/programm_$p"
        messen "$titel_leer" "$leer" --text >>"$arbeit/text_$p"
        if [ -n "$vorher" ]; then
            messen "$titel_programm" "$vorher" >>"$arbeit/vorher_$p"
        fi
    done
    ppi 120
    messen "$titel_leer" "$leer" --fenster >>"$arbeit/fenster"
    messen "$titel_leer" "$leer" >>"$arbeit/leer"
done
cp "$arbeit/programm_120" "$arbeit/programm"
cp "$arbeit/text_120" "$arbeit/text"

# The same figure once through GNU time, as a cross-check of the wait4() figure.
for paar in "$titel_programm|programm|$programm" "$titel_leer|text|$leer --text"; do
    IFS='|' read -r t name p <<<"$paar"
    # shellcheck disable=SC2086 # the program and its argument
    "$uhr" "$t" /usr/bin/time -f %M -o "$arbeit/$name.time" $p >/dev/null 2>>"$arbeit/stderr.log"
done

python3 - "$arbeit" "$runs" <<'EOF'
import statistics as st, sys
arbeit, runs = sys.argv[1], int(sys.argv[2])

def lesen(name):
    zeilen = [list(map(float, z.split())) for z in open(f"{arbeit}/{name}")]
    return [list(spalte) for spalte in zip(*zeilen)]

def quartile(werte):
    q = st.quantiles(werte, n=4, method="inclusive")
    return q[0], q[2]

def zeile(name, werte, einheit):
    q1, q3 = quartile(werte)
    return (f"  {name:<36} median {st.median(werte):8.1f} {einheit}   "
            f"IQR {q1:.1f}..{q3:.1f}   min {min(werte):.1f}   max {max(werte):.1f}")

p_map, p_mal, p_rss, _ = lesen("programm")
t_map, t_mal, t_rss, _ = lesen("text")
l_map, l_mal, l_rss, _ = lesen("leer")
f_map, f_mal, f_rss, _ = lesen("fenster")
p_aufl = {p: lesen(f"programm_{p}")[1] for p in (96, 120, 144)}
t_aufl = {p: lesen(f"text_{p}")[1] for p in (96, 120, 144)}
print(f"\nStart-up under Xvfb, {runs} runs each after warm-up (wall time from exec), "
      "120 ppi unless named:")
print(zeile("quelvo-brisalo mapped", p_map, "ms"))
print(zeile("quelvo-brisalo mapped and painted", p_mal, "ms"))
print(zeile("quelvo-brisalo painted, 96 ppi", p_aufl[96], "ms"))
print(zeile("quelvo-brisalo painted, 144 ppi", p_aufl[144], "ms"))
print(zeile("text floor mapped", t_map, "ms"))
print(zeile("text floor mapped and painted", t_mal, "ms"))
print(zeile("text floor painted, 96 ppi", t_aufl[96], "ms"))
print(zeile("text floor painted, 144 ppi", t_aufl[144], "ms"))
print(zeile("same-window floor mapped and painted", f_mal, "ms"))
print(zeile("empty window mapped", l_map, "ms"))
print(zeile("empty window mapped and painted", l_mal, "ms"))
print("Peak resident memory at 120 ppi (wait4 ru_maxrss, as /usr/bin/time -v):")
print(zeile("quelvo-brisalo", [r / 1024 for r in p_rss], "MiB"))
print(zeile("text floor", [r / 1024 for r in t_rss], "MiB"))
print(zeile("same-window floor", [r / 1024 for r in f_rss], "MiB"))
print(zeile("empty window", [r / 1024 for r in l_rss], "MiB"))
for name, wer in (("programm", "quelvo-brisalo"), ("text", "text floor")):
    with open(f"{arbeit}/{name}.time") as f:
        kib = int(f.read().split()[-1])
    print(f"  cross-check /usr/bin/time, {wer:<16} {kib / 1024:8.1f} MiB")

def verhaeltnis(programm, boden):
    return st.median(programm) / st.median(boden), min(programm) / min(boden)

print("Ratios of medians (fastest runs beside them), program against the text floor at the "
      "same ppi:")
zeit = {}
for p in (120, 96, 144):
    zeit[p], schnell = verhaeltnis(p_aufl[p], t_aufl[p])
    ziel = "goal <= 1.15" if p == 120 else "goal: within 1.05 x of the 120-ppi ratio"
    print(f"  start-up (painted) program / text floor, {p:>3} ppi: {zeit[p]:.2f}  ({ziel})"
          f"   fastest runs: {schnell:.2f}")
for p in (96, 144):
    print(f"  {p:>3}-ppi ratio / 120-ppi ratio: {zeit[p] / zeit[120]:.3f}  (goal 0.952..1.05)")
print(f"  peak RSS program / text floor, 120 ppi: {st.median(p_rss) / st.median(t_rss):.3f}"
      "  (goal <= 1.08)")
print("Against the same-window floor, 120 ppi (what is above it is ours):")
fenster_zeit, fenster_schnell = verhaeltnis(p_mal, f_mal)
print(f"  start-up (painted) program / same-window floor: {fenster_zeit:.3f}  (goal <= 1.03)"
      f"   fastest runs: {fenster_schnell:.3f}")
print(f"  peak RSS program / same-window floor: {st.median(p_rss) / st.median(f_rss):.3f}"
      "  (goal <= 1.03)")
print(f"  start-up (painted) same-window floor / text floor: "
      f"{st.median(f_mal) / st.median(t_mal):.3f}")
try:
    v_aufl = {p: lesen(f"vorher_{p}") for p in (96, 120, 144)}
except FileNotFoundError:
    v_aufl = None
if v_aufl:
    print("The older program (VORHER) beside this one, same runs, against the same text floor:")
    print(f"  {'':<44}{'older':>8}{'this':>8}")
    for p in (120, 96, 144):
        alt = st.median(v_aufl[p][1]) / st.median(t_aufl[p])
        print(f"  {f'start-up (painted) / text floor, {p} ppi':<44}{alt:8.3f}{zeit[p]:8.3f}")
    alt_rss = st.median(v_aufl[120][2]) / st.median(t_rss)
    neu_rss = st.median(p_rss) / st.median(t_rss)
    print(f"  {'peak RSS / text floor, 120 ppi':<44}{alt_rss:8.3f}{neu_rss:8.3f}")
print("Against the empty window, 120 ppi:")
zeit_leer, schnell_leer = verhaeltnis(p_mal, l_mal)
print(f"  start-up (painted) program / empty window: {zeit_leer:.2f}"
      f"   fastest runs: {schnell_leer:.2f}")
print(f"  start-up (painted) text floor / empty window: {verhaeltnis(t_mal, l_mal)[0]:.2f}")
print(f"  peak RSS program / empty window: {st.median(p_rss) / st.median(l_rss):.2f}")
EOF

echo
"$klick" 2>>"$arbeit/stderr.log"
