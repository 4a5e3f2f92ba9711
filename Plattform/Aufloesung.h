// The screen's resolution, the one figure the layouts scale by. Qt's own
// high-DPI scaling stays off, so a window is laid out in device pixels at the
// screen's ppi. A scale that a desktop or the user asks Qt for through its
// environment (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_USE_PHYSICAL_DPI,
// QT_AUTO_SCREEN_SCALE_FACTOR) is taken out of the environment before Qt reads
// it and folded into each screen's ppi once, so it is never applied on top of
// the layout's own scaling, and the windows keep their designed places.
#pragma once

#include <QString>

class QScreen;

struct Skalenwunsch {
    // QT_SCALE_FACTOR: every screen's scale times this.
    double faktor = 1.0;
    // QT_SCREEN_SCALE_FACTORS as given: "1.5;2" by screen order, or "name=1.5;...".
    QString bildschirmfaktoren;
    // QT_USE_PHYSICAL_DPI: the screen's physical resolution instead of the desktop's setting.
    bool physisch = false;

    bool leer() const { return faktor == 1.0 && bildschirmfaktoren.isEmpty() && !physisch; }
};

// Reads the scale variables and removes them from the process environment;
// call it before the application object exists.
Skalenwunsch skalenwunschUebernehmen();

// A screen's ppi with the wish folded in. A screen factor stands for the whole
// scale of that screen, as it does in Qt, so it replaces the desktop's setting
// (KDE sets both, Xft.dpi 144 and a factor of 1.5, and means 144 ppi); the
// global factor multiplies whatever the screen has.
double ppiMitWunsch(const Skalenwunsch& wunsch, double logischePpi, double physischePpi,
                    int bildschirmNummer, const QString& bildschirmName);

// Gives every screen its ppi with the wish folded in, once the application
// object exists and before any window is laid out.
void skalenwunschAnwenden(const Skalenwunsch& wunsch);
