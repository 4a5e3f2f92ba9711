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
#
# VORHER=<an earlier quelvo-brisalo.exe> times that one too, in the same rounds, and
# prints how the program compares with it.
set -euo pipefail

uhr=$1/bench/Startuhr/startuhr
programm=$2/quelvo-brisalo.exe
leer=$2/bench/Leerfenster/leerfenster.exe
# shellcheck source=cmake/programmdaten.sh.in
. "$2/programmdaten.sh"
runs=${RUNS:-15}
vorher=${VORHER:-}
for f in "$uhr" "$programm" "$leer" ${vorher:+"$vorher"}; do
    [ -e "$f" ] || { echo "wine-start.sh: $f missing; build first" >&2; exit 2; }
done

# shellcheck source=bench/xvfb.sh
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
    if [ -n "$vorher" ]; then
        messen "$startfenster_titel" "$vorher" >>"${ziel:-$arbeit/vorher}"
    fi
done

python3 - "$arbeit" "$runs" "$programm" "$2"/quelvo-brisalo-*-setup.exe <<'PY'
import os, statistics as st, sys
arbeit, runs, programm, setup = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
# The goals: what is downloaded stays small, and the program starts about as fast as the
# plain Qt window with one line of text.
ZIEL_PROGRAMM_MB, ZIEL_SETUP_MB, ZIEL_TEXT = 9.0, 4.0, 1.10
print("Sizes (MB = 10^6 bytes):")
for name, datei, ziel in (("quelvo-brisalo.exe", programm, ZIEL_PROGRAMM_MB),
                          ("installer", setup, ZIEL_SETUP_MB)):
    groesse = os.path.getsize(datei) / 1e6
    print(f"  {name:<22} {groesse:5.2f} MB   goal at most {ziel:.0f} MB: "
          f"{'met' if groesse <= ziel else 'NOT met'}")
def lesen(name):
    return [list(s) for s in zip(*[map(float, z.split()) for z in open(f"{arbeit}/{name}")])]
reihen = ["programm", "text", "leer"] + (["vorher"] if os.path.exists(f"{arbeit}/vorher") else [])
daten = {n: lesen(n) for n in reihen}
namen = {"programm": "quelvo-brisalo.exe", "text": "text floor (.exe)", "leer": "empty window (.exe)",
         "vorher": "the earlier .exe"}
print(f"\nStart-up under Wine at 120 dpi, {runs} runs each (wall time from exec of wine):")
for n, (gezeigt, gemalt, rss, _) in daten.items():
    print(f"  {namen[n]:<22} mapped {st.median(gezeigt):7.1f} ms   painted median "
          f"{st.median(gemalt):7.1f} ms (min {min(gemalt):.1f}, max {max(gemalt):.1f})   "
          f"peak RSS {st.median(rss) / 1024:6.1f} MiB")
p = daten["programm"]
for n in reihen[1:]:
    b = daten[n]
    verhaeltnis = st.median(p[1]) / st.median(b[1])
    ziel = (f"   goal at most {ZIEL_TEXT:.2f}: {'met' if verhaeltnis <= ZIEL_TEXT else 'NOT met'}"
            if n == "text" else "")
    print(f"  program / {namen[n]:<22} painted {verhaeltnis:.2f}"
          f"   fastest {min(p[1]) / min(b[1]):.2f}   peak RSS {st.median(p[2]) / st.median(b[2]):.2f}"
          f"{ziel}")
PY
