#!/usr/bin/env python3
"""The program as a screen reader sees it, through the Linux accessibility bus.

Starts the AT-SPI bus launcher on the session's D-Bus (the registry is activated
on demand), then the real program in an Xvfb with Qt's accessibility
bridge switched on, and walks the tree a screen reader walks: both windows, every
button with its enabled state, every field with its name and text, the pictures'
descriptions, and the text of the message box when an error is shown. The program
is driven with the keyboard and mouse through X, as in szenarien.py.

    barrierefreiheit.py --programm PATH --ausgabe DIR [--emulator QEMU]
"""

import argparse
import os
import shlex
import shutil
import signal
import subprocess
import sys

import programmdaten
from durchlauf import Durchlauf, berichte_ausgabe
from programmlauf import Programmlauf
from szenario import Szenario
from xsitzung import Fehlschlag, XSitzung

# Where D-Bus looks for the session bus's service files, after those XDG_DATA_DIRS names.
DATENORDNER = ["/usr/local/share", "/usr/share"]

# What a screen reader must announce, per window: buttons with their enabled
# state, fields by accessible name with their text.
START_KNOEPFE_VORHER = {"Akzeptieren": True, "Ablehnen": True, "Programm beenden": True}
START_KNOEPFE_NACHHER = {"Akzeptieren": False, "Ablehnen": False, "Programm beenden": True}
RECHNER_KNOEPFE = {"Winkel berechnen": True, "Beenden": True}
RECHNER_FELDER_ANFANG = {"Abstand (in m)": "0", "Breite (in m)": "0",
                         "Berechneter Winkel": "0"}
RECHNER_FELDER_ERGEBNIS = {"Abstand (in m)": "10", "Breite (in m)": "5",
                           "Berechneter Winkel": "27"}
RECHNER_NUR_LESEN = {"Abstand (in m)": False, "Breite (in m)": False,
                     "Berechneter Winkel": True}
FEHLERTEXT = "'abc' ist kein gültiger Gleitkommawert."
# The pictures' designed top-left corners in client pixels: bild_1; img_1, img_2, img_3.
START_BILDER = [(9, 9)]
RECHNER_BILDER = [(20, 36), (20, 12), (10, 278)]


def bus_starter():
    """The AT-SPI bus launcher as the session bus would start it: the Exec line of
    its D-Bus service file (org.a11y.Bus.service); without one, at-spi-bus-launcher
    from PATH."""
    xdg = [o for o in os.environ.get("XDG_DATA_DIRS", "").split(":") if o]
    for ordner in xdg + DATENORDNER:
        try:
            with open(os.path.join(ordner, "dbus-1", "services", "org.a11y.Bus.service")) as f:
                for zeile in f:
                    if zeile.startswith("Exec="):
                        return shlex.split(zeile[len("Exec="):])[0]
        except OSError:
            continue
    starter = shutil.which("at-spi-bus-launcher")
    if not starter:
        raise Fehlschlag("kein at-spi-bus-launcher: weder org.a11y.Bus.service noch im PATH "
                         "(at-spi2-core)")
    return starter


