// Draws the program's pictures into the folder given as the only argument.
#include "Bilder.h"

#include <QGuiApplication>
#include <cstdio>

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
