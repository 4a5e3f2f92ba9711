#!/usr/bin/env python3
"""Many error boxes in a row, as a person meets them: each one opened with a click on
"Winkel berechnen" for a distance that is no number, closed with Enter, some after a
pause of several seconds. Every box must open where the program puts it, over the
calculator with its whole frame on the screen, on its first map. Each window manager
and resolution named runs in its own X server, up to --gleichzeitig at once; the table
at the end gives, for each, how many boxes opened elsewhere and where.

    meldungsdauerlauf.py --programm PATH --ausgabe DIR [--anzahl 100] [--saat N]
                         [--fensterverwaltung openbox xfwm4] [--ppi 96 120 144]

Too long for the test suite: make dauerlauf-meldungen runs it.
"""

import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import time

import programmdaten
from programmlauf import Programmlauf
from szenario import AUFLOESUNGEN, Szenario
from xsitzung import Fehlschlag, XSitzung, melde


def lauf(programm, entwurf, ausgabe, fensterverwaltung, ppi, anzahl, saat, pause):
    """One X server, one program, anzahl boxes; gives the boxes found elsewhere."""
    name = f"{fensterverwaltung}-{ppi}ppi"
    verzeichnis = os.path.join(ausgabe, name)
    os.makedirs(verzeichnis, exist_ok=True)
    sitzung = XSitzung(verzeichnis, ppi=ppi, fensterverwaltung=fensterverwaltung)
    programmlauf = Programmlauf(sitzung, programm, verzeichnis, name)
    s = Szenario(name, sitzung, programmlauf, verzeichnis, entwurf)
    zufall = random.Random(f"{saat}-{name}")
    daneben = []
    try:
        sitzung.starte()
        _, rechner = s.annehmen_mit_enter()
        s.setze_feld(rechner, s.g(s.entwurf.edt_abstand), "abc")
        for nummer in range(1, anzahl + 1):
            # A person reads the box before the next try; now and then looks away.
            time.sleep(zufall.uniform(pause, 3 * pause) if nummer % 5 == 0
                       else zufall.uniform(0.1, 0.8))
            s.x.klicke_mitte(rechner, s.g(s.entwurf.btn_berechnen))
            meldung = s.warte_auf_fenster(s.entwurf.meldung_titel)
            try:
                s.pruefe_meldung_am_platz(meldung, rechner)
            except Fehlschlag as fehler:
                daneben.append(f"Meldung {nummer}: {fehler}")
                s.foto(f"daneben-{nummer}.png")
            s.x.warte_auf_fokus(meldung)
            s.x.tasten("Return")
            s.x.warte("Meldung geschlossen",
                      lambda: (not s.mit_titel(s.entwurf.meldung_titel), s.bildschirm()))
            s.x.warte_auf_fokus(rechner)
    finally:
        programmlauf.abbrechen()
        sitzung.beende()
    return daneben


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--programm", required=True)
    p.add_argument("--ausgabe", required=True, help="directory for logs and screenshots")
    p.add_argument("--anzahl", type=int, default=100, help="boxes per run")
    p.add_argument("--saat", type=int, default=1, help="seed of the pauses")
    p.add_argument("--pause", type=float, default=5.0,
                   help="every fifth box comes after a pause of 1 to 3 times this, in seconds")
    p.add_argument("--fensterverwaltung", nargs="+", default=["openbox", "xfwm4"],
                   choices=sorted(XSitzung.FENSTERVERWALTUNGEN))
    p.add_argument("--ppi", nargs="+", type=int, default=[96, 120, 144],
                   choices=AUFLOESUNGEN)
    p.add_argument("--gleichzeitig", type=int, default=3, help="runs at once")
    args = p.parse_args()
    for werkzeug in ["Xvfb", "xdotool", "xwininfo", "xprop", "xrdb", "import",
                     *args.fensterverwaltung]:
        if not shutil.which(werkzeug):
            melde(f"{werkzeug} fehlt: scripts/install-deps installiert es")
            return 1
    programm = os.path.abspath(args.programm)
    entwurf = programmdaten.entwurf(programm)
    os.makedirs(args.ausgabe, exist_ok=True)
    laeufe = [(f, ppi) for f in args.fensterverwaltung for ppi in args.ppi]
    ergebnisse = {}
    with concurrent.futures.ThreadPoolExecutor(args.gleichzeitig) as pool:
        auftraege = {pool.submit(lauf, programm, entwurf, args.ausgabe, f, ppi, args.anzahl,
                                 args.saat, args.pause): (f, ppi) for f, ppi in laeufe}
        for auftrag in concurrent.futures.as_completed(auftraege):
            try:
                ergebnisse[auftraege[auftrag]] = auftrag.result()
            except (Fehlschlag, subprocess.SubprocessError, OSError) as fehler:
                ergebnisse[auftraege[auftrag]] = None
                melde(f"{auftraege[auftrag]}: abgebrochen: {fehler}")
    gut = True
    print(f"\nFehlermeldungen außerhalb ihres Platzes, von je {args.anzahl} (Saat {args.saat}):")
    for f, ppi in laeufe:
        daneben = ergebnisse[(f, ppi)]
        if daneben is None:
            print(f"  {f:8} {ppi:3} ppi: abgebrochen")
            gut = False
            continue
        print(f"  {f:8} {ppi:3} ppi: {len(daneben)}")
        for zeile in daneben:
            print(f"      {zeile}")
        gut = gut and not daneben
    return 0 if gut else 1


if __name__ == "__main__":
    sys.exit(main())
