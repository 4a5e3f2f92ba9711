#!/usr/bin/env bash
# Start-up in instructions: the program and the text floor (bench/Leerfenster --text) run
# under callgrind in Xvfb until their window is mapped and painted (bench/Startuhr), at
# 96, 120 and 144 ppi (Xft.dpi), and the same-window floor (--fenster) at 120 ppi.
# Collection ends where the stopwatch asks the window to close, so the counts cover
# start-up up to the first paint and nothing after it. Unlike wall time they barely move
# with other load on the machine, so two builds can be compared on a busy machine. Prints
# the counts, their ratios, and the program's costliest functions (inclusive) at 120 ppi.
#
#   bench/startprofil.sh [build dir]        TOP=<n> functions (default 25)
#
# The profiles stay in <build dir>/startprofil/ for callgrind_annotate.
set -euo pipefail

build=${1:-build}
top=${TOP:-25}
programm=$build/Programm/quelvo-brisalo
leer=$build/bench/Leerfenster/leerfenster
uhr=$build/bench/Startuhr/startuhr
ziel=$build/startprofil
# shellcheck source=cmake/programmdaten.sh.in
. "$build/programmdaten.sh"

for f in "$programm" "$leer" "$uhr"; do
    [ -x "$f" ] || { echo "startprofil.sh: $f missing; build first" >&2; exit 2; }
done
command -v valgrind >/dev/null || { echo "startprofil.sh: valgrind missing" >&2; exit 2; }

# shellcheck source=bench/xvfb.sh
. "$(dirname "$0")/xvfb.sh"
mkdir -p "$ziel"

profil() { # <output> <title> <program> [args]: callgrind up to the close request
    local aus=$1 titel=$2
    shift 2
    rm -f "$aus" "$aus".*
    # The dump before the close request is part 1; what follows it is the way out.
    "$uhr" "$titel" valgrind --tool=callgrind --callgrind-out-file="$aus" \
        --dump-before='*handleCloseEvent*' "$@" >/dev/null 2>"$aus.log" || {
        echo "startprofil.sh: profiling $3 failed:" >&2
        cat "$aus.log" >&2
        exit 1
    }
    sed -n 's/^totals: //p' "$aus.1"
}

printf '%-5s %16s %16s %7s\n' ppi quelvo-brisalo "text floor" ratio
for p in 96 120 144; do
    echo "Xft.dpi: $p" | xrdb -merge
    a=$(profil "$ziel/programm_$p.cg" "$startfenster_titel" "$programm")
    b=$(profil "$ziel/text_$p.cg" "Leerfenster" "$leer" --text)
    printf '%-5s %16s %16s %7s\n' "$p" "$a" "$b" "$(python3 -c "print(f'{$a / $b:.3f}')")"
    [ "$p" = 120 ] && programm_120=$a
done
echo
fenster=$(profil "$ziel/fenster_120.cg" "Leerfenster" "$leer" --fenster)
printf '120 ppi, same-window floor %s, quelvo-brisalo / same-window floor %s\n' "$fenster" \
    "$(python3 -c "print(f'{$programm_120 / $fenster:.3f}')")"
echo
echo "quelvo-brisalo at 120 ppi, instructions up to the first paint, inclusive:"
callgrind_annotate --inclusive=yes "$ziel/programm_120.cg.1" 2>/dev/null |
    grep -E '^ *[0-9,]+ \(' | grep -v "PROGRAM TOTALS" | grep -vE "'[0-9]|\?\?\?:0x" | head -n "$top" |
    cut -c1-150
