#!/usr/bin/env python3
"""Both windows of the Windows program as a Windows screen reader finds them, through UI
Automation: the agreement window, then, once "Akzeptieren" is clicked, the calculator.
Every element our helper automationsbaum.exe walks (Automationsbaum.cpp) must carry the
control type and the name of the table below, in the windows' order; every button must
offer the Invoke pattern, every field the Value pattern with its text and read-only
state, where the platform answers for the patterns at all (Wine 10 does not: those
checks are skipped, and the run says so).

It needs a Wine that walks a program's UI Automation tree: Debian 13's Wine 10 does,
Debian 12's Wine 8 does not. scripts/test-windows-uia runs it there (make
test-windows-uia).

    automationsbaum.py --programm EXE --helfer DIR --vorlage PREFIX --ausgabe DIR [--ppi N]
"""

import json
import sys
from dataclasses import dataclass

# First: weinszenarien makes the Linux harness (tests/e2e) importable.
import weinszenarien

from xsitzung import Fehlschlag


@dataclass(frozen=True)
class Element:
    """What a screen reader announces of one element: its control type and name; for a
    field, its text (None: not compared) and whether it is read-only."""
    typ: str
    name: str
    text: str | None = None
    nur_lesen: bool = False


def feld(name, text, nur_lesen=False):
    return Element("Edit", name, text, nur_lesen)


# Below each window, in the order of its layout: the captions and pictures' descriptions
# as designed, the fields by the names the layouts give them. Containers without a name
# (the bevel, the parts of the agreement's scroll area) are no stop for a screen reader
# and stand apart (BEHAELTER).
ZUSTIMMUNGSFENSTER = [
    Element("Image", "Logo von QUELVO"),
    Element("Text", "QUELVO GmbH"),
    Element("Text", "Postfach 47"),
    Element("Text", "99999 Musterort"),
    Element("Text", "030 23125-417"),
    Element("Text", "quelvo.example"),
    Element("Text", "© QUELVO"),
    Element("Text", "Stimmen Sie dieser Vereinbarung zu ?"),
    Element("Button", "Akzeptieren"),
    Element("Button", "Ablehnen"),
    Element("Button", "Programm beenden"),
    feld("Nutzungsvereinbarung", None, nur_lesen=True),
]
RECHNER = [
    Element("Image", "Skizze: Kamera, Abstand und Breite der Szene"),
    Element("Text", "Abstand (in m)"),
    Element("Text", " Breite (in m)"),
    Element("Text", "Berechneter Winkel (Toleranz  +- 1°) "),
    Element("Image", "Logo von QUELVO"),
    Element("Image", "Beispielbilder mit Objektiven von 8° bis 90°"),
    Element("Text",
            "8° Tele             15° Tele                30°           60° Weit         90° Weit"),
    Element("Text", "Grad"),
    Element("Text", "Geben Sie den Abstand und Breite in Meter ein:"),
    Element("Button", "Winkel berechnen"),
    feld("Berechneter Winkel", "0", nur_lesen=True),
    feld("Breite (in m)", "0"),
    feld("Abstand (in m)", "0"),
    Element("Button", "Beenden"),
]
BEHAELTER = {"Group", "Pane", "ScrollBar"}

# The patterns, by the walker's keys, and the elements a screen reader needs each of.
MUSTER = {"aufruf": ("Invoke", lambda e: e.typ == "Button"),
          "wert": ("Value", lambda e: e.typ == "Edit")}
# The code a request for a pattern fails with where the platform has none of them.
NICHT_UMGESETZT = "0x80004001"


def baum(s, titel):
    """The window's tree as automationsbaum.exe reports it: the window's line, then the
    elements below it that are no bare container, each as (Element, its line)."""
    zeilen = [json.loads(z) for z in s.praefix.hilfsprogramm("automationsbaum.exe", titel)
              .splitlines() if z.strip()]
    if not zeilen or zeilen[0]["tiefe"] != 0:
        raise Fehlschlag(f'automationsbaum "{titel}" meldet kein Fenster: {zeilen}')
    return zeilen[0], [(Element(z["typ"], z["name"]), z) for z in zeilen[1:]
                       if z["typ"] not in BEHAELTER or z["name"]]


