// Thousands of random user actions on both windows, in-process: hostile texts
// typed and pasted into the fields, every button clicked in every state, Enter,
// Space, Tab, Escape, closing and re-activating windows. Each row runs its whole
// action count from its seed, through a generator of our own, so it covers the
// same actions on every build and machine, and a failing row replays exactly with
// any compiler and standard library. After every action the windows' state rules
// hold, and every error has ended in exactly one message box.
#include "Fensterhilfe.h"
#include "Zufall.h"

#include "Formular/Formular.h"
#include "Laufzeit/Fehler.h"
#include "Startformular/Startformular.h"
#include "Winkelberechnung/Winkelberechnung.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

namespace {

// Texts a person might type or paste, from the plausible to the hostile.
class Textquelle {
public:
    explicit Textquelle(Zufall& zufall) : zufall_(zufall) {}

    // Every draw stands in a statement of its own: the order in which a compiler
    // evaluates the operands of one expression is its own choice.
    QString naechster() {
        switch (zahl(0, 9)) {
        case 0:
        case 1:
            return fest();
        case 2:
        case 3:
            return ausZeichen(QStringLiteral("0123456789,.-+eE "), zahl(0, 12));
        case 4:
            return zahlAmRand();
        case 5:
            return ausAllenEbenen(zahl(1, 16));
        case 6:
            return steuerzeichen();
        case 7: {
            const int ganz = zahl(-1000, 1000);
            return QString::number(ganz) + (zahl(0, 1) ? QString() : QStringLiteral(",5"));
        }
        case 8:
            return lang();
        default:
            return ausZeichen(QStringLiteral("0123456789"), zahl(1, 4));
        }
    }

private:
    int zahl(int von, int bis) { return zufall_.zahl(von, bis); }

    QString fest() {
        static const QStringList texte = {
            QString(),
            QStringLiteral(" "),
            QStringLiteral(" 0 "),
            QStringLiteral("-"),
            QStringLiteral("+"),
            QStringLiteral(","),
            QStringLiteral("."),
            QStringLiteral("- 5"),
            QStringLiteral("-0"),
            QStringLiteral("1e4999"),
            QStringLiteral("1e5000"),
            QStringLiteral("0e4999"),
            QStringLiteral("1e-4999"),
            QStringLiteral("1e-46"),
            QStringLiteral("1e-40"),
            QStringLiteral("1e40"),
            QStringLiteral("1e4933"),
            QStringLiteral("340282356779733661637539395458142568448"),
            QStringLiteral("340282356779733661637539395458142568447"),
            QStringLiteral("1.000"),
            QStringLiteral("1,000"),
            QStringLiteral("10m"),
            QStringLiteral("5e"),
            QStringLiteral("5e+"),
            QStringLiteral("e5"),
            QStringLiteral("--5"),
            QStringLiteral("inf"),
            QStringLiteral("NaN"),
            QStringLiteral("0x10"),
            QStringLiteral("<b>5</b>"),
            QStringLiteral("<img src=x>"),
            QStringLiteral("&amp;"),
            QStringLiteral("%s%n%d"),
            QStringLiteral("'\""),
            QStringLiteral("\t5"),
            QStringLiteral("5\t"),
            QStringLiteral("\u2212"
                           "5"),
            QStringLiteral("\uFF15"),
            QStringLiteral("\u0661\u0662"),
            QStringLiteral("\u202E"
                           "01"),
            QStringLiteral("5\u0301"),
            QStringLiteral("\u00a0"
                           "5"),
            QStringLiteral("Breite ?"),
        };
        return texte[zahl(0, static_cast<int>(texte.size()) - 1)];
    }

    QString ausZeichen(const QString& vorrat, int laenge) {
        QString text;
        for (int i = 0; i < laenge; ++i) {
            text += vorrat[zahl(0, static_cast<int>(vorrat.size()) - 1)];
        }
        return text;
    }

