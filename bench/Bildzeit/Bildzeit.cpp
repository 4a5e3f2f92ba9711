// How long a window waits for each of its pictures at a screen resolution, in-process
// on the offscreen platform: the picture loaded from the set built in for that scale,
// or drawn by the generator where none is built in (the median of several runs). It
// weighs building sets in against drawing at start.
#include "Anordnung/Skalierung.h"
#include "Bildzeichnung/Bilddateien.h"
#include "Fensterbilder/Fensterbilder.h"

#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;
constexpr int laeufe = 7;

double medianMs(const QString& datei, const QFont& schrift) {
    std::vector<double> zeiten;
    for (int i = 0; i < laeufe; ++i) {
        const auto start = Uhr::now();
        const QImage bild = fensterbild(datei, schrift);
        zeiten.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - start).count());
        if (bild.isNull()) {
            std::fprintf(stderr, "bildzeit: %s empty\n", qPrintable(datei));
        }
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    std::printf("\nPictures of the windows, ms until each is ready (median of %d):\n", laeufe);
    std::printf("  %4s %6s  %-9s", "ppi", "height", "source");
    for (const Bilddatei& b : bilddateien()) {
        std::printf(" %16s", b.name);
    }
    std::printf("\n");
    for (int ppi : {96, 110, 120, 144, 168, 192, 240}) {
        const QFont schrift = fensterschrift(ppi);
        const int hoehe = texthoehe(schrift);
        const bool eingebaut =
            hoehe == 16 || QFile::exists(QStringLiteral(":/bilder/%1/diagramm.bmp").arg(hoehe));
        std::printf("  %4d %6d  %-9s", ppi, hoehe, eingebaut ? "built in" : "drawn");
        for (const Bilddatei& b : bilddateien()) {
            std::printf(" %16.2f", medianMs(QStringLiteral(":/bilder/") + b.name, schrift));
        }
        std::printf("\n");
    }
    return 0;
}
