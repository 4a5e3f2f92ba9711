// Both windows as they are drawn at the screen resolution the test runs at
// (registered at 96, 120, 144 and 192 ppi): no caption cut off or hidden under
// a field or button, every angle whole in the result field, the pictures made
// for the scale, and the caption above the lens sample strip standing over its
// views.
#include "Fensterhilfe.h"

#include "Anordnung/Einpassen.h"
#include "Anordnung/Skalierung.h"
#include "Formular/Formular.h"
#include "Plattform/Beschriftung.h"
#include "Plattform/Bild.h"
#include "Plattform/Eingabefeld.h"
#include "Startformular/Startformular.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>

#include <memory>
#include <vector>

namespace {

// The two windows, built once: the rows name their components.
std::unique_ptr<Tfrm> rechner;
std::unique_ptr<TfrmStart> zustimmung;

QWidget* fensterNamens(const QString& name) {
    return name == QLatin1String("frm") ? static_cast<QWidget*>(rechner.get()) : zustimmung.get();
}

// Rows "window component" for each component of both windows that `gesucht`
// accepts.
template <typename Gesucht> void zeilenJeKomponente(Gesucht gesucht) {
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("name");
    for (const QString& fenster : {QStringLiteral("frm"), QStringLiteral("frmStart")}) {
        for (const QWidget* w :
             fensterNamens(fenster)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (gesucht(w)) {
                QTest::addRow("%s %s", qPrintable(fenster), qPrintable(w->objectName()))
                    << fenster << w->objectName();
            }
        }
    }
}

// Columns of an image that hold something darker than its ground: the
// writing, seen as a screen shows it.
std::vector<bool> tinte(const QImage& bild, int oben, int unten) {
    std::vector<bool> spalten(bild.width());
    const int grund = qGray(bild.pixel(bild.width() - 1, oben));
    for (int x = 0; x < bild.width(); ++x) {
        for (int y = oben; y < unten; ++y) {
            if (grund - qGray(bild.pixel(x, y)) > 60) {
                spalten[x] = true;
            }
        }
    }
    return spalten;
}

// Runs of set columns, merged across gaps narrower than `luecke`: [von, bis).
std::vector<std::pair<int, int>> laeufe(const std::vector<bool>& spalten, int luecke) {
    std::vector<std::pair<int, int>> ergebnis;
    for (int x = 0; x < int(spalten.size()); ++x) {
        if (!spalten[x]) {
            continue;
        }
        if (!ergebnis.empty() && x - ergebnis.back().second < luecke) {
            ergebnis.back().second = x + 1;
        } else {
            ergebnis.push_back({x, x + 1});
        }
    }
    return ergebnis;
}

// How many columns of a widget's line of text show writing; `rand` columns at
// each side (a field's frame) do not count.
int tintenspalten(QWidget* w, int rand) {
    const QImage bild = w->grab().toImage();
    const int zeile = w->fontMetrics().height();
    const int oben = (bild.height() - zeile) / 2;
    int anzahl = 0;
    const QImage innen = bild.copy(rand, 0, bild.width() - 2 * rand, bild.height());
    for (bool t : tinte(innen, oben, oben + zeile)) {
        anzahl += t;
    }
    return anzahl;
}

// A caption's width as the font itself sets it: the design advances of its
// glyphs, kerned, unhinted. The layouts were measured so; a font engine that
// rounds every advance to whole pixels sets captions wider, and the narrowing
// rule then eats their blanks.
qreal entwurfsbreite(const QString& text, const QFont& schrift) {
    const QRawFont roh = QRawFont::fromFont(schrift);
    QList<quint32> glyphen = roh.glyphIndexesForString(text);
    QList<QPointF> vorschub =
        roh.advancesForGlyphIndexes(glyphen, QRawFont::SeparateAdvances | QRawFont::KernedAdvances |
                                                 QRawFont::UseDesignMetrics);
    qreal breite = 0;
    for (const QPointF& v : vorschub) {
        breite += v.x();
    }
    return breite;
}

// Where each word of a caption starts and ends as laid out, in the label's pixels.
std::vector<std::pair<qreal, qreal>> wortstellen(const QLabel* label) {
    std::vector<std::pair<qreal, qreal>> stellen;
    if (const auto* b = qobject_cast<const Beschriftung*>(label)) {
        const Satz satz = eingepasst(b->text(), b->font(), b->width());
        const QFontMetricsF masse(satz.schrift);
        for (const Wort& wort : satz.woerter) {
            stellen.push_back({wort.x, wort.x + masse.horizontalAdvance(wort.text)});
        }
        return stellen;
    }
    const QFontMetricsF masse(label->font());
    const QString text = label->text();
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == u' ') {
            ++i;
            continue;
        }
        qsizetype ende = text.indexOf(u' ', i);
        ende = ende < 0 ? text.size() : ende;
        stellen.push_back(
            {masse.horizontalAdvance(text.left(i)), masse.horizontalAdvance(text.left(ende))});
        i = ende;
    }
    return stellen;
}