    QString zahlAmRand() {
        const double werte[] = {0.0,
                                1e-320,
                                1.4e-45,
                                1.17549435e-38,
                                3.4028234e38,
                                3.40282357e38,
                                1.7976931348623157e308,
                                4.9e-324,
                                57.0,
                                0.5};
        const double betrag = werte[zahl(0, 9)];
        const double w = zahl(0, 1) ? -betrag : betrag;
        const char format = zahl(0, 1) ? 'g' : 'e';
        return QString::number(w, format, zahl(1, 20)).replace(u'.', u',');
    }

    // Code points from every Unicode plane, lone surrogate halves included.
    QString ausAllenEbenen(int laenge) {
        QString text;
        for (int i = 0; i < laenge; ++i) {
            const int ebene = zahl(0, 16);
            char32_t zeichen = static_cast<char32_t>(ebene) * 0x10000 + zahl(0, 0xFFFD);
            if (zeichen >= 0xD800 && zeichen <= 0xDFFF && zahl(0, 1)) {
                text += QChar(static_cast<char16_t>(zeichen));
                continue;
            }
            text += QString::fromUcs4(&zeichen, 1);
        }
        return text;
    }

    QString steuerzeichen() {
        QString text = QString::number(zahl(0, 99));
        const int stelle = zahl(0, static_cast<int>(text.size()));
        text.insert(stelle, QChar(zahl(0, 31)));
        if (zahl(0, 1)) {
            text += QChar(0x7F);
        }
        return text;
    }

    QString lang() {
        switch (zahl(0, 3)) {
        case 0:
            return QString(100'000, u'9');
        case 1:
            return QStringLiteral("0,") + QString(zahl(100, 5000), u'0') + u'1';
        case 2:
            return QString(zahl(100, 2000), u'1') + QStringLiteral("e-4999");
        default:
            return ausZeichen(QStringLiteral("0123456789,e -"), zahl(100, 3000));
        }
    }

    Zufall& zufall_;
};

enum class Aktion { tippen, einfuegen, klicken, taste, schliessen, aktivieren };

QtMessageHandler vorherigeAusgabe = nullptr;

// Types text key by key: printable ASCII as its key, everything else as a key
// press that carries the character (as an input method delivers it).
void tippe(QWidget* feld, const QString& text) {
    for (char32_t zeichen : text.toUcs4()) {
        if (zeichen >= 0x20 && zeichen < 0x7F) {
            QTest::keyClick(feld, static_cast<char>(zeichen));
        } else {
            QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString::fromUcs4(&zeichen, 1),
                                Qt::NoModifier);
        }
    }
}

} // namespace

class tst_zufall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void zufallsfolge_data();
    void zufallsfolge();

private:
    // One run of the program's windows, from a fresh agreement window to its close.
    struct Lauf {
        TfrmStart* start = nullptr;
        QPointer<Tfrm> rechner;
        bool angenommen = false;
        bool rechnerVerborgen = false;
        bool beendet = false;
    };

    void neuerLauf();
    void raeumeAuf();
    void schritt(int nummer);
    void pruefeRegeln(const QString& wo);
    void drueckeKnopf(QPushButton* knopf, const std::function<void()>& druecken, bool drueckt,
                      bool& rechnet);
    QList<QWidget*> sichtbareFenster() const;

    Meldungsfaenger waechter_;
    Zufall zufall_;
    std::optional<Textquelle> texte_;
    Lauf lauf_;
    QString letzteAktion_;
    int berechnungen_ = 0;
    int laeufe_ = 0;
    // The row's separator: set in the application, as the calculator reads it, and
    // given to the computation the outcomes are checked against.
    char32_t trenner_ = U'.';
};

void tst_zufall::initTestCase() {
    // The offscreen platform lacks raise() and size hints, and text from far
    // Unicode planes makes the font fallback report scripts it cannot shape:
    // notes about the test's surroundings that would flood the log.
    vorherigeAusgabe = qInstallMessageHandler(
        [](QtMsgType art, const QMessageLogContext& kontext, const QString& text) {
            if (!text.startsWith(QLatin1String("This plugin does not support ")) &&
                !text.trimmed().startsWith(QLatin1String("OpenType support missing for "))) {
                vorherigeAusgabe(art, kontext, text);
            }
        });
}

void tst_zufall::cleanup() {
    raeumeAuf();
}

