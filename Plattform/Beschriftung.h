// A caption that fits its text into its box. Where the stand-in font runs
// wider than the one the layout was drawn with, the window lets it grow to the
// right as far as the next field or button, like any label; what still does
// not fit narrows, its blanks first, then its letters, by the shared rule
// (Anordnung/Einpassen.h), so no part of it is hidden beneath a neighbour.
// One that keeps its width (behaeltBreite) does not grow: words that its runs
// of blanks place above something stay above it, where the picture generator
// put what lies beneath by the same rule.
#pragma once

#include <QLabel>

class Beschriftung : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool behaeltBreite READ behaeltBreite WRITE setBehaeltBreite)

public:
    explicit Beschriftung(QWidget* parent = nullptr);

    bool behaeltBreite() const { return behaeltBreite_; }
    void setBehaeltBreite(bool behaeltBreite) { behaeltBreite_ = behaeltBreite; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    bool behaeltBreite_ = false;
};
