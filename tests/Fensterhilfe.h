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
// rectangle (left, top, width, height), named in the comment.
template <class T> struct Gemessen {
    int ppi;
    T entworfen;
    T gemessen;
};
inline const Gemessen<QSize> gemesseneGroessen[] = {
    {96, {327, 356}, {245, 267}},  // frmStart
    {96, {519, 350}, {389, 263}},  // frm
    {96, {362, 132}, {272, 99}},   // picture of img_1
    {96, {120, 40}, {90, 30}},     // picture of img_2
    {96, {343, 58}, {257, 44}},    // picture of img_3
    {96, {160, 53}, {120, 40}},    // picture of bild_1
    {144, {327, 356}, {388, 423}}, // frmStart
    {144, {519, 350}, {616, 416}}, // frm
    {144, {362, 132}, {430, 157}}, // picture of img_1
    {144, {120, 40}, {143, 48}},   // picture of img_2
    {144, {343, 58}, {407, 69}},   // picture of img_3
    {144, {160, 53}, {190, 63}},   // picture of bild_1
    {192, {327, 356}, {511, 556}}, // frmStart
    {192, {519, 350}, {811, 547}}, // frm
    {192, {362, 132}, {566, 206}}, // picture of img_1
    {192, {120, 40}, {188, 63}},   // picture of img_2
    {192, {343, 58}, {536, 91}},   // picture of img_3
    {192, {160, 53}, {250, 83}},   // picture of bild_1
};
inline const Gemessen<QRect> gemesseneRechtecke[] = {
    {96, {9, 265, 86, 29}, {7, 199, 64, 22}},        // btnStart
    {96, {229, 265, 85, 29}, {172, 199, 64, 22}},    // btnEnde
    {96, {9, 302, 303, 28}, {7, 227, 227, 21}},      // btnBeenden
    {96, {9, 101, 303, 138}, {7, 76, 227, 103}},     // Memo1
    {96, {9, 9, 184, 84}, {7, 7, 138, 63}},          // bild_1
    {96, {201, 9, 90, 16}, {151, 7, 67, 12}},        // lbl_1
    {96, {201, 27, 83, 16}, {151, 20, 62, 12}},      // lbl_2
    {96, {201, 46, 116, 16}, {151, 35, 87, 12}},     // lbl_3
    {96, {201, 64, 97, 16}, {151, 48, 73, 12}},      // lbl_4
    {96, {201, 82, 91, 16}, {151, 62, 68, 12}},      // lbl_5
    {96, {238, 338, 78, 16}, {179, 254, 58, 12}},    // lbl_6
    {96, {9, 247, 240, 16}, {7, 185, 180, 12}},      // lbl_7
    {96, {20, 36, 493, 189}, {15, 27, 370, 142}},    // img_1
    {96, {240, 117, 85, 16}, {180, 88, 64, 12}},     // lbl_1
    {96, {51, 183, 73, 16}, {38, 137, 55, 12}},      // lbl_2
    {96, {184, 216, 215, 16}, {138, 162, 161, 12}},  // lbl_3
    {96, {344, 164, 153, 37}, {258, 123, 115, 28}},  // btn_1
    {96, {408, 213, 33, 24}, {306, 160, 25, 18}},    // edt_1
    {96, {41, 203, 100, 24}, {31, 152, 75, 18}},     // edt_2
    {96, {242, 137, 80, 24}, {182, 103, 60, 18}},    // edt_3
    {96, {384, 312, 89, 25}, {288, 234, 67, 19}},    // btn_2
    {96, {20, 12, 149, 61}, {15, 9, 112, 46}},       // img_2
    {96, {10, 8, 495, 241}, {8, 6, 371, 181}},       // Bevel1
    {96, {10, 278, 351, 60}, {8, 209, 263, 45}},     // img_3
    {96, {10, 258, 352, 16}, {8, 194, 264, 12}},     // lbl_5
    {96, {455, 213, 30, 16}, {341, 160, 23, 12}},    // lbl_7
    {96, {184, 16, 280, 16}, {138, 12, 210, 12}},    // Label1
    {144, {9, 265, 86, 29}, {11, 315, 102, 34}},     // btnStart
    {144, {229, 265, 85, 29}, {272, 315, 101, 34}},  // btnEnde
    {144, {9, 302, 303, 28}, {11, 359, 360, 33}},    // btnBeenden
    {144, {9, 101, 303, 138}, {11, 120, 360, 164}},  // Memo1
    {144, {9, 9, 184, 84}, {11, 11, 218, 99}},       // bild_1
    {144, {201, 9, 90, 16}, {239, 11, 107, 19}},     // lbl_1
    {144, {201, 27, 83, 16}, {239, 32, 98, 19}},     // lbl_2
    {144, {201, 46, 116, 16}, {239, 55, 137, 19}},   // lbl_3
    {144, {201, 64, 97, 16}, {239, 76, 115, 19}},    // lbl_4
    {144, {201, 82, 91, 16}, {239, 97, 108, 19}},    // lbl_5
    {144, {238, 338, 78, 16}, {283, 401, 92, 19}},   // lbl_6
    {144, {9, 247, 240, 16}, {11, 293, 285, 19}},    // lbl_7
    {144, {20, 36, 493, 189}, {24, 43, 585, 224}},   // img_1
    {144, {240, 117, 85, 16}, {285, 139, 101, 19}},  // lbl_1
    {144, {51, 183, 73, 16}, {61, 217, 86, 19}},     // lbl_2
    {144, {184, 216, 215, 16}, {219, 257, 255, 19}}, // lbl_3
    {144, {344, 164, 153, 37}, {409, 195, 181, 44}}, // btn_1
    {144, {408, 213, 33, 24}, {485, 253, 39, 28}},   // edt_1
    {144, {41, 203, 100, 24}, {49, 241, 118, 29}},   // edt_2
    {144, {242, 137, 80, 24}, {287, 163, 95, 28}},   // edt_3
    {144, {384, 312, 89, 25}, {456, 371, 106, 29}},  // btn_2
    {144, {20, 12, 149, 61}, {24, 14, 177, 73}},     // img_2
    {144, {10, 8, 495, 241}, {12, 10, 588, 286}},    // Bevel1
    {144, {10, 278, 351, 60}, {12, 330, 417, 71}},   // img_3
    {144, {10, 258, 352, 16}, {12, 306, 418, 19}},   // lbl_5
    {144, {455, 213, 30, 16}, {540, 253, 36, 19}},   // lbl_7
    {144, {184, 16, 280, 16}, {219, 19, 332, 19}},   // Label1
    {192, {9, 265, 86, 29}, {14, 414, 134, 45}},     // btnStart
    {192, {229, 265, 85, 29}, {358, 414, 133, 45}},  // btnEnde
    {192, {9, 302, 303, 28}, {14, 472, 474, 44}},    // btnBeenden
    {192, {9, 101, 303, 138}, {14, 158, 474, 215}},  // Memo1
    {192, {9, 9, 184, 84}, {14, 14, 288, 131}},      // bild_1
    {192, {201, 9, 90, 16}, {314, 14, 141, 25}},     // lbl_1
    {192, {201, 27, 83, 16}, {314, 42, 130, 25}},    // lbl_2
    {192, {201, 46, 116, 16}, {314, 72, 181, 25}},   // lbl_3
    {192, {201, 64, 97, 16}, {314, 100, 152, 25}},   // lbl_4
    {192, {201, 82, 91, 16}, {314, 128, 142, 25}},   // lbl_5
    {192, {238, 338, 78, 16}, {372, 528, 122, 25}},  // lbl_6
    {192, {9, 247, 240, 16}, {14, 386, 375, 25}},    // lbl_7
    {192, {20, 36, 493, 189}, {31, 56, 771, 296}},   // img_1
    {192, {240, 117, 85, 16}, {375, 183, 133, 25}},  // lbl_1
    {192, {51, 183, 73, 16}, {80, 286, 114, 25}},    // lbl_2
    {192, {184, 216, 215, 16}, {288, 338, 335, 25}}, // lbl_3
    {192, {344, 164, 153, 37}, {538, 256, 239, 58}}, // btn_1
    {192, {408, 213, 33, 24}, {638, 333, 51, 37}},   // edt_1
    {192, {41, 203, 100, 24}, {64, 317, 156, 38}},   // edt_2
    {192, {242, 137, 80, 24}, {378, 214, 125, 38}},  // edt_3
    {192, {384, 312, 89, 25}, {600, 488, 139, 39}},  // btn_2
    {192, {20, 12, 149, 61}, {31, 19, 233, 95}},     // img_2
    {192, {10, 8, 495, 241}, {16, 13, 773, 376}},    // Bevel1
    {192, {10, 278, 351, 60}, {16, 434, 548, 94}},   // img_3
    {192, {10, 258, 352, 16}, {16, 403, 550, 25}},   // lbl_5
    {192, {455, 213, 30, 16}, {711, 333, 47, 25}},   // lbl_7
    {192, {184, 16, 280, 16}, {288, 25, 437, 25}},   // Label1
};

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
        Anwendung anwendung(QB_NAME, argv[0]);                                                     \
        anwendung.setTitel(QStringLiteral(QB_TITEL));                                              \
        anwendung.setBildquelle(fensterbild);                                                      \
        Testklasse test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
