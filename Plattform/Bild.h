// A picture in a window: the image at its natural size from the top-left
// corner of its box, neither stretched nor centred, cut off at the box. When
// transparent, every pixel of the colour of the image's bottom-left pixel is
// left undrawn, so whatever lies beneath shows through.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class Bild : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString datei READ datei WRITE setDatei)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)

public:
    explicit Bild(QWidget* parent = nullptr);

    const QString& datei() const { return datei_; }
    void setDatei(const QString& datei);
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);

    // The image as it is drawn, transparency applied.
    const QImage& anzeige() const { return anzeige_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void bereiteAnzeige();

    QString datei_;
    bool transparent_ = false;
    QImage bild_;
    QImage anzeige_;
};
