// The agreement window and main window for the whole run: the publisher's logo
// and address, the usage agreement and three buttons. Accepting creates the one
// controller, which opens the calculator; closing this window, by "Ablehnen",
// "Programm beenden" or its close box, ends the program.
#pragma once

#include "Plattform/Fenster.h"
#include "Steuerung/Steuerung.h"

#include <memory>

namespace Ui {
class frmStart;
}

class TfrmStart : public Fenster {
    Q_OBJECT

public:
    // The controller it creates on "Akzeptieren" builds its window with rechnerbau.
    explicit TfrmStart(Rechnerbau rechnerbau = neuesRechnerfenster);
    ~TfrmStart() override;

    void clickStart();
    void clickEnde();
    void btnBeendenClick();

    // The controller once the agreement is accepted; kept, never destroyed.
    Steuerung* steuerung = nullptr;

private:
    std::unique_ptr<Ui::frmStart> ui;
    Rechnerbau rechnerbau_;
};

// The program's agreement window, created through the application object.
extern TfrmStart* frmStart;
