#!/usr/bin/env python3
"""Packs PNG icons into one Windows icon file (.ico): symboldatei.py <out.ico> <png>...

Each picture is stored as it is, in PNG form, which Windows reads at every size since
Vista; the directory entry takes the size from the PNG header (0 stands for 256).
"""
import struct
import sys


def png_groesse(daten: bytes) -> tuple[int, int]:
    if daten[:8] != b"\x89PNG\r\n\x1a\n" or daten[12:16] != b"IHDR":
        raise SystemExit("symboldatei: not a PNG file")
    return struct.unpack(">II", daten[16:24])


def main() -> None:
    ziel, quellen = sys.argv[1], sys.argv[2:]
    bilder = []
    for quelle in quellen:
        with open(quelle, "rb") as datei:
            bilder.append(datei.read())
    kopf = struct.pack("<HHH", 0, 1, len(bilder))
    verzeichnis = b""
    versatz = 6 + 16 * len(bilder)
    for daten in bilder:
        breite, hoehe = png_groesse(daten)
        if breite > 256 or hoehe > 256:
            raise SystemExit("symboldatei: an icon is at most 256 px")
        verzeichnis += struct.pack("<BBBBHHII", breite % 256, hoehe % 256, 0, 0, 1, 32,
                                   len(daten), versatz)
        versatz += len(daten)
    with open(ziel, "wb") as datei:
        datei.write(kopf + verzeichnis + b"".join(bilder))


if __name__ == "__main__":
    main()
