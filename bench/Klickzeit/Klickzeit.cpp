// Click-to-result time of "Winkel berechnen", in-process on the offscreen platform: a
// mouse click on the button through QTest, timed from just before the press to the
// moment the result field's text is set (its textChanged), and to the click's return.
// The width alternates between two values so that every click changes the result.
#include "Formular/Formular.h"
#include "Plattform/Anwendung.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

double mikrosekunden(Uhr::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

void ausgeben(const char* was, std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    auto anteil = [&](double p) {
        return werte[static_cast<size_t>(p * double(werte.size() - 1))];
    };
    std::printf("  %-30s median %7.1f us   p99 %7.1f us   max %8.1f us\n", was, anteil(0.5),
                anteil(0.99), werte.back());
}

} // namespace

int main() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Anwendung anwendung("klickzeit");
    Tfrm fenster;
    fenster.anzeigen();
    if (!QTest::qWaitForWindowExposed(&fenster))
        return 1;

    auto* knopf = fenster.findChild<QPushButton*>(QStringLiteral("btn_1"));
    auto* ergebnis = fenster.findChild<QLineEdit*>(QStringLiteral("edt_1"));
    auto* breite = fenster.findChild<QLineEdit*>(QStringLiteral("edt_2"));
    auto* abstand = fenster.findChild<QLineEdit*>(QStringLiteral("edt_3"));
    if (!knopf || !ergebnis || !breite || !abstand) {
        std::fprintf(stderr, "klickzeit: the calculator window lacks btn_1 or edt_1..3\n");
        return 1;
    }

    Uhr::time_point gesetzt;
    QObject::connect(ergebnis, &QLineEdit::textChanged, [&] { gesetzt = Uhr::now(); });
    abstand->setText(QStringLiteral("10"));
    const QString breiten[] = {QStringLiteral("5"), QStringLiteral("4")};
    const QString winkel[] = {QStringLiteral("27"), QStringLiteral("22")};

    constexpr int aufwaermen = 1000, klicks = 20000;
    std::vector<double> bisErgebnis, bisRueckkehr;
    bisErgebnis.reserve(klicks);
    bisRueckkehr.reserve(klicks);
    for (int i = 0; i < aufwaermen + klicks; ++i) {
        breite->setText(breiten[i % 2]);
        const auto start = Uhr::now();
        QTest::mouseClick(knopf, Qt::LeftButton);
        const auto zurueck = Uhr::now();
        if (ergebnis->text() != winkel[i % 2]) {
            std::fprintf(stderr, "klickzeit: result %s, expected %s\n",
                         qPrintable(ergebnis->text()), qPrintable(winkel[i % 2]));
            return 1;
        }
        if (i >= aufwaermen) {
            bisErgebnis.push_back(mikrosekunden(gesetzt - start));
            bisRueckkehr.push_back(mikrosekunden(zurueck - start));
        }
    }
    std::printf("Click on \"Winkel berechnen\", %d clicks in-process (goal < 1000 us):\n", klicks);
    ausgeben("press to result text set", bisErgebnis);
    ausgeben("press to release handled", bisRueckkehr);
    return 0;
}
