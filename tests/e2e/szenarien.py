#!/usr/bin/env python3
"""The program as a person uses it: start, decline, accept, compute, make a mistake,
hide the calculator, quit. Each scenario runs the real executable in its own X server
(see xsitzung.py) and checks what a person could see: windows, their titles, places,
sizes and icons, the keyboard focus, field texts read through the clipboard, the exit
code. The resolution (Xft.dpi) and a real window manager (openbox) can be chosen.

    szenarien.py --programm PATH --ausgabe DIR [--memcheck SUPPRESSIONS]
                 [--ppi 96|120|144] [--openbox] SZENARIO...
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

import programmdaten
from durchlauf import Durchlauf, berichte_ausgabe
from programmlauf import Programmlauf
from xsitzung import BILDSCHIRM, Fehlschlag, Protokoll, XSitzung, melde

# The designed windows at 120 ppi, as the build of the program under test has them:
# titles, client sizes and the components the scenarios touch, as (left, top, width,
# height) in client pixels, from the program's facts and the windows' own layouts
# (programmdaten.py), which the unit tests hold to the designed values; set by
# lade_programmdaten() before any scenario runs. The places on the screen, which the
# program's code sets, and spots a person clicks, stand here.
START_POSITION = (346, 218)
# A spot of plain window background in the strip the calculator leaves visible,
# where a person clicks to bring the agreement window back.
START_FREIE_STELLE = (4, 4)
RECHNER_POSITION = (200, 250)
MELDUNG_FREIE_STELLE = (20, 20)      # the icon area of a message box, no button there
BILDSCHIRM_BREITE, BILDSCHIRM_HOEHE = (int(w) for w in BILDSCHIRM.split("x")[:2])
START_TITEL = START_GROESSE = BTN_START = BTN_ENDE = BTN_BEENDEN = MEMO = None
RECHNER_TITEL = RECHNER_GROESSE = EDT_ABSTAND = EDT_BREITE = EDT_WINKEL = None
BTN_BERECHNEN = BTN_SCHLIESSEN = MELDUNG_TITEL = None


def lade_programmdaten(programm):
    """Sets the titles and the designed layouts above from the build that holds programm."""
    daten = programmdaten.lade(programm)
    start = programmdaten.geometrien(daten["startformular_ui"])
    rechner = programmdaten.geometrien(daten["formular_ui"])
    globals().update(
        START_TITEL=daten["startfenster_titel"], START_GROESSE=start["frmStart"][2:],
        BTN_START=start["btnStart"], BTN_ENDE=start["btnEnde"],
        BTN_BEENDEN=start["btnBeenden"], MEMO=start["Memo1"],
        RECHNER_TITEL=daten["rechner_titel"], RECHNER_GROESSE=rechner["frm"][2:],
        EDT_ABSTAND=rechner["edt_3"], EDT_BREITE=rechner["edt_2"], EDT_WINKEL=rechner["edt_1"],
        BTN_BERECHNEN=rechner["btn_1"], BTN_SCHLIESSEN=rechner["btn_2"],
        MELDUNG_TITEL=daten["titel"])


# A distance pasted by mistake: 3000 characters without a blank.
LANGE_EINGABE = "12,5m" * 600
# Ten times that: too much for any screen at any width, so the box scrolls.
RIESIGE_EINGABE = LANGE_EINGABE * 10

# What every window carries: its class (the desktop entry's StartupWMClass) and the
# program's icon, the pictures the desktop entry installs, in these sizes.
FENSTERKLASSE = '"quelvo-brisalo", "quelvo-brisalo"'
SYMBOLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Bilder", "icons")
SYMBOLGROESSEN = (16, 32, 48, 64)

# The layouts above are drawn for 120 ppi; elsewhere every edge and the client size
# scale by the window font's measured line height / 16. Measured here: Liberation
# Sans at 11, 14, 17 and 22 px (the window font at 96, 120, 144 and 192 ppi) is 12, 16,
# 19 and 25 px high.
ZEILENHOEHE = {96: 12, 120: 16, 144: 19, 192: 25}


def skaliert(wert, zeilenhoehe):
    """wert × zeilenhoehe ÷ 16, rounded to the nearest integer, halves away from zero."""
    zaehler = abs(wert) * zeilenhoehe
    betrag = (2 * zaehler + 16) // 32
    return betrag if wert >= 0 else -betrag

# Computations typed one after another into the same window: distance, width, then
# the result field and the width field as they must read afterwards.
RECHENFOLGE = [
    ("10", "5", "27", "5"),
    ("0", "0", "Breite ?", " 0 "),
    ("10", "20", "89", "20"),     # a valid width again replaces "Breite ?"
    ("-10", "5", "-27", "5"),
]


def symbole_des_fensters(text):
    """_NET_WM_ICON as xprop prints it in 32c format: width, height, then width × height
    ARGB pixels, for each size in turn. Gives {size: pixels}."""
    werte = [int(w) for w in re.findall(r"\d+", text.partition("=")[2])]
    symbole = {}
    while len(werte) >= 2:
        breite, hoehe = werte[0], werte[1]
        symbole[breite] = werte[2:2 + breite * hoehe]
        werte = werte[2 + breite * hoehe:]
    return symbole


def symbol_aus_datei(groesse):
    """The installed icon's pixels as ARGB numbers, read with ImageMagick."""
    datei = os.path.join(SYMBOLE, f"quelvo-brisalo-{groesse}.png")
    roh = subprocess.run(["convert", datei, "-depth", "8", "rgba:-"], check=True,
                         capture_output=True, timeout=60).stdout
    return [roh[i + 3] << 24 | roh[i] << 16 | roh[i + 1] << 8 | roh[i + 2]
            for i in range(0, len(roh), 4)]


