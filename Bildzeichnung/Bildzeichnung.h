// The program's pictures, drawn from code: the camera diagram and the lens
// sample strip of the calculator window, the publisher's logo and the
// application icon. The build-time tool (Bilderzeugung/) writes them into the
// files committed in Bilder/ and built into the program; at a scale without a
// built-in set the program draws them itself (Fensterbilder/Fensterbilder.h).
//
// The pictures of the windows are drawn for a window font: its line height is
// the scale the layouts were scaled to (16 as designed, Anordnung/Skalierung.h),
// and every size is scaled alike. The strip is drawn to stand under the words
// of the caption above it, set in that font by the rule of Anordnung/Einpassen.h.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <array>
#include <vector>

// The diagram's ground: pure white, the colour the calculator window keys out.
inline constexpr QRgb grundfarbe = 0xffffffff;

// The window font on a screen of the given ppi, at the height the
// calculator's layout gives it.
QFont fensterschrift(int ppi);

QImage zeichneDiagramm(const QFont& fensterschrift);

// One view of the lens sample strip: its angle, its caption and the picture
// columns it covers, [links, rechts).
struct Ansicht {
    double winkelGrad;
    QString beschriftung;
    int links;
    int rechts;
};
// The strip's sizes at a text height.
struct Streifen {
    int breite;
    int hoehe;
    int ansichtHoehe;
    int luecke;
    int schriftPixel;
};
Streifen streifen(int texthoehe);
std::vector<Ansicht> objektivAnsichten(const QFont& fensterschrift);

// Where the entries of the caption above the strip fall, in columns from the
// caption's left edge (caption and strip start at the same x).
struct Spalten {
    double von;
    double bis;
};
std::vector<Spalten> eintraegeUeberDemStreifen(const QFont& fensterschrift);

QImage zeichneObjektive(const QFont& fensterschrift);

QImage zeichneLogo(QSize groesse);
QImage zeichneSymbol(int kante);

// A picture of the windows: its file, as the layouts name it under
// :/bilder/, and how it is drawn for a window font.
struct Bilddatei {
    const char* name;
    const char* format;
    // Above 0: the drawing goes through JPEG at this quality and is kept as
    // that JPEG decodes, losslessly, so the logo shows a JPEG's artefacts.
    int jpegQualitaet;
    QImage (*zeichnen)(const QFont& fensterschrift);
};
const std::vector<Bilddatei>& bilddateien();

// The screens whose pictures are built into the program besides the design's
// 120 ppi, each set in a folder named after its text height. Common desktop
// settings: they start without drawing anything.
inline constexpr std::array<int, 3> eingebautePpi{96, 144, 192};
