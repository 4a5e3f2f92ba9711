/*
 * Derives the font from the application's current one and the primary screen, then installs it
 * application-wide.
 */
#include "Plattform/Anwendungsschrift.h"

#include "Anordnung/Schrift.h"
#include "Plattform/System.h"

#include <QApplication>
#include <QFont>

void anwendungsschriftSetzen() {
    QFont schrift = entwurfsschrift(QApplication::font(), QGuiApplication::primaryScreen());
    schriftEinrichten(schrift);
    QApplication::setFont(schrift);
}
