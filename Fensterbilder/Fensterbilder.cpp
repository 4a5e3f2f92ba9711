/*
 * Picks a picture's source by the window's text height: a built-in copy first, then a drawing, and
 * the named file when neither exists.
 */
#include "Fensterbilder/Fensterbilder.h"

#include "Anordnung/Skalierung.h"
#include "Bildzeichnung/Bilddateien.h"
#include "Plattform/Bild.h"

#include <QFile>
#include <QFileInfo>

QImage fensterbild(const QString& datei, const QFont& fensterschrift) {
    const int hoehe = texthoehe(fensterschrift);
    const QFileInfo info(datei);
    // Only files directly in :/bilder are swapped, not those in its subfolders.
    if (hoehe == entwurfsTexthoehe || info.path() != QLatin1String(":/bilder")) {
        return bildLesen(datei);
    }
    // At text height 20, :/bilder/a.png becomes :/bilder/20/a.png.
    const QString eingebaut = QStringLiteral(":/bilder/%1/%2").arg(hoehe).arg(info.fileName());
    if (QFile::exists(eingebaut)) {
        return bildLesen(eingebaut);
    }
    for (const Bilddatei& bild : bilddateien()) {
        if (info.fileName() == QLatin1String(bild.name)) {
            return bild.zeichnen(fensterschrift);
        }
    }
    return bildLesen(datei);
}
