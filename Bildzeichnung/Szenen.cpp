/*
 * Builds two scenes in metres, a yard and a warehouse aisle, and the camera position for each. The
 * helpers append the shapes of one object to the Szene they are given. Order matters for ground
 * areas, which are painted as added: paving comes first, then markings, then shadows. Standing
 * shapes are sorted by distance when drawn. The yard and its camera share personOrt, so the camera
 * keeps aiming at the person if the distance changes.
 */
#include "Bildzeichnung/Szenen.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kameraHoehe = 3.0;
constexpr Punkt3 personOrt{0.0, 0.0, 22.0};
constexpr double personBrusthoehe = 0.95;

const std::array<QColor, 5> ware{QColor(200, 156, 98), QColor(184, 138, 84), QColor(214, 176, 120),
                                 QColor(88, 128, 168), QColor(196, 150, 90)};

// Sixteen corners in steps of 22.5° make one full turn, lying flat at the height of mitte.
std::vector<Punkt3> ellipse(Punkt3 mitte, double rx, double rz) {
    std::vector<Punkt3> e;
    for (int i = 0; i < 16; ++i) {
        const double w = i * std::numbers::pi / 8;
        e.push_back({mitte.x + rx * std::cos(w), mitte.y, mitte.z + rz * std::sin(w)});
    }
    return e;
}

// A round panel facing along z (a wheel seen from the side of the car).
std::vector<Punkt3> scheibe(Punkt3 mitte, double r) {
    std::vector<Punkt3> e;
    for (int i = 0; i < 16; ++i) {
        const double w = i * std::numbers::pi / 8;
        e.push_back({mitte.x + r * std::cos(w), mitte.y + r * std::sin(w), mitte.z});
    }
    return e;
}

void schatten(Szene& s, Punkt3 mitte, double rx, double rz) {
    // The height of mitte is ignored, as shadows lie just above the ground. The colour is
    // translucent, so the shadow must be added after the ground it darkens.
    s.bodenflaeche(ellipse({mitte.x, 0.005, mitte.z}, rx, rz), QColor(20, 22, 26, 100));
}

// Pallet racking along z; front is the side facing the aisle (x = vorne).
void regal(Szene& s, double vorne, double hinten, double zVon, int faecher, int ebenen,
           double ebenenhoehe) {
    const double fach = 2.7;
    // The sign lets one function build racks facing either way: vorne = -8, hinten = -9.2 gives
    // -1. The min and max calls below then restore the smaller-corner-first order that quader()
    // relies on.
    const double seite = vorne < hinten ? 1 : -1; // towards the back
    const QColor stuetze(47, 93, 168);
    const QColor traeger(227, 108, 28);
    const double hoehe = ebenen * ebenenhoehe;
    // One more row of posts than bays, so that the last bay is closed too.
    for (int f = 0; f <= faecher; ++f) {
        const double z = zVon + f * fach;
        for (double x : {vorne, hinten - seite * 0.08})
            s.quader({std::min(x, x + seite * 0.08), 0, z},
                     {std::max(x, x + seite * 0.08), hoehe, z + 0.1}, stuetze);
    }
    for (int f = 0; f < faecher; ++f) {
        const double z0 = zVon + f * fach + 0.1;
        const double z1 = zVon + (f + 1) * fach;
        for (int e = 0; e < ebenen; ++e) {
            const double y = e * ebenenhoehe;
            // The lowest level stands on the floor and has no beam; the top of a beam is the
            // level's own height.
            if (e > 0)
                s.quader({std::min(vorne, vorne + seite * 0.1), y - 0.12, z0},
                         {std::max(vorne, vorne + seite * 0.1), y, z1}, traeger);
            // A fixed pattern rather than chance, so the picture is the same each time. Bay 2 on
            // level 0 gives 10 % 7 = 3 and stays empty, though its posts remain.
            if ((f * 5 + e * 3) % 7 == 3)
                continue; // an empty place
            const double xa = vorne + seite * 0.15;
            const double xb = hinten - seite * 0.1;
            // The goods fill 0.62, 0.70 or 0.78 of the level: at 1.5 m they end 0.93, 1.05 or 1.17
            // m up, below the next beam at 1.38 m.
            const double oben = y + ebenenhoehe * (0.62 + 0.08 * ((f + e) % 3));
            s.quader({std::min(xa, xb), y, z0 + 0.1}, {std::max(xa, xb), y + 0.14, z1 - 0.1},
                     QColor(150, 112, 72));
            s.quader({std::min(xa, xb), y + 0.14, z0 + 0.15}, {std::max(xa, xb), oben, z1 - 0.15},
                     ware[(f * 3 + e * 2) % ware.size()]);
        }
    }
}

