#!/usr/bin/env python3
"""The installer in a fresh Wine prefix, as a user without administrator rights runs it:
a silent install (/S); the program, its uninstaller, the Start-menu entry and the
"Apps & Features" entry in place; the program started through its Start-menu entry
shows its agreement window at its place; while it runs, installer and uninstaller
refuse, silently with exit code 3, asked with a German question that can be
cancelled, and change nothing; once it has ended, a silent uninstall; and then
nothing of it left in the user's files or in the registry.

    installation.py --setup EXE --helfer DIR --vorlage PREFIX --ausgabe DIR
                    --version X.Y.Z --hersteller NAME --produkt NAME
"""

import argparse
import os
import re
import subprocess
import sys

# First: these make the Linux harness (tests/e2e) importable.
from weinlauf import WeinSzenario, WeinXSitzung
from weinpraefix import Weinpraefix

import programmdaten
from durchlauf import Durchlauf
from programmlauf import Programmlauf
from szenario import berichte_fehlschlag
from xsitzung import Fehlschlag

UNINSTALL = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall"
# Named after the product (--produkt), set by main(): the Apps & Features entry, and below
# the user's profile folder the program's folder and its Start-menu shortcut.
PRODUKT = EINTRAG = PROGRAMMORDNER = VERKNUEPFUNG = None


