#include "Bildzeichnung/Objektive.h"
#include "Bildzeichnung/Formularentwurf.h"
#include "Bildzeichnung/Szenen.h"

#include "Anordnung/Einpassen.h"
#include "Anordnung/Schrift.h"
#include "Anordnung/Skalierung.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The smallest caption in the strip that still reads well.
constexpr int kleinsteSchrift = 8;
const QColor rahmen(43, 52, 64);

struct Objektiv {
    double winkelGrad;
    const char* beschriftung;
};
constexpr std::array<Objektiv, 5> objektive{{{8, "8° Tele"},
                                             {15, "15° Tele"},
                                             {30, "30° Normal"},
                                             {60, "60° Weitwinkel"},
                                             {90, "90° Weitwinkel"}}};

QFont beschriftungsschrift(int pixel) {
    QFont schrift(ersatzschrift);
    schrift.setPixelSize(pixel);
    schrift.setStyleStrategy(QFont::NoSubpixelAntialias);
    // Fixed, so that the text comes out the same whatever screen Qt assumes.
    schrift.setHintingPreference(QFont::PreferFullHinting);
    return schrift;
}

// A caption centred in its field; one too wide for it is fitted by the rule
// the windows' captions follow.
void beschrifte(QPainter& maler, const QRect& feld, const QString& text) {
    const QFontMetricsF masse(maler.font());
    if (masse.horizontalAdvance(text) <= feld.width()) {
        maler.drawText(feld, Qt::AlignCenter, text);
        return;
    }
    const Satz satz = eingepasst(text, maler.font(), feld.width());
    const QPointF anfang(feld.left() + (feld.width() - satz.breite) / 2,
                         feld.top() + (feld.height() - masse.height()) / 2 + masse.ascent());
    maler.save();
    maler.setFont(satz.schrift);
    for (const Wort& wort : satz.woerter)
        maler.drawText(anfang + QPointF(wort.x, 0), wort.text);
    maler.restore();
}

} // namespace

Streifen streifen(int texthoehe) {
    Streifen s{};
    s.breite = skaliert(343, texthoehe);
    s.hoehe = skaliert(58, texthoehe);
    s.luecke = std::max(1, skaliert(2, texthoehe));
    s.schriftPixel = std::max(kleinsteSchrift, skaliert(9, texthoehe));
    const int zeile = QFontMetrics(beschriftungsschrift(s.schriftPixel)).height();
    s.ansichtHoehe = s.hoehe - std::max(skaliert(12, texthoehe), zeile);
    return s;
}

std::vector<Spalten> eintraegeUeberDemStreifen(const QFont& fensterschrift) {
    // The caption above the strip, which starts at the same x as the strip.
    const Formularentwurf& entwurf = formularentwurf();
    const Satz satz =
        eingepasst(entwurf.streifenTitel, fensterschrift,
                   skaliert(entwurf.streifenTitelBox, texthoehe(fensterschrift)).width());
    // Entries are separated by runs of at least two blanks.
    std::vector<Spalten> eintraege;
    for (const Wort& wort : satz.woerter) {
        const double ende = wort.x + QFontMetricsF(satz.schrift).horizontalAdvance(wort.text);
        if (eintraege.empty() || wort.blankenDavor >= 2)
            eintraege.push_back({wort.x, ende});
        else
            eintraege.back().bis = ende;
    }
    return eintraege;
}

std::vector<Ansicht> objektivAnsichten(const QFont& fensterschrift) {
    const Streifen s = streifen(texthoehe(fensterschrift));
    const std::vector<Spalten> eintraege = eintraegeUeberDemStreifen(fensterschrift);
    // Equal views where the entries allow it; each gap between two views is
    // moved into the blanks between their entries where it would cut one.
    const int n = int(objektive.size());
    const double schritt = double(s.breite + s.luecke) / n;
    std::vector<int> grenzen{0};
    for (int k = 1; k < n; ++k) {
        const double ideal = k * schritt - s.luecke;
        const double frueh = eintraege[k - 1].bis + 1;
        const double spaet = eintraege[k].von - 1 - s.luecke;
        grenzen.push_back(int(std::lround(std::clamp(ideal, frueh, spaet))));
    }
    std::vector<Ansicht> ansichten;
    for (int k = 0; k < n; ++k) {
        const int rechts = k + 1 < n ? grenzen[k + 1] : s.breite;
        ansichten.push_back({objektive[k].winkelGrad, QString::fromUtf8(objektive[k].beschriftung),
                             k == 0 ? 0 : grenzen[k] + s.luecke, rechts});
    }
    return ansichten;
}

QImage zeichneObjektive(const QFont& fensterschrift) {
    const Streifen s = streifen(texthoehe(fensterschrift));
    QImage bild(s.breite, s.hoehe, QImage::Format_RGB32);
    bild.fill(rahmen);
    QPainter painter(&bild);
    painter.setFont(beschriftungsschrift(s.schriftPixel));
    painter.setPen(QColor(236, 238, 240));

    const Szene szene = hof();
    for (const Ansicht& a : objektivAnsichten(fensterschrift)) {
        const int breite = a.rechts - a.links;
        painter.drawImage(a.links, 0,
                          szene.ansicht(hofKamera(), a.winkelGrad, QSize(breite, s.ansichtHoehe)));
        beschrifte(painter, QRect(a.links, s.ansichtHoehe, breite, s.hoehe - s.ansichtHoehe),
                   a.beschriftung);
    }
    return bild;
}
