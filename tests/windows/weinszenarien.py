#!/usr/bin/env python3
"""The Windows program under Wine as a person uses it, in its own Xvfb under openbox
with its own Wine prefix at the resolution Windows is set to (LogPixels). The
scenarios of tests/e2e/szenarien.py run unchanged, with places, sizes and window
states read from Windows (weinlauf.py); beside them what only Windows has: the
message box's text copied with Ctrl+C, the show command a shortcut passes, and
the regional settings' decimal separator.

    weinszenarien.py --programm EXE --helfer DIR --vorlage PREFIX --ausgabe DIR
                     [--ppi 96|120|144|192] SZENARIO...
"""

import argparse
import os
import shutil
import sys

# First: these make the Linux harness (tests/e2e) importable.
from weinlauf import Unmarkiert, Weinlauf, WeinSzenario, WeinXSitzung, pruefe_dialograhmen
from weinpraefix import Weinpraefix

import programmdaten
import szenarien as sz
from durchlauf import Durchlauf, Uebersprungen
from szenario import berichte_fehlschlag
from xsitzung import Fehlschlag, melde

# Entries the computation refuses: distance, width, and the text of the box.
MELDUNGEN = [
    ("abc", "5", "'abc' ist kein gültiger Gleitkommawert."),
    ("1e40", "5", "Gleitkommaüberlauf."),
    ("0", "5", "Gleitkommadivision durch Null."),
]

# Under a German locale, and after its decimal separator was set to "." in the
# regional settings while the program runs: distance, width, and the angle, or None
# where a box must refuse the distance.
GEBIETSSCHEMA = "de_DE.UTF-8"
MIT_KOMMA = [("10,5", "5", "26"), ("10.5", "5", None)]
MIT_PUNKT = [("10.5", "5", "26"), ("10,5", "5", None)]

# The show commands a shortcut or a starting program can pass (STARTUPINFO's
# wShowWindow) other than "Maximiert" (3) and "Minimiert" (7): with each, the program
# opens its agreement window as when started without one.
ANDERE_ANZEIGEN = {0: "SW_HIDE", 1: "SW_SHOWNORMAL", 2: "SW_SHOWMINIMIZED",
                   4: "SW_SHOWNOACTIVATE", 5: "SW_SHOW", 6: "SW_MINIMIZE", 8: "SW_SHOWNA",
                   9: "SW_RESTORE", 10: "SW_SHOWDEFAULT", 11: "SW_FORCEMINIMIZE"}

# How fensterbefehl names the program's own window that holds its task-bar entry.
EINTRAG = "--eintrag"

# ctest's code for a test that could not run here (SKIP_RETURN_CODE).
UEBERSPRUNGEN = 77


# --- steps ---

def berechne(s, rechner, abstand, breite):
    s.setze_feld(rechner, s.g(s.entwurf.edt_abstand), abstand)
    s.setze_feld(rechner, s.g(s.entwurf.edt_breite), breite)
    s.x.klicke_mitte(rechner, s.g(s.entwurf.btn_berechnen))


def pruefe_winkel(s, rechner, winkel):
    # Were a box open, the click into the field would not reach it and the copy
    # would give the box's text instead.
    gesehen = s.lies_feld(rechner, s.g(s.entwurf.edt_winkel), "edt_1")
    if gesehen != winkel:
        raise Fehlschlag(f"Winkel: erwartet {winkel!r}, gesehen {gesehen!r}; "
                         f"Bildschirm: {s.bildschirm()}")


def pruefe_meldung(s, rechner, text, foto=None):
    """The box is there and active, owned by the calculator, says text under its
    title (Ctrl+C copies a box whole); Enter closes it and the calculator is active."""
    meldung = s.warte_auf_fenster(s.entwurf.meldung_titel)
    s.x.warte_auf_fokus(meldung)
    s.pruefe_modal_fuer(meldung, rechner)
    kopie = s.x.kopiere(lambda: s.x.tasten("ctrl+c"), "Text der Meldung in der Zwischenablage")
    zeilen = [z.strip() for z in kopie.replace("\r", "").split("\n")]
    if s.entwurf.meldung_titel not in zeilen or text not in zeilen:
        raise Fehlschlag(f"Meldung {text!r} unter dem Titel {s.entwurf.meldung_titel!r} "
                         f"erwartet, kopiert: {kopie!r}")
    if foto:
        s.foto(foto)
    s.x.tasten("Return")
    s.x.warte("Meldung geschlossen",
              lambda: (not s.mit_titel(s.entwurf.meldung_titel), s.bildschirm()))
    s.x.warte_auf_fokus(rechner)


