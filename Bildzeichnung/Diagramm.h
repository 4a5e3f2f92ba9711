// The camera diagram of the calculator window, drawn for a window font
// (Bildzeichnung/Bilddateien.h tells how the pictures are scaled).
#pragma once

#include <QFont>
#include <QImage>

// The diagram's ground: pure white, the colour the calculator window keys out.
inline constexpr QRgb grundfarbe = 0xffffffff;

QImage zeichneDiagramm(const QFont& fensterschrift);
