"""What the Windows program file carries, read from its PE headers with objdump:

- a GUI program (no console window);
- ASLR with high-entropy addresses and DEP (DllCharacteristics);
- imports from Windows' own DLLs only: no Qt, libstdc++, libgcc or winpthread beside it;
- its icon in every size, a German version resource naming product, publisher and version,
  and its manifest (common controls 6, Windows 10/11, system DPI awareness);
- the stack protector and fortified calls in every compile of our own code, and in use.

  programmdatei.py --programm quelvo-brisalo.exe --objdump <objdump> --nm <nm>
                   --bau <build dir> --quelle <source dir> --version <x.y.z>
                   --hersteller <publisher> --titel <product name>
                   --symbole <number of icon sizes>
"""

import argparse
import json
import os
import re
import subprocess
import sys

# Windows' own libraries, and its API sets (api-ms-win-*), which every Windows 10 has.
SYSTEM_DLLS = {
    "advapi32", "authz", "comdlg32", "d3d9", "d3d11", "dwmapi", "dwrite", "dxgi", "gdi32",
    "imm32", "kernel32", "msvcrt", "netapi32", "ole32", "oleaut32", "shcore", "shell32",
    "shlwapi", "user32", "userenv", "uxtheme", "version", "winmm", "ws2_32", "wtsapi32",
}

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 0x3, 0xE, 0x10, 0x18
DEUTSCH = 0x407


def fehler(text):
    print(f"FEHLER: {text}")
    return 1


def ressourcen(kopf):
    """Type -> list of (name id, language) from objdump's resource directory listing."""
    teil = kopf.split("The .rsrc Resource Directory section:", 1)
    if len(teil) < 2:
        return {}
    gefunden = {}
    typ = name = None
    for zeile in teil[1].splitlines():
        m = re.match(r"^[0-9a-f]+( +)Entry: ID: 0x([0-9a-f]+)", zeile)
        if not m:
            continue
        tiefe, wert = len(m.group(1)), int(m.group(2), 16)
        if tiefe == 3:
            typ = wert
        elif tiefe == 5:
            name = wert
        elif tiefe == 7:
            gefunden.setdefault(typ, []).append((name, wert))
    return gefunden


def utf16(text):
    return text.encode("utf-16-le")


def main():
    a = argparse.ArgumentParser()
    for name in ("programm", "objdump", "nm", "bau", "quelle", "version", "hersteller", "titel"):
        a.add_argument(f"--{name}", required=True)
    a.add_argument("--symbole", type=int, required=True)
    args = a.parse_args()

    kopf = subprocess.run([args.objdump, "-p", args.programm], check=True,
                          capture_output=True, text=True).stdout
    with open(args.programm, "rb") as f:
        inhalt = f.read()
    fehlschlaege = 0

    if not re.search(r"^Subsystem\s+00000002\s+\(Windows GUI\)", kopf, re.M):
        fehlschlaege += fehler("kein GUI-Programm")
    merkmale = re.search(r"^DllCharacteristics\s+[0-9a-f]+\n((?:\t+\S+\n)+)", kopf, re.M)
    merkmale = set(merkmale.group(1).split()) if merkmale else set()
    for noetig in ("HIGH_ENTROPY_VA", "DYNAMIC_BASE", "NX_COMPAT"):
        if noetig not in merkmale:
            fehlschlaege += fehler(f"{noetig} fehlt in DllCharacteristics ({sorted(merkmale)})")

    dlls = re.findall(r"^\tDLL Name: (\S+)", kopf, re.M)
    if not dlls:
        fehlschlaege += fehler("keine Importe gelesen")
    for dll in dlls:
        stamm = dll.lower().removesuffix(".dll")
        if stamm not in SYSTEM_DLLS and not stamm.startswith("api-ms-win-"):
            fehlschlaege += fehler(f"importiert {dll}, das Windows nicht mitbringt")

    typen = ressourcen(kopf)
    symbole = typen.get(RT_ICON, [])
    if len(symbole) != args.symbole or RT_GROUP_ICON not in typen:
        fehlschlaege += fehler(f"{len(symbole)} Symbolgrößen statt {args.symbole}")
    if [sprache for _, sprache in typen.get(RT_VERSION, [])] != [DEUTSCH]:
        fehlschlaege += fehler(f"Versionsressource fehlt oder nicht deutsch: {typen.get(RT_VERSION)}")
    if (1, DEUTSCH) not in typen.get(RT_MANIFEST, []):
        fehlschlaege += fehler(f"Manifest 1 fehlt: {typen.get(RT_MANIFEST)}")
    for schluessel, wert in (("CompanyName", args.hersteller), ("ProductName", args.titel),
                             ("ProductVersion", args.version), ("FileVersion", args.version)):
        if utf16(schluessel) + b"\0\0" not in inhalt or utf16(wert) not in inhalt:
            fehlschlaege += fehler(f"Version: {schluessel} = {wert} fehlt")
    for merkmal in ('name="Microsoft.Windows.Common-Controls" version="6.0.0.0"',
                    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
                    ">system</dpiAwareness>", 'level="asInvoker"'):
        if merkmal.encode() not in inhalt:
            fehlschlaege += fehler(f"Manifest ohne {merkmal}")

    # Every compile of our own code is protected; and the protection is really in use.
    with open(os.path.join(args.bau, "compile_commands.json")) as f:
        befehle = json.load(f)
    eigene = [b for b in befehle if b["file"].endswith(".cpp")
              and b["file"].startswith(args.quelle + "/")
              and not b["file"].startswith(args.bau + "/") and "/tests/" not in b["file"]]
    if not eigene:
        fehlschlaege += fehler("keine Übersetzungsbefehle für eigenen Code")
    for b in eigene:
        for flagge in ("-fstack-protector-strong", "-D_FORTIFY_SOURCE=2"):
            if flagge not in b["command"]:
                fehlschlaege += fehler(f"{b['file']} ohne {flagge}")
    geschuetzt = 0
    for b in eigene:
        objekt = os.path.join(b["directory"], re.search(r" -o (\S+)", b["command"]).group(1))
        symbole_ = subprocess.run([args.nm, "-u", objekt], capture_output=True, text=True).stdout
        geschuetzt += "__stack_chk_fail" in symbole_
    if geschuetzt == 0:
        fehlschlaege += fehler("keine Funktion ruft den Stack-Schutz")

    print(f"{len(dlls)} System-DLLs, {len(symbole)} Symbolgrößen, "
          f"{geschuetzt} von {len(eigene)} Übersetzungseinheiten mit Stack-Schutz")
    return 1 if fehlschlaege else 0


if __name__ == "__main__":
    sys.exit(main())
