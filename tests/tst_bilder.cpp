// The built-in pictures: their formats and sizes, the diagram's colour key,
// the generator's output against the committed files, and the geometry that
// makes each view of the lens sample strip true to its angle.
#include "Bilder.h"
#include "Fensterhilfe.h"
#include "Projektion.h"
#include "Szenen.h"
#include "ui_Formular.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <numbers>
#include <queue>

namespace {

QByteArray lies(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

quint32 kleinEndian(const QByteArray& d, int stelle, int laenge) {
    quint32 wert = 0;
    for (int i = laenge - 1; i >= 0; --i)
        wert = wert << 8 | quint8(d[stelle + i]);
    return wert;
}

// The calculator's designed layout, in window pixels.
QRect entworfen(const char* name) {
    return Entwurf<Ui::frm>().geometrie(QLatin1String(name));
}

} // namespace

class TestBilder : public QObject {
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void diagrammGrundIstNurDerRand();
    void diagrammUnterFensterelementenLeer_data();
    void diagrammUnterFensterelementenLeer();
    void generatorSchreibtDieEingechecktenDateien();
    void ansichtZeigtGenauIhrenWinkel_data();
    void ansichtZeigtGenauIhrenWinkel();
    void ansichtenStehenUnterIhrenEintraegen();
};

void TestBilder::format_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("groesse");

    QTest::newRow("img_1 Diagramm")
        << ":/bilder/diagramm.bmp" << QByteArray("bmp") << QSize(362, 132);
    QTest::newRow("img_3 Objektive")
        << ":/bilder/objektive.bmp" << QByteArray("bmp") << QSize(343, 58);
    QTest::newRow("img_2 Logo") << ":/bilder/logo_120x40.jpg" << QByteArray("jpeg")
                                << QSize(120, 40);
    QTest::newRow("bild_1 Logo") << ":/bilder/logo_160x53.jpg" << QByteArray("jpeg")
                                 << QSize(160, 53);
    for (int kante : {16, 32, 48, 64, 128, 256})
        QTest::addRow("Symbol %d", kante)
            << QStringLiteral(BILDER_ORDNER "/icons/quelvo-brisalo-%1.png").arg(kante)
            << QByteArray("png") << QSize(kante, kante);
}

void TestBilder::format() {
    QFETCH(QString, datei);
    QFETCH(QByteArray, format);
    QFETCH(QSize, groesse);

    QByteArray daten = lies(datei);
    QVERIFY2(!daten.isEmpty(), qPrintable(datei));
    QBuffer puffer(&daten);
    QImageReader leser(&puffer);
    QCOMPARE(leser.format(), format);
    QCOMPARE(leser.size(), groesse);
    QVERIFY(!leser.read().isNull());

    if (format == "bmp") {
        // The window platform reads these as 24-bit uncompressed bitmaps.
        QVERIFY(daten.startsWith("BM"));
        QCOMPARE(kleinEndian(daten, 18, 4), quint32(groesse.width()));
        QCOMPARE(kleinEndian(daten, 22, 4), quint32(groesse.height()));
        QCOMPARE(kleinEndian(daten, 28, 2), 24u);
        QCOMPARE(kleinEndian(daten, 30, 4), 0u);
    }
}

// Pure white is the transparency key: it must be the ground around the
// drawing and nothing else, or holes open in the drawing.
void TestBilder::diagrammGrundIstNurDerRand() {
    const QImage bild(QStringLiteral(":/bilder/diagramm.bmp"));
    QCOMPARE(bild.pixel(0, bild.height() - 1), grundfarbe);

    const auto weiss = [&](QPoint p) { return bild.pixel(p) == grundfarbe; };
    std::vector<bool> erreicht(bild.width() * bild.height());
    std::queue<QPoint> offen;
    const auto besuche = [&](QPoint p) {
        if (!bild.rect().contains(p) || !weiss(p) || erreicht[p.y() * bild.width() + p.x()])
            return;
        erreicht[p.y() * bild.width() + p.x()] = true;
        offen.push(p);
    };
    for (int x = 0; x < bild.width(); ++x) {
        besuche({x, 0});
        besuche({x, bild.height() - 1});
    }
    for (int y = 0; y < bild.height(); ++y) {
        besuche({0, y});
        besuche({bild.width() - 1, y});
    }
    while (!offen.empty()) {
        const QPoint p = offen.front();
        offen.pop();
        for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            besuche(p + d);
    }
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (weiss({x, y}) && !erreicht[y * bild.width() + x])
                QFAIL(qPrintable(
                    QStringLiteral("pure white inside the drawing at %1,%2").arg(x).arg(y)));
}

