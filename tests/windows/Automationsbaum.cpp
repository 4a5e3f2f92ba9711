// automationsbaum TITEL: the tree below the top-level window with exactly that title as a
// Windows screen reader walks it, through UI Automation (IUIAutomation), one line per
// element in the walk's order, the window itself first:
//   {"tiefe":N,"typ":"Button","name":"…","aufruf":…,"wert":…}
// tiefe: 0 for the window, 1 for its children, …; typ: the control type's name (its
// number where this program knows no name); name: the element's name, "" for none.
// aufruf: whether the element offers the Invoke pattern, true or false; wert: false
// without the Value pattern, with it {"text":"…","nurLesen":true|false}, its value and
// whether it is read-only. Where the request for a pattern fails, its code instead
// ("0x80004001"). Output in UTF-8, every line a JSON object.
// Exit code 1 when there is no such window or UI Automation fails, 2 on a wrong call.
#include <windows.h>

#include <oleauto.h>
#include <uiautomationclient.h>
#include <wrl/client.h>

#include <cstdio>
#include <string>

namespace uia {

// Debian 12's mingw-w64 (version 10) has UI Automation's numbers but not its client
// interfaces; these are the few this program calls. Only the order of the methods counts
// (it is the interfaces' binary layout): those never called stand in their slots without
// parameters. Our own namespace keeps them apart from those a newer mingw-w64 declares.
// The element is asked for its name and type by their own methods, which Wine 10
// answers; its GetCurrentPropertyValue is a stub.
struct IUIAutomationElement;
struct IUIAutomationCondition : IUnknown {};

struct IUIAutomationTreeWalker : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetParentElement() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFirstChildElement(IUIAutomationElement* element,
                                                           IUIAutomationElement** erstes) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetLastChildElement() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNextSiblingElement(IUIAutomationElement* element,
                                                            IUIAutomationElement** naechstes) = 0;
};

struct IUIAutomationElement : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRuntimeId() = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirst() = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAll() = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirstBuildCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAllBuildCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE BuildUpdatedCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValueEx() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPropertyValue() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPropertyValueEx() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPatternAs(PATTERNID muster, REFIID schnittstelle,
                                                          void** objekt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPatternAs() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPattern(PATTERNID muster, IUnknown** objekt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPattern() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedParent() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedChildren() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentProcessId() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentControlType(int* typ) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentLocalizedControlType() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentName(BSTR* name) = 0;
};

struct IUIAutomation : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CompareElements() = 0;
    virtual HRESULT STDMETHODCALLTYPE CompareRuntimeIds() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElement() = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(HWND fenster,
                                                        IUIAutomationElement** element) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPoint() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElement() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElementBuildCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandleBuildCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPointBuildCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElementBuildCache() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateTreeWalker(IUIAutomationCondition* bedingung,
                                                       IUIAutomationTreeWalker** walker) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ControlViewWalker() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContentViewWalker() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RawViewWalker() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RawViewCondition() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ControlViewCondition() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContentViewCondition() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateCacheRequest() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateTrueCondition(IUIAutomationCondition** bed) = 0;
};

struct IUIAutomationValuePattern : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentValue(BSTR* wert) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentIsReadOnly(BOOL* nurLesen) = 0;
};

constexpr CLSID CLSID_CUIAutomation = {
    0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
constexpr IID IID_IUIAutomation = {
    0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};
constexpr IID IID_IUIAutomationValuePattern = {
    0xa94cd8b1, 0x0844, 0x4cd6, {0x9d, 0x2d, 0x64, 0x05, 0x37, 0xab, 0x39, 0xe9}};

} // namespace uia

