// A caption that keeps its designed box. Where the stand-in font runs wider
// than the one the layout was drawn with, its blanks and then its letters
// narrow by the shared rule (Anordnung/Einpassen.h) until it fits: no part of
// it is hidden beneath a neighbour, and words that runs of blanks place above
// something stay above it, where the picture generator put what lies beneath.
// A plain QLabel grows to the right instead.
#pragma once

#include <QLabel>

class Beschriftung : public QLabel {
    Q_OBJECT

public:
    explicit Beschriftung(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};
