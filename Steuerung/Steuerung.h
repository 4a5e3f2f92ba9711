// The window controller: created once when the agreement is accepted, it
// creates the calculator window without an owner, hands it a reference back,
// captions it, places it at (200, 250) and shows it. It owns the window;
// destroying either one destroys the other, once.
#pragma once

class Tfrm;

class Steuerung {
public:
    // Errors while creating the window propagate; nothing is left behind then.
    Steuerung();
    ~Steuerung();
    Steuerung(const Steuerung&) = delete;
    Steuerung& operator=(const Steuerung&) = delete;

private:
    friend class Tfrm;

    Tfrm* formular = nullptr;
};
