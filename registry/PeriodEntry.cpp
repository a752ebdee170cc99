/*
 * Checks the Calendar and Maximum Period dialogs. A calendar needs at least one hour, weekday and
 * month ticked, and its always flag records whether all of them are. Each kind of run has its own
 * cap on the maximum period, which applies only when the unit is years.
 */
#include "registry/PeriodEntry.h"

#include "registry/Calendar.h"
#include "registry/MaximumPeriod.h"
#include "shared/SharedConstants.h"

namespace {

int CountSet(const int* flags, int count)
{
    int set = 0;
    for (int i = 0; i < count; ++i)
        if (flags[i] != 0) ++set;
    return set;
}

} // namespace

CEntryCheck CheckCalendarBoxes(CCalendar& boxes)
{
    const int hours = CountSet(boxes.m_abHours, 24);
    const int weekdays = CountSet(boxes.m_abWeekdays, 7);
    const int months = CountSet(boxes.m_abMonths, 12);
    if (hours == 0) return CEntryCheck::Refused(g_strMsgCalendarNoHour, IDC_CALENDAR_FIRST_HOUR);
    if (weekdays == 0) return CEntryCheck::Refused(g_strMsgCalendarNoDay, IDC_CALENDAR_MONDAY);
    if (months == 0) return CEntryCheck::Refused(g_strMsgCalendarNoMonth, IDC_CALENDAR_JANUARY);
    // This is set only after all three checks pass: 24 hours, 7 days and 12 months give 1, and any
    // clear box gives 0.
    boxes.m_bAlways = (hours == 24 && weekdays == 7 && months == 12) ? 1 : 0;
    return CEntryCheck::Valid();
}

CEntryCheck MaximumPeriodQuestion(const CMaximumPeriod& period)
{
    // Unit 2 is years, as in CMaximumPeriod; hours and days are not checked. The first cap
    // exceeded, in catalogue, selected, grazes order, is the one reported.
    const int years = 2;
    if (period.m_nCatalogueUnit == years && period.m_nCatalogue > 10)
        return CEntryCheck::Refused(g_strMsgMaxPeriod10Years, IDC_PERIOD_CATALOGUE);
    if (period.m_nSelectedUnit == years && period.m_nSelected > 1000)
        return CEntryCheck::Refused(g_strMsgMaxPeriod1000Years, IDC_PERIOD_SELECTED);
    if (period.m_nGrazesUnit == years && period.m_nGrazes > 100)
        return CEntryCheck::Refused(g_strMsgMaxPeriod100Years, IDC_PERIOD_GRAZES);
    return CEntryCheck::Valid();
}
