#include "Winkelberechnung/Winkelberechnung.h"

#include "Laufzeit/Fehler.h"

// Interim: replaced by the exact conversion and computation.
Winkelergebnis berechneWinkel(std::string_view abstandText, std::string_view) {
    throw EConvertError("'" + std::string(abstandText) + "' ist kein gültiger Gleitkommawert");
}