void tst_zufall::zufallsfolge_data() {
    QTest::addColumn<quint64>("saat");
    QTest::addColumn<int>("aktionen");
    QTest::addColumn<char32_t>("trenner");
    QTest::newRow("Saat 1, Komma als Dezimaltrenner") << quint64{1} << 4000 << U',';
    QTest::newRow("Saat 2, Punkt als Dezimaltrenner") << quint64{2} << 4000 << U'.';
    QTest::newRow("Saat 3, Komma als Dezimaltrenner") << quint64{3} << 4000 << U',';
}

void tst_zufall::zufallsfolge() {
    QFETCH(quint64, saat);
    QFETCH(int, aktionen);
    QFETCH(char32_t, trenner);
    trenner_ = trenner;
    Anwendung::instanz().setDezimaltrenner(trenner);
    zufall_ = Zufall(saat);
    texte_.emplace(zufall_);

    berechnungen_ = laeufe_ = 0;
    const qsizetype meldungenAmAnfang = waechter_.meldungen.size();
    QElapsedTimer uhr;
    uhr.start();
    int nummer = 0;
    for (; nummer < aktionen; ++nummer) {
        if (lauf_.start == nullptr || lauf_.beendet) {
            raeumeAuf();
            neuerLauf();
        }
        schritt(nummer);
        if (QTest::currentTestFailed()) {
            qInfo("bei Aktion %d: %s", nummer, qPrintable(letzteAktion_));
            return;
        }
    }
    qInfo("%d Aktionen in %lld ms: %d Läufe, %d Berechnungen, %lld Meldungen", nummer,
          static_cast<long long>(uhr.elapsed()), laeufe_, berechnungen_,
          static_cast<long long>(waechter_.meldungen.size() - meldungenAmAnfang));
}

void tst_zufall::neuerLauf() {
    lauf_ = Lauf{};
    ++laeufe_;
    lauf_.start = new TfrmStart;
    lauf_.start->show();
    lauf_.start->activateWindow();
    QCoreApplication::processEvents();
}

void tst_zufall::raeumeAuf() {
    // The program keeps the controller and the calculator until the process ends;
    // a test that starts run after run tears them down itself. Destroying the
    // calculator destroys its controller.
    delete lauf_.start;
    delete lauf_.rechner.data();
    lauf_ = Lauf{};
    QCoreApplication::processEvents();
}

QList<QWidget*> tst_zufall::sichtbareFenster() const {
    QList<QWidget*> fenster;
    if (lauf_.start->isVisible()) {
        fenster << lauf_.start;
    }
    if (lauf_.rechner && lauf_.rechner->isVisible()) {
        fenster << lauf_.rechner.data();
    }
    return fenster;
}