// o is the spot on the ground between the feet. Its y is not used: the heights below count from
// the ground.
void person(Szene& s, Punkt3 o) {
    const QColor hose(46, 52, 64);
    const QColor hemd(59, 91, 140);
    schatten(s, {o.x + 0.35, 0, o.z + 0.35}, 0.45, 0.3);
    s.quader({o.x - 0.2, 0, o.z - 0.1}, {o.x - 0.03, 0.86, o.z + 0.1}, hose);
    s.quader({o.x + 0.03, 0, o.z - 0.1}, {o.x + 0.2, 0.86, o.z + 0.1}, hose);
    s.quader({o.x - 0.24, 0.84, o.z - 0.12}, {o.x + 0.24, 1.5, o.z + 0.12}, QColor(240, 124, 30));
    s.tafel({{o.x - 0.24, 1.06, o.z - 0.125},
             {o.x + 0.24, 1.06, o.z - 0.125},
             {o.x + 0.24, 1.13, o.z - 0.125},
             {o.x - 0.24, 1.13, o.z - 0.125}},
            QColor(226, 230, 232));
    s.quader({o.x - 0.34, 0.88, o.z - 0.07}, {o.x - 0.24, 1.48, o.z + 0.07}, hemd);
    s.quader({o.x + 0.24, 0.88, o.z - 0.07}, {o.x + 0.34, 1.48, o.z + 0.07}, hemd);
    s.kugel({o.x, 1.63, o.z}, 0.12, QColor(222, 172, 134));
    // Higher and slightly further back, the yellow ball is more distant from the yard camera than
    // the head (22.06 against 22.04 m), so the head is painted over its lower part.
    s.kugel({o.x, 1.71, o.z + 0.02}, 0.115, QColor(250, 204, 40));
}

// xVon and zVon are the corner with the smallest x and z; the car extends 4.2 m along x and 1.8 m
// along z, side-on to a camera looking along z.
void auto_(Szene& s, double xVon, double zVon) {
    const QColor lack(44, 92, 166);
    const double l = 4.2;
    const double b = 1.8;
    schatten(s, {xVon + l / 2 + 0.3, 0, zVon + b / 2 + 0.2}, 2.4, 1.1);
    s.quader({xVon, 0.28, zVon}, {xVon + l, 0.95, zVon + b}, lack);
    s.quader({xVon + 0.9, 0.95, zVon + 0.1}, {xVon + 3.2, 1.42, zVon + b - 0.1},
             QColor(58, 74, 92));
    s.quader({xVon + 1.0, 1.42, zVon + 0.15}, {xVon + 3.1, 1.48, zVon + b - 0.15}, lack);
    for (double x : {xVon + 0.85, xVon + l - 0.85}) {
        s.tafel(scheibe({x, 0.33, zVon - 0.01}, 0.33), QColor(30, 30, 32));
        // One centimetre nearer than the dark disc with the same centre, so it is painted after
        // it.
        s.tafel(scheibe({x, 0.33, zVon - 0.02}, 0.15), QColor(150, 154, 160));
    }
    s.tafel({{xVon + l + 0.01, 0.7, zVon + 0.15},
             {xVon + l + 0.01, 0.7, zVon + 0.45},
             {xVon + l + 0.01, 0.82, zVon + 0.45},
             {xVon + l + 0.01, 0.82, zVon + 0.15}},
            QColor(250, 236, 180));
}

// The arm reaches towards smaller x, so a lamp at the right of the yard leans over its middle.
void laterne(Szene& s, double x, double z) {
    const QColor grau(96, 102, 108);
    s.quader({x - 0.07, 0, z - 0.07}, {x + 0.07, 6.0, z + 0.07}, grau);
    s.quader({x - 0.9, 5.92, z - 0.05}, {x + 0.07, 6.02, z + 0.05}, grau);
    s.quader({x - 1.2, 5.8, z - 0.15}, {x - 0.7, 5.95, z + 0.15}, QColor(70, 74, 80));
}

} // namespace

