// An edit field that keeps a small margin between its frame and its text, as a
// native edit field does: the text starts that far inside the frame, and no part
// of a scrolled text is drawn nearer to the frame, nor over it or its focus line.
// A text that fits the field only without the margin on its right, such as
// "-179" in the narrow result field at 96 ppi, keeps it on its left alone and is
// shown whole.
#pragma once

#include <QLineEdit>

class Eingabefeld : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // The margin in pixels at the window's scale; the window sets it once laid out.
    int innenrand() const { return innenrand_; }
    void setInnenrand(int pixel);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    int innenrand_ = 1;
};
