#pragma once

#include <vector>

#include "platform/core/CObList.h"
#include "platform/core/CString.h"
#include "registry/EntryCheck.h"

class CSettings;
class CTimingMethod;

// Rules of the Timing Methods dialog. The entries are held in a
// CTimingMethod used as an edit buffer; its observer name is the chosen one.

inline constexpr int IDC_TIMING_OBSERVER = 266;
inline constexpr int IDC_TIMING_METHOD1 = 61285;
inline constexpr int IDC_TIMING_METHOD2 = 445;
inline constexpr int IDC_TIMING_TIMEKEEPING = 61284;
inline constexpr int IDC_TIMING_RATIO = 262;

// TRUE when either method is "CCD" or "Photoelectric" (the ratio counts).
BOOL TimingMethodHasRatio(const CString& strMethod1, const CString& strMethod2);

// The entry check; on success the list line is composed into strLine.
CEntryCheck CheckTimingMethodEntries(const CTimingMethod& entries, CString& strLine);

// Add and Update: observer name, timekeeping, methods, ratio and line; the
// owner becomes the first live observer of that name.
void TransferTimingMethod(CTimingMethod& method, const CTimingMethod& entries, const CString& strLine,
                          const CSettings& settings);

// The timing methods of the working list whose owner name is the observer's,
// in list order (the i-th line of the dialog's list box is the i-th of them).
std::vector<CTimingMethod*> TimingMethodsOfObserver(const CObList& working, const CString& strObserver);

// What closing the drop-down of method 1 or 2 does: the identical-methods
// message when both lists show one text; else the ratio is enabled (and
// focused) when the method just chosen carries one, or set to 0 and disabled.
enum class MethodChoice { IdenticalMethods, EnableRatio, DisableRatio };
MethodChoice TimingMethodListClosed(CTimingMethod& entries, const CString& strChosenMethod);

// OK with an empty list asks whether to save when the timekeeping or a
// method was chosen.
BOOL TimingMethodEntriesWorthSaving(const CTimingMethod& entries);
