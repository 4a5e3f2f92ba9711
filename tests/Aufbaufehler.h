// The window tests' own erzeugeRechnerfenster(), linked in place of the
// program's: it builds the real calculator window, or, while rechnerScheitert
// is set, fails as the platform does when it cannot create a window.
#pragma once

extern bool rechnerScheitert;
