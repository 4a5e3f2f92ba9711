/*
 * Runs the callback before QApplication handles the locale change, then passes the event on; an
 * empty callback would throw when called.
 */
#include "Plattform/QtAnwendung.h"

#include <QEvent>

#include <utility>

QtAnwendung::QtAnwendung(int& argc, char** argv, std::function<void()> beiGebietsschemawechsel)
    : QApplication(argc, argv), beiGebietsschemawechsel_(std::move(beiGebietsschemawechsel)) {}

bool QtAnwendung::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::LocaleChange) {
        beiGebietsschemawechsel_();
    }
    return QApplication::event(ereignis);
}
