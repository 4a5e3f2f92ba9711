// Fitting a caption into the width of its box. The font that stands in for the
// one the layouts were drawn with runs wider, so a caption can be too wide for
// its box. Then every blank narrows by the same amount, by a third of its width
// at most, so that runs of blanks which place words above something keep their
// proportions and words stay apart; where that is not enough, every other
// character narrows by the same amount as well. Trailing blanks draw nothing
// and do not count. A caption that fits keeps its natural places.
//
// Captions that keep their box draw their words where this rule says, and the
// picture drawing places the views of the lens sample strip under the words
// by the same rule, so the two always agree.
#pragma once

#include <QFont>
#include <QList>
#include <QString>

struct Wort {
    QString text;
    // Where it starts, in pixels from the caption's left edge.
    qreal x = 0;
    // Blanks between it and the word before it, or the start of the caption.
    int blankenDavor = 0;
};

struct Satz {
    // The font to draw the words in: the caption's own, its letters narrowed
    // where the blanks were not enough.
    QFont schrift;
    QList<Wort> woerter;
    // Where its last word ends.
    qreal breite = 0;
};

Satz eingepasst(const QString& text, const QFont& schrift, qreal breite);
