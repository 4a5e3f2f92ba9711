/*
 * Collects coloured polygons and balls and paints them through a pinhole camera without a depth
 * buffer. ansicht() paints an oversized picture and shrinks it; zeichne() lays down sky and far
 * ground, then the ground areas, then faces and balls from far to near. What hides what follows
 * from this order alone, and each face or ball has a single distance, so it is painted wholly
 * before or after another.
 */
#include "Bildzeichnung/Szene.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int ueberabtastung = 4;
// Keeps depths away from zero, since projiziere() divides by them.
constexpr double nahebene = 0.05;

Punkt3 minus(Punkt3 a, Punkt3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double skalar(Punkt3 a, Punkt3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Needs a vector of non-zero length, because it divides by that length.
Punkt3 normiert(Punkt3 a) {
    const double l = std::sqrt(skalar(a, a));
    return {a.x / l, a.y / l, a.z / l};
}

// Newell's normal: robust for any planar polygon, follows the winding.
Punkt3 normaleVon(const std::vector<Punkt3>& ecken) {
    // The unit square (0,0,0), (1,0,0), (1,1,0), (0,1,0) sums to (0, 0, 2): the length is twice
    // the area and is divided out at the end.
    Punkt3 n;
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        const Punkt3& a = ecken[i];
        const Punkt3& b = ecken[(i + 1) % ecken.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return normiert(n);
}

// The mean of the corners, which stands for the whole face when distances are sorted and the
// viewed side is determined.
Punkt3 schwerpunkt(const std::vector<Punkt3>& ecken) {
    Punkt3 s;
    for (const Punkt3& e : ecken) {
        s.x += e.x / ecken.size();
        s.y += e.y / ecken.size();
        s.z += e.z / ecken.size();
    }
    return s;
}

// Cuts off what lies behind the near plane, in camera coordinates.
std::vector<Punkt3> vorDerKamera(const std::vector<Punkt3>& ecken) {
    std::vector<Punkt3> aus;
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        const Punkt3& a = ecken[i];
        const Punkt3& b = ecken[(i + 1) % ecken.size()];
        if (a.z > nahebene)
            aus.push_back(a);
        // The edge crosses the plane, so the crossing point is added: from z = 0.01 to 0.09, t is
        // 0.04 / 0.08 = 0.5. Adding it after corner a keeps the outline in order. A polygon wholly
        // behind the plane comes out empty.
        if ((a.z > nahebene) != (b.z > nahebene)) {
            const double t = (nahebene - a.z) / (b.z - a.z);
            aus.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), nahebene});
        }
    }
    return aus;
}

} // namespace

void Szene::bodenflaeche(std::vector<Punkt3> ecken, QColor farbe) {
    boden_.push_back({std::move(ecken), farbe, {0, 1, 0}, true});
}

// v must hold the smaller and b the larger coordinate on each axis. The normals are fixed per
// face, so swapped corners would turn them inwards and zeichne() would drop the faces that should
// be seen.
void Szene::quader(Punkt3 v, Punkt3 b, QColor farbe) {
    const auto flaeche = [&](std::vector<Punkt3> ecken, Punkt3 normale) {
        koerper_.push_back({std::move(ecken), farbe, normale, false});
    };
    flaeche({{v.x, v.y, v.z}, {b.x, v.y, v.z}, {b.x, b.y, v.z}, {v.x, b.y, v.z}}, {0, 0, -1});
    flaeche({{v.x, v.y, b.z}, {b.x, v.y, b.z}, {b.x, b.y, b.z}, {v.x, b.y, b.z}}, {0, 0, 1});
    flaeche({{v.x, v.y, v.z}, {v.x, b.y, v.z}, {v.x, b.y, b.z}, {v.x, v.y, b.z}}, {-1, 0, 0});
    flaeche({{b.x, v.y, v.z}, {b.x, b.y, v.z}, {b.x, b.y, b.z}, {b.x, v.y, b.z}}, {1, 0, 0});
    flaeche({{v.x, b.y, v.z}, {b.x, b.y, v.z}, {b.x, b.y, b.z}, {v.x, b.y, b.z}}, {0, 1, 0});
    flaeche({{v.x, v.y, v.z}, {b.x, v.y, v.z}, {b.x, v.y, b.z}, {v.x, v.y, b.z}}, {0, -1, 0});
}

void Szene::tafel(std::vector<Punkt3> ecken, QColor farbe) {
    // Taken before the corners are moved away in the next line.
    const Punkt3 n = normaleVon(ecken);
    koerper_.push_back({std::move(ecken), farbe, n, true});
}

void Szene::kugel(Punkt3 mitte, double radius, QColor farbe) {
    baelle_.push_back({mitte, radius, farbe});
}

QColor Szene::schattiert(QColor farbe, Punkt3 normale) const {
    // The light vector points the way the light travels, so a face turned towards it has a
    // negative product; the sign is flipped and faces turned away get 0. The factor f runs from
    // 0.62 to 1.07, which is why the channels are capped at 1.
    const double licht = std::max(0.0, -skalar(normiert(this->licht), normale));
    const double f = 0.62 + 0.45 * licht;
    return QColor::fromRgbF(std::min(1.0f, float(farbe.redF() * f)),
                            std::min(1.0f, float(farbe.greenF() * f)),
                            std::min(1.0f, float(farbe.blueF() * f)));
}

