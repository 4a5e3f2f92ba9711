// Qt's own texts (the fields' context menus, the standard buttons) in German,
// whatever language the session speaks: the whole interface is German.
#pragma once

#include <QTranslator>

#include <memory>

// Loads Qt's German texts and installs them in the application, which must exist.
// Where they cannot be found, Qt's English ones stay; the translator is returned
// all the same and must live as long as the application.
std::unique_ptr<QTranslator> qtTexteAufDeutsch();
