/*
 * Draws a sunken one-pixel frame and lets the mouse through to what lies beneath.
 */
#include "Plattform/Rahmen.h"

#include <QPainter>

Rahmen::Rahmen(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Rahmen::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    const int rechts = width() - 1;
    const int unten = height() - 1;
    maler.setPen(palette().color(QPalette::Dark));
    maler.drawLine(0, 0, rechts, 0);
    maler.drawLine(0, 0, 0, unten);
    maler.setPen(palette().color(QPalette::Light));
    // Drawn last, the light lines take the top-right and bottom-left corners.
    maler.drawLine(rechts, 0, rechts, unten);
    maler.drawLine(0, unten, rechts, unten);
}
