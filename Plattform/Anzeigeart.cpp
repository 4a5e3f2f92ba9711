#include "Plattform/Anzeigeart.h"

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