QImage Szene::ansicht(const Kamerastellung& stellung, double winkelGrad, QSize groesse) const {
    // The focal length is derived from this larger width too, so the angle of view stays the same.
    const QSize gross = groesse * ueberabtastung;
    QImage bild(gross, QImage::Format_RGB32);
    // The anti-aliased edge at the horizon blends with what is beneath it.
    bild.fill(fernerBoden);
    {
        // The inner block ends the painter before the picture is read for scaling.
        QPainter painter(&bild);
        painter.setRenderHint(QPainter::Antialiasing);
        zeichne(painter, stellung, lochkamera(winkelGrad, gross.width(), gross.height()), gross);
    }
    return bild.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Szene::zeichne(QPainter& painter, const Kamerastellung& stellung, const Lochkamera& kamera,
                    QSize groesse) const {
    // Sky above the horizon, distant ground below it: whatever no polygon covers.
    const double horizont =
        kamera.mitteY - kamera.brennweite * std::tan(stellung.neigungGrad * std::numbers::pi / 180);
    // The horizon moves up as the camera tilts down: centre 100, focal length 200 and 5° give row
    // 100 - 17.5 = 82.5. At or above the top edge it would leave the gradient no length, hence the
    // minimum of 1.
    QLinearGradient himmel(0, 0, 0, std::max(1.0, horizont));
    himmel.setColorAt(0, himmelOben);
    himmel.setColorAt(1, himmelUnten);
    painter.fillRect(QRectF(0, 0, groesse.width(), horizont), himmel);
    painter.fillRect(QRectF(0, horizont, groesse.width(), groesse.height() - horizont),
                     fernerBoden);

    const auto polygon = [&](const std::vector<Punkt3>& ecken, QColor farbe) {
        std::vector<Punkt3> k;
        for (const Punkt3& e : ecken)
            k.push_back(inKamerasystem(stellung, e));
        k = vorDerKamera(k);
        // Clipping has left no area to draw.
        if (k.size() < 3)
            return;
        QPolygonF p;
        for (const Punkt3& e : k)
            p << projiziere(kamera, e);
        // A hairline in the same colour closes the seams anti-aliasing leaves
        // between neighbouring faces.
        painter.setPen(QPen(farbe, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(farbe);
        painter.drawPolygon(p);
    };

    // Ground areas keep their plain colour and are not sorted: a later one covers an earlier one.
    for (const Flaeche& f : boden_)
        polygon(f.ecken, f.farbe);

    // Everything standing, far to near.
    struct Eintrag {
        double abstand;
        const Flaeche* flaeche;
        const Ball* ball;
    };
    std::vector<Eintrag> liste;
    for (const Flaeche& f : koerper_) {
        const Punkt3 s = schwerpunkt(f.ecken);
        const Punkt3 sicht = minus(s, stellung.ort);
        // A normal pointing along the line of sight means the face is seen from behind. For a
        // closed box such a face is hidden by the others; panels are kept, as either side may
        // show.
        if (!f.zweiseitig && skalar(f.normale, sicht) >= 0)
            continue;
        liste.push_back({std::sqrt(skalar(sicht, sicht)), &f, nullptr});
    }
    for (const Ball& b : baelle_) {
        const Punkt3 sicht = minus(b.mitte, stellung.ort);
        liste.push_back({std::sqrt(skalar(sicht, sicht)), nullptr, &b});
    }
    // Stable, so that shapes at equal distance keep their order in the list, faces before balls.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const Eintrag& a, const Eintrag& b) { return a.abstand > b.abstand; });

    for (const Eintrag& e : liste) {
        if (e.flaeche) {
            // A panel has one stored normal; it is turned towards the camera so that the visible
            // side is the one shaded.
            Punkt3 n = e.flaeche->normale;
            if (e.flaeche->zweiseitig &&
                skalar(n, minus(schwerpunkt(e.flaeche->ecken), stellung.ort)) > 0)
                n = {-n.x, -n.y, -n.z};
            polygon(e.flaeche->ecken, schattiert(e.flaeche->farbe, n));
            continue;
        }
        const Punkt3 m = inKamerasystem(stellung, e.ball->mitte);
        // Balls are not clipped: one whose centre is not beyond the near plane is left out whole,
        // before the division by m.z.
        if (m.z <= nahebene)
            continue;
        const QPointF mitte = projiziere(kamera, m);
        // Size shrinks with depth: a radius of 0.12 at depth 22 with focal length 1100 gives 6
        // pixels.
        const double r = kamera.brennweite * e.ball->radius / m.z;
        // Balls bypass schattiert(); the gradient's bright point, shifted up and left, gives them
        // their shading.
        QRadialGradient verlauf(mitte, r, mitte + QPointF(-0.35 * r, -0.4 * r));
        verlauf.setColorAt(0, e.ball->farbe.lighter(125));
        verlauf.setColorAt(1, e.ball->farbe.darker(125));
        painter.setPen(Qt::NoPen);
        painter.setBrush(verlauf);
        painter.drawEllipse(mitte, r, r);
    }
}
