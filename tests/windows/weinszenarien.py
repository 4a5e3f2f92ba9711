#!/usr/bin/python3
"""The Windows program under Wine as a person uses it, in its own Xvfb under openbox
with its own Wine prefix at the resolution Windows is set to (LogPixels). The
scenarios of tests/e2e/szenarien.py run unchanged, with places, sizes and window
states read from Windows (weinlauf.py); beside them what only Windows has: the
message box's text copied with Ctrl+C, the show command a shortcut passes, and
the regional settings' decimal separator.

    weinszenarien.py --programm EXE --helfer DIR --vorlage PREFIX --ausgabe DIR
                     [--ppi 96|120|144] SZENARIO...
"""

import argparse
import os
import shutil
import sys
import traceback

# First: these make the Linux harness (tests/e2e) importable.
from weinlauf import Weinlauf, WeinSzenario, WeinXSitzung
from weinpraefix import Weinpraefix

import szenarien as sz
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

# ctest's code for a test that could not run here (SKIP_RETURN_CODE).
UEBERSPRUNGEN = 77


class Uebersprungen(Fehlschlag):
    """What the scenario checks cannot be seen on this platform; the message says why."""


# --- steps ---

def berechne(s, rechner, abstand, breite):
    s.setze_feld(rechner, s.g(sz.EDT_ABSTAND), abstand)
    s.setze_feld(rechner, s.g(sz.EDT_BREITE), breite)
    s.x.klicke_mitte(rechner, s.g(sz.BTN_BERECHNEN))


def pruefe_winkel(s, rechner, winkel):
    # Were a box open, the click into the field would not reach it and the copy
    # would give the box's text instead.
    gesehen = s.lies_feld(rechner, s.g(sz.EDT_WINKEL), "edt_1")
    if gesehen != winkel:
        raise Fehlschlag(f"Winkel: erwartet {winkel!r}, gesehen {gesehen!r}; "
                         f"Bildschirm: {s.bildschirm()}")


def pruefe_meldung(s, rechner, text, foto=None):
    """The box is there and active, owned by the calculator, says text under its
    title (Ctrl+C copies a box whole); Enter closes it and the calculator is active."""
    meldung = s.warte_auf_fenster(sz.MELDUNG_TITEL)
    s.x.warte_auf_fokus(meldung)
    s.pruefe_modal_fuer(meldung, rechner)
    kopie = s.x.kopiere(lambda: s.x.tasten("ctrl+c"), "Text der Meldung in der Zwischenablage")
    zeilen = [z.strip() for z in kopie.replace("\r", "").split("\n")]
    if sz.MELDUNG_TITEL not in zeilen or text not in zeilen:
        raise Fehlschlag(f"Meldung {text!r} unter dem Titel {sz.MELDUNG_TITEL!r} erwartet, "
                         f"kopiert: {kopie!r}")
    if foto:
        s.foto(foto)
    s.x.tasten("Return")
    s.x.warte("Meldung geschlossen", lambda: (not s.mit_titel(sz.MELDUNG_TITEL), s.bildschirm()))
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
        gesehen = (s.lies_feld(rechner, s.g(sz.EDT_ABSTAND), "edt_3"),
                   s.lies_feld(rechner, s.g(sz.EDT_WINKEL), "edt_1"))
        if gesehen != ("0", "0"):
            raise Fehlschlag(f"Abstand, Winkel: gesehen {gesehen!r}")
        berechne(s, rechner, "10", "5")
        pruefe_winkel(s, rechner, "27")
    s.beenden_ueber_knopf(start)


def szenario_startzustand_3(s):
    """Started as a shortcut set to "Maximiert" starts it."""
    start = s.starte_und_warte()
    with s.schritt("Zustimmungsfenster maximiert, vorn"):
        pruefe_windowsfenster(s, sz.START_TITEL, gezoomt=True, ikonisch=False, vorn=True)
        zustand = s.x.eigenschaft(start, "_NET_WM_STATE")
        if "_NET_WM_STATE_MAXIMIZED_HORZ" not in zustand:
            raise Fehlschlag(f"für openbox nicht maximiert: {zustand!r}")
        s.foto("maximiert.png")
    s.beenden_ueber_knopf(s.aktuell(start))


