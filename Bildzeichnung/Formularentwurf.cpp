/*
 * Reads the font height and the strip caption that the pictures need from a Qt Designer form held
 * in the program's resources. lies() walks down the nested widget elements and passes one
 * Formularentwurf along by reference, so that matching properties fill its fields. Each helper
 * consumes the element it was called on up to its end tag, which keeps the recursion in step with
 * the stream reader.
 */
#include "Bildzeichnung/Formularentwurf.h"

#include "Anordnung/Skalierung.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// The caption that names the views of the strip below it.
const QString streifenTitelName = QStringLiteral("lbl_5");

QRect rechteck(QXmlStreamReader& xml) {
    // The values may come in any order: moving the rectangle keeps its size, and setting a size
    // keeps its top left corner.
    QRect r;
    while (xml.readNextStartElement()) {
        // Afterwards the reader stands on the end tag, which bears the same name, so name() can
        // still be compared below.
        const int wert = xml.readElementText().toInt();
        if (xml.name() == u"x")
            r.moveLeft(wert);
        else if (xml.name() == u"y")
            r.moveTop(wert);
        else if (xml.name() == u"width")
            r.setWidth(wert);
        else if (xml.name() == u"height")
            r.setHeight(wert);
    }
    return r;
}

// One <property> of a widget; its value element is read, the rest skipped.
void eigenschaft(QXmlStreamReader& xml, const QString& widget, int tiefe, Formularentwurf& e) {
    const QString name = xml.attributes().value(QLatin1String("name")).toString();
    while (xml.readNextStartElement()) {
        // Depth 1 is the outermost widget; the same property on a nested widget is skipped.
        if (tiefe == 1 && name == QLatin1String(schrifthoeheEigenschaft) && xml.name() == u"number")
            e.schrifthoehe = xml.readElementText().toInt();
        else if (widget == streifenTitelName && name == u"text" && xml.name() == u"string")
            e.streifenTitel = xml.readElementText();
        else if (widget == streifenTitelName && name == u"geometry" && xml.name() == u"rect")
            e.streifenTitelBox = rechteck(xml);
        else
            xml.skipCurrentElement();
    }
}

void widget(QXmlStreamReader& xml, int tiefe, Formularentwurf& e) {
    const QString name = xml.attributes().value(QLatin1String("name")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == u"property")
            eigenschaft(xml, name, tiefe, e);
        else if (xml.name() == u"widget")
            widget(xml, tiefe + 1, e);
        else
            xml.skipCurrentElement();
    }
}

Formularentwurf lies() {
    Formularentwurf e;
    QFile datei(QStringLiteral(":/formularentwurf/Formular.ui"));
    if (!datei.open(QIODevice::ReadOnly))
        qFatal("the calculator's layout is not built in");
    QXmlStreamReader xml(&datei);
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"widget")
                widget(xml, 1, e);
            else
                xml.skipCurrentElement();
        }
    }
    // Zero means "not found" here, and toInt() also yields it for text that is no number.
    if (xml.hasError() || e.schrifthoehe == 0 || e.streifenTitel.isEmpty())
        qFatal("the calculator's layout lacks the font height or %s",
               qPrintable(streifenTitelName));
    return e;
}

} // namespace

const Formularentwurf& formularentwurf() {
    // Parsed on the first call; later calls return the same object.
    static const Formularentwurf entwurf = lies();
    return entwurf;
}
