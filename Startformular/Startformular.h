// The agreement window and main window for the whole run: the publisher's logo
// and address, the usage agreement and three buttons. Accepting creates the one
// controller, which opens the calculator; closing this window, by "Ablehnen",
// "Programm beenden" or its close box, ends the program.
#pragma once

#include "Plattform/Fenster.h"
#include "ui_Startformular.h"

class Steuerung;

class TfrmStart : public Fenster {
public:
    TfrmStart();

    void clickStart();
    void clickEnde();
    void btnBeendenClick();

    // The controller once the agreement is accepted; kept, never destroyed.
    Steuerung* steuerung = nullptr;

private:
    Ui::frmStart ui;
};

// The program's agreement window, created through the application object.
extern TfrmStart* frmStart;