Szene hof() {
    Szene s;
    s.fernerBoden = QColor(118, 122, 126);
    s.bodenflaeche({{-300, 0, 0.5}, {300, 0, 0.5}, {300, 0, 300}, {-300, 0, 300}},
                   QColor(122, 126, 131));
    // A lighter strip directly in front of the warehouse wall at z = 34, added after the yard
    // surface to cover it.
    s.bodenflaeche({{-30, 0, 29}, {30, 0, 29}, {30, 0, 34}, {-30, 0, 34}}, QColor(150, 152, 152));
    // A marked footway leading to the door behind the person.
    for (double x : {-1.5, 1.5})
        s.bodenflaeche({{x - 0.06, 0, 2}, {x + 0.06, 0, 2}, {x + 0.06, 0, 29}, {x - 0.06, 0, 29}},
                       QColor(228, 186, 52));
    // Crossing bars from z = 4 to 26.5; their half width of 1.44 meets the inner edges of the side
    // lines, 1.5 - 0.06.
    for (int i = 0; i < 6; ++i) {
        const double z = 4 + i * 4.5;
        s.bodenflaeche({{-1.44, 0, z}, {1.44, 0, z}, {1.44, 0, z + 0.5}, {-1.44, 0, z + 0.5}},
                       QColor(150, 150, 146));
    }
    // Parking bay of the car.
    for (double z : {13.5, 16.3})
        s.bodenflaeche(
            {{-7, 0, z - 0.06}, {-1.9, 0, z - 0.06}, {-1.9, 0, z + 0.06}, {-7, 0, z + 0.06}},
            QColor(222, 222, 214));

    // The warehouse behind the yard, trees beyond it.
    for (Punkt3 baum : {Punkt3{-24, 11.0, 50}, Punkt3{-16, 12.0, 56}, Punkt3{-8, 10.5, 48},
                        Punkt3{9, 11.5, 52}, Punkt3{17, 10.5, 47}, Punkt3{27, 12.0, 55}})
        s.kugel(baum, 3.6, QColor(64, 116, 58));
    // The trees stand at z = 47 and beyond, so they are painted before the building and show only
    // above its roof.
    s.quader({-30, 0, 34}, {30, 8, 40}, QColor(204, 198, 184));
    s.quader({-30.2, 8, 33.8}, {30.2, 8.5, 40}, QColor(84, 88, 94));
    s.tafel({{-30, 6.0, 33.98}, {30, 6.0, 33.98}, {30, 6.6, 33.98}, {-30, 6.6, 33.98}},
            QColor(44, 92, 166));
    for (double x : {-11.0, -5.5, 5.5, 11.0})
        s.tafel({{x - 2, 0, 33.97}, {x + 2, 0, 33.97}, {x + 2, 4.6, 33.97}, {x - 2, 4.6, 33.97}},
                QColor(136, 142, 150));
    s.tafel({{-1.55, 0, 33.97}, {-0.55, 0, 33.97}, {-0.55, 2.2, 33.97}, {-1.55, 2.2, 33.97}},
            QColor(92, 112, 132));
    s.tafel({{0.3, 1.2, 33.97}, {1.5, 1.2, 33.97}, {1.5, 2.0, 33.97}, {0.3, 2.0, 33.97}},
            QColor(120, 150, 176));

    // Seven bays of 2.7 m take the rack from z = 8 to about 27; its front faces the footway.
    regal(s, -8.0, -9.2, 8.0, 7, 3, 1.5);
    for (double z : {8.0, 18.0, 28.0})
        laterne(s, 5.6, z);
    // Fence along the right side.
    for (int i = 0; i <= 12; ++i) {
        // Thirteen posts from z = 4 to 34, where the fence meets the warehouse wall; the last post
        // has no panel after it.
        const double z = 4 + i * 2.5;
        s.quader({9.95, 0, z - 0.05}, {10.05, 2.1, z + 0.05}, QColor(70, 96, 76));
        if (i < 12)
            s.tafel({{10, 0.05, z}, {10, 0.05, z + 2.5}, {10, 2.0, z + 2.5}, {10, 2.0, z}},
                    QColor(60, 100, 70, 110));
    }

    // Fits the bay marked above: x from -6.3 to -2.1 within -7 to -1.9, z from 14 to 15.8 between
    // the lines at 13.5 and 16.3.
    auto_(s, -6.3, 14.0);
    schatten(s, {3.0, 0, 11.0}, 0.9, 0.9);
    s.quader({2.2, 0, 10.0}, {3.4, 0.14, 11.2}, QColor(150, 112, 72));
    s.quader({2.25, 0.14, 10.05}, {3.35, 1.2, 11.15}, QColor(200, 156, 98));
    s.quader({2.4, 0, 11.6}, {3.4, 0.9, 12.6}, QColor(184, 138, 84));
    // Crates beside the person, just outside the narrowest view.
    s.quader({1.9, 0, 23.5}, {2.7, 0.5, 24.3}, QColor(79, 138, 60));
    // At this depth half of an 8° view is about 24.3 * tan 4° = 1.7 m wide, short of the crates'
    // inner edge at 1.9.
    s.quader({1.95, 0.5, 23.55}, {2.65, 1.0, 24.25}, QColor(92, 150, 70));
    // Traffic cones close to the mast.
    for (Punkt3 k : {Punkt3{-1.1, 0, 5.0}, Punkt3{1.2, 0, 6.5}}) {
        s.quader({k.x - 0.18, 0, k.z - 0.18}, {k.x + 0.18, 0.05, k.z + 0.18}, QColor(230, 90, 30));
        s.quader({k.x - 0.1, 0.05, k.z - 0.1}, {k.x + 0.1, 0.5, k.z + 0.1}, QColor(240, 110, 40));
        // The pale band is 5 mm thicker than the body on each side, so its faces lie nearer and
        // are painted over it.
        s.quader({k.x - 0.105, 0.25, k.z - 0.105}, {k.x + 0.105, 0.33, k.z + 0.105},
                 QColor(236, 236, 232));
    }

    person(s, personOrt);
    return s;
}

