#include "Plattform/System.h"

#include "Plattform/Plattformwahl.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>

// A desktop starts a program with no show state of its own; the window manager
// decides.
Anzeigeart startAnzeigeart() {
    return Anzeigeart::normal;
}

QString qtTexteOrdner() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// Debian installs the font (fonts-liberation2), and fontconfig's settings set its
// text, slightly hinted, as the layouts were measured.
void schriftEinrichten(QFont&) {}

// Qt sends the application QEvent::LocaleChange (see Anwendung).
void regionseinstellungenBeobachten(QApplication&, Anwendung&) {}

void plattformWaehlen() {
    const QByteArray plattform =
        qtPlattform(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"),
                    qgetenv("XDG_SESSION_TYPE"));
    if (!plattform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", plattform);
    }
}
