#include "Plattform/Fehlermeldung.h"

#include "Plattform/Dialogplatz.h"
#include "Plattform/Meldungstext.h"
#include "Plattform/Taskleisteneintrag.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>

#include <algorithm>

namespace {

// The width a window manager's title bar needs to show the title whole. Title
// bar fonts are a bold sans of up to 10 pt at the screen's resolution, set by the
// desktop whatever size our own texts have, some of them a tenth wider than
// ours; beside the title sit the window icon and the minimise, maximise and
// close buttons, each about a line high and square, with the gaps between them
// and the frame's edges: eight line heights in all.
int titelbreite(const QString& titel, const QFont& schrift) {
    QFont fett = schrift;
    fett.setPointSizeF(10);
    fett.setBold(true);
    const QFontMetrics masse(fett);
    return masse.horizontalAdvance(titel) * 11 / 10 + 8 * masse.height();
}

class Fehlermeldung : public QMessageBox {
public:
    Fehlermeldung(const QString& titel, const QString& text, QWidget* eltern)
        : QMessageBox(QMessageBox::Critical, titel, text, QMessageBox::Ok, eltern),
          text_(new Meldungstext(text, this)) {
        // QMessageBox drops this hint for a box with an icon: a fixed dialog frame.
        setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
        // A typed text such as <b>5</b> is shown as typed, never as markup.
        setTextFormat(Qt::PlainText);
        setWindowModality(Qt::ApplicationModal);
        setFont(QApplication::font());
        setzeTextEin();
    }

    // Sized and placed before it shows, as QDialog places it, over the window it
    // belongs to, with its whole frame on the screen's work area.
    void platziere() {
        ensurePolished();
        grenze_ = groessteGroesse();
        passeGroesseAn();
        adjustPosition(parentWidget());
        rahmenAufDenBildschirm(*this);
    }

protected:
    // QMessageBox answers a changed layout with a size of its own choosing, which
    // this box would set back at once. Once mapped, the box must not change its
    // geometry for nothing: on X11 every resize also sends the position Qt holds,
    // and while the window manager frames the box that is the frame-relative (0, 0)
    // of its reparenting, where openbox then puts the box. So a changed layout
    // passes QMessageBox by, and the box keeps the size it has where the text
    // still needs it.
    bool event(QEvent* ereignis) override {
        if (ereignis->type() == QEvent::LayoutRequest) {
            const bool erledigt = QDialog::event(ereignis);
            passeGroesseAn();
            return erledigt;
        }
        return QMessageBox::event(ereignis);
    }

    void showEvent(QShowEvent* ereignis) override {
        // Now with the box's own frame, where the system knows it before it maps
        // the box (Windows).
        grenze_ = groessteGroesse();
        // QMessageBox chooses a size of its own as it shows.
        QMessageBox::showEvent(ereignis);
        passeGroesseAn();
    }

    void changeEvent(QEvent* ereignis) override {
        QMessageBox::changeEvent(ereignis);
        // A new style makes QMessageBox build its layout anew, around its own label.
        if (ereignis->type() == QEvent::StyleChange) {
            setzeTextEin();
        }
    }

private:
    // Our text takes the place of QMessageBox's own label. That one stays, hidden:
    // it holds the text for text() and for copying the box with Ctrl+C.
    void setzeTextEin() {
        auto* eigenes =
            findChild<QLabel*>(QStringLiteral("qt_msgbox_label"), Qt::FindDirectChildrenOnly);
        QWidget* inhalt = rolle_ != nullptr ? static_cast<QWidget*>(rolle_) : text_;
        delete layout()->replaceWidget(eigenes, inhalt);
        eigenes->hide();
    }

    // QMessageBox stops at a width limit of its own, below the screen's, and allows
    // for a title font narrower than window managers use. So: the text's natural
    // width up to about 60 characters, at least the title's width, never wider than
    // the screen's work area; a text too tall for the work area at that width widens
    // the box as far as it must, and one too tall even then scrolls in a box that
    // fills the work area.
    void passeGroesseAn() {
        const int zeile = QFontMetrics(font()).height();
        const int hoechstensBreit = grenze_.width();
        const int hoechstensHoch = grenze_.height();
        QLayout* anordnung = layout();
        anordnung->activate();
        if (rolle_ != nullptr) {
            setFixedSize(hoechstensBreit, hoechstensHoch);
            QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
            return;
        }
        int breite = std::min(std::max(titelbreite(windowTitle(), font()),
                                       std::min(anordnung->totalSizeHint().width(), 30 * zeile)),
                              hoechstensBreit);
        if (anordnung->totalHeightForWidth(breite) > hoechstensHoch) {
            int zuSchmal = breite;
            int reicht = hoechstensBreit;
            while (reicht - zuSchmal > 1) {
                const int mitte = (zuSchmal + reicht) / 2;
                (anordnung->totalHeightForWidth(mitte) > hoechstensHoch ? zuSchmal : reicht) =
                    mitte;
            }
            breite = reicht;
        }
        if (anordnung->totalHeightForWidth(breite) > hoechstensHoch) {
            rollbar();
            setFixedSize(hoechstensBreit, hoechstensHoch);
        } else {
            setFixedSize(breite, anordnung->totalHeightForWidth(breite));
        }
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }

    // The screen's work area less room for the window manager's frame: edges, and a
    // title bar above; no less than the frame the box gets. Measured before the box
    // is mapped: while a window manager frames it, X11 can report the box at a size it
    // asked for on its way to its own, and Qt measures the frame against that size,
    // so a frame of a thousand pixels would shrink the box to a scrap.
    QSize groessteGroesse() const {
        const QRect frei = screen()->availableGeometry();
        const int zeile = QFontMetrics(font()).height();
        const QMargins rand = fensterrahmen(*this);
        return {frei.width() - std::max(zeile, rand.left() + rand.right()),
                frei.height() - std::max(3 * zeile, rand.top() + rand.bottom())};
    }

    // The text in a scroll area of its own, wrapped to the area's width.
    void rollbar() {
        rolle_ = new QScrollArea(this);
        rolle_->setFrameShape(QFrame::NoFrame);
        rolle_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        rolle_->setWidgetResizable(true);
        rolle_->viewport()->setAutoFillBackground(false);
        delete layout()->replaceWidget(text_, rolle_);
        rolle_->setWidget(text_);
        text_->setAutoFillBackground(false);
    }

    Meldungstext* text_;
    QScrollArea* rolle_ = nullptr;
    QSize grenze_;
};

} // namespace

void zeigeFehlermeldung(const QString& titel, const QString& text, Taskleisteneintrag& eintrag) {
    QPointer<QWidget> vorher = QApplication::activeWindow();
    Fehlermeldung box(titel, text, vorher);
    box.platziere();
    eintrag.nimmAuf(&box);
    box.exec();
    if (vorher && vorher->isVisible()) {
        vorher->activateWindow();
    }
}
