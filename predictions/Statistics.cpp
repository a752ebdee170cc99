#include "predictions/Statistics.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CStatistics, CObject, VERSIONABLE_SCHEMA | 12)

namespace {

// The stored order of the bins after the total.
constexpr int kStoredOrder[] = {
    71, 72, 85, 73, 74, 86, 75, 76, 77, 78, 83, 79, 80, 81, 82, 84, 87, 88, 89, 90, 91, 92, 93, 94,
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    20, 21, 22, 23, 24, 25, 26, 27, 28,
    29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52,
    53, 54, 55, 56, 57, 58, 59, 60,
    61, 62, 63, 64, 65, 66, 67, 68, 69, 70,
};
static_assert(sizeof(kStoredOrder) / sizeof(kStoredOrder[0]) == CStatistics::nBins);

}  // namespace

CStatistics::CStatistics()
    : m_nTotal(0), m_nMagnitudeBin(0), m_nAltitudeBin(0), m_nHourBin(0), m_nApertureBin(0), m_nPhaseBin(0)
{
    Reset();
}

void CStatistics::Reset()
{
    m_nTotal = 0;
    for (int& bin : m_bins)
        bin = 0;
}

void CStatistics::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nTotal;
        for (int index : kStoredOrder)
            ar << m_bins[index];
    } else {
        ar >> m_nTotal;
        for (int index : kStoredOrder)
            ar >> m_bins[index];
    }
}
