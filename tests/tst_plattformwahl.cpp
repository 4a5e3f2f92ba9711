// Which Qt platform the program runs on, from the environment a desktop session gives it.
#include "Plattform/Anwendung.h"

#include <QTest>

class TestPlattformwahl : public QObject {
    Q_OBJECT

private slots:
    void wahl_data() {
        QTest::addColumn<QByteArray>("gewaehlt");
        QTest::addColumn<QByteArray>("xAnzeige");
        QTest::addColumn<QByteArray>("waylandAnzeige");
        QTest::addColumn<QByteArray>("sitzungsart");
        QTest::addColumn<QByteArray>("plattform");
        QTest::newRow("X11-Sitzung") << QByteArray() << QByteArray(":0") << QByteArray()
                                     << QByteArray("x11") << QByteArray("xcb");
        QTest::newRow("Wayland mit XWayland: X")
            << QByteArray() << QByteArray(":1") << QByteArray("wayland-0") << QByteArray("wayland")
            << QByteArray("xcb");
        QTest::newRow("Wayland ohne X") << QByteArray() << QByteArray() << QByteArray("wayland-0")
                                        << QByteArray("wayland") << QByteArray("wayland");
        QTest::newRow("Wayland-Sitzung mit Standard-Socket")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray("wayland")
            << QByteArray("wayland");
        QTest::newRow("gewählt: wayland trotz X")
            << QByteArray("wayland") << QByteArray(":1") << QByteArray("wayland-0") << QByteArray()
            << QByteArray("wayland");
        QTest::newRow("gewählt: xcb ohne Anzeige")
            << QByteArray("xcb") << QByteArray() << QByteArray() << QByteArray()
            << QByteArray("xcb");
        QTest::newRow("gewählt: offscreen")
            << QByteArray("offscreen") << QByteArray(":0") << QByteArray() << QByteArray()
            << QByteArray("offscreen");
        QTest::newRow("gewählt: Liste mit Ausweichen")
            << QByteArray("wayland;xcb") << QByteArray(":0") << QByteArray("wayland-0")
            << QByteArray() << QByteArray("wayland;xcb");
        QTest::newRow("keine Anzeige: Qt entscheidet")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray("tty") << QByteArray();
    }
    void wahl() {
        QFETCH(QByteArray, gewaehlt);
        QFETCH(QByteArray, xAnzeige);
        QFETCH(QByteArray, waylandAnzeige);
        QFETCH(QByteArray, sitzungsart);
        QFETCH(QByteArray, plattform);
        QCOMPARE(qtPlattform(gewaehlt, xAnzeige, waylandAnzeige, sitzungsart), plattform);
    }
};

QTEST_GUILESS_MAIN(TestPlattformwahl)
#include "tst_plattformwahl.moc"
