/*
 * Collects Qt's messages in a process-wide list through a message handler. A fatal message turns
 * the list into a short text on stderr and ends the process; otherwise the second public call
 * restores the former handler and replays the list in order. That call relies on the handler the
 * first one saved.
 */
#include "Plattform/Startmeldungen.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Owns copies of the strings, since the pointers in Qt's context need not outlive the handler
// call.
struct Meldung {
    QtMsgType art;
    QByteArray datei;
    int zeile;
    QByteArray funktion;
    QByteArray kategorie;
    QString text;
};

std::vector<Meldung>& zurueckgehalten() {
    static std::vector<Meldung> meldungen;
    return meldungen;
}

QtMessageHandler bisherigerEmpfaenger = nullptr;
// Only the pointer is kept, so the caller's string must outlive the holding back.
const char* zurueckhaltenderName = "";

// A platform that cannot open its display ends in a fatal message (and abort(),
// a core dump); the warnings before it say why in Qt's words.
void beimAufbau(QtMsgType art, const QMessageLogContext& kontext, const QString& text) {
    if (art == QtFatalMsg) {
        QStringList warnungen;
        for (const Meldung& m : zurueckgehalten()) {
            if (m.art != QtDebugMsg) {
                warnungen.append(m.text);
            }
        }
        const QString meldung =
            ohneAnzeigeMeldung(QString::fromUtf8(zurueckhaltenderName), warnungen, text);
        std::fputs(meldung.toLocal8Bit().constData(), stderr);
        std::_Exit(1);
    }
    zurueckgehalten().push_back(
        {art, kontext.file, kontext.line, kontext.function, kontext.category, text});
}

} // namespace

QString ohneAnzeigeMeldung(const QString& programmname, const QStringList& warnungen,
                           const QString& qtMeldung) {
    QStringList gruende;
    for (const QString& warnung : warnungen) {
        gruende.append(warnung.simplified());
    }
    QString grund = gruende.join(QStringLiteral("; "));
    if (grund.isEmpty()) {
        // "No display. Try again." becomes "No display."; the cut drops the full stop, so it is
        // added back.
        grund = qtMeldung.section(u'.', 0, 0).simplified() + u'.';
    }
    return programmname + QStringLiteral(": Es konnte keine Anzeige geöffnet werden.\n") + grund +
           u'\n';
}

void startmeldungenZurueckhalten(const char* programmname) {
    zurueckhaltenderName = programmname;
    bisherigerEmpfaenger = qInstallMessageHandler(beimAufbau);
}

void startmeldungenWeitergeben() {
    // Must come before the loop: beimAufbau would otherwise append to the list being iterated.
    qInstallMessageHandler(bisherigerEmpfaenger);
    for (const Meldung& m : zurueckgehalten()) {
        const QMessageLogContext kontext(m.datei.constData(), m.zeile, m.funktion.constData(),
                                         m.kategorie.constData());
        qt_message_output(m.art, kontext, m.text);
    }
    zurueckgehalten().clear();
}
