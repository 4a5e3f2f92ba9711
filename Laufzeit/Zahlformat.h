// The decimal separator that number texts are read with. It comes from the
// user's locale when the program starts and again when the system settings
// change (the window platform calls dezimaltrennerNeuLesen() then);
// setDezimaltrenner() sets a given one. One Unicode character, never more.
#pragma once

// The separator in use. Until it is set or read, the locale's.
char32_t dezimaltrenner();

// Sets the separator; a value that is no Unicode character falls back to '.'.
void setDezimaltrenner(char32_t zeichen);

// The separator of the user's locale: exactly one character, else '.'; '.' as
// well when the locale cannot be read. Changes no process-wide locale state.
// (Laufzeit/<system>/Gebietsschema.cpp)
char32_t dezimaltrennerAusLocale();

// Reads the separator from the user's locale again and uses it from now on.
void dezimaltrennerNeuLesen();
