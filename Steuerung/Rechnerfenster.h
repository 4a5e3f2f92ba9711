// Where the controller gets its calculator window from. A file and a definition
// of their own, so that the link decides which one a program gets: every
// program of this tree links Rechnerfenster.cpp, unless it defines
// erzeugeRechnerfenster() itself.
#pragma once

class Tfrm;

// A new calculator window without an owner. Errors while creating it propagate.
Tfrm* erzeugeRechnerfenster();
