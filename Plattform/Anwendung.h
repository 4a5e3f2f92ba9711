// The application object: the one QApplication of the process, the application
// title, the windows created through it (the first one is the main window, and
// closing it ends the program) and the one way errors are shown to the user.
// Handlers run inside geschuetzt(), so no error ever unwinds through Qt's frames.
#pragma once

#include "Plattform/Bild.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <memory>
#include <utility>
#include <vector>

class Taskleisteneintrag;
class QtAnwendung;
class QTranslator;

// The text with a full stop appended when its last character's code is above
// the full stop's (0x2E): letters, digits, "?" and umlauts get one; ".", "!",
// ")", a blank and the empty text get none.
QString mitSchlusspunkt(const QString& meldung);

class Anwendung {
public:
    // `name` is the program's own, which begins every line it writes to stderr.
    // Only `aufruf`, the program name on the command line (or `name`), reaches
    // Qt: no command-line option changes behaviour. When no display can be
    // opened, says so in one line on stderr and ends the process with exit code 1.
    Anwendung(const char* name, const char* aufruf);
    ~Anwendung();
    Anwendung(const Anwendung&) = delete;
    Anwendung& operator=(const Anwendung&) = delete;

    // The one that exists while the program runs. Everything that lives as long as
    // the application (the task-bar entry, the pictures' source, the separator) is
    // reached through it.
    static Anwendung& instanz();

    // The title of the program's task-bar entry and of its message boxes.
    void setTitel(const QString& titel);

    // The program's one entry in the desktop's task bar.
    Taskleisteneintrag& eintrag() const { return *eintrag_; }

    // Where the windows' pictures come from at their scale; none until the program
    // sets it, and a picture then shows its file as it is (Plattform/Bild.h).
    Bild::Quelle bildquelle() const { return bildquelle_; }
    void setBildquelle(Bild::Quelle quelle) { bildquelle_ = quelle; }

    // The decimal separator the typed numbers are read with: the user's locale's,
    // read at start and again by dezimaltrennerNeuLesen() whenever the regional
    // settings change, until it is set otherwise.
    char32_t dezimaltrenner() const { return dezimaltrenner_; }
    void setDezimaltrenner(char32_t zeichen) { dezimaltrenner_ = zeichen; }
    void dezimaltrennerNeuLesen();

    // Creates a window the application owns; the first one is the main window.
    template <class T> void createForm(T*& referenz) {
        auto fenster = std::make_unique<T>();
        fenster_.emplace_back(fenster.get());
        if (!hauptfenster_) {
            hauptfenster_ = fenster.get();
        }
        referenz = fenster.release();
    }

    QWidget* hauptfenster() const { return hauptfenster_; }

    // Shows the main window and runs the message loop until terminate().
    void run();
    void terminate();

    // Called with the error a handler raised: releases the mouse, swallows
    // EAbort, shows everything else. Never throws.
    void handleException(std::exception_ptr fehler) noexcept;

private:
    void showException(const std::exception& fehler);
    void zeigeMeldung(const QString& text);

    const char* name_;
    QString titel_;
    char32_t dezimaltrenner_ = U'.';
    Bild::Quelle bildquelle_ = nullptr;
    int argc_ = 1;
    char* argv_[2];
    std::unique_ptr<QtAnwendung> qt_;
    std::unique_ptr<QTranslator> qtTexte_;
    std::unique_ptr<Taskleisteneintrag> eintrag_;
    std::vector<QPointer<QWidget>> fenster_;
    QPointer<QWidget> hauptfenster_;
};

// Runs a handler; whatever it throws goes to the application's error handling.
template <class F> void geschuetzt(F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
    } catch (...) {
        Anwendung::instanz().handleException(std::current_exception());
    }
}