// Whether a widget shows its text whole: as much of it as a wider one.
bool ganz(QWidget* w, int rand) {
    const QSize groesse = w->size();
    const int gezeigt = tintenspalten(w, rand);
    w->resize(groesse + QSize(100, 0));
    const int breiter = tintenspalten(w, rand);
    w->resize(groesse);
    return gezeigt == breiter;
}

} // namespace

class TestAufloesungen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(QList<int>({96, 120, 144, 192}).contains(ppi()));
        rechner = std::make_unique<Tfrm>();
        zustimmung = std::make_unique<TfrmStart>();
    }

    void cleanupTestCase() {
        rechner.reset();
        zustimmung.reset();
    }

    void beschriftungGanzUndFrei_data() {
        zeilenJeKomponente([](const QWidget* w) { return qobject_cast<const QLabel*>(w); });
    }
    // Every caption's text fits inside its box, inside the window, and no
    // caption runs under a field or button.
    void beschriftungGanzUndFrei() {
        QFETCH(QString, fenster);
        QFETCH(QString, name);
        const QWidget* f = fensterNamens(fenster);
        auto* label = f->findChild<QLabel*>(name);
        const qreal textbreite =
            qobject_cast<const Beschriftung*>(label) != nullptr
                ? eingepasst(label->text(), label->font(), label->width()).breite
                : QFontMetricsF(label->font()).horizontalAdvance(label->text());
        QVERIFY2(textbreite <= label->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(textbreite).arg(label->width())));
        QVERIFY(QRect(QPoint(), f->size()).contains(label->geometry()));
        QVERIFY(label->height() >= label->fontMetrics().height());
        for (const QWidget* w : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->focusPolicy() != Qt::NoFocus) {
                QVERIFY2(!label->geometry().intersects(w->geometry()), qPrintable(w->objectName()));
            }
        }
        // As drawn, a label that may grow shows as much as a wider one would; a
        // Beschriftung is drawn by the rule (eintraegeStehenUeberIhrenAnsichten).
        if (qobject_cast<const Beschriftung*>(label) == nullptr) {
            QVERIFY(ganz(label, 0));
        }
    }

    // The result field shows every angle whole, as a wider field would; only
    // "Breite ?" is cut, as the field does not widen.
    void winkelImErgebnisfeldGanz() {
        auto* feld = rechner->findChild<QLineEdit*>(QStringLiteral("edt_1"));
        QStringList abgeschnitten;
        for (int winkel = -179; winkel <= 180; ++winkel) {
            const QString text =
                winkel == 180 ? QStringLiteral("Breite ?") : QString::number(winkel);
            feld->setText(text);
            feld->setCursorPosition(0);
            if (!ganz(feld, 1)) { // the frame: one pixel
                abgeschnitten << text;
            }
        }
        QCOMPARE(abgeschnitten, QStringList{"Breite ?"});
    }

    // Between a field's frame and its text stays the field's margin, also for a
    // text scrolled to its end in a focused field: the frame, its focus line and
    // the margin look as they do in the empty field.
    void feldtextAbseitsDesRahmens_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("amEnde");
        QTest::addColumn<bool>("rechtsFrei");
        const QString lang = QStringLiteral("1234567890").repeated(6);
        QTest::newRow("edt_1 -179") << "edt_1"
                                    << "-179" << false << false;
        QTest::newRow("edt_1 -179, Fokus am Ende") << "edt_1"
                                                   << "-179" << true << false;
        QTest::newRow("edt_2 lang, Anfang") << "edt_2" << lang << false << true;
        QTest::newRow("edt_2 lang, ans Ende gerollt") << "edt_2" << lang << true << true;
        QTest::newRow("edt_3 lang, ans Ende gerollt") << "edt_3" << lang << true << true;
        QTest::newRow("edt_3 kurz") << "edt_3"
                                    << "10" << true << true;
    }
    void feldtextAbseitsDesRahmens() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, amEnde);
        QFETCH(bool, rechtsFrei);
        rechner->show();
        rechner->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rechner.get()));
        auto* feld = rechner->findChild<Eingabefeld*>(name);
        feld->setFocus();
        QTRY_VERIFY(feld->hasFocus());
        feld->clear();
        const QImage leer = feld->grab().toImage();
        feld->setText(text);
        feld->setCursorPosition(amEnde ? int(text.size()) : 0);
        const QImage bild = feld->grab().toImage();
        const int m = feld->innenrand();
        QCOMPARE(m, skaliert(1, texthoehe(rechner->font())));
        QVERIFY(m >= 1);
        // Rows below the rounded corners, where the text runs.
        for (int y = 2; y < bild.height() - 2; ++y) {
            for (int x = 0; x <= m; ++x) {
                QVERIFY2(bild.pixel(x, y) == leer.pixel(x, y),
                         qPrintable(QStringLiteral("links %1,%2").arg(x).arg(y)));
            }
            for (int x = bild.width() - 1 - m; rechtsFrei && x < bild.width(); ++x) {
                QVERIFY2(bild.pixel(x, y) == leer.pixel(x, y),
                         qPrintable(QStringLiteral("rechts %1,%2").arg(x).arg(y)));
            }
        }
        feld->setText(QStringLiteral("0"));
    }

    void bilderFuerDenMassstab_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("entworfen");
        QTest::newRow("frm img_1 Diagramm") << "frm"
                                            << "img_1" << QSize(362, 132);
        QTest::newRow("frm img_2 Logo") << "frm"
                                        << "img_2" << QSize(120, 40);
        QTest::newRow("frm img_3 Objektive") << "frm"
                                             << "img_3" << QSize(343, 58);
        QTest::newRow("frmStart bild_1 Logo") << "frmStart"
                                              << "bild_1" << QSize(160, 53);
    }
    // Each picture at its designed natural size times the scale, whole in its box.
    void bilderFuerDenMassstab() {
        QFETCH(QString, fenster);
        QFETCH(QString, name);
        QFETCH(QSize, entworfen);
        const QWidget* f = fensterNamens(fenster);
        const auto* bild = f->findChild<Bild*>(name);
        const int h = QFontMetrics(f->font()).height();
        QCOMPARE(bild->anzeige().size(),
                 QSize(skaliert(entworfen.width(), h), skaliert(entworfen.height(), h)));
        QVERIFY(bild->anzeige().width() <= bild->width());
        QVERIFY(bild->anzeige().height() <= bild->height());
    }

    // The entries of lbl_5 as drawn, each over its own view of the strip as
    // drawn: it starts over the view and ends before the next view begins.
    void beschriftungMitEntwurfsbreite_data() {
        zeilenJeKomponente([](const QWidget* w) {
            return qobject_cast<const QLabel*>(w) || qobject_cast<const QPushButton*>(w);
        });
    }
    // Every caption, labels and buttons, is set as wide as the font's design says,
    // to a pixel, on every system: as the layouts were measured. A button's
    // caption keeps clear of its focus frame.
    void beschriftungMitEntwurfsbreite() {
        QFETCH(QString, fenster);
        QFETCH(QString, name);
        auto* w = fensterNamens(fenster)->findChild<QWidget*>(name);
        auto* knopf = qobject_cast<QPushButton*>(w);
        const QString text = knopf ? knopf->text() : qobject_cast<QLabel*>(w)->text();
        const qreal gesetzt = QFontMetricsF(w->font()).horizontalAdvance(text);
        const qreal entwurf = entwurfsbreite(text, w->font());
        QVERIFY2(std::abs(gesetzt - entwurf) <= 1,
                 qPrintable(QStringLiteral("%1: set %2 px wide, designed %3 px")
                                .arg(text)
                                .arg(gesetzt)
                                .arg(entwurf)));
        if (knopf != nullptr) {
            QStyleOptionButton option;
            option.initFrom(knopf);
            option.text = text;
            const QRect fokus =
                knopf->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, knopf);
            // Inside the frame's one-pixel lines, to the rounded pixel.
            QVERIFY2(qRound(gesetzt) <= fokus.width() - 2,
                     qPrintable(QStringLiteral("%1 px in a focus frame %2 px wide")
                                    .arg(gesetzt)
                                    .arg(fokus.width())));
        }
    }

    // As drawn, the blanks between the words of a caption stay as wide as they
    // were laid out: no word's letters reach into them.
    void leerzeichenBleiben_data() { beschriftungGanzUndFrei_data(); }
    void leerzeichenBleiben() {
        QFETCH(QString, fenster);
        QFETCH(QString, name);
        auto* label = fensterNamens(fenster)->findChild<QLabel*>(name);
        const QImage bild = label->grab().toImage();
        const std::vector<bool> spalten = tinte(bild, 0, label->fontMetrics().height());
        const auto stellen = wortstellen(label);
        for (std::size_t k = 1; k < stellen.size(); ++k) {
            const int von = int(std::ceil(stellen[k - 1].second));
            const int bis = std::min(int(std::floor(stellen[k].first)), int(spalten.size()));
            int frei = 0;
            for (int x = von; x < bis; ++x) {
                frei += spalten[x] ? 0 : 1;
            }
            QVERIFY2(frei >= std::max(1, bis - von - 1),
                     qPrintable(QStringLiteral("before word %1 of \"%2\": %3 of the blank's "
                                               "columns %4..%5 free")
                                    .arg(k)
                                    .arg(label->text())
                                    .arg(frei)
                                    .arg(von)
                                    .arg(bis)));
        }
    }

    void eintraegeStehenUeberIhrenAnsichten() {
        auto* label = rechner->findChild<Beschriftung*>(QStringLiteral("lbl_5"));
        auto* streifen = rechner->findChild<Bild*>(QStringLiteral("img_3"));
        QCOMPARE(label->x(), streifen->x());

        const QImage schrift = label->grab().toImage();
        const int blank = label->fontMetrics().horizontalAdvance(u' ');
        const auto eintraege = laeufe(tinte(schrift, 0, schrift.height()), 2 * blank + 1);

        // The views are parted by columns of the strip's frame colour.
        const QImage bild = streifen->anzeige();
        const QRgb rahmen = bild.pixel(0, bild.height() - 1);
        std::vector<bool> ansicht(bild.width());
        for (int x = 0; x < bild.width(); ++x) {
            for (int y = 0; y < bild.height() / 2; ++y) {
                ansicht[x] = ansicht[x] || bild.pixel(x, y) != rahmen;
            }
        }
        const auto ansichten = laeufe(ansicht, 1);

        QCOMPARE(eintraege.size(), std::size_t(5));
        QCOMPARE(ansichten.size(), std::size_t(5));
        for (std::size_t k = 0; k < eintraege.size(); ++k) {
            const QString wo = QStringLiteral("entry %1 at %2..%3, view at %4..%5")
                                   .arg(k)
                                   .arg(eintraege[k].first)
                                   .arg(eintraege[k].second)
                                   .arg(ansichten[k].first)
                                   .arg(ansichten[k].second);
            QVERIFY2(eintraege[k].first >= ansichten[k].first &&
                         eintraege[k].first < ansichten[k].second,
                     qPrintable(wo));
            if (k + 1 < ansichten.size()) {
                QVERIFY2(eintraege[k].second <= ansichten[k + 1].first, qPrintable(wo));
            }
        }
    }
};

QB_FENSTERTEST_MAIN(TestAufloesungen)
#include "tst_aufloesungen.moc"
