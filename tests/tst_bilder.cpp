// The built-in pictures: their formats and sizes, the diagram's colour key,
// the generator's output against the committed files, and the geometry that
// makes each view of the lens sample strip true to its angle; for the design
// and for every scale whose pictures are built in.
#include "Fensterhilfe.h"
#include "ui_Formular.h"

#include "Anordnung/Skalierung.h"
#include "Bildzeichnung/Bilddateien.h"
#include "Bildzeichnung/Diagramm.h"
#include "Bildzeichnung/Formularentwurf.h"
#include "Bildzeichnung/Objektive.h"
#include "Bildzeichnung/Projektion.h"
#include "Bildzeichnung/Szenen.h"
#include "Fensterbilder/Fensterbilder.h"
#include "Plattform/Bild.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImageReader>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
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

// How far a picture the generator draws now may stray from the committed one,
// in decoded pixels (both go through the same decoder, so only drawing and
// encoding count). An update of FreeType or of Qt's rasteriser in Debian moves
// anti-aliased text and edges by a step or two on a few pixels; JPEG spreads
// such a step over its 8 × 8 blocks: 30 pixels drawn one step off give up to
// 5 steps on 5 % of a logo's pixels. A change of ours moves far more: a
// caption or the wordmark one pixel over changes edges by 90 to 220 steps;
// the wordmark 6 steps bluer gives 14 steps in the logo, the icon's ring 3
// steps bluer 3 steps on a quarter of the icon.
struct Toleranz {
    int jeKanal;    // the largest difference in any channel of any pixel
    int jeTausend;  // how many pixels in a thousand may differ at all
    int mindestens; // ... and at least this many, for the small icons
};

// The logos are kept as their JPEG decodes, so JPEG's spread applies to them.
Toleranz toleranzFuer(const QString& datei) {
    for (const Bilddatei& bild : bilddateien())
        if (QFileInfo(datei).fileName() == QLatin1String(bild.name) && bild.jpegQualitaet > 0)
            return {8, 250, 0};
    // Lossless: what was drawn, but for anti-aliasing a step or two off here and there.
    return {2, 10, 4};
}

// The lens strip's captions are text that Qt and FreeType draw, and another
// version of either sets a letter a pixel over or shades its edges otherwise
// (Debian 13 against 12: up to 193 steps on 2 % of the strip). So under the
// views, where the captions stand, each view's caption must cover the same
// place, its ink's box to within two pixels on every side; then that band is
// left out of the comparison pixel by pixel, which the views themselves pass.
// A caption missing, moved, cut or under the wrong view still fails.
QString beschriftungenVerglichen(QImage& erzeugt, QImage& eingecheckt, const Streifen& s) {
    const QRgb rahmen = eingecheckt.pixel(0, eingecheckt.height() - 1);
    const auto tinte = [&](QRgb p) {
        return std::max({std::abs(qRed(p) - qRed(rahmen)), std::abs(qGreen(p) - qGreen(rahmen)),
                         std::abs(qBlue(p) - qBlue(rahmen))}) > 60;
    };
    std::vector<std::pair<int, int>> ansichten;
    for (int x = 0; x < eingecheckt.width(); ++x) {
        if (eingecheckt.pixel(x, s.ansichtHoehe - 1) == rahmen)
            continue;
        if (!ansichten.empty() && ansichten.back().second == x)
            ansichten.back().second = x + 1;
        else
            ansichten.push_back({x, x + 1});
    }
    if (ansichten.size() != 5)
        return QStringLiteral("%1 views in the committed strip").arg(ansichten.size());
    for (const auto& [von, bis] : ansichten) {
        QRect kasten[2];
        const QImage* bilder[2] = {&erzeugt, &eingecheckt};
        for (int i = 0; i < 2; ++i)
            for (int y = s.ansichtHoehe; y < s.hoehe; ++y)
                for (int x = von; x < bis; ++x)
                    if (tinte(bilder[i]->pixel(x, y)))
                        kasten[i] |= QRect(x, y, 1, 1);
        const QMargins abstand(
            kasten[0].left() - kasten[1].left(), kasten[0].top() - kasten[1].top(),
            kasten[0].right() - kasten[1].right(), kasten[0].bottom() - kasten[1].bottom());
        if (kasten[0].isNull() || kasten[1].isNull() ||
            std::max({std::abs(abstand.left()), std::abs(abstand.top()), std::abs(abstand.right()),
                      std::abs(abstand.bottom())}) > 2)
            return QStringLiteral("caption under the view at %1..%2: ink %3,%4 %5x%6, "
                                  "committed %7,%8 %9x%10")
                .arg(von)
                .arg(bis)
                .arg(kasten[0].x())
                .arg(kasten[0].y())
                .arg(kasten[0].width())
                .arg(kasten[0].height())
                .arg(kasten[1].x())
                .arg(kasten[1].y())
                .arg(kasten[1].width())
                .arg(kasten[1].height());
    }
    for (QImage* bild : {&erzeugt, &eingecheckt})
        for (int y = s.ansichtHoehe; y < s.hoehe; ++y)
            for (int x = 0; x < bild->width(); ++x)
                bild->setPixel(x, y, rahmen);
    return {};
}

