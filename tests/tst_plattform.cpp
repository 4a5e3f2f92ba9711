#include "Fensterhilfe.h"

#include "Laufzeit/Dezimaltrenner.h"
#include "Laufzeit/Fehler.h"
#include "Plattform/Bild.h"
#include "Plattform/Fenster.h"
#include "Plattform/Rahmen.h"
#include "Plattform/System.h"

#include <QHash>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

using Werfer = std::function<void()>;
Q_DECLARE_METATYPE(Werfer)
Q_DECLARE_METATYPE(Anzeigeart)

namespace {

// Where a drawn widget shows its text: the pixels nearer the text colour than the ground.
QRect tinte(const QImage& bild, const QPalette& farben) {
    const int schwelle = (qGray(farben.color(QPalette::Window).rgb()) +
                          qGray(farben.color(QPalette::WindowText).rgb())) /
                         2;
    const bool dunkleSchrift = qGray(farben.color(QPalette::WindowText).rgb()) < schwelle;
    QRect flaeche;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if ((qGray(bild.pixel(x, y)) < schwelle) == dunkleSchrift) {
                flaeche |= QRect(x, y, 1, 1);
            }
        }
    }
    return flaeche;
}

// A window built by hand the way setupUi builds one, with one button whose
// handler throws what the test says.
class Probefenster : public Fenster {
public:
    Probefenster() {
        setObjectName(QStringLiteral("probe"));
        setProperty("schrifthoehe", 14);
        resize(200, 100);
        knopf = new QPushButton(QStringLiteral("Los"), this);
        knopf->setObjectName(QStringLiteral("knopf"));
        knopf->setGeometry(10, 10, 80, 24);
        feld = new QLineEdit(this);
        feld->setGeometry(10, 50, 80, 24);
        passeEntwurfAn();
        verbinde(knopf, &Probefenster::losClick);
    }

    void losClick() {
        ++klicks;
        if (werfer) {
            werfer();
        }
    }

    QPushButton* knopf;
    QLineEdit* feld;
    int klicks = 0;
    Werfer werfer;
};

// An error box as it shows, and what it shows its text with.
struct GezeigteBox {
    int meldungen = 0;
    int labels = 0;
    int breite = 0;
    int zeile = 0;
    // The width the box's layout asks for, and the text as the label shows it.
    int gewuenscht = 0;
    QString text;
    QFont schrift;
    qreal natuerlich = 0;
    int hoeheAlsGezeigt = 0;
    int hoeheUngebrochen = 0;
};

GezeigteBox zeigeBox(const QString& meldung) {
    Probefenster fenster;
    fenster.werfer = [meldung] { throw EConvertError(meldung.toStdString()); };
    GezeigteBox gezeigt;
    Meldungsfaenger faenger;
    faenger.beimZeigen = [&gezeigt](QMessageBox* box) {
        gezeigt.breite = box->width();
        gezeigt.zeile = box->fontMetrics().height();
        gezeigt.gewuenscht = box->layout()->totalSizeHint().width();
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty()) {
                ++gezeigt.labels;
                gezeigt.text = label->text();
                gezeigt.schrift = label->font();
                gezeigt.natuerlich = QFontMetricsF(label->font()).horizontalAdvance(label->text());
                gezeigt.hoeheAlsGezeigt = label->heightForWidth(label->width());
                gezeigt.hoeheUngebrochen = label->heightForWidth(QWIDGETSIZE_MAX);
            }
        }
    };
    fenster.knopf->click();
    gezeigt.meldungen = static_cast<int>(faenger.meldungen.size());
    return gezeigt;
}

