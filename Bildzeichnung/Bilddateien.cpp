/*
 * Turns a ppi into the window font, whose measured line height then sets the logo's pixel size.
 */
#include "Bildzeichnung/Bilddateien.h"

#include "Anordnung/Schrift.h"
#include "Anordnung/Skalierung.h"
#include "Bildzeichnung/Formularentwurf.h"
#include "Bildzeichnung/Logo.h"

namespace {

QImage logo(const QFont& fensterschrift, QSize entwurf) {
    const int h = texthoehe(fensterschrift);
    // Each side is rounded separately: at text height 20, 160 × 53 becomes 200 × 66.
    return zeichneLogo({skaliert(entwurf.width(), h), skaliert(entwurf.height(), h)});
}

} // namespace

QImage zeichneKleinesLogo(const QFont& fensterschrift) {
    return logo(fensterschrift, {120, 40});
}

QImage zeichneGrossesLogo(const QFont& fensterschrift) {
    return logo(fensterschrift, {160, 53});
}

QFont fensterschrift(int ppi) {
    QFont schrift(ersatzschrift);
    // Set in pixels, since Qt would scale a point size by the screen's dpi again.
    schrift.setPixelSize(schrifthoeheFuerPpi(formularentwurf().schrifthoehe, ppi));
    return schrift;
}
