"""A Wine prefix of its own for one scenario, and what Windows itself says in it.

Every scenario gets a fresh copy of one prepared prefix (wineboot once, about
10 s; a copy takes about 1 s), so runs never see each other's registry or files
and may run side by side. The screen resolution is set as Windows sets it, in the
user's LogPixels (HKCU\\Control Panel\\Desktop, which Wine 8 reads before the
hardware profile's), before any program of the scenario starts.

The window facts come from our own Win32 helpers (tests/windows/*.cpp), run in the
same prefix: under Wine the X window manager draws the frames and Wine maps them
back onto Windows' own, so X is not asked where Windows has a window.
"""

import fcntl
import os
import re
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass

# The Linux harness, which the scenarios under Wine reuse.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from xsitzung import Fehlschlag

# No questions for Mono or Gecko; and no desktop entries of the build machine's user
# for the Start-menu entries an installer makes (winemenubuilder).
WEINUMGEBUNG = {"WINEDEBUG": "-all",
                "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d"}


def windows_pfad(pfad):
    """A file of the build machine as Windows programs in the prefix name it (Z: is /)."""
    return "Z:" + os.path.abspath(pfad).replace("/", "\\")


def bereite_vorlage(vorlage, umgebung):
    """Makes the prepared prefix once; the lock lets scenarios started together wait."""
    os.makedirs(os.path.dirname(vorlage), exist_ok=True)
    with open(vorlage + ".lock", "w") as sperre:
        fcntl.flock(sperre, fcntl.LOCK_EX)
        if os.path.exists(os.path.join(vorlage, ".bereit")):
            return
        shutil.rmtree(vorlage, ignore_errors=True)
        env = {**umgebung, **WEINUMGEBUNG, "WINEPREFIX": vorlage}
        subprocess.run(["wineboot", "--init"], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=300, check=True)
        subprocess.run(["wineserver", "--wait"], env=env, timeout=300, check=True)
        open(os.path.join(vorlage, ".bereit"), "w").close()


@dataclass(frozen=True)
class Windowsfenster:
    """A top-level window as Windows has it: aussen its rectangle (GetWindowRect, as
    left, top, right, bottom), innen its client area (left, top on screen, width,
    height), normal its rectangle when restored (GetWindowPlacement), anwendung whether
    it is the program's own window that holds its task-bar entry, stil its GWL_STYLE,
    bedienbar whether it takes input (a modal box's owners do not), ebene how many
    top-level windows lie above it (0: the top of Windows' Z order), menue its system
    menu's commands (None when Windows gives none)."""
    aussen: tuple
    innen: tuple
    gezoomt: bool
    ikonisch: bool
    sichtbar: bool
    vorn: bool
    taskleiste: bool
    ppi: int
    klasse: str
    anwendung: bool
    stil: int
    normal: tuple
    bedienbar: bool
    ebene: int
    menue: tuple
    titel: str
    besitzer: str

    @property
    def ecke(self):
        return self.aussen[:2]

    @property
    def groesse(self):
        return self.innen[2:]


def lies_auskunft(text):
    """Parses the lines of fensterauskunft.exe."""
    fenster = []
    for zeile in text.splitlines():
        kopf, _, rest = zeile.partition(" menue=")
        menue, _, rest = rest.partition(" titel=")
        titel, _, besitzer = rest.partition(" besitzer=")
        werte = dict(re.findall(r"(\w+)=(\S+)", kopf))
        if "aussen" not in werte:
            continue
        zahlen = {k: tuple(int(z) for z in werte[k].split(","))
                  for k in ("aussen", "innen", "normal")}
        fenster.append(Windowsfenster(
            zahlen["aussen"], zahlen["innen"],
            *(werte[k] == "1" for k in ("gezoomt", "ikonisch", "sichtbar", "vorn",
                                        "taskleiste")),
            int(werte["ppi"]), werte["klasse"], werte["eintrag"] == "1", int(werte["stil"], 16),
            zahlen["normal"], werte["bedienbar"] == "1", int(werte["ebene"]),
            None if menue == "-" else tuple(menue.split("|")), titel, besitzer))
    return fenster