namespace {

using Microsoft::WRL::ComPtr;

// The control types a window of ours may hold, by the names UI Automation gives them.
struct Kontrolltyp {
    long nummer;
    const char* name;
};
constexpr Kontrolltyp kontrolltypen[] = {
    {50000, "Button"},      {50002, "CheckBox"},  {50004, "Edit"},     {50006, "Image"},
    {50013, "RadioButton"}, {50014, "ScrollBar"}, {50020, "Text"},     {50025, "Custom"},
    {50026, "Group"},       {50027, "Thumb"},     {50030, "Document"}, {50032, "Window"},
    {50033, "Pane"},        {50037, "TitleBar"},  {50038, "Separator"}};

// As a JSON string.
std::string typname(long nummer) {
    for (const Kontrolltyp& typ : kontrolltypen) {
        if (typ.nummer == nummer) {
            return std::string("\"").append(typ.name).append("\"");
        }
    }
    return std::string("\"").append(std::to_string(nummer)).append("\"");
}

std::string json(const wchar_t* text, int laenge) {
    std::string utf8(static_cast<size_t>(laenge) * 3, '\0');
    utf8.resize(static_cast<size_t>(WideCharToMultiByte(
        CP_UTF8, 0, text, laenge, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr)));
    std::string ergebnis = "\"";
    for (const char z : utf8) {
        if (z == '"' || z == '\\') {
            ergebnis += '\\';
            ergebnis += z;
        } else if (static_cast<unsigned char>(z) < 0x20) {
            char maskiert[8];
            std::snprintf(maskiert, sizeof(maskiert), "\\u%04x", static_cast<unsigned>(z));
            ergebnis += maskiert;
        } else {
            ergebnis += z;
        }
    }
    return ergebnis + "\"";
}

std::string json(BSTR text) {
    return json(text != nullptr ? text : L"", static_cast<int>(SysStringLen(text)));
}

std::string fehlercode(HRESULT code) {
    char text[16];
    std::snprintf(text, sizeof(text), "\"0x%08lx\"", static_cast<unsigned long>(code));
    return text;
}

std::string name(uia::IUIAutomationElement* element) {
    BSTR text = nullptr;
    const HRESULT code = element->get_CurrentName(&text);
    const std::string ergebnis = SUCCEEDED(code) ? json(text) : fehlercode(code);
    SysFreeString(text);
    return ergebnis;
}

std::string typ(uia::IUIAutomationElement* element) {
    int nummer = 0;
    const HRESULT code = element->get_CurrentControlType(&nummer);
    return SUCCEEDED(code) ? typname(nummer) : fehlercode(code);
}

std::string aufruf(uia::IUIAutomationElement* element) {
    ComPtr<IUnknown> muster;
    const HRESULT code = element->GetCurrentPattern(UIA_InvokePatternId, &muster);
    if (FAILED(code)) {
        return fehlercode(code);
    }
    return muster ? "true" : "false";
}

std::string wert(uia::IUIAutomationElement* element) {
    ComPtr<uia::IUIAutomationValuePattern> muster;
    HRESULT code = element->GetCurrentPatternAs(UIA_ValuePatternId,
                                                uia::IID_IUIAutomationValuePattern, &muster);
    if (FAILED(code)) {
        return fehlercode(code);
    }
    if (!muster) {
        return "false";
    }
    BSTR text = nullptr;
    BOOL nurLesen = FALSE;
    code = muster->get_CurrentValue(&text);
    if (SUCCEEDED(code)) {
        code = muster->get_CurrentIsReadOnly(&nurLesen);
    }
    std::string ergebnis = fehlercode(code);
    if (SUCCEEDED(code)) {
        ergebnis = std::string("{\"text\":").append(json(text)).append(",\"nurLesen\":");
        ergebnis.append(nurLesen ? "true}" : "false}");
    }
    SysFreeString(text);
    return ergebnis;
}

// Bounds against a provider whose tree never ends; ours is far smaller.
constexpr int tiefsteEbene = 12;
constexpr int meisteElemente = 500;

void beschreibe(uia::IUIAutomationTreeWalker* walker, uia::IUIAutomationElement* element, int tiefe,
                int& gezaehlt) {
    if (++gezaehlt > meisteElemente) {
        return;
    }
    std::printf("{\"tiefe\":%d,\"typ\":%s,\"name\":%s,\"aufruf\":%s,\"wert\":%s}\n", tiefe,
                typ(element).c_str(), name(element).c_str(), aufruf(element).c_str(),
                wert(element).c_str());
    if (tiefe == tiefsteEbene) {
        return;
    }
    ComPtr<uia::IUIAutomationElement> kind;
    walker->GetFirstChildElement(element, &kind);
    while (kind) {
        beschreibe(walker, kind.Get(), tiefe + 1, gezaehlt);
        ComPtr<uia::IUIAutomationElement> naechstes;
        walker->GetNextSiblingElement(kind.Get(), &naechstes);
        kind = naechstes;
    }
}

int gehe(const wchar_t* titel) {
    const HWND fenster = FindWindowW(nullptr, titel);
    if (fenster == nullptr) {
        std::fputs("automationsbaum: kein Fenster mit diesem Titel\n", stderr);
        return 1;
    }
    ComPtr<uia::IUIAutomation> automation;
    ComPtr<uia::IUIAutomationElement> wurzel;
    ComPtr<uia::IUIAutomationTreeWalker> walker;
    const char* schritt = "CoCreateInstance(CUIAutomation)";
    HRESULT code = CoCreateInstance(uia::CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                    uia::IID_IUIAutomation, &automation);
    if (SUCCEEDED(code)) {
        schritt = "ElementFromHandle";
        code = automation->ElementFromHandle(fenster, &wurzel);
    }
    // Every element (the raw view): Wine 10 walks a tree with the true condition only,
    // neither with the control view's walker nor with its condition. Qt makes every
    // element a control element, so the control view a screen reader walks is the same.
    ComPtr<uia::IUIAutomationCondition> alle;
    if (SUCCEEDED(code)) {
        schritt = "CreateTrueCondition";
        code = automation->CreateTrueCondition(&alle);
    }
    if (SUCCEEDED(code)) {
        schritt = "CreateTreeWalker";
        code = automation->CreateTreeWalker(alle.Get(), &walker);
    }
    if (FAILED(code) || !wurzel || !walker) {
        std::fprintf(stderr, "automationsbaum: %s schlug fehl (0x%08lx)\n", schritt,
                     static_cast<unsigned long>(code));
        return 1;
    }
    int gezaehlt = 0;
    beschreibe(walker.Get(), wurzel.Get(), 0, gezaehlt);
    std::fflush(stdout);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("Aufruf: automationsbaum TITEL\n", stderr);
        return 2;
    }
    // A client in the multithreaded apartment: the provider's answers then need no
    // message loop here.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const int code = gehe(argv[1]);
    CoUninitialize();
    return code;
}
