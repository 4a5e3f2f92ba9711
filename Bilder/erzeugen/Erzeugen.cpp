#include "Bilder.h"

#include <QDir>
#include <QImageWriter>

namespace {

bool schreibe(const QImage& bild, const QString& datei, const char* format, int qualitaet = -1) {
    QImageWriter schreiber(datei, format);
    if (qualitaet >= 0)
        schreiber.setQuality(qualitaet);
    return schreiber.write(bild);
}

} // namespace

bool erzeugeBilder(const QString& ordner) {
    const QDir ziel(ordner);
    bool gut = ziel.mkpath(QStringLiteral("icons"));
    gut = schreibe(zeichneDiagramm(), ziel.filePath(QStringLiteral("diagramm.bmp")), "bmp") && gut;
    gut =
        schreibe(zeichneObjektive(), ziel.filePath(QStringLiteral("objektive.bmp")), "bmp") && gut;
    gut = schreibe(zeichneLogo({120, 40}), ziel.filePath(QStringLiteral("logo_120x40.jpg")), "jpeg",
                   92) &&
          gut;
    gut = schreibe(zeichneLogo({160, 53}), ziel.filePath(QStringLiteral("logo_160x53.jpg")), "jpeg",
                   92) &&
          gut;
    for (int kante : {16, 32, 48, 64, 128, 256})
        gut = schreibe(zeichneSymbol(kante),
                       ziel.filePath(QStringLiteral("icons/quelvo-brisalo-%1.png").arg(kante)),
                       "png") &&
              gut;
    return gut;
}
