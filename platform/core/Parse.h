#pragma once

// Number parsers with the rules of the class library's dialog data exchange:
// blanks and tabs around the number are allowed, nothing else; the decimal
// point is always '.', whatever the locale. A failed parse leaves the value
// unchanged and returns false.

#include "platform/core/Export.h"

namespace platform {

// Optional sign and decimal digits; false when out of range for int.
PLATFORM_API bool ParseInt(const char* text, int& value);

// Optional '+' and decimal digits (a '-' is refused); false when out of range.
PLATFORM_API bool ParseUInt(const char* text, unsigned& value);

// Optional sign, digits with an optional '.', optional exponent (e or E with
// optional sign and digits). At least one digit before the exponent. No hex,
// infinity or NaN. False when the value overflows a double.
PLATFORM_API bool ParseDouble(const char* text, double& value);

// As ParseDouble, then false when the value overflows a float.
PLATFORM_API bool ParseFloat(const char* text, float& value);

}  // namespace platform
