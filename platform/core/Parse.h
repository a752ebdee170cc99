#pragma once

// Number parsers for numbers as people type them: plain decimals, blanks and
// tabs around them allowed, nothing else. No exponent, hexadecimal, infinity,
// NaN or digit-group separator: "1e3" or "0x10" in a field is a slip, not the
// number the C library would make of it. The decimal point is always '.',
// whatever the locale. A failed parse leaves the value unchanged and returns
// false.

#include "platform/core/Export.h"

namespace platform {

// Optional sign and decimal digits; false when out of range for int.
PLATFORM_API bool ParseInt(const char* text, int& value);

// Optional '+' and decimal digits (a '-' is refused); false when out of range.
PLATFORM_API bool ParseUInt(const char* text, unsigned& value);

// Optional sign, digits with at most one '.', at least one digit. False when
// the value overflows a double; an underflow reads as zero.
PLATFORM_API bool ParseDouble(const char* text, double& value);

// As ParseDouble, then false when the value overflows a float.
PLATFORM_API bool ParseFloat(const char* text, float& value);

}  // namespace platform
