/*
 * Computes tab stops for the combination lists by measuring the headings line together with every
 * combination's tab-separated line, so headings widen columns just as entries do.
 */
#include "registry/dialogs/settings/CombinationColumns.h"

#include "platform/gui/DialogTemplate.h"
#include "registry/ObsTelSta.h"
#include "registry/Settings.h"

std::vector<int> CombinationTabStops(const CSettings& settings)
{
    std::vector<CString> rows{g_szCombinationHeadings};
    for (POSITION pos = settings.m_combinations.GetHeadPosition(); pos != nullptr;)
        rows.push_back(settings.m_combinations.GetNext(pos)->m_strLine);
    return platform::gui::TabStopsToFit(rows);
}
