// The number conversion: its accepted form with several separators, its limits,
// its bit-exact values, and the decimal separator read from the locale. The values
// are written out as the x87 unit gives them, so every processor is held to them.
#include "Laufzeit/Dezimaltrenner.h"
#include "Laufzeit/Textzahl.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// '#' in a test text stands for the decimal separator in use.
std::string mitTrenner(const QByteArray& text, char32_t trenner) {
    const QByteArray trennerUtf8 = QString::fromUcs4(&trenner, 1).toUtf8();
    return QByteArray(text).replace('#', trennerUtf8).toStdString();
}

// Every bit shows: sign, significand and the power of two that scales it.
QByteArray hex(const Extended& wert) {
    return QString::asprintf("%s0x%016llXp%+d", wert.negativ() ? "-" : "",
                             static_cast<unsigned long long>(wert.signifikand()),
                             wert.exponent() - Extended::exponentVersatz)
        .toLatin1();
}

} // namespace

Q_DECLARE_METATYPE(Extended)

class TestZahlformat : public QObject {
    Q_OBJECT

private slots:
    void form_data();
    void form();
    void grenzen_data();
    void grenzen();
    void korrektGerundet_data();
    void korrektGerundet();
    void zifferFuerZiffer();
    void einfacheGenauigkeit_data();
    void einfacheGenauigkeit();
    void trennerZeichen_data();
    void trennerZeichen();
    void trennerAusLocale_data();
    void trennerAusLocale();
};

void TestZahlformat::form_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<double>("wert");

    QTest::newRow("zero") << QByteArray("0") << true << 0.0;
    QTest::newRow("minus zero stays negative") << QByteArray("-0") << true << -0.0;
    QTest::newRow("plus sign") << QByteArray("+7") << true << 7.0;
    QTest::newRow("leading zeros") << QByteArray("007") << true << 7.0;
    QTest::newRow("lone separator") << QByteArray("#") << true << 0.0;
    QTest::newRow("lone separator in blanks") << QByteArray("  #  ") << true << 0.0;
    QTest::newRow("minus and lone separator") << QByteArray("-#") << true << -0.0;
    QTest::newRow("fraction only") << QByteArray("#5") << true << 0.5;
    QTest::newRow("separator last") << QByteArray("5#") << true << 5.0;
    QTest::newRow("fraction") << QByteArray("-5#25") << true << -5.25;
    QTest::newRow("blanks around") << QByteArray("   12   ") << true << 12.0;
    QTest::newRow("exponent without digits") << QByteArray("5e") << true << 5.0;
    QTest::newRow("exponent sign without digits") << QByteArray("5E+") << true << 5.0;
    QTest::newRow("negative exponent") << QByteArray("25e-1") << true << 2.5;
    QTest::newRow("fraction and exponent") << QByteArray("-1#5E+2") << true << -150.0;
    QTest::newRow("zeros before the exponent") << QByteArray("1e0000000000003") << true << 1000.0;
    QTest::newRow("long run of leading zeros")
        << QByteArray("000000000000000000000000000007") << true << 7.0;
    QTest::newRow("zeros counted in the fraction")
        << QByteArray("0#0000000000000000000000001e25") << true << 1.0;
    QTest::newRow("zeros after a digit") << QByteArray("1000000000000000#0") << true << 1e15;
    QTest::newRow("separator then exponent") << QByteArray("#e7") << true << 0.0;

    QTest::newRow("empty") << QByteArray("") << false << 0.0;
    QTest::newRow("blanks only") << QByteArray("   ") << false << 0.0;
    QTest::newRow("lone minus") << QByteArray("-") << false << 0.0;
    QTest::newRow("lone plus") << QByteArray(" +  ") << false << 0.0;
    QTest::newRow("blank after sign") << QByteArray("- 5") << false << 0.0;
    QTest::newRow("two signs") << QByteArray("+-5") << false << 0.0;
    QTest::newRow("exponent alone") << QByteArray("e5") << false << 0.0;
    QTest::newRow("two separators") << QByteArray("1#5#0") << false << 0.0;
    QTest::newRow("blank as group separator") << QByteArray("1 000") << false << 0.0;
    QTest::newRow("apostrophe as group separator") << QByteArray("1'000") << false << 0.0;
    QTest::newRow("blank before exponent") << QByteArray("5 e1") << false << 0.0;
    QTest::newRow("blank inside exponent") << QByteArray("5e 1") << false << 0.0;
    QTest::newRow("two exponent signs") << QByteArray("5e+-1") << false << 0.0;
    QTest::newRow("unit after number") << QByteArray("5m") << false << 0.0;
    QTest::newRow("leading tab") << QByteArray("\t5") << false << 0.0;
    QTest::newRow("trailing tab") << QByteArray("5\t") << false << 0.0;
    QTest::newRow("trailing newline") << QByteArray("5\n") << false << 0.0;
    QTest::newRow("no-break space") << QByteArray("\xC2\xA0"
                                                  "5")
                                    << false << 0.0;
    QTest::newRow("Arabic-Indic digit") << QByteArray("\xD9\xA1") << false << 0.0;
    QTest::newRow("fullwidth digit") << QByteArray("\xEF\xBC\x95") << false << 0.0;
    QTest::newRow("invalid UTF-8") << QByteArray("5\xFF") << false << 0.0;
    QTest::newRow("truncated UTF-8") << QByteArray("5\xD9") << false << 0.0;
    QTest::newRow("embedded NUL") << QByteArray("5\0", 2) << false << 0.0;
    QTest::newRow("infinity") << QByteArray("inf") << false << 0.0;
    QTest::newRow("NaN") << QByteArray("nan") << false << 0.0;
    QTest::newRow("hexadecimal") << QByteArray("0x1A") << false << 0.0;
}