// Empty if the picture is close enough to the committed one, else what differs.
// `streifen`: the picture is the lens strip of that geometry.
QString abweichung(const QByteArray& erzeugtDaten, const QByteArray& eingechecktDaten,
                   const Toleranz& toleranz, const std::optional<Streifen>& streifen) {
    QByteArray e = erzeugtDaten, c = eingechecktDaten;
    QBuffer erzeugtPuffer(&e), eingechecktPuffer(&c);
    QImageReader erzeugtLeser(&erzeugtPuffer), eingechecktLeser(&eingechecktPuffer);
    const QByteArray format = eingechecktLeser.format();
    if (erzeugtLeser.format() != format)
        return QStringLiteral("format %1, committed %2")
            .arg(QString::fromLatin1(erzeugtLeser.format()), QString::fromLatin1(format));
    QImage erzeugt = erzeugtLeser.read().convertToFormat(QImage::Format_ARGB32);
    QImage eingecheckt = eingechecktLeser.read().convertToFormat(QImage::Format_ARGB32);
    if (erzeugt.isNull() || erzeugt.size() != eingecheckt.size())
        return QStringLiteral("size %1 x %2, committed %3 x %4")
            .arg(erzeugt.width())
            .arg(erzeugt.height())
            .arg(eingecheckt.width())
            .arg(eingecheckt.height());

    if (streifen) {
        const QString beschriftungen = beschriftungenVerglichen(erzeugt, eingecheckt, *streifen);
        if (!beschriftungen.isEmpty())
            return beschriftungen;
    }

    const qsizetype pixel = qsizetype(erzeugt.width()) * erzeugt.height();
    const qsizetype hoechstensAnders =
        std::max<qsizetype>(toleranz.mindestens, pixel * toleranz.jeTausend / 1000);
    qsizetype anders = 0;
    int groessteDifferenz = 0;
    QPoint wo;
    for (int y = 0; y < erzeugt.height(); ++y) {
        for (int x = 0; x < erzeugt.width(); ++x) {
            const QRgb a = erzeugt.pixel(x, y);
            const QRgb b = eingecheckt.pixel(x, y);
            // A bitmap's pure white is the transparency key the window cuts out:
            // a pixel is ground in both or in neither.
            if (format == "bmp" && (a == grundfarbe) != (b == grundfarbe))
                return QStringLiteral("ground at %1,%2 in only one of them").arg(x).arg(y);
            const int d =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            anders += d > 0 ? 1 : 0;
            if (d > groessteDifferenz) {
                groessteDifferenz = d;
                wo = QPoint(x, y);
            }
        }
    }
    if (groessteDifferenz <= toleranz.jeKanal && anders <= hoechstensAnders)
        return {};
    return QStringLiteral("%1 of %2 pixels differ (at most %3), by up to %4 steps at %5,%6 "
                          "(at most %7)")
        .arg(anders)
        .arg(pixel)
        .arg(hoechstensAnders)
        .arg(groessteDifferenz)
        .arg(wo.x())
        .arg(wo.y())
        .arg(toleranz.jeKanal);
}

