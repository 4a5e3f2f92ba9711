// What the pictures take from the calculator's layout: the window font's
// designed height and the caption above the lens sample strip (lbl_5) with its
// box. Read from the layout itself (Formular/Formular.ui.in as configured), built
// into this library, so the pictures follow the layout the window is built from.
#pragma once

#include <QRect>
#include <QString>

struct Formularentwurf {
    int schrifthoehe = 0; // the window font, in pixels at 120 ppi
    QString streifenTitel;
    QRect streifenTitelBox; // in window pixels, as designed
};

// Read once, on first use.
const Formularentwurf& formularentwurf();
