"""The program's facts and its designed layouts, as the build of the program under test
has them: the facts CMake writes beside the program (programmdaten.json: titles, version,
publisher, app id, icon sizes, where the layouts are) and the windows' own .ui files,
which the unit tests hold to the designed values. Nothing here restates them."""

import json
import os
import xml.etree.ElementTree as ET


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
