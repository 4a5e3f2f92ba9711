#include "Bilder.h"
#include "Szenen.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The calculator's label above the strip, its box width and its font.
const QString eintragsText = QStringLiteral(
    "8° Tele             15° Tele                30°           60° Weit         90° Weit");
constexpr double eintragsBoxBreite = 352;
constexpr int eintragsSchrift = 14;

constexpr int luecke = 2;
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

} // namespace

std::vector<Spalten> eintraegeUeberDemStreifen() {
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(eintragsSchrift);
    const QFontMetricsF masse(schrift);
    // The label keeps its designed width: where the font runs wider than the
    // one the blanks were counted for, every blank is narrowed alike.
    const double voll = masse.horizontalAdvance(eintragsText);
    const double schmaler =
        std::max(0.0, (voll - eintragsBoxBreite) / double(eintragsText.count(u' ')));
    const auto spalte = [&](qsizetype zeichen) {
        const QString davor = eintragsText.left(zeichen);
        return masse.horizontalAdvance(davor) - schmaler * double(davor.count(u' '));
    };

    // Entries are separated by runs of at least two blanks.
    std::vector<Spalten> eintraege;
    qsizetype i = 0;
    while (i < eintragsText.size()) {
        while (i < eintragsText.size() && eintragsText[i] == u' ')
            ++i;
        qsizetype ende = i;
        while (ende < eintragsText.size() &&
               !(eintragsText[ende] == u' ' &&
                 (ende + 1 == eintragsText.size() || eintragsText[ende + 1] == u' ')))
            ++ende;
        if (ende > i)
            eintraege.push_back({spalte(i), spalte(ende)});
        i = ende;
    }
    return eintraege;
}

std::vector<Ansicht> objektivAnsichten() {
    const std::vector<Spalten> eintraege = eintraegeUeberDemStreifen();
    // Equal views where the entries allow it; each gap between two views is
    // moved into the blanks between their entries where it would cut one.
    const int n = int(objektive.size());
    const double schritt = double(streifenBreite + luecke) / n;
    std::vector<int> grenzen{0};
    for (int k = 1; k < n; ++k) {
        const double ideal = k * schritt - luecke;
        const double frueh = eintraege[k - 1].bis + 1;
        const double spaet = eintraege[k].von - 1 - luecke;
        grenzen.push_back(int(std::lround(std::clamp(ideal, frueh, spaet))));
    }
    std::vector<Ansicht> ansichten;
    for (int k = 0; k < n; ++k) {
        const int rechts = k + 1 < n ? grenzen[k + 1] : streifenBreite;
        ansichten.push_back({objektive[k].winkelGrad, QString::fromUtf8(objektive[k].beschriftung),
                             k == 0 ? 0 : grenzen[k] + luecke, rechts});
    }
    return ansichten;
}

QImage zeichneObjektive() {
    QImage streifen(streifenBreite, streifenHoehe, QImage::Format_RGB32);
    streifen.fill(rahmen);
    QPainter painter(&streifen);
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(9);
    schrift.setStyleStrategy(QFont::NoSubpixelAntialias);
    // Fixed, so that the text comes out the same whatever screen Qt assumes.
    schrift.setHintingPreference(QFont::PreferFullHinting);
    painter.setFont(schrift);
    painter.setPen(QColor(236, 238, 240));

    const Szene szene = hof();
    for (const Ansicht& a : objektivAnsichten()) {
        const int breite = a.rechts - a.links;
        painter.drawImage(a.links, 0,
                          szene.ansicht(hofKamera(), a.winkelGrad, QSize(breite, ansichtHoehe)));
        painter.drawText(QRect(a.links, ansichtHoehe, breite, streifenHoehe - ansichtHoehe),
                         Qt::AlignCenter, a.beschriftung);
    }
    return streifen;
}
