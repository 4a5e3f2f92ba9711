// One line of the table that the x87 unit writes on x86 and every other processor is
// checked against: both texts (hexadecimal, as any byte may occur), the separator, the
// extended value of each text and what the user sees, separated by tabs.
#pragma once

#include "rechnung/Ausgang.h"
#include "rechnung/Faelle.h"

#include <optional>
#include <string>

struct Tabelleneintrag {
    Fall fall;
    std::string abstandWert; // felderText, or "malformed"
    std::string breiteWert;
    std::string ausgang;
};

std::string tabellenZeile(const Tabelleneintrag& eintrag);
std::optional<Tabelleneintrag> tabellenEintrag(const std::string& zeile);
