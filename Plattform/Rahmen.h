// A lowered bevel: one-pixel lines along the edges of its box, top and left
// in the button-shadow colour, bottom and right in the button-highlight colour.
// Nothing inside is filled, so what lies beneath stays visible.
#pragma once

#include <QWidget>

class Rahmen : public QWidget {
    Q_OBJECT

public:
    explicit Rahmen(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};
