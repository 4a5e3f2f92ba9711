// The portable computation against the x87 unit itself: a seeded sample of generated
// texts and the named edge cases, step by step and in what the user sees, and the
// powers of ten the scaling uses against the C library's correctly rounded strtold.
#include "Laufzeit/Textzahl.h"
#include "rechnung/Ausgang.h"
#include "rechnung/Faelle.h"
#include "x87/Vergleich.h"
#include "x87/X87Referenz.h"

#include <QtTest>

#include <cstdlib>

namespace {

// The sample make test runs; make vergleich-dauerlauf runs 10^8 and more.
constexpr std::uint64_t stichprobenSaat = 20261218;
constexpr std::uint64_t stichprobenGroesse = 100000;

QByteArray bericht(const Bilanz& bilanz) {
    QByteArray text = QByteArray::number(qulonglong(bilanz.faelle)) + " cases, " +
                      QByteArray::number(qulonglong(bilanz.sichtbar)) + " shown otherwise, " +
                      QByteArray::number(qulonglong(bilanz.schritte)) + " steps otherwise, " +
                      QByteArray::number(qulonglong(bilanz.arctanWeiter)) +
                      " arctangents more than a unit apart";
    for (const std::string& b : bilanz.beispiele) {
        text += "\n  " + QByteArray::fromStdString(b);
    }
    return text;
}

} // namespace

class TestX87Vergleich : public QObject {
    Q_OBJECT

private slots:
    void stichprobe();
    void randfaelle_data();
    void randfaelle();
    void zehnerpotenzen();
};

void TestX87Vergleich::stichprobe() {
    const Bilanz bilanz = vergleiche(stichprobenSaat, 0, stichprobenGroesse);
    qInfo("%s; %llu arctangents one unit from atanl, %llu angles before truncation with them",
          bericht(bilanz).constData(), static_cast<unsigned long long>(bilanz.arctanLetztesBit),
          static_cast<unsigned long long>(bilanz.gradDurchArctan));
    QVERIFY2(bilanz.fehlerfrei(), bericht(bilanz).constData());
}

void TestX87Vergleich::randfaelle_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < randFaelle().size(); ++i) {
        QTest::newRow(randFaelle()[i].name) << static_cast<int>(i);
    }
}

void TestX87Vergleich::randfaelle() {
    QFETCH(int, index);
    const Fall& fall = randFaelle()[static_cast<std::size_t>(index)].fall;
    const Bilanz bilanz = vergleicheFall(fall.abstand, fall.breite, fall.trenner);
    QVERIFY2(bilanz.fehlerfrei() && bilanz.arctanLetztesBit == 0, bericht(bilanz).constData());
}

// Every power of ten the scaling uses, through a text scaled by that one power alone.
void TestX87Vergleich::zehnerpotenzen() {
    QList<int> potenzen;
    for (int k = 0; k < 32; ++k) {
        potenzen << k;
    }
    for (int k = 1; k < 16; ++k) {
        potenzen << 32 * k;
    }
    for (int j = 1; j < 10; ++j) {
        potenzen << 512 * j;
    }
    for (const int k : potenzen) {
        const std::string text = "1e" + std::to_string(k);
        const std::optional<Extended> unsere = textZuExtended(text, U',');
        const std::optional<long double> x87 = x87TextZuZahl(text, U',');
        QVERIFY2(unsere.has_value() && x87.has_value(), text.c_str());
        QCOMPARE(*x87, std::strtold(text.c_str(), nullptr));
        QCOMPARE(felderText(*unsere), felderText(alsExtended(*x87)));
    }
}

QTEST_GUILESS_MAIN(TestX87Vergleich)
#include "tst_x87vergleich.moc"
