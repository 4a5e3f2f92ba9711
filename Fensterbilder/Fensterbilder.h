// The pictures the windows show. A layout names a picture as drawn for the
// design (text height 16, 120 ppi). A window whose layout was scaled to another
// text height shows the same picture made for its height instead: built into
// the program for the common screens (the folders named after their text
// height), drawn (Bildzeichnung/) when first shown on any other.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

// The picture for the file `datei` in a window whose layout was scaled to the
// window font `fensterschrift`. A file that is not one of the program's own
// pictures shows as it is. The program hands it to its windows (Anwendung::setBildquelle).
QImage fensterbild(const QString& datei, const QFont& fensterschrift);
