"""One run of a scenario, reported as every scenario script reports it: "[name] bestanden"
when the block went through; else "[name] FEHLGESCHLAGEN" with the step it failed at and
why (the traceback, for an error that is no Fehlschlag), then what the script reports of
it while everything is still there; "[name] übersprungen" where the platform cannot show
what the scenario checks. Whatever happened, the clean-ups run afterwards, the last one
registered first.

    with Durchlauf(name, schritt=lambda: s.schritt.schritt, bericht=...) as d:
        d.aufraeumen(sitzung.beende)
        ...
    return d.bestanden
"""

import contextlib
import traceback

from xsitzung import Fehlschlag, melde


class Uebersprungen(Fehlschlag):
    """What the scenario checks cannot be seen on this platform; the message says why."""


class Durchlauf:
    """Catches what fails in its block; afterwards bestanden is True, False, or None
    when the scenario was skipped. schritt() names the step the run is at (None: a run
    without steps); bericht() adds to a failure what was seen."""

    def __init__(self, name, schritt=None, bericht=None):
        self.name = name
        self._schritt = schritt
        self._bericht = bericht
        self._aufraeumen = contextlib.ExitStack()
        self.bestanden = False

    def aufraeumen(self, funktion):
        """Ends what the run started (a server, the program, a Wine prefix) once the
        block is over."""
        self._aufraeumen.callback(funktion)

    def __enter__(self):
        return self

    def __exit__(self, art, fehler, verlauf):
        with self._aufraeumen:
            if art is None:
                print(f"[{self.name}] bestanden", flush=True)
                self.bestanden = True
                return False
            if not issubclass(art, Exception):
                return False  # an interrupt ends the script, after the clean-ups
            bei = f" bei „{self._schritt()}“" if self._schritt else ""
            if issubclass(art, Uebersprungen):
                print(f"[{self.name}] übersprungen{bei}: {fehler}", flush=True)
                self.bestanden = None
                return True
            if issubclass(art, Fehlschlag):
                melde(f"[{self.name}] FEHLGESCHLAGEN{bei}: {fehler}")
            else:
                melde(f"[{self.name}] FEHLGESCHLAGEN{bei}:\n"
                      + "".join(traceback.format_exception(art, fehler, verlauf)))
            if self._bericht:
                self._bericht()
            return True


def berichte_ausgabe(lauf):
    """The program's last lines, for a failure's report."""
    melde(f"  Ausgabe des Programms ({lauf.protokoll}):\n{lauf.ausgabe()}")
