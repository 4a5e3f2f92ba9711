#include "Plattform/Aufloesung.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <qpa/qwindowsysteminterface.h>

#include <cmath>
#include <optional>

namespace {

// The resolution a scale of 1 stands for on every desktop Qt runs on.
constexpr double grundPpi = 96.0;

std::optional<double> positiveZahl(QStringView text) {
    bool ok = false;
    const double wert = text.toDouble(&ok);
    return ok && wert > 0 ? std::optional(wert) : std::nullopt;
}

// The factor QT_SCREEN_SCALE_FACTORS gives this screen, read as Qt reads it:
// entries without a name count by their place in the list.
std::optional<double> bildschirmfaktor(const QString& angabe, int nummer, const QString& name) {
    const QStringList eintraege = angabe.split(u';');
    for (int i = 0; i < eintraege.size(); ++i) {
        const QStringView eintrag(eintraege[i]);
        const qsizetype gleich = eintrag.lastIndexOf(u'=');
        if (gleich < 0 ? i == nummer : eintrag.left(gleich) == name) {
            if (auto faktor = positiveZahl(eintrag.mid(gleich + 1))) {
                return faktor;
            }
        }
    }
    return std::nullopt;
}

} // namespace

Skalenwunsch skalenwunschUebernehmen() {
    Skalenwunsch wunsch;
    if (auto faktor = positiveZahl(qEnvironmentVariable("QT_SCALE_FACTOR"))) {
        wunsch.faktor = *faktor;
    }
    wunsch.bildschirmfaktoren = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
    wunsch.physisch = qEnvironmentVariableIntValue("QT_USE_PHYSICAL_DPI") > 0;
    // QT_AUTO_SCREEN_SCALE_FACTOR only asks for the scale the desktop's ppi
    // already gives; it goes so that no Qt version reads it a second time.
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_USE_PHYSICAL_DPI",
                             "QT_AUTO_SCREEN_SCALE_FACTOR"}) {
        qunsetenv(name);
    }
    return wunsch;
}

double ppiMitWunsch(const Skalenwunsch& wunsch, double logischePpi, double physischePpi,
                    int bildschirmNummer, const QString& bildschirmName) {
    double ppi = wunsch.physisch ? std::round(physischePpi) : logischePpi;
    if (auto faktor =
            bildschirmfaktor(wunsch.bildschirmfaktoren, bildschirmNummer, bildschirmName)) {
        ppi = grundPpi * *faktor;
    }
    return ppi * wunsch.faktor;
}

void skalenwunschAnwenden(const Skalenwunsch& wunsch) {
    if (wunsch.leer()) {
        return;
    }
    const QList<QScreen*> bildschirme = QGuiApplication::screens();
    for (int i = 0; i < bildschirme.size(); ++i) {
        QScreen* bildschirm = bildschirme[i];
        const double ppi = ppiMitWunsch(wunsch, bildschirm->logicalDotsPerInchY(),
                                        bildschirm->physicalDotsPerInch(), i, bildschirm->name());
        // The way a desktop tells Qt of a new resolution, so fonts, styles and
        // the layouts all see the same one.
        QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(bildschirm, ppi, ppi);
    }
    QWindowSystemInterface::flushWindowSystemEvents();
}
