// Which Qt platform plugin the program runs on. The choice is made from the
// environment before the application object exists (plattformWaehlen() in
// Plattform/System.h).
#pragma once

#include <QByteArray>

// The Qt platform plugin to run on, from QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY
// and XDG_SESSION_TYPE. A platform the user chose is kept. Otherwise an X display,
// XWayland's too, comes first: only there do the windows keep their designed
// places and dialog border; with Wayland there as well, Qt falls back to it when
// the X display cannot be opened. Wayland alone gives "wayland". Empty: neither
// is there, and Qt's own default will find no display.
QByteArray qtPlattform(const QByteArray& gewaehlt, const QByteArray& xAnzeige,
                       const QByteArray& waylandAnzeige, const QByteArray& sitzungsart);
