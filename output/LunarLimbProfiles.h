#pragma once

// The lunar limb-profile view and, in the document, the record of its
// options: one class for both. The document keeps one instance (never shown)
// whose options every limb-profile window draws from; a window keeps only
// the working values of its latest drawing.
//
// The plot is drawn in twips (1/1440 inch, x to the right, y upwards, origin
// at the top-left corner of the window or page): the Watts angle (degrees)
// along the bottom, the limb height (arc seconds) on the left, and for a
// graze the time (minutes) along the top and the distance (km or miles) on
// the right.

#include <memory>
#include <vector>

#include "platform/core/CObject.h"
#include "platform/gui/View.h"

class CArchive;
class CDC;
class CPen;
class CPrediction;
class CPrintInfo;
class CQelDoc;

class CLunarLimbProfiles : public CView {
    DECLARE_DYNAMIC(CLunarLimbProfiles)
public:
    CLunarLimbProfiles();
    ~CLunarLimbProfiles() override;

    // Seven groups: the three angles; axis and display switches; the Watts
    // scales; limb switches; limb scales; distance and minute switches; and
    // the schema-14 group (Watts data, MoonLimb data, data source), read only
    // when g_nFileSchema is 14, always written.
    void Serialize(CArchive& ar) override;

    // Twips on screen and paper.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    // Draws the plot. Drawing never marks the document modified itself: when
    // it changes the stored graze display or angles, the mark follows once
    // the paint is over.
    void OnDraw(CDC* pDC) override;
    // One page, the same plot at the same size; printing marks nothing.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // Left: previous, right: next prediction (prediction data) or one degree
    // less or more of Watts angle (raw data).
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;

    // The plot of the document's options and current prediction on m_pDC.
    void DrawProfiles();

    // In prediction data the options take the Watts angle at the station
    // and the librations of that prediction, the one the title names (Next
    // and Previous elsewhere move only the current prediction); raw data or
    // no prediction leave them. Whether anything changed.
    bool FollowPrediction(const CPrediction* pPrediction);

    // The persisted options.
    int m_nSamples;  // not stored
    BOOL m_bGrazeCurve;
    int m_nDataType;  // 0 raw data, 1 prediction data
    double m_dLimbScale;
    double m_dLimbFactor;
    double m_dWattsScale;
    double m_dWattsFactor;
    double m_dDistanceScale;
    double m_dLibrationLongitude;
    double m_dLibrationLatitude;
    double m_dWattsAngle;
    int m_nDataSource;  // 0 WATTS.DAT, 1 MOONLIMB.DAT
    BOOL m_bWattsData;
    BOOL m_bMoonLimbData;
    BOOL m_bXAxis;
    BOOL m_bYAxis;
    BOOL m_bLandscape;
    BOOL m_bObjectTrail;
    BOOL m_bWattsTicks, m_bWattsValues, m_bWattsGrid;
    float m_fStep;  // not stored
    BOOL m_bLimbTicks, m_bLimbValues, m_bLimbGrid;
    BOOL m_bDistanceValues, m_bDistanceTicks, m_bDistanceGrid;
    BOOL m_bMinuteValues, m_bMinuteTicks, m_bMinuteGrid;

    // The frame of the plot, twips: left edge, height of the limb zero,
    // width, half-height, tick length (the unit of text offsets) and the x
    // of the title lines.
    static constexpr int nFrameX = 1200;
    static constexpr int nFrameY = -3200;
    static constexpr int nFrameW = 6900;
    static constexpr int nFrameH = 1900;
    static constexpr int nTick = 100;
    static constexpr int nTitleX = 50;
    // The grids' heights hold for the Moon's mean distance (km).
    static constexpr double dMeanMoonDistance = 384400.0;

    // The working values of the latest drawing (twips, degrees, arc seconds).
    struct Working {
        double dWattsAngle = 0.0;  // WA, the centre of the plot
        double dLongitude = 0.0;   // librations, degrees
        double dLatitude = 0.0;
        double dWattsScale = 10.0;  // degrees across the plot
        double dLimbScale = 3.0;    // arc seconds from the middle to the top
        int nSamples = 50;          // n
        int nSpacing = 138;         // W / n
        double dWattsFactor = 690.0;        // fW, twips a degree
        double dLimbFactor = 1900.0 / 3.0;  // fL, twips an arc second
        int nTenths = 0;
        int nDirection = 1;  // 1: Watts angles grow to the left, heights upwards
        int nCentreX = 4650;
        int nDegreeX = 4650;  // x of the whole degree of WA
        double dContactAngle = 0.0;   // radians
        double dDistanceRange = 0.0;  // R, km or miles
        double dMinuteFactor = 0.0;   // fM, twips a minute of time
        double dCurvature = 0.0;      // k
        int nLabelStep = 1;           // degrees between Watts labels
        double dMoonDistance = dMeanMoonDistance;  // km
        bool bPredictionData = false;
        bool bGraze = false;  // the graze display
        const CPrediction* pPrediction = nullptr;  // the current one, or none
    };
    Working m_work;

    CDC* m_pDC = nullptr;
    CQelDoc* m_pDoc = nullptr;

private:
    void ComputeWorkingValues(const CLunarLimbProfiles& options);
    void DrawTitles();
    void DrawAxisLabels(const CLunarLimbProfiles& options);
    void DrawAxisGrids(const CLunarLimbProfiles& options);
    void DrawAxisTicks(const CLunarLimbProfiles& options);
    void DrawProfileCurves(const CLunarLimbProfiles& options);
    void DrawProfileCurve(COLORREF crLimb, COLORREF crCassini);
    void DrawStarPath(const CLunarLimbProfiles& options);
    void DrawGrazeCurve();
    void DrawFrameLines(const CLunarLimbProfiles& options);
    // One step back (-1) or on (1) for a mouse button; TRUE when it moved,
    // and then the window is redrawn and the document marked modified.
    bool Step(int nWay);

    // The x of Watts label k (before the kept test).
    int WattsLabelX(int k) const;
    // The places of an axis's labels, grid lines and ticks before each
    // element's own kept test: a value (arc seconds, k, km or miles,
    // minutes) and its y or x.
    struct Mark {
        int value;
        int at;
    };
    std::vector<Mark> LimbMarks(bool bLabels) const;
    std::vector<Mark> WattsMarks() const;     // k divisible by the label step
    std::vector<Mark> DistanceMarks() const;  // none without a distance axis
    std::vector<Mark> MinuteMarks(bool bLabels) const;
    // The bend of a curve point at x for the graze display.
    double GrazeBend(int x) const;
    // The distance unit the prediction's run used (its graze distance
    // names it); for one that names none, the current combination's
    // station's: 0 km (also without a station), 1 miles, others neither.
    int DistanceUnit() const;
    // True when a distance axis can be drawn (graze display, a positive
    // vertical scale).
    bool HasDistanceAxis() const;
    double DistanceFactor() const;  // fD

    // A line of a curve with clipping to the plot's height.
    struct CurvePen {
        bool bStarted = false;
        int x = 0, y = 0;
    };
    void CurveTo(CurvePen& pen, int x, int y);

    void Line(int x1, int y1, int x2, int y2);
    void Text(int x, int y, const CString& text);

    // Alive while this window is: a mark posted after a paint checks it.
    std::shared_ptr<int> m_alive;
};
