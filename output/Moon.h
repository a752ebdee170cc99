#pragma once

#include "platform/core/CObject.h"

class CArchive;
class CEyepiece;
class CTelescope;

// The Moon-view settings. The telescope and eyepiece are registry objects of
// the document; the settings do not own them.
class CMoon : public CObject {
    DECLARE_SERIAL(CMoon)
public:
    CMoon();

    // Orientation, magnification, eyepiece view (ints), telescope and
    // eyepiece (object references of those classes only), then Watts ring,
    // dark side, source (ints).
    void Serialize(CArchive& ar) override;

    int m_nOrientation;   // 0 Normal, 1 Rotated, 2 Mirrored
    int m_nMagnification;
    BOOL m_bEyepieceView;
    BOOL m_bWattsAngle;
    BOOL m_bDarkSide;
    int m_nSource;        // 0 predictions, 1 observations
    CTelescope* m_pTelescope;
    CEyepiece* m_pEyepiece;
};
