// Shared by the window tests: a main() that builds the application object the
// program builds; finding windows and their components by type and name; the
// entries of a context menu; the
// designed layouts read from the windows' own .ui files, at the ppi the test
// runs at; one layout check for both windows; and a catcher that closes every
// message box as soon as it shows and records what it showed.
#pragma once

#include "Anordnung/Einpassen.h"
#include "Anordnung/Skalierung.h"
#include "Plattform/Anwendung.h"

#include "Programmdaten.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QtTest>

#include <cmath>
#include <functional>

// --- windows and their components ---

// The top-level windows of class T that exist right now.
template <class T> QList<T*> fensterVomTyp() {
    QList<T*> liste;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<T*>(w)) {
            liste << f;
        }
    }
    return liste;
}

// The component of that name and class; a missing one ends the test program,
// since every later check would only report it again.
template <class T> T* element(const QObject* fenster, const char* name) {
    auto* gefunden = fenster->findChild<T*>(QLatin1String(name));
    if (gefunden == nullptr) {
        qFatal("component %s missing", name);
    }
    return gefunden;
}

inline QPushButton* knopf(const QObject* fenster, const char* name) {
    return element<QPushButton>(fenster, name);
}

inline QLineEdit* feld(const QObject* fenster, const char* name) {
    return element<QLineEdit>(fenster, name);
}

// --- context menus ---

// The entries of the context menu a right click on w opens, as a person reads
// them: without the "&" of the shortcut letter and without the key shown beside.
inline QStringList kontextmenue(QWidget* w) {
    const QPoint mitte = w->rect().center();
    QContextMenuEvent klick(QContextMenuEvent::Mouse, mitte, w->mapToGlobal(mitte));
    QApplication::sendEvent(w, &klick);
    QStringList eintraege;
    if (auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (const QAction* aktion : menue->actions()) {
            if (!aktion->isSeparator()) {
                eintraege << aktion->text().section(u'\t', 0, 0).remove(u'&');
            }
        }
        menue->close();
    }
    return eintraege;
}

// What Qt's context menus say in English; none of it may show.
inline const QStringList englischeEintraege = {
    QStringLiteral("Undo"),      QStringLiteral("Redo"),  QStringLiteral("Cut"),
    QStringLiteral("Copy"),      QStringLiteral("Paste"), QStringLiteral("Delete"),
    QStringLiteral("Select All")};

// --- message boxes ---

struct Meldung {
    QString titel;
    QString text;
    QMessageBox::Icon symbol;
    int knoepfe;
    Qt::TextFormat format;
    Qt::WindowModality modalitaet;
};

// While it lives, records every message box the moment it shows and presses its
// OK at once, from inside the box's own event loop; just before, once the box
// has its size and place, beimZeigen sees it as shown.
class Meldungsfaenger : public QObject {
public:
    Meldungsfaenger() { qApp->installEventFilter(this); }
    ~Meldungsfaenger() override { qApp->removeEventFilter(this); }
    Meldungsfaenger(const Meldungsfaenger&) = delete;
    Meldungsfaenger& operator=(const Meldungsfaenger&) = delete;

    QList<Meldung> meldungen;
    std::function<void(QMessageBox*)> beimZeigen;

    QStringList texte() const {
        QStringList liste;
        for (const Meldung& m : meldungen) {
            liste << m.text;
        }
        return liste;
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        auto* box = qobject_cast<QMessageBox*>(objekt);
        if (box != nullptr && ereignis->type() == QEvent::Show) {
            meldungen.append({box->windowTitle(), box->text(), box->icon(),
                              static_cast<int>(box->buttons().size()), box->textFormat(),
                              box->windowModality()});
            QMetaObject::invokeMethod(
                box,
                [this, box] {
                    if (beimZeigen) {
                        beimZeigen(box);
                    }
                    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                        ok->click();
                    } else {
                        box->close();
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

// --- designed layouts ---

inline int ppi() {
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

// A designed length at the ppi the test runs at: as designed at 120 ppi; at 96
// ppi the window font measures 12 pixels instead of 16, so every edge × 12/16,
// halves away from zero.
inline int nachPpi(int entworfen) {
    return ppi() == 96 ? static_cast<int>(std::lround(entworfen * 12.0 / 16.0)) : entworfen;
}

inline QRect nachPpi(const QRect& entworfen) {
    return skaliert(entworfen, nachPpi(entwurfsTexthoehe));
}

inline QSize nachPpi(const QSize& entworfen) {
    return {nachPpi(entworfen.width()), nachPpi(entworfen.height())};
}

// A window's layout as its .ui file designs it, unscaled: a bare widget set up
// by the same uic class the window uses.
template <class Ui> class Entwurf {
public:
    Entwurf() { ui_.setupUi(&flaeche_); }

    QRect geometrie(const QString& name) const {
        const auto* w = flaeche_.findChild<QWidget*>(name);
        if (w == nullptr) {
            qFatal("component %s not in the layout", qPrintable(name));
        }
        return w->geometry();
    }

    QSize groesse() const { return flaeche_.size(); }

private:
    QWidget flaeche_;
    Ui ui_;
};

// The layout tables: a row per component, tagged with its name, with its class
// and its caption or text.
inline void layoutSpalten() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("text");
}

// One row of a layout table against the window: class, text, and the designed
// geometry scaled to this screen. A label may grow to the right so that its text
// is never cut off, unless it keeps its width and narrows its blanks instead.
template <class Ui> void pruefeLayoutzeile(const QWidget* fenster, bool behaeltBreite = false) {
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QFETCH(QString, art);
    QFETCH(QString, text);
    const QRect geometrie = nachPpi(Entwurf<Ui>().geometrie(name));
    const auto* w = fenster->findChild<QWidget*>(name);
    QVERIFY(w != nullptr);
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), art);
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(w->pos(), geometrie.topLeft());
        QCOMPARE(w->height(), geometrie.height());
        if (behaeltBreite) {
            QCOMPARE(w->width(), geometrie.width());
        } else {
            QVERIFY(w->width() >= geometrie.width());
            QVERIFY(eingepasst(text, w->font(), w->width()).breite <= w->width());
        }
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(label->autoFillBackground());
        return;
    }
    QCOMPARE(w->geometry(), geometrie);
    if (const auto* k = qobject_cast<const QPushButton*>(w)) {
        QCOMPARE(k->text(), text);
        QVERIFY(k->isEnabled());
        QVERIFY(!k->isDefault());
    } else if (const auto* f = qobject_cast<const QLineEdit*>(w)) {
        QCOMPARE(f->text(), text);
    }
}

#define QB_FENSTERTEST_MAIN(Testklasse)                                                            \
    int main(int argc, char** argv) {                                                              \
        Anwendung anwendung(argv[0]);                                                              \
        anwendung.setTitel(QStringLiteral(QB_TITEL));                                              \
        Testklasse test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
