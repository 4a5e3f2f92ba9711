// The program's built-in pictures, drawn from code: the camera diagram and
// the lens sample strip of the calculator window, the publisher's logo and
// the application icon. `erzeugeBilder` writes the files that are committed
// in Bilder/ and built into the program.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

// The diagram's ground: pure white, the colour the calculator window keys out.
inline constexpr QRgb grundfarbe = 0xffffffff;

QImage zeichneDiagramm();

// One view of the lens sample strip: its angle, its caption and the picture
// columns it covers, [links, rechts).
struct Ansicht {
    double winkelGrad;
    QString beschriftung;
    int links;
    int rechts;
};
inline constexpr int streifenBreite = 343;
inline constexpr int streifenHoehe = 58;
inline constexpr int ansichtHoehe = 46;
std::vector<Ansicht> objektivAnsichten();

// Where the entries of the label above the strip fall, in columns from the
// label's left edge (label and strip start at the same x).
struct Spalten {
    double von;
    double bis;
};
std::vector<Spalten> eintraegeUeberDemStreifen();

QImage zeichneObjektive();

QImage zeichneLogo(QSize groesse);
QImage zeichneSymbol(int kante);

// Writes every picture into the folder; false if a file could not be written.
bool erzeugeBilder(const QString& ordner);
