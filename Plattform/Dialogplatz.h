// Where a dialog goes before it shows: the frame the window manager will put
// around it, and that whole frame kept on the screen's work area.
#pragma once

#include <QMargins>

class QWidget;

// The frame around `dialog`, side by side: the one its owner shows, which the
// dialog gets too, since it is not framed before it shows; where Qt knows the
// dialog's own already (Windows, once the native window exists), that one where
// it is wider.
QMargins fensterrahmen(const QWidget& dialog);

// QDialog keeps the place it gives a dialog inside the work area, not the frame
// around it: on X11 a dialog as wide as the work area goes to its left edge with
// the frame's edge beside the screen, and a tall one up to the top edge with its
// title bar above it. So the frame goes around the client area where the dialog
// will show and, where it would cross an edge, is moved in as little as it takes.
// A dialog that fits stays where QDialog put it.
void rahmenAufDenBildschirm(QWidget& dialog);
