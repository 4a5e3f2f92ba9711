#include "Plattform/Anwendungsfenster.h"

#include <QWidget>

namespace {
Anwendungsfenster* aktuellesFenster = nullptr;
} // namespace

// Nothing of its own on Linux: each window is an entry of the desktop's, named by
// the desktop entry the app id points to.
struct Anwendungsfenster::Daten {};

Anwendungsfenster::Anwendungsfenster() {
    aktuellesFenster = this;
}

Anwendungsfenster::~Anwendungsfenster() {
    aktuellesFenster = nullptr;
}

Anwendungsfenster* Anwendungsfenster::aktuelles() {
    return aktuellesFenster;
}

void Anwendungsfenster::setTitel(const QString&) {}

void Anwendungsfenster::richteEin(QWidget*) {}

// X11 places a window by its client area plus the frame the window manager adds.
void Anwendungsfenster::stelleAufEntwurfsplatz(QWidget*) {}

void Anwendungsfenster::zeigeMinimiert(QWidget* hauptfenster) {
    hauptfenster->setAttribute(Qt::WA_ShowWithoutActivating);
    hauptfenster->showMinimized();
}
