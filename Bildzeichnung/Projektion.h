// The pinhole camera behind the lens sample strip and the aisle photo in the
// diagram: world points are turned into the camera's frame and projected onto
// the picture plane, so that a view drawn for an angle of view shows exactly
// what a lens of that angle shows.
#pragma once

#include <QPointF>

// A point or direction in metres. World: x to the right, y up, z away from
// the camera. Camera frame: the same with z along the optical axis.
struct Punkt3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

// Where the camera stands and how far its optical axis is tilted below the
// horizon; it never pans or rolls.
struct Kamerastellung {
    Punkt3 ort;
    double neigungGrad = 0;
};

// The picture plane in pixels: focal length and the point the axis hits.
// Picture x runs to the right, picture y downwards.
struct Lochkamera {
    double brennweite = 0;
    double mitteX = 0;
    double mitteY = 0;
};

// The camera whose horizontal angle of view over a picture of the given width
// is exactly winkelGrad; the axis hits the centre of the picture.
Lochkamera lochkamera(double winkelGrad, double bildbreite, double bildhoehe);

Punkt3 inKamerasystem(const Kamerastellung& stellung, Punkt3 welt);

// Only for points in front of the camera (z > 0 in the camera frame).
QPointF projiziere(const Lochkamera& kamera, Punkt3 imKamerasystem);

// The horizontal angle between the optical axis and the ray through picture
// column x, in degrees (negative to the left).
double winkelZurAchseGrad(const Lochkamera& kamera, double bildX);
