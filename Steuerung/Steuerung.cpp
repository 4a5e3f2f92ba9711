#include "Steuerung/Steuerung.h"

#include "Formular/Formular.h"

#include "Programmdaten.h"

Tfrm* neuesRechnerfenster() {
    return new Tfrm;
}

// Only creating the window can fail, and then neither exists yet; what follows
// are Qt setters, which report nothing by exception.
Steuerung::Steuerung(Rechnerbau bau) : formular(bau()) {
    formular->setSteuerung(this);
    formular->setTitel(QStringLiteral(QB_RECHNER_TITEL));
    formular->setPosition(200, 250);
    formular->anzeigen();
}

Steuerung::~Steuerung() {
    // The window's destructor must not destroy this controller a second time.
    if (Tfrm* f = formular) {
        formular = nullptr;
        f->steuerung = nullptr;
        delete f;
    }
}
