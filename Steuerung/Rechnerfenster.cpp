// Nothing else may live in this file: see Rechnerfenster.h.
#include "Steuerung/Rechnerfenster.h"

#include "Formular/Formular.h"

Tfrm* erzeugeRechnerfenster() {
    return new Tfrm;
}
