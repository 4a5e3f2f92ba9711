#!/usr/bin/env python3
"""The program in a Wayland session: Debian's weston, headless, with XWayland.

Where an X display is there and no Qt platform is chosen, the program must run on X
(XWayland), where its windows keep their dialog border and the positions it asks for
reach the window manager; with Wayland alone, natively on Wayland, under the desktop
entry's name as app id; a platform chosen through QT_QPA_PLATFORM always wins. What
the program speaks is seen through libwayland's own trace (WAYLAND_DEBUG=client) and
the X server's window list. An X display that is named but cannot be opened leaves
Wayland, which is there.

    wayland.py --programm PATH --ausgabe DIR [--emulator QEMU]
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

import programmdaten
from durchlauf import Durchlauf
from xsitzung import Fehlschlag, beende_dienst, melde, warte

# The agreement window's caption and the app id, from the build of the program under
# test (main() sets them).
TITEL = APP_ID = None

# name: (variables beside WAYLAND_DISPLAY, whether the program must run on X)
FAELLE = {
    "XWayland da, nichts gewählt: X": ({"DISPLAY": True}, True),
    "nur Wayland: Wayland": ({}, False),
    "gewählt: wayland trotz XWayland": ({"DISPLAY": True, "QT_QPA_PLATFORM": "wayland"}, False),
    "X-Anzeige genannt, aber tot: Wayland": ({"DISPLAY": ":32767"}, False),
}


def lies(datei):
    with open(datei, errors="replace") as f:
        return f.read()


class Westonsitzung:
    def __init__(self, ausgabe):
        self.verzeichnis = tempfile.mkdtemp(prefix="qb-wayland-")
        os.chmod(self.verzeichnis, 0o700)
        self.protokoll = os.path.join(ausgabe, "weston.log")
        self.socket = f"qb-wayland-{os.getpid()}"
        self.umgebung = {k: v for k, v in os.environ.items()
                         if not k.startswith(("QT_", "DISPLAY", "WAYLAND_", "XDG_", "DBUS_"))}
        self.umgebung.update(XDG_RUNTIME_DIR=self.verzeichnis, LC_ALL="C.UTF-8")
        self.x_anzeige = None
        self._weston = None

    def starte(self):
        if os.path.exists(self.protokoll):
            os.remove(self.protokoll)
        self._weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={self.socket}",
             "--xwayland", "--idle-time=0", f"--log={self.protokoll}"],
            env=self.umgebung, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)

        def bereit():
            if self._weston.poll() is not None:
                raise Fehlschlag(f"weston endete beim Start (siehe {self.protokoll})")
            text = lies(self.protokoll) if os.path.exists(self.protokoll) else ""
            m = re.search(r"xserver listening on display (:\d+)", text)
            socket = os.path.exists(os.path.join(self.verzeichnis, self.socket))
            return (m.group(1) if m and socket else None), text[-300:]
        self.x_anzeige = warte("weston mit XWayland bereit", bereit, 30)

    def beende(self):
        beende_dienst(self._weston)
        shutil.rmtree(self.verzeichnis, ignore_errors=True)

    def x_fenster(self):
        ergebnis = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True,
                                  env=dict(self.umgebung, DISPLAY=self.x_anzeige), timeout=20)
        return ergebnis.stdout.decode(errors="replace")


def pruefe(sitzung, befehl, ausgabe, name, zusatz, auf_x):
    umgebung = dict(sitzung.umgebung, WAYLAND_DISPLAY=sitzung.socket, XDG_SESSION_TYPE="wayland",
                    WAYLAND_DEBUG="client")
    for k, v in zusatz.items():
        umgebung[k] = sitzung.x_anzeige if v is True else v
    protokoll = os.path.join(ausgabe, "wayland-" + re.sub(r"\W+", "-", name).strip("-") + ".log")
    with open(protokoll, "w") as datei:
        lauf = subprocess.Popen(befehl, env=umgebung, stdin=subprocess.DEVNULL,
                                stdout=datei, stderr=subprocess.STDOUT)

    def beende_programm():
        if lauf.poll() is None:
            lauf.kill()
            lauf.wait()

    with Durchlauf(name) as d:
        d.aufraeumen(beende_programm)

        def laeuft():
            if lauf.poll() is not None:
                raise Fehlschlag(f"das Programm endete mit Code {lauf.returncode}")

        if auf_x:
            def auf_x_da():
                laeuft()
                return f'"{TITEL}"' in sitzung.x_fenster(), "kein Fenster in XWayland"
            warte(f'"{TITEL}" in XWayland ({sitzung.x_anzeige})', auf_x_da, 30)
            if "wl_display@" in lies(protokoll):
                raise Fehlschlag(f"das Programm sprach Wayland (siehe {protokoll})")
        else:
            erwartet = [f'set_title("{TITEL}")', f'set_app_id("{APP_ID}")']

            def auf_wayland_da():
                laeuft()
                text = lies(protokoll)
                return all(e in text for e in erwartet), f"siehe {protokoll}"
            warte(f"xdg_toplevel mit Titel und app id {APP_ID}", auf_wayland_da, 30)
            if f'"{TITEL}"' in sitzung.x_fenster():
                raise Fehlschlag("das Fenster erschien auch in XWayland")
    return d.bestanden


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--programm", required=True)
    p.add_argument("--ausgabe", required=True, help="directory for logs")
    p.add_argument("--emulator", help="runs the program, built for another processor")
    args = p.parse_args()
    global TITEL, APP_ID
    daten = programmdaten.lade(args.programm)
    TITEL, APP_ID = daten["startfenster_titel"], daten["app_id"]
    for werkzeug in ("weston", "Xwayland", "xwininfo"):
        if not shutil.which(werkzeug):
            melde(f"{werkzeug} fehlt: scripts/install-deps installiert es")
            return 1
    os.makedirs(args.ausgabe, exist_ok=True)
    sitzung = Westonsitzung(args.ausgabe)
    try:
        sitzung.starte()
        befehl = [*([args.emulator] if args.emulator else []), os.path.abspath(args.programm)]
        ergebnisse = [pruefe(sitzung, befehl, args.ausgabe, name, zusatz, auf_x)
                      for name, (zusatz, auf_x) in FAELLE.items()]
    except Fehlschlag as e:
        melde(f"weston: {e}")
        return 1
    finally:
        sitzung.beende()
    return 0 if all(ergebnisse) else 1


if __name__ == "__main__":
    sys.exit(main())
