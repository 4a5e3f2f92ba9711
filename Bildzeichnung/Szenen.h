// The two places the pictures show: a yard in front of a warehouse, seen by
// the lens sample strip, and an aisle between pallet racks, the photo in the
// camera diagram. Sizes in metres, so the zoom of each lens is true to life.
#pragma once

#include "Bildzeichnung/Szene.h"

Szene hof();
// A camera on a mast, its axis aimed at the chest of the person in the yard.
Kamerastellung hofKamera();

Szene lagergang();
Kamerastellung lagergangKamera();
