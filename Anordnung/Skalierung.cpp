/*
 * Scales design values by integer ratios, all rounded by one function, so that equal edges land on
 * equal pixels.
 */
#include "Anordnung/Skalierung.h"

#include <QFontMetrics>

#include <cstdint>

int mulDivGerundet(int a, int b, int c) {
    const std::int64_t zaehler = static_cast<std::int64_t>(a) * b;
    const std::int64_t nenner = c;
    const bool negativ = (zaehler < 0) != (nenner < 0);
    const std::int64_t betragZaehler = zaehler < 0 ? -zaehler : zaehler;
    const std::int64_t betragNenner = nenner < 0 ? -nenner : nenner;
    // Adding half the divisor rounds the truncating division: 5 / 2 gives (10 + 2) / 4 = 3.
    const std::int64_t betrag = (2 * betragZaehler + betragNenner) / (2 * betragNenner);
    return static_cast<int>(negativ ? -betrag : betrag);
}

int schrifthoeheFuerPpi(int entwurfsHoehe, int ppi) {
    return mulDivGerundet(entwurfsHoehe, ppi, entwurfsPpi);
}

int skaliert(int entwurfsWert, int gemesseneTexthoehe) {
    return mulDivGerundet(entwurfsWert, gemesseneTexthoehe, entwurfsTexthoehe);
}

QRect skaliert(const QRect& entwurf, int gemesseneTexthoehe) {
    const int links = skaliert(entwurf.x(), gemesseneTexthoehe);
    const int oben = skaliert(entwurf.y(), gemesseneTexthoehe);
    // At text height 24, x 1 and width 1 give edges 2 and 3, so width 1; scaling the width alone
    // would give 2 and overlap the neighbour.
    return {links, oben, skaliert(entwurf.x() + entwurf.width(), gemesseneTexthoehe) - links,
            skaliert(entwurf.y() + entwurf.height(), gemesseneTexthoehe) - oben};
}

int texthoehe(const QFont& fensterschrift) {
    return QFontMetrics(fensterschrift).height();
}