class Weinpraefix:
    """A copy of the prepared prefix for one scenario, removed when it ends."""

    def __init__(self, vorlage, ziel, helfer, umgebung, gebietsschema=None):
        self.vorlage = vorlage
        self.pfad = ziel
        self.helfer = helfer
        # Wine takes the user's locale from the Unix one of each process it starts.
        self.umgebung = {**WEINUMGEBUNG, "WINEPREFIX": ziel,
                         **({"LC_ALL": gebietsschema} if gebietsschema else {})}
        self._basis = umgebung

    def lege_an(self, ppi, schreibtisch=None):
        """schreibtisch: "BxH" runs every program of the prefix on Wine's own desktop of
        that size, one X window in which Wine manages the windows as Windows does."""
        bereite_vorlage(self.vorlage, self._basis)
        self.entferne()
        subprocess.run(["cp", "-a", self.vorlage, self.pfad], check=True, timeout=300)
        self.wine("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                  "/t", "REG_DWORD", "/d", str(ppi), "/f")
        if schreibtisch:
            self.wine("reg", "add", r"HKCU\Software\Wine\Explorer", "/v", "Desktop",
                      "/d", "Default", "/f")
            self.wine("reg", "add", r"HKCU\Software\Wine\Explorer\Desktops", "/v", "Default",
                      "/d", schreibtisch, "/f")
        # A Wine session takes the resolution as it starts: this one ends, and the
        # scenario's first program starts the next.
        self.warte_auf_server()

    def env(self, zusatz=None):
        return {**self._basis, **self.umgebung, **(zusatz or {})}

    def wine(self, *befehl, frist=60):
        """Runs a Windows program (or Wine's own command) in the prefix; its output."""
        code, ausgabe, fehler = self.wine_mit_code(*befehl, frist=frist)
        if code != 0:
            raise Fehlschlag(f"wine {' '.join(befehl)} endete mit {code}: {fehler.strip()}")
        return ausgabe

    def wine_mit_code(self, *befehl, frist=60):
        """Runs a Windows program in the prefix; its exit code, output and error output.

        The output goes through files, not pipes: the first program of a session
        starts Wine's desktop and services, which inherit its output and keep a pipe
        open long after the program itself has ended."""
        with tempfile.TemporaryFile() as aus, tempfile.TemporaryFile() as fehler:
            code = subprocess.run(["wine", *befehl], env=self.env(), stdout=aus,
                                  stderr=fehler, stdin=subprocess.DEVNULL,
                                  timeout=frist).returncode
            aus.seek(0)
            fehler.seek(0)
            return (code, aus.read().decode("utf-8", errors="replace"),
                    fehler.read().decode(errors="replace"))

    def hilfsprogramm(self, name, *argumente, frist=60):
        return self.wine(os.path.join(self.helfer, name), *argumente, frist=frist)

    def starte_hilfsprogramm(self, name, *argumente, ausgabe):
        """Starts a helper that keeps running; its output goes to the file ausgabe."""
        with open(ausgabe, "w") as datei:
            return subprocess.Popen(["wine", os.path.join(self.helfer, name), *argumente],
                                    env=self.env(), stdin=subprocess.DEVNULL, stdout=datei,
                                    stderr=subprocess.STDOUT)

    def fenster(self, titel):
        """The top-level windows with exactly this title, as Windows has them."""
        return lies_auskunft(self.hilfsprogramm("fensterauskunft.exe", titel))

    def taskleiste(self):
        """Every window that gets a button in the task bar, as Windows has them."""
        return lies_auskunft(self.hilfsprogramm("fensterauskunft.exe", "--taskleiste"))

    def warte_auf_server(self, frist=120):
        """Waits until every process of the prefix has ended and the server with them."""
        subprocess.run(["wineserver", "--wait"], env=self.env(), timeout=frist)

    def beende(self):
        """Ends every process of this prefix (only ours run in it), then removes it."""
        if os.path.isdir(self.pfad):
            subprocess.run(["wineserver", "--kill"], env=self.env(), timeout=60)
            subprocess.run(["wineserver", "--wait"], env=self.env(), timeout=60)
        self.entferne()

    def entferne(self):
        shutil.rmtree(self.pfad, ignore_errors=True)
