// Where the decimal separator comes from: the user's locale, one file per system
// (Laufzeit/<system>/Dezimaltrenner.cpp). The separator in use is not kept here;
// the application object reads it at start and again when the system settings
// change, and every conversion is given it as a parameter.
#pragma once

// The separator of the user's locale: exactly one character, else '.'; '.' as
// well when the locale cannot be read. Read anew on every call, so it sees a
// change of the settings. Changes no process-wide locale state.
char32_t dezimaltrennerAusLocale();