def rechne_folge(s, rechner, folge, trenner):
    for abstand, breite, winkel in folge:
        with s.schritt(f"Trenner {trenner!r}: Abstand {abstand!r}, Breite {breite!r}"):
            berechne(s, rechner, abstand, breite)
            if winkel is None:
                pruefe_meldung(s, rechner, f"'{abstand}' ist kein gültiger Gleitkommawert.")
            else:
                pruefe_winkel(s, rechner, winkel)


def pruefe_windowsfenster(s, titel, **zustand):
    """Waits until Windows reports the window in that state (gezoomt=True, ...)."""
    def erreicht():
        gefunden = s.windows(titel, nur_sichtbare=False)
        passt = [w for w in gefunden if all(getattr(w, k) == v for k, v in zustand.items())]
        return (passt[0] if len(gefunden) == 1 and passt else None), gefunden
    return s.x.warte(f'"{titel}" für Windows {zustand}', erreicht, frist=30)


# --- the scenarios only Windows has ---

def szenario_fehler(s):
    start, rechner = s.annehmen_mit_enter()
    for abstand, breite, text in MELDUNGEN:
        with s.schritt(f"Abstand {abstand!r}, Breite {breite!r}: Meldung {text!r}"):
            berechne(s, rechner, abstand, breite)
            pruefe_meldung(s, rechner, text, foto=f"meldung-{abstand}.png")
    with s.schritt("Felder unverändert, eine weitere Berechnung gelingt"):
        gesehen = (s.lies_feld(rechner, s.g(s.entwurf.edt_abstand), "edt_3"),
                   s.lies_feld(rechner, s.g(s.entwurf.edt_winkel), "edt_1"))
        if gesehen != ("0", "0"):
            raise Fehlschlag(f"Abstand, Winkel: gesehen {gesehen!r}")
        berechne(s, rechner, "10", "5")
        pruefe_winkel(s, rechner, "27")
    s.beenden_ueber_knopf(start)


def fensterbefehl(s, befehl, name):
    """A system-menu command as the task bar or a title bar gives it (Fensterbefehl.cpp)."""
    s.praefix.hilfsprogramm("fensterbefehl.exe", befehl, name)


def minimiere_eintrag(s):
    """The task-bar entry minimised: nothing of the program left on the screen, and the
    program still running."""
    fensterbefehl(s, "minimieren", EINTRAG)
    s.x.warte("nichts mehr zu sehen", lambda: (not s.x.sichtbare(), s.bildschirm()))
    s.lauf.pruefe_laeuft("nach dem Minimieren")


def pixelfarben(s, fenster, stellen):
    """The colours at these client points of a window, from one screenshot of it."""
    datei = os.path.join(s.ausgabe, f"{s.name}-pixel.png")
    s.foto(os.path.basename(datei), fenster)
    format_ = "".join(f"%[pixel:p{{{x},{y}}}]\\n" for x, y in stellen)
    return s.x.werkzeug("convert", datei, "-format", format_, "info:").split()


def pruefe_entwurfsplatz(s, titel, position, entwurfsgroesse):
    """Restored, in Windows' own view: the outer rectangle at its designed place, the
    client at its designed size, and the placement record saying the same."""
    groesse = s.groesse(entwurfsgroesse)
    w = pruefe_windowsfenster(s, titel, ikonisch=False, gezoomt=False, sichtbar=True,
                              groesse=groesse)
    if w.ecke != position or w.normal[:2] != position or \
            (w.normal[2] - w.normal[0], w.normal[3] - w.normal[1]) != \
            (w.aussen[2] - w.aussen[0], w.aussen[3] - w.aussen[1]):
        raise Fehlschlag(f"erwartet an {position} mit dem Platz wie gesehen; Windows meldet {w}")
    return w


