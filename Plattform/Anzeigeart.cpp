#include "Plattform/Anzeigeart.h"

#include "Plattform/Taskleisteneintrag.h"

#include <QWidget>

Anzeigeart anzeigeartAusStartwert(int anzeigebefehl) {
    switch (anzeigebefehl) {
    case 3:
        return Anzeigeart::maximiert;
    case 7:
        return Anzeigeart::minimiertOhneAktivierung;
    default:
        return Anzeigeart::normal;
    }
}

void hauptfensterZeigen(QWidget& fenster, Anzeigeart art, Taskleisteneintrag& eintrag) {
    switch (art) {
    case Anzeigeart::normal:
        fenster.show();
        break;
    case Anzeigeart::maximiert:
        // Maximised, a fixed-size window fills the screen's work area all the
        // same; restored, it takes its fixed size again (Fenster).
        fenster.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        fenster.showMaximized();
        break;
    case Anzeigeart::minimiertOhneAktivierung:
        eintrag.zeigeMinimiert(&fenster);
        break;
    }
}
