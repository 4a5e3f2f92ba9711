// The entry point: the application object, its title, the agreement window as
// main window, the message loop. The command line is never read, and the exit
// code is 0 however the run ends.
#include "Plattform/Anwendung.h"
#include "Startformular/Startformular.h"

int main(int argc, char** argv) {
    try {
        Anwendung anwendung(argc > 0 ? argv[0] : nullptr);
        geschuetzt([&] {
            anwendung.setTitel(QStringLiteral("Quelvo-Brisalo"));
            anwendung.createForm(frmStart);
            anwendung.run();
        });
    } catch (...) {
        // Without an application object there is nothing to show an error in.
    }
    return 0;
}
