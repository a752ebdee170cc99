/*
 * Holds the rules of the Timing Methods dialog, applied to a CTimingMethod used as an edit buffer.
 * CheckTimingMethodEntries validates the buffer and composes its list line. TransferTimingMethod
 * then copies the buffer and that line into a stored method and links the owner by name. The other
 * functions answer the dialog's questions about list rows, the method drop-downs and OK. An empty
 * text or a single blank counts as unchosen.
 */
#include "registry/TimingMethodEntry.h"

#include "shared/SharedConstants.h"
#include "registry/Settings.h"
#include "registry/TimingMethod.h"

namespace {

// The single blank is the entry for no choice (an empty text counts too).
bool Chosen(const CString& text) { return !text.IsEmpty() && text != g_strBlank; }

} // namespace

// Either method may carry the ratio, so method 2 alone being CCD or photoelectric is enough.
BOOL TimingMethodHasRatio(const CString& strMethod1, const CString& strMethod2)
{
    return strMethod1 == g_strCCD || strMethod1 == g_strPhotoelectric || strMethod2 == g_strCCD ||
           strMethod2 == g_strPhotoelectric;
}

CEntryCheck CheckTimingMethodEntries(const CTimingMethod& entries, CString& strLine)
{
    const bool observer = Chosen(entries.m_strObserver);
    const bool method1 = Chosen(entries.m_strMethod1);
    const bool timekeeping = Chosen(entries.m_strTimekeeping);
    // Method 2 may stay unchosen: its two blanks never equal a chosen method 1.
    if (observer && method1 && timekeeping && entries.m_strMethod1 != entries.m_strMethod2) {
        // The columns are padded to 17, 17 and 21 characters and joined by tabs. A ratio is
        // appended only for CCD or photoelectric, with one decimal; for example, 12.34 dB becomes
        // a tab, a blank and "12.3".
        strLine.Format("%-17s\t%-17s\t%-21s", entries.m_strMethod1, entries.m_strMethod2, entries.m_strTimekeeping);
        if (TimingMethodHasRatio(entries.m_strMethod1, entries.m_strMethod2)) {
            CString ratio;
            ratio.Format("\t %-4.1f", static_cast<double>(entries.m_fSignalToNoise));
            strLine += ratio;
        }
        return CEntryCheck::Valid();
    }
    // Identical methods are reported before any missing field, and the focus goes to method 1.
    if (entries.m_strMethod1 == entries.m_strMethod2)
        return CEntryCheck::Refused(g_strMsgTimingMethodsIdentical, IDC_TIMING_METHOD1);
    // Otherwise the focus goes to the first missing field, in the order observer, method 1,
    // timekeeping.
    const int focus = !observer ? IDC_TIMING_OBSERVER : (!method1 ? IDC_TIMING_METHOD1 : IDC_TIMING_TIMEKEEPING);
    return CEntryCheck::Refused(g_strMsgTimingMethodIncomplete, focus);
}

void TransferTimingMethod(CTimingMethod& method, const CTimingMethod& entries, const CString& strLine,
                          const CSettings& settings)
{
    method.m_strObserver = entries.m_strObserver;
    method.m_strTimekeeping = entries.m_strTimekeeping;
    method.m_strMethod1 = entries.m_strMethod1;
    method.m_strMethod2 = entries.m_strMethod2;
    method.m_fSignalToNoise = entries.m_fSignalToNoise;
    method.m_strLine = strLine;
    // The owner is found by name in the settings; the buffer's own pointer is not copied.
    method.m_pObserver = settings.FindObserver(entries.m_strObserver);
}

std::vector<CTimingMethod*> TimingMethodsOfObserver(const CObList& working, const CString& strObserver)
{
    std::vector<CTimingMethod*> methods;
    for (POSITION pos = working.GetHeadPosition(); pos != nullptr;) {
        CTimingMethod* method = static_cast<CTimingMethod*>(working.GetNext(pos));
        if (method->m_strObserver == strObserver) methods.push_back(method);
    }
    return methods;
}

MethodChoice TimingMethodListClosed(CTimingMethod& entries, const CString& strChosenMethod)
{
    // This test comes before the ratio test, so identical methods are reported even when the
    // chosen method carries a ratio.
    if (entries.m_strMethod1 == entries.m_strMethod2) return MethodChoice::IdenticalMethods;
    if (strChosenMethod == g_strCCD || strChosenMethod == g_strPhotoelectric) return MethodChoice::EnableRatio;
    // A method without a ratio clears the buffer's ratio to 0 before the dialog disables the
    // field.
    entries.m_fSignalToNoise = 0.0f;
    return MethodChoice::DisableRatio;
}

BOOL TimingMethodEntriesWorthSaving(const CTimingMethod& entries)
{
    // Method 2 is compared with two blanks, its own unchosen text, and not with Chosen's single
    // blank.
    return Chosen(entries.m_strTimekeeping) || Chosen(entries.m_strMethod1) ||
           (!entries.m_strMethod2.IsEmpty() && entries.m_strMethod2 != g_strTwoBlanks);
}
