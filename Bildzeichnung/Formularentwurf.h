// What the pictures take from the calculator's layout: the window font's
// designed height and the caption above the lens sample strip (lbl_5) with its
// box. The build writes them from the layout the window is built from
// (cmake/Programmdaten.cmake), so the pictures follow that layout.
#pragma once

#include <QRect>
#include <QString>

struct Formularentwurf {
    int schrifthoehe = 0; // the window font, in pixels at 120 ppi
    QString streifenTitel;
    QRect streifenTitelBox; // in window pixels, as designed
};

const Formularentwurf& formularentwurf();