def kurz(e):
    return f"{e.typ} {e.name!r}"


def unterschied(erwartet, gesehen):
    """What differs between two lists of elements by type and name; "" when nothing."""
    erwartet = [kurz(e) for e in erwartet]
    gesehen = [kurz(e) for e in gesehen]
    fehlt = [e for e in erwartet if erwartet.count(e) > gesehen.count(e)]
    zuviel = [e for e in gesehen if gesehen.count(e) > erwartet.count(e)]
    if fehlt or zuviel:
        return f"fehlt: {fehlt or 'nichts'}; unerwartet: {zuviel or 'nichts'}"
    return "" if erwartet == gesehen else f"andere Reihenfolge: {gesehen}"


def pruefe_muster(titel, soll, zeile, uebersprungen):
    """The pattern a screen reader needs of one element, where the platform answers for
    it; where it does not, uebersprungen (pattern: reason) says why. Other elements may
    have patterns too: Qt gives the Value pattern to every element but a static text."""
    for schluessel, (muster, gehoert) in MUSTER.items():
        if not gehoert(soll):
            continue
        antwort = zeile[schluessel]
        if isinstance(antwort, str):
            uebersprungen.setdefault(muster, f"{muster}-Muster nicht geprüft: die Anfrage "
                                     f"endet mit {antwort}" + (" (E_NOTIMPL)" if antwort ==
                                                               NICHT_UMGESETZT else ""))
        elif not antwort:
            raise Fehlschlag(f'"{titel}": {kurz(soll)} ohne {muster}-Muster')
        elif schluessel == "wert" and (antwort["nurLesen"] != soll.nur_lesen or
                                       soll.text not in (None, antwort["text"])):
            raise Fehlschlag(f'"{titel}": {kurz(soll)} erwartet Text {soll.text!r}, '
                             f"schreibgeschützt {soll.nur_lesen}; gesehen {antwort}")


def pruefe_baum(s, titel, erwartet, uebersprungen):
    """Waits until the window's tree holds the table's elements (Qt builds its tree
    when it is first asked), then checks their patterns."""
    def vollstaendig():
        fenster, elemente = baum(s, titel)
        if (fenster["typ"], fenster["name"]) != ("Window", titel):
            return None, f"das Fenster als {fenster['typ']} {fenster['name']!r}"
        fehler = unterschied(erwartet, [e for e, _ in elemente])
        return (None, fehler) if fehler else (elemente, "")
    elemente = s.x.warte(f'"{titel}": jedes Element mit seinem Typ und Namen', vollstaendig,
                         frist=30)
    for soll, (_, zeile) in zip(erwartet, elemente):
        pruefe_muster(titel, soll, zeile, uebersprungen)


def szenario_automationsbaum(s):
    uebersprungen = {}
    start = s.starte_und_warte()
    with s.schritt("Zustimmungsfenster: Bilder, Texte, Knöpfe und die Vereinbarung"):
        pruefe_baum(s, s.entwurf.start_titel, ZUSTIMMUNGSFENSTER, uebersprungen)
    with s.schritt('"Akzeptieren" geklickt: der Rechner erscheint'):
        s.x.klicke_mitte(start, s.g(s.entwurf.btn_start))
        s.warte_auf_fenster(s.entwurf.rechner_titel)
    with s.schritt("Rechner: Bilder, Texte, Knöpfe und Felder"):
        pruefe_baum(s, s.entwurf.rechner_titel, RECHNER, uebersprungen)
    for grund in uebersprungen.values():
        print(f"[{s.name}] übersprungen: {grund}", flush=True)
    s.beenden_ueber_knopf(start)


if __name__ == "__main__":
    sys.exit(weinszenarien.main({"automationsbaum": (szenario_automationsbaum, None, None)},
                                __doc__))
