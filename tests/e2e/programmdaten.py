"""The program's facts and its designed layouts, as the build of the program under test
has them: the facts CMake writes beside the program (programmdaten.json: titles, version,
publisher, app id, icon sizes, where the layouts are) and the windows' own .ui files,
which the unit tests hold to the designed values. Nothing here restates them; only the
places on the screen, which the program's code sets, and spots a person clicks stand
here, in the Entwurf the scenarios carry."""

import json
import os
import xml.etree.ElementTree as ET
from dataclasses import dataclass


def finde(pfad):
    """programmdaten.json of the build that holds pfad (the program, the installer):
    in pfad's folder or the nearest folder above it."""
    ordner = os.path.dirname(os.path.abspath(pfad))
    while True:
        datei = os.path.join(ordner, "programmdaten.json")
        if os.path.isfile(datei):
            return datei
        oben = os.path.dirname(ordner)
        if oben == ordner:
            raise FileNotFoundError(f"keine programmdaten.json über {pfad}: im Build-Ordner "
                                    "des Programms schreibt CMake sie")
        ordner = oben


def lade(pfad):
    """The facts of the build that holds pfad, as a dict."""
    with open(finde(pfad), encoding="utf-8") as datei:
        return json.load(datei)


def geometrien(ui):
    """Every widget of a layout by name: (left, top, width, height) as designed."""
    ergebnis = {}
    for widget in ET.parse(ui).iter("widget"):
        rechteck = widget.find("./property[@name='geometry']/rect")
        if rechteck is not None:
            ergebnis[widget.get("name")] = tuple(
                int(rechteck.find(k).text) for k in ("x", "y", "width", "height"))
    return ergebnis


@dataclass(frozen=True)
class Entwurf:
    """The designed windows at 120 ppi, as the build of the program under test has them:
    titles, client sizes and the components the scenarios touch, as (left, top, width,
    height) in client pixels; then the places on the screen, which the program's code
    sets, and spots a person clicks."""
    start_titel: str
    start_groesse: tuple
    btn_start: tuple
    btn_ende: tuple
    btn_beenden: tuple
    memo: tuple
    rechner_titel: str
    rechner_groesse: tuple
    edt_abstand: tuple
    edt_breite: tuple
    edt_winkel: tuple
    btn_berechnen: tuple
    btn_schliessen: tuple
    meldung_titel: str
    start_position: tuple = (346, 218)
    # A spot of plain window background in the strip the calculator leaves visible,
    # where a person clicks to bring the agreement window back.
    start_freie_stelle: tuple = (4, 4)
    rechner_position: tuple = (200, 250)
    # The icon area of a message box, no button there.
    meldung_freie_stelle: tuple = (20, 20)


def entwurf(pfad):
    """The designed windows of the build that holds pfad (the program, the installer)."""
    daten = lade(pfad)
    start = geometrien(daten["startformular_ui"])
    rechner = geometrien(daten["formular_ui"])
    return Entwurf(
        start_titel=daten["startfenster_titel"], start_groesse=start["frmStart"][2:],
        btn_start=start["btnStart"], btn_ende=start["btnEnde"],
        btn_beenden=start["btnBeenden"], memo=start["Memo1"],
        rechner_titel=daten["rechner_titel"], rechner_groesse=rechner["frm"][2:],
        edt_abstand=rechner["edt_3"], edt_breite=rechner["edt_2"], edt_winkel=rechner["edt_1"],
        btn_berechnen=rechner["btn_1"], btn_schliessen=rechner["btn_2"],
        meldung_titel=daten["titel"])
