/*
 * Wires the window's two buttons to a calculation and to closing. The calculation takes its input
 * from the fields as raw text and writes its outcome back into them, so no input is stored
 * elsewhere.
 */
#include "Formular/Formular.h"

#include "Plattform/Anwendung.h"
#include "Steuerung/Steuerung.h"
#include "Winkelberechnung/Winkelberechnung.h"
#include "ui_Formular.h"

namespace {

// Like a native edit field, a text that does not fit shows its beginning.
void setzeText(QLineEdit* feld, const QString& text) {
    feld->setText(text);
    feld->setCursorPosition(0);
}

} // namespace

Tfrm::Tfrm() : ui(std::make_unique<Ui::frm>()) {
    ui->setupUi(this);
    passeEntwurfAn();
    // The button pointers are set only by setupUi, so connecting has to come after it.
    verbinde(ui->btn_1, &Tfrm::btn_1Click);
    verbinde(ui->btn_2, &Tfrm::btn_2Click);
}

Tfrm::~Tfrm() {
    // The controller's destructor must not destroy this window a second time.
    if (Steuerung* s = steuerung) {
        // Both links are cut before the delete, while s still holds the controller.
        steuerung = nullptr;
        s->formular = nullptr;
        delete s;
    }
}

void Tfrm::setSteuerung(Steuerung* neueSteuerung) {
    steuerung = neueSteuerung;
}

void Tfrm::setTitel(const QString& titel) {
    setWindowTitle(titel);
}

void Tfrm::setPosition(int links, int oben) {
    move(links, oben);
}

void Tfrm::anzeigen() {
    show();
    // show() alone would leave an already visible window behind others.
    raise();
    activateWindow();
}

void Tfrm::btn_1Click() {
    const Winkelergebnis ergebnis =
        berechneWinkel(ui->edt_3->text().toStdString(), ui->edt_2->text().toStdString(),
                       Anwendung::instanz().dezimaltrenner());
    if (ergebnis.istBreiteNull()) {
        // A zero width has no angle: the message takes its place and the width field is reset,
        // while edt_3 keeps its text.
        setzeText(ui->edt_1, QStringLiteral("Breite ?"));
        setzeText(ui->edt_2, QStringLiteral(" 0 "));
    } else {
        setzeText(ui->edt_1, QString::number(ergebnis.winkel()));
    }
}

void Tfrm::btn_2Click() {
    close();
}
