/*
 * Measures and paints the text with one and the same line breaking, so the height the box reserves
 * is the height the lines take. setze() does the layout; heightForWidth(), sizeHint() and
 * paintEvent() each keep their result from it. Only a font change clears these results, so the
 * text must stay as constructed.
 */
#include "Plattform/Meldungstext.h"

#include <QPainter>
#include <QTextOption>
#include <QtMath>

#include <algorithm>

Meldungstext::Meldungstext(const QString& text, QWidget* eltern) : QLabel(text, eltern) {
    setTextFormat(Qt::PlainText);
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a layout would not ask heightForWidth() and would go by the unbroken
    // height of sizeHint().
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
}

int Meldungstext::heightForWidth(int breite) const {
    const QMargins rand = contentsMargins();
    const int innen = breite - rand.left() - rand.right();
    auto hoehe = hoehen_.constFind(innen);
    if (hoehe == hoehen_.cend()) {
        QTextLayout satz;
        hoehe = hoehen_.insert(innen, setze(satz, innen));
    }
    return *hoehe + rand.top() + rand.bottom();
}

QSize Meldungstext::sizeHint() const {
    if (!ganz_.isValid()) {
        QTextLayout satz;
        // At this width practically only the text's own line breaks count, so maximumWidth() is
        // its longest line.
        const int hoehe = setze(satz, QWIDGETSIZE_MAX);
        ganz_ = QSize(qCeil(satz.maximumWidth()), hoehe);
    }
    return ganz_.grownBy(contentsMargins());
}

QSize Meldungstext::minimumSizeHint() const {
    const QSize ganz = sizeHint();
    return {std::min(ganz.width(), fontMetrics().maxWidth()), ganz.height()};
}

void Meldungstext::changeEvent(QEvent* ereignis) {
    QLabel::changeEvent(ereignis);
    if (ereignis->type() == QEvent::FontChange) {
        hoehen_.clear();
        ganz_ = QSize();
        // No real width is -1, so the next paint lays the text out again.
        gemalteBreite_ = -1;
    }
}

void Meldungstext::paintEvent(QPaintEvent*) {
    const QRect flaeche = contentsRect();
    if (gemalteBreite_ != flaeche.width()) {
        gemalteHoehe_ = setze(gemalt_, flaeche.width());
        gemalteBreite_ = flaeche.width();
    }
    const int hoehe = gemalteHoehe_;
    QTextLayout& satz = gemalt_;
    QPainter maler(this);
    maler.setPen(palette().color(foregroundRole()));
    // Beside a taller icon the text stands centred, as in any message box.
    satz.draw(&maler,
              QPointF(flaeche.left(), flaeche.top() + std::max(0, (flaeche.height() - hoehe) / 2)));
}

int Meldungstext::setze(QTextLayout& satz, int breite) const {
    QString zeilen = text();
    // QTextLayout does not break at a line feed, only at the separator character.
    zeilen.replace(u'\n', QChar::LineSeparator);
    satz.setText(zeilen);
    satz.setFont(font());
    QTextOption umbruch;
    umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    satz.setTextOption(umbruch);
    qreal hoehe = 0;
    satz.beginLayout();
    for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
        zeile.setLineWidth(breite);
        zeile.setPosition(QPointF(0, hoehe));
        hoehe += zeile.height();
    }
    satz.endLayout();
    return qCeil(hoehe);
}
