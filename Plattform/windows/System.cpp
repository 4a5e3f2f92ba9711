#include "Plattform/System.h"

#include "Plattform/Anwendung.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include <cwchar>

#include <windows.h>

namespace {

// The control panel tells every window of a change to the regional settings with
// WM_SETTINGCHANGE "intl"; Qt passes it on as no event of its own.
class Regionseinstellungen : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override {
        const auto* msg = static_cast<const MSG*>(nachricht);
        if (art == "windows_generic_MSG" && msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
            std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"intl") == 0) {
            anwendung->dezimaltrennerNeuLesen();
        }
        return false;
    }

    // The application whose separator a change concerns.
    Anwendung* anwendung = nullptr;
};

} // namespace

Anzeigeart startAnzeigeart() {
    STARTUPINFOW start{};
    start.cb = sizeof(start);
    GetStartupInfoW(&start);
    if (start.dwFlags & STARTF_USESHOWWINDOW) {
        return anzeigeartAusStartwert(start.wShowWindow);
    }
    return Anzeigeart::normal;
}

// A static program has no translations folder: it carries them.
QString qtTexteOrdner() {
    return QStringLiteral(":/qttexte");
}

void schriftEinrichten(QFont& schrift) {
    // Windows has no Liberation Sans: the program carries the font its layouts were
    // measured in, so captions and fields fit there as they do on Linux.
    QFontDatabase::addApplicationFont(QStringLiteral(":/schrift/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/schrift/LiberationSans-Bold.ttf"));
    // Set with the font's own advances, as on Linux: hinted to whole pixels,
    // captions come out wider than measured and lose their blanks.
    schrift.setHintingPreference(QFont::PreferVerticalHinting);
}

void regionseinstellungenBeobachten(QApplication& qt, Anwendung& anwendung) {
    static Regionseinstellungen regionseinstellungen;
    regionseinstellungen.anwendung = &anwendung;
    qt.installNativeEventFilter(&regionseinstellungen);
}

// Windows has one platform, whatever DISPLAY says (an X server for WSL sets it).
// System-wide DPI awareness, as the manifest declares: the layouts scale once, by
// the display setting the program starts under. Text drawn by FreeType, as on
// Linux, where the layouts were measured. Qt separates a platform's options with
// colons; it takes "a=1,b=2" as one option and drops it.
void plattformWaehlen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "windows:dpiawareness=1:fontengine=freetype");
    }
}
