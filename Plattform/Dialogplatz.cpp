#include "Plattform/Dialogplatz.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QMargins fensterrahmen(const QWidget& dialog) {
    QMargins rand;
    if (const QWidget* eigner = dialog.parentWidget()) {
        const QRect aussen = eigner->frameGeometry();
        const QRect innen = eigner->geometry();
        rand = QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(),
                        aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
    }
    if (const QWindow* fenster = dialog.windowHandle()) {
        const QMargins eigener = fenster->frameMargins();
        rand = QMargins(std::max(rand.left(), eigener.left()), std::max(rand.top(), eigener.top()),
                        std::max(rand.right(), eigener.right()),
                        std::max(rand.bottom(), eigener.bottom()));
    }
    return rand;
}

void rahmenAufDenBildschirm(QWidget& dialog) {
    // X11 shows a window not yet framed with its client area at its place, so there
    // the native window is left to be created as the dialog shows. Elsewhere
    // (Windows) the frame stands at the place, and Qt knows where the client area
    // goes once the native window exists.
    QRect innen = dialog.geometry();
    if (QGuiApplication::platformName() != u"xcb") {
        dialog.winId();
        innen = dialog.windowHandle()->geometry();
    }
    const QMargins rand = fensterrahmen(dialog);
    const QRect aussen = innen.marginsAdded(rand);
    const QRect frei = dialog.screen()->availableGeometry();
    QRect drin = aussen;
    drin.moveRight(std::min(drin.right(), frei.right()));
    drin.moveBottom(std::min(drin.bottom(), frei.bottom()));
    drin.moveLeft(std::max(drin.left(), frei.left()));
    drin.moveTop(std::max(drin.top(), frei.top()));
    if (drin != aussen) {
        dialog.setGeometry(drin.marginsRemoved(rand));
    }
}
