#include "Plattform/Anwendung.h"

#include "Anordnung/Schrift.h"
#include "Laufzeit/Fehler.h"
#include "Laufzeit/Zahlformat.h"
#include "Plattform/Anwendungsfenster.h"
#include "Plattform/Aufloesung.h"
#include "Plattform/Fehlermeldung.h"
#include "Plattform/Plattformwahl.h"
#include "Plattform/System.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QTranslator>

#include <cstdio>

namespace {

Anwendung* aktuelleAnwendung = nullptr;

} // namespace

// Has the application re-read the decimal separator when the system's locale
// settings change.
class Anwendung::QtAnwendung : public QApplication {
public:
    QtAnwendung(Anwendung& anwendung, int& argc, char** argv)
        : QApplication(argc, argv), anwendung_(anwendung) {}

protected:
    bool event(QEvent* ereignis) override {
        if (ereignis->type() == QEvent::LocaleChange) {
            anwendung_.dezimaltrennerNeuLesen();
        }
        return QApplication::event(ereignis);
    }

private:
    Anwendung& anwendung_;
};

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
    qt_ = std::make_unique<QtAnwendung>(*this, argc_, argv_);
    startmeldungenWeitergeben();
    skalenwunschAnwenden(wunsch);
    // The whole interface is German, whatever language the session speaks:
    // Qt's own texts too (the fields' context menus, the standard buttons).
    qtTexte_ = std::make_unique<QTranslator>();
    if (qtTexte_->load(QStringLiteral("qtbase_de"), qtTexteOrdner())) {
        QCoreApplication::installTranslator(qtTexte_.get());
    }
    QApplication::setQuitOnLastWindowClosed(false);
    // One font for everything, the message box included: the windows' own, at
    // this screen's ppi. A second family or size would cost its loading at
    // start-up for nothing.
    QFont schrift = entwurfsschrift(QApplication::font(), QGuiApplication::primaryScreen());
    schriftEinrichten(schrift);
    QApplication::setFont(schrift);
    dezimaltrennerNeuLesen();
    regionseinstellungenBeobachten(*qt_, *this);
    anwendungsfenster_ = std::make_unique<Anwendungsfenster>();
    aktuelleAnwendung = this;
}

Anwendung::~Anwendung() {
    for (auto& fenster : fenster_) {
        delete fenster.data();
    }
    anwendungsfenster_.reset();
    aktuelleAnwendung = nullptr;
}

void Anwendung::setTitel(const QString& titel) {
    titel_ = titel;
    anwendungsfenster_->setTitel(titel);
}

void Anwendung::dezimaltrennerNeuLesen() {
    dezimaltrenner_ = dezimaltrennerAusLocale();
}

Anwendung& Anwendung::instanz() {
    return *aktuelleAnwendung;
}

void Anwendung::run() {
    if (hauptfenster_) {
        switch (startAnzeigeart()) {
        case Anzeigeart::normal:
            hauptfenster_->show();
            break;
        case Anzeigeart::maximiert:
            // Maximised, a fixed-size window fills the screen's work area all the
            // same; restored, it takes its fixed size again (Fenster).
            hauptfenster_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            hauptfenster_->showMaximized();
            break;
        case Anzeigeart::minimiertOhneAktivierung:
            anwendungsfenster_->zeigeMinimiert(hauptfenster_);
            break;
        }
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
    zeigeFehlermeldung(titel_, mitSchlusspunkt(text));
}
