// The one QApplication of the process. It tells the program when the system's
// locale settings change, so that the decimal separator is read again.
#pragma once

#include <QApplication>

#include <functional>

class QtAnwendung : public QApplication {
public:
    QtAnwendung(int& argc, char** argv, std::function<void()> beiGebietsschemawechsel);

protected:
    bool event(QEvent* ereignis) override;

private:
    std::function<void()> beiGebietsschemawechsel_;
};