def szenario_startzustand_7(s):
    """Started as a shortcut set to "Minimiert" starts it: only the taskbar entry
    shows, nothing is activated; restored from the taskbar, the window has its size.
    Its place is then openbox's: Wine maps a window that starts minimised without a
    position, and takes the place openbox gives it (a plain Win32 window too)."""
    with s.schritt("Programm starten, minimiert"):
        s.lauf.starte()
        w = pruefe_windowsfenster(s, sz.START_TITEL, ikonisch=True)
    with s.schritt("nur der Eintrag in der Taskleiste, nicht aktiviert"):
        if not w.taskleiste or w.vorn:
            raise Fehlschlag(f"Windows meldet {w}")
        if s.x.sichtbare():
            raise Fehlschlag(f"sichtbar auf dem Bildschirm: {s.bildschirm()}")
        start = s.mit_titel(sz.START_TITEL, nur_sichtbare=False)[0]
        if "Iconic" not in s.x.eigenschaft(start, "WM_STATE"):
            raise Fehlschlag(f"für X nicht minimiert: {s.x.eigenschaft(start, 'WM_STATE')!r}")
        s.pruefe_kein_rechner()
    with s.schritt("über die Taskleiste wiederhergestellt, in seiner Größe"):
        s.x.werkzeug("xdotool", "windowactivate", str(start.id))
        start = s.warte_auf_fenster(sz.START_TITEL)
        pruefe_windowsfenster(s, sz.START_TITEL, ikonisch=False,
                              groesse=s.groesse(sz.START_GROESSE))
    with s.schritt("Windows hat den Platz, den openbox ihm gab"):
        # Wine learns openbox's placement a little after X does; a click before that
        # would land where Windows still has the window.
        def gleich():
            x = s.aktuell(start)
            w = s.windows(sz.START_TITEL)
            return (len(w) == 1 and w[0].innen[:2] == (x.x, x.y)), f"X {x}, Windows {w}"
        s.x.warte("Windows und X gleich", gleich)
    s.beenden_ueber_knopf(s.aktuell(start))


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


# name: (scenario, show command for the starter, user locale)
SZENARIEN = {
    "start": (sz.szenario_start, None, None),
    "annehmen": (sz.szenario_annehmen, None, None),
    "rechnen": (sz.szenario_rechnen, None, None),
    "fehler": (szenario_fehler, None, None),
    "doppelenter": (sz.szenario_doppelenter, None, None),
    "verbergen": (sz.szenario_verbergen, None, None),
    "schliessfelder": (sz.szenario_schliessfelder, None, None),
    "schliessfeld_vorher": (sz.szenario_schliessfeld_vorher, None, None),
    "startzustand_3": (szenario_startzustand_3, 3, None),
    "startzustand_7": (szenario_startzustand_7, 7, None),
    "gebietsschema": (szenario_gebietsschema, None, GEBIETSSCHEMA),
    "trennerwechsel": (szenario_trennerwechsel, None, GEBIETSSCHEMA),
}


def fuehre_aus(name, args):
    funktion, anzeige, gebietsschema = SZENARIEN[name]
    sitzung = WeinXSitzung(args.ausgabe, args.ppi)
    praefix = None
    lauf = s = None
    bestanden = False
    try:
        sitzung.starte()
        praefix = Weinpraefix(args.vorlage, os.path.join(args.ausgabe, f"praefix-{name}"),
                              args.helfer, sitzung.umgebung, gebietsschema)
        sitzung.praefix = praefix
        lauf = Weinlauf(sitzung, praefix, args.programm, args.ausgabe, name, anzeige)
        s = WeinSzenario(name, sitzung, lauf, args.ausgabe, praefix)
        with s.schritt(f"eigenes Wine-Präfix mit LogPixels {args.ppi}"):
            praefix.lege_an(args.ppi)
        funktion(s)
        print(f"[{name}] bestanden", flush=True)
        bestanden = True
    except Uebersprungen as e:
        print(f"[{name}] übersprungen bei „{s.schritt.schritt}“: {e}", flush=True)
        bestanden = None
    except Fehlschlag as e:
        melde(f"[{name}] FEHLGESCHLAGEN bei „{s.schritt.schritt if s else 'Start'}“: {e}")
    except Exception:
        melde(f"[{name}] FEHLGESCHLAGEN bei „{s.schritt.schritt if s else 'Start'}“:\n"
              f"{traceback.format_exc()}")
    finally:
        if bestanden is False and s:
            sz.berichte_fehlschlag(s)
        if lauf:
            lauf.abbrechen()
        if praefix:
            praefix.beende()
        sitzung.beende()
    return bestanden


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--programm", required=True, help="quelvo-brisalo.exe")
    p.add_argument("--helfer", required=True,
                   help="directory of our Win32 helpers (fensterauskunft.exe, ...)")
    p.add_argument("--vorlage", required=True, help="the prepared Wine prefix (made on first use)")
    p.add_argument("--ausgabe", required=True, help="directory for logs and screenshots")
    p.add_argument("--ppi", type=int, choices=(96, 120, 144), default=120,
                   help="screen resolution, set as Windows' LogPixels and as Xft.dpi")
    p.add_argument("szenarien", nargs="*", metavar="SZENARIO",
                   help="one of " + ", ".join(SZENARIEN) + "; all when none is named")
    args = p.parse_args()
    unbekannt = [n for n in args.szenarien if n not in SZENARIEN]
    if unbekannt:
        p.error("unbekanntes Szenario: " + ", ".join(unbekannt))
    for werkzeug in ("wine", "wineserver", "wineboot", "Xvfb", "openbox", "xdotool", "xclip",
                     "xwininfo", "xprop", "xrdb", "import"):
        if not shutil.which(werkzeug):
            melde(f"{werkzeug} fehlt: scripts/install-deps installiert es")
            return 1
    args.programm = os.path.abspath(args.programm)
    os.makedirs(args.ausgabe, exist_ok=True)
    ergebnisse = [fuehre_aus(n, args) for n in args.szenarien or SZENARIEN]
    if False in ergebnisse:
        return 1
    return UEBERSPRUNGEN if None in ergebnisse else 0


if __name__ == "__main__":
    sys.exit(main())
