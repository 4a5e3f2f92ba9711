// The base of both windows. A window class calls its uic setupUi(), then
// passeEntwurfAn(), which scales the designed layout to the screen and gives labels
// their look, and connects each button to its click handler with verbinde(),
// which runs the handler under geschuetzt(). A fixed dialog border with a close
// box only; Enter and Space press the focused button, Enter in a field and
// Escape do nothing. Closing the application's main window ends the program;
// closing any other window only hides it. A window maximised fills the work area
// in the window colour, its components in place; restored, it has its fixed size
// again. On Windows a window's position is that of its outer rectangle as Windows
// reports it.
#pragma once

#include "Plattform/Anwendung.h"

#include <QAbstractButton>
#include <QWidget>

#include <type_traits>

class QLabel;

class Fenster : public QWidget {
    Q_OBJECT

public:
    void setVisible(bool sichtbar) override;

protected:
    Fenster();

    void passeEntwurfAn();

    // A click on the button runs the window's handler; what the handler throws goes
    // to the application's error handling, and the window stays usable.
    template <class F> void verbinde(QAbstractButton* knopf, void (F::*handler)()) {
        static_assert(std::is_base_of_v<Fenster, F>);
        F* fenster = static_cast<F*>(this);
        connect(knopf, &QAbstractButton::clicked, fenster,
                [fenster, handler] { geschuetzt([&] { (fenster->*handler)(); }); });
    }

    void changeEvent(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void skaliere();
    void passeEin(QLabel* label);
    void fokusAufErstesElement();

    // The client size at this screen's resolution, fixed unless maximised.
    QSize groesse_;
};
