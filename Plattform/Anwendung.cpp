#include "Plattform/Anwendung.h"

#include "Laufzeit/Dezimaltrenner.h"
#include "Laufzeit/Fehler.h"
#include "Plattform/Anwendungsschrift.h"
#include "Plattform/Aufloesung.h"
#include "Plattform/Fehlermeldung.h"
#include "Plattform/QtAnwendung.h"
#include "Plattform/Qttexte.h"
#include "Plattform/Startmeldungen.h"
#include "Plattform/System.h"
#include "Plattform/Taskleisteneintrag.h"

#include <cstdio>

namespace {

Anwendung* aktuelleAnwendung = nullptr;

} // namespace

QString mitSchlusspunkt(const QString& meldung) {
    // A surrogate half stands for a code point above 0xFFFF, so comparing the
    // last UTF-16 unit gives the same answer as comparing the code point.
    if (!meldung.isEmpty() && meldung.back().unicode() > u'.') {
        return meldung + u'.';
    }
    return meldung;
}

Anwendung::Anwendung(const char* name, const char* aufruf) : name_(name) {
    // The layouts scale themselves by the screen's ppi; Qt's own scaling would apply twice.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    argv_[0] = const_cast<char*>(aufruf != nullptr ? aufruf : name);
    argv_[1] = nullptr;
    plattformWaehlen();
    const Skalenwunsch wunsch = skalenwunschUebernehmen();
    startmeldungenZurueckhalten(name);
    qt_ = std::make_unique<QtAnwendung>(argc_, argv_, [this] { dezimaltrennerNeuLesen(); });
    startmeldungenWeitergeben();
    skalenwunschAnwenden(wunsch);
    qtTexte_ = qtTexteAufDeutsch();
    QApplication::setQuitOnLastWindowClosed(false);
    anwendungsschriftSetzen();
    dezimaltrennerNeuLesen();
    regionseinstellungenBeobachten(*qt_, *this);
    eintrag_ = std::make_unique<Taskleisteneintrag>();
    aktuelleAnwendung = this;
}

Anwendung::~Anwendung() {
    for (auto& fenster : fenster_) {
        delete fenster.data();
    }
    eintrag_.reset();
    aktuelleAnwendung = nullptr;
}

void Anwendung::setTitel(const QString& titel) {
    titel_ = titel;
    eintrag_->setTitel(titel);
}

void Anwendung::dezimaltrennerNeuLesen() {
    dezimaltrenner_ = dezimaltrennerAusLocale();
}

Anwendung& Anwendung::instanz() {
    return *aktuelleAnwendung;
}

void Anwendung::run() {
    if (hauptfenster_) {
        hauptfensterZeigen(*hauptfenster_, startAnzeigeart(), *eintrag_);
    }
    QApplication::exec();
}

void Anwendung::terminate() {
    QApplication::quit();
}

void Anwendung::handleException(std::exception_ptr fehler) noexcept {
    try {
        if (QWidget* greifer = QWidget::mouseGrabber()) {
            greifer->releaseMouse();
        }
        try {
            std::rethrow_exception(fehler);
        } catch (const EAbort&) {
            // The silent kind: the action was abandoned on purpose.
        } catch (const std::exception& e) {
            showException(e);
        } catch (...) {
            zeigeMeldung(QStringLiteral("Unbekannter Fehler"));
        }
    } catch (...) {
        // Not even the message box could be shown; the error must not vanish silently.
        std::fprintf(stderr, "%s: Fehler konnte nicht angezeigt werden\n", name_);
    }
}

void Anwendung::showException(const std::exception& fehler) {
    zeigeMeldung(QString::fromUtf8(fehler.what()));
}

void Anwendung::zeigeMeldung(const QString& text) {
    zeigeFehlermeldung(titel_, mitSchlusspunkt(text), *eintrag_);
}
