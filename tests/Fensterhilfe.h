// Shared by the window tests: a main() that builds the application object the
// program builds, and a catcher that closes every message box as soon as it is
// shown and records what it showed.
#pragma once

#include "Plattform/Anwendung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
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

#define QB_FENSTERTEST_MAIN(Testklasse)                                                            \
    int main(int argc, char** argv) {                                                              \
        Anwendung anwendung(argv[0]);                                                              \
        anwendung.setTitel(QStringLiteral("Quelvo-Brisalo"));                                      \
        Testklasse test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
