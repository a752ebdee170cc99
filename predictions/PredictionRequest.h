#pragma once

// What a New Predictions request writes that describes the list the
// prediction set holds: in the set the period with its texts and Julian
// dates, the combination line, the observer, telescope and station with
// their values, the filter, the objects, the zone and the calendar; in the
// settings the combination picked. Kept when the request starts and given
// back when it computed no list, so that the set goes on describing the
// list it still holds. The maximum period is a setting for the next
// request and is not kept; neither is what the request's Calendar and Time
// Zone dialogs stored into the observer and the station.

#include <memory>

#include "predictions/Stars.h"

class CPredictions;
class CSettings;

class CPredictionRequest {
public:
    CPredictionRequest(const CPredictions& set, const CSettings& settings);
    ~CPredictionRequest();
    CPredictionRequest(const CPredictionRequest&) = delete;
    CPredictionRequest& operator=(const CPredictionRequest&) = delete;

    // The kept values back into the set; the predictions it holds take the
    // times of the kept zone again.
    void GiveBack(CPredictions& set, CSettings& settings) const;

private:
    struct CKeptValues;
    std::unique_ptr<CKeptValues> m_pValues;
    CStars m_stars;  // copied by assignment, which a tuple cannot hold
    int m_nCurrentCombination;
};
