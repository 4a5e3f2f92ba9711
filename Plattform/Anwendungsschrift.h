// One font for everything, the message box included: the windows' own, at the
// primary screen's ppi. A second family or size would cost its loading at
// start-up for nothing.
#pragma once

// Makes the windows' font the application's; the application must exist.
void anwendungsschriftSetzen();
