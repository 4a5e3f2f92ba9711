"""A real X server for one scenario, and the hands and eyes of the person using it.

Each scenario gets its own Xvfb at a pinned screen size, its resolution set as desktops
set it: the X resource Xft.dpi (xrdb), which is what Qt reads on X11. By default no
window manager runs: a window's outer position is then its own position, so the checks
see exactly where the program placed its windows, and every activation the program
asks for itself is visible as the X input focus. The three things a window manager
would do that the program relies on, focusing a newly mapped window, raising a window
the user clicks and sending the close request of a window's close box, are done
explicitly by the scenario (fokussiere_wie_fensterverwaltung, hebe_wie_fensterverwaltung,
schliessfeld) where a person's desktop would do them. With openbox (or xfwm4) the same
steps run under a real window manager, which frames the windows (_NET_FRAME_EXTENTS)
and keeps the hidden ones as withdrawn clients.

A D-Bus session bus runs beside it, as on any desktop.

Only the X tools a person's actions stand for are used: xdotool (mouse, keyboard),
xclip (the clipboard), xwininfo (what is on screen), ImageMagick import (screenshots).
Every wait polls a condition and is bounded; nothing relies on a fixed sleep.
"""

import contextlib
import ctypes
import ctypes.util
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass

BILDSCHIRM = "1280x1024x24"
PPI = 120


class Fehlschlag(Exception):
    """A scenario step did not hold; the message says which step and what was seen."""


def beende_dienst(prozess):
    """Ends a server the session started (X server, window manager, bus, compositor):
    politely first, by force when it does not go within ten seconds."""
    if prozess is None or prozess.poll() is not None:
        return
    prozess.terminate()
    try:
        prozess.wait(timeout=10)
    except subprocess.TimeoutExpired:
        prozess.kill()
        prozess.wait()


def warte(beschreibung, pruefung, frist):
    """Polls pruefung() until it returns something true; bounded by frist seconds.

    pruefung returns (ergebnis, gesehen): gesehen describes what was seen last,
    for the failure message.
    """
    ende = time.monotonic() + frist
    pause = 0.02
    while True:
        ergebnis, gesehen = pruefung()
        if ergebnis:
            return ergebnis
        if time.monotonic() > ende:
            raise Fehlschlag(f"{beschreibung}: nach {frist:.0f} s nicht erreicht; "
                             f"zuletzt gesehen: {gesehen}")
        time.sleep(pause)
        pause = min(pause * 2, 0.25)


@dataclass(frozen=True)
class Fenster:
    """A top-level window: x, y are its client area's place on screen; rand_links and
    rand_oben the width of the frame a window manager put around it."""
    id: int
    titel: str
    x: int
    y: int
    breite: int
    hoehe: int
    sichtbar: bool
    rand_links: int = 0
    rand_oben: int = 0

    @property
    def rahmen(self):
        """Where the outer frame starts: what the program asked for with its position."""
        return self.x - self.rand_links, self.y - self.rand_oben

    def __str__(self):
        zustand = "sichtbar" if self.sichtbar else "verborgen"
        rahmen = (f" Rahmen an {self.rahmen}"
                  if (self.rand_links, self.rand_oben) != (0, 0) else "")
        return (f'0x{self.id:x} "{self.titel}" {self.breite}x{self.hoehe}'
                f"+{self.x}+{self.y}{rahmen} {zustand}")


class Protokoll:
    """Names the current step, so a failure says where it happened."""

    def __init__(self, szenario):
        self.szenario = szenario
        self.schritt = "Vorbereitung"

    @contextlib.contextmanager
    def __call__(self, schritt):
        self.schritt = schritt
        print(f"[{self.szenario}] {schritt}", flush=True)
        try:
            yield
        except Fehlschlag:
            raise
        except Exception as e:  # a tool failed or timed out: still name the step
            raise Fehlschlag(f"{type(e).__name__}: {e}") from e


