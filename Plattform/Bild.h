// A picture in a window: the image at its natural size from the top-left
// corner of its box, neither stretched nor centred, cut off at the box. When
// transparent, every pixel of the colour of the image's bottom-left pixel is
// left undrawn, so whatever lies beneath shows through.
//
// In a window whose layout was scaled to another text height, the picture
// shown comes from the source the program hands down (Anwendung::setBildquelle)
// and the window passes on, which gives the one made for that height; without a
// source a file shows as it is.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

// A picture file read in the format its name gives. Left to guess, Qt's reader
// would load every image format plugin there is and ask each about the file,
// for formats Qt reads itself.
QImage bildLesen(const QString& datei);

class Bild : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString datei READ datei WRITE setDatei)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)

public:
    explicit Bild(QWidget* parent = nullptr);

    // The picture for the file `datei` in a window whose layout was scaled to
    // the window font `fensterschrift`.
    using Quelle = QImage (*)(const QString& datei, const QFont& fensterschrift);

    const QString& datei() const { return datei_; }
    void setDatei(const QString& datei);
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);
    // The window font the layout was scaled to, whose line height is the scale,
    // and where the picture for that scale comes from (none: the file as it is).
    void setLayoutschrift(const QFont& schrift, Quelle quelle);

    // The image as it is drawn, transparency applied. Read when first needed,
    // so a picture is loaded once, for the scale it is shown at.
    const QImage& anzeige() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void verwerfen();

    QString datei_;
    bool transparent_ = false;
    std::optional<QFont> layoutschrift_;
    Quelle quelle_ = nullptr;
    mutable std::optional<QImage> anzeige_;
};
