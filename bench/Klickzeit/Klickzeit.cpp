// Click-to-result time of "Winkel berechnen", in-process on the offscreen platform: a
// mouse click on the button through QTest, timed from just before the press to the
// moment the result field's text is set (its textChanged), and to the click's return.
// The width alternates between two values so that every click changes the result.
// The thread's CPU time is given too: on a busy machine the wall times include waits for
// the processor, which are no cost of the click.
#include "Fensterbilder/Fensterbilder.h"
#include "Formular/Formular.h"
#include "Plattform/Anwendung.h"

#include "Programmdaten.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

double cpuMikrosekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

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
    Anwendung anwendung(QB_NAME, "klickzeit");
    anwendung.setBildquelle(fensterbild);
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
    std::vector<double> bisErgebnis, bisRueckkehr, prozessor;
    bisErgebnis.reserve(klicks);
    bisRueckkehr.reserve(klicks);
    prozessor.reserve(klicks);
    for (int i = 0; i < aufwaermen + klicks; ++i) {
        breite->setText(breiten[i % 2]);
        const double cpuStart = cpuMikrosekunden();
        const auto start = Uhr::now();
        QTest::mouseClick(knopf, Qt::LeftButton);
        const auto zurueck = Uhr::now();
        const double cpuZurueck = cpuMikrosekunden();
        if (ergebnis->text() != winkel[i % 2]) {
            std::fprintf(stderr, "klickzeit: result %s, expected %s\n",
                         qPrintable(ergebnis->text()), qPrintable(winkel[i % 2]));
            return 1;
        }
        if (i >= aufwaermen) {
            bisErgebnis.push_back(mikrosekunden(gesetzt - start));
            bisRueckkehr.push_back(mikrosekunden(zurueck - start));
            prozessor.push_back(cpuZurueck - cpuStart);
        }
    }
    std::printf("Click on \"Winkel berechnen\", %d clicks in-process (goal < 1000 us):\n", klicks);
    ausgeben("press to result text set", bisErgebnis);
    ausgeben("press to release handled", bisRueckkehr);
    ausgeben("the same, thread CPU time", prozessor);
    return 0;
}
