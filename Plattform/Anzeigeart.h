// How the main window first shows, from the show state the process was started
// with (Plattform/System.h reads it where the system has one).
#pragma once

enum class Anzeigeart { normal, maximiert, minimiertOhneAktivierung };

// 3 is maximised, 7 minimised without activation, everything else normal.
Anzeigeart anzeigeartAusStartwert(int anzeigebefehl);