def schreibtischfenster(s):
    """The X window of Wine's own desktop; its client area is the Windows screen."""
    return s.x.warte("Wines eigener Schreibtisch", lambda: (
        next((f for f in s.x.sichtbare() if "Wine" in f.titel), None), s.bildschirm()), frist=60)


def szenario_startzustand_3(s):
    """Started as a shortcut set to "Maximiert" starts it: the agreement window fills the
    work area in the window colour, its components at their places from the top-left;
    restored, it has its designed place and size. On Wine's own desktop, which places and
    maximises windows as Windows does: an X window manager decides that itself, and keeps
    a window with a fixed frame at its size."""
    with s.schritt("Programm starten, Zustimmungsfenster maximiert, vorn"):
        s.lauf.starte()
        schreibtisch = schreibtischfenster(s)
        w = pruefe_windowsfenster(s, s.entwurf.start_titel, gezoomt=True, ikonisch=False,
                                  vorn=True, sichtbar=True)
        entwurf = s.groesse(s.entwurf.start_groesse)
        if not all(a > b for a, b in zip(w.groesse, entwurf)):
            raise Fehlschlag(f"Innenfläche {w.groesse} nicht größer als entworfen {entwurf}")
        s.foto("maximiert.png", schreibtisch)
    with s.schritt("neben dem Formular die Fensterfarbe, kein Schwarz"):
        x0, y0, breite, hoehe = w.innen
        stellen = [(x0 + a, y0 + b) for a, b in (
            s.entwurf.start_freie_stelle, (breite - 3, hoehe - 3), (breite - 3, 3), (3, hoehe - 3),
            (entwurf[0] + 3, entwurf[1] + 3))]
        farben = pixelfarben(s, schreibtisch, stellen)
        if len(set(farben)) != 1:
            raise Fehlschlag(f"an {stellen}: {farben}; überall Fensterfarbe erwartet")
    with s.schritt('"Akzeptieren" an seinem Platz oben links öffnet den Rechner'):
        knopf = s.g(s.entwurf.btn_start)
        s.x.klicke(schreibtisch, w.innen[0] + knopf[0] + knopf[2] // 2,
                   w.innen[1] + knopf[1] + knopf[3] // 2)
        pruefe_windowsfenster(s, s.entwurf.rechner_titel, sichtbar=True)
        fensterbefehl(s, "schliessen", s.entwurf.rechner_titel)
        s.x.warte("Rechner verborgen", lambda: (not s.windows(s.entwurf.rechner_titel),
                                                  s.windows(s.entwurf.rechner_titel)))
    with s.schritt("wiederhergestellt: an seinem Platz, in seiner Größe"):
        fensterbefehl(s, "wiederherstellen", s.entwurf.start_titel)
        pruefe_entwurfsplatz(s, s.entwurf.start_titel, s.entwurf.start_position,
                             s.entwurf.start_groesse)
        s.foto("wiederhergestellt.png", schreibtisch)
    with s.schritt("Schließen beendet das Programm"):
        fensterbefehl(s, "schliessen", s.entwurf.start_titel)
        s.lauf.erwarte_ende(frist=60)


def szenario_startzustand_7(s):
    """Started as a shortcut set to "Minimiert" starts it: only the program's task-bar
    entry shows, minimised, nothing is activated; restored from the task bar, the
    agreement window stands at its designed place with its designed size."""
    with s.schritt("Programm starten, minimiert"):
        s.lauf.starte()
        s.x.warte("Anwendungsfenster minimiert", lambda: (
            any(f.anwendung and f.ikonisch for f in s.praefix.fenster(s.entwurf.meldung_titel)),
            s.praefix.taskleiste()), frist=60)
        w = pruefe_windowsfenster(s, s.entwurf.start_titel, sichtbar=False)
    with s.schritt("nur der Eintrag in der Taskleiste, nicht aktiviert, Platz behalten"):
        s.pruefe_taskleiste()
        eintrag = s.anwendungsfenster()
        if eintrag.vorn or w.vorn or w.ikonisch or w.besitzer != s.entwurf.meldung_titel:
            raise Fehlschlag(f"Windows meldet {eintrag} und {w}")
        if w.normal[:2] != s.entwurf.start_position:
            raise Fehlschlag(f"Platz vergessen: {w}")
        if s.x.sichtbare():
            raise Fehlschlag(f"sichtbar auf dem Bildschirm: {s.bildschirm()}")
        s.pruefe_kein_rechner()
    with s.schritt("über die Taskleiste wiederhergestellt: an seinem Platz, in seiner Größe"):
        fensterbefehl(s, "wiederherstellen", EINTRAG)
        start = s.warte_auf_fenster(s.entwurf.start_titel)
        pruefe_entwurfsplatz(s, s.entwurf.start_titel, s.entwurf.start_position,
                             s.entwurf.start_groesse)
        pruefe_windowsfenster(s, s.entwurf.start_titel, vorn=True)
        s.pruefe_platz(s.aktuell(start), s.entwurf.start_position, s.entwurf.start_groesse)
    s.beenden_ueber_knopf(s.aktuell(start))


def szenario_startzustand_normal(s):
    """Started with any other show command: the agreement window opens as without one,
    at its designed place with its designed size, active, neither minimised nor
    maximised, and the task-bar entry is not minimised."""
    anzeige = s.lauf.anzeige
    pruefe_start_wie_ohne_anzeige(
        s, f"Programm mit Anzeigebefehl {anzeige} ({ANDERE_ANZEIGEN[anzeige]}) starten")


def szenario_startzustand_unmarkiert(s):
    """Started with "Maximiert" or "Minimiert" as the show command, but without the flag
    that tells Windows to take it, as a starting program may pass it: Windows ignores
    the value, and so does the program, which opens as when started without one."""
    pruefe_start_wie_ohne_anzeige(
        s, f"Programm mit Anzeigebefehl {int(s.lauf.anzeige)} ohne STARTF_USESHOWWINDOW "
           f"starten")


def pruefe_start_wie_ohne_anzeige(s, start_schritt):
    with s.schritt(f"{start_schritt}, Zustimmungsfenster erscheint"):
        s.lauf.starte()
        start = s.warte_auf_fenster(s.entwurf.start_titel, frist=60)
    with s.schritt("an seinem Platz, in seiner Größe, aktiv"):
        pruefe_entwurfsplatz(s, s.entwurf.start_titel, s.entwurf.start_position,
                             s.entwurf.start_groesse)
        pruefe_windowsfenster(s, s.entwurf.start_titel, vorn=True)
        s.pruefe_platz(s.aktuell(start), s.entwurf.start_position, s.entwurf.start_groesse)
        s.x.warte_auf_fokus(start)
        s.pruefe_taskleiste()
        if s.anwendungsfenster().ikonisch:
            raise Fehlschlag(f"Eintrag minimiert: {s.anwendungsfenster()}")
        s.pruefe_kein_rechner()
    s.beenden_ueber_knopf(start)


def pruefe_rechner_verborgen(s):
    """Not visible for Windows (closed, Qt gives up its native window; none may come
    back), and not mapped on the X screen."""
    if s.windows(s.entwurf.rechner_titel):
        raise Fehlschlag(f"Rechner für Windows sichtbar: {s.windows(s.entwurf.rechner_titel)}")
    s.pruefe_kein_rechner(nur_sichtbare=True)


def szenario_verborgen_taskleiste(s):
    """The calculator hidden with "Beenden" stays hidden when the task-bar entry is
    minimised and restored: restoring shows again only what minimising hid."""
    start, rechner = s.annehmen_mit_enter()
    with s.schritt('"Beenden" im Rechner verbirgt ihn'):
        s.x.klicke_mitte(rechner, s.g(s.entwurf.btn_schliessen))
        s.x.warte("Rechner verborgen",
                  lambda: (not s.mit_titel(s.entwurf.rechner_titel), s.bildschirm()))
        pruefe_windowsfenster(s, s.entwurf.start_titel, vorn=True)
        pruefe_rechner_verborgen(s)
    with s.schritt("Eintrag minimiert: nichts mehr zu sehen"):
        minimiere_eintrag(s)
    with s.schritt("Eintrag wiederhergestellt: das Zustimmungsfenster wieder da"):
        fensterbefehl(s, "wiederherstellen", EINTRAG)
        start = s.warte_auf_fenster(s.entwurf.start_titel)
    with s.schritt("das Zustimmungsfenster vorn, der Rechner bleibt verborgen"):
        pruefe_windowsfenster(s, s.entwurf.start_titel, vorn=True)
        s.x.warte_auf_fokus(start)
        pruefe_entwurfsplatz(s, s.entwurf.start_titel, s.entwurf.start_position,
                             s.entwurf.start_groesse)
        s.foto("wiederhergestellt.png")
        pruefe_rechner_verborgen(s)
    s.beenden_ueber_knopf(start)


def pruefe_meldung_vorn(s):
    """The box in front, above every window of the program, owned by the calculator;
    the agreement window and the calculator take no input while it is open."""
    meldung = pruefe_windowsfenster(s, s.entwurf.meldung_titel, vorn=True, sichtbar=True,
                                    bedienbar=True)
    andere = [s.windowsfenster(s.entwurf.start_titel), s.windowsfenster(s.entwurf.rechner_titel)]
    if meldung.besitzer != s.entwurf.rechner_titel:
        raise Fehlschlag(f'Meldung gehört zu "{meldung.besitzer}": {meldung}')
    if any(w.bedienbar for w in andere):
        raise Fehlschlag(f"bei offener Meldung bedienbar: {[w for w in andere if w.bedienbar]}")
    darueber = [w for w in andere + [s.anwendungsfenster()] if w.ebene <= meldung.ebene]
    if darueber:
        raise Fehlschlag(f"über der Meldung ({meldung.ebene}): {darueber}")


def klicke_windows(s, schreibtisch, w, geometrie):
    """A click into the middle of a component of the window w on Wine's own desktop."""
    x, y, breite, hoehe = geometrie
    s.x.klicke(schreibtisch, w.innen[0] + x + breite // 2, w.innen[1] + y + hoehe // 2)


def szenario_meldung_taskleiste(s):
    """An error box open, the task-bar entry minimised and restored: the box goes with
    the forms and comes back in front of the calculator that owns it, still modal; OK
    frees both windows and the calculator is active again. On Wine's own desktop, which
    activates windows as Windows does: under an X window manager, its own focus order
    decides which window becomes active when the box goes."""
    abstand, breite, text = MELDUNGEN[0]
    with s.schritt("Programm starten, Enter: der Rechner vorn"):
        s.lauf.starte()
        schreibtisch = schreibtischfenster(s)
        pruefe_windowsfenster(s, s.entwurf.start_titel, sichtbar=True, vorn=True)
        s.x.tasten("Return")
        rechner = pruefe_windowsfenster(s, s.entwurf.rechner_titel, sichtbar=True, vorn=True)
    with s.schritt(f"Abstand {abstand!r}: Meldung offen, beide Fenster gesperrt"):
        klicke_windows(s, schreibtisch, rechner, s.g(s.entwurf.edt_abstand))
        s.x.tasten("ctrl+a", "BackSpace")
        s.x.tippe(abstand)
        klicke_windows(s, schreibtisch, rechner, s.g(s.entwurf.btn_berechnen))
        pruefe_windowsfenster(s, s.entwurf.meldung_titel, sichtbar=True, vorn=True)
        pruefe_meldung_vorn(s)
    with s.schritt("Eintrag minimiert: die Meldung geht mit den Formularen"):
        fensterbefehl(s, "minimieren", EINTRAG)
        alle_titel = (s.entwurf.start_titel, s.entwurf.rechner_titel, s.entwurf.meldung_titel)
        s.x.warte("kein Fenster des Programms sichtbar", lambda: (
            not any(s.windows(t) for t in alle_titel), [s.windows(t) for t in alle_titel]))
        s.lauf.pruefe_laeuft("nach dem Minimieren")
    with s.schritt("Eintrag wiederhergestellt: die Meldung vorn über ihrem Rechner, "
                   "beide Fenster gesperrt"):
        fensterbefehl(s, "wiederherstellen", EINTRAG)
        meldung = pruefe_windowsfenster(s, s.entwurf.meldung_titel, sichtbar=True, vorn=True)
        pruefe_windowsfenster(s, s.entwurf.start_titel, sichtbar=True)
        pruefe_windowsfenster(s, s.entwurf.rechner_titel, sichtbar=True)
        pruefe_meldung_vorn(s)
        pruefe_dialograhmen(meldung)
        s.pruefe_taskleiste()
        s.foto("meldung-wiederhergestellt.png", schreibtisch)
    with s.schritt("Eintrag angeklickt, als wechselte man aus einem anderen Programm "
                   "zurück: die Meldung, zuletzt aktiv, wieder vorn"):
        fensterbefehl(s, "aktivieren", EINTRAG)
        pruefe_windowsfenster(s, s.entwurf.meldung_titel, sichtbar=True, vorn=True)
        pruefe_meldung_vorn(s)
    with s.schritt("die Tastatur bei der Meldung: Ctrl+C kopiert ihren Text"):
        kopie = s.x.kopiere(lambda: s.x.tasten("ctrl+c"), "Text der Meldung in der Zwischenablage")
        if text not in [z.strip() for z in kopie.replace("\r", "").split("\n")]:
            raise Fehlschlag(f"Meldung {text!r} erwartet, kopiert: {kopie!r}")
    with s.schritt("Enter schließt die Meldung: beide Fenster bedienbar, der Rechner aktiv"):
        s.x.tasten("Return")
        s.x.warte("Meldung geschlossen", lambda: (not s.windows(s.entwurf.meldung_titel),
                                                    s.windows(s.entwurf.meldung_titel)))
        pruefe_windowsfenster(s, s.entwurf.rechner_titel, sichtbar=True, bedienbar=True, vorn=True)
        pruefe_windowsfenster(s, s.entwurf.start_titel, sichtbar=True, bedienbar=True)
    with s.schritt("Schließen beendet das Programm"):
        fensterbefehl(s, "schliessen", s.entwurf.start_titel)
        s.lauf.erwarte_ende(frist=60)


def szenario_taskleiste(s):
    """The program's one task-bar entry: minimised, both windows go with it; restored,
    both come back, the window last active in front; clicked while shown, it brings
    that window to the front; its "Schließen" ends the program."""
    start, rechner = s.annehmen_mit_enter()
    with s.schritt("ein Eintrag, beide Fenster in seinem Besitz"):
        s.pruefe_taskleiste()
        for titel in (s.entwurf.start_titel, s.entwurf.rechner_titel):
            w = s.windowsfenster(titel)
            if w.taskleiste or w.besitzer != s.entwurf.meldung_titel:
                raise Fehlschlag(f"{w}")
    with s.schritt("Eintrag minimiert: beide Fenster fort"):
        minimiere_eintrag(s)
    with s.schritt("Eintrag wiederhergestellt: beide Fenster da, der Rechner vorn"):
        fensterbefehl(s, "wiederherstellen", EINTRAG)
        s.warte_auf_fenster(s.entwurf.rechner_titel)
        s.warte_auf_fenster(s.entwurf.start_titel)
        pruefe_windowsfenster(s, s.entwurf.rechner_titel, vorn=True)
        pruefe_entwurfsplatz(s, s.entwurf.start_titel, s.entwurf.start_position,
                             s.entwurf.start_groesse)
        pruefe_entwurfsplatz(s, s.entwurf.rechner_titel, s.entwurf.rechner_position,
                             s.entwurf.rechner_groesse)
    with s.schritt("Zustimmungsfenster aktiv, dann der Eintrag angeklickt: es bleibt vorn"):
        s.zustimmungsfenster_nach_vorn(start)
        fensterbefehl(s, "aktivieren", EINTRAG)
        pruefe_windowsfenster(s, s.entwurf.start_titel, vorn=True)
    with s.schritt("Eintrag minimiert und wiederhergestellt: das Zustimmungsfenster, "
                   "zuletzt aktiv, wieder vorn"):
        minimiere_eintrag(s)
        fensterbefehl(s, "wiederherstellen", EINTRAG)
        s.warte_auf_fenster(s.entwurf.rechner_titel)
        start = s.warte_auf_fenster(s.entwurf.start_titel)
        pruefe_windowsfenster(s, s.entwurf.start_titel, vorn=True)
        s.x.warte_auf_fokus(start)
    with s.schritt('"Schließen" am Eintrag beendet das Programm'):
        fensterbefehl(s, "schliessen", EINTRAG)
        s.lauf.erwarte_ende(frist=60)


def pruefe_gebietsschema(s):
    with s.schritt(f"Wine nimmt {GEBIETSSCHEMA} als Gebietsschema des Benutzers"):
        gesehen = s.praefix.hilfsprogramm("regionseinstellung.exe").split()
        if gesehen != ["gebietsschema=de-DE", "dezimaltrenner=,"]:
            raise Fehlschlag(f"regionseinstellung.exe meldet {gesehen}")


def szenario_gebietsschema(s):
    pruefe_gebietsschema(s)
    start, rechner = s.annehmen_mit_enter()
    rechne_folge(s, rechner, MIT_KOMMA, ",")
    s.beenden_ueber_knopf(start)


def szenario_trennerwechsel(s):
    """The separator changed in the regional settings while the program runs. Whether
    the platform lets a running program see the change at all is first asked of a
    plain Win32 program of ours that reads it again when told (Regionseinstellung.cpp)."""
    pruefe_gebietsschema(s)
    start, rechner = s.annehmen_mit_enter()
    rechne_folge(s, rechner, MIT_KOMMA, ",")
    datei = os.path.join(s.ausgabe, f"{s.name}-beobachter.log")
    with s.schritt("ein Beobachter wartet auf die Nachricht der Regionseinstellungen"):
        beobachter = s.praefix.starte_hilfsprogramm("regionseinstellung.exe", "--beobachte",
                                                     ausgabe=datei)
        s.x.warte("Beobachter bereit", lambda: (len(zeilen(datei)) == 1, zeilen(datei)))
        if zeilen(datei) != ["gebietsschema=de-DE dezimaltrenner=,"]:
            raise Fehlschlag(f"Beobachter las zuerst {zeilen(datei)}")
    with s.schritt('Dezimaltrenner "." in den Regionseinstellungen'):
        s.praefix.hilfsprogramm("regionseinstellung.exe", ".")
        s.x.warte("Beobachter hat die Nachricht", lambda: (beobachter.poll() is not None,
                                                          zeilen(datei)))
        gelesen = zeilen(datei)[1:]
        if gelesen != ["gebietsschema=de-DE dezimaltrenner=."]:
            if gelesen == ["gebietsschema=de-DE dezimaltrenner=,"]:
                raise Uebersprungen(
                    "ein laufendes Win32-Programm liest nach WM_SETTINGCHANGE \"intl\" "
                    "weiter den alten Trenner: Wine behält die Werte der "
                    "Regionseinstellungen je Prozess, wie es sie zuerst gelesen hat")
            raise Fehlschlag(f"Beobachter (Code {beobachter.returncode}) las {gelesen}")
    rechne_folge(s, rechner, MIT_PUNKT, ".")
    s.beenden_ueber_knopf(start)


def zeilen(datei):
    with open(datei, errors="replace") as f:
        return f.read().splitlines()


# The scenarios that run on Wine's own desktop, and its size.
SCHREIBTISCH = {"startzustand_3": "1280x1024", "meldung_taskleiste": "1280x1024"}

# name: (scenario, show command for the starter, user locale)
SZENARIEN = {
    "start": (sz.szenario_start, None, None),
    "annehmen": (sz.szenario_annehmen, None, None),
    "rechnen": (sz.szenario_rechnen, None, None),
    "fehler": (szenario_fehler, None, None),
    "doppelenter": (sz.szenario_doppelenter, None, None),
    "riesenmeldung": (lambda s: sz.szenario_riesenmeldung(s, kopieren=True), None, None),
    "verbergen": (sz.szenario_verbergen, None, None),
    "schliessfelder": (sz.szenario_schliessfelder, None, None),
    "schliessfeld_vorher": (sz.szenario_schliessfeld_vorher, None, None),
    "startzustand_3": (szenario_startzustand_3, 3, None),
    "startzustand_7": (szenario_startzustand_7, 7, None),
    "taskleiste": (szenario_taskleiste, None, None),
    "verborgen_taskleiste": (szenario_verborgen_taskleiste, None, None),
    "meldung_taskleiste": (szenario_meldung_taskleiste, None, None),
    **{f"startzustand_{anzeige}": (szenario_startzustand_normal, anzeige, None)
       for anzeige in ANDERE_ANZEIGEN},
    **{f"startzustand_{anzeige}_unmarkiert":
       (szenario_startzustand_unmarkiert, Unmarkiert(anzeige), None) for anzeige in (3, 7)},
    "gebietsschema": (szenario_gebietsschema, None, GEBIETSSCHEMA),
    "trennerwechsel": (szenario_trennerwechsel, None, GEBIETSSCHEMA),
}


def fuehre_aus(name, szenario, entwurf, args):
    funktion, anzeige, gebietsschema = szenario
    sitzung = WeinXSitzung(args.ausgabe, args.ppi)
    s = None
    with Durchlauf(name, lambda: s.schritt.schritt if s else "Start",
                   lambda: s and berichte_fehlschlag(s)) as d:
        d.aufraeumen(sitzung.beende)
        sitzung.starte()
        praefix = Weinpraefix(args.vorlage, os.path.join(args.ausgabe, f"praefix-{name}"),
                              args.helfer, sitzung.umgebung, gebietsschema)
        d.aufraeumen(praefix.beende)
        sitzung.praefix = praefix
        lauf = Weinlauf(sitzung, praefix, args.programm, args.ausgabe, name, anzeige)
        d.aufraeumen(lauf.abbrechen)
        s = WeinSzenario(name, sitzung, lauf, args.ausgabe, entwurf, praefix)
        with s.schritt(f"eigenes Wine-Präfix mit LogPixels {args.ppi}"):
            praefix.lege_an(args.ppi, SCHREIBTISCH.get(name))
        funktion(s)
    return d.bestanden


def main(szenarien=SZENARIEN, beschreibung=__doc__):
    """Runs the named scenarios of szenarien (name: as in SZENARIEN), all when none is
    named; beschreibung: the calling script's docstring. Its exit code."""
    p = argparse.ArgumentParser(description=beschreibung.splitlines()[0])
    p.add_argument("--programm", required=True, help="quelvo-brisalo.exe")
    p.add_argument("--helfer", required=True,
                   help="directory of our Win32 helpers (fensterauskunft.exe, ...)")
    p.add_argument("--vorlage", required=True, help="the prepared Wine prefix (made on first use)")
    p.add_argument("--ausgabe", required=True, help="directory for logs and screenshots")
    p.add_argument("--ppi", type=int, choices=(96, 120, 144, 192), default=120,
                   help="screen resolution, set as Windows' LogPixels and as Xft.dpi")
    p.add_argument("szenarien", nargs="*", metavar="SZENARIO",
                   help="one of " + ", ".join(szenarien) + "; all when none is named")
    args = p.parse_args()
    entwurf = programmdaten.entwurf(args.programm)
    unbekannt = [n for n in args.szenarien if n not in szenarien]
    if unbekannt:
        p.error("unbekanntes Szenario: " + ", ".join(unbekannt))
    for werkzeug in ("wine", "wineserver", "wineboot", "Xvfb", "openbox", "xdotool", "xclip",
                     "xwininfo", "xprop", "xrdb", "import"):
        if not shutil.which(werkzeug):
            melde(f"{werkzeug} fehlt: scripts/install-deps installiert es")
            return 1
    args.programm = os.path.abspath(args.programm)
    os.makedirs(args.ausgabe, exist_ok=True)
    ergebnisse = [fuehre_aus(n, szenarien[n], entwurf, args) for n in args.szenarien or szenarien]
    if False in ergebnisse:
        return 1
    return UEBERSPRUNGEN if None in ergebnisse else 0


if __name__ == "__main__":
    sys.exit(main())