// The calculator's designed layout, in window pixels.
QRect entworfen(const char* name) {
    return Entwurf<Ui::frm>().geometrie(QLatin1String(name));
}

// The icon's sizes, from the build (QB_SYMBOLGROESSEN).
constexpr int symbolgroessen[]{SYMBOLGROESSEN};

// The design's 120 ppi and every resolution with pictures built in.
QList<int> ppiMitBildern() {
    QList<int> liste{entwurfsPpi};
    for (const Bildsatz& satz : eingebauteSaetze())
        liste << satz.ppi;
    return liste;
}

// The folder of a scale's pictures under :/bilder/.
QString satzordner(int hoehe) {
    return hoehe == entwurfsTexthoehe ? QStringLiteral(":/bilder/")
                                      : QStringLiteral(":/bilder/%1/").arg(hoehe);
}

} // namespace

class TestBilder : public QObject {
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void eingebauteSaetzeGeltenFuerGenauEineSchrift_data();
    void eingebauteSaetzeGeltenFuerGenauEineSchrift();
    void fensterbildWieGezeichnet_data();
    void fensterbildWieGezeichnet();
    void diagrammGrundIstNurDerRand_data();
    void diagrammGrundIstNurDerRand();
    void diagrammUnterFensterelementenLeer_data();
    void diagrammUnterFensterelementenLeer();
    void generatorSchreibtDieEingechecktenDateien();
    void generatorUnabhaengigVonDerGlaettungDesSystems();
    void entwurfWieImFenster();
    void ansichtZeigtGenauIhrenWinkel_data();
    void ansichtZeigtGenauIhrenWinkel();
    void ansichtenStehenUnterIhrenEintraegen_data();
    void ansichtenStehenUnterIhrenEintraegen();
    void beschriftungenAufEinerLinie_data();
    void beschriftungenAufEinerLinie();
    void beschriftungsgroesse_data();
    void beschriftungsgroesse();
};

void TestBilder::format_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("groesse");

    // Each picture at its designed natural size times the scale, rounded as
    // the layouts round (the diagram 362 x 132 becomes 272 x 99 at 12/16).
    for (int ppi : ppiMitBildern()) {
        const int h = texthoehe(fensterschrift(ppi));
        const QString ordner = satzordner(h);
        const QSize diagramm = skaliert(QRect(0, 0, 362, 132), h).size();
        QTest::addRow("img_1 Diagramm, %d ppi", ppi)
            << ordner + "diagramm.bmp" << QByteArray("bmp") << diagramm;
        QTest::addRow("img_3 Objektive, %d ppi", ppi)
            << ordner + "objektive.bmp" << QByteArray("bmp")
            << skaliert(QRect(0, 0, 343, 58), h).size();
        QTest::addRow("img_2 Logo, %d ppi", ppi) << ordner + "logo_120x40.png" << QByteArray("png")
                                                 << skaliert(QRect(0, 0, 120, 40), h).size();
        QTest::addRow("bild_1 Logo, %d ppi", ppi) << ordner + "logo_160x53.png" << QByteArray("png")
                                                  << skaliert(QRect(0, 0, 160, 53), h).size();
    }
    QCOMPARE(skaliert(QRect(0, 0, 362, 132), 12).size(), QSize(272, 99));
    for (int kante : symbolgroessen)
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

// A set built in for a text height serves every window of that height, and lies
// in the folder the windows of its resolution look in; the strip is drawn for the
// caption's font, so only one font size may give it.
void TestBilder::eingebauteSaetzeGeltenFuerGenauEineSchrift_data() {
    QTest::addColumn<int>("ppi");
    QTest::addColumn<int>("ordner");
    for (const Bildsatz& satz : eingebauteSaetze())
        QTest::addRow("%d ppi", satz.ppi) << satz.ppi << satz.texthoehe;
}

void TestBilder::eingebauteSaetzeGeltenFuerGenauEineSchrift() {
    QFETCH(int, ppi);
    QFETCH(int, ordner);
    const QFont eigene = fensterschrift(ppi);
    QCOMPARE(texthoehe(eigene), ordner);
    for (int pixel = 4; pixel < 4 * eigene.pixelSize(); ++pixel) {
        QFont andere = eigene;
        andere.setPixelSize(pixel);
        QCOMPARE(texthoehe(andere) == texthoehe(eigene), pixel == eigene.pixelSize());
    }
}

