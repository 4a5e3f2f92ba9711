// The font the layouts are measured in. They were drawn in "MS Sans Serif";
// Liberation Sans (Debian's fonts-liberation2) stands in for it, and at 14 px
// its line is the 16 px the layouts expect (Skalierung.h).
#pragma once

#include <QLatin1String>

inline constexpr QLatin1String ersatzschrift("Liberation Sans");
