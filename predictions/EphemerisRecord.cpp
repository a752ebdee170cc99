/*
 * Zero-fills a new record's 19 values and copies them on copy or assignment. Assignment copies
 * only the value array, not the CObject base.
 */
#include "predictions/EphemerisRecord.h"

#include <algorithm>
#include <iterator>

CEphemerisRecord::CEphemerisRecord()
{
    std::fill(std::begin(m_dValues), std::end(m_dValues), 0.0);
}

CEphemerisRecord::CEphemerisRecord(const CEphemerisRecord& other) : CObject(other)
{
    std::copy(std::begin(other.m_dValues), std::end(other.m_dValues), m_dValues);
}

CEphemerisRecord& CEphemerisRecord::operator=(const CEphemerisRecord& other)
{
    std::copy(std::begin(other.m_dValues), std::end(other.m_dValues), m_dValues);
    return *this;
}
