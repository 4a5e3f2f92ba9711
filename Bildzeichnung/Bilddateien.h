// The pictures the windows show, drawn from code: the camera diagram
// (Diagramm.h), the lens sample strip (Objektive.h) and the publisher's logo
// (Logo.h, which draws the application icon too). The build-time tool
// (Bilderzeugung/) writes them into the files committed in Bilder/ and built into
// the program; at a scale without a built-in set the program draws them itself
// (Fensterbilder/Fensterbilder.h).
//
// The pictures of the windows are drawn for a window font: its line height is
// the scale the layouts were scaled to (16 as designed, Anordnung/Skalierung.h),
// and every size is scaled alike.
#pragma once

#include <QFont>
#include <QImage>

#include <vector>

// The window font on a screen of the given ppi, at the height the
// calculator's layout gives it.
QFont fensterschrift(int ppi);

// The logo in its two designed sizes: the calculator's, and the agreement window's.
QImage zeichneKleinesLogo(const QFont& fensterschrift);
QImage zeichneGrossesLogo(const QFont& fensterschrift);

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
// Every picture of the windows, from the build (QB_BILDER in CMakeLists.txt).
const std::vector<Bilddatei>& bilddateien();

// A set of the pictures built into the program besides the design's: the
// screen resolution it is made for, and its folder under :/bilder/ (and in
// Bilder/), the window font's text height there. For common desktop settings,
// which so start without drawing anything. From the build (QB_BILDSAETZE).
struct Bildsatz {
    int ppi;
    int texthoehe;
};
const std::vector<Bildsatz>& eingebauteSaetze();
