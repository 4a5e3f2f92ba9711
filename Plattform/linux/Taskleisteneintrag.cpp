#include "Plattform/Taskleisteneintrag.h"

#include <QWidget>

// Nothing of its own on Linux: each window is an entry of the desktop's, named by
// the desktop entry the app id points to.
struct Taskleisteneintrag::Daten {};

Taskleisteneintrag::Taskleisteneintrag() = default;

Taskleisteneintrag::~Taskleisteneintrag() = default;

void Taskleisteneintrag::setTitel(const QString&) {}

void Taskleisteneintrag::nimmAuf(QWidget*) {}

// X11 places a window by its client area plus the frame the window manager adds.
void Taskleisteneintrag::stelleAufEntwurfsplatz(QWidget*) {}

void Taskleisteneintrag::zeigeMinimiert(QWidget* hauptfenster) {
    hauptfenster->setAttribute(Qt::WA_ShowWithoutActivating);
    hauptfenster->showMinimized();
}
