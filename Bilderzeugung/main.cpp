// Draws the program's pictures into the folder given as the only argument: the
// pictures of the windows for the design and for every built-in scale, and the
// icon at every size the program and the desktop entry use.
#include "Anordnung/Skalierung.h"
#include "Bildzeichnung/Bilddateien.h"
#include "Bildzeichnung/Logo.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <cstdio>

namespace {

// The icon's sizes, from the build (QB_SYMBOLGROESSEN).
constexpr int symbolgroessen[]{SYMBOLGROESSEN};

bool schreibe(const QImage& bild, const QString& datei, const char* format) {
    return QImageWriter(datei, format).write(bild);
}

// The picture as a JPEG of this quality shows it.
QImage alsJpeg(const QImage& bild, int qualitaet) {
    QBuffer jpeg;
    jpeg.open(QIODevice::ReadWrite);
    QImageWriter schreiber(&jpeg, "jpeg");
    schreiber.setQuality(qualitaet);
    if (!schreiber.write(bild))
        return {};
    jpeg.seek(0);
    return QImageReader(&jpeg, "jpeg").read();
}

// Writes every picture into the folder; false if a file could not be written.
bool erzeugeBilder(const QString& ordner) {
    const QDir ziel(ordner);
    bool gut = ziel.mkpath(QStringLiteral("icons"));
    const auto satz = [&](const QFont& schrift, const QString& unterordner) {
        gut = ziel.mkpath(unterordner) && gut;
        for (const Bilddatei& b : bilddateien()) {
            QImage bild = b.zeichnen(schrift);
            if (b.jpegQualitaet > 0)
                bild = alsJpeg(bild, b.jpegQualitaet);
            gut = !bild.isNull() &&
                  schreibe(bild, ziel.filePath(unterordner + QLatin1String(b.name)), b.format) &&
                  gut;
        }
    };
    satz(fensterschrift(entwurfsPpi), QStringLiteral("./"));
    for (const Bildsatz& s : eingebauteSaetze()) {
        // A set in a folder the windows at its resolution never look in would be dead weight.
        const QFont schrift = fensterschrift(s.ppi);
        if (texthoehe(schrift) != s.texthoehe) {
            std::fprintf(stderr, "The set for %d ppi belongs in %d/, not in %d/.\n", s.ppi,
                         texthoehe(schrift), s.texthoehe);
            gut = false;
            continue;
        }
        satz(schrift, QStringLiteral("%1/").arg(s.texthoehe));
    }
    for (int kante : symbolgroessen)
        gut = schreibe(zeichneSymbol(kante),
                       ziel.filePath(QStringLiteral("icons/quelvo-brisalo-%1.png").arg(kante)),
                       "png") &&
              gut;
    return gut;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s <Zielordner>\n", argv[0]);
        return 2;
    }
    // Fonts need a GUI application, not a display; and no setting of the
    // caller's may change a pixel.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    int qtArgc = 1;
    QGuiApplication anwendung(qtArgc, argv);
    if (!erzeugeBilder(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "Die Bilder konnten nicht geschrieben werden.\n");
        return 1;
    }
    return 0;
}
