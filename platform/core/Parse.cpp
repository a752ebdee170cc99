// Strict number parsers for numbers typed into fields.

#include "platform/core/Parse.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace platform {
namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

const char* SkipBlanks(const char* p)
{
    while (IsBlank(*p))
        ++p;
    return p;
}

// Decimal digits to a magnitude; false on no digits or beyond limit.
bool ReadMagnitude(const char*& p, std::uint64_t limit, std::uint64_t& magnitude)
{
    if (!IsDigit(*p))
        return false;
    magnitude = 0;
    for (; IsDigit(*p); ++p) {
        magnitude = magnitude * 10 + static_cast<unsigned>(*p - '0');
        if (magnitude > limit)
            return false;
    }
    return true;
}

// Whether the whole part of a plain decimal "ddd.ddd" holds a digit other
// than 0: the value is then at least 1, so out of range means overflow.
bool HasWholePart(const char* p, const char* end)
{
    for (; p < end && *p != '.'; ++p)
        if (*p != '0')
            return true;
    return false;
}

}  // namespace

bool ParseInt(const char* text, int& value)
{
    if (!text)
        return false;
    const char* p = SkipBlanks(text);
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    std::uint64_t magnitude;
    const std::uint64_t limit = negative ? std::uint64_t(INT32_MAX) + 1 : std::uint64_t(INT32_MAX);
    if (!ReadMagnitude(p, limit, magnitude))
        return false;
    if (*SkipBlanks(p))
        return false;
    value = negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude)) : static_cast<int>(magnitude);
    return true;
}

bool ParseUInt(const char* text, unsigned& value)
{
    if (!text)
        return false;
    const char* p = SkipBlanks(text);
    if (*p == '+')
        ++p;
    std::uint64_t magnitude;
    if (!ReadMagnitude(p, UINT32_MAX, magnitude))
        return false;
    if (*SkipBlanks(p))
        return false;
    value = static_cast<unsigned>(magnitude);
    return true;
}

bool ParseDouble(const char* text, double& value)
{
    if (!text)
        return false;
    const char* start = SkipBlanks(text);
    const char* p = start;
    if (*p == '-' || *p == '+')
        ++p;
    const char* number = p;
    int digits = 0;
    while (IsDigit(*p)) {
        ++p;
        ++digits;
    }
    if (*p == '.') {
        ++p;
        while (IsDigit(*p)) {
            ++p;
            ++digits;
        }
    }
    if (!digits)
        return false;
    if (*SkipBlanks(p))
        return false;
    // from_chars takes no sign of its own here and always uses '.', whatever the locale.
    double result = 0;
    const auto r = std::from_chars(number, p, result, std::chars_format::fixed);
    if (r.ptr != p)
        return false;
    if (r.ec == std::errc::result_out_of_range) {
        // Overflow is refused; an underflow reads as zero.
        if (HasWholePart(number, p))
            return false;
        result = 0;
    }
    value = *start == '-' ? -result : result;
    return true;
}

bool ParseFloat(const char* text, float& value)
{
    double d;
    if (!ParseDouble(text, d) || d > std::numeric_limits<float>::max() || d < -std::numeric_limits<float>::max())
        return false;
    value = static_cast<float>(d);
    return true;
}

}  // namespace platform
