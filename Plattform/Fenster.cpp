#include "Plattform/Fenster.h"

#include "Anordnung/Skalierung.h"
#include "Plattform/Anwendung.h"
#include "Plattform/Beschriftung.h"
#include "Plattform/Bild.h"
#include "Plattform/Eingabefeld.h"
#include "Plattform/Taskleisteneintrag.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// How far a label may reach to the right: to the window's edge, or to half a
// blank before the next field or button beside it, as a trailing blank would.
int platzRechts(const QWidget* fenster, const QLabel* label) {
    int grenze = fenster->width();
    const int abstand = label->fontMetrics().horizontalAdvance(u' ') / 2;
    for (const QWidget* w : fenster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool bedienelement = w->focusPolicy() != Qt::NoFocus;
        const bool daneben = w->x() >= label->x() && w->y() <= label->geometry().bottom() &&
                             w->geometry().bottom() >= label->y();
        if (bedienelement && daneben) {
            grenze = std::min(grenze, w->x() - abstand);
        }
    }
    return grenze - label->x();
}

} // namespace

// A fixed dialog frame: on Windows the thin one without a sizing border.
Fenster::Fenster()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint) {}

void Fenster::passeEntwurfAn() {
    skaliere();
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        label->setAutoFillBackground(true);
        passeEin(label);
    }
    // A native edit field's small margin between frame and text: 1 px as
    // designed, scaled like every other length.
    const int innenrand = skaliert(1, texthoehe(font()));
    for (auto* feld : findChildren<Eingabefeld*>(Qt::FindDirectChildrenOnly)) {
        feld->setInnenrand(innenrand);
    }
    // Enter presses a button as Space does (eventFilter()).
    for (QAbstractButton* knopf : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        knopf->installEventFilter(this);
    }
    fokusAufErstesElement();
}

void Fenster::skaliere() {
    const QScreen* bildschirm = screen();
    const int ppi =
        bildschirm ? static_cast<int>(std::lround(bildschirm->logicalDotsPerInchY())) : entwurfsPpi;

    QFont schrift = font();
    schrift.setPixelSize(schrifthoeheFuerPpi(property(schrifthoeheEigenschaft).toInt(), ppi));
    setFont(schrift);
    const int gemessen = texthoehe(schrift);

    for (QWidget* element : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        element->setGeometry(skaliert(element->geometry(), gemessen));

        const QVariant eigeneHoehe = element->property(schrifthoeheEigenschaft);
        if (eigeneHoehe.isValid()) {
            QFont eigene = element->font();
            eigene.setPixelSize(skaliert(eigeneHoehe.toInt(), gemessen));
            element->setFont(eigene);
        }
        if (auto* bild = qobject_cast<Bild*>(element)) {
            bild->setLayoutschrift(schrift, Anwendung::instanz().bildquelle());
        }
    }
    groesse_ = QSize(skaliert(width(), gemessen), skaliert(height(), gemessen));
    setFixedSize(groesse_);
}

// The stand-in font runs wider than the one the layouts were drawn with. A
// label too narrow for its text grows to the right, as far as the next field
// or button beside it and the window's edge allow; a Beschriftung narrows what
// still does not fit in its own paintEvent, and one that keeps its width does
// not grow.
void Fenster::passeEin(QLabel* label) {
    const auto* beschriftung = qobject_cast<Beschriftung*>(label);
    if (beschriftung != nullptr && beschriftung->behaeltBreite()) {
        return;
    }
    const int breite =
        int(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(label->text())));
    if (breite > label->width()) {
        label->resize(std::max(label->width(), std::min(breite, platzRechts(this, label))),
                      label->height());
    }
}

void Fenster::fokusAufErstesElement() {
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->window() == this) {
            w->setFocus();
            return;
        }
    }
}

void Fenster::setVisible(bool sichtbar) {
    if (sichtbar && !testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        Taskleisteneintrag& eintrag = Anwendung::instanz().eintrag();
        eintrag.nimmAuf(this);
        if (testAttribute(Qt::WA_Moved)) {
            eintrag.stelleAufEntwurfsplatz(this);
        }
    }
    QWidget::setVisible(sichtbar);
}

void Fenster::changeEvent(QEvent* ereignis) {
    QWidget::changeEvent(ereignis);
    if (ereignis->type() == QEvent::WindowStateChange && groesse_.isValid()) {
        if (isMaximized()) {
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else if (!isMinimized()) {
            setFixedSize(groesse_);
        }
    }
}

void Fenster::closeEvent(QCloseEvent* ereignis) {
    QWidget::closeEvent(ereignis);
    if (Anwendung::instanz().hauptfenster() == this) {
        Anwendung::instanz().terminate();
    }
}

bool Fenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Outside a QDialog a push button ignores Enter; here it presses the button, as Space does.
    if (ereignis->type() == QEvent::KeyPress && qobject_cast<QAbstractButton*>(objekt)) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            static_cast<QAbstractButton*>(objekt)->click();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}