void tst_zufall::schritt(int nummer) {
    // Weighted so that a run lasts: most actions go to the calculator while it is
    // open, and the actions that end a run are rare.
    const QList<QWidget*> fenster = sichtbareFenster();
    QWidget* ziel = fenster.size() > 1 && zufall_.zahl(0, 9) < 8 ? fenster.last() : fenster.first();
    const bool imRechner = ziel == lauf_.rechner.data();
    const auto aktion = static_cast<Aktion>(zufall_.gewichtet({25, 10, 30, 20, 2, 13}));
    const qsizetype meldungenVorher = waechter_.meldungen.size();
    bool berechnet = false;

    switch (aktion) {
    case Aktion::tippen:
    case Aktion::einfuegen: {
        if (!imRechner) {
            letzteAktion_ = QStringLiteral("Klick in den Vereinbarungstext");
            auto* memo = ziel->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
            QVERIFY(memo != nullptr);
            QTest::mouseClick(memo->viewport(), Qt::LeftButton);
            break;
        }
        QLineEdit* f = feld(lauf_.rechner, zufall_.zahl(0, 1) ? "edt_2" : "edt_3");
        const QString text = texte_->naechster();
        letzteAktion_ = QStringLiteral("%1 in %2: %3 Zeichen „%4“")
                            .arg(aktion == Aktion::tippen ? u"Tippen" : u"Einfügen")
                            .arg(f->objectName())
                            .arg(text.size())
                            .arg(text.left(40));
        QTest::mouseClick(f, Qt::LeftButton);
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        if (aktion == Aktion::tippen && text.size() <= 40) {
            QTest::keyClick(f, Qt::Key_Backspace);
            tippe(f, text);
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        }
        break;
    }
    case Aktion::klicken: {
        static const char* const startKnoepfe[] = {"btnStart", "btnEnde", "btnBeenden"};
        static const char* const rechnerKnoepfe[] = {"btn_1", "btn_2"};
        QPushButton* k = imRechner ? knopf(ziel, rechnerKnoepfe[zufall_.gewichtet({9, 1})])
                                   : knopf(ziel, startKnoepfe[zufall_.gewichtet({14, 4, 2})]);
        letzteAktion_ = QStringLiteral("Klick auf %1").arg(k->objectName());
        const auto klick = [k] { QTest::mouseClick(k, Qt::LeftButton); };
        drueckeKnopf(k, klick, true, berechnet);
        break;
    }
    case Aktion::taste: {
        static const Qt::Key tasten[] = {Qt::Key_Return, Qt::Key_Enter,   Qt::Key_Space,
                                         Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Escape};
        const Qt::Key taste = tasten[zufall_.zahl(0, 5)];
        QWidget* fokus = ziel->focusWidget() != nullptr ? ziel->focusWidget() : ziel;
        letzteAktion_ = QStringLiteral("Taste %1 auf %2")
                            .arg(QKeySequence(taste).toString(), fokus->objectName());
        const auto tippe = [fokus, taste] { QTest::keyClick(fokus, taste); };
        auto* fokusKnopf = qobject_cast<QPushButton*>(fokus);
        if (fokusKnopf != nullptr) {
            const bool drueckt =
                taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Space;
            drueckeKnopf(fokusKnopf, tippe, drueckt, berechnet);
        } else {
            tippe(); // Enter in a field, Escape anywhere: nothing but focus moves
        }
        break;
    }
    case Aktion::schliessen:
        letzteAktion_ = QStringLiteral("Schließfeld von %1").arg(ziel->windowTitle());
        ziel->close();
        (imRechner ? lauf_.rechnerVerborgen : lauf_.beendet) = true;
        break;
    case Aktion::aktivieren:
        letzteAktion_ = QStringLiteral("Aktivieren von %1").arg(ziel->windowTitle());
        ziel->activateWindow();
        break;
    }
    QCoreApplication::processEvents();
    if (QTest::currentTestFailed()) {
        return;
    }

    const QString wo = QStringLiteral("Aktion %1: %2").arg(nummer).arg(letzteAktion_);
    if (!berechnet && waechter_.meldungen.size() != meldungenVorher) {
        QFAIL(qPrintable(wo + QStringLiteral(": Meldung „%1“ ohne Fehler")
                                  .arg(waechter_.meldungen.last().text.left(80))));
    }
    pruefeRegeln(wo);
}