// Every row with a one-byte separator of each kind and a two-byte one.
void TestZahlformat::form() {
    QFETCH(QByteArray, text);
    QFETCH(bool, gueltig);
    QFETCH(double, wert);

    for (const char32_t trenner : {U',', U'.', U'\u066B'}) {
        const std::string eingabe = mitTrenner(text, trenner);
        const std::optional<Extended> ergebnis = textZuExtended(eingabe, trenner);
        const QByteArray ort = QByteArray::fromStdString("with " + eingabe);
        QVERIFY2(ergebnis.has_value() == gueltig, ort.constData());
        if (gueltig) {
            // The same bits, the sign of a zero included.
            QCOMPARE(hex(*ergebnis), hex(Extended::ausDouble(wert)));
        }
    }
}

void TestZahlformat::grenzen_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("erwartet");

    const QByteArray nullen4932(4932, '0');
    QTest::newRow("exponent 499") << QByteArray("1e499") << "endlich";
    QTest::newRow("exponent 500") << QByteArray("1e500") << "endlich";
    QTest::newRow("exponent with many leading zeros") << QByteArray("1e0000000000499") << "endlich";
    QTest::newRow("exponent 4999 on zero") << QByteArray("0e4999") << "+0";
    QTest::newRow("exponent 4999 with leading zeros") << QByteArray("0e0004999") << "+0";
    QTest::newRow("exponent 5000") << QByteArray("0e5000") << "ungültig";
    QTest::newRow("exponent 5000 with leading zeros") << QByteArray("0e0005000") << "ungültig";
    QTest::newRow("exponent -5000") << QByteArray("0e-5000") << "ungültig";
    QTest::newRow("exponent 4999 overflows") << QByteArray("1e4999") << "ungültig";
    QTest::newRow("largest extended decade") << QByteArray("1,18e4932") << "endlich";
    QTest::newRow("just beyond extended") << QByteArray("1,19e4932") << "ungültig";
    QTest::newRow("exponent -4999") << QByteArray("1e-4999") << "+0";
    QTest::newRow("exponent -4999 negative") << QByteArray("-1e-4999") << "-0";
    QTest::newRow("extended subnormal kept") << QByteArray("4e-4951") << "endlich";
    QTest::newRow("below extended subnormals") << QByteArray("1e-4952") << "+0";
    QTest::newRow("4933 digits fit") << "1" + nullen4932 << "endlich";
    QTest::newRow("4934 digits overflow while read") << ("1" + nullen4932 + "0") << "ungültig";
    QTest::newRow("overflow while read despite exponent")
        << ("1" + nullen4932 + "0e-100") << "ungültig";
    QTest::newRow("overflow while read in the fraction") << ("1," + nullen4932 + "0") << "ungültig";
    QTest::newRow("long fraction scales to zero") << ("0," + QByteArray(100000, '0') + "1") << "+0";
    QTest::newRow("power -5119 is scaled")
        << ("1" + QByteArray(4000, '0') + "," + QByteArray(600, '0') + "e-4519") << "endlich";
    QTest::newRow("power -5120 is zero")
        << ("1" + QByteArray(4000, '0') + "," + QByteArray(600, '0') + "e-4520") << "+0";
}

void TestZahlformat::grenzen() {
    QFETCH(QByteArray, text);
    QFETCH(QString, erwartet);

    const std::optional<Extended> ergebnis = textZuExtended(text.toStdString(), U',');
    QString art = "ungültig";
    if (ergebnis) {
        art = !ergebnis->istNull() ? "endlich" : ergebnis->negativ() ? "-0" : "+0";
    }
    QCOMPARE(art, erwartet);
}

