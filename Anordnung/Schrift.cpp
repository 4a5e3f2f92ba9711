/*
 * Renames the given font to a family Qt resolves through a substitution and sizes it by the
 * screen's logical dpi.
 */
#include "Anordnung/Schrift.h"

#include "Anordnung/Skalierung.h"

#include <QScreen>
#include <QString>

QFont entwurfsschrift(QFont schrift, const QScreen* bildschirm) {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), ersatzschrift);
    schrift.setFamily(QStringLiteral("MS Sans Serif"));
    if (bildschirm != nullptr) {
        // At 96 dpi, 14 px becomes 11.
        schrift.setPixelSize(
            schrifthoeheFuerPpi(entwurfsSchrifthoehe, qRound(bildschirm->logicalDotsPerInchY())));
    }
    return schrift;
}
