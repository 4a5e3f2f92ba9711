/*
 * Paints the label's text itself, word by word, at the positions eingepasst computes anew for the
 * current width on every paint.
 */
#include "Plattform/Beschriftung.h"

#include "Anordnung/Einpassen.h"

#include <QFontMetricsF>
#include <QPainter>

Beschriftung::Beschriftung(QWidget* parent) : QLabel(parent) {}

void Beschriftung::paintEvent(QPaintEvent*) {
    const Satz satz = eingepasst(text(), font(), width());
    QPainter maler(this);
    maler.setFont(satz.schrift);
    maler.setPen(palette().color(foregroundRole()));
    // drawText expects the baseline, not the top edge.
    const qreal grundlinie = QFontMetricsF(satz.schrift).ascent();
    for (const Wort& wort : satz.woerter) {
        maler.drawText(QPointF(wort.x, grundlinie), wort.text);
    }
}
