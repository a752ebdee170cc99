#pragma once

#include <vector>

#include "platform/core/CString.h"

// A postal address on one line of a report: the parts that hold more than
// blanks, each trimmed, joined by ", ", then the country unless it is blank
// or one of the parts already names it (the report address table's entries
// carry the country as their last address line).
CString JoinAddress(const std::vector<CString>& parts, const CString& country);
