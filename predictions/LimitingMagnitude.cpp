// Visibility: the default magnitude limits by aperture.

#include "predictions/Predictions.h"

namespace {

struct Bound {
    double m_dAperture;  // cm, this bound included
    double m_dLimit;     // magnitude
};

// The limit of the first bound that the aperture does not exceed, else the last.
template <size_t N>
double LimitFor(const Bound (&bounds)[N], double aperture, double beyond)
{
    for (const Bound& bound : bounds)
        if (aperture <= bound.m_dAperture)
            return bound.m_dLimit;
    return beyond;
}

}  // namespace

double CPredictions::DefaultDaytimeMagnitudeLimit(double dAperture)
{
    static const Bound bounds[] = {{4, 3}, {5, 4}, {7, 5}, {13, 6}, {26, 7}, {70, 8}};
    return LimitFor(bounds, dAperture, 8.0);
}

double CPredictions::DefaultDarkLimbMagnitudeLimit(double dAperture)
{
    static const Bound bounds[] = {{6, 8}, {9, 9.5}, {14, 10.5}, {24, 11.5}};
    return LimitFor(bounds, dAperture, 15.5);
}

double CPredictions::DefaultBrightLimbMagnitudeLimit(double dAperture)
{
    static const Bound bounds[] = {{4, 2}, {6, 3}, {9, 4}, {16, 5}, {32, 6}};
    return LimitFor(bounds, dAperture, 6.0);
}

double CPredictions::DefaultFullMoonMagnitudeLimit(double dAperture)
{
    static const Bound bounds[] = {{9, 7}, {14, 8}, {25, 9}, {55, 10}};
    return LimitFor(bounds, dAperture, 15.5);
}