// Presses the button through druecken() (a click or a key) and checks what the
// program must do then. rechnet tells whether it was "Winkel berechnen" that
// computed; its message boxes are checked here.
void tst_zufall::drueckeKnopf(QPushButton* knopf, const std::function<void()>& druecken,
                              bool drueckt, bool& rechnet) {
    const bool wirkt = drueckt && knopf->isEnabled();
    const QString name = knopf->objectName();
    rechnet = wirkt && name == QLatin1String("btn_1");
    berechnungen_ += rechnet ? 1 : 0;

    // The computation's outcome for the texts as they are now, or its error.
    std::optional<Winkelergebnis> ergebnis;
    QString fehlertext, abstand, breite, winkel;
    if (rechnet) {
        abstand = feld(lauf_.rechner, "edt_3")->text();
        breite = feld(lauf_.rechner, "edt_2")->text();
        winkel = feld(lauf_.rechner, "edt_1")->text();
        try {
            ergebnis = berechneWinkel(abstand.toStdString(), breite.toStdString(), trenner_);
        } catch (const Exception& e) {
            fehlertext = QString::fromUtf8(e.what());
        }
    }
    const qsizetype meldungenVorher = waechter_.meldungen.size();
    druecken();
    QCoreApplication::processEvents();
    if (!wirkt) {
        return;
    }
    const QByteArray wo = QStringLiteral("%1 gedrückt (%2)").arg(name, letzteAktion_).toUtf8();

    if (rechnet) {
        if (ergebnis) {
            QVERIFY2(waechter_.meldungen.size() == meldungenVorher,
                     (wo + ": Meldung ohne Fehler").constData());
            QCOMPARE(feld(lauf_.rechner, "edt_1")->text(),
                     ergebnis->istBreiteNull() ? QStringLiteral("Breite ?")
                                               : QString::number(ergebnis->winkel()));
            QCOMPARE(feld(lauf_.rechner, "edt_2")->text(),
                     ergebnis->istBreiteNull() ? QStringLiteral(" 0 ") : breite);
        } else {
            QVERIFY2(waechter_.meldungen.size() == meldungenVorher + 1,
                     (wo + ": nicht genau eine Meldung für " + fehlertext.toUtf8()).constData());
            const Meldung& m = waechter_.meldungen.last();
            QCOMPARE(m.titel, QStringLiteral("Quelvo-Brisalo"));
            // Every error of the computation ends in a letter: the box adds its full stop.
            QVERIFY2(m.text == fehlertext + u'.',
                     (wo + ": „" + m.text.toUtf8() + "“ statt „" + fehlertext.toUtf8() + ".“")
                         .constData());
            QCOMPARE(m.format, Qt::PlainText);
            QCOMPARE(m.modalitaet, Qt::ApplicationModal);
            QCOMPARE(m.knoepfe, 1);
            QCOMPARE(feld(lauf_.rechner, "edt_1")->text(), winkel);
            QCOMPARE(feld(lauf_.rechner, "edt_2")->text(), breite);
        }
        QCOMPARE(feld(lauf_.rechner, "edt_3")->text(), abstand);
    } else if (name == QLatin1String("btn_2")) {
        lauf_.rechnerVerborgen = true;
    } else if (name == QLatin1String("btnStart")) {
        QVERIFY2(!lauf_.angenommen, (wo + ": zweimal angenommen").constData());
        lauf_.angenommen = true;
        const QList<Tfrm*> rechner = fensterVomTyp<Tfrm>();
        QVERIFY2(rechner.size() == 1,
                 (wo + ": " + QByteArray::number(rechner.size()) + " Rechner").constData());
        lauf_.rechner = rechner.first();
        QVERIFY2(lauf_.rechner->isVisible(), wo.constData());
    } else {
        lauf_.beendet = true; // "Ablehnen", "Programm beenden": the program would end
    }
}

void tst_zufall::pruefeRegeln(const QString& wo) {
    const QByteArray ortText = wo.toUtf8();
    const char* ort = ortText.constData();
    QVERIFY2(QApplication::activeModalWidget() == nullptr, ort);
    QVERIFY2(QWidget::mouseGrabber() == nullptr, ort);
    QVERIFY2(QWidget::keyboardGrabber() == nullptr, ort);

    TfrmStart* start = lauf_.start;
    QVERIFY2(start->isEnabled(), ort);
    QVERIFY2(start->isVisible() != lauf_.beendet, ort);
    QCOMPARE(knopf(start, "btnStart")->isEnabled(), !lauf_.angenommen);
    QCOMPARE(knopf(start, "btnEnde")->isEnabled(), !lauf_.angenommen);
    QVERIFY2(knopf(start, "btnBeenden")->isEnabled(), ort);

    QCOMPARE(fensterVomTyp<Tfrm>().size(), lauf_.angenommen ? 1 : 0);
    if (lauf_.rechner) {
        QVERIFY2(lauf_.rechner->isEnabled(), ort);
        QCOMPARE(lauf_.rechner->isVisible(), !lauf_.rechnerVerborgen);
        QVERIFY2(feld(lauf_.rechner, "edt_1")->isReadOnly(), ort);
    }
    if (QWidget* fokus = QApplication::focusWidget()) {
        QVERIFY2(fokus->isEnabled(),
                 (ortText + ": Fokus auf gesperrtem " + fokus->objectName().toUtf8()).constData());
    }
}

QB_FENSTERTEST_MAIN(tst_zufall)
#include "tst_zufall.moc"
