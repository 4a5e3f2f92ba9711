// The entry point: the application object, its title and icon, the agreement
// window as main window, the message loop. The command line is never read. The
// exit code is 0 however a run ends; only a program that could open no display
// at all ends with 1 (see Anwendung).
#include "Fensterbilder/Fensterbilder.h"
#include "Plattform/Anwendung.h"
#include "Plattform/Bild.h"
#include "Startformular/Startformular.h"

#include "Programmdaten.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QPixmap>

namespace {

// Every size the program carries (Programm/CMakeLists.txt chooses them). Read
// as PNG by name, as every built-in picture is (QIcon::addFile would guess). Kept
// in the file's own format: a premultiplied copy rounds half-transparent pixels,
// and the title bar would get other pixels than the installed icon has.
QIcon programmsymbol() {
    QIcon symbol;
    for (QDirIterator datei(QStringLiteral(":/symbol")); datei.hasNext();) {
        symbol.addPixmap(QPixmap::fromImage(bildLesen(datei.next()), Qt::NoFormatConversion));
    }
    return symbol;
}

} // namespace

int main(int argc, char** argv) {
    // The desktop entry's name: Wayland compositors and task bars match the
    // windows to the entry, and so to its name and icon, by it; on Windows it is
    // the app id.
    QGuiApplication::setDesktopFileName(QStringLiteral(QB_APP_ID));
    try {
        Anwendung anwendung(QB_NAME, argc > 0 ? argv[0] : nullptr);
        geschuetzt([&] {
            anwendung.setTitel(QStringLiteral(QB_TITEL));
            // The windows show the program's own pictures, made for their scale.
            anwendung.setBildquelle(fensterbild);
            QApplication::setWindowIcon(programmsymbol());
            anwendung.createForm(frmStart);
            anwendung.run();
        });
    } catch (...) {
        // Without an application object there is nothing to show an error in.
    }
    return 0;
}
