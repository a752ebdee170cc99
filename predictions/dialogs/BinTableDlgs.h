#pragma once

#include <vector>

#include "predictions/dialogs/CountsDlg.h"

// The five statistics dialogs that show one bin of CStatistics per line
// (and the total under them): magnitudes, hours, star altitudes, Moon
// phases and apertures.
class CBinTableDlg : public CCountsDlg {
public:
    struct Line {
        CString label;
        int bin;  // kTotal for the total
    };
    static constexpr int kTotal = -1;

    // Lines "<label>:" of count consecutive bins from firstBin; the label of
    // line i is format with i * step and (i + 1) * step.
    static std::vector<Line> Steps(int firstBin, int count, int step, const char* format);

protected:
    // Lines run down in columns of nLinesPerColumn; a total line spans the
    // columns below them.
    CBinTableDlg(UINT nIDTemplate, const char* caption, std::vector<Line> lines, int nLinesPerColumn,
                 CWnd* pParentWnd);
    void OnBuildTemplate(CDialogTemplate& t) override;
    std::vector<int> Count() const override;

private:
    const char* m_caption;
    std::vector<Line> m_lines;
    int m_nLinesPerColumn;
};

// "Magnitudes": bins 0 to 10, bin 10 holding magnitude 10 and fainter.
class CMagnitudesDlg : public CBinTableDlg {
public:
    explicit CMagnitudesDlg(CWnd* pParentWnd = nullptr);
};

// "Time (UTC)": the hour bins 29 to 52, in the collection's own time.
class CTimeUtcDlg : public CBinTableDlg {
public:
    explicit CTimeUtcDlg(CWnd* pParentWnd = nullptr);
};

// "Star Altitude": bins 20 to 28, by 10 degrees.
class CStarAltitudeDlg : public CBinTableDlg {
public:
    explicit CStarAltitudeDlg(CWnd* pParentWnd = nullptr);
};

// "Moon Phase": bins 61 to 70, by 10 per cent illuminated.
class CMoonPhaseDlg : public CBinTableDlg {
public:
    explicit CMoonPhaseDlg(CWnd* pParentWnd = nullptr);
};

// "Aperture": the cumulative bins 53 to 60; no total.
class CApertureDlg : public CBinTableDlg {
public:
    explicit CApertureDlg(CWnd* pParentWnd = nullptr);
};
