#include "Startformular/Startformular.h"

#include "ui_Startformular.h"

TfrmStart* frmStart = nullptr;

TfrmStart::TfrmStart(Rechnerbau rechnerbau)
    : ui(std::make_unique<Ui::frmStart>()), rechnerbau_(rechnerbau) {
    ui->setupUi(this);
    passeEntwurfAn();
    verbinde(ui->btnStart, &TfrmStart::clickStart);
    verbinde(ui->btnEnde, &TfrmStart::clickEnde);
    verbinde(ui->btnBeenden, &TfrmStart::btnBeendenClick);
    // The designed screen position of the frame, the same on every screen.
    move(346, 218);
}

TfrmStart::~TfrmStart() = default;

void TfrmStart::clickStart() {
    // No focused control until the window is active again, when Qt gives the
    // focus to the first enabled one. Disabling the focused button would move
    // the focus on at once, and a second Enter would press "Programm beenden".
    if (QWidget* fokus = focusWidget()) {
        fokus->clearFocus();
    }
    ui->btnStart->setEnabled(false);
    ui->btnEnde->setEnabled(false);
    steuerung = new Steuerung(rechnerbau_);
}

void TfrmStart::clickEnde() {
    close();
}

void TfrmStart::btnBeendenClick() {
    close();
}
