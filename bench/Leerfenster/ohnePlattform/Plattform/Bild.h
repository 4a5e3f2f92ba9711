// For the same-window floor only: the agreement window's layout names its logo a
// Bild. Here it stays an empty widget of its size, so the floor has the window's
// widgets and texts without pictures and without our platform layer.
#pragma once

#include <QString>
#include <QWidget>

class Bild : public QWidget {
public:
    using QWidget::QWidget;
    void setDatei(const QString&) {}
    void setTransparent(bool) {}
};
