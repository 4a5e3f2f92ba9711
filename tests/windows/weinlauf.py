"""The Windows program under Wine, seen and driven as tests/e2e/szenarien.py drives the
Linux one: through X (xdotool, xclip, xwininfo), with the places and sizes of the
windows and their state taken from Windows itself (weinpraefix.py)."""

import os

# First: weinpraefix makes the Linux harness (tests/e2e) importable.
from weinpraefix import windows_pfad

from programmlauf import Programmlauf
from szenario import Szenario
from xsitzung import Fehlschlag, XSitzung


class WeinXSitzung(XSitzung):
    """The X session under openbox, with what differs for a program under Wine."""

    def __init__(self, arbeitsverzeichnis, ppi):
        super().__init__(arbeitsverzeichnis, ppi=ppi, fensterverwaltung=True)
        self.praefix = None  # set once the scenario's prefix exists

    def lege_in_zwischenablage(self, text):
        """Laid by a program in the prefix (see Zwischenablage.cpp), then seen through X."""
        self.praefix.hilfsprogramm("zwischenablage.exe", text)
        self.warte("Text in der Zwischenablage",
                   lambda: (self._zwischenablage() == text, self._zwischenablage()))


class Unmarkiert(int):
    """A show command the starter passes without STARTF_USESHOWWINDOW, the flag that
    tells Windows to take it."""


class Weinlauf(Programmlauf):
    """One run of the .exe, directly or through starter.exe with a show command, as a
    shortcut set to "Maximiert" or "Minimiert" starts it. wine ends with the Windows
    program's exit code; the starter waits for the program and ends with its code."""

    def __init__(self, sitzung, praefix, programm, ausgabe, name, anzeige=None):
        super().__init__(sitzung, "wine", ausgabe, name)
        self.praefix = praefix
        self.exe = programm
        self.anzeige = anzeige

    def starte(self, *argumente, zusatzumgebung=None):
        if self.anzeige is None:
            vorsatz = [self.exe]
        else:
            kennzeichen = ["--unmarkiert"] if isinstance(self.anzeige, Unmarkiert) else []
            vorsatz = [os.path.join(self.praefix.helfer, "starter.exe"), *kennzeichen,
                       str(self.anzeige), windows_pfad(self.exe)]
        super().starte(*vorsatz, *argumente,
                       zusatzumgebung={**self.praefix.umgebung, **(zusatzumgebung or {})})


class WeinSzenario(Szenario):
    """A scenario of szenarien.py whose checks of place, size and state ask Windows."""

    def __init__(self, name, sitzung, lauf, ausgabe, entwurf, praefix):
        super().__init__(name, sitzung, lauf, ausgabe, entwurf)
        self.praefix = praefix

    def windows(self, titel, nur_sichtbare=True):
        """The forms and boxes of that title; the application's own window, which
        holds the task-bar entry under the program's title, is asked for apart."""
        return [f for f in self.praefix.fenster(titel)
                if (f.sichtbar or not nur_sichtbare) and not f.anwendung]

    def anwendungsfenster(self):
        """The application's own window: the one that holds the task-bar entry."""
        gefunden = [f for f in self.praefix.fenster(self.entwurf.meldung_titel) if f.anwendung]
        if len(gefunden) != 1:
            raise Fehlschlag(f"erwartet ein Anwendungsfenster, Windows meldet {gefunden}")
        return gefunden[0]

    def windowsfenster(self, titel):
        """The one visible window of that title, as Windows has it."""
        def eines():
            gefunden = self.windows(titel)
            return (gefunden[0] if len(gefunden) == 1 else None), gefunden
        return self.x.warte(f'Windows kennt genau ein sichtbares Fenster "{titel}"', eines)

    def pruefe_platz(self, fenster, position, entwurfsgroesse):
        """The outer rectangle at its designed place as Windows reports it (under a
        window manager X sees only the client and the manager's own frame), the client
        at its scaled size both in Windows and on the X screen."""
        groesse = self.groesse(entwurfsgroesse)
        w = self.windowsfenster(fenster.titel)
        if w.ecke != position or w.groesse != groesse or w.ppi != self.x.ppi:
            raise Fehlschlag(f"erwartet Rahmen an {position}, Innenfläche {groesse} bei "
                             f"{self.x.ppi} ppi; Windows meldet {w}")
        if (fenster.breite, fenster.hoehe) != groesse:
            raise Fehlschlag(f"auf dem X-Bildschirm {fenster}, erwartet {groesse}")

    def pruefe_fest_mit_symbol(self, fenster, entwurfsgroesse=None):
        """Under Wine X has the window's class and icon from Wine, not from the program.
        What Windows must show: a fixed dialog frame with a close box only, whose system
        menu offers moving and closing; the window owned by the application's window,
        which alone has the task-bar entry, under the program's title."""
        w = self.windowsfenster(fenster.titel)
        pruefe_dialograhmen(w)
        if w.taskleiste or w.besitzer != self.entwurf.meldung_titel:
            raise Fehlschlag(f"eigener Eintrag in der Taskleiste oder nicht im Besitz der "
                             f"Anwendung: {w}")
        self.pruefe_taskleiste()

    def pruefe_taskleiste(self):
        """One entry in the task bar, the application's, titled with the program's title."""
        eintraege = self.praefix.taskleiste()
        if len(eintraege) != 1 or not eintraege[0].anwendung or \
                eintraege[0].titel != self.entwurf.meldung_titel:
            raise Fehlschlag(f'erwartet genau einen Eintrag "{self.entwurf.meldung_titel}" in der '
                             f"Taskleiste, Windows meldet {eintraege}")

    def pruefe_modal_fuer(self, meldung, fenster):
        """The box belongs to the window it reports for, as Windows has it, with a
        fixed dialog frame and no task-bar entry of its own."""
        w = self.windowsfenster(meldung.titel)
        if w.besitzer != fenster.titel:
            raise Fehlschlag(f'Meldung gehört zu "{w.besitzer}", nicht zu "{fenster.titel}"')
        pruefe_dialograhmen(w)
        self.pruefe_taskleiste()


# Window styles (winuser.h).
WS_THICKFRAME = 0x00040000
WS_MINIMIZEBOX = 0x00020000
WS_MAXIMIZEBOX = 0x00010000
WS_SYSMENU = 0x00080000
WS_CAPTION = 0x00C00000
# What a fixed dialog frame's system menu offers, in Wine's German.
DIALOGMENUE = ("Verschieben", "Schließen")


def pruefe_dialograhmen(w):
    """A fixed frame with a caption and a close box, no sizing border, no minimise or
    maximise box, and a system menu that moves and closes only."""
    if w.stil & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX) or \
            (w.stil & (WS_CAPTION | WS_SYSMENU)) != WS_CAPTION | WS_SYSMENU:
        raise Fehlschlag(f"kein fester Dialograhmen: Stil 0x{w.stil:08x}")
    if w.menue is not None and w.menue != DIALOGMENUE:
        raise Fehlschlag(f"Systemmenü {w.menue}, erwartet {DIALOGMENUE}")
