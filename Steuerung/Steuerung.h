// The window controller: created once when the agreement is accepted, it
// creates the calculator window without an owner, hands it a reference back,
// captions it, places it at (200, 250) and shows it. It owns the window;
// destroying either one destroys the other, once, so the two are one library.
#pragma once

class Tfrm;

// Where a controller's calculator window comes from: a new window without an
// owner, or an error of the Exception family when it cannot be created.
using Rechnerbau = Tfrm* (*)();

// The program's: a new Tfrm.
Tfrm* neuesRechnerfenster();

class Steuerung {
public:
    // Errors while creating the window propagate; nothing is left behind then.
    explicit Steuerung(Rechnerbau bau = neuesRechnerfenster);
    ~Steuerung();
    Steuerung(const Steuerung&) = delete;
    Steuerung& operator=(const Steuerung&) = delete;

private:
    friend class Tfrm;

    Tfrm* formular = nullptr;
};
