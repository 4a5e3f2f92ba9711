// The error box: a QMessageBox with the critical icon, the text as typed and one
// "OK", modal for the whole application and transient for the window that was
// active. It is at least as wide as a window manager's title bar needs to show
// the title whole, and a text too long for one line wraps inside it, between
// words or, in a word longer than a line, anywhere, never wider than the screen.
// Its whole frame stays on the screen's work area.
#pragma once

#include <QString>

class Taskleisteneintrag;

// Shows the box, taken in by the program's task-bar entry `eintrag`, and returns
// once it is closed; the window active before is active again afterwards.
void zeigeFehlermeldung(const QString& titel, const QString& text, Taskleisteneintrag& eintrag);
