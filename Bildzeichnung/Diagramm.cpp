#include "Bildzeichnung/Diagramm.h"
#include "Bildzeichnung/Marke.h"
#include "Bildzeichnung/Szenen.h"

#include "Anordnung/Skalierung.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Drawn over the window colour so that anti-aliased edges blend into what
// will surround them once the ground is keyed out.
const QColor fensterfarbe(240, 240, 240);

// Sizes as designed, for text height 16. The aisle photo in the lower left;
// the width arrow below it, the width label and field below the diagram. The
// logo covers the top left corner down to y = 16, the distance label and
// field lie at x 220..305, y 81..125.
constexpr QSize groesse(362, 132);
constexpr QRect entwurfsfoto(8, 30, 120, 80);
constexpr double breitenpfeilY = 121;
const QPointF objektiv(292, 27);

// At another text height the painter scales the design; only the photo is
// rendered in device pixels, at its own size, so its angle of view stays true.
// Its box is rounded as the layouts round, and what is drawn along its edges
// follows the rounded box.
struct Mass {
    double f;
    QRect foto; // in device pixels

    explicit Mass(int texthoehe)
        : f(texthoehe / double(entwurfsTexthoehe)), foto(skaliert(entwurfsfoto, texthoehe)) {}

    // A device coordinate of the photo in the painter's design coordinates.
    QPointF entwurf(QPointF geraet) const { return geraet / f; }
    double entwurf(double geraet) const { return geraet / f; }
};

const QColor dunkel(markenblau);
const QColor akzent(markenorange);

void pfeilspitze(QPainter& p, QPointF spitze, QPointF richtung, double laenge, double breite) {
    const double l = std::hypot(richtung.x(), richtung.y());
    const QPointF r = richtung / l;
    const QPointF q(-r.y(), r.x());
    const QPointF basis = spitze - r * laenge;
    p.drawPolygon(QPolygonF{spitze, basis + q * breite / 2, basis - q * breite / 2});
}

