#pragma once

// The printed reports of a document, page by page: the prediction pages (50
// predictions a page), the graze pages (one limit table per selected graze,
// 150 points a page) and the ILOC report form pages (front and back of one
// sheet per 20 observations of an observer). Coordinates are twips (y
// negative downwards from the top of the printable area) on a landscape
// page; text is Courier New at 10, 7.5 or 14 pt.
//
// A page depends on its number only, so a preview may draw the pages in any
// order and a print may cover part of them. Drawing a graze page makes its
// graze the prediction set's graze prediction; nothing marks the document
// modified.

#include <vector>

#include "platform/core/CString.h"

class CDC;
class CFont;
class CFormEntry;
class CObservation;
class CPrediction;
class CReportDocument;

class CReportPages {
public:
    static constexpr int nPredictionsPerPage = 50;
    static constexpr int nPointsPerPage = 150;
    static constexpr int nPointsPerColumn = 50;

    // Counts the pages of the sections that the report switches choose and
    // rebuilds the print groups; the total (0 when every switch is off).
    // The forms are left out while an observer reports through an
    // organisation that the Organisation dialog would refuse; the message
    // saying what to fill in is then kept in m_strFormsRefused.
    int Prepare(CReportDocument& doc);
    // Draws page 1..total; nothing for another number.
    void DrawPage(CDC& dc, int page);

    int m_nPredictionPages = 0;
    int m_nGrazePages = 0;
    int m_nFormPages = 0;
    int m_nTotalPages = 0;
    CString m_strFormsRefused;

private:
    class Fonts;

    // A counted graze, the predictions before and after it in the list
    // (none at an end) and its pages.
    struct Graze {
        CPrediction* prediction;
        const CPrediction* before;
        const CPrediction* after;
        int pages;
    };

    void DrawPredictionPage(CDC& dc, int page);
    void DrawGrazePage(CDC& dc, int grazePage);
    void DrawFormPage(CDC& dc, int formPage);
    void DrawFormFront(CDC& dc, Fonts& fonts, CFormEntry& form, const std::vector<CObservation*>& rows);
    void DrawFormBack(CDC& dc, Fonts& fonts, CFormEntry& form, const std::vector<CObservation*>& rows);
    // The four header rows of prediction and graze pages, with two given
    // texts (row 1 and the right text of row 4); a left text too long for
    // its room is set smaller. Returns the last row's y.
    int DrawHeader(CDC& dc, Fonts& fonts, const CString& first, const CString& firstRight,
                   const CString& fourthRight);
    void DrawFooter(CDC& dc, int page, int pages);
    // Title and units lines at y; returns the y below them.
    int DrawColumnTitles(CDC& dc, int y);
    int LineHeight(CDC& dc) const;

    CReportDocument* m_pDoc = nullptr;
    std::vector<Graze> m_grazes;
};
