// Shared by the window tests: a main() that builds the application object the
// program builds, and a catcher that closes every message box as soon as it is
// shown and records what it showed.
#pragma once

#include "Plattform/Anwendung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QList>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QtTest>

struct Meldung {
    QString titel;
    QString text;
    QMessageBox::Icon symbol;
    int knoepfe;
    Qt::TextFormat format;
    Qt::WindowModality modalitaet;
};

class Meldungsfaenger : public QObject {
public:
    Meldungsfaenger() {
        connect(&takt_, &QTimer::timeout, this, &Meldungsfaenger::pruefe);
        takt_.start(5);
    }

    QList<Meldung> meldungen;

    QStringList texte() const {
        QStringList liste;
        for (const Meldung& m : meldungen) {
            liste << m.text;
        }
        return liste;
    }

private:
    void pruefe() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        meldungen.append({box->windowTitle(), box->text(), box->icon(),
                          static_cast<int>(box->buttons().size()), box->textFormat(),
                          box->windowModality()});
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->close();
        }
    }

    QTimer takt_;
};

inline int ppi() {
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

// The designed geometry at 120 ppi, or the one the scaling rule gives at 96
// ppi (every edge × 12/16, halves away from zero), worked out by hand.
inline QRect nachPpi(const QRect& bei120, const QRect& bei96) {
    return ppi() == 96 ? bei96 : bei120;
}

// The layout tables: a row per component with its class, its geometry at the
// ppi the test runs at, and its caption or text.
inline void layoutSpalten() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("art");
    QTest::addColumn<QRect>("geometrie");
    QTest::addColumn<QString>("text");
}

inline void layoutZeile(const char* name, const char* art, QRect bei120, QRect bei96,
                        const QString& text = QString()) {
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(art)
                        << nachPpi(bei120, bei96) << text;
}

#define QB_FENSTERTEST_MAIN(Testklasse)                                                            \
    int main(int argc, char** argv) {                                                              \
        Anwendung anwendung(argv[0]);                                                              \
        anwendung.setTitel(QStringLiteral("Quelvo-Brisalo"));                                      \
        Testklasse test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