void TestBilder::diagrammUnterFensterelementenLeer_data() {
    QTest::addColumn<QRect>("imFenster");
    QTest::newRow("img_2 Logo") << QRect(entworfen("img_2").topLeft(), QSize(120, 40));
    QTest::newRow("lbl_1 Abstand") << entworfen("lbl_1");
    QTest::newRow("edt_3 Abstand") << entworfen("edt_3");
    QTest::newRow("lbl_2 Breite") << entworfen("lbl_2");
    QTest::newRow("edt_2 Breite") << entworfen("edt_2");
    QTest::newRow("btn_1 Berechnen") << entworfen("btn_1");
    QTest::newRow("Label1 Aufforderung") << entworfen("Label1");
}

// What the window lays over the diagram hides it; nothing may be drawn there.
void TestBilder::diagrammUnterFensterelementenLeer() {
    QFETCH(QRect, imFenster);
    const QImage bild(QStringLiteral(":/bilder/diagramm.bmp"));
    const QRect bereich = imFenster.translated(-entworfen("img_1").topLeft()) & bild.rect();
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (bild.pixel(x, y) != grundfarbe)
                QFAIL(qPrintable(QStringLiteral("drawn at %1,%2").arg(x).arg(y)));
}

void TestBilder::generatorSchreibtDieEingechecktenDateien() {
    QTemporaryDir ziel;
    QVERIFY(ziel.isValid());
    QProcess generator;
    generator.start(QStringLiteral(BILDER_ERZEUGEN), {ziel.path()});
    QVERIFY(generator.waitForFinished(120000));
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);

    int dateien = 0;
    QDirIterator it(ziel.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString erzeugt = it.next();
        const QString relativ = QDir(ziel.path()).relativeFilePath(erzeugt);
        const QByteArray eingecheckt = lies(QStringLiteral(BILDER_ORDNER "/") + relativ);
        QVERIFY2(!eingecheckt.isEmpty(), qPrintable(relativ + " is not committed"));
        QVERIFY2(lies(erzeugt) == eingecheckt,
                 qPrintable(relativ + " differs from the generator's output: run make bilder"));
        ++dateien;
    }
    QCOMPARE(dateien, 10); // two bitmaps, two logos, six icon sizes
}

void TestBilder::ansichtZeigtGenauIhrenWinkel_data() {
    QTest::addColumn<double>("winkel");
    QTest::addColumn<QSize>("groesse");
    for (const Ansicht& a : objektivAnsichten())
        QTest::newRow(qPrintable(a.beschriftung))
            << a.winkelGrad << QSize(a.rechts - a.links, ansichtHoehe);
    QTest::newRow("Lagerfoto 60°") << 60.0 << QSize(120, 80);
}

// A point half the angle of view off the axis lands on the picture's edge,
// seen from the tilted mast camera, at any distance.
void TestBilder::ansichtZeigtGenauIhrenWinkel() {
    QFETCH(double, winkel);
    QFETCH(QSize, groesse);
    const Lochkamera kamera = lochkamera(winkel, groesse.width(), groesse.height());
    const Kamerastellung stellung = hofKamera();
    const double neigung = stellung.neigungGrad * std::numbers::pi / 180;
    const double halb = std::tan(winkel / 2 * std::numbers::pi / 180);

    for (double abstand : {0.5, 22.0, 1000.0}) {
        // Along the axis, then sideways by abstand * tan(winkel / 2).
        const Punkt3 achse{0, -std::sin(neigung) * abstand, std::cos(neigung) * abstand};
        for (double seite : {-1.0, 1.0}) {
            const Punkt3 welt{stellung.ort.x + seite * halb * abstand, stellung.ort.y + achse.y,
                              stellung.ort.z + achse.z};
            const QPointF bild = projiziere(kamera, inKamerasystem(stellung, welt));
            QCOMPARE(bild.x() + 1, seite < 0 ? 1.0 : groesse.width() + 1.0);
            QCOMPARE(bild.y() + 1, groesse.height() / 2.0 + 1);
        }
    }
    QCOMPARE(winkelZurAchseGrad(kamera, groesse.width()), winkel / 2);
    QCOMPARE(winkelZurAchseGrad(kamera, 0), -winkel / 2);
}

// The label above the strip names each view: every entry must start over its
// own view and end before the next one begins.
void TestBilder::ansichtenStehenUnterIhrenEintraegen() {
    const std::vector<Ansicht> ansichten = objektivAnsichten();
    const std::vector<Spalten> eintraege = eintraegeUeberDemStreifen();
    QCOMPARE(eintraege.size(), ansichten.size());
    QCOMPARE(ansichten.front().links, 0);
    QCOMPARE(ansichten.back().rechts, streifenBreite);
    for (std::size_t k = 0; k < ansichten.size(); ++k) {
        QVERIFY2(eintraege[k].von >= ansichten[k].links && eintraege[k].von < ansichten[k].rechts,
                 qPrintable(ansichten[k].beschriftung));
        if (k + 1 < ansichten.size())
            QVERIFY2(eintraege[k].bis <= ansichten[k + 1].links,
                     qPrintable(ansichten[k].beschriftung));
    }
}

QTEST_MAIN(TestBilder)
#include "tst_bilder.moc"
