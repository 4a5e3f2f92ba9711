/*
 * Measures a caption at its natural width and takes the excess over the box first from the blanks,
 * then from the other characters. Word positions come from the unnarrowed metrics minus both
 * amounts, and the returned font is narrowed to match them.
 */
#include "Anordnung/Einpassen.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// A font's letter spacing counts in 64ths of a pixel and drops what lies
// between; so the narrowing is rounded up to a whole step and handed over a
// little beyond it.
constexpr qreal schritte = 64;

} // namespace

Satz eingepasst(const QString& text, const QFont& schrift, qreal breite) {
    qsizetype laenge = text.size();
    while (laenge > 0 && text[laenge - 1] == u' ') {
        --laenge;
    }
    const QString sichtbar = text.left(laenge);
    const QFontMetricsF masse(schrift);
    const qreal natuerlich = masse.horizontalAdvance(sichtbar);
    const auto blanken = sichtbar.count(u' ');
    const auto zeichen = sichtbar.size() - blanken;
    const qreal zuViel = std::max<qreal>(0, natuerlich - breite);

    // With 10 blanks of 4.5 px and 20 px too many, each blank gives its limit of 1.5 px and 5 px
    // remain for the letters.
    const qreal proBlank =
        blanken > 0 ? std::min(zuViel / blanken, masse.horizontalAdvance(u' ') / 3) : 0;
    const qreal rest = zuViel - proBlank * blanken;
    // Those 5 px over 30 characters are 10.67 steps, rounded up to 11/64 px each.
    const qreal proZeichen =
        rest > 0 && zeichen > 0 ? std::ceil(rest * schritte / zeichen) / schritte : 0;

    Satz satz{schrift, {}, natuerlich - proBlank * blanken - proZeichen * zeichen};
    if (proZeichen > 0) {
        satz.schrift.setLetterSpacing(QFont::AbsoluteSpacing, -proZeichen - 0.25 / schritte);
    }
    static const QRegularExpression wortMuster(QStringLiteral("[^ ]+"));
    qsizetype ende = 0;
    qsizetype blankenBisher = 0;
    for (const QRegularExpressionMatch& treffer : wortMuster.globalMatch(sichtbar)) {
        const qsizetype anfang = treffer.capturedStart();
        blankenBisher += anfang - ende;
        // The blanks before this word must already be counted here, while `ende` still marks the
        // end of the previous one.
        const qreal x = masse.horizontalAdvance(text.left(anfang)) - proBlank * blankenBisher -
                        proZeichen * (anfang - blankenBisher);
        satz.woerter.append({treffer.captured(), x, int(anfang - ende)});
        ende = treffer.capturedEnd();
    }
    return satz;
}
