#include "Plattform/Bild.h"

#include <QPainter>

Bild::Bild(QWidget* parent) : QWidget(parent) {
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
