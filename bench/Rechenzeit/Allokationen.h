// Counts every global operator new of the program (replaced in Allokationen.cpp).
#pragma once

long allokationenBisher();
