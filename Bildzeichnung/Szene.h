// A small 3D scene of flat-shaded boxes, panels and balls, and the renderer
// that draws it through a pinhole camera (painter's algorithm, supersampled).
#pragma once

#include "Bildzeichnung/Projektion.h"

#include <QColor>
#include <QImage>
#include <vector>

class QPainter;

class Szene {
public:
    // Markings and shadows lying on the ground, drawn in the order given,
    // before everything that stands on it.
    void bodenflaeche(std::vector<Punkt3> ecken, QColor farbe);
    // An axis-parallel box between two corners.
    void quader(Punkt3 von, Punkt3 bis, QColor farbe);
    // A flat panel seen from both sides (a wheel, a window pane, a sign).
    void tafel(std::vector<Punkt3> ecken, QColor farbe);
    void kugel(Punkt3 mitte, double radius, QColor farbe);

    QColor himmelOben{86, 140, 196};
    QColor himmelUnten{196, 220, 238};
    QColor fernerBoden{120, 124, 126};
    // Direction the light travels in (towards the ground).
    Punkt3 licht{0.45, -0.8, 0.4};

    // The view of a camera with the given horizontal angle of view, as a
    // picture of the given size, anti-aliased by drawing it four times larger.
    QImage ansicht(const Kamerastellung& stellung, double winkelGrad, QSize groesse) const;

private:
    struct Flaeche {
        std::vector<Punkt3> ecken;
        QColor farbe;
        Punkt3 normale;
        bool zweiseitig = false;
    };
    struct Ball {
        Punkt3 mitte;
        double radius = 0;
        QColor farbe;
    };
    void zeichne(QPainter& painter, const Kamerastellung& stellung, const Lochkamera& kamera,
                 QSize groesse) const;
    QColor schattiert(QColor farbe, Punkt3 normale) const;

    std::vector<Flaeche> boden_;
    std::vector<Flaeche> koerper_;
    std::vector<Ball> baelle_;
};
