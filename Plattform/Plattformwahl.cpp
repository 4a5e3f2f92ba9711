/*
 * The first rule that matches decides: nothing chosen, an X display set and sitzungsart "wayland"
 * give "xcb;wayland", which Qt tries from left to right.
 */
#include "Plattform/Plattformwahl.h"

QByteArray qtPlattform(const QByteArray& gewaehlt, const QByteArray& xAnzeige,
                       const QByteArray& waylandAnzeige, const QByteArray& sitzungsart) {
    if (!gewaehlt.isEmpty()) {
        return gewaehlt;
    }
    const bool wayland = !waylandAnzeige.isEmpty() || sitzungsart == "wayland";
    if (!xAnzeige.isEmpty()) {
        return wayland ? "xcb;wayland" : "xcb";
    }
    if (wayland) {
        return "wayland";
    }
    return {};
}
