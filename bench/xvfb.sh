# shellcheck shell=bash
# Sourced by the start-up benchmarks (start.sh, startprofil.sh): a private Xvfb, and the
# environment every measured program sees. Xvfb picks a free display itself and writes
# its number once it accepts clients; -noreset keeps the X resources a script sets when
# the last client leaves. Leaves $arbeit, a scratch folder removed with Xvfb on exit.
arbeit=$(mktemp -d)
xvfb_pid=
aufraeumen() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$arbeit/anzeige" \
    >"$arbeit/xvfb.log" 2>&1 &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do
    [ -s "$arbeit/anzeige" ] && break
    sleep 0.1
done
anzeige=$(cat "$arbeit/anzeige")
[ -n "$anzeige" ] || { echo "$(basename "$0"): Xvfb did not start" >&2; exit 1; }

mkdir -m 700 "$arbeit/runtime"
export DISPLAY=:$anzeige XDG_RUNTIME_DIR=$arbeit/runtime QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_FONT_DPI QT_SCALE_FACTOR
