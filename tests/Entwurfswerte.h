// What the user must see, written out once for the tests: the application title,
// both windows' captions, client sizes and screen places, and every component's
// rectangle, own font and caption, in pixels at the design resolution of 120 ppi.
// The program takes these facts from CMakeLists.txt (through Programmdaten.h and the
// configured layouts) and from its .ui files; the tests hold all of them, and the
// running windows, to this table, so a slip in any one of them shows. Nothing here
// may be read from the build.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// A font a component sets itself: its character height at 120 ppi, bold or not.
struct Entwurfsschrift {
    int hoehe = 0; // 0: the window's font
    bool fett = false;
};

struct Entwurfskomponente {
    const char* name;
    const char* art;  // the class that stands in for it
    QRect rechteck;   // left, top, width, height
    const char* text; // caption or initial text, UTF-8, blanks as designed; "" for none
    Entwurfsschrift schrift = {};
};

struct Fensterentwurf {
    const char* name; // the layout's name of the window
    const char* titel;
    QSize groesse;    // client area
    QPoint position;  // on the screen, not scaled
    int schrifthoehe; // the window font's character height
    // in declaration order
    QList<Entwurfskomponente> komponenten;
};

inline constexpr const char* anwendungstitel = "Quelvo-Brisalo";

// The agreement window, TfrmStart. The family "MS Sans Serif" of every font is the
// layouts' own; Liberation Sans stands in for it.
inline const Fensterentwurf startfensterEntwurf = {
    "frmStart",
    "QUELVO Brisalo V2.0",
    {327, 356},
    {346, 218},
    14,
    {
        {"btnStart", "QPushButton", {9, 265, 86, 29}, "Akzeptieren"},
        {"btnEnde", "QPushButton", {229, 265, 85, 29}, "Ablehnen"},
        {"btnBeenden", "QPushButton", {9, 302, 303, 28}, "Programm beenden"},
        {"Memo1", "QPlainTextEdit", {9, 101, 303, 138}, "", {13}},
        {"bild_1", "Bild", {9, 9, 184, 84}, ""},
        {"lbl_1", "QLabel", {201, 9, 90, 16}, "QUELVO GmbH"},
        {"lbl_2", "QLabel", {201, 27, 83, 16}, "Postfach 47"},
        {"lbl_3", "QLabel", {201, 46, 116, 16}, "99999 Musterort"},
        {"lbl_4", "QLabel", {201, 64, 97, 16}, "030 23125-417"},
        {"lbl_5", "QLabel", {201, 82, 91, 16}, "quelvo.example"},
        {"lbl_6", "QLabel", {238, 338, 78, 16}, "© QUELVO"},
        {"lbl_7", "QLabel", {9, 247, 240, 16}, "Stimmen Sie dieser Vereinbarung zu ?"},
    },
};

// The calculator window, Tfrm; its controller gives it the same caption and place.
inline const Fensterentwurf rechnerEntwurf = {
    "frm",
    "QUELVO Brisalo",
    {519, 350},
    {200, 250},
    14,
    {
        {"img_1", "Bild", {20, 36, 493, 189}, ""},
        {"lbl_1", "QLabel", {240, 117, 85, 16}, "Abstand (in m)"},
        {"lbl_2", "QLabel", {51, 183, 73, 16}, " Breite (in m)"},
        {"lbl_3", "Beschriftung", {184, 216, 215, 16}, "Berechneter Winkel (Toleranz  +- 1°) "},
        {"btn_1", "QPushButton", {344, 164, 153, 37}, "Winkel berechnen", {13, true}},
        {"edt_1", "Eingabefeld", {408, 213, 33, 24}, "0"},
        {"edt_2", "Eingabefeld", {41, 203, 100, 24}, "0"},
        {"edt_3", "Eingabefeld", {242, 137, 80, 24}, "0"},
        {"btn_2", "QPushButton", {384, 312, 89, 25}, "Beenden"},
        {"img_2", "Bild", {20, 12, 149, 61}, ""},
        {"Bevel1", "Rahmen", {10, 8, 495, 241}, ""},
        {"img_3", "Bild", {10, 278, 351, 60}, ""},
        {"lbl_5",
         "Beschriftung",
         {10, 258, 352, 16},
         "8° Tele             15° Tele                30°           60° Weit         90° Weit"},
        {"lbl_7", "QLabel", {455, 213, 30, 16}, "Grad"},
        {"Label1", "QLabel", {184, 16, 280, 16}, "Geben Sie den Abstand und Breite in Meter ein:"},
    },
};