class Barrierefreiheitsbus:
    """The AT-SPI bus launcher on the session's bus; it starts the accessibility
    bus, which starts the registry when it is first asked."""

    def __init__(self, sitzung):
        self.x = sitzung
        self._starter = None

    def starte(self):
        self._starter = subprocess.Popen(
            [bus_starter(), "--launch-immediately"], env=self.x.umgebung,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        self.x.warte("Barrierefreiheitsbus gestartet", self._bus_da)
        # The client library in this process reads both when it is first imported.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.x.umgebung["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DISPLAY"] = self.x.umgebung["DISPLAY"]

    def _bus_da(self):
        r = subprocess.run(["dbus-send", "--session", "--print-reply",
                            "--dest=org.a11y.Bus", "/org/a11y/bus",
                            "org.a11y.Bus.GetAddress"],
                           env=self.x.umgebung, capture_output=True, timeout=self.x.frist(10))
        return r.returncode == 0, r.stderr.decode(errors="replace").strip()

    def beende(self):
        # The launcher runs in a process group of its own, which also holds what it
        # started in turn (the accessibility bus daemon, the registry).
        if self._starter is None:
            return
        for signal_ in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(self._starter.pid, signal_)
            except ProcessLookupError:
                break
            try:
                self._starter.wait(timeout=10)
                break
            except subprocess.TimeoutExpired:
                continue


class Baum:
    """The accessible tree of the program, read without the client's cache."""

    def __init__(self, sitzung):
        import pyatspi  # only now: it connects to the bus when imported
        self.pyatspi = pyatspi
        self.x = sitzung
        self.anwendung = None

    def warte_auf_anwendung(self, fenstertitel):
        def gefunden():
            desktop = self.pyatspi.Registry.getDesktop(0)
            namen = []
            for app in self._kinder(desktop):
                namen.append(app.name)
                if any(f.name == fenstertitel for f in self._kinder(app)):
                    return app, namen
            return None, f"Anwendungen am Bus: {namen}"
        self.anwendung = self.x.warte(f'Anwendung mit Fenster "{fenstertitel}" am Bus',
                                      gefunden, frist=60)

    @staticmethod
    def _kinder(objekt):
        try:
            objekt.clear_cache()
            return [k for k in (objekt.get_child_at_index(i)
                                for i in range(objekt.get_child_count())) if k]
        except Exception:
            return []

    def alle(self, wurzel):
        stapel, ergebnis = [wurzel], []
        while stapel:
            o = stapel.pop()
            ergebnis.append(o)
            stapel.extend(reversed(self._kinder(o)))
        return ergebnis

    def fenster(self, titel):
        def da():
            treffer = [f for f in self._kinder(self.anwendung) if f.name == titel]
            return (treffer[0] if treffer else None), [
                f.name for f in self._kinder(self.anwendung)]
        return self.x.warte(f'Fenster "{titel}" im Baum', da)

    def rolle(self, o):
        """The role by its meaning, from AT-SPI's enumeration; the names it gives
        differ between versions (a push button is "push button" in Debian 12's
        at-spi2-core, "button" in Debian 13's)."""
        p = self.pyatspi
        bedeutungen = {"ROLE_PUSH_BUTTON": "push button", "ROLE_TEXT": "text",
                       "ROLE_LABEL": "label", "ROLE_STATIC": "static", "ROLE_IMAGE": "image"}
        rolle = o.get_role()
        for konstante, name in bedeutungen.items():
            if hasattr(p, konstante) and rolle == getattr(p, konstante):
                return name
        return o.get_role_name()

    def aktiviert(self, o):
        return o.get_state_set().contains(self.pyatspi.STATE_ENABLED)

    def text(self, o):
        if "Text" not in o.get_interfaces():
            return None
        # Through the Text interface by name: newer AT-SPI gives the accessible a
        # get_text() of its own, without a range, that hides the interface's.
        from gi.repository import Atspi
        return Atspi.Text.get_text(o, 0, Atspi.Text.get_character_count(o))

    def knoepfe(self, fenster):
        return {o.name: self.aktiviert(o) for o in self.alle(fenster)
                if self.rolle(o) == "push button"}

    def felder(self, fenster):
        return {o.name: self.text(o) for o in self.alle(fenster)
                if self.rolle(o) == "text" and not o.get_state_set().contains(
                    self.pyatspi.STATE_MULTI_LINE)}

    def beschreibe(self, fenster):
        """The tree below a window, one line per object, for failure messages."""
        zeilen = []
        for o in self.alle(fenster):
            zustaende = {self.pyatspi.STATE_ENABLED: "aktiv",
                         self.pyatspi.STATE_EDITABLE: "bearbeitbar",
                         self.pyatspi.STATE_FOCUSED: "fokussiert"}
            menge = o.get_state_set()
            zeilen.append(f"  {self.rolle(o)} {o.name!r} {o.description!r} "
                          f"{self.text(o)!r} "
                          + " ".join(n for z, n in zustaende.items() if menge.contains(z)))
        return "\n".join(zeilen)

    def nur_lesen(self, fenster):
        return {o.name: o.get_state_set().contains(self.pyatspi.STATE_READ_ONLY)
                for o in self.alle(fenster) if self.rolle(o) == "text"
                and not o.get_state_set().contains(self.pyatspi.STATE_MULTI_LINE)}

    def bilder_ohne_beschreibung(self, fenster, x_fenster, bilder):
        """The pictures, found by their place: each must be announced as an image
        and carry a name or a description."""
        fehlend = []
        for x, y in bilder:
            dort = [o for o in self.alle(fenster)
                    if self._oben_links(o) == (x_fenster.x + x, x_fenster.y + y)]
            if not any(self.rolle(o) == "image" and (o.name or o.description) for o in dort):
                fehlend.append(f"Bild an {(x, y)}: {[(self.rolle(o), o.name) for o in dort]}")
        return fehlend

    def _oben_links(self, o):
        r = o.get_extents(self.pyatspi.DESKTOP_COORDS)
        return r.x, r.y


def pruefe_gleich(was, erwartet, gesehen, baum=None, fenster=None):
    if erwartet != gesehen:
        raise Fehlschlag(f"{was}: erwartet {erwartet}, gesehen {gesehen}"
                         + (f"; im Baum:\n{baum.beschreibe(fenster)}" if baum else ""))


def warte_gleich(x, was, erwartet, lesen):
    x.warte(was, lambda: (lesen() == erwartet, f"erwartet {erwartet}, gesehen {lesen()}"))


def pruefe(s, baum):
    start = s.starte_und_warte()
    with s.schritt("Zustimmungsfenster am Bus: Knöpfe, Text, Bild"):
        baum.warte_auf_anwendung(s.entwurf.start_titel)
        startknoten = baum.fenster(s.entwurf.start_titel)
        warte_gleich(s.x, "Knöpfe", START_KNOEPFE_VORHER, lambda: baum.knoepfe(startknoten))
        memo = [o for o in baum.alle(startknoten) if baum.rolle(o) == "text"]
        if len(memo) != 1 or not (baum.text(memo[0]) or "").strip():
            raise Fehlschlag(f"erwartet ein Textfeld mit der Vereinbarung, gesehen {memo}")
        if not memo[0].get_state_set().contains(baum.pyatspi.STATE_READ_ONLY):
            raise Fehlschlag("die Vereinbarung wird nicht als schreibgeschützt angesagt")
        pruefe_gleich("Bilder ohne Beschreibung", [],
                      baum.bilder_ohne_beschreibung(startknoten, start, START_BILDER),
                      baum, startknoten)

    with s.schritt("Enter nimmt an; der Rechner erscheint am Bus"):
        s.x.fokussiere_wie_fensterverwaltung(start)
        s.x.tasten("Return")
        rechner = s.warte_auf_fenster(s.entwurf.rechner_titel)
        rechnerknoten = baum.fenster(s.entwurf.rechner_titel)
    with s.schritt("Wahlknöpfe jetzt gesperrt"):
        warte_gleich(s.x, "Knöpfe", START_KNOEPFE_NACHHER, lambda: baum.knoepfe(startknoten))
    with s.schritt("Rechner: Knöpfe, benannte Felder, Bilder"):
        for was, erwartet, gesehen in (
                ("Knöpfe", RECHNER_KNOEPFE, baum.knoepfe(rechnerknoten)),
                ("Felder", RECHNER_FELDER_ANFANG, baum.felder(rechnerknoten)),
                ("schreibgeschützte Felder", RECHNER_NUR_LESEN, baum.nur_lesen(rechnerknoten)),
                ("Bilder ohne Beschreibung", [],
                 baum.bilder_ohne_beschreibung(rechnerknoten, rechner, RECHNER_BILDER))):
            pruefe_gleich(was, erwartet, gesehen, baum, rechnerknoten)
    with s.schritt("Berechnung 10 und 5 wird angesagt"):
        s.x.warte_auf_fokus(rechner)
        s.setze_feld(rechner, s.entwurf.edt_abstand, "10")
        s.setze_feld(rechner, s.entwurf.edt_breite, "5")
        s.x.klicke_mitte(rechner, s.entwurf.btn_berechnen)
        warte_gleich(s.x, "Felder", RECHNER_FELDER_ERGEBNIS, lambda: baum.felder(rechnerknoten))
    with s.schritt("Fehlermeldung mit ihrem Text am Bus"):
        s.setze_feld(rechner, s.entwurf.edt_abstand, "abc")
        s.x.klicke_mitte(rechner, s.entwurf.btn_berechnen)
        meldung = s.warte_auf_fenster(s.entwurf.meldung_titel)
        meldungsknoten = baum.fenster(s.entwurf.meldung_titel)

        def texte():
            return [o.name or baum.text(o) or "" for o in baum.alle(meldungsknoten)
                    if baum.rolle(o) in ("label", "text", "static")]
        s.x.warte("Meldungstext", lambda: (any(FEHLERTEXT in t for t in texte()), texte()))
        pruefe_gleich("Knöpfe der Meldung", {"OK": True}, baum.knoepfe(meldungsknoten))
    with s.schritt("OK schließt die Meldung"):
        s.x.klicke(meldung, *s.entwurf.meldung_freie_stelle)
        s.x.warte_auf_fokus(meldung)
        s.x.tasten("Return")
        s.x.warte("Meldung geschlossen",
                  lambda: (not s.mit_titel(s.entwurf.meldung_titel), s.bildschirm()))
    s.beenden_ueber_knopf(start)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--programm", required=True)
    p.add_argument("--ausgabe", required=True)
    p.add_argument("--emulator", help="runs the program, built for another processor")
    args = p.parse_args()
    entwurf = programmdaten.entwurf(args.programm)
    ausgabe = os.path.join(args.ausgabe, "barrierefreiheit")
    os.makedirs(ausgabe, exist_ok=True)

    x = XSitzung(ausgabe)
    busse = Barrierefreiheitsbus(x)
    lauf = Programmlauf(x, os.path.abspath(args.programm), ausgabe, "barrierefreiheit",
                        emulator=args.emulator)
    s = Szenario("barrierefreiheit", x, lauf, ausgabe, entwurf)
    with Durchlauf(s.name, lambda: s.schritt.schritt, lambda: berichte_ausgabe(lauf)) as d:
        d.aufraeumen(x.beende)
        d.aufraeumen(busse.beende)
        d.aufraeumen(lauf.abbrechen)
        x.starte()
        with s.schritt("Barrierefreiheitsbus starten"):
            busse.starte()
            x.umgebung["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            baum = Baum(x)
        pruefe(s, baum)
    return 0 if d.bestanden else 1


if __name__ == "__main__":
    sys.exit(main())
