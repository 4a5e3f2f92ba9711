// The font the layouts are measured in. They were drawn in "MS Sans Serif";
// Liberation Sans (Debian's fonts-liberation2) stands in for it, and at 14 px
// its line is the 16 px the layouts expect (Skalierung.h).
#pragma once

#include <QFont>
#include <QLatin1String>

class QScreen;

inline constexpr QLatin1String ersatzschrift("Liberation Sans");

// The windows' font, made from `schrift` (the application's default): "MS Sans
// Serif", from now on with Liberation Sans standing in for it, at the designed
// character height for the screen's ppi; without a screen, at the size it had.
QFont entwurfsschrift(QFont schrift, const QScreen* bildschirm);
