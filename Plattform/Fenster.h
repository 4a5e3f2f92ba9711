// The base of both windows. A window class calls its uic setupUi() and then
// richteEin(), which scales the designed layout to the screen, gives labels
// their look, binds each button's click handler by the name the layout names
// in its "onClick" property and runs every handler under geschuetzt(). A fixed
// dialog border with a close box only; Enter and Space press the focused
// button, Enter in a field and Escape do nothing. Closing the application's
// main window ends the program; closing any other window only hides it. A window
// maximised fills the work area in the window colour, its components in place;
// restored, it has its fixed size again. On Windows a window's position is that of
// its outer rectangle as Windows reports it.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QLabel;

class Fenster : public QWidget {
    Q_OBJECT

public:
    void setVisible(bool sichtbar) override;

protected:
    Fenster();

    template <class F>
    void richteEin(std::initializer_list<std::pair<const char*, void (F::*)()>> handler) {
        std::vector<Handler> tabelle;
        for (const auto& [name, methode] : handler) {
            tabelle.push_back({QString::fromLatin1(name),
                               [this, methode = methode] { (static_cast<F*>(this)->*methode)(); }});
        }
        richteEin(tabelle);
    }

    void changeEvent(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Handler {
        QString name;
        std::function<void()> aufruf;
    };

    void richteEin(const std::vector<Handler>& handler);
    void skaliere();
    void passeEin(QLabel* label);
    void bindeHandler(const std::vector<Handler>& handler);
    void fokusAufErstesElement();

    // The client size at this screen's resolution, fixed unless maximised.
    QSize groesse_;
};
