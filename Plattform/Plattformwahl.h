// Which Qt platform plugin the program runs on, and what the user learns when
// none can start. The choice is made from the environment before the
// application object exists; Qt's own messages while it starts are held back
// and only passed on once it is clear whether a display could be opened.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The Qt platform plugin to run on, from QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY
// and XDG_SESSION_TYPE. A platform the user chose is kept. Otherwise an X display,
// XWayland's too, comes first: only there do the windows keep their designed
// places and dialog border; with Wayland there as well, Qt falls back to it when
// the X display cannot be opened. Wayland alone gives "wayland". Empty: neither
// is there, and Qt's own default will find no display.
QByteArray qtPlattform(const QByteArray& gewaehlt, const QByteArray& xAnzeige,
                       const QByteArray& waylandAnzeige, const QByteArray& sitzungsart);

// What stands on stderr when no platform can start: our one German line, led
// by the program's name, then Qt's own reason on a second line, from the
// warnings Qt gave on the way and, if it gave none, from the first sentence of
// its fatal message.
QString ohneAnzeigeMeldung(const QString& programmname, const QStringList& warnungen,
                           const QString& qtMeldung);

// Around building the application object: Qt's messages are held back in
// between. When Qt gives up for want of a display, the process ends with
// ohneAnzeigeMeldung() on stderr and exit code 1, with no core dump; otherwise
// the held-back messages are passed on as they came.
void startmeldungenZurueckhalten(const char* programmname);
void startmeldungenWeitergeben();
