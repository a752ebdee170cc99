#pragma once

#include "platform/gui/NoticeDialog.h"
#include "shared/Messages.h"

class CQelDoc;
class CStatistics;

constexpr UINT IDD_STATISTICS = 192;

// "Statistics" of a prediction set, or with m_bObservations of the
// observation list of m_pDocument.
class CStatisticsDlg : public CNoticeDialog {
public:
    explicit CStatisticsDlg(CWnd* pParentWnd = nullptr)
        : CNoticeDialog(IDD_STATISTICS, "Statistics", g_strDialogNotAvailable, pParentWnd)
    {
    }

    int m_bObservations = 0;
    CQelDoc* m_pDocument = nullptr;
    CStatistics* m_pStatistics = nullptr;
};