// A message cut from a sentence said over and over, whose line beside the box's
// icon and within its margins comes as close to 30 line heights as it can without
// reaching them.
QString knappEineZeile() {
    const QString satz = QStringLiteral("Der Abstand ist kein gültiger Gleitkommawert. ");
    // Wider than the box's button, so that the text's row sets the box's width.
    const QString probe = satz.chopped(2);
    const GezeigteBox probebox = zeigeBox(probe);
    const QFontMetricsF masse(probebox.schrift);
    const QString zusatz = probebox.text.mid(probe.size());
    const qreal umText = probebox.gewuenscht - masse.horizontalAdvance(probebox.text);
    // A pixel to spare for rounding the text's width up.
    const qreal platz = 30 * probebox.zeile - umText - 1;
    QString meldung;
    for (qsizetype i = 0;; ++i) {
        const QString laenger = meldung + satz.at(i % satz.size());
        if (masse.horizontalAdvance(laenger.trimmed() + zusatz) >= platz) {
            break;
        }
        meldung = laenger;
    }
    return meldung.trimmed();
}

} // namespace

class TestPlattform : public QObject {
    Q_OBJECT

private slots:
    void ersatzschrift() {
        QFont font(QStringLiteral("MS Sans Serif"));
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    }

    void schlusspunkt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("angezeigt");
        QTest::newRow("Buchstabe") << "Fehler"
                                   << "Fehler.";
        QTest::newRow("Ziffer") << "Fehler 5"
                                << "Fehler 5.";
        QTest::newRow("Fragezeichen") << "Breite?"
                                      << "Breite?.";
        QTest::newRow("Umlaut") << "Gleitkommaüberlauf ä"
                                << "Gleitkommaüberlauf ä.";
        QTest::newRow("Zeichen über 0xFFFF")
            << QString::fromUtf8("Kamera 📷") << QString::fromUtf8("Kamera 📷.");
        QTest::newRow("Schrägstrich, knapp darüber") << "a/"
                                                     << "a/.";
        QTest::newRow("Punkt") << "Fertig."
                               << "Fertig.";
        QTest::newRow("Ausrufezeichen") << "Halt!"
                                        << "Halt!";
        QTest::newRow("Klammer zu") << "(so)"
                                    << "(so)";
        QTest::newRow("Leerzeichen") << "Ende "
                                     << "Ende ";
        QTest::newRow("Bindestrich, knapp darunter") << "a-"
                                                     << "a-";
        QTest::newRow("leer") << ""
                              << "";
    }
    void schlusspunkt() {
        QFETCH(QString, text);
        QFETCH(QString, angezeigt);
        QCOMPARE(mitSchlusspunkt(text), angezeigt);
    }

    void anzeigeart_data() {
        QTest::addColumn<int>("startwert");
        QTest::addColumn<Anzeigeart>("art");
        QTest::newRow("0 verborgen") << 0 << Anzeigeart::normal;
        QTest::newRow("1 normal") << 1 << Anzeigeart::normal;
        QTest::newRow("2 minimiert") << 2 << Anzeigeart::normal;
        QTest::newRow("3 maximiert") << 3 << Anzeigeart::maximiert;
        QTest::newRow("6 minimieren") << 6 << Anzeigeart::normal;
        QTest::newRow("7 minimiert ohne Aktivierung") << 7 << Anzeigeart::minimiertOhneAktivierung;
        QTest::newRow("10 Vorgabe") << 10 << Anzeigeart::normal;
        QTest::newRow("negativ") << -1 << Anzeigeart::normal;
    }
    void anzeigeart() {
        QFETCH(int, startwert);
        QFETCH(Anzeigeart, art);
        QCOMPARE(anzeigeartAusStartwert(startwert), art);
    }

    // Whatever a handler throws ends in at most one message box, and the
    // window's button works again afterwards.
    void fehlerAusHandlern_data() {
        QTest::addColumn<Werfer>("werfer");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("Fehler der Familie")
            << Werfer([] { throw EConvertError("'x' ist kein gültiger Gleitkommawert"); })
            << QStringList{"'x' ist kein gültiger Gleitkommawert."};
        QTest::newRow("Markup bleibt Text")
            << Werfer([] { throw EConvertError("'<b>5</b>' ist kein gültiger Gleitkommawert"); })
            << QStringList{"'<b>5</b>' ist kein gültiger Gleitkommawert."};
        QTest::newRow("EAbort still")
            << Werfer([] { throw EAbort("abgebrochen"); }) << QStringList{};
        QTest::newRow("Speichermangel")
            << Werfer([] { throw std::bad_alloc(); }) << QStringList{"std::bad_alloc."};
        QTest::newRow("andere std::exception")
            << Werfer([] { throw std::runtime_error("kaputt!"); }) << QStringList{"kaputt!"};
        QTest::newRow("kein std::exception")
            << Werfer([] { throw 42; }) << QStringList{"Unbekannter Fehler."};
    }
    void fehlerAusHandlern() {
        QFETCH(Werfer, werfer);
        QFETCH(QStringList, texte);
        Probefenster fenster;
        fenster.werfer = werfer;
        {
            Meldungsfaenger faenger;
            fenster.knopf->click();
            QCOMPARE(faenger.texte(), texte);
            for (const Meldung& m : faenger.meldungen) {
                QCOMPARE(m.titel, QString::fromUtf8(anwendungstitel));
                QCOMPARE(m.symbol, QMessageBox::Critical);
                QCOMPARE(m.knoepfe, 1);
                QCOMPARE(m.format, Qt::PlainText);
                QCOMPARE(m.modalitaet, Qt::ApplicationModal);
            }
        }
        fenster.werfer = nullptr;
        fenster.knopf->click();
        QCOMPARE(fenster.klicks, 2);
    }

    void fehlerGibtMausFrei() {
        Probefenster fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        fenster.feld->grabMouse();
        QCOMPARE(QWidget::mouseGrabber(), fenster.feld);
        Anwendung::instanz().handleException(std::make_exception_ptr(EAbort("")));
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
    }

    void vorherAktivesFensterWiederAktiv() {
        Probefenster fenster;
        fenster.werfer = [] { throw EZeroDivide("Gleitkommadivision durch Null"); };
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        Meldungsfaenger faenger;
        fenster.knopf->click();
        QCOMPARE(faenger.meldungen.size(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), &fenster);
    }

    // The box as it shows, for a text that fits one line and for ones far longer,
    // with blanks and without: at least as wide as openbox's title bar needs for
    // the title, within the screen's width, every line of the text within the box, and the
    // text exactly the message with its full stop, shown by one label that draws it from
    // its first line to its last.
    void meldungsbox_data() {
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("neuerStil");
        const QString ohneBlanken = QStringLiteral("'%1' ist kein gültiger Gleitkommawert")
                                        .arg(QStringLiteral("12,5m").repeated(600));
        QTest::newRow("kurz, der Titel bestimmt die Breite")
            << QStringLiteral("Gleitkommaüberlauf") << false;
        QTest::newRow("3000 Zeichen ohne Blanken") << ohneBlanken << false;
        QTest::newRow("lang, mit Blanken")
            << QStringLiteral("Der Abstand muss eine Zahl in Metern sein, ").repeated(40) << false;
        QTest::newRow("3000 Zeichen ohne Blanken, neuer Stil bei offener Meldung")
            << ohneBlanken << true;
    }
    void meldungsbox() {
        QFETCH(QString, meldung);
        QFETCH(bool, neuerStil);
        // The client width openbox (Debian's Clearlooks theme, DejaVu Sans Bold 8 pt)
        // needs to show "Quelvo-Brisalo" whole beside its window icon and three
        // buttons, measured under Xvfb at each resolution.
        const QHash<int, int> openboxBraucht{{96, 196}, {120, 232}, {144, 276}};
        if (!openboxBraucht.contains(ppi())) {
            QSKIP("openbox's title bar was measured at 96, 120 and 144 ppi");
        }
        Probefenster fenster;
        fenster.werfer = [meldung] { throw EConvertError(meldung.toStdString()); };
        const std::unique_ptr<QStyle> stil(QStyleFactory::create(QStringLiteral("Windows")));

        struct Textfeld {
            QString text;
            QRect geometrie; // in the box
            QRect innen;
            int hoeheFuerBreite;
            QFont schrift;
            QRect sichtbar; // the part of the box that shows it: a scroll area's or all
            bool rollt;
            QRect tinte; // where the label, drawn as it shows, differs from its ground
        };
        QRect platz;
        QRect frei;
        QList<Textfeld> sichtbar;
        Meldungsfaenger faenger;
        faenger.beimZeigen = [&](QMessageBox* box) {
            if (neuerStil) {
                box->setStyle(stil.get());
                QCoreApplication::sendPostedEvents(box, QEvent::LayoutRequest);
            }
            platz = box->geometry();
            frei = box->screen()->availableGeometry();
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (label->isVisible() && !label->text().isEmpty()) {
                    const auto* rolle = qobject_cast<const QScrollArea*>(
                        label->parentWidget() ? label->parentWidget()->parentWidget() : nullptr);
                    sichtbar.append(
                        {label->text(), QRect(label->mapTo(box, QPoint()), label->size()),
                         label->contentsRect(), label->heightForWidth(label->width()),
                         label->font(), rolle ? rolle->geometry() : QRect(QPoint(), box->size()),
                         rolle != nullptr && rolle->verticalScrollBar()->maximum() > 0,
                         tinte(label->grab().toImage(), label->palette())});
                }
            }
        };
        fenster.knopf->click();

        QCOMPARE(faenger.texte(), QStringList{mitSchlusspunkt(meldung)});
        const QString text = faenger.texte().constFirst();
        QVERIFY2(platz.width() >= openboxBraucht.value(ppi()),
                 qPrintable(QString::number(platz.width())));
        // Inside the screen's work area; a text too long for it scrolls.
        QVERIFY2(frei.contains(platz), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(platz.x())
                                                      .arg(platz.y())
                                                      .arg(platz.width())
                                                      .arg(platz.height())));
        QCOMPARE(sichtbar.size(), 1);
        const Textfeld& feld = sichtbar.constFirst();
        QCOMPARE(feld.text, text);
        QVERIFY(QRect(QPoint(), platz.size()).contains(feld.sichtbar));
        QVERIFY(feld.rollt || feld.sichtbar.contains(feld.geometrie));
        QVERIFY(feld.hoeheFuerBreite <= feld.geometrie.height());
        // However the lines break, together they hold every letter of the text.
        const QFontMetricsF masse(feld.schrift);
        const int zeilen = static_cast<int>(masse.horizontalAdvance(QString(text).remove(u' ')) /
                                            feld.innen.width());
        QVERIFY(feld.innen.height() >= zeilen * masse.height());
        // Drawn: the ink reaches across the widest line and down to the last one.
        QVERIFY2(feld.tinte.width() >=
                     std::min<qreal>(masse.horizontalAdvance(text), feld.innen.width()) * 3 / 4,
                 qPrintable(QStringLiteral("ink %1 px wide").arg(feld.tinte.width())));
        QVERIFY2(feld.tinte.height() >= feld.hoeheFuerBreite - 2 * masse.height(),
                 qPrintable(QStringLiteral("ink %1 px high of %2")
                                .arg(feld.tinte.height())
                                .arg(feld.hoeheFuerBreite)));
    }

    // The box's width follows its text, from the title's width up to the widest line,
    // 30 line heights (about 60 characters): a message a little shorter shows on one
    // line, in a box as wide as it needs; a longer one breaks into lines that wide.
    void meldungsboxSoBreitWieDerText_data() {
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("eineZeile");
        // Beside the text the box has its icon and margins, which differ from one Qt
        // version to the next: the text that just fits the widest line is made to
        // measure in the test.
        QTest::newRow("knapp so breit wie die breiteste Zeile: eine Zeile") << QString() << true;
        QTest::newRow("länger: Zeilen so breit wie die breiteste")
            << QStringLiteral("Der Abstand muss eine Zahl in Metern sein, ").repeated(4) << false;
    }
    void meldungsboxSoBreitWieDerText() {
        QFETCH(QString, meldung);
        QFETCH(bool, eineZeile);
        if (eineZeile) {
            meldung = knappEineZeile();
        }
        const GezeigteBox box = zeigeBox(meldung);

        QCOMPARE(box.meldungen, 1);
        QCOMPARE(box.labels, 1);
        if (eineZeile) {
            // Wider than the title alone would make the box.
            QVERIFY2(box.natuerlich > 20 * box.zeile, qPrintable(QString::number(box.natuerlich)));
            QCOMPARE(box.hoeheAlsGezeigt, box.hoeheUngebrochen);
            QVERIFY(box.breite < 30 * box.zeile);
        } else {
            QVERIFY(box.hoeheAlsGezeigt > box.hoeheUngebrochen);
            QCOMPARE(box.breite, 30 * box.zeile);
        }
    }

    // The box's whole frame, as large as its owner's frame, on the screen's work area
    // on every side: a box as large as the screen, which QDialog keeps inside the
    // work area by its client area alone, and a short one centred on an owner in a
    // corner, each at the top-left and at the bottom-right corner. A box that fits
    // stays centred on its owner.
    void meldungsboxGanzAufDemSchirm_data() {
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<Qt::Alignment>("eignerStelle");
        QTest::addColumn<bool>("mittig");
        const QString riesig = QStringLiteral("'%1' ist kein gültiger Gleitkommawert")
                                   .arg(QStringLiteral("12,5m").repeated(6000));
        const QString kurz = QStringLiteral("Gleitkommaüberlauf");
        QTest::newRow("so groß wie der Bildschirm, Eigner oben links")
            << riesig << (Qt::AlignLeft | Qt::AlignTop) << false;
        QTest::newRow("so groß wie der Bildschirm, Eigner unten rechts")
            << riesig << (Qt::AlignRight | Qt::AlignBottom) << false;
        QTest::newRow("kurz, Eigner oben links") << kurz << (Qt::AlignLeft | Qt::AlignTop) << false;
        QTest::newRow("kurz, Eigner unten rechts")
            << kurz << (Qt::AlignRight | Qt::AlignBottom) << false;
        QTest::newRow("kurz, Eigner in der Mitte: bleibt über ihm")
            << kurz << Qt::Alignment(Qt::AlignCenter) << true;
    }
    void meldungsboxGanzAufDemSchirm() {
        QFETCH(QString, meldung);
        QFETCH(Qt::Alignment, eignerStelle);
        QFETCH(bool, mittig);
        Probefenster eigner;
        eigner.werfer = [meldung] { throw EConvertError(meldung.toStdString()); };
        eigner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&eigner));
        const QRect frei = eigner.screen()->availableGeometry();
        eigner.move(
            QStyle::alignedRect(Qt::LeftToRight, eignerStelle, eigner.frameGeometry().size(), frei)
                .topLeft());
        eigner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&eigner));
        QTRY_VERIFY(frei.contains(eigner.frameGeometry()));
        const QRect aussen = eigner.frameGeometry();
        const QRect innen = eigner.geometry();
        const QMargins rand(innen.left() - aussen.left(), innen.top() - aussen.top(),
                            aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
        // Without a frame there would be nothing to keep on the screen.
        QVERIFY(rand.left() > 0 && rand.top() > 0 && rand.right() > 0 && rand.bottom() > 0);

        QRect platz;
        Meldungsfaenger faenger;
        faenger.beimZeigen = [&](QMessageBox* box) { platz = box->geometry(); };
        eigner.knopf->click();

        QCOMPARE(faenger.meldungen.size(), 1);
        const QRect rahmen = platz.marginsAdded(rand);
        QVERIFY2(frei.contains(rahmen), qPrintable(QStringLiteral("Rahmen %1,%2 %3x%4 in %5x%6")
                                                       .arg(rahmen.x())
                                                       .arg(rahmen.y())
                                                       .arg(rahmen.width())
                                                       .arg(rahmen.height())
                                                       .arg(frei.width())
                                                       .arg(frei.height())));
        if (mittig) {
            const QPoint abstand = platz.center() - innen.center();
            QVERIFY2(qAbs(abstand.x()) <= 1 && qAbs(abstand.y()) <= 1,
                     qPrintable(QStringLiteral("%1,%2").arg(abstand.x()).arg(abstand.y())));
        }
    }

    void dialograhmen() {
        Probefenster fenster;
        const Qt::WindowFlags f = fenster.windowFlags();
        QVERIFY(f & Qt::WindowCloseButtonHint);
        QVERIFY(f & Qt::WindowTitleHint);
        QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
        QCOMPARE(fenster.minimumSize(), QSize(200, 100));
        QCOMPARE(fenster.maximumSize(), QSize(200, 100));
    }

    // Maximised (by the window manager, or on Windows from the system menu), the window
    // of fixed size may take the whole work area; restored, it is held to its fixed
    // size again.
    void maximiertUndWiederhergestellt() {
        Probefenster fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QSize fest = fenster.size();
        QCOMPARE(fenster.maximumSize(), fest);
        fenster.setWindowState(Qt::WindowMaximized);
        QCOMPARE(fenster.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        fenster.setWindowState(Qt::WindowNoState);
        QCOMPARE(fenster.minimumSize(), fest);
        QCOMPARE(fenster.maximumSize(), fest);
    }

    void gebietsschemaWechselLiestTrennerNeu() {
        Anwendung::instanz().setDezimaltrenner(U'#');
        QEvent wechsel(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &wechsel);
        QCOMPARE(Anwendung::instanz().dezimaltrenner(), dezimaltrennerAusLocale());
    }

    // An image with a red bottom-left pixel, drawn transparent over a blue
    // ground: red pixels show the ground, the rest of the image is drawn at
    // natural size from the top-left, the rest of the box shows the ground.
    void bildNatuerlichUndTransparent() {
        QTemporaryDir ordner;
        QImage bild(4, 3, QImage::Format_RGB32);
        bild.fill(Qt::green);
        bild.setPixel(0, 2, qRgb(255, 0, 0));
        bild.setPixel(2, 0, qRgb(255, 0, 0));
        const QString datei = ordner.filePath(QStringLiteral("probe.bmp"));
        QVERIFY(bild.save(datei));

        QWidget grund;
        grund.setAutoFillBackground(true);
        QPalette palette = grund.palette();
        palette.setColor(QPalette::Window, Qt::blue);
        grund.setPalette(palette);
        grund.resize(20, 20);
        auto* anzeige = new Bild(&grund);
        anzeige->setGeometry(2, 2, 10, 10);
        anzeige->setDatei(datei);
        anzeige->setTransparent(true);

        const QImage aufnahme = grund.grab().toImage();
        const QRgb blau = qRgb(0, 0, 255);
        const QRgb gruen = qRgb(0, 255, 0);
        QCOMPARE(aufnahme.pixel(2, 2), gruen);
        QCOMPARE(aufnahme.pixel(2 + 3, 2 + 2), gruen);
        QCOMPARE(aufnahme.pixel(2, 2 + 2), blau);
        QCOMPARE(aufnahme.pixel(2 + 2, 2), blau);
        QCOMPARE(aufnahme.pixel(2 + 4, 2), blau);
        QCOMPARE(aufnahme.pixel(2, 2 + 3), blau);

        anzeige->setTransparent(false);
        const QImage deckend = grund.grab().toImage();
        QCOMPARE(deckend.pixel(2, 2 + 2), qRgb(255, 0, 0));
        QCOMPARE(deckend.pixel(2 + 4, 2), blau);
    }

    void rahmenLinienUndLeeresInneres() {
        QWidget grund;
        grund.setAutoFillBackground(true);
        grund.resize(30, 30);
        auto* rahmen = new Rahmen(&grund);
        rahmen->setGeometry(5, 5, 10, 8);
        const QImage aufnahme = grund.grab().toImage();
        const QRgb schatten = grund.palette().color(QPalette::Dark).rgb();
        const QRgb licht = grund.palette().color(QPalette::Light).rgb();
        const QRgb flaeche = grund.palette().color(QPalette::Window).rgb();
        QCOMPARE(aufnahme.pixel(7, 5), schatten); // top
        QCOMPARE(aufnahme.pixel(5, 9), schatten); // left
        QCOMPARE(aufnahme.pixel(7, 12), licht);   // bottom
        QCOMPARE(aufnahme.pixel(14, 9), licht);   // right
        QCOMPARE(aufnahme.pixel(9, 9), flaeche);  // inside
        QCOMPARE(aufnahme.pixel(15, 9), flaeche); // just outside
    }
};

QB_FENSTERTEST_MAIN(TestPlattform)
#include "tst_plattform.moc"
