#include "Plattform/Fehlermeldung.h"

#include "Plattform/Anwendungsfenster.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QTextLayout>
#include <QWindow>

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

// The message text. QLabel wraps plain text only between words and cuts off a
// word longer than its width; this one breaks such a word anywhere. It stays a
// QLabel, so a screen reader reads its text as it reads any label's.
class Meldungstext : public QLabel {
public:
    Meldungstext(const QString& text, QWidget* eltern) : QLabel(text, eltern) {
        setTextFormat(Qt::PlainText);
        QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
        politik.setHeightForWidth(true);
        setSizePolicy(politik);
    }

    // Layouts ask for the same widths again and again, and laying out a text of
    // thousands of characters takes long: each width is laid out once.
    int heightForWidth(int breite) const override {
        const QMargins rand = contentsMargins();
        const int innen = breite - rand.left() - rand.right();
        auto hoehe = hoehen_.constFind(innen);
        if (hoehe == hoehen_.cend()) {
            QTextLayout satz;
            hoehe = hoehen_.insert(innen, setze(satz, innen));
        }
        return *hoehe + rand.top() + rand.bottom();
    }

    // Every line of the text unbroken.
    QSize sizeHint() const override {
        if (!ganz_.isValid()) {
            QTextLayout satz;
            const int hoehe = setze(satz, QWIDGETSIZE_MAX);
            ganz_ = QSize(qCeil(satz.maximumWidth()), hoehe);
        }
        return ganz_.grownBy(contentsMargins());
    }

    // A line has room for one character at least; the box chooses the width.
    QSize minimumSizeHint() const override {
        const QSize ganz = sizeHint();
        return {std::min(ganz.width(), fontMetrics().maxWidth()), ganz.height()};
    }

protected:
    void changeEvent(QEvent* ereignis) override {
        QLabel::changeEvent(ereignis);
        if (ereignis->type() == QEvent::FontChange) {
            hoehen_.clear();
            ganz_ = QSize();
            gemalteBreite_ = -1;
        }
    }

    void paintEvent(QPaintEvent*) override {
        const QRect flaeche = contentsRect();
        if (gemalteBreite_ != flaeche.width()) {
            gemalteHoehe_ = setze(gemalt_, flaeche.width());
            gemalteBreite_ = flaeche.width();
        }
        const int hoehe = gemalteHoehe_;
        QTextLayout& satz = gemalt_;
        QPainter maler(this);
        maler.setPen(palette().color(foregroundRole()));
        // Beside a taller icon the text stands centred, as in any message box.
        satz.draw(&maler, QPointF(flaeche.left(),
                                  flaeche.top() + std::max(0, (flaeche.height() - hoehe) / 2)));
    }

private:
    // Lays the text out in lines of at most `breite` pixels, broken between words
    // where it can be and anywhere in a word longer than a line; gives their height.
    int setze(QTextLayout& satz, int breite) const {
        QString zeilen = text();
        zeilen.replace(u'\n', QChar::LineSeparator);
        satz.setText(zeilen);
        satz.setFont(font());
        QTextOption umbruch;
        umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        satz.setTextOption(umbruch);
        qreal hoehe = 0;
        satz.beginLayout();
        for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
            zeile.setLineWidth(breite);
            zeile.setPosition(QPointF(0, hoehe));
            hoehe += zeile.height();
        }
        satz.endLayout();
        return qCeil(hoehe);
    }

    mutable QHash<int, int> hoehen_;
    mutable QSize ganz_;
    // The lines as last painted, at that width: scrolling paints them piece by piece.
    QTextLayout gemalt_;
    int gemalteBreite_ = -1;
    int gemalteHoehe_ = 0;
};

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
        passeGroesseAn();
        adjustPosition(parentWidget());
        bleibtAufDemBildschirm();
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
        const QRect frei = screen()->availableGeometry();
        const int zeile = QFontMetrics(font()).height();
        // Room for the window manager's frame: edges, and a title bar above; no less
        // than the frame the box gets.
        const QMargins rand = rahmen();
        const int hoechstensBreit = frei.width() - std::max(zeile, rand.left() + rand.right());
        const int hoechstensHoch = frei.height() - std::max(3 * zeile, rand.top() + rand.bottom());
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

    // The frame the window manager puts around the box, side by side: the one its
    // owner shows, which the box gets too, since the box is not framed before it
    // shows; where Qt knows the box's own already (Windows, once the native window
    // exists), that one where it is wider.
    QMargins rahmen() const {
        QMargins rand;
        if (const QWidget* eigner = parentWidget()) {
            const QRect aussen = eigner->frameGeometry();
            const QRect innen = eigner->geometry();
            rand = QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(),
                            aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
        }
        if (const QWindow* fenster = windowHandle()) {
            const QMargins eigener = fenster->frameMargins();
            rand = QMargins(
                std::max(rand.left(), eigener.left()), std::max(rand.top(), eigener.top()),
                std::max(rand.right(), eigener.right()), std::max(rand.bottom(), eigener.bottom()));
        }
        return rand;
    }

    // QDialog keeps the place it gives the box inside the work area, not the frame
    // around it: on X11 a box as wide as the work area goes to its left edge with
    // the frame's edge beside the screen, and a tall one up to the top edge with its
    // title bar above it. So the frame goes around the client area where the box
    // will show and, where it would cross an edge, is moved in as little as it takes.
    // A box that fits stays where QDialog put it. X11 shows a window not yet framed
    // with its client area at its place, so there the native window is left to be
    // created as the box shows. Elsewhere (Windows) the frame stands at the place,
    // and Qt knows where the client area goes once the native window exists.
    void bleibtAufDemBildschirm() {
        QRect innen = geometry();
        if (QGuiApplication::platformName() != u"xcb") {
            winId();
            innen = windowHandle()->geometry();
        }
        const QMargins rand = rahmen();
        const QRect aussen = innen.marginsAdded(rand);
        const QRect frei = screen()->availableGeometry();
        QRect drin = aussen;
        drin.moveRight(std::min(drin.right(), frei.right()));
        drin.moveBottom(std::min(drin.bottom(), frei.bottom()));
        drin.moveLeft(std::max(drin.left(), frei.left()));
        drin.moveTop(std::max(drin.top(), frei.top()));
        if (drin != aussen) {
            setGeometry(drin.marginsRemoved(rand));
        }
    }

    Meldungstext* text_;
    QScrollArea* rolle_ = nullptr;
};

} // namespace

void zeigeFehlermeldung(const QString& titel, const QString& text) {
    QPointer<QWidget> vorher = QApplication::activeWindow();
    Fehlermeldung box(titel, text, vorher);
    box.platziere();
    if (Anwendungsfenster* eintrag = Anwendungsfenster::aktuelles()) {
        eintrag->richteEin(&box);
    }
    box.exec();
    if (vorher && vorher->isVisible()) {
        vorher->activateWindow();
    }
}
