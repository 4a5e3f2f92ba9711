/*
 * Builds a calculator window or throws, as a global flag decides.
 */
#include "Aufbaufehler.h"

#include "Formular/Formular.h"
#include "Laufzeit/Fehler.h"
#include "Steuerung/Rechnerfenster.h"

bool rechnerScheitert = false;

Tfrm* erzeugeRechnerfenster() {
    // The flag is not reset here, so later calls throw too.
    if (rechnerScheitert) {
        throw Exception("Das Fenster 'frm' kann nicht erzeugt werden");
    }
    return new Tfrm;
}
