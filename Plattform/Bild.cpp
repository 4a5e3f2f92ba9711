#include "Plattform/Bild.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

// Screen readers announce a picture as an image with its description, not as
// an anonymous filler.
QAccessibleInterface* bildZugang(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("Bild") && objekt != nullptr && objekt->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

Bild::Bild(QWidget* parent) : QWidget(parent) {
    static const bool zugangAngemeldet = (QAccessible::installFactory(bildZugang), true);
    Q_UNUSED(zugangAngemeldet);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bild::setDatei(const QString& datei) {
    datei_ = datei;
    bild_ = QImage(datei);
    bereiteAnzeige();
}

void Bild::setTransparent(bool transparent) {
    transparent_ = transparent;
    bereiteAnzeige();
}

void Bild::bereiteAnzeige() {
    if (!transparent_ || bild_.isNull()) {
        anzeige_ = bild_;
    } else {
        anzeige_ = bild_.convertToFormat(QImage::Format_ARGB32);
        const QRgb schluessel = anzeige_.pixel(0, anzeige_.height() - 1);
        for (int y = 0; y < anzeige_.height(); ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(anzeige_.scanLine(y));
            for (int x = 0; x < anzeige_.width(); ++x) {
                if (zeile[x] == schluessel) {
                    zeile[x] = qRgba(0, 0, 0, 0);
                }
            }
        }
    }
    update();
}

void Bild::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.drawImage(0, 0, anzeige_);
}
