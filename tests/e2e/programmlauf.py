"""One run of the real executable in an XSitzung, optionally under Valgrind's memcheck, or
through an emulator (qemu-user) where it is built for another processor."""

import os
import re
import subprocess

from xsitzung import Fehlschlag

# Exit code memcheck uses when it found an error; the program itself returns 0 once it
# has opened a display (1 only when it could open none, see ohne_anzeige.py).
MEMCHECK_FEHLERCODE = 97


class Programmlauf:
    def __init__(self, sitzung, programm, ausgabe, name, unterdrueckungen=None, emulator=None):
        self.sitzung = sitzung
        self.programm = programm
        self.emulator = emulator
        self.protokoll = os.path.join(ausgabe, f"{name}.log")
        self.memcheck_protokoll = (os.path.join(ausgabe, f"{name}.memcheck.log")
                                   if unterdrueckungen else None)
        self.unterdrueckungen = unterdrueckungen
        self.prozess = None

    def starte(self, *argumente, zusatzumgebung=None):
        befehl = [*([self.emulator] if self.emulator else []), self.programm, *argumente]
        if self.unterdrueckungen:
            befehl = ["valgrind", "--tool=memcheck", "--leak-check=full",
                      "--show-leak-kinds=definite", "--errors-for-leak-kinds=definite",
                      f"--error-exitcode={MEMCHECK_FEHLERCODE}", "--num-callers=40",
                      f"--suppressions={self.unterdrueckungen}", "--gen-suppressions=all",
                      f"--log-file={self.memcheck_protokoll}", *befehl]
        with open(self.protokoll, "w") as ausgabe:
            self.prozess = subprocess.Popen(befehl,
                                            env={**self.sitzung.umgebung,
                                                 **(zusatzumgebung or {})},
                                            stdin=subprocess.DEVNULL, stdout=ausgabe,
                                            stderr=subprocess.STDOUT)

    def laeuft(self):
        return self.prozess is not None and self.prozess.poll() is None

    def pruefe_laeuft(self, wann):
        if not self.laeuft():
            raise Fehlschlag(f"das Programm endete {wann} (Code {self.prozess.returncode})")

    def erwarte_ende(self, frist=30, beobachte=None):
        """Waits for the process to end by itself and checks its exit code is 0.

        beobachte() runs on every poll while it is still running (for instance to
        see that no window appears that never should)."""
        def beendet():
            if beobachte:
                beobachte()
            code = self.prozess.poll()
            return code is not None, "Prozess läuft noch; Fenster: " + ", ".join(
                str(f) for f in self.sitzung.sichtbare())

        self.sitzung.warte("Ende des Programms", beendet, frist)
        code = self.prozess.returncode
        if code == MEMCHECK_FEHLERCODE and self.memcheck_protokoll:
            raise Fehlschlag(f"memcheck meldet Fehler: {self.memcheck_zusammenfassung()}"
                             f" (Einzelheiten: {self.memcheck_protokoll})")
        if code != 0:
            raise Fehlschlag(f"Exit-Code {code} statt 0")

    def memcheck_zusammenfassung(self):
        try:
            with open(self.memcheck_protokoll, errors="replace") as f:
                text = f.read()
        except OSError:
            return "kein Protokoll"
        zeilen = re.findall(r"==\d+== (ERROR SUMMARY.*|\s+definitely lost.*)", text)
        return "; ".join(z.strip() for z in zeilen) or "keine Zusammenfassung"

    def abbrechen(self):
        if self.laeuft():
            self.prozess.kill()
            self.prozess.wait()

    def ausgabe(self, zeilen=30):
        try:
            with open(self.protokoll, errors="replace") as f:
                return "".join(f.readlines()[-zeilen:])
        except OSError:
            return ""
