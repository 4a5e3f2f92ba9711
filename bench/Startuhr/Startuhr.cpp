// Start-up stopwatch for the start-up benchmark: starts a program, watches the X server
// for its top-level window with a given title, and measures from just before the exec to
//   - the window being mapped (MapNotify), and
//   - every pixel of the window having been drawn after the map (X DAMAGE rectangles),
// then closes the window the way a window manager's close box does (WM_DELETE_WINDOW),
// waits for the program to end and prints one line:
//   <ms to mapped> <ms to painted> <peak RSS in KiB> <exit code>
// Peak RSS is the kernel's figure from wait4(), the one /usr/bin/time -v reports.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Uhr = std::chrono::steady_clock;

double msSeit(Uhr::time_point start) {
    return std::chrono::duration<double, std::milli>(Uhr::now() - start).count();
}

// Windows come and go while the program starts (the client leader, tooltips); an
// error about one that is already gone is no fault of the measurement.
int fehlerIgnorieren(Display*, XErrorEvent*) {
    return 0;
}

std::string titel(Display* dpy, Window w) {
    Atom netWmName = XInternAtom(dpy, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom typ = None;
    int format = 0;
    unsigned long anzahl = 0, rest = 0;
    unsigned char* daten = nullptr;
    std::string ergebnis;
    if (XGetWindowProperty(dpy, w, netWmName, 0, 1024, False, utf8, &typ, &format, &anzahl, &rest,
                           &daten) == Success &&
        daten != nullptr) {
        ergebnis.assign(reinterpret_cast<char*>(daten), anzahl);
    }
    if (daten != nullptr)
        XFree(daten);
    return ergebnis;
}

// Which pixels of a window have been drawn since it was mapped.
struct Bedeckung {
    int breite = 0, hoehe = 0;
    std::vector<bool> gemalt;
    long offen = 0;

    void beginnen(int b, int h) {
        breite = b;
        hoehe = h;
        gemalt.assign(static_cast<size_t>(b) * static_cast<size_t>(h), false);
        offen = static_cast<long>(b) * h;
    }
    void malen(const XRectangle& r) {
        for (int y = std::max(0, int(r.y)); y < std::min(hoehe, r.y + int(r.height)); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(breite, r.x + int(r.width)); ++x) {
                auto i =
                    static_cast<size_t>(y) * static_cast<size_t>(breite) + static_cast<size_t>(x);
                if (!gemalt[i]) {
                    gemalt[i] = true;
                    --offen;
                }
            }
    }
};

struct Fenster {
    Damage damage = None;
    bool abgebildet = false;
    bool passt = false;
    Bedeckung bedeckung;
};

int benutzung() {
    std::fprintf(stderr, "usage: startuhr <window title> <program> [args...]\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3)
        return benutzung();
    const std::string gesucht = argv[1];

    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr) {
        std::fprintf(stderr, "startuhr: no X display\n");
        return 2;
    }
    int damageEreignis = 0, damageFehler = 0;
    if (!XDamageQueryExtension(dpy, &damageEreignis, &damageFehler)) {
        std::fprintf(stderr, "startuhr: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(fehlerIgnorieren);
    Window wurzel = DefaultRootWindow(dpy);
    XSelectInput(dpy, wurzel, SubstructureNotifyMask);
    XSync(dpy, False);

    const auto start = Uhr::now();
    pid_t kind = fork();
    if (kind == 0) {
        close(ConnectionNumber(dpy));
        execvp(argv[2], argv + 2);
        std::perror("startuhr: exec");
        _exit(127);
    }

    std::map<Window, Fenster> fenster;
    std::optional<double> msAbgebildet, msGemalt;
    Window ziel = None;
    pollfd pfd{ConnectionNumber(dpy), POLLIN, 0};
    while (!msGemalt && msSeit(start) < 20000) {
        if (XPending(dpy) == 0) {
            poll(&pfd, 1, 50);
            if (waitpid(kind, nullptr, WNOHANG) == kind) {
                std::fprintf(stderr, "startuhr: the program ended before its window showed\n");
                return 1;
            }
            continue;
        }
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == CreateNotify && e.xcreatewindow.parent == wurzel) {
            // Watch from creation on, so no drawing can slip past before the map.
            fenster[e.xcreatewindow.window].damage =
                XDamageCreate(dpy, e.xcreatewindow.window, XDamageReportRawRectangles);
        } else if (e.type == MapNotify && fenster.count(e.xmap.window) != 0) {
            Fenster& f = fenster[e.xmap.window];
            XWindowAttributes a;
            if (XGetWindowAttributes(dpy, e.xmap.window, &a) == 0)
                continue;
            f.abgebildet = true;
            f.passt = titel(dpy, e.xmap.window) == gesucht;
            f.bedeckung.beginnen(a.width, a.height);
            if (f.passt) {
                ziel = e.xmap.window;
                msAbgebildet = msSeit(start);
            }
        } else if (e.type == damageEreignis + XDamageNotify) {
            auto& d = reinterpret_cast<XDamageNotifyEvent&>(e);
            auto it = fenster.find(d.drawable);
            if (it == fenster.end() || !it->second.passt)
                continue;
            it->second.bedeckung.malen(d.area);
            if (it->second.bedeckung.offen == 0)
                msGemalt = msSeit(start);
        }
    }
    if (!msGemalt) {
        std::fprintf(stderr, "startuhr: no window \"%s\" painted within 20 s\n", gesucht.c_str());
        kill(kind, SIGKILL);
        waitpid(kind, nullptr, 0);
        return 1;
    }

    XEvent schliessen{};
    schliessen.xclient.type = ClientMessage;
    schliessen.xclient.window = ziel;
    schliessen.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    schliessen.xclient.format = 32;
    schliessen.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    schliessen.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, ziel, False, NoEventMask, &schliessen);
    XFlush(dpy);

    int status = 0;
    rusage verbrauch{};
    for (int i = 0; i < 200; ++i) {
        if (wait4(kind, &status, WNOHANG, &verbrauch) == kind)
            break;
        if (i == 199) {
            std::fprintf(stderr, "startuhr: the program did not end after its window closed\n");
            kill(kind, SIGKILL);
            waitpid(kind, nullptr, 0);
            return 1;
        }
        usleep(25000);
    }
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("%.3f %.3f %ld %d\n", *msAbgebildet, *msGemalt, verbrauch.ru_maxrss, exitCode);
    XCloseDisplay(dpy);
    return 0;
}
