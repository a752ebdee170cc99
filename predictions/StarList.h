#pragma once

#include "platform/core/CObject.h"

class CArchive;

// One entry of the user's star list: a catalogue slot (XZ index 1..53920).
class CStarList : public CObject {
    DECLARE_SERIAL(CStarList)
public:
    CStarList() : m_nIndex(0) {}
    explicit CStarList(int nIndex) : m_nIndex(nIndex) {}
    void Serialize(CArchive& ar) override;
    int m_nIndex;
};