void kegel(QPainter& p, const Mass& m) {
    const QPolygonF flaeche{objektiv, m.entwurf(QPointF(m.foto.left(), m.foto.top())),
                            m.entwurf(QPointF(m.foto.right() + 1, m.foto.bottom() + 1))};
    QLinearGradient verlauf(objektiv, m.entwurf(QPointF(m.foto.center())));
    verlauf.setColorAt(0, QColor(90, 150, 210, 110));
    verlauf.setColorAt(1, QColor(90, 150, 210, 45));
    p.setPen(Qt::NoPen);
    p.setBrush(verlauf);
    p.drawPolygon(flaeche);

    p.setPen(QPen(QColor(70, 110, 160), 1, Qt::DashLine));
    p.drawLine(objektiv, flaeche[1]);
    p.drawLine(objektiv, flaeche[2]);

    // The angle the calculator finds, marked at the lens.
    const auto grad = [](QPointF v) { return std::atan2(-v.y(), v.x()) * 180 / std::numbers::pi; };
    const double a = grad(flaeche[1] - objektiv);
    const double b = grad(flaeche[2] - objektiv);
    const double r = 30;
    p.setPen(QPen(akzent, 2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(objektiv.x() - r, objektiv.y() - r, 2 * r, 2 * r), int(std::lround(b * 16)),
              int(std::lround((a - b) * 16)));
}

void abstandspfeil(QPainter& p, const Mass& m) {
    // From the lens towards the middle of the photo, ending at its right edge.
    const QPointF ziel = m.entwurf(QPointF(m.foto.center()) + QPointF(0.5, 0.5));
    const QPointF richtung = ziel - objektiv;
    const double t = (m.entwurf(m.foto.right()) + 5 - objektiv.x()) / richtung.x();
    const QPointF spitze = objektiv + richtung * t;
    const QPointF start = objektiv + richtung * (14 / std::hypot(richtung.x(), richtung.y()));
    p.setPen(QPen(dunkel, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(start, spitze + (start - spitze) * (8 / std::hypot(richtung.x(), richtung.y())));
    p.setPen(Qt::NoPen);
    p.setBrush(dunkel);
    pfeilspitze(p, spitze, richtung, 10, 8);
}

void lagerfoto(QPainter& p, const Mass& m) {
    p.save();
    p.resetTransform();
    const int schatten = int(std::lround(3 * m.f));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRect(m.foto.translated(schatten, schatten));
    p.drawImage(m.foto.topLeft(), lagergang().ansicht(lagergangKamera(), 60, m.foto.size()));
    p.setPen(QPen(QColor(58, 63, 69), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(m.foto).adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

void breitenpfeil(QPainter& p, const Mass& m) {
    const double links = m.entwurf(m.foto.left() + 0.5);
    const double rechts = m.entwurf(m.foto.right() + 0.5);
    p.setPen(QPen(dunkel, 1));
    p.drawLine(QPointF(links, breitenpfeilY - 6), QPointF(links, breitenpfeilY + 6));
    p.drawLine(QPointF(rechts, breitenpfeilY - 6), QPointF(rechts, breitenpfeilY + 6));
    p.setPen(QPen(dunkel, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(links + 8, breitenpfeilY), QPointF(rechts - 8, breitenpfeilY));
    p.setPen(Qt::NoPen);
    p.setBrush(dunkel);
    pfeilspitze(p, QPointF(links + 1, breitenpfeilY), QPointF(-1, 0), 9, 8);
    pfeilspitze(p, QPointF(rechts - 1, breitenpfeilY), QPointF(1, 0), 9, 8);
}

void kamera(QPainter& p, const Mass& m) {
    const QPointF blick = m.entwurf(QPointF(m.foto.center())) - objektiv;
    const double winkel = std::atan2(blick.y(), blick.x()) * 180 / std::numbers::pi;

    // Wall plate at the right edge and the arm holding the housing.
    const QPointF halter(338, 16);
    p.setPen(QPen(QColor(88, 94, 102), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(320, 17), halter);
    p.drawLine(halter, QPointF(352, 16));
    p.setPen(QPen(QColor(70, 76, 84), 1));
    QLinearGradient platte(348, 0, 360, 0);
    platte.setColorAt(0, QColor(170, 176, 184));
    platte.setColorAt(1, QColor(120, 126, 134));
    p.setBrush(platte);
    p.drawRoundedRect(QRectF(350.5, 2.5, 9, 30), 2, 2);

    // The housing, drawn along its own axis: x runs from the lens backwards.
    p.save();
    p.translate(objektiv);
    p.rotate(winkel + 180);
    QLinearGradient gehaeuse(0, -9, 0, 9);
    gehaeuse.setColorAt(0, QColor(232, 234, 238));
    gehaeuse.setColorAt(0.45, QColor(196, 200, 206));
    gehaeuse.setColorAt(1, QColor(128, 134, 142));
    p.setPen(QPen(QColor(70, 76, 84), 1));
    p.setBrush(gehaeuse);
    p.drawRoundedRect(QRectF(2, -9, 44, 18), 4, 4);
    p.setBrush(QColor(100, 106, 114));
    p.drawRoundedRect(QRectF(44, -7, 5, 14), 1.5, 1.5);
    // Sun shield over the housing, reaching beyond the lens.
    QPainterPath schild;
    schild.moveTo(-5, -8.5);
    schild.lineTo(50, -8.5);
    schild.lineTo(50, -12.5);
    schild.lineTo(-2, -12.5);
    schild.closeSubpath();
    p.setBrush(QColor(150, 156, 164));
    p.drawPath(schild);
    // Lens: dark barrel, blue glass, a glint.
    p.setBrush(QColor(34, 38, 44));
    p.drawRoundedRect(QRectF(-3, -7, 7, 14), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 70, 120));
    p.drawEllipse(QRectF(-4, -5, 4, 10));
    p.setBrush(QColor(190, 215, 240));
    p.drawEllipse(QRectF(-3.2, -3.5, 1.6, 2.6));
    // Status light.
    p.setBrush(QColor(80, 190, 90));
    p.drawEllipse(QRectF(38, 3, 3, 3));
    p.restore();
}

// Only the untouched pixels around the drawing are ground: one enclosed by
// it, which anti-aliasing can leave at some scales, would be a hole.
std::vector<bool> grundVomRand(const QImage& ebene) {
    const int b = ebene.width();
    std::vector<bool> grund(std::size_t(b) * ebene.height());
    std::vector<QPoint> offen;
    const auto besuche = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= b || y >= ebene.height() || grund[std::size_t(y) * b + x] ||
            qAlpha(ebene.pixel(x, y)) != 0)
            return;
        grund[std::size_t(y) * b + x] = true;
        offen.push_back({x, y});
    };
    for (int x = 0; x < b; ++x) {
        besuche(x, 0);
        besuche(x, ebene.height() - 1);
    }
    for (int y = 0; y < ebene.height(); ++y) {
        besuche(0, y);
        besuche(b - 1, y);
    }
    while (!offen.empty()) {
        const QPoint p = offen.back();
        offen.pop_back();
        besuche(p.x() + 1, p.y());
        besuche(p.x() - 1, p.y());
        besuche(p.x(), p.y() + 1);
        besuche(p.x(), p.y() - 1);
    }
    return grund;
}

// Keys the ground: untouched pixels around the drawing become pure white,
// everything else is blended over the window colour and kept off pure white.
QImage aufGrund(const QImage& ebene) {
    QImage bild(ebene.size(), QImage::Format_RGB32);
    const std::vector<bool> grund = grundVomRand(ebene);
    for (int y = 0; y < ebene.height(); ++y) {
        for (int x = 0; x < ebene.width(); ++x) {
            const QRgb q = ebene.pixel(x, y);
            if (grund[std::size_t(y) * ebene.width() + x]) {
                bild.setPixel(x, y, grundfarbe);
                continue;
            }
            const double a = qAlpha(q) / 255.0;
            const auto kanal = [&](int vorn, int hinten) {
                return int(std::lround(vorn * a + hinten * (1 - a)));
            };
            const QRgb farbe =
                qRgb(kanal(qRed(q), fensterfarbe.red()), kanal(qGreen(q), fensterfarbe.green()),
                     kanal(qBlue(q), fensterfarbe.blue()));
            bild.setPixel(x, y, farbe == grundfarbe ? qRgb(254, 254, 254) : farbe);
        }
    }
    return bild;
}

} // namespace

QImage zeichneDiagramm(const QFont& fensterschrift) {
    const int h = texthoehe(fensterschrift);
    const Mass m(h);
    QImage ebene(skaliert(groesse.width(), h), skaliert(groesse.height(), h),
                 QImage::Format_ARGB32);
    ebene.fill(Qt::transparent);
    {
        QPainter p(&ebene);
        p.setRenderHint(QPainter::Antialiasing);
        if (h != entwurfsTexthoehe)
            p.scale(m.f, m.f);
        kegel(p, m);
        lagerfoto(p, m);
        abstandspfeil(p, m);
        breitenpfeil(p, m);
        kamera(p, m);
    }
    return aufGrund(ebene);
}
