// The error box's text. QLabel wraps plain text only between words and cuts off
// a word longer than its width; this one breaks such a word anywhere. It stays a
// QLabel, so a screen reader reads its text as it reads any label's.
#pragma once

#include <QHash>
#include <QLabel>
#include <QSize>
#include <QTextLayout>

class Meldungstext : public QLabel {
public:
    Meldungstext(const QString& text, QWidget* eltern);

    // Layouts ask for the same widths again and again, and laying out a text of
    // thousands of characters takes long: each width is laid out once.
    int heightForWidth(int breite) const override;
    // Every line of the text unbroken.
    QSize sizeHint() const override;
    // A line has room for one character at least; the box chooses the width.
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* ereignis) override;
    void paintEvent(QPaintEvent*) override;

private:
    // Lays the text out in lines of at most `breite` pixels, broken between words
    // where it can be and anywhere in a word longer than a line; gives their height.
    int setze(QTextLayout& satz, int breite) const;

    mutable QHash<int, int> hoehen_;
    mutable QSize ganz_;
    // The lines as last painted, at that width: scrolling paints them piece by piece.
    QTextLayout gemalt_;
    int gemalteBreite_ = -1;
    int gemalteHoehe_ = 0;
};