def titeltext(leiste):
    """Where a title bar shows its title: the columns of the active title's white
    text (with the shadow one pixel right of it) between the window icon at the
    left and the buttons at the right, cut from the bar's rows; None before
    anything is drawn there."""
    breite = len(leiste[0])
    spalten = [i for i in range(breite // 6, breite - breite // 6)
               if any(min(zeile[i]) >= 0xF8 for zeile in leiste)]
    if not spalten:
        return None
    return [zeile[spalten[0]:spalten[-1] + 2] for zeile in leiste]


def zeigt(leiste, titel):
    """Whether the title bar holds the title pixel for pixel, wherever it stands."""
    if len(leiste) != len(titel):
        return False
    breite = len(titel[0])
    return any(all(zeile[x:x + breite] == stueck for zeile, stueck in zip(leiste, titel))
               for x in range(len(leiste[0]) - breite + 1))


class Szenario:
    def __init__(self, name, sitzung, lauf, ausgabe):
        self.name = name
        self.x = sitzung
        self.lauf = lauf
        self.ausgabe = ausgabe
        self.schritt = Protokoll(name)
        self.zeilenhoehe = ZEILENHOEHE[sitzung.ppi]

    # --- the layout at this resolution ---

    def g(self, geometrie):
        """A component's designed (left, top, width, height), scaled edge by edge."""
        x, y, b, h = geometrie
        links, oben = skaliert(x, self.zeilenhoehe), skaliert(y, self.zeilenhoehe)
        return (links, oben, skaliert(x + b, self.zeilenhoehe) - links,
                skaliert(y + h, self.zeilenhoehe) - oben)

    def groesse(self, groesse):
        return tuple(skaliert(w, self.zeilenhoehe) for w in groesse)

    # --- what is on screen ---

    def mit_titel(self, titel, nur_sichtbare=True):
        return [f for f in self.x.fenster()
                if f.titel == titel and (f.sichtbar or not nur_sichtbare)]

    def bildschirm(self):
        return ", ".join(str(f) for f in self.x.sichtbare()) or "nichts"

    def warte_auf_fenster(self, titel, frist=30):
        def da():
            self.lauf.pruefe_laeuft(f'bevor "{titel}" erschien')
            gefunden = self.mit_titel(titel)
            return (gefunden[0] if len(gefunden) == 1 else None), self.bildschirm()
        return self.x.warte(f'genau ein sichtbares Fenster "{titel}"', da, frist)

    def pruefe_platz(self, fenster, position, entwurfsgroesse):
        """The frame at its designed place on screen, the client at its scaled size."""
        groesse = self.groesse(entwurfsgroesse)
        if fenster.rahmen != position or (fenster.breite, fenster.hoehe) != groesse:
            raise Fehlschlag(f"erwartet {groesse[0]}x{groesse[1]}, Rahmen an {position}, "
                             f"gesehen {fenster}")

    def pruefe_fest_mit_symbol(self, fenster, entwurfsgroesse=None):
        """Fixed size (minimum = maximum = its size), the program's class and icon."""
        if entwurfsgroesse:
            groesse = "{} by {}".format(*self.groesse(entwurfsgroesse))
            hinweise = self.x.eigenschaft(fenster, "WM_NORMAL_HINTS")
            for art in ("minimum", "maximum"):
                if f"program specified {art} size: {groesse}" not in hinweise:
                    raise Fehlschlag(f"{art} size nicht {groesse}: {hinweise!r}")
        klasse = self.x.eigenschaft(fenster, "WM_CLASS")
        if klasse != f"WM_CLASS = {FENSTERKLASSE}":
            raise Fehlschlag(f"Fensterklasse: {klasse!r}")
        symbole = symbole_des_fensters(self.x.eigenschaft(fenster, "_NET_WM_ICON", "32c"))
        if sorted(symbole) != list(SYMBOLGROESSEN):
            raise Fehlschlag(f"_NET_WM_ICON in den Größen {sorted(symbole)}, "
                             f"erwartet {SYMBOLGROESSEN}")
        for groesse, pixel in symbole.items():
            if pixel != symbol_aus_datei(groesse):
                raise Fehlschlag(f"_NET_WM_ICON {groesse}x{groesse} ist nicht "
                                 f"quelvo-brisalo-{groesse}.png")

    def pruefe_modal_fuer(self, meldung, fenster):
        eltern = self.x.eigenschaft(meldung, "WM_TRANSIENT_FOR")
        if not re.search(rf"window id # 0x0*{fenster.id:x}\b", eltern):
            raise Fehlschlag(f"Meldung nicht transient für {fenster}: {eltern!r}")
        zustand = self.x.eigenschaft(meldung, "_NET_WM_STATE")
        if "_NET_WM_STATE_MODAL" not in zustand:
            raise Fehlschlag(f"Meldung nicht modal: {zustand!r}")

    def pruefe_kein_rechner(self, nur_sichtbare=False):
        if self.mit_titel(RECHNER_TITEL, nur_sichtbare):
            raise Fehlschlag(f"ein Rechnerfenster ist da: {self.bildschirm()}")

    def aktuell(self, fenster):
        """The window as it is now (position may have changed, or it may be gone)."""
        for f in self.x.fenster():
            if f.id == fenster.id:
                return f
        raise Fehlschlag(f"Fenster {fenster} gibt es nicht mehr")

    # --- what a person does ---

    def setze_feld(self, fenster, feld, text):
        self.x.klicke_mitte(fenster, feld)
        self.x.tasten("ctrl+a", "BackSpace")
        if text:
            self.x.tippe(text)

    def lies_feld(self, fenster, feld, name):
        self.x.klicke_mitte(fenster, feld)
        return self.x.kopiere(lambda: self.x.tasten("ctrl+a", "ctrl+c"),
                              f"Text von {name} in der Zwischenablage")

    def titel_wie_openbox(self, titel):
        """The title as openbox draws it where it has room: in the title bar of a
        wide window of another client, active as the message box will be. A probe
        that openbox, just started on a busy machine, leaves unmapped is made anew
        once."""
        for versuch in (1, 2):
            try:
                return self._titel_im_probefenster(titel)
            except Fehlschlag:
                if versuch == 2:
                    raise

    def _titel_im_probefenster(self, titel):
        with self.x.probefenster(titel, 600, 100) as probe:
            def gerahmt_und_aktiv():
                gefunden = [f for f in self.x.fenster() if f.id == probe and f.rand_oben]
                return ((gefunden[0] if gefunden and self.x.fokus() == probe else None),
                        self.bildschirm())
            fenster = self.x.warte("Probefenster gerahmt und aktiv", gerahmt_und_aktiv)
            bild = self.x.warte("Titel in der Titelleiste des Probefensters", lambda: (
                titeltext(self.x.titelleiste(fenster)), str(fenster)))
        self.x.warte("Probefenster geschlossen",
                     lambda: (all(f.id != probe for f in self.x.fenster()), self.bildschirm()))
        return bild

    def pruefe_meldung_am_platz(self, meldung, eigner):
        """The box where the program put it, checked before any step touches it: with
        its whole frame on the screen, once the window manager has framed it, and over
        the window it reports for as far as the screen lets it: along each axis its
        centre lies inside that window's client area, or its frame stands against the
        screen's edge that keeps it from coming nearer. A box anywhere else fails,
        naming where it is."""
        eigner = self.aktuell(eigner)

        def darueber(mitte, anfang, ende, eigner_anfang, eigner_ende, rand):
            return (eigner_anfang <= mitte < eigner_ende or (mitte < eigner_anfang and ende == rand)
                    or (mitte >= eigner_ende and anfang == 0))

        def am_platz():
            jetzt = self.aktuell(meldung)
            if self.x.fensterverwaltung and not jetzt.rand_oben:
                return None, f"noch ohne Rahmen: {jetzt}"
            links, oben = jetzt.rahmen
            rechts = jetzt.x + jetzt.breite + jetzt.rand_links
            unten = jetzt.y + jetzt.hoehe + jetzt.rand_links
            mitte_x, mitte_y = jetzt.x + jetzt.breite // 2, jetzt.y + jetzt.hoehe // 2
            drauf = (links >= 0 and oben >= 0 and rechts <= BILDSCHIRM_BREITE
                     and unten <= BILDSCHIRM_HOEHE)
            ueber = (darueber(mitte_x, links, rechts, eigner.x, eigner.x + eigner.breite,
                              BILDSCHIRM_BREITE)
                     and darueber(mitte_y, oben, unten, eigner.y, eigner.y + eigner.hoehe,
                                  BILDSCHIRM_HOEHE))
            return (jetzt if drauf and ueber else None), (
                f"{jetzt}; erwartet ganz auf dem Bildschirm ({BILDSCHIRM_BREITE}x"
                f"{BILDSCHIRM_HOEHE}), über {eigner}")
        return self.x.warte(f"Meldung über {eigner}, ganz auf dem Bildschirm", am_platz,
                            frist=10)

    def pruefe_titel_ganz(self, meldung, titel):
        """The box's title bar shows the whole title, not one openbox shortened with
        an ellipsis because the box is too narrow for it."""
        # The pointer off every button: a highlighted button is drawn in white as well.
        self.x.werkzeug("xdotool", "mousemove", "--sync", "1279", "1023")

        def ganz():
            # Read where the box is now: openbox may still be moving it into place.
            jetzt = self.aktuell(meldung)
            try:
                return zeigt(self.x.titelleiste(jetzt), titel), f"Titel nicht ganz: {jetzt}"
            except Fehlschlag as e:
                return False, str(e)
        self.x.warte(f"Titel ganz in der Titelleiste von {meldung}", ganz, frist=10)

    def foto(self, datei, fenster=None):
        self.x.bildschirmfoto(os.path.join(self.ausgabe, datei), fenster)

    def starte_und_warte(self, zusatzumgebung=None):
        with self.schritt("Programm starten, Zustimmungsfenster erscheint"):
            self.lauf.starte(zusatzumgebung=zusatzumgebung)
            return self.warte_auf_fenster(START_TITEL, frist=60)

    def annehmen_mit_enter(self, zusatzumgebung=None):
        """Start, then Enter at once: the focus is on "Akzeptieren"."""
        start = self.starte_und_warte(zusatzumgebung)
        with self.schritt("Enter gleich nach dem Start"):
            self.x.fokussiere_wie_fensterverwaltung(start)
            self.x.tasten("Return")
        with self.schritt("Rechner erscheint mit dem Tastaturfokus"):
            rechner = self.warte_auf_fenster(RECHNER_TITEL)
            self.x.warte_auf_fokus(rechner)
        return start, rechner

    def zustimmungsfenster_nach_vorn(self, start):
        """A click on the strip of the agreement window the calculator leaves free;
        the window manager a person has would raise and focus it, here that is done
        by hand (Qt's own click-to-activate races with a calculator still taking
        the focus when the program runs slowly, as under memcheck)."""
        self.x.hebe_wie_fensterverwaltung(start)
        self.x.klicke(start, *START_FREIE_STELLE)
        self.x.fokussiere_wie_fensterverwaltung(start)
        self.x.warte_auf_fokus(start)

    def klicke_gesperrte_wahlknoepfe(self, start):
        """Clicks "Ablehnen" and "Akzeptieren"; then copies the agreement text, which
        arrives only after the program has handled both clicks."""
        self.x.klicke_mitte(start, self.g(BTN_ENDE))
        self.x.klicke_mitte(start, self.g(BTN_START))
        return self.lies_feld(start, self.g(MEMO), "Memo1")

    def beenden_ueber_knopf(self, start):
        with self.schritt('"Programm beenden" im Zustimmungsfenster'):
            self.zustimmungsfenster_nach_vorn(start)
            self.x.klicke_mitte(start, self.g(BTN_BEENDEN))
        with self.schritt("Programm endet mit Code 0"):
            self.lauf.erwarte_ende(frist=60)


# --- the scenarios ---

def szenario_start(s):
    start = s.starte_und_warte()
    with s.schritt("genau ein Fenster, an seinem Platz"):
        sichtbar = s.x.sichtbare()
        if len(sichtbar) != 1:
            raise Fehlschlag(f"erwartet genau ein Fenster, gesehen: {s.bildschirm()}")
        s.pruefe_platz(start, START_POSITION, START_GROESSE)
    with s.schritt("feste Größe, Fensterklasse und Programmsymbol"):
        s.pruefe_fest_mit_symbol(start, START_GROESSE)
    with s.schritt("Bildschirmfoto"):
        s.foto("startfenster.png", start)
    with s.schritt("Vereinbarungstext lesbar, Umlaute intakt"):
        s.x.fokussiere_wie_fensterverwaltung(start)
        text = s.lies_feld(start, s.g(MEMO), "Memo1")
        if not any(c in text for c in "äöüÄÖÜß") or "\ufffd" in text:
            raise Fehlschlag(f"Vereinbarungstext ohne lesbare Umlaute: {text[:200]!r}")
    s.beenden_ueber_knopf(start)


def szenario_ablehnen(s):
    start = s.starte_und_warte()
    with s.schritt('"Ablehnen" klicken'):
        s.pruefe_kein_rechner()
        s.x.klicke_mitte(start, s.g(BTN_ENDE))
    with s.schritt("Programm endet mit Code 0, ohne Rechnerfenster"):
        s.lauf.erwarte_ende(frist=60, beobachte=s.pruefe_kein_rechner)


def szenario_annehmen(s):
    start, rechner = s.annehmen_mit_enter()
    with s.schritt("Rechner an seinem Platz, vorn und aktiv"):
        s.pruefe_platz(rechner, RECHNER_POSITION, RECHNER_GROESSE)
        oben = s.x.sichtbare()[0]
        if oben.id != rechner.id:
            raise Fehlschlag(f"zuoberst liegt {oben}, nicht der Rechner")
        s.x.warte_auf_fokus(rechner)
        s.pruefe_fest_mit_symbol(rechner, RECHNER_GROESSE)
        s.foto("rechner-neu.png", rechner)
    with s.schritt("Zustimmungsfenster unverändert an seinem Platz"):
        s.pruefe_platz(s.aktuell(start), START_POSITION, START_GROESSE)
        s.foto("beide-fenster.png")
    with s.schritt('"Ablehnen" und "Akzeptieren" bewirken nichts mehr'):
        s.zustimmungsfenster_nach_vorn(start)
        s.foto("startfenster-angenommen.png", start)
        s.klicke_gesperrte_wahlknoepfe(start)
        s.lauf.pruefe_laeuft('nach dem Klick auf "Ablehnen"')
        rechner_alle = s.mit_titel(RECHNER_TITEL, nur_sichtbare=False)
        if [f.id for f in rechner_alle] != [rechner.id] or not rechner_alle[0].sichtbar:
            raise Fehlschlag(f"erwartet nur den ersten Rechner, gesehen: {rechner_alle}")
    s.beenden_ueber_knopf(start)


def szenario_rechnen(s):
    start, rechner = s.annehmen_mit_enter()
    with s.schritt('Enter gleich nach dem Öffnen drückt "Winkel berechnen"; Escape nichts'):
        s.x.tasten("Return", "Escape")
        gesehen = (s.lies_feld(rechner, s.g(EDT_WINKEL), "edt_1"),
                   s.lies_feld(rechner, s.g(EDT_BREITE), "edt_2"))
        if gesehen != ("Breite ?", " 0 "):
            raise Fehlschlag(f"Ergebnis, Breite: gesehen {gesehen!r}")
        if not s.aktuell(rechner).sichtbar:
            raise Fehlschlag(f"Escape schloss den Rechner: {s.bildschirm()}")
    for abstand, breite, winkel, breite_danach in RECHENFOLGE:
        with s.schritt(f"Abstand {abstand!r}, Breite {breite!r}: Winkel berechnen"):
            s.setze_feld(rechner, s.g(EDT_ABSTAND), abstand)
            s.setze_feld(rechner, s.g(EDT_BREITE), breite)
            s.x.klicke_mitte(rechner, s.g(BTN_BERECHNEN))
            gesehen = (s.lies_feld(rechner, s.g(EDT_WINKEL), "edt_1"),
                       s.lies_feld(rechner, s.g(EDT_BREITE), "edt_2"))
            if gesehen != (winkel, breite_danach):
                raise Fehlschlag(f"Ergebnis, Breite: erwartet {(winkel, breite_danach)!r}, "
                                 f"gesehen {gesehen!r}")
            if winkel in ("27", "Breite ?"):
                # For the picture, the focus back on the button, as after a click;
                # the same texts give the same result.
                s.x.klicke_mitte(rechner, s.g(BTN_BERECHNEN))
                s.foto("rechner.png" if winkel == "27" else "rechner-breite-null.png",
                       rechner)
    s.beenden_ueber_knopf(start)


def szenario_fehler(s):
    if s.x.fensterverwaltung:
        with s.schritt(f'Titel "{MELDUNG_TITEL}", wie openbox ihn ungekürzt zeichnet'):
            titel = s.titel_wie_openbox(MELDUNG_TITEL)
    start, rechner = s.annehmen_mit_enter()
    # The shortest message: the title alone sets the box's width.
    with s.schritt('Abstand "1e40": Meldung mit dem ganzen Titel'):
        s.setze_feld(rechner, s.g(EDT_ABSTAND), "1e40")
        s.x.klicke_mitte(rechner, s.g(BTN_BERECHNEN))
        meldung = s.warte_auf_fenster(MELDUNG_TITEL)
        s.pruefe_meldung_am_platz(meldung, rechner)
        s.x.warte_auf_fokus(meldung)
        if s.x.fensterverwaltung:
            s.pruefe_titel_ganz(meldung, titel)
        s.foto("fehlermeldung-ueberlauf.png")
        s.x.tasten("Return")
        s.x.warte_auf_fokus(rechner)
    with s.schritt("3000 Zeichen als Abstand eingefügt: Meldung auf dem Bildschirm"):
        s.x.lege_in_zwischenablage(LANGE_EINGABE)
        s.x.klicke_mitte(rechner, s.g(EDT_ABSTAND))
        s.x.tasten("ctrl+a", "ctrl+v")
        s.x.klicke_mitte(rechner, s.g(BTN_BERECHNEN))
        meldung = s.warte_auf_fenster(MELDUNG_TITEL)
        s.pruefe_meldung_am_platz(meldung, rechner)
        s.x.warte_auf_fokus(meldung)
        s.foto("fehlermeldung-lang.png")
        s.x.tasten("Return")
        s.x.warte("Meldung geschlossen",
                  lambda: (not s.mit_titel(MELDUNG_TITEL), s.bildschirm()))
        s.x.warte_auf_fokus(rechner)
    with s.schritt('Abstand "abc", Breite "5": Winkel berechnen'):
        s.setze_feld(rechner, s.g(EDT_ABSTAND), "abc")
        s.setze_feld(rechner, s.g(EDT_BREITE), "5")
        s.x.klicke_mitte(rechner, s.g(BTN_BERECHNEN))
    with s.schritt(f'Meldung "{MELDUNG_TITEL}" erscheint über dem Rechner, aktiv'):
        meldung = s.warte_auf_fenster(MELDUNG_TITEL)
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
        s.x.klicke_mitte(rechner, s.g(EDT_ABSTAND))
        s.x.tippe("zzz")
        s.x.klicke_mitte(rechner, s.g(BTN_BERECHNEN))
    with s.schritt("OK schließt die Meldung, der Rechner ist wieder aktiv"):
        s.x.klicke(meldung, *MELDUNG_FREIE_STELLE)
        s.x.warte_auf_fokus(meldung)
        s.x.tasten("Return")
        s.x.warte("Meldung geschlossen",
                  lambda: (not s.mit_titel(MELDUNG_TITEL), s.bildschirm()))
        s.x.warte_auf_fokus(rechner)
    with s.schritt("Felder unverändert"):
        gesehen = (s.lies_feld(rechner, s.g(EDT_ABSTAND), "edt_3"),
                   s.lies_feld(rechner, s.g(EDT_BREITE), "edt_2"),
                   s.lies_feld(rechner, s.g(EDT_WINKEL), "edt_1"))
        if gesehen != ("abc", "5", "0"):
            raise Fehlschlag(f"Abstand, Breite, Winkel: gesehen {gesehen!r}")
    with s.schritt("eine weitere Berechnung gelingt"):
        s.setze_feld(rechner, s.g(EDT_ABSTAND), "10")
        s.x.klicke_mitte(rechner, s.g(BTN_BERECHNEN))
        winkel = s.lies_feld(rechner, s.g(EDT_WINKEL), "edt_1")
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
        s.x.klicke_mitte(rechner, s.g(EDT_ABSTAND))
        s.x.tasten("ctrl+a", "ctrl+v")
        s.x.klicke_mitte(rechner, s.g(BTN_BERECHNEN))
        meldung = s.warte_auf_fenster(MELDUNG_TITEL, frist=60)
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
                  lambda: (not s.mit_titel(MELDUNG_TITEL), s.bildschirm()))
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
        s.x.klicke_mitte(rechner, s.g(BTN_SCHLIESSEN))
        s.x.warte("Rechner verborgen",
                  lambda: (not s.mit_titel(RECHNER_TITEL), s.bildschirm()))
        s.lauf.pruefe_laeuft("nach dem Verbergen des Rechners")
    with s.schritt("Zustimmungsfenster bleibt, an seinem Platz"):
        s.pruefe_platz(s.aktuell(start), START_POSITION, START_GROESSE)
        if not s.aktuell(start).sichtbar:
            raise Fehlschlag(f"Zustimmungsfenster verborgen: {s.bildschirm()}")
        s.foto("nach-verbergen.png")

    with s.schritt('"Akzeptieren" und "Ablehnen" öffnen ihn nicht wieder'):
        s.x.klicke_mitte(start, s.g(BTN_START))
        s.x.klicke_mitte(start, s.g(BTN_ENDE))
        s.x.warte_auf_fokus(start)
        # The window became active again after acceptance: the focus is on the first
        # enabled control, "Programm beenden", and Tab leads from there, and only from
        # there, into the agreement text. Its copy arrives once the program has handled
        # both clicks; a click into the text would move the focus the Enter below needs.
        s.x.kopiere(lambda: s.x.tasten("Tab", "ctrl+a", "ctrl+c"),
                    'Vereinbarungstext, mit Tab von "Programm beenden" erreicht')
        s.lauf.pruefe_laeuft('nach dem Klick auf "Ablehnen"')
        # By now a second calculator would exist as an X window, mapped or not.
        rechner_alle = s.mit_titel(RECHNER_TITEL, nur_sichtbare=False)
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
                  lambda: (not s.mit_titel(RECHNER_TITEL), s.bildschirm()))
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
        rechner = s.warte_auf_fenster(RECHNER_TITEL)
        s.x.warte_auf_fokus(rechner)
        # Read through the clipboard: once it arrives, every key above was handled.
        winkel = s.lies_feld(rechner, s.g(EDT_WINKEL), "edt_1")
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
    "fehler": szenario_fehler,
    "doppelenter": szenario_doppelenter,
    "riesenmeldung": szenario_riesenmeldung,
    "beenden": szenario_beenden,
    "verbergen": szenario_verbergen,
    "schliessfelder": szenario_schliessfelder,
    "schliessfeld_vorher": szenario_schliessfeld_vorher,
}