def benenne(produkt):
    global PRODUKT, EINTRAG, PROGRAMMORDNER, VERKNUEPFUNG
    PRODUKT = produkt
    EINTRAG = UNINSTALL + "\\" + produkt
    PROGRAMMORDNER = ["AppData", "Local", "Programs", produkt]
    VERKNUEPFUNG = ["AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                    produkt + ".lnk"]

PPI = 120
# The exit code of an installer or uninstaller that found the program running.
LAEUFT = 3


def dateien(wurzel):
    """Every file and folder below wurzel, as paths relative to it."""
    gefunden = set()
    for ordner, unterordner, namen in os.walk(wurzel):
        for name in unterordner + namen:
            gefunden.add(os.path.relpath(os.path.join(ordner, name), wurzel))
    return gefunden


def registerwerte(ausgabe):
    """The values of one key as `reg query` prints them: {name: data}."""
    return {m.group(1): m.group(2).strip() for m in
            re.finditer(r"^\s+(\S+)\s+REG_\w+\s+(.*)$", ausgabe, re.MULTILINE)}


class Installation:
    def __init__(self, s, args):
        self.s = s
        self.args = args
        self.praefix = s.praefix
        self.nutzer = None  # the user's profile folder in the prefix

    def pfad(self, teile):
        return os.path.join(self.nutzer, *teile)

    def im_praefix(self, windows_pfad):
        """A C:\\ path of the prefix as a file of the build machine."""
        laufwerk, _, rest = windows_pfad.strip('"').partition(":\\")
        if laufwerk.upper() != "C":
            raise Fehlschlag(f"nicht auf C: {windows_pfad!r}")
        return os.path.join(self.praefix.pfad, "drive_c", *rest.split("\\"))

    def eintrag(self):
        """The Apps & Features entry, or None when there is none."""
        try:
            return registerwerte(self.praefix.wine("reg", "query", EINTRAG))
        except Fehlschlag:
            return None

    def bestand(self):
        """What is there of the user: the files below the profiles, the uninstall entries."""
        try:
            eintraege = self.praefix.wine("reg", "query", UNINSTALL)
        except Fehlschlag:
            eintraege = ""  # a fresh prefix has no such key yet
        return (dateien(os.path.join(self.praefix.pfad, "drive_c", "users")),
                sorted(re.findall(r"^HKEY\S*\\Uninstall\\(.+)$", eintraege, re.MULTILINE)))

    def laufen(self):
        s = self.s
        with s.schritt("vorher: die Dateien des Benutzers und die Einträge unter Uninstall"):
            vorher = self.bestand()
            profile = [os.path.join(self.praefix.pfad, "drive_c", "users", n)
                       for n in os.listdir(os.path.join(self.praefix.pfad, "drive_c", "users"))
                       if n != "Public"]
            if len(profile) != 1:
                raise Fehlschlag(f"erwartet ein Benutzerprofil, gesehen {profile}")
            self.nutzer = profile[0]
            if self.eintrag() is not None:
                raise Fehlschlag(f"{EINTRAG} gibt es schon vor der Installation")
        with s.schritt("stille Installation (/S)"):
            self.praefix.wine(self.args.setup, "/S", frist=120)
        with s.schritt("Programm, Deinstallationsprogramm und Startmenüeintrag da"):
            for teile in (PROGRAMMORDNER + ["quelvo-brisalo.exe"],
                          PROGRAMMORDNER + ["deinstallieren.exe"], VERKNUEPFUNG):
                if not os.path.isfile(self.pfad(teile)):
                    raise Fehlschlag(f"fehlt: {self.pfad(teile)}")
        with s.schritt(f"Eintrag unter Apps & Features ({EINTRAG})"):
            self.pruefe_eintrag()
        start = self.starte_ueber_startmenue()
        self.solange_es_laeuft()
        with s.schritt('"Programm beenden": das Programm endet'):
            s.x.fokussiere_wie_fensterverwaltung(start)
            s.x.klicke_mitte(start, s.g(s.entwurf.btn_beenden))
            s.x.warte("Programm beendet", lambda: (not s.windows(s.entwurf.start_titel, False),
                                                   s.bildschirm()))
        with s.schritt("stille Deinstallation (/S)"):
            # The uninstaller runs from a copy of itself in the user's temporary folder
            # and returns at once; the session ends when that copy is done.
            self.praefix.wine(self.pfad(PROGRAMMORDNER + ["deinstallieren.exe"]), "/S")
            self.praefix.warte_auf_server(frist=120)
        with s.schritt("nachher: nichts mehr da, weder Dateien noch Eintrag"):
            nachher = self.bestand()
            dazu = sorted(nachher[0] - vorher[0])
            weg = sorted(vorher[0] - nachher[0])
            # What NSIS itself leaves: its uninstaller runs from a copy of itself in a
            # folder of the user's temporary folder; the copy goes, the folder stays,
            # empty, with no removal at the next restart registered.
            nsis = [d for d in dazu if re.fullmatch(r"[^/]+/Temp/~nsu[^/]*\.tmp", d)
                    and not os.listdir(os.path.join(self.praefix.pfad, "drive_c", "users", d))]
            if nsis:
                print(f"  (leerer Ordner des NSIS-Deinstallationsprogramms geblieben: {nsis})",
                      flush=True)
            dazu = [d for d in dazu if d not in nsis]
            if dazu or weg or nachher[1] != vorher[1]:
                raise Fehlschlag(f"geblieben: {dazu}; verschwunden: {weg}; Einträge unter "
                                 f"Uninstall vorher {vorher[1]}, nachher {nachher[1]}")

    def pruefe_eintrag(self):
        werte = self.eintrag()
        if werte is None:
            raise Fehlschlag("kein Eintrag")
        programm = self.pfad(PROGRAMMORDNER + ["quelvo-brisalo.exe"])
        deinstallieren = self.pfad(PROGRAMMORDNER + ["deinstallieren.exe"])
        # name: (what it must say, or the installed file it must name)
        erwartet = {
            "DisplayName": PRODUKT,
            "Publisher": self.args.hersteller,
            "DisplayVersion": self.args.version,
            "DisplayIcon": (programm, r'^"([^"]+)",0$'),
            "UninstallString": (deinstallieren, r'^"([^"]+)"$'),
        }
        for name, soll in erwartet.items():
            wert = werte.get(name)
            if isinstance(soll, str):
                if wert != soll:
                    raise Fehlschlag(f"{name}: erwartet {soll!r}, gesehen {wert!r}")
                continue
            datei, muster = soll
            m = re.match(muster, wert or "")
            if not m or os.path.realpath(self.im_praefix(m.group(1))) != os.path.realpath(datei):
                raise Fehlschlag(f"{name}: {wert!r} nennt nicht {datei}")

    def starte_ueber_startmenue(self):
        """As a click on the entry does: Wine's start resolves the shortcut and returns."""
        s = self.s
        with s.schritt("über den Startmenüeintrag gestartet: Zustimmungsfenster an seinem Platz"):
            s.lauf.starte("start", "/unix", self.pfad(VERKNUEPFUNG),
                          zusatzumgebung=self.praefix.umgebung)
            start = s.x.warte(f'ein sichtbares Fenster "{s.entwurf.start_titel}"', lambda: (
                (s.mit_titel(s.entwurf.start_titel) or [None])[0], s.bildschirm()), frist=60)
            s.pruefe_platz(start, s.entwurf.start_position, s.entwurf.start_groesse)
            s.foto("installiert.png")
        return start

    def stand(self):
        """What an installer or uninstaller could change: the installed files with
        their contents and times, and the Apps & Features entry."""
        ordner = self.pfad(PROGRAMMORDNER)
        dateien_ = {}
        for teile in (PROGRAMMORDNER + ["quelvo-brisalo.exe"],
                      PROGRAMMORDNER + ["deinstallieren.exe"], VERKNUEPFUNG):
            pfad = self.pfad(teile)
            dateien_[pfad] = os.stat(pfad).st_mtime_ns if os.path.exists(pfad) else None
        return dateien_, sorted(os.listdir(ordner)), self.eintrag()

    def solange_es_laeuft(self):
        s = self.s
        vorher = self.stand()
        deinstallieren = self.pfad(PROGRAMMORDNER + ["deinstallieren.exe"])
        ordner_windows = "C:\\users\\" + os.path.basename(self.nutzer) + "\\" + \
            "\\".join(PROGRAMMORDNER)
        for name, befehl in (
                ("stille Installation (/S)", [self.args.setup, "/S"]),
                # _?= runs the uninstaller where it is, so its exit code is its own.
                ("stille Deinstallation (/S)", [deinstallieren, "/S", f"_?={ordner_windows}"])):
            with s.schritt(f"{name}, während das Programm läuft: Code {LAEUFT}, nichts geändert"):
                code, _, fehler = self.praefix.wine_mit_code(*befehl, frist=120)
                if code != LAEUFT:
                    raise Fehlschlag(f"Code {code}, erwartet {LAEUFT}: {fehler.strip()}")
                if self.stand() != vorher:
                    raise Fehlschlag(f"geändert: vorher {vorher}, nachher {self.stand()}")
                s.windowsfenster(s.entwurf.start_titel)  # still running (start returned at once)
        with s.schritt("Deinstallation mit Oberfläche: die Frage, abgebrochen, nichts geändert"):
            befehl = ["wine", deinstallieren, f"_?={ordner_windows}"]
            frage = subprocess.Popen(befehl, env=self.praefix.env(), stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                box = s.x.warte("die Frage des Deinstallationsprogramms", lambda: (
                    next((f for f in s.x.sichtbare() if "Deinstallation" in f.titel), None),
                    s.bildschirm()), frist=60)
                s.x.warte_auf_fokus(box)
                # Wine's message box copies nothing with Ctrl+C: the picture shows the text.
                s.foto("deinstallation-laeuft.png", box)
                s.x.tasten("Escape")
                code = frage.wait(timeout=60)
            finally:
                if frage.poll() is None:
                    frage.kill()
            if code != LAEUFT or self.stand() != vorher:
                raise Fehlschlag(f"Code {code}; vorher {vorher}, nachher {self.stand()}")
            s.windowsfenster(s.entwurf.start_titel)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--setup", required=True, help="quelvo-brisalo-<version>-setup.exe")
    p.add_argument("--helfer", required=True, help="directory of our Win32 helpers")
    p.add_argument("--vorlage", required=True, help="the prepared Wine prefix (made on first use)")
    p.add_argument("--ausgabe", required=True, help="directory for logs and screenshots")
    p.add_argument("--version", required=True, help="the version the entry must name")
    p.add_argument("--hersteller", required=True, help="the publisher the entry must name")
    p.add_argument("--produkt", required=True, help="the product name, the application's title")
    args = p.parse_args()
    benenne(args.produkt)
    entwurf = programmdaten.entwurf(args.setup)
    args.setup = os.path.abspath(args.setup)
    os.makedirs(args.ausgabe, exist_ok=True)

    sitzung = WeinXSitzung(args.ausgabe, PPI)
    lauf = Programmlauf(sitzung, "wine", args.ausgabe, "installation")
    s = None
    with Durchlauf("installation", lambda: s.schritt.schritt if s else "Start",
                   lambda: s and berichte_fehlschlag(s)) as d:
        d.aufraeumen(sitzung.beende)
        sitzung.starte()
        praefix = Weinpraefix(args.vorlage, os.path.join(args.ausgabe, "praefix"),
                              args.helfer, sitzung.umgebung)
        d.aufraeumen(praefix.beende)
        d.aufraeumen(lauf.abbrechen)
        sitzung.praefix = praefix
        s = WeinSzenario("installation", sitzung, lauf, args.ausgabe, entwurf, praefix)
        with s.schritt(f"eigenes Wine-Präfix mit LogPixels {PPI}"):
            praefix.lege_an(PPI)
        Installation(s, args).laufen()
    return 0 if d.bestanden else 1


if __name__ == "__main__":
    sys.exit(main())