// What a window at a scale shows: the built-in set where there is one, exactly
// as committed, the generator's drawing for that scale elsewhere, the design at
// 16. (How close the committed set stays to today's drawing, whose text depends
// on the FreeType and Qt at hand, is generatorSchreibtDieEingechecktenDateien's.)
void TestBilder::fensterbildWieGezeichnet_data() {
    QTest::addColumn<int>("ppi");
    QTest::addColumn<bool>("eingebaut");
    QTest::newRow("120 ppi, wie entworfen") << 120 << true;
    QTest::newRow("96 ppi, eingebaut") << 96 << true;
    QTest::newRow("110 ppi, beim Zeigen gezeichnet") << 110 << false;
    QTest::newRow("240 ppi, beim Zeigen gezeichnet") << 240 << false;
}

void TestBilder::fensterbildWieGezeichnet() {
    QFETCH(int, ppi);
    QFETCH(bool, eingebaut);
    const QFont schrift = fensterschrift(ppi);
    const int h = texthoehe(schrift);
    QCOMPARE(QFile::exists(satzordner(h) + "diagramm.bmp"), eingebaut);
    for (const Bilddatei& datei : bilddateien()) {
        const QImage gezeigt = fensterbild(QStringLiteral(":/bilder/") + datei.name, schrift);
        const QImage gezeichnet = datei.zeichnen(schrift);
        QCOMPARE(gezeigt.size(), gezeichnet.size());
        if (eingebaut)
            QCOMPARE(gezeigt.convertToFormat(QImage::Format_RGB32),
                     bildLesen(satzordner(h) + datei.name).convertToFormat(QImage::Format_RGB32));
        // JPEG keeps the logos only nearly as drawn.
        else if (datei.jpegQualitaet <= 0)
            QCOMPARE(gezeigt.convertToFormat(QImage::Format_RGB32),
                     gezeichnet.convertToFormat(QImage::Format_RGB32));
    }
    const QString fremd = QStringLiteral(BILDER_ORDNER "/icons/quelvo-brisalo-16.png");
    QCOMPARE(fensterbild(fremd, schrift).size(), QSize(16, 16));
}

void TestBilder::diagrammGrundIstNurDerRand_data() {
    QTest::addColumn<int>("ppi");
    for (int ppi : ppiMitBildern())
        QTest::addRow("%d ppi", ppi) << ppi;
}

// Pure white is the transparency key: it must be the ground around the
// drawing and nothing else, or holes open in the drawing.
void TestBilder::diagrammGrundIstNurDerRand() {
    QFETCH(int, ppi);
    const QImage bild(satzordner(texthoehe(fensterschrift(ppi))) + "diagramm.bmp");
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
    QTest::addColumn<int>("ppi");
    QTest::addColumn<QRect>("imFenster");
    const std::pair<const char*, QRect> elemente[]{
        {"img_2 Logo", QRect(entworfen("img_2").topLeft(), QSize(120, 40))},
        {"lbl_1 Abstand", entworfen("lbl_1")},
        {"edt_3 Abstand", entworfen("edt_3")},
        {"lbl_2 Breite", entworfen("lbl_2")},
        {"edt_2 Breite", entworfen("edt_2")},
        {"btn_1 Berechnen", entworfen("btn_1")},
        {"Label1 Aufforderung", entworfen("Label1")}};
    for (int ppi : ppiMitBildern())
        for (const auto& [name, rechteck] : elemente)
            QTest::addRow("%s, %d ppi", name, ppi) << ppi << rechteck;
}

// What the window lays over the diagram hides it; nothing may be drawn there.
void TestBilder::diagrammUnterFensterelementenLeer() {
    QFETCH(int, ppi);
    QFETCH(QRect, imFenster);
    const int h = texthoehe(fensterschrift(ppi));
    const QImage bild(satzordner(h) + "diagramm.bmp");
    const QPoint ecke(::skaliert(entworfen("img_1").x(), h), ::skaliert(entworfen("img_1").y(), h));
    const QRect bereich = skaliert(imFenster, h).translated(-ecke) & bild.rect();
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (bild.pixel(x, y) != grundfarbe)
                QFAIL(qPrintable(QStringLiteral("drawn at %1,%2").arg(x).arg(y)));
}

