// The floors of the start-up benchmark. Without arguments: the least a Qt 6 Widgets
// program does to show a window, at the agreement window's client size, with nothing in
// it; it pays for the font database (fontconfig) only on the way out, so it hides what
// any window with text costs. With --text: the same window with one line of text in the
// program's font, set up by the program's own function (Anordnung/Schrift.h: Liberation
// Sans standing in for "MS Sans Serif", sized for the screen's ppi, as the application
// and the window font; Qt's own scaling off), the floor the program's start-up is
// measured against. With --fenster: the agreement window's own widgets and texts, built
// by uic from its layout in a plain Qt window, in the program's font, without pictures,
// icon, translation or our platform layer: what is above this floor is ours.
#include "ui_Startformular.h"

#include "Anordnung/Schrift.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <cstring>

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
        const QFont schrift = entwurfsschrift(QApplication::font(), fenster.screen());
        QApplication::setFont(schrift);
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
