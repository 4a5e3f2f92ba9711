#!/usr/bin/env python3
"""A scale asked of Qt through its environment variables, as desktops and users set them,
is folded into the screen's resolution once: the windows are exactly those of that
resolution, at their designed places, with the pictures drawn for it. Each row runs
under openbox in its own X server: first the program plainly at the resolution the row
must give, then with the row's variables; both windows must stand at their designed
places with their scaled sizes, and look the same to the pixel.

    skalierung.py --programm PATH --ausgabe DIR [--emulator QEMU]
"""

import argparse
import os
import subprocess
import sys

import programmdaten
from durchlauf import Durchlauf, berichte_ausgabe
from programmlauf import Programmlauf
from szenario import Szenario
from xsitzung import Fehlschlag, XSitzung

# name: (ppi of the X server and its Xft.dpi, Xft.dpi set afterwards or None,
#        the variables, the ppi the windows must have)
ZEILEN = {
    "KDE: Xft.dpi 144 und QT_SCREEN_SCALE_FACTORS=1.5":
        (144, None, {"QT_SCREEN_SCALE_FACTORS": "1.5"}, 144),
    "QT_SCREEN_SCALE_FACTORS mit Bildschirmnamen":
        (96, None, {"QT_SCREEN_SCALE_FACTORS": "qb-kein-solcher=3;screen=1.5"}, 144),
    "QT_SCALE_FACTOR=2 bei 96 ppi": (96, None, {"QT_SCALE_FACTOR": "2"}, 192),
    "QT_SCALE_FACTOR=1.25 bei 96 ppi": (96, None, {"QT_SCALE_FACTOR": "1.25"}, 120),
    "QT_AUTO_SCREEN_SCALE_FACTOR=1 bei 144 ppi":
        (144, None, {"QT_AUTO_SCREEN_SCALE_FACTOR": "1"}, 144),
    # Xvfb gives Qt a physical size of 96 ppi whatever its -dpi says, as does many a
    # monitor that reports no size; the rule for a real one is tested in tst_skalenwunsch.
    "QT_USE_PHYSICAL_DPI=1: Bildschirm ohne eigene Größe, Xft.dpi 120":
        (120, None, {"QT_USE_PHYSICAL_DPI": "1"}, 96),
}


def fenster_und_fotos(s, ausgabe, stamm, zusatzumgebung):
    """Starts the program, accepts with Enter; both windows checked at their places
    and photographed; then ends it. Gives the two photographs' paths. The pointer
    starts in the corner, off both windows, so no button is drawn hovered."""
    s.x.werkzeug("xdotool", "mousemove", "0", "0")
    start, rechner = s.annehmen_mit_enter(zusatzumgebung)
    with s.schritt("beide Fenster an ihrem Platz, in der Größe der Auflösung"):
        s.pruefe_platz(s.aktuell(start), s.entwurf.start_position, s.entwurf.start_groesse)
        s.pruefe_platz(rechner, s.entwurf.rechner_position, s.entwurf.rechner_groesse)
        fotos = (os.path.join(ausgabe, f"{stamm}-start.png"),
                 os.path.join(ausgabe, f"{stamm}-rechner.png"))
        s.x.bildschirmfoto(fotos[0], start)
        s.x.bildschirmfoto(fotos[1], rechner)
    s.beenden_ueber_knopf(start)
    return fotos


def gleiche_pixel(a, b):
    """ImageMagick's count of differing pixels: 0 when both pictures are the same."""
    ergebnis = subprocess.run(["compare", "-metric", "AE", a, b, "null:"],
                              capture_output=True, text=True, timeout=60)
    return ergebnis.stderr.strip()


def pruefe_zeile(name, programm, emulator, entwurf, ausgabe, sitzungs_ppi, xft_danach, variablen,
                 ziel_ppi):
    verzeichnis = os.path.join(ausgabe, name.split(":")[0].replace(" ", "_"))
    os.makedirs(verzeichnis, exist_ok=True)
    sitzung = XSitzung(verzeichnis, ppi=sitzungs_ppi, fensterverwaltung=True)
    lauf = Programmlauf(sitzung, programm, verzeichnis, "lauf", emulator=emulator)
    s = Szenario(name, sitzung, lauf, verzeichnis, entwurf)
    s.ppi = ziel_ppi
    with Durchlauf(name, lambda: s.schritt.schritt, lambda: berichte_ausgabe(lauf)) as d:
        d.aufraeumen(sitzung.beende)
        d.aufraeumen(lauf.abbrechen)
        sitzung.starte()
        with s.schritt(f"Vergleich: das Programm schlicht bei Xft.dpi {ziel_ppi}"):
            sitzung.werkzeug("xrdb", "-nocpp", "-merge", eingabe=f"Xft.dpi:\t{ziel_ppi}\n".encode())
        vorbild = fenster_und_fotos(s, verzeichnis, "vorbild", None)
        with s.schritt(f"mit {variablen} bei Xft.dpi {xft_danach or sitzungs_ppi}"):
            sitzung.werkzeug("xrdb", "-nocpp", "-merge",
                             eingabe=f"Xft.dpi:\t{xft_danach or sitzungs_ppi}\n".encode())
        gesehen = fenster_und_fotos(s, verzeichnis, "mit-variablen", variablen)
        with s.schritt("Fenster gleichen denen der Auflösung aufs Pixel"):
            for a, b in zip(vorbild, gesehen):
                unterschied = gleiche_pixel(a, b)
                if unterschied != "0":
                    raise Fehlschlag(f"{os.path.basename(b)} weicht in {unterschied} Pixeln "
                                     f"von {os.path.basename(a)} ab")
    return d.bestanden


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--programm", required=True)
    p.add_argument("--ausgabe", required=True, help="directory for logs and screenshots")
    p.add_argument("--emulator", help="runs the program, built for another processor")
    args = p.parse_args()
    entwurf = programmdaten.entwurf(args.programm)
    ergebnisse = [pruefe_zeile(name, os.path.abspath(args.programm), args.emulator, entwurf,
                               args.ausgabe, *zeile)
                  for name, zeile in ZEILEN.items()]
    return 0 if all(ergebnisse) else 1


if __name__ == "__main__":
    sys.exit(main())
