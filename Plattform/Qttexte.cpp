/*
 * The application does not own an installed translator; destroying the returned one removes its
 * texts again.
 */
#include "Plattform/Qttexte.h"

#include "Plattform/System.h"

#include <QCoreApplication>

std::unique_ptr<QTranslator> qtTexteAufDeutsch() {
    auto texte = std::make_unique<QTranslator>();
    if (texte->load(QStringLiteral("qtbase_de"), qtTexteOrdner())) {
        QCoreApplication::installTranslator(texte.get());
    }
    return texte;
}