// Up to 19 digits and powers up to 10^27 are exact, so one rounding gives the
// correctly rounded value, as glibc's strtold gives it on x86.
void TestZahlformat::korrektGerundet_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Extended>("erwartet");

    QTest::newRow("one tenth") << QByteArray("0,1") << Extended::genau(0xCCCCCCCCCCCCCCCD, -67);
    QTest::newRow("one thousandth")
        << QByteArray("0,001") << Extended::genau(0x83126E978D4FDF3B, -73);
    QTest::newRow("pi to 18 places")
        << QByteArray("3,141592653589793238") << Extended::genau(0xC90FDAA22168C233, -62);
    QTest::newRow("nine times nine")
        << QByteArray("123456789,123456789") << Extended::genau(0xEB79A2A3F35BA6E7, -37);
    QTest::newRow("19 nines") << QByteArray("9999999999999999999")
                              << Extended::genau(0x8AC7230489E7FFFF, 0);
    QTest::newRow("power 27") << QByteArray("1e27") << Extended::genau(0xCECB8F27F4200F3A, 26);
    QTest::newRow("power -27") << QByteArray("7e-27") << Extended::genau(0x8AA637809FA46E7F, -150);
    QTest::newRow("27 fraction digits")
        << QByteArray("0,000000000000000000000000003") << Extended::genau(0xEDAF3A935AD0BD6D, -152);
}

void TestZahlformat::korrektGerundet() {
    QFETCH(QByteArray, text);
    QFETCH(Extended, erwartet);

    const std::optional<Extended> ergebnis = textZuExtended(text.toStdString(), U',');
    QVERIFY(ergebnis.has_value());
    QCOMPARE(hex(*ergebnis), hex(erwartet));
}

// Beyond 19 digits each digit is rounded on its own; this text ends one unit
// below the correctly rounded value 0xB2BAA6E95636C55Ap+7, and that is the value
// users have always got.
void TestZahlformat::zifferFuerZiffer() {
    QCOMPARE(hex(*textZuExtended("1648485069506992057559", U',')),
             hex(Extended::genau(0xB2BAA6E95636C559, 7)));
}

// Rounded on to single precision, the value agrees with a correctly rounded
// conversion wherever the text is not within an extended unit of a rounding boundary.
void TestZahlformat::einfacheGenauigkeit_data() {
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("tiny width") << QByteArray("1e-40");
    QTest::newRow("smallest single subnormal") << QByteArray("1,4e-45");
    QTest::newRow("rounds up to the smallest subnormal") << QByteArray("8e-46");
    QTest::newRow("rounds down to zero") << QByteArray("7e-46");
    QTest::newRow("smallest normal single") << QByteArray("1,17549435e-38");
    QTest::newRow("largest single") << QByteArray("3,4028234e38");
    QTest::newRow("tie to even") << QByteArray("16777217");
    QTest::newRow("large power of ten") << QByteArray("1e38");
    QTest::newRow("fraction and negative exponent") << QByteArray("123456,789e-30");
    QTest::newRow("many fraction digits") << QByteArray("0,10000000149011611938476562");
}

void TestZahlformat::einfacheGenauigkeit() {
    QFETCH(QByteArray, text);

    const std::optional<Extended> ergebnis = textZuExtended(text.toStdString(), U',');
    QVERIFY(ergebnis.has_value());
    const float referenz = std::strtof(text.replace(',', '.').constData(), nullptr);
    QCOMPARE(QString::asprintf("%a", ergebnis->zuFloat()), QString::asprintf("%a", referenz));
}

// Any Unicode character serves as the separator; a value that is none reads as '.'.
void TestZahlformat::trennerZeichen_data() {
    QTest::addColumn<uint>("zeichen");
    QTest::addColumn<uint>("erwartet");

    QTest::newRow("comma") << uint(U',') << uint(U',');
    QTest::newRow("two-byte character") << uint(0x066B) << uint(0x066B);
    QTest::newRow("four-byte character") << uint(0x1D7D8) << uint(0x1D7D8);
    QTest::newRow("surrogate") << uint(0xD800) << uint(U'.');
    QTest::newRow("beyond Unicode") << uint(0x110000) << uint(U'.');
}

void TestZahlformat::trennerZeichen() {
    QFETCH(uint, zeichen);
    QFETCH(uint, erwartet);

    const std::optional<Extended> ergebnis = textZuExtended(mitTrenner("2#5", erwartet), zeichen);
    QVERIFY(ergebnis.has_value());
    QCOMPARE(hex(*ergebnis), hex(Extended::ausDouble(2.5)));
}

#ifdef _WIN32

