/*
 * Maps world points to picture positions in two steps: inKamerasystem() shifts and tilts a point
 * into the camera frame, then projiziere() divides by its depth.
 */
#include "Bildzeichnung/Projektion.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double bogenmass(double grad) {
    return grad * std::numbers::pi / 180.0;
}
} // namespace

Lochkamera lochkamera(double winkelGrad, double bildbreite, double bildhoehe) {
    // Half the width over the tangent of half the angle: 90° over 400 pixels gives 200 / tan 45° =
    // 200.
    return {bildbreite / 2.0 / std::tan(bogenmass(winkelGrad) / 2.0), bildbreite / 2.0,
            bildhoehe / 2.0};
}

Punkt3 inKamerasystem(const Kamerastellung& stellung, Punkt3 welt) {
    const double dx = welt.x - stellung.ort.x;
    const double dy = welt.y - stellung.ort.y;
    const double dz = welt.z - stellung.ort.z;
    // Tilting the axis down by t turns the world about the x axis by t.
    const double c = std::cos(bogenmass(stellung.neigungGrad));
    const double s = std::sin(bogenmass(stellung.neigungGrad));
    // At a tilt of 45°, a point 1 below and 1 ahead lands on the axis: y = 0, z = 1.41.
    return {dx, dy * c + dz * s, dz * c - dy * s};
}

QPointF projiziere(const Lochkamera& kamera, Punkt3 p) {
    return {kamera.mitteX + kamera.brennweite * p.x / p.z,
            kamera.mitteY - kamera.brennweite * p.y / p.z};
}

double winkelZurAchseGrad(const Lochkamera& kamera, double bildX) {
    return std::atan2(bildX - kamera.mitteX, kamera.brennweite) * 180.0 / std::numbers::pi;
}