Kamerastellung hofKamera() {
    // Aims the axis at the person's chest: atan(2.05 / 22) is about 5.3° downwards. The camera
    // cannot pan, so this holds only while the person stands at x = 0 like the camera.
    const double neigung =
        std::atan2(kameraHoehe - personBrusthoehe, personOrt.z) * 180 / std::numbers::pi;
    return {{0.0, kameraHoehe, 0.0}, neigung};
}

Szene lagergang() {
    Szene s;
    // The sky fills whatever no shape covers above the horizon, so indoors its colours become the
    // dark background of the hall.
    s.himmelOben = QColor(70, 74, 82);
    s.himmelUnten = QColor(120, 124, 130);
    s.fernerBoden = QColor(170, 166, 158);
    s.licht = {0.2, -0.9, 0.3};
    s.bodenflaeche({{-20, 0, 0.3}, {20, 0, 0.3}, {20, 0, 60}, {-20, 0, 60}}, QColor(178, 174, 166));
    for (double x : {-1.45, 1.45})
        s.bodenflaeche(
            {{x - 0.06, 0, 0.3}, {x + 0.06, 0, 0.3}, {x + 0.06, 0, 38}, {x - 0.06, 0, 38}},
            QColor(232, 190, 50));
    s.quader({-12, 0, 38.5}, {12, 9, 39.5}, QColor(150, 156, 164));
    s.tafel({{-1.0, 0, 38.48}, {1.0, 0, 38.48}, {1.0, 2.6, 38.48}, {-1.0, 2.6, 38.48}},
            QColor(96, 122, 150));
    // Mirrored about x = 0, the racks leave an aisle 3.2 m wide, with the same places empty on
    // both sides.
    regal(s, -1.6, -2.8, 1.0, 14, 4, 1.6);
    regal(s, 1.6, 2.8, 1.0, 14, 4, 1.6);
    // Seven ceiling lights from z = 3 to 37.6, short of the end wall at 38.5 and above the racks,
    // which reach 6.4 m.
    for (int i = 0; i < 7; ++i) {
        const double z = 3 + i * 5.5;
        s.quader({-0.4, 7.6, z}, {0.4, 7.7, z + 1.6}, QColor(250, 246, 222));
    }
    return s;
}

Kamerastellung lagergangKamera() {
    // Eye height with a slight tilt: the axis meets the floor after 1.7 / tan 3°, about 32 m,
    // before the end wall.
    return {{0.0, 1.7, 0.0}, 3.0};
}
