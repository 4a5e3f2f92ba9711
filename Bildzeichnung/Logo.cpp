/*
 * Paints the logo and the icon around the same lens mark. Both entry points clear an image, set up
 * a scale from a fixed design grid (120 x 40 for the logo, 64 x 64 for the icon) and then draw in
 * design units, so that the proportions hold at other sizes.
 */
#include "Bildzeichnung/Logo.h"

#include "Anordnung/Schrift.h"
#include "Bildzeichnung/Marke.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

const QColor marine(markenblau);
const QColor orange(markenorange);

// The lens mark: a ring around an orange pupil with a glint, radius r.
void linse(QPainter& p, QPointF m, double r, QColor ring) {
    // Drawn from the outside in: each disc covers the middle of the one before.
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(m, r, r);
    p.setBrush(QColor(20, 34, 56));
    p.drawEllipse(m, r * 0.74, r * 0.74);
    QRadialGradient pupille(m, r * 0.5, m - QPointF(r * 0.15, r * 0.15));
    pupille.setColorAt(0, orange.lighter(125));
    pupille.setColorAt(1, orange.darker(115));
    p.setBrush(pupille);
    p.drawEllipse(m, r * 0.5, r * 0.5);
    p.setBrush(QColor(255, 240, 220));
    p.drawEllipse(m + QPointF(-r * 0.2, -r * 0.2), r * 0.13, r * 0.13);
}

// The wordmark, laid out on a 120 x 40 design and scaled to the picture.
void wortmarke(QPainter& p) {
    linse(p, QPointF(19, 20), 13.5, marine);

    // The pixel size only sets how large the raw outline is; the final size comes from s below.
    QFont schrift(ersatzschrift);
    schrift.setBold(true);
    schrift.setPixelSize(40);
    schrift.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    schrift.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath text;
    text.addText(0, 0, schrift, QStringLiteral("QUELVO"));
    // Fitted into the space right of the mark, cap height 17.
    const QRectF umriss = text.boundingRect();
    // The smaller ratio wins so that both limits hold: an outline 200 wide and 30 high gives
    // min(0.38, 0.57) = 0.38.
    const double s = std::min(76.0 / umriss.width(), 17.0 / umriss.height());
    QTransform t;
    // Applied to the path in reverse: the outline's bottom left corner goes to the origin, is
    // scaled there and then moved to (38, 28.5).
    t.translate(38, 28.5);
    t.scale(s, s);
    t.translate(-umriss.left(), -umriss.bottom());
    p.setPen(Qt::NoPen);
    p.setBrush(marine);
    p.drawPath(t.map(text));
    p.setBrush(orange);
    p.drawRect(QRectF(38, 31.5, umriss.width() * s, 2));
}

} // namespace

QImage zeichneLogo(QSize groesse) {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(QColor(255, 255, 255));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // For 240 x 100, s is min(2, 2.5) = 2, and the 20 spare rows are split evenly above and below.
    const double s = std::min(groesse.width() / 120.0, groesse.height() / 40.0);
    p.translate((groesse.width() - 120 * s) / 2, (groesse.height() - 40 * s) / 2);
    p.scale(s, s);
    wortmarke(p);
    return bild;
}

QImage zeichneSymbol(int kante) {
    QImage bild(kante, kante, QImage::Format_ARGB32);
    // A new QImage is uninitialised, and the corners outside the rounded square keep this fill.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kante / 64.0, kante / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(marine);
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 12, 12);
    linse(p, QPointF(32, 32), 24, QColor(214, 224, 236));
    return bild;
}
