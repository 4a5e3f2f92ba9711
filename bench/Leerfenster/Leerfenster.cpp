// The floor of the start-up benchmark: the least a Qt 6 Widgets program does to show a
// window, at the agreement window's client size, with nothing in it. With --text it shows
// one line of text too: the floor of any window that draws text, which pays for setting
// up the font database (fontconfig) and rasterising glyphs before its first paint; the
// empty window pays for fontconfig only on the way out.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Leerfenster"));
    fenster.setFixedSize(327, 356);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* zeile = new QLabel(QStringLiteral("Stimmen Sie dieser Vereinbarung zu ?"), &fenster);
        zeile->move(9, 247);
    }
    fenster.show();
    return app.exec();
}
