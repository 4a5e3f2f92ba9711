#include "Plattform/Eingabefeld.h"

#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// Qt keeps this much between the edge of the text's clip and the text itself.
constexpr int qtAbstand = 2;

} // namespace

void Eingabefeld::setInnenrand(int pixel) {
    innenrand_ = pixel;
    const int rand = pixel - qtAbstand;
    setTextMargins(rand, 0, rand, 0);
}

void Eingabefeld::paintEvent(QPaintEvent* ereignis) {
    QLineEdit::paintEvent(ereignis);

    QStyleOptionFrame option;
    initStyleOption(&option);
    const int rahmen = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const int innen = width() - 2 * rahmen;
    const int textbreite = fontMetrics().horizontalAdvance(displayText());
    // The margin on the right is kept wherever the text does not need it to show whole.
    const int rechtsRand = textbreite > innen - innenrand_
                               ? innenrand_
                               : std::clamp(innen - innenrand_ - textbreite, 0, innenrand_);

    // The bands between the frame and the text, below the frame's rounded corners:
    // whatever of a scrolled text reached into them is wiped, and the frame with
    // its focus line drawn again above it.
    const int oben = 2 * rahmen;
    const int hoehe = height() - 4 * rahmen;
    QRegion baender(0, oben, rahmen + innenrand_, hoehe);
    baender += QRegion(width() - rahmen - rechtsRand, oben, rahmen + rechtsRand, hoehe);
    QPainter maler(this);
    maler.setClipRegion(baender);
    maler.fillRect(rect().adjusted(rahmen, 0, -rahmen, 0), option.palette.base());
    style()->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &maler, this);
}
