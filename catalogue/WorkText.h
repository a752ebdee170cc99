#pragma once

#include "platform/core/CString.h"

namespace astrolex {

// The library's one work text: GetDMIdentifier and GetDoubleStarType build
// their answers in it, so calls to those two must not overlap.
extern CString g_strWork;

}  // namespace astrolex
