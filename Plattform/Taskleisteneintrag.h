// The program's one entry in the desktop's task bar, and what the desktop adds to
// the program's windows. On Windows the entry belongs to a window of the
// application's own, titled with the application's title and never seen: it owns
// the forms and message boxes, so the program keeps one entry however many of its
// windows are open, named by the application rather than by a window. Their frames
// are fixed dialog frames whose system menu offers moving and closing only, and
// clicking the entry brings the window that was last active to the front. On Linux
// the desktop entry's name and the app id name the entry, and the windows stay as
// Qt makes them.
#pragma once

#include <QString>

#include <memory>

class QWidget;

class Taskleisteneintrag {
public:
    Taskleisteneintrag();
    ~Taskleisteneintrag();
    Taskleisteneintrag(const Taskleisteneintrag&) = delete;
    Taskleisteneintrag& operator=(const Taskleisteneintrag&) = delete;

    void setTitel(const QString& titel);

    // Takes in a form or box of the program before it first shows: owned by the
    // entry unless something else owns it already, with the entry's frame and menu.
    void nimmAuf(QWidget* fenster);

    // Before a window placed at its designed position first shows: on Windows that
    // position is its outer rectangle's, as Windows gives it to every program.
    void stelleAufEntwurfsplatz(QWidget* fenster);

    // A start minimised without activation: the main window is in place, and only
    // the entry shows, minimised; restored, the window stands where it was designed.
    void zeigeMinimiert(QWidget* hauptfenster);

private:
    struct Daten;
    std::unique_ptr<Daten> d_;
};
