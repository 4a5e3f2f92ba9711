// The floors of the start-up benchmark. Without arguments: the least a Qt 6 Widgets
// program does to show a window, at the agreement window's client size, with nothing in
// it; it pays for the font database (fontconfig) only on the way out, so it hides what
// any window with text costs. With --text: the same window with one line of text in the
// program's font, set up as the program sets it up (Liberation Sans standing in for
// "MS Sans Serif" as the application font, the window font sized for the screen's ppi,
// Qt's own scaling off), the floor the program's start-up is measured against. With
// --fenster: the agreement window's own widgets and texts, built by uic from its layout
// in a plain Qt window, in the program's font, without pictures, icon, translation or
// our platform layer: what is above this floor is ours.
#include "ui_Startformular.h"

#include "Anordnung/Schrift.h"
#include "Anordnung/Skalierung.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <cstring>

// The agreement window's font height in its layout, in pixels at 120 ppi.
constexpr int schrifthoehe = 14;

int main(int argc, char* argv[]) {
    const bool mitFenster = argc > 1 && std::strcmp(argv[1], "--fenster") == 0;
    const bool mitText = mitFenster || (argc > 1 && std::strcmp(argv[1], "--text") == 0);
    if (mitText) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Leerfenster"));
    fenster.setFixedSize(327, 356);
    if (mitText) {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), ersatzschrift);
        QFont schrift = QApplication::font();
        schrift.setFamily(QStringLiteral("MS Sans Serif"));
        QApplication::setFont(schrift);
        const int ppi = static_cast<int>(std::lround(fenster.screen()->logicalDotsPerInchY()));
        schrift.setPixelSize(schrifthoeheFuerPpi(schrifthoehe, ppi));
        fenster.setFont(schrift);
        if (mitFenster) {
            Ui::frmStart entwurf;
            entwurf.setupUi(&fenster);
            fenster.setWindowTitle(QStringLiteral("Leerfenster"));
            fenster.setFont(schrift);
        } else {
            auto* zeile =
                new QLabel(QStringLiteral("Stimmen Sie dieser Vereinbarung zu ?"), &fenster);
            zeile->move(9, 247);
        }
    }
    fenster.show();
    return app.exec();
}