void TestZahlformat::trennerAusLocale_data() {
    QTest::addColumn<QString>("einstellung");
    QTest::addColumn<uint>("erwartet");

    QTest::newRow("comma") << QStringLiteral(",") << uint(U',');
    QTest::newRow("point") << QStringLiteral(".") << uint(U'.');
    QTest::newRow("Arabic decimal separator") << QString(QChar(0x066B)) << uint(0x066B);
    QTest::newRow("beyond the BMP, a surrogate pair")
        << QString::fromUcs4(U"\U0001D7CE") << uint(0x1D7CE);
    QTest::newRow("two characters") << QStringLiteral(",,") << uint(U'.');
    // A setting the control panel lets through but that is no character: the default.
    const auto einheiten = [](std::initializer_list<char16_t> text) {
        return QString(reinterpret_cast<const QChar*>(text.begin()), qsizetype(text.size()));
    };
    QTest::newRow("lone surrogate") << einheiten({0xD835}) << uint(U'.');
    QTest::newRow("surrogate pair reversed") << einheiten({0xDFCE, 0xD835}) << uint(U'.');
    QTest::newRow("high surrogate before a character above the surrogates")
        << einheiten({0xD835, 0xE000}) << uint(U'.');
}

// Sets the separator in the user's regional settings, as the control panel does, and
// restores the user's own at the end of the row. Each row changes the setting in the
// running process, so a separator kept from an earlier read would show.
void TestZahlformat::trennerAusLocale() {
    QFETCH(QString, einstellung);
    QFETCH(uint, erwartet);

    wchar_t vorher[8] = {};
    QVERIFY(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, vorher, 8) > 0);
    const auto zurueck =
        qScopeGuard([&vorher] { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, vorher); });
    QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL,
                           reinterpret_cast<const wchar_t*>(einstellung.utf16())));

    QCOMPARE(uint(dezimaltrennerAusLocale()), erwartet);
}

#else

void TestZahlformat::trennerAusLocale_data() {
    QTest::addColumn<QByteArray>("quelle");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<uint>("erwartet");

    QTest::newRow("comma") << QByteArray("<U002C>") << QByteArray("xx_KO.UTF-8") << uint(U',');
    QTest::newRow("two-byte character")
        << QByteArray("<U066B>") << QByteArray("xx_AR.UTF-8") << uint(0x066B);
    QTest::newRow("C locale") << QByteArray() << QByteArray("C") << uint(U'.');
    QTest::newRow("locale not installed")
        << QByteArray() << QByteArray("xx_NO.UTF-8") << uint(U'.');
}

// Builds a private locale with the given separator and reads it through the
// environment, as a user's session would set it. Each row changes the setting in the
// running process, so a separator kept from an earlier read would show.
void TestZahlformat::trennerAusLocale() {
    QFETCH(QByteArray, quelle);
    QFETCH(QByteArray, locale);
    QFETCH(uint, erwartet);

    QTemporaryDir verzeichnis;
    QVERIFY(verzeichnis.isValid());
    if (!quelle.isEmpty()) {
        QFile definition(verzeichnis.filePath("definition"));
        QVERIFY(definition.open(QIODevice::WriteOnly));
        definition.write("LC_NUMERIC\ndecimal_point \"" + quelle +
                         "\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n");
        definition.close();
        // Forced (-c): the other categories are deliberately missing.
        QProcess localedef;
        localedef.start("localedef", {"-c", "-i", definition.fileName(), "-f", "UTF-8",
                                      verzeichnis.filePath(QString::fromLatin1(locale))});
        // Debian 12's qemu-user refuses the clone() flags (CLONE_PIDFD) QProcess starts a
        // child with; the end-to-end scenario "komma" reads such a locale there.
        if (!localedef.waitForStarted() && qEnvironmentVariableIsSet("QB_EMULATOR"))
            QSKIP("qemu-user cannot start a child process through QProcess");
        QVERIFY(localedef.waitForFinished());
        QVERIFY(QFile::exists(verzeichnis.filePath(QString::fromLatin1(locale))));
    }
    // Restored at the end of the row, as the session had them.
    const auto zurueck = qScopeGuard(
        [lcAll = qEnvironmentVariable("LC_ALL"), hatteLcAll = qEnvironmentVariableIsSet("LC_ALL")] {
            qunsetenv("LOCPATH");
            hatteLcAll ? qputenv("LC_ALL", lcAll.toLocal8Bit()) : qunsetenv("LC_ALL");
        });
    qputenv("LOCPATH", verzeichnis.path().toLocal8Bit());
    qputenv("LC_ALL", locale);
    const std::string cLocaleVorher = std::setlocale(LC_ALL, nullptr);

    QCOMPARE(uint(dezimaltrennerAusLocale()), erwartet);
    QCOMPARE(std::string(std::setlocale(LC_ALL, nullptr)), cLocaleVorher);
}

#endif

QTEST_GUILESS_MAIN(TestZahlformat)
#include "tst_zahlformat.moc"
