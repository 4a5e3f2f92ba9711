"""One scenario's view of the program under test: the designed windows (an Entwurf of
programmdaten.py) scaled to the session's resolution, what is on the screen, and the
steps a person takes, checked as they go. The scenarios (szenarien.py, and those of the
Windows build under Wine) are made of these steps."""

import json
import os
import re
import subprocess

from durchlauf import berichte_ausgabe
from xsitzung import BILDSCHIRM, Fehlschlag, Protokoll, melde

BILDSCHIRM_BREITE, BILDSCHIRM_HOEHE = (int(w) for w in BILDSCHIRM.split("x")[:2])

# What every window carries: its class (the desktop entry's StartupWMClass) and the
# program's icon, the pictures the desktop entry installs, in these sizes.
FENSTERKLASSE = '"quelvo-brisalo", "quelvo-brisalo"'
SYMBOLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Bilder", "icons")
SYMBOLGROESSEN = (16, 32, 48, 64)

# The layouts are drawn for 120 ppi, where every length stays as designed. At the other
# resolutions the scenarios run at, what the program makes of each designed client size
# (width, height) and of each designed (left, top, width, height) of a component, as
# measured in its windows: one table, tests/gemessen.json, which the C++ window tests
# (tst_formular, tst_startformular) hold the windows to as well. A design measured
# nowhere fails.
GEMESSENE_WERTE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gemessen.json")


def lies_gemessen(pfad):
    """The table's entries as {ppi: {designed: measured}}, each a tuple of 2 or 4."""
    with open(pfad, encoding="utf-8") as datei:
        eintraege = json.load(datei)
    gemessen = {}
    for eintrag in eintraege:
        gemessen.setdefault(eintrag["ppi"], {})[tuple(eintrag["entworfen"])] = \
            tuple(eintrag["gemessen"])
    return gemessen


GEMESSEN = lies_gemessen(GEMESSENE_WERTE)
AUFLOESUNGEN = sorted([120, *GEMESSEN])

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
    """One scenario's run: its X session (x), the program's run (lauf), the designed
    windows (entwurf), where its pictures go (ausgabe) and its steps (schritt)."""

    def __init__(self, name, sitzung, lauf, ausgabe, entwurf):
        self.name = name
        self.entwurf = entwurf
        self.x = sitzung
        self.lauf = lauf
        self.ausgabe = ausgabe
        self.schritt = Protokoll(name)
        # The resolution the windows must have: the session's, unless told otherwise.
        self.ppi = sitzung.ppi

    # --- the layout at this resolution ---

    def g(self, geometrie):
        """A component's designed (left, top, width, height) as the program lays it out
        at this resolution."""
        return self._gemessen(tuple(geometrie))

    def groesse(self, groesse):
        """A designed client size (width, height) at this resolution."""
        return self._gemessen(tuple(groesse))

    def _gemessen(self, entworfen):
        if self.ppi == 120:
            return entworfen
        try:
            return GEMESSEN[self.ppi][entworfen]
        except KeyError:
            raise Fehlschlag(f"{entworfen} bei {self.ppi} ppi nicht gemessen (tests/"
                             "gemessen.json)") from None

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
        if self.mit_titel(self.entwurf.rechner_titel, nur_sichtbare):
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
            return self.warte_auf_fenster(self.entwurf.start_titel, frist=60)

    def annehmen_mit_enter(self, zusatzumgebung=None):
        """Start, then Enter at once: the focus is on "Akzeptieren"."""
        start = self.starte_und_warte(zusatzumgebung)
        with self.schritt("Enter gleich nach dem Start"):
            self.x.fokussiere_wie_fensterverwaltung(start)
            self.x.tasten("Return")
        with self.schritt("Rechner erscheint mit dem Tastaturfokus"):
            rechner = self.warte_auf_fenster(self.entwurf.rechner_titel)
            self.x.warte_auf_fokus(rechner)
        return start, rechner

    def zustimmungsfenster_nach_vorn(self, start):
        """A click on the strip of the agreement window the calculator leaves free;
        the window manager a person has would raise and focus it, here that is done
        by hand (Qt's own click-to-activate races with a calculator still taking
        the focus when the program runs slowly, as under memcheck)."""
        self.x.hebe_wie_fensterverwaltung(start)
        self.x.klicke(start, *self.entwurf.start_freie_stelle)
        self.x.fokussiere_wie_fensterverwaltung(start)
        self.x.warte_auf_fokus(start)

    def klicke_gesperrte_wahlknoepfe(self, start):
        """Clicks "Ablehnen" and "Akzeptieren"; then copies the agreement text, which
        arrives only after the program has handled both clicks."""
        self.x.klicke_mitte(start, self.g(self.entwurf.btn_ende))
        self.x.klicke_mitte(start, self.g(self.entwurf.btn_start))
        return self.lies_feld(start, self.g(self.entwurf.memo), "Memo1")

    def beenden_ueber_knopf(self, start):
        with self.schritt('"Programm beenden" im Zustimmungsfenster'):
            self.zustimmungsfenster_nach_vorn(start)
            self.x.klicke_mitte(start, self.g(self.entwurf.btn_beenden))
        with self.schritt("Programm endet mit Code 0"):
            self.lauf.erwarte_ende(frist=60)


def berichte_fehlschlag(s):
    """What was on screen, and what the program said, when a step failed."""
    try:
        s.foto(f"fehler-{s.name}.png")
        melde(f"  Bildschirm: {s.bildschirm()}; Foto: fehler-{s.name}.png")
    except Exception as e:
        melde(f"  (kein Bildschirmfoto: {e})")
    berichte_ausgabe(s.lauf)
