// Shared by the window tests: a main() that builds the application object the
// program builds; finding windows and their components by type and name; the
// entries of a context menu; designed lengths at the ppi the test runs at; the
// checks that hold a window, its .ui file and each of its components to the
// designed values (Entwurfswerte.h); and a catcher that closes every message box
// as soon as it shows and records what it showed.
#pragma once

#include "Entwurfswerte.h"

#include "Anordnung/Einpassen.h"
#include "Anordnung/Skalierung.h"
#include "Fensterbilder/Fensterbilder.h"
#include "Plattform/Anwendung.h"
#include "Plattform/Bild.h"
#include "Plattform/Eingabefeld.h"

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

#include <cstddef>
#include <cstdlib>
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

// The window font at the resolutions the tests run at, as measured in Liberation
// Sans (tst_anordnung holds these numbers to the font): its pixel height, 14 × ppi
// / 120 rounded; the pixel height of a component's own font of 13 at 120 ppi.
struct Schriftmass {
    int ppi;
    int pixel;
    int eigene13;
};
inline constexpr Schriftmass schriftmasse[] = {
    {96, 11, 10}, {120, 14, 13}, {144, 17, 15}, {192, 22, 20}};

// The window font's measures at the ppi the test runs at; a resolution not measured
// ends the test program, since every expectation would be a guess.
inline const Schriftmass& schriftmass() {
    for (const Schriftmass& m : schriftmasse) {
        if (m.ppi == ppi()) {
            return m;
        }
    }
    qFatal("window font not measured at %d ppi", ppi());
}

// A component's own designed font height at the ppi the test runs at.
inline int nachPpi(int entworfen) {
    if (entworfen == 14) {
        return schriftmass().pixel;
    }
    if (entworfen == 13) {
        return schriftmass().eigene13;
    }
    qFatal("font height %d not measured", entworfen);
}

// The designed sizes and rectangles the window tests meet, as the windows have them
// at each resolution the tests run at besides 120 ppi, where every length stays as
// designed: the windows' client sizes and the pictures' sizes; every component's
// rectangle (left, top, width, height). They stand, each named, in one table,
// tests/gemessen.json, which the end-to-end scenarios read too (tests/e2e/szenario.py);
// tests/CMakeLists.txt writes it into the build as gemesseneGroessen and
// gemesseneRechtecke, in the header included here.
template <class T> struct Gemessen {
    int ppi;
    T entworfen;
    T gemessen;
};
#include "Gemessen.h"

// What the windows make of a designed length at the ppi the test runs at; one not
// measured ends the test program.
template <class T, std::size_t n>
T gemessenBei(const Gemessen<T> (&tabelle)[n], const T& entworfen) {
    if (ppi() == 120) {
        return entworfen;
    }
    for (const Gemessen<T>& g : tabelle) {
        if (g.ppi == ppi() && g.entworfen == entworfen) {
            return g.gemessen;
        }
    }
    qFatal("%s not measured at %d ppi", QTest::toString(entworfen), ppi());
}

inline QRect nachPpi(const QRect& entworfen) {
    return gemessenBei(gemesseneRechtecke, entworfen);
}

inline QSize nachPpi(const QSize& entworfen) {
    return gemessenBei(gemesseneGroessen, entworfen);
}

// A window's layout as its .ui file designs it, unscaled: a bare widget set up
// by the same uic class the window uses.
template <class Ui> class Entwurf {
public:
    Entwurf() { ui_.setupUi(&flaeche_); }

    const QWidget* element(const QString& name) const {
        const auto* w = flaeche_.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        if (w == nullptr) {
            qFatal("component %s not in the layout", qPrintable(name));
        }
        return w;
    }

    QRect geometrie(const QString& name) const { return element(name)->geometry(); }

    const QWidget& fenster() const { return flaeche_; }

private:
    QWidget flaeche_;
    Ui ui_;
};

// A component's caption or text, "" for a component that shows none.
inline QString textVon(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return label->text();
    }
    if (const auto* k = qobject_cast<const QAbstractButton*>(w)) {
        return k->text();
    }
    if (const auto* f = qobject_cast<const QLineEdit*>(w)) {
        return f->text();
    }
    return {};
}

// The character height a layout gives a font (window or component), 0 where it
// sets none.
inline int schrifthoeheVon(const QWidget* w) {
    return w->property(schrifthoeheEigenschaft).toInt();
}

