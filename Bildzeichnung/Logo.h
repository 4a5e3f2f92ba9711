// The publisher's logo and the application icon.
#pragma once

#include <QImage>
#include <QSize>

QImage zeichneLogo(QSize groesse);
QImage zeichneSymbol(int kante);
