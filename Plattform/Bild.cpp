/*
 * Paints a picture unscaled and loads it lazily. The setters store their value, drop the cached
 * image and schedule a repaint. The next anzeige() call, usually from that paint, fetches the
 * image from the source or the file, clears the key colour if wanted and caches the result.
 */
#include "Plattform/Bild.h"

#include <QAccessibleWidget>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace {

// Screen readers announce a picture as an image with its description, not as
// an anonymous filler.
QAccessibleInterface* bildZugang(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("Bild") && objekt != nullptr && objekt->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Graphic);
    }
    // Null lets Qt go on to its other factories.
    return nullptr;
}

// Needs a non-null image, as the key is read from row height - 1. ARGB32 makes each pixel one
// QRgb, which the scan line cast relies on.
QImage ohneSchluesselfarbe(QImage bild) {
    bild = bild.convertToFormat(QImage::Format_ARGB32);
    const QRgb schluessel = bild.pixel(0, bild.height() - 1);
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            if (zeile[x] == schluessel) {
                zeile[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return bild;
}

} // namespace

QImage bildLesen(const QString& datei) {
    QImageReader leser(datei, QFileInfo(datei).suffix().toLatin1());
    leser.setAutoDetectImageFormat(false);
    return leser.read();
}

Bild::Bild(QWidget* parent) : QWidget(parent) {
    // The static initialiser installs the factory once, with the first picture created.
    static const bool zugangAngemeldet = (QAccessible::installFactory(bildZugang), true);
    Q_UNUSED(zugangAngemeldet);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bild::setDatei(const QString& datei) {
    datei_ = datei;
    verwerfen();
}

void Bild::setTransparent(bool transparent) {
    transparent_ = transparent;
    verwerfen();
}

void Bild::setLayoutschrift(const QFont& schrift, Quelle quelle) {
    layoutschrift_ = schrift;
    quelle_ = quelle;
    verwerfen();
}

void Bild::verwerfen() {
    anzeige_.reset();
    update();
}

const QImage& Bild::anzeige() const {
    if (!anzeige_) {
        const QImage bild =
            layoutschrift_ && quelle_ ? quelle_(datei_, *layoutschrift_) : bildLesen(datei_);
        // A failed read is cached too, as a null image, and not retried until a setter runs.
        anzeige_ = transparent_ && !bild.isNull() ? ohneSchluesselfarbe(bild) : bild;
    }
    return *anzeige_;
}

void Bild::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.drawImage(0, 0, anzeige());
}
