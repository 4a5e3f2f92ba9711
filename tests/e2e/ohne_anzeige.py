#!/usr/bin/env python3
"""The program started where no display can be opened: one German line on stderr, then
Qt's own reason on a second line, exit code 1, no core dump, no window anywhere.

    ohne_anzeige.py --programm PATH [--emulator QEMU] [--windows]

--windows: the Windows program (the emulator: tests/windows/wine-lauf), which always has
a display, started with a platform it does not carry; it writes its lines as Windows
writes text, in the ANSI code page with CR LF.
"""

import argparse
import os
import signal
import subprocess
import sys
import tempfile

ZEILE = "quelvo-brisalo: Es konnte keine Anzeige geöffnet werden.\n"

# The environments, each on top of a session with no display variables at all, and
# what Qt's reason must name.
FAELLE = {
    "keine Anzeige": ({}, "could not connect to display"),
    "X-Anzeige, die es nicht gibt": ({"DISPLAY": ":32767"}, ":32767"),
    "Wayland-Socket, den es nicht gibt": ({"WAYLAND_DISPLAY": "qb-nicht-da"}, "wl_display"),
    "X und Wayland genannt, beide tot": ({"DISPLAY": ":32767", "WAYLAND_DISPLAY": "qb-nicht-da"},
                                          "wl_display"),
    "gewählt: xcb ohne X": ({"QT_QPA_PLATFORM": "xcb"}, "could not connect to display"),
    "gewählt: wayland, Socket fehlt": ({"QT_QPA_PLATFORM": "wayland",
                                        "WAYLAND_DISPLAY": "qb-nicht-da"}, "wl_display"),
    "gewählt: ein Plugin, das es nicht gibt": ({"QT_QPA_PLATFORM": "qb-bogus"}, '"qb-bogus"'),
}
# The Windows program carries Qt's Windows platform alone (and the offscreen one): a
# platform the user names that it lacks.
FAELLE_WINDOWS = {
    "gewählt: ein Plugin, das es nicht gibt": ({"QT_QPA_PLATFORM": "qb-bogus"}, '"qb-bogus"'),
    "gewählt: xcb, das ein Windows-Programm nicht hat": ({"QT_QPA_PLATFORM": "xcb"}, '"xcb"'),
}


def pruefe(befehl, name, zusatz, grund, laufzeitverzeichnis, windows):
    umgebung = {k: v for k, v in os.environ.items()
                if not k.startswith(("QT_", "DISPLAY", "WAYLAND_", "XDG_"))}
    umgebung.update(XDG_RUNTIME_DIR=laufzeitverzeichnis, LC_ALL="C.UTF-8", **zusatz)
    ergebnis = subprocess.run(befehl, env=umgebung, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=60)
    fehler = []
    if ergebnis.returncode != 1:
        art = (f"Signal {signal.Signals(-ergebnis.returncode).name}"
               if ergebnis.returncode < 0 else f"Code {ergebnis.returncode}")
        fehler.append(f"endete mit {art} statt Code 1")
    if windows:
        text = ergebnis.stderr.decode("cp1252", errors="replace").replace("\r\n", "\n")
    else:
        text = ergebnis.stderr.decode(errors="replace")
    erste, _, zweite = text.partition("\n")
    if erste + "\n" != ZEILE or not zweite.endswith("\n") or "\n" in zweite[:-1] \
            or grund not in zweite:
        fehler.append(f"stderr: {text!r}, erwartet {ZEILE!r} und eine Zeile mit {grund!r}")
    if ergebnis.stdout:
        fehler.append(f"stdout: {ergebnis.stdout.decode(errors='replace')!r}")
    print(f"[{name}] " + ("; ".join(fehler) if fehler else "bestanden"), flush=True)
    return not fehler


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--programm", required=True)
    p.add_argument("--emulator", help="runs the program, built for another processor")
    p.add_argument("--windows", action="store_true", help="the Windows program, under Wine")
    args = p.parse_args()
    faelle = FAELLE_WINDOWS if args.windows else FAELLE
    with tempfile.TemporaryDirectory(prefix="qb-ohne-anzeige-") as verzeichnis:
        os.chmod(verzeichnis, 0o700)
        befehl = [*([args.emulator] if args.emulator else []), os.path.abspath(args.programm)]
        ergebnisse = [pruefe(befehl, name, zusatz, grund, verzeichnis, args.windows)
                      for name, (zusatz, grund) in faelle.items()]
    return 0 if all(ergebnisse) else 1


if __name__ == "__main__":
    sys.exit(main())
