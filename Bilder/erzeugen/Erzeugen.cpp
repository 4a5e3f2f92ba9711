/*
 * Draws the window pictures for the design's 120 ppi and again for each built-in ppi, then the
 * icons, and writes them below one folder. The font made for a ppi carries the scale: its measured
 * line height sets the logo's size and names the subfolder. A failed step clears a shared flag
 * without stopping the rest, so false can still leave files behind.
 */
#include "Bilder.h"

#include "Anordnung/Skalierung.h"

#include <QDir>
#include <QImageWriter>

namespace {

// The calculator's and the agreement window's font height as designed.
constexpr int fensterschriftHoehe = 14;

bool schreibe(const QImage& bild, const QString& datei, const char* format, int qualitaet = -1) {
    QImageWriter schreiber(datei, format);
    // A negative quality leaves the writer's default in place.
    if (qualitaet >= 0)
        schreiber.setQuality(qualitaet);
    return schreiber.write(bild);
}

QImage logo(const QFont& fensterschrift, QSize entwurf) {
    const int h = texthoehe(fensterschrift);
    return zeichneLogo({skaliert(entwurf.width(), h), skaliert(entwurf.height(), h)});
}

} // namespace

QFont fensterschrift(int ppi) {
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(schrifthoeheFuerPpi(fensterschriftHoehe, ppi));
    return schrift;
}

const std::vector<Bilddatei>& bilddateien() {
    static const std::vector<Bilddatei> dateien{
        {"diagramm.bmp", "bmp", -1, zeichneDiagramm},
        {"objektive.bmp", "bmp", -1, zeichneObjektive},
        {"logo_120x40.jpg", "jpeg", 92,
         [](const QFont& s) {
             return logo(s, {120, 40});
         }},
        {"logo_160x53.jpg", "jpeg", 92,
         [](const QFont& s) {
             return logo(s, {160, 53});
         }},
    };
    return dateien;
}

bool erzeugeBilder(const QString& ordner) {
    const QDir ziel(ordner);
    bool gut = ziel.mkpath(QStringLiteral("icons"));
    const auto satz = [&](const QFont& schrift, const QString& unterordner) {
        // The call stands left of `gut`, so it still runs after an earlier failure; the other way
        // round, `&&` would skip it.
        gut = ziel.mkpath(unterordner) && gut;
        for (const Bilddatei& b : bilddateien())
            gut = schreibe(b.zeichnen(schrift), ziel.filePath(unterordner + QLatin1String(b.name)),
                           b.format, b.qualitaet) &&
                  gut;
    };
    // The subfolder is joined to the file name as plain text, so it has to end in a slash.
    satz(fensterschrift(entwurfsPpi), QStringLiteral("./"));
    for (int ppi : eingebautePpi) {
        const QFont schrift = fensterschrift(ppi);
        // Measured from the font, not derived from the ppi.
        satz(schrift, QStringLiteral("%1/").arg(texthoehe(schrift)));
    }
    for (int kante : {16, 32, 48, 64, 128, 256})
        gut = schreibe(zeichneSymbol(kante),
                       ziel.filePath(QStringLiteral("icons/quelvo-brisalo-%1.png").arg(kante)),
                       "png") &&
              gut;
    return gut;
}
