// The publisher's colours: the logo and the icon are drawn in them, and the
// diagram's arrows and angle mark take them up.
#pragma once

#include <QRgb>

inline constexpr QRgb markenblau = qRgb(27, 54, 93);
inline constexpr QRgb markenorange = qRgb(232, 117, 26);