void TestBilder::generatorSchreibtDieEingechecktenDateien() {
    QTemporaryDir ziel;
    QVERIFY(ziel.isValid());
    // Whatever the caller's Qt settings for scale, resolution and platform: the same files.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    umgebung.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), QStringLiteral("1.5"));
    umgebung.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("144"));
    umgebung.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("1"));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
    QProcess generator;
    generator.setProcessEnvironment(umgebung);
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
        // The strip of a scale lies in the folder named after its text height.
        std::optional<Streifen> streifen;
        if (QFileInfo(relativ).fileName() == QLatin1String("objektive.bmp")) {
            const QString ordner = QFileInfo(relativ).path();
            streifen = ::streifen(ordner == u"." ? entwurfsTexthoehe : ordner.toInt());
        }
        const QString unterschied =
            abweichung(lies(erzeugt), eingecheckt, toleranzFuer(relativ), streifen);
        QVERIFY2(unterschied.isEmpty(),
                 qPrintable(relativ + " differs from the generator's output: " + unterschied +
                            "; run make bilder"));
        ++dateien;
    }
    // two bitmaps and two logos for each scale, and every icon size
    QCOMPARE(dateien, 4 * ppiMitBildern().size() + int(std::size(symbolgroessen)));
}

// The strip's captions are drawn alike whatever hinting the system's font settings
// ask for (fontconfig's hintstyle, which Qt follows for a font that asks for none
// itself). Compared under none and slight hinting, which leave the window font's
// advances as they are: full hinting rounds them, and with them the places of the
// caption's words above the strip, which the views follow, as they should.
void TestBilder::generatorUnabhaengigVonDerGlaettungDesSystems() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QHash<QString, QByteArray> erste;
    for (const char* stil : {"hintnone", "hintslight"}) {
        const QString konfiguration = ordner.filePath(QStringLiteral("%1.conf").arg(stil));
        QFile datei(konfiguration);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(QByteArray("<?xml version=\"1.0\"?>\n"
                               "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                               "<fontconfig>\n"
                               "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                               "  <match target=\"font\">\n"
                               "    <edit name=\"hintstyle\" mode=\"assign\"><const>") +
                    stil + "</const></edit>\n  </match>\n</fontconfig>\n");
        datei.close();
        const QString ziel = ordner.filePath(QString::fromLatin1(stil));
        QVERIFY(QDir().mkpath(ziel));
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("FONTCONFIG_FILE"), konfiguration);
        QProcess generator;
        generator.setProcessEnvironment(umgebung);
        generator.start(QStringLiteral(BILDER_ERZEUGEN), {ziel});
        QVERIFY(generator.waitForFinished(120000));
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QCOMPARE(generator.exitCode(), 0);

        QHash<QString, QByteArray> dateien;
        QDirIterator it(ziel, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            dateien.insert(QDir(ziel).relativeFilePath(pfad), lies(pfad));
        }
        if (erste.isEmpty()) {
            erste = dateien;
            continue;
        }
        QCOMPARE(dateien.keys().size(), erste.keys().size());
        for (auto datei = dateien.cbegin(); datei != dateien.cend(); ++datei)
            QVERIFY2(datei.value() == erste.value(datei.key()),
                     qPrintable(datei.key() + " differs with " + stil));
    }
}

// The pictures take the window font and the caption over the strip from the
// calculator's layout file; the window gets them from uic's class of the same
// file. Both must read the same.
void TestBilder::entwurfWieImFenster() {
    QWidget fenster;
    Ui::frm ui;
    ui.setupUi(&fenster);
    const Formularentwurf& entwurf = formularentwurf();
    QCOMPARE(entwurf.schrifthoehe, fenster.property(schrifthoeheEigenschaft).toInt());
    QCOMPARE(entwurf.streifenTitel, ui.lbl_5->text());
    QCOMPARE(entwurf.streifenTitelBox, ui.lbl_5->geometry());
}

