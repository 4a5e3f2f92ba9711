#include "Plattform/Fenster.h"

#include "Laufzeit/Fehler.h"
#include "Plattform/Anwendung.h"
#include "Plattform/Skalierung.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Font heights in the layouts are character heights in pixels at 120 ppi, kept
// in this property because a Designer font knows only point sizes.
constexpr const char* schrifthoeheEigenschaft = "schrifthoehe";
constexpr const char* handlerEigenschaft = "onClick";
constexpr const char* blankenEigenschaft = "blankenEinpassen";

void zeichneVerteilt(QLabel* label) {
    QPainter maler(label);
    maler.setFont(label->font());
    maler.setPen(label->palette().color(label->foregroundRole()));
    const int grundlinie = label->fontMetrics().ascent();
    for (const Textteil& teil :
         verteilteTeile(label->text(), label->fontMetrics(), label->width())) {
        maler.drawText(QPointF(teil.x, grundlinie), teil.text);
    }
}

} // namespace

QList<Textteil> verteilteTeile(const QString& text, const QFontMetrics& masse, int breite) {
    static const QRegularExpression teilMuster(QStringLiteral("[^ ]+(?: [^ ]+)*"));
    QList<Textteil> teile;
    QList<int> natuerlich;
    int ende = 0;
    int teilbreiten = 0;
    for (const QRegularExpressionMatch& treffer : teilMuster.globalMatch(text)) {
        teile.append({treffer.captured(), 0});
        natuerlich.append(masse.horizontalAdvance(text.left(treffer.capturedStart())));
        ende = masse.horizontalAdvance(text.left(treffer.capturedEnd()));
        teilbreiten += masse.horizontalAdvance(treffer.captured());
    }
    const int luecken = ende - teilbreiten;
    const int zuViel = ende - breite;
    const qreal faktor =
        zuViel > 0 && luecken > 0 ? std::max(0.0, 1.0 - qreal(zuViel) / luecken) : 1.0;
    qreal x = 0;
    int natuerlichesX = 0;
    for (qsizetype i = 0; i < teile.size(); ++i) {
        x += (natuerlich[i] - natuerlichesX) * faktor;
        teile[i].x = x;
        const int teilbreite = masse.horizontalAdvance(teile[i].text);
        x += teilbreite;
        natuerlichesX = natuerlich[i] + teilbreite;
    }
    return teile;
}

Fenster::Fenster()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {}

void Fenster::richteEin(const std::vector<Handler>& handler) {
    skaliere();
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        label->setAutoFillBackground(true);
        passeEin(label);
    }
    bindeHandler(handler);
    fokusAufErstesElement();
}

void Fenster::skaliere() {
    const QScreen* bildschirm = screen();
    const int ppi =
        bildschirm ? static_cast<int>(std::lround(bildschirm->logicalDotsPerInchY())) : entwurfsPpi;

    QFont schrift = font();
    schrift.setPixelSize(schrifthoeheFuerPpi(property(schrifthoeheEigenschaft).toInt(), ppi));
    setFont(schrift);
    const int gemessen = QFontMetrics(schrift).height();

    for (QWidget* element : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = element->geometry();
        const int links = skaliert(g.x(), gemessen);
        const int oben = skaliert(g.y(), gemessen);
        const int rechts = skaliert(g.x() + g.width(), gemessen);
        const int unten = skaliert(g.y() + g.height(), gemessen);
        element->setGeometry(links, oben, rechts - links, unten - oben);

        const QVariant eigeneHoehe = element->property(schrifthoeheEigenschaft);
        if (eigeneHoehe.isValid()) {
            QFont eigene = element->font();
            eigene.setPixelSize(skaliert(eigeneHoehe.toInt(), gemessen));
            element->setFont(eigene);
        }
    }
    setFixedSize(skaliert(width(), gemessen), skaliert(height(), gemessen));
}

// The stand-in font runs wider than the one the layouts were drawn with. A
// label too narrow for its text grows to the right, so no caption is ever cut
// off; but a text whose runs of blanks place its parts above something else
// (property "blankenEinpassen") keeps its width: paintEvent narrows those runs.
void Fenster::passeEin(QLabel* label) {
    if (label->property(blankenEigenschaft).toBool()) {
        label->installEventFilter(this);
        return;
    }
    const int breite = label->fontMetrics().horizontalAdvance(label->text());
    if (breite > label->width()) {
        label->resize(breite, label->height());
    }
}

void Fenster::bindeHandler(const std::vector<Handler>& handler) {
    for (QAbstractButton* knopf : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        knopf->installEventFilter(this);
        const QString name = knopf->property(handlerEigenschaft).toString();
        if (name.isEmpty()) {
            continue;
        }
        auto eintrag = std::find_if(handler.begin(), handler.end(),
                                    [&](const Handler& h) { return h.name == name; });
        if (eintrag == handler.end()) {
            throw Exception("Das Fenster '" + objectName().toStdString() +
                            "' kann nicht erzeugt werden: '" + knopf->objectName().toStdString() +
                            "' nennt den Handler '" + name.toStdString() + "', den es nicht gibt");
        }
        connect(knopf, &QAbstractButton::clicked, this,
                [aufruf = eintrag->aufruf] { geschuetzt(aufruf); });
    }
}

void Fenster::fokusAufErstesElement() {
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->window() == this) {
            w->setFocus();
            return;
        }
    }
}

void Fenster::closeEvent(QCloseEvent* ereignis) {
    QWidget::closeEvent(ereignis);
    if (Anwendung::instanz().hauptfenster() == this) {
        Anwendung::instanz().terminate();
    }
}

bool Fenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::Paint) {
        if (auto* label = qobject_cast<QLabel*>(objekt)) {
            zeichneVerteilt(label);
            return true;
        }
    }
    // Outside a QDialog a push button ignores Enter; here it presses the button, as Space does.
    if (ereignis->type() == QEvent::KeyPress && qobject_cast<QAbstractButton*>(objekt)) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            static_cast<QAbstractButton*>(objekt)->click();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}
