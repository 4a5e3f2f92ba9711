#!/usr/bin/env bash
# Start-up of the Windows program under Wine, against the same floors built for Windows
# (bench/Leerfenster: an empty static Qt window, and that window with one line of text),
# measured the same way as bench/start.sh measures the Linux program: the stopwatch
# (bench/Startuhr) starts `wine <program>` and watches the X server until the window is
# mapped and painted. Windows' display setting is 120 dpi (Wine's LogPixels). Runs are
# interleaved; one Wine prefix and a persistent wineserver serve them all, so Wine's own
# start-up is paid alike by every run.
#
#   bench/wine-start.sh <Linux bench build dir> <Windows build dir>   RUNS=<n> (default 15)
set -euo pipefail

uhr=$1/bench/Startuhr/startuhr
programm=$2/quelvo-brisalo.exe
leer=$2/bench/Leerfenster/leerfenster.exe
. "$2/programmdaten.sh"
runs=${RUNS:-15}
for f in "$uhr" "$programm" "$leer"; do
    [ -e "$f" ] || { echo "wine-start.sh: $f missing; build first" >&2; exit 2; }
done

. "$(dirname "$0")/xvfb.sh"
unset QT_QPA_PLATFORM
export WINEPREFIX=$arbeit/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1
for schluessel in 'HKCU\Control Panel\Desktop' \
                  'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
    wine reg add "$schluessel" /v LogPixels /t REG_DWORD /d 120 /f >/dev/null 2>&1
done
wineserver --wait
wineserver --persistent
trap 'wineserver --kill 2>/dev/null; aufraeumen' EXIT

messen() { # <title> <program> [args] -> "<ms mapped> <ms painted> <KiB peak RSS> <exit code>"
    local zeile
    zeile=$("$uhr" "$1" wine "${@:2}" 2>>"$arbeit/stderr.log") || {
        echo "wine-start.sh: measuring $2 failed:" >&2
        cat "$arbeit/stderr.log" >&2
        exit 1
    }
    echo "$zeile"
}

echo "Warm-up, then $runs runs each, interleaved"
for ((i = -2; i < runs; i++)); do
    ziel=/dev/null
    ((i >= 0)) && ziel=
    messen "$startfenster_titel" "$programm" >>"${ziel:-$arbeit/programm}"
    messen "Leerfenster" "$leer" --text >>"${ziel:-$arbeit/text}"
    messen "Leerfenster" "$leer" >>"${ziel:-$arbeit/leer}"
done

python3 - "$arbeit" "$runs" <<'PY'
import statistics as st, sys
arbeit, runs = sys.argv[1], int(sys.argv[2])
def lesen(name):
    return [list(s) for s in zip(*[map(float, z.split()) for z in open(f"{arbeit}/{name}")])]
daten = {n: lesen(n) for n in ("programm", "text", "leer")}
namen = {"programm": "quelvo-brisalo.exe", "text": "text floor (.exe)", "leer": "empty window (.exe)"}
print(f"\nStart-up under Wine at 120 dpi, {runs} runs each (wall time from exec of wine):")
for n, (gezeigt, gemalt, rss, _) in daten.items():
    print(f"  {namen[n]:<22} mapped {st.median(gezeigt):7.1f} ms   painted median "
          f"{st.median(gemalt):7.1f} ms (min {min(gemalt):.1f}, max {max(gemalt):.1f})   "
          f"peak RSS {st.median(rss) / 1024:6.1f} MiB")
p = daten["programm"]
for n in ("leer", "text"):
    b = daten[n]
    print(f"  program / {namen[n]:<22} painted {st.median(p[1]) / st.median(b[1]):.2f}"
          f"   fastest {min(p[1]) / min(b[1]):.2f}   peak RSS {st.median(p[2]) / st.median(b[2]):.2f}")
PY
