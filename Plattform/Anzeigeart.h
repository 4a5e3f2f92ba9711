// How the main window first shows, from the show state the process was started
// with (Plattform/System.h reads it where the system has one).
#pragma once

class Taskleisteneintrag;
class QWidget;

enum class Anzeigeart { normal, maximiert, minimiertOhneAktivierung };

// 3 is maximised, 7 minimised without activation, everything else normal.
Anzeigeart anzeigeartAusStartwert(int anzeigebefehl);

// Shows the main window as `art` says; minimised, it shows through the program's
// task-bar entry `eintrag`, without taking the focus.
void hauptfensterZeigen(QWidget& fenster, Anzeigeart art, Taskleisteneintrag& eintrag);
