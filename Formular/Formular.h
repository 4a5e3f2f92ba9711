// The calculator window: the user types the distance and the scene width in
// metres and "Winkel berechnen" shows the viewing angle the lens needs. Its
// controller (Steuerung) creates, captions, places and shows it, and owns it;
// destroying either one destroys the other, once. Closing it only hides it.
#pragma once

#include "Plattform/Fenster.h"

#include <memory>

class Steuerung;

namespace Ui {
class frm;
}

class Tfrm : public Fenster {
    Q_OBJECT

public:
    Tfrm();
    ~Tfrm() override;

    void setSteuerung(Steuerung* steuerung);
    void setTitel(const QString& titel);
    // Left, then top edge of the window frame, in screen pixels, never scaled.
    void setPosition(int links, int oben);
    // Shows the window, not modally, in front and active; returns at once.
    void anzeigen();

    void btn_1Click();
    void btn_2Click();

private:
    friend class Steuerung;

    std::unique_ptr<Ui::frm> ui;
    Steuerung* steuerung = nullptr;
};
