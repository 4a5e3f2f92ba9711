// The floor of the start-up benchmark: the least a Qt 6 Widgets program does to show a
// window, at the agreement window's client size, with nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Leerfenster"));
    fenster.setFixedSize(327, 356);
    fenster.show();
    return app.exec();
}