def fuehre_aus(name, programm, ausgabe, unterdrueckungen, zeitfaktor, ppi, openbox):
    sitzung = XSitzung(ausgabe, zeitfaktor, ppi, openbox)
    lauf = Programmlauf(sitzung, programm, ausgabe, name, unterdrueckungen)
    s = Szenario(name, sitzung, lauf, ausgabe)
    with Durchlauf(name, lambda: s.schritt.schritt, lambda: berichte_fehlschlag(s)) as d:
        d.aufraeumen(sitzung.beende)
        d.aufraeumen(lauf.abbrechen)
        sitzung.starte()
        SZENARIEN[name](s)
    return d.bestanden


def berichte_fehlschlag(s):
    """What was on screen, and what the program said, when a step failed."""
    try:
        s.foto(f"fehler-{s.name}.png")
        melde(f"  Bildschirm: {s.bildschirm()}; Foto: fehler-{s.name}.png")
    except Exception as e:
        melde(f"  (kein Bildschirmfoto: {e})")
    berichte_ausgabe(s.lauf)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--programm", required=True)
    p.add_argument("--ausgabe", required=True, help="directory for logs and screenshots")
    p.add_argument("--memcheck", metavar="SUPPRESSIONS",
                   help="run the program under Valgrind's memcheck")
    p.add_argument("--ppi", type=int, choices=sorted(ZEILENHOEHE), default=120,
                   help="screen resolution, set as Xft.dpi")
    p.add_argument("--openbox", action="store_true", help="run under the openbox window manager")
    p.add_argument("szenarien", nargs="*", metavar="SZENARIO",
                   help="one of " + ", ".join(SZENARIEN) + "; all when none is named")
    args = p.parse_args()
    lade_programmdaten(args.programm)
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
    ergebnisse = [fuehre_aus(n, os.path.abspath(args.programm), args.ausgabe,
                             args.memcheck, zeitfaktor, args.ppi, args.openbox)
                  for n in args.szenarien or SZENARIEN]
    return 0 if all(ergebnisse) else 1


if __name__ == "__main__":
    sys.exit(main())
