#pragma once

#include <string>
#include <vector>

#include "host/runtime/Geometry.h"

namespace lumenkit::lkNumbers {

/// With thousands separators, and any fraction rounded away from zero: 1234.2 gives "1,235".
std::string formatNumber(double number);
std::string formatInt(int number);
/// "1st", "12th", "23rd".
std::string ranking(int rank);

double degreesToRadians(double degrees);
double radiansToDegrees(double radians);
/// The direction from the second point to the first, in radians.
double getAngleBetweenPoints(host::Point to, host::Point from);
double distanceBetweenPoints(host::Point a, host::Point b);

/// Drops the fraction first.
int abs(double value);
/// Both ends included; with one argument, from 0.
int irand(int high);
int irand(int low, int high);

/// The most frequent values. Both they and the list end up sorted as texts, so 10 comes before 9.
std::vector<int> modeOf(std::vector<int>& list);

} // namespace lumenkit::lkNumbers
