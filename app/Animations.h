#pragma once

#include "observations/ReactionTimeTest.h"
#include "output/LunarLimbProfiles.h"
#include "output/Moon.h"
#include "platform/core/CObject.h"

class CArchive;

// The document's view and test settings: the Moon view, the limb-profile
// options and the reaction-time test.
class CAnimations : public CObject {
    DECLARE_SERIAL(CAnimations)
public:
    CAnimations() = default;
    CAnimations(const CAnimations&) = delete;
    CAnimations& operator=(const CAnimations&) = delete;

    // Stored as Moon, reaction-time test, then limb profiles (not the
    // order of declaration).
    void Serialize(CArchive& ar) override;

    CMoon m_moon;
    CLunarLimbProfiles m_limbProfiles;
    CReactionTimeTest m_reactionTimeTest;
};