// The window itself against its row of the table: its layout file (caption, client
// size, font, no component the table lacks) and the window as built at this ppi.
template <class Ui> void pruefeFenster(const QWidget* fenster, const Fensterentwurf& entwurf) {
    const QString titel = QString::fromUtf8(entwurf.titel);
    const Entwurf<Ui> ui;
    const QWidget& entworfen = ui.fenster();
    QCOMPARE(entworfen.objectName(), QString::fromLatin1(entwurf.name));
    QCOMPARE(entworfen.windowTitle(), titel);
    QCOMPARE(entworfen.size(), entwurf.groesse);
    QCOMPARE(entworfen.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(schrifthoeheVon(&entworfen), entwurf.schrifthoehe);
    QStringList imEntwurf;
    for (const QWidget* w : entworfen.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        imEntwurf << w->objectName();
    }
    QStringList inDerTabelle;
    for (const Entwurfskomponente& k : entwurf.komponenten) {
        inDerTabelle << QString::fromLatin1(k.name);
    }
    imEntwurf.sort();
    inDerTabelle.sort();
    QCOMPARE(imEntwurf, inDerTabelle);

    QCOMPARE(fenster->windowTitle(), titel);
    QCOMPARE(fenster->size(), nachPpi(entwurf.groesse));
    QCOMPARE(fenster->minimumSize(), fenster->maximumSize());
    QCOMPARE(fenster->font().pixelSize(), schriftmass().pixel);
    QCOMPARE(fenster->property(schrifthoeheEigenschaft).toInt(), entwurf.schrifthoehe);
    QCOMPARE(QApplication::font().pixelSize(), fenster->font().pixelSize());
}

// The layout tables: a row per component of the window's table, named after it.
inline void layoutZeilen(const Fensterentwurf& entwurf) {
    QTest::addColumn<int>("nummer");
    for (int i = 0; i < entwurf.komponenten.size(); ++i) {
        QTest::newRow(entwurf.komponenten[i].name) << i;
    }
}

// One row of a layout table: the component in the window's .ui file exactly as the
// table has it (class, rectangle, text, own font); in the window, the class, text,
// own font at this ppi and the rectangle scaled to this screen. A label may grow to
// the right so that its text is never cut off, unless it keeps its width and narrows
// its blanks instead.
template <class Ui>
void pruefeLayoutzeile(const QWidget* fenster, const Fensterentwurf& entwurf,
                       bool behaeltBreite = false) {
    QFETCH(int, nummer);
    const Entwurfskomponente& zeile = entwurf.komponenten.at(nummer);
    const QString name = QString::fromLatin1(zeile.name);
    const QString art = QString::fromLatin1(zeile.art);
    const QString text = QString::fromUtf8(zeile.text);

    const Entwurf<Ui> ui;
    const QWidget* e = ui.element(name);
    QCOMPARE(QString::fromLatin1(e->metaObject()->className()), art);
    QCOMPARE(e->geometry(), zeile.rechteck);
    QCOMPARE(textVon(e), text);
    QCOMPARE(schrifthoeheVon(e), zeile.schrift.hoehe);
    QCOMPARE(e->font().bold(), zeile.schrift.fett);

    const QRect geometrie = nachPpi(zeile.rechteck);
    const auto* w = fenster->findChild<QWidget*>(name);
    QVERIFY(w != nullptr);
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), art);
    QCOMPARE(textVon(w), text);
    QCOMPARE(w->font().bold(), zeile.schrift.fett);
    if (zeile.schrift.hoehe != 0) {
        QCOMPARE(w->font().pixelSize(), nachPpi(zeile.schrift.hoehe));
    }
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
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
        QVERIFY(k->isEnabled());
        QVERIFY(!k->isDefault());
    }
}

#define QB_FENSTERTEST_MAIN(Testklasse)                                                            \
    int main(int argc, char** argv) {                                                              \
        QGuiApplication::setDesktopFileName(QStringLiteral(QB_APP_ID));                            \
        Anwendung anwendung(QB_NAME, argv[0]);                                                     \
        anwendung.setTitel(QStringLiteral(QB_TITEL));                                              \
        anwendung.setBildquelle(fensterbild);                                                      \
        Testklasse test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
