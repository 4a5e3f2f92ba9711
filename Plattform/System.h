// What starting the application takes that differs between Linux and Windows, one
// file per system (Plattform/linux/, Plattform/windows/), chosen by the build: the
// Qt platform, the show state the process was started with, where Qt's German texts
// are, the window font's source and how its text is set, and how a change to the
// regional settings reaches the decimal separator.
#pragma once

#include "Plattform/Anzeigeart.h"

#include <QString>

class Anwendung;
class QApplication;
class QFont;

// Sets QT_QPA_PLATFORM before the application object exists: on Linux from
// qtPlattform() (Plattform/Plattformwahl.h) and the process environment; on
// Windows, Qt's Windows platform, unless the user chose one.
void plattformWaehlen();

// The show state the process was started with; normal where the system has none.
Anzeigeart startAnzeigeart();

// The folder Qt's German texts (qtbase_de.qm) are loaded from.
QString qtTexteOrdner();

// Before the window font is first used: the font files the program carries where
// the system has none, and how the font sets its text, as the layouts were measured.
void schriftEinrichten(QFont& schrift);

// From now on, a change to the regional settings has the application read its
// decimal separator again, where the system tells it in a way Qt does not pass on
// as an event.
void regionseinstellungenBeobachten(QApplication& qt, Anwendung& anwendung);
