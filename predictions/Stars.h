#pragma once

#include "platform/core/CObList.h"
#include "platform/core/CObject.h"
#include "predictions/StarList.h"

class CArchive;

// The stars a search looks at: every catalogue star, or the user's list.
// Owns the entries of its list.
class CStars : public CObject {
    DECLARE_SERIAL(CStars)
public:
    CStars();
    ~CStars() override;
    CStars(const CStars&) = delete;
    // Copies the switches, count and position, and the first m_nCount
    // entries in reverse order (each new entry goes to the front): a copy of
    // a copy holds the entries in their first order again.
    CStars& operator=(const CStars& other);

    // Count, position, stars switch, mode, then the list (count and one
    // object record per entry). Reading takes the count from the list and
    // refuses a list longer than the catalogue.
    void Serialize(CArchive& ar) override;
    void DeleteContents();

    int m_nCount;
    int m_nPosition;
    CTypedObList<CStarList> m_list;
    int m_bPredictStars;
    int m_nMode;  // 0 all catalogue stars, 1 only the stars selected
};
