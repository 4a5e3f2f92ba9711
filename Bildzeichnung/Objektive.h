// The lens sample strip of the calculator window, drawn for a window font. It is
// drawn to stand under the words of the caption above it, set in that font by the
// rule of Anordnung/Einpassen.h.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <vector>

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
