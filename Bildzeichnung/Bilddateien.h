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

#include <array>
#include <vector>

// The window font on a screen of the given ppi, at the height the
// calculator's layout gives it.
QFont fensterschrift(int ppi);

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
