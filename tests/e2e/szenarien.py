#!/usr/bin/env python3
"""The program as a person uses it: start, decline, accept, compute, make a mistake,
hide the calculator, quit. Each scenario runs the real executable in its own X server
(see xsitzung.py) and checks what a person could see: windows, their titles, places,
sizes and icons, the keyboard focus, field texts read through the clipboard, the exit
code. The resolution (Xft.dpi) and a real window manager (openbox) can be chosen.

    szenarien.py --programm PATH --ausgabe DIR [--memcheck SUPPRESSIONS]
                 [--ppi 96|120|144] [--openbox] [--emulator QEMU] SZENARIO...

A program built for another processor runs through its emulator (qemu-aarch64-static);
memcheck cannot check it there, so those runs are skipped, with exit code 77.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

import programmdaten
from durchlauf import Durchlauf, Uebersprungen
from programmlauf import Programmlauf
from szenario import AUFLOESUNGEN, Szenario, berichte_fehlschlag
from xsitzung import Fehlschlag, XSitzung, melde

# A distance pasted by mistake: 3000 characters without a blank.
LANGE_EINGABE = "12,5m" * 600
# Ten times that: too much for any screen at any width, so the box scrolls.
RIESIGE_EINGABE = LANGE_EINGABE * 10

# Computations typed one after another into the same window: distance, width, then
# the result field and the width field as they must read afterwards.
RECHENFOLGE = [
    ("10", "5", "27", "5"),
    ("0", "0", "Breite ?", " 0 "),
    ("10", "20", "89", "20"),     # a valid width again replaces "Breite ?"
    ("-10", "5", "-27", "5"),
]


# --- the scenarios ---

def szenario_start(s):
    start = s.starte_und_warte()
    with s.schritt("genau ein Fenster, an seinem Platz"):
        sichtbar = s.x.sichtbare()
        if len(sichtbar) != 1:
            raise Fehlschlag(f"erwartet genau ein Fenster, gesehen: {s.bildschirm()}")
        s.pruefe_platz(start, s.entwurf.start_position, s.entwurf.start_groesse)
    with s.schritt("feste Größe, Fensterklasse und Programmsymbol"):
        s.pruefe_fest_mit_symbol(start, s.entwurf.start_groesse)
    with s.schritt("Bildschirmfoto"):
        s.foto("startfenster.png", start)
    with s.schritt("Vereinbarungstext lesbar, Umlaute intakt"):
        s.x.fokussiere_wie_fensterverwaltung(start)
        text = s.lies_feld(start, s.g(s.entwurf.memo), "Memo1")
        if not any(c in text for c in "äöüÄÖÜß") or "\ufffd" in text:
            raise Fehlschlag(f"Vereinbarungstext ohne lesbare Umlaute: {text[:200]!r}")
    s.beenden_ueber_knopf(start)


def szenario_ablehnen(s):
    start = s.starte_und_warte()
    with s.schritt('"Ablehnen" klicken'):
        s.pruefe_kein_rechner()
        s.x.klicke_mitte(start, s.g(s.entwurf.btn_ende))
    with s.schritt("Programm endet mit Code 0, ohne Rechnerfenster"):
        s.lauf.erwarte_ende(frist=60, beobachte=s.pruefe_kein_rechner)


def szenario_annehmen(s):
    start, rechner = s.annehmen_mit_enter()
    with s.schritt("Rechner an seinem Platz, vorn und aktiv"):
        s.pruefe_platz(rechner, s.entwurf.rechner_position, s.entwurf.rechner_groesse)
        oben = s.x.sichtbare()[0]
        if oben.id != rechner.id:
            raise Fehlschlag(f"zuoberst liegt {oben}, nicht der Rechner")
        s.x.warte_auf_fokus(rechner)
        s.pruefe_fest_mit_symbol(rechner, s.entwurf.rechner_groesse)
        s.foto("rechner-neu.png", rechner)
    with s.schritt("Zustimmungsfenster unverändert an seinem Platz"):
        s.pruefe_platz(s.aktuell(start), s.entwurf.start_position, s.entwurf.start_groesse)
        s.foto("beide-fenster.png")
    with s.schritt('"Ablehnen" und "Akzeptieren" bewirken nichts mehr'):
        s.zustimmungsfenster_nach_vorn(start)
        s.foto("startfenster-angenommen.png", start)
        s.klicke_gesperrte_wahlknoepfe(start)
        s.lauf.pruefe_laeuft('nach dem Klick auf "Ablehnen"')
        rechner_alle = s.mit_titel(s.entwurf.rechner_titel, nur_sichtbare=False)
        if [f.id for f in rechner_alle] != [rechner.id] or not rechner_alle[0].sichtbar:
            raise Fehlschlag(f"erwartet nur den ersten Rechner, gesehen: {rechner_alle}")
    s.beenden_ueber_knopf(start)


def szenario_rechnen(s):
    start, rechner = s.annehmen_mit_enter()
    with s.schritt('Enter gleich nach dem Öffnen drückt "Winkel berechnen"; Escape nichts'):
        s.x.tasten("Return", "Escape")
        gesehen = (s.lies_feld(rechner, s.g(s.entwurf.edt_winkel), "edt_1"),
                   s.lies_feld(rechner, s.g(s.entwurf.edt_breite), "edt_2"))
        if gesehen != ("Breite ?", " 0 "):
            raise Fehlschlag(f"Ergebnis, Breite: gesehen {gesehen!r}")
        if not s.aktuell(rechner).sichtbar:
            raise Fehlschlag(f"Escape schloss den Rechner: {s.bildschirm()}")
    for abstand, breite, winkel, breite_danach in RECHENFOLGE:
        with s.schritt(f"Abstand {abstand!r}, Breite {breite!r}: Winkel berechnen"):
            s.setze_feld(rechner, s.g(s.entwurf.edt_abstand), abstand)
            s.setze_feld(rechner, s.g(s.entwurf.edt_breite), breite)
            s.x.klicke_mitte(rechner, s.g(s.entwurf.btn_berechnen))
            gesehen = (s.lies_feld(rechner, s.g(s.entwurf.edt_winkel), "edt_1"),
                       s.lies_feld(rechner, s.g(s.entwurf.edt_breite), "edt_2"))
            if gesehen != (winkel, breite_danach):
                raise Fehlschlag(f"Ergebnis, Breite: erwartet {(winkel, breite_danach)!r}, "
                                 f"gesehen {gesehen!r}")
            if winkel in ("27", "Breite ?"):
                # For the picture, the focus back on the button, as after a click;
                # the same texts give the same result.
                s.x.klicke_mitte(rechner, s.g(s.entwurf.btn_berechnen))
                s.foto("rechner.png" if winkel == "27" else "rechner-breite-null.png",
                       rechner)
    s.beenden_ueber_knopf(start)


def szenario_komma(s):
    """A session whose locale writes numbers with a decimal comma, as a German desktop
    sets LC_NUMERIC (here a locale of its own, with nothing but the comma): the very
    first computation reads "7,5" as seven and a half."""
    with tempfile.TemporaryDirectory() as ordner:
        definition = os.path.join(ordner, "komma")
        with open(definition, "w", encoding="ascii") as datei:
            datei.write('LC_NUMERIC\ndecimal_point "<U002C>"\nthousands_sep ""\n'
                        "grouping -1\nEND LC_NUMERIC\n")
        # Forced (-c): the other categories are missing on purpose; they stay C.UTF-8.
        subprocess.run(["localedef", "-c", "-i", definition, "-f", "UTF-8",
                        os.path.join(ordner, "xx_KO.UTF-8")], check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not os.path.isdir(os.path.join(ordner, "xx_KO.UTF-8")):
            raise Fehlschlag("localedef hat die Locale mit Dezimalkomma nicht angelegt")
        start, rechner = s.annehmen_mit_enter(
            {"LOCPATH": ordner, "LC_ALL": "", "LANG": "C.UTF-8", "LC_NUMERIC": "xx_KO.UTF-8"})
        with s.schritt('Abstand "7,5", Breite "5": Winkel berechnen'):
            s.setze_feld(rechner, s.g(s.entwurf.edt_abstand), "7,5")
            s.setze_feld(rechner, s.g(s.entwurf.edt_breite), "5")
            s.x.klicke_mitte(rechner, s.g(s.entwurf.btn_berechnen))
            winkel = s.lies_feld(rechner, s.g(s.entwurf.edt_winkel), "edt_1")
            if winkel != "36":
                raise Fehlschlag(f"Winkel: erwartet '36', gesehen {winkel!r}; "
                                 f"Bildschirm: {s.bildschirm()}")
        s.beenden_ueber_knopf(start)


def szenario_fehler(s):
    if s.x.fensterverwaltung:
        with s.schritt(f'Titel "{s.entwurf.meldung_titel}", wie openbox ihn ungekürzt zeichnet'):
            titel = s.titel_wie_openbox(s.entwurf.meldung_titel)
    start, rechner = s.annehmen_mit_enter()
    # The shortest message: the title alone sets the box's width.
    with s.schritt('Abstand "1e40": Meldung mit dem ganzen Titel'):
        s.setze_feld(rechner, s.g(s.entwurf.edt_abstand), "1e40")
        s.x.klicke_mitte(rechner, s.g(s.entwurf.btn_berechnen))
        meldung = s.warte_auf_fenster(s.entwurf.meldung_titel)
        s.pruefe_meldung_am_platz(meldung, rechner)
        s.x.warte_auf_fokus(meldung)
        if s.x.fensterverwaltung:
            s.pruefe_titel_ganz(meldung, titel)
        s.foto("fehlermeldung-ueberlauf.png")
        s.x.tasten("Return")
        s.x.warte_auf_fokus(rechner)
    with s.schritt("3000 Zeichen als Abstand eingefügt: Meldung auf dem Bildschirm"):
        s.x.lege_in_zwischenablage(LANGE_EINGABE)
        s.x.klicke_mitte(rechner, s.g(s.entwurf.edt_abstand))
        s.x.tasten("ctrl+a", "ctrl+v")
        s.x.klicke_mitte(rechner, s.g(s.entwurf.btn_berechnen))
        meldung = s.warte_auf_fenster(s.entwurf.meldung_titel)
        s.pruefe_meldung_am_platz(meldung, rechner)
        s.x.warte_auf_fokus(meldung)
        s.foto("fehlermeldung-lang.png")
        s.x.tasten("Return")
        s.x.warte("Meldung geschlossen",
                  lambda: (not s.mit_titel(s.entwurf.meldung_titel), s.bildschirm()))
        s.x.warte_auf_fokus(rechner)
    with s.schritt('Abstand "abc", Breite "5": Winkel berechnen'):
        s.setze_feld(rechner, s.g(s.entwurf.edt_abstand), "abc")
        s.setze_feld(rechner, s.g(s.entwurf.edt_breite), "5")
        s.x.klicke_mitte(rechner, s.g(s.entwurf.btn_berechnen))
    with s.schritt(f'Meldung "{s.entwurf.meldung_titel}" erscheint über dem Rechner, aktiv'):
        meldung = s.warte_auf_fenster(s.entwurf.meldung_titel)
        s.pruefe_meldung_am_platz(meldung, rechner)
        s.x.warte_auf_fokus(meldung)
    with s.schritt("Meldung modal, transient für den Rechner, mit Programmsymbol"):
        s.pruefe_modal_fuer(meldung, rechner)
        s.pruefe_fest_mit_symbol(meldung)
        s.foto("fehlermeldung.png", meldung)
        s.foto("fehlermeldung-bildschirm.png")
    # The message text itself is read through the accessibility bus
    # (barrierefreiheit.py): X offers no way to read a label's text.
    with s.schritt("Rechner gesperrt, solange die Meldung offen ist"):
        # First moved aside, as a person would: centred on the calculator, the box
        # covers the fields and the button at some resolutions.
        s.x.werkzeug("xdotool", "windowmove", str(meldung.id), "0", "0")

        def beiseite():
            jetzt = s.aktuell(meldung)
            return (jetzt if jetzt.y < 60 else None), str(jetzt)
        meldung = s.x.warte("Meldung beiseite", beiseite)
        # Were the calculator not blocked, the typing would show in the distance
        # field and the click would open a second message, which the single OK
        # below would leave open.
        s.x.klicke_mitte(rechner, s.g(s.entwurf.edt_abstand))
        s.x.tippe("zzz")
        s.x.klicke_mitte(rechner, s.g(s.entwurf.btn_berechnen))
    with s.schritt("OK schließt die Meldung, der Rechner ist wieder aktiv"):
        s.x.klicke(meldung, *s.entwurf.meldung_freie_stelle)
        s.x.warte_auf_fokus(meldung)
        s.x.tasten("Return")
        s.x.warte("Meldung geschlossen",
                  lambda: (not s.mit_titel(s.entwurf.meldung_titel), s.bildschirm()))
        s.x.warte_auf_fokus(rechner)
    with s.schritt("Felder unverändert"):
        gesehen = (s.lies_feld(rechner, s.g(s.entwurf.edt_abstand), "edt_3"),
                   s.lies_feld(rechner, s.g(s.entwurf.edt_breite), "edt_2"),
                   s.lies_feld(rechner, s.g(s.entwurf.edt_winkel), "edt_1"))
        if gesehen != ("abc", "5", "0"):
            raise Fehlschlag(f"Abstand, Breite, Winkel: gesehen {gesehen!r}")
    with s.schritt("eine weitere Berechnung gelingt"):
        s.setze_feld(rechner, s.g(s.entwurf.edt_abstand), "10")
        s.x.klicke_mitte(rechner, s.g(s.entwurf.btn_berechnen))
        winkel = s.lies_feld(rechner, s.g(s.entwurf.edt_winkel), "edt_1")
        if winkel != "27":
            raise Fehlschlag(f"Winkel: gesehen {winkel!r}")
    s.beenden_ueber_knopf(start)


def szenario_riesenmeldung(s, kopieren=False):
    """A distance of 30,000 characters: the box fills no more than the screen, its
    text scrolls under the mouse wheel, Enter closes it. Where the platform copies a
    box whole with Ctrl+C (Windows), the copy holds the whole text."""
    start, rechner = s.annehmen_mit_enter()
    with s.schritt("30000 Zeichen als Abstand eingefügt: Meldung auf dem Bildschirm"):
        s.x.lege_in_zwischenablage(RIESIGE_EINGABE)
        s.x.klicke_mitte(rechner, s.g(s.entwurf.edt_abstand))
        s.x.tasten("ctrl+a", "ctrl+v")
        s.x.klicke_mitte(rechner, s.g(s.entwurf.btn_berechnen))
        meldung = s.warte_auf_fenster(s.entwurf.meldung_titel, frist=60)
        s.pruefe_meldung_am_platz(meldung, rechner)
        s.x.warte_auf_fokus(meldung)
        s.foto("fehlermeldung-riesig.png")
    with s.schritt("der Text rollt unter dem Mausrad"):
        meldung = s.aktuell(meldung)
        vorher = s.x.werkzeug("import", "-window", hex(meldung.id), "rgb:-")
        s.x.werkzeug("xdotool", "mousemove", "--window", str(meldung.id),
                     str(meldung.breite // 2), str(meldung.hoehe // 2), "click", "5", "click", "5")
        s.x.warte("Text gerollt", lambda: (
            s.x.werkzeug("import", "-window", hex(meldung.id), "rgb:-") != vorher, meldung))
        s.foto("fehlermeldung-riesig-gerollt.png")
    if kopieren:
        with s.schritt("Strg+C kopiert den ganzen Text"):
            kopie = s.x.kopiere(lambda: s.x.tasten("ctrl+c"), "Text der Meldung")
            erwartet = f"'{RIESIGE_EINGABE}' ist kein gültiger Gleitkommawert."
            if erwartet not in kopie.replace("\r", ""):
                raise Fehlschlag(f"kopiert {len(kopie)} Zeichen: {kopie[:80]!r} … "
                                 f"{kopie[-80:]!r}")
    with s.schritt("Enter schließt sie, der Rechner ist wieder aktiv"):
        s.x.tasten("Return")
        s.x.warte("Meldung geschlossen",
                  lambda: (not s.mit_titel(s.entwurf.meldung_titel), s.bildschirm()))
        s.x.warte_auf_fokus(rechner)
    s.beenden_ueber_knopf(start)


def szenario_beenden(s):
    start, _ = s.annehmen_mit_enter()
    # beenden_ueber_knopf checks the process ends by itself: were the calculator
    # keeping it alive, the wait would end with both windows still listed.
    s.beenden_ueber_knopf(start)


def szenario_verbergen(s):
    start, rechner = s.annehmen_mit_enter()
    with s.schritt('"Beenden" im Rechner verbirgt ihn'):
        s.x.klicke_mitte(rechner, s.g(s.entwurf.btn_schliessen))
        s.x.warte("Rechner verborgen",
                  lambda: (not s.mit_titel(s.entwurf.rechner_titel), s.bildschirm()))
        s.lauf.pruefe_laeuft("nach dem Verbergen des Rechners")
    with s.schritt("Zustimmungsfenster bleibt, an seinem Platz"):
        s.pruefe_platz(s.aktuell(start), s.entwurf.start_position, s.entwurf.start_groesse)
        if not s.aktuell(start).sichtbar:
            raise Fehlschlag(f"Zustimmungsfenster verborgen: {s.bildschirm()}")
        s.foto("nach-verbergen.png")

    with s.schritt('"Akzeptieren" und "Ablehnen" öffnen ihn nicht wieder'):
        s.x.klicke_mitte(start, s.g(s.entwurf.btn_start))
        s.x.klicke_mitte(start, s.g(s.entwurf.btn_ende))
        s.x.warte_auf_fokus(start)
        # The window became active again after acceptance: the focus is on the first
        # enabled control, "Programm beenden", and Tab leads from there, and only from
        # there, into the agreement text. Its copy arrives once the program has handled
        # both clicks; a click into the text would move the focus the Enter below needs.
        s.x.kopiere(lambda: s.x.tasten("Tab", "ctrl+a", "ctrl+c"),
                    'Vereinbarungstext, mit Tab von "Programm beenden" erreicht')
        s.lauf.pruefe_laeuft('nach dem Klick auf "Ablehnen"')
        # By now a second calculator would exist as an X window, mapped or not.
        rechner_alle = s.mit_titel(s.entwurf.rechner_titel, nur_sichtbare=False)
        if any(f.id != rechner.id or f.sichtbar for f in rechner_alle):
            raise Fehlschlag(f"ein Rechnerfenster ist da: {rechner_alle}")
    with s.schritt('Enter auf "Programm beenden" im wieder aktiven Zustimmungsfenster'):
        s.x.tasten("shift+Tab", "Return")
    with s.schritt("Programm endet mit Code 0"):
        s.lauf.erwarte_ende(frist=60, beobachte=lambda: s.pruefe_kein_rechner(True))


def szenario_schliessfelder(s):
    start, rechner = s.annehmen_mit_enter()
    with s.schritt("Schließfeld des Rechners verbirgt ihn"):
        s.x.schliessfeld(rechner)
        s.x.warte("Rechner verborgen",
                  lambda: (not s.mit_titel(s.entwurf.rechner_titel), s.bildschirm()))
        s.lauf.pruefe_laeuft("nach dem Schließfeld des Rechners")
        if not s.aktuell(start).sichtbar:
            raise Fehlschlag(f"Zustimmungsfenster verborgen: {s.bildschirm()}")
    with s.schritt("Schließfeld des Zustimmungsfensters"):
        s.x.schliessfeld(start)
    with s.schritt("Programm endet mit Code 0"):
        s.lauf.erwarte_ende(frist=60)


def szenario_schliessfeld_vorher(s):
    """The close box before any decision: the program ends, no calculator."""
    start = s.starte_und_warte()
    with s.schritt("Schließfeld des Zustimmungsfensters"):
        s.x.schliessfeld(start)
    with s.schritt("Programm endet mit Code 0, ohne Rechnerfenster"):
        s.lauf.erwarte_ende(frist=60, beobachte=s.pruefe_kein_rechner)


def szenario_doppelenter(s):
    """Enter twice at once, then Space: accepting leaves the agreement window without a
    focused control, so whatever of it reaches that window before the calculator is
    active presses nothing there; what reaches the calculator presses its button."""
    start = s.starte_und_warte()
    with s.schritt("Enter, Enter, Leertaste gleich nach dem Start"):
        s.x.fokussiere_wie_fensterverwaltung(start)
        s.x.werkzeug("xdotool", "key", "--delay", "5", "Return", "Return", "space")
    with s.schritt("Rechner erscheint, das Programm läuft weiter"):
        rechner = s.warte_auf_fenster(s.entwurf.rechner_titel)
        s.x.warte_auf_fokus(rechner)
        # Read through the clipboard: once it arrives, every key above was handled.
        winkel = s.lies_feld(rechner, s.g(s.entwurf.edt_winkel), "edt_1")
        s.lauf.pruefe_laeuft("nach Enter, Enter, Leertaste")
        zustimmung = s.aktuell(start)
        if winkel not in ("0", "Breite ?") or not zustimmung.sichtbar:
            raise Fehlschlag(f"Winkel {winkel!r}, Zustimmungsfenster {zustimmung}")
    s.beenden_ueber_knopf(start)


SZENARIEN = {
    "start": szenario_start,
    "ablehnen": szenario_ablehnen,
    "annehmen": szenario_annehmen,
    "rechnen": szenario_rechnen,
    "komma": szenario_komma,
    "fehler": szenario_fehler,
    "doppelenter": szenario_doppelenter,
    "riesenmeldung": szenario_riesenmeldung,
    "beenden": szenario_beenden,
    "verbergen": szenario_verbergen,
    "schliessfelder": szenario_schliessfelder,
    "schliessfeld_vorher": szenario_schliessfeld_vorher,
}


# ctest's code for a run that could not be made here (SKIP_RETURN_CODE).
UEBERSPRUNGEN = 77


def fuehre_aus(name, programm, entwurf, ausgabe, unterdrueckungen, zeitfaktor, ppi, openbox,
               emulator):
    sitzung = XSitzung(ausgabe, zeitfaktor, ppi, openbox)
    lauf = Programmlauf(sitzung, programm, ausgabe, name, unterdrueckungen, emulator)
    s = Szenario(name, sitzung, lauf, ausgabe, entwurf)
    with Durchlauf(name, lambda: s.schritt.schritt, lambda: berichte_fehlschlag(s)) as d:
        if unterdrueckungen and emulator:
            raise Uebersprungen("Valgrind läuft nur mit Programmen für den Prozessor dieser "
                                f"Maschine; unter {emulator} prüfte memcheck den Emulator, "
                                "nicht das Programm")
        d.aufraeumen(sitzung.beende)
        d.aufraeumen(lauf.abbrechen)
        sitzung.starte()
        SZENARIEN[name](s)
    return d.bestanden


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--programm", required=True)
    p.add_argument("--ausgabe", required=True, help="directory for logs and screenshots")
    p.add_argument("--memcheck", metavar="SUPPRESSIONS",
                   help="run the program under Valgrind's memcheck")
    p.add_argument("--ppi", type=int, choices=AUFLOESUNGEN, default=120,
                   help="screen resolution, set as Xft.dpi")
    p.add_argument("--openbox", action="store_true", help="run under the openbox window manager")
    p.add_argument("--emulator", help="runs the program, built for another processor")
    p.add_argument("szenarien", nargs="*", metavar="SZENARIO",
                   help="one of " + ", ".join(SZENARIEN) + "; all when none is named")
    args = p.parse_args()
    entwurf = programmdaten.entwurf(args.programm)
    unbekannt = [n for n in args.szenarien if n not in SZENARIEN]
    if unbekannt:
        p.error("unbekanntes Szenario: " + ", ".join(unbekannt))
    werkzeuge = ["Xvfb", "xdotool", "xclip", "xwininfo", "xprop", "xrdb", "import", "convert"]
    for werkzeug in werkzeuge + (["openbox"] if args.openbox else []):
        if not shutil.which(werkzeug):
            melde(f"{werkzeug} fehlt: scripts/install-deps installiert es")
            return 1
    os.makedirs(args.ausgabe, exist_ok=True)
    zeitfaktor = 15.0 if args.memcheck else 1.0
    ergebnisse = [fuehre_aus(n, os.path.abspath(args.programm), entwurf, args.ausgabe,
                             args.memcheck, zeitfaktor, args.ppi, args.openbox, args.emulator)
                  for n in args.szenarien or SZENARIEN]
    if False in ergebnisse:
        return 1
    return UEBERSPRUNGEN if None in ergebnisse else 0


if __name__ == "__main__":
    sys.exit(main())