class XSitzung:
    """Xvfb with a free display number, and the X tools bound to it."""

    def __init__(self, arbeitsverzeichnis, zeitfaktor=1.0, ppi=PPI, fensterverwaltung=False):
        """fensterverwaltung: False for none, True or "openbox" for openbox, "xfwm4"."""
        self.zeitfaktor = zeitfaktor
        self.arbeitsverzeichnis = arbeitsverzeichnis
        self.ppi = ppi
        self.fensterverwaltung = ("openbox" if fensterverwaltung is True
                                  else fensterverwaltung)
        self._verwalter = None
        self._wm_fenster = None
        self._xvfb = None
        self._laufzeitverzeichnis = tempfile.mkdtemp(prefix="qb-e2e-")
        os.chmod(self._laufzeitverzeichnis, 0o700)
        self.umgebung = None
        self._bus = None
        self._zwischenablagen = []

    def frist(self, sekunden):
        return sekunden * self.zeitfaktor

    # --- server ---

    def starte(self):
        lesen, schreiben = os.pipe()
        protokoll = open(os.path.join(self.arbeitsverzeichnis, "xvfb.log"), "w")
        self._xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", BILDSCHIRM,
             "-dpi", str(self.ppi), "-nolisten", "tcp", "-noreset"],
            pass_fds=(schreiben,), stdout=protokoll, stderr=subprocess.STDOUT)
        os.close(schreiben)
        nummer = b""
        ende = time.monotonic() + self.frist(30)
        while not nummer.endswith(b"\n"):
            rest = ende - time.monotonic()
            if rest <= 0 or not select.select([lesen], [], [], rest)[0]:
                raise Fehlschlag("Xvfb nannte keine Bildschirmnummer")
            stueck = os.read(lesen, 16)
            if not stueck:
                raise Fehlschlag("Xvfb endete beim Start (siehe xvfb.log)")
            nummer += stueck
        os.close(lesen)

        # A clean desktop session: the X display and a runtime directory, none of
        # the Qt settings a developer's shell or the headless tests may carry.
        umgebung = {k: v for k, v in os.environ.items()
                    if not k.startswith(("QT_", "QML_", "WAYLAND_", "XDG_", "DBUS_"))}
        umgebung.update(DISPLAY=":" + nummer.decode().strip(),
                        XDG_RUNTIME_DIR=self._laufzeitverzeichnis, LC_ALL="C.UTF-8")
        umgebung.pop("XAUTHORITY", None)
        self.umgebung = umgebung
        self._starte_sitzungsbus()
        # -noreset keeps this for the whole run, as a desktop's settings daemon would.
        self.werkzeug("xrdb", "-nocpp", "-merge", eingabe=f"Xft.dpi:\t{self.ppi}\n".encode())
        if self.fensterverwaltung:
            self._starte_fensterverwaltung()

    # Each window manager's command, and the root window property it sets last as it
    # starts up: a window mapped before then may stay unmapped. openbox names its theme;
    # xfwm4 announces what it supports once its screen is managed.
    FENSTERVERWALTUNGEN = {
        "openbox": (["openbox", "--sm-disable"], "_OB_THEME"),
        "xfwm4": (["xfwm4", "--compositor=off"], "_NET_SUPPORTED"),
    }

    def _starte_fensterverwaltung(self):
        name = self.fensterverwaltung
        befehl, bereitschaft = self.FENSTERVERWALTUNGEN[name]
        protokoll = open(os.path.join(self.arbeitsverzeichnis, f"{name}.log"), "w")
        self._verwalter = subprocess.Popen(befehl, env=self.umgebung,
                                           stdin=subprocess.DEVNULL, stdout=protokoll,
                                           stderr=subprocess.STDOUT)

        def bereit():
            if self._verwalter.poll() is not None:
                raise Fehlschlag(f"{name} endete beim Start (siehe {name}.log)")
            wurzel = self.werkzeug("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", bereitschaft)
            m = re.search(r"window id # (0x[0-9a-f]+)", wurzel)
            if not m or f"{bereitschaft}(" not in wurzel:
                return None, wurzel.strip()
            return int(m.group(1), 16), ""
        self._wm_fenster = self.warte(f"{name} läuft", bereit, frist=30)

    def _starte_sitzungsbus(self):
        """A desktop session has a D-Bus session bus; without one, the D-Bus
        library would try to start one through X on its own (a forked child)."""
        self._bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            env=self.umgebung, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL)
        if not select.select([self._bus.stdout], [], [], self.frist(30))[0]:
            raise Fehlschlag("dbus-daemon nannte keine Adresse")
        adresse = self._bus.stdout.readline().decode().strip()
        if not adresse:
            raise Fehlschlag("dbus-daemon endete beim Start")
        self.umgebung["DBUS_SESSION_BUS_ADDRESS"] = adresse

    def beende(self):
        for p in self._zwischenablagen:
            if p.poll() is None:
                p.kill()
                p.wait()
        for dienst in (self._verwalter, self._bus, self._xvfb):
            beende_dienst(dienst)
        shutil.rmtree(self._laufzeitverzeichnis, ignore_errors=True)

    def werkzeug(self, *befehl, eingabe=None, frist=20):
        """Runs an X tool against this display; bounded, fails loudly."""
        ergebnis = subprocess.run(befehl, env=self.umgebung, input=eingabe,
                                  capture_output=True, timeout=self.frist(frist))
        if ergebnis.returncode != 0:
            raise Fehlschlag(f"{' '.join(befehl)} endete mit {ergebnis.returncode}: "
                             f"{ergebnis.stderr.decode(errors='replace').strip()}")
        return ergebnis.stdout.decode(errors="replace")

    # --- eyes ---

    def fenster(self):
        """All top-level windows with a title, topmost first. Under a window manager
        the program's windows sit inside the manager's frames, so the whole tree is read."""
        befehl = ("xwininfo", "-root", "-tree" if self.fensterverwaltung else "-children")
        # A window that closes while xwininfo walks the tree ends the walk (BadWindow, or
        # "Can't query window tree"); the next walk no longer meets it.
        for versuch in range(5):
            try:
                baum = self.werkzeug(*befehl)
                break
            except Fehlschlag as fehler:
                vergangen = "BadWindow" in str(fehler) or "Can't query window tree" in str(fehler)
                if not vergangen or versuch == 4:
                    raise
                time.sleep(0.05)
        liste = []
        for zeile in baum.splitlines():
            m = re.match(r'\s+(0x[0-9a-f]+) "(.*)": ', zeile)
            if not m or int(m.group(1), 16) == self._wm_fenster:
                continue
            info = self._fensterinfo(int(m.group(1), 16))
            if info:
                liste.append(Fenster(int(m.group(1), 16), m.group(2), *info))
        return liste

    def eigenschaft(self, fenster, name, format_=None):
        """An X property of the window as xprop prints it, without its type."""
        befehl = ["xprop", "-id", hex(fenster.id), "-notype"]
        if format_:
            befehl += ["-f", name, format_]
        return self.werkzeug(*befehl, name).strip()

    def _fensterinfo(self, wid):
        try:
            text = self.werkzeug("xwininfo", "-id", hex(wid))
        except Fehlschlag:
            return None  # gone between the listing and the query
        werte = {}
        for schluessel, muster in (("x", r"Absolute upper-left X:\s+(-?\d+)"),
                                   ("y", r"Absolute upper-left Y:\s+(-?\d+)"),
                                   ("b", r"Width:\s+(\d+)"), ("h", r"Height:\s+(\d+)"),
                                   ("z", r"Map State:\s+(\w+)")):
            m = re.search(muster, text)
            if not m:
                return None
            werte[schluessel] = m.group(1)
        sichtbar = werte["z"] == "IsViewable"
        rand = (0, 0)
        if self.fensterverwaltung and sichtbar:
            try:
                m = re.search(r"= (\d+), \d+, (\d+), \d+",
                              self.werkzeug("xprop", "-id", hex(wid), "_NET_FRAME_EXTENTS"))
            except Fehlschlag:
                return None
            if m:
                rand = (int(m.group(1)), int(m.group(2)))
        return (int(werte["x"]), int(werte["y"]), int(werte["b"]), int(werte["h"]),
                sichtbar, *rand)

    def sichtbare(self):
        return [f for f in self.fenster() if f.sichtbar]

    def fokus(self):
        """The window that has the keyboard focus (0 when none or the pointer root)."""
        try:
            return int(self.werkzeug("xdotool", "getwindowfocus", "-f").strip() or 0)
        except Fehlschlag:
            return 0

    def warte(self, beschreibung, pruefung, frist=20):
        """warte() with the session's time factor applied to frist."""
        return warte(beschreibung, pruefung, self.frist(frist))

    def warte_auf_fokus(self, fenster, frist=20):
        self.warte(f"Tastaturfokus auf {fenster}",
                   lambda: (self.fokus() == fenster.id, f"Fokus auf 0x{self.fokus():x}"),
                   frist)

    def titelleiste(self, fenster):
        """The pixels of the title bar a window manager drew above the window, as rows
        of (r, g, b) tuples: the frame's whole width, the rows between its top and the
        client area."""
        links, oben = fenster.rahmen
        breite, hoehe = fenster.breite + 2 * fenster.rand_links, fenster.rand_oben
        befehl = ["import", "-window", "root", "-crop", f"{breite}x{hoehe}+{links}+{oben}",
                  "-depth", "8", "rgb:-"]
        ergebnis = subprocess.run(befehl, env=self.umgebung, capture_output=True,
                                  timeout=self.frist(60))
        if ergebnis.returncode != 0 or len(ergebnis.stdout) != 3 * breite * hoehe:
            raise Fehlschlag(f"Titelleiste von {fenster} nicht lesbar: "
                             f"{ergebnis.stderr.decode(errors='replace').strip()}")
        roh = ergebnis.stdout
        return [[tuple(roh[i:i + 3]) for i in range(3 * breite * zeile, 3 * breite * (zeile + 1), 3)]
                for zeile in range(hoehe)]

    def bildschirmfoto(self, ziel, fenster=None):
        self.werkzeug("import", "-window", hex(fenster.id) if fenster else "root", ziel,
                      frist=60)

    # --- hands ---

    @contextlib.contextmanager
    def probefenster(self, titel, breite, hoehe):
        """A plain window of another client with that title and client size, mapped for
        as long as the block runs; yields its X id."""
        x11 = _xlib()
        verbindung = x11.XOpenDisplay(self.umgebung["DISPLAY"].encode())
        if not verbindung:
            raise Fehlschlag(f"keine Verbindung zu {self.umgebung['DISPLAY']}")
        try:
            fenster = x11.XCreateSimpleWindow(verbindung, x11.XDefaultRootWindow(verbindung),
                                              0, 0, breite, hoehe, 0, 0, 0xFFFFFF)
            name = titel.encode()
            x11.XStoreName(verbindung, fenster, name)
            x11.XChangeProperty(verbindung, fenster,
                                x11.XInternAtom(verbindung, b"_NET_WM_NAME", 0),
                                x11.XInternAtom(verbindung, b"UTF8_STRING", 0),
                                8, 0, name, len(name))  # PropModeReplace
            x11.XMapWindow(verbindung, fenster)
            x11.XFlush(verbindung)
            yield fenster
        finally:
            x11.XCloseDisplay(verbindung)  # destroys the window with the connection

    def klicke(self, fenster, x, y):
        """A left click at (x, y) in the window's client coordinates."""
        self.werkzeug("xdotool", "mousemove", "--sync", str(fenster.x + x),
                      str(fenster.y + y), "click", "1")

    def klicke_mitte(self, fenster, geometrie):
        x, y, b, h = geometrie
        self.klicke(fenster, x + b // 2, y + h // 2)

    def tasten(self, *tasten):
        self.werkzeug("xdotool", "key", "--delay", "30", *tasten)

    def tippe(self, text):
        self.werkzeug("xdotool", "type", "--delay", "30", "--", text)

    def fokussiere_wie_fensterverwaltung(self, fenster):
        """What a desktop's window manager does when a window is mapped or clicked."""
        self.werkzeug("xdotool", "windowfocus", "--sync", str(fenster.id))

    def hebe_wie_fensterverwaltung(self, fenster):
        self.werkzeug("xdotool", "windowraise", str(fenster.id))

    def schliessfeld(self, fenster):
        """What a window manager sends when the user clicks a window's close box:
        the WM_DELETE_WINDOW message of the ICCCM (no X tool here sends it)."""
        schliesse_wie_fensterverwaltung(self.umgebung["DISPLAY"], fenster.id)

    # --- clipboard ---

    def lege_in_zwischenablage(self, text):
        """Puts text on the clipboard, held by xclip until the session ends."""
        halter = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                                  env=self.umgebung, stdin=subprocess.PIPE,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._zwischenablagen.append(halter)
        halter.stdin.write(text.encode())
        halter.stdin.close()
        self.warte("Text in der Zwischenablage",
                   lambda: (self._zwischenablage() == text, self._zwischenablage()))

    def kopiere(self, kopieren, beschreibung, frist=20):
        """Runs kopieren() (which makes the program copy) and returns the clipboard.

        The clipboard first holds a marker of ours, so the text read is the one the
        program copied, never an older one. The copy also acts as a barrier: once it
        has arrived, the program has handled every input sent before it.
        """
        marke = f"qb-e2e-marke-{time.monotonic_ns()}"
        self.lege_in_zwischenablage(marke)
        kopieren()
        text = self.warte(beschreibung, lambda: self._kopiert(marke), frist)
        return text[1:]  # drop the leading character that tells "copied" from ""

    def _kopiert(self, marke):
        text = self._zwischenablage()
        return ("=" + text if text not in (None, marke) else None), text

    def _zwischenablage(self):
        try:
            ergebnis = subprocess.run(
                ["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                env=self.umgebung, capture_output=True, timeout=self.frist(10))
        except subprocess.TimeoutExpired:
            return None
        if ergebnis.returncode != 0:
            return None
        return ergebnis.stdout.decode("utf-8", errors="replace")


def _xlib():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XCreateSimpleWindow.restype = ctypes.c_ulong
    x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                        ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                        ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    x11.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
    x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                    ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                    ctypes.c_char_p, ctypes.c_int]
    x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_ClientMessage)]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x11


class _ClientMessage(ctypes.Structure):
    """XClientMessageEvent, padded to the size of an XEvent."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("daten", ctypes.c_long * 5),
                ("rest", ctypes.c_long * 12)]


def schliesse_wie_fensterverwaltung(anzeige, fenster_id):
    x11 = _xlib()
    verbindung = x11.XOpenDisplay(anzeige.encode())
    if not verbindung:
        raise Fehlschlag(f"keine Verbindung zu {anzeige}")
    try:
        nachricht = _ClientMessage(type=33, window=fenster_id, format=32,  # ClientMessage
                                   message_type=x11.XInternAtom(verbindung, b"WM_PROTOCOLS", 0))
        nachricht.daten[0] = x11.XInternAtom(verbindung, b"WM_DELETE_WINDOW", 0)
        nachricht.daten[1] = 0  # CurrentTime
        if not x11.XSendEvent(verbindung, fenster_id, 0, 0, ctypes.byref(nachricht)):
            raise Fehlschlag("XSendEvent schlug fehl")
    finally:
        x11.XCloseDisplay(verbindung)  # flushes the request


def melde(text):
    print(text, file=sys.stderr, flush=True)
