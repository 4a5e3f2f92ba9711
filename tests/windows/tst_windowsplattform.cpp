// The platform the program chooses on Windows when the user names none, as Qt takes
// it: every option understood, the window font set by FreeType, smoothed, as on
// Linux, in the faces the program carries. Qt drops an option it cannot read with no
// more than a warning, and then sets the text with GDI or DirectWrite; Wine's GDI
// draws it unsmoothed.
#include "Plattform/Anwendung.h"

#include "Programmdaten.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qfontengine_p.h>

namespace {

// What Qt says of the platform's options while it starts: "Unknown option …",
// "Invalid value … for option …", "Value … for option … out of range".
QStringList optionswarnungen;

void warnungMerken(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtWarningMsg && text.contains(QLatin1String("option"))) {
        optionswarnungen << text;
    }
}

// The engine that sets Latin text in the font, not Qt's wrapper around its fallbacks.
QFontEngine* lateinMaschine(const QFont& schrift) {
    QFontEngine* maschine = QFontPrivate::get(schrift)->engineForScript(QChar::Script_Latin);
    if (maschine->type() == QFontEngine::Multi) {
        maschine = static_cast<QFontEngineMulti*>(maschine)->engine(0);
    }
    return maschine;
}

} // namespace

class TestWindowsplattform : public QObject {
    Q_OBJECT

private slots:
    void optionenGenommen() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
        QVERIFY2(optionswarnungen.isEmpty(), qPrintable(optionswarnungen.join(u'\n')));
    }

    void fensterschriftVonFreeTypeGeglaettet() {
        const QFont schrift = QApplication::font();
        QCOMPARE(lateinMaschine(schrift)->type(), QFontEngine::Freetype);

        QImage bild(200, 40, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter maler(&bild);
            maler.setFont(schrift);
            maler.setPen(Qt::black);
            maler.drawText(bild.rect(), Qt::AlignCenter, QStringLiteral("Akzeptieren"));
        }
        // Smoothed text has grey edges; unsmoothed, every pixel is black or white.
        int grau = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                const int wert = qGray(bild.pixel(x, y));
                grau += wert > 0 && wert < 255;
            }
        }
        QVERIFY(grau > 0);
    }

    // Windows has no Liberation Sans, the font the layouts were measured in, so the
    // program carries both faces it sets: the captions' regular, and the bold of
    // "Winkel berechnen". Each is set from its own carried file: without the bold, Qt
    // fakes it by widening the regular; without the regular, it sets the captions in
    // the bold file.
    void schriftschnittMitgebracht_data() {
        QTest::addColumn<bool>("fett");
        QTest::newRow("Grundschrift") << false;
        QTest::newRow("fett") << true;
    }

    void schriftschnittMitgebracht() {
        QFETCH(bool, fett);
        QFont schrift = QApplication::font();
        schrift.setBold(fett);
        QFontEngine* maschine = lateinMaschine(schrift);
        const QString datei = QString::fromUtf8(maschine->faceId().filename);
        QVERIFY2(datei.startsWith(u":/"), qPrintable(QStringLiteral("gesetzt aus ") + datei));
        QCOMPARE(maschine->synthesized(), 0);
        // The face's own name of its style: the regular set from the bold file would
        // pass the checks above.
        QCOMPARE(QFontInfo(schrift).styleName(),
                 fett ? QStringLiteral("Bold") : QStringLiteral("Regular"));
    }
};

int main(int argc, char** argv) {
    // As the program starts from a desktop: no platform named.
    qunsetenv("QT_QPA_PLATFORM");
    qInstallMessageHandler(warnungMerken);
    Anwendung anwendung(QB_NAME, argv[0]);
    qInstallMessageHandler(nullptr);
    TestWindowsplattform test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowsplattform.moc"
