#include "Bildzeichnung/Bildzeichnung.h"

#include "Anordnung/Schrift.h"
#include "Anordnung/Skalierung.h"
#include "Bildzeichnung/Formularentwurf.h"

namespace {

QImage logo(const QFont& fensterschrift, QSize entwurf) {
    const int h = texthoehe(fensterschrift);
    return zeichneLogo({skaliert(entwurf.width(), h), skaliert(entwurf.height(), h)});
}

} // namespace

QFont fensterschrift(int ppi) {
    QFont schrift(ersatzschrift);
    schrift.setPixelSize(schrifthoeheFuerPpi(formularentwurf().schrifthoehe, ppi));
    return schrift;
}

const std::vector<Bilddatei>& bilddateien() {
    static const std::vector<Bilddatei> dateien{
        {"diagramm.bmp", "bmp", -1, zeichneDiagramm},
        {"objektive.bmp", "bmp", -1, zeichneObjektive},
        {"logo_120x40.png", "png", 92,
         [](const QFont& s) {
             return logo(s, {120, 40});
         }},
        {"logo_160x53.png", "png", 92,
         [](const QFont& s) {
             return logo(s, {160, 53});
         }},
    };
    return dateien;
}