void TestBilder::ansichtZeigtGenauIhrenWinkel_data() {
    QTest::addColumn<double>("winkel");
    QTest::addColumn<QSize>("groesse");
    for (int ppi : ppiMitBildern()) {
        const QFont schrift = fensterschrift(ppi);
        for (const Ansicht& a : objektivAnsichten(schrift))
            QTest::addRow("%s, %d ppi", qPrintable(a.beschriftung), ppi)
                << a.winkelGrad
                << QSize(a.rechts - a.links, streifen(texthoehe(schrift)).ansichtHoehe);
    }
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

void TestBilder::ansichtenStehenUnterIhrenEintraegen_data() {
    QTest::addColumn<int>("ppi");
    for (int ppi : ppiMitBildern() + QList<int>{110, 168, 240, 288})
        QTest::addRow("%d ppi", ppi) << ppi;
}

// The label above the strip names each view: every entry must start over its
// own view and end before the next one begins.
void TestBilder::ansichtenStehenUnterIhrenEintraegen() {
    QFETCH(int, ppi);
    const QFont schrift = fensterschrift(ppi);
    const std::vector<Ansicht> ansichten = objektivAnsichten(schrift);
    const std::vector<Spalten> eintraege = eintraegeUeberDemStreifen(schrift);
    QCOMPARE(eintraege.size(), ansichten.size());
    QCOMPARE(ansichten.front().links, 0);
    QCOMPARE(ansichten.back().rechts, streifen(texthoehe(schrift)).breite);
    for (std::size_t k = 0; k < ansichten.size(); ++k) {
        QVERIFY2(eintraege[k].von >= ansichten[k].links && eintraege[k].von < ansichten[k].rechts,
                 qPrintable(ansichten[k].beschriftung));
        if (k + 1 < ansichten.size())
            QVERIFY2(eintraege[k].bis <= ansichten[k + 1].links,
                     qPrintable(ansichten[k].beschriftung));
    }
}

void TestBilder::beschriftungenAufEinerLinie_data() {
    ansichtenStehenUnterIhrenEintraegen_data();
}

// The captions under the views stand on one line: those fitted into a view too narrow
// for them as those that fit. None has a descender and each has a round letter at the
// bottom, so their ink ends on the same row.
void TestBilder::beschriftungenAufEinerLinie() {
    QFETCH(int, ppi);
    const QFont schrift = fensterschrift(ppi);
    const Streifen s = streifen(texthoehe(schrift));
    const QImage bild = zeichneObjektive(schrift);
    std::optional<int> linie;
    for (const Ansicht& a : objektivAnsichten(schrift)) {
        int unten = -1;
        for (int y = s.ansichtHoehe; y < s.hoehe; ++y)
            for (int x = a.links; x < a.rechts; ++x)
                if (qGray(bild.pixel(x, y)) > 140)
                    unten = y;
        QVERIFY2(unten >= 0, qPrintable(a.beschriftung));
        if (!linie)
            linie = unten;
        QVERIFY2(unten == *linie, qPrintable(QStringLiteral("%1: ink ends on row %2, not %3")
                                                 .arg(a.beschriftung)
                                                 .arg(unten)
                                                 .arg(*linie)));
    }
}

// The strip's captions scale with the window font, but never below 8 pixels, the
// smallest that still reads well.
void TestBilder::beschriftungsgroesse_data() {
    QTest::addColumn<int>("ppi");
    QTest::addColumn<int>("pixel");
    QTest::newRow("72 ppi: die kleinste, die sich noch liest") << 72 << 8;
    QTest::newRow("96 ppi: die kleinste, die sich noch liest") << 96 << 8;
    QTest::newRow("120 ppi, wie entworfen") << 120 << 9;
    QTest::newRow("144 ppi") << 144 << 11;
    QTest::newRow("192 ppi") << 192 << 14;
}

void TestBilder::beschriftungsgroesse() {
    QFETCH(int, ppi);
    QFETCH(int, pixel);
    QCOMPARE(streifen(texthoehe(fensterschrift(ppi))).schriftPixel, pixel);
}

QTEST_MAIN(TestBilder)
#include "tst_bilder.moc"
