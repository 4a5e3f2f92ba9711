/*
 * Lists the window pictures with the functions that draw them, and makes the font that tells those
 * functions the scale. A caller picks a ppi, gets the font and passes it to each entry's
 * `zeichnen`.
 */
#include "Bildzeichnung/Bilddateien.h"

#include "Anordnung/Schrift.h"
#include "Anordnung/Skalierung.h"
#include "Bildzeichnung/Diagramm.h"
#include "Bildzeichnung/Formularentwurf.h"
#include "Bildzeichnung/Logo.h"
#include "Bildzeichnung/Objektive.h"

namespace {

QImage logo(const QFont& fensterschrift, QSize entwurf) {
    const int h = texthoehe(fensterschrift);
    // At text height 24, 160 × 53 becomes 240 × 80, the 79.5 rounded up.
    return zeichneLogo({skaliert(entwurf.width(), h), skaliert(entwurf.height(), h)});
}

// The logo in its two designed sizes: the calculator's, and the agreement window's.
QImage kleinesLogo(const QFont& fensterschrift) {
    return logo(fensterschrift, {120, 40});
}

QImage grossesLogo(const QFont& fensterschrift) {
    return logo(fensterschrift, {160, 53});
}

} // namespace

QFont fensterschrift(int ppi) {
    QFont schrift(ersatzschrift);
    // The height comes from the form's design, so a change there resizes the pictures too.
    schrift.setPixelSize(schrifthoeheFuerPpi(formularentwurf().schrifthoehe, ppi));
    return schrift;
}

const std::vector<Bilddatei>& bilddateien() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<Bilddatei> dateien{
        {"diagramm.bmp", "bmp", -1, zeichneDiagramm},
        {"objektive.bmp", "bmp", -1, zeichneObjektive},
        {"logo_120x40.png", "png", 92, kleinesLogo},
        {"logo_160x53.png", "png", 92, grossesLogo},
    };
    return dateien;
}
