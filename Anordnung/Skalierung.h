// Scaling a designed layout to the screen. Layouts are drawn at 120 ppi with a
// window font whose line is 16 px high. On another screen the window font is
// first sized for the screen's ppi; its measured line height then sets the
// factor (measured / 16) for every edge, every own font and the client size.
// Apart from measuring the font, pure arithmetic, so the rule can be checked
// without any window.
#pragma once

#include <QRect>

class QFont;

inline constexpr int entwurfsPpi = 120;
inline constexpr int entwurfsTexthoehe = 16;
// The window font's character height in both layouts. The application font takes
// it too, so Qt's own texts (the error box, context menus) share the windows'
// font, and no window is first laid out in another size.
inline constexpr int entwurfsSchrifthoehe = 14;

// A layout keeps the character height of a font, in pixels at 120 ppi, in this
// property: a Designer font knows only point sizes.
inline constexpr const char* schrifthoeheEigenschaft = "schrifthoehe";

// a × b ÷ c rounded to the nearest integer, halves away from zero; c ≠ 0.
int mulDivGerundet(int a, int b, int c);

// The window font's pixel height on a screen of the given ppi.
int schrifthoeheFuerPpi(int entwurfsHoehe, int ppi);

// The measured text height of a window font: its full line height, ascent plus
// descent, 16 for the designed font at 120 ppi.
int texthoehe(const QFont& fensterschrift);

// A designed edge, font height or client size at the measured text height.
int skaliert(int entwurfsWert, int gemesseneTexthoehe);

// A designed rectangle at the measured text height: each edge is scaled, so
// that rectangles side by side in the design stay side by side.
QRect skaliert(const QRect& entwurf, int gemesseneTexthoehe);
