// Qt's messages while the application object is built: held back, and only passed
// on once it is clear whether a display could be opened; when none can, what the
// user learns instead.
#pragma once

#include <QString>
#include <QStringList>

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
