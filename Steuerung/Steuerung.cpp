#include "Steuerung/Steuerung.h"

#include "Formular/Formular.h"
#include "Steuerung/Rechnerfenster.h"

Steuerung::Steuerung() : formular(erzeugeRechnerfenster()) {
    try {
        formular->setSteuerung(this);
        formular->setTitel(QStringLiteral("QUELVO Brisalo"));
        formular->setPosition(200, 250);
        formular->anzeigen();
    } catch (...) {
        // This controller never existed: the window goes without destroying it back.
        formular->steuerung = nullptr;
        delete formular;
        throw;
    }
}

Steuerung::~Steuerung() {
    // The window's destructor must not destroy this controller a second time.
    if (Tfrm* f = formular) {
        formular = nullptr;
        f->steuerung = nullptr;
        delete f;
    }
}
