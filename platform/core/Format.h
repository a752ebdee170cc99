#pragma once

// printf-style formatting with the Windows C run-time's output rules, in the
// C locale, with arguments that carry their type. CString::Format and every
// other formatting in Qel goes through FormatText.

#include <cstdint>
#include <string>

#include "platform/core/Export.h"

class CString;

namespace platform {

// One argument of a printf-style format, with the type it was given as, so the
// formatter can check it against the conversion instead of trusting a va_list.
class PLATFORM_API FormatArg {
public:
    enum class Kind { Signed, Unsigned, Real, Text, Char };

    FormatArg(int v) : m_kind(Kind::Signed), m_signed(v) {}
    FormatArg(long v) : m_kind(Kind::Signed), m_signed(v) {}
    FormatArg(long long v) : m_kind(Kind::Signed), m_signed(v) {}
    FormatArg(short v) : m_kind(Kind::Signed), m_signed(v) {}
    FormatArg(signed char v) : m_kind(Kind::Signed), m_signed(v) {}
    FormatArg(unsigned v) : m_kind(Kind::Unsigned), m_unsigned(v) {}
    FormatArg(unsigned long v) : m_kind(Kind::Unsigned), m_unsigned(v) {}
    FormatArg(unsigned long long v) : m_kind(Kind::Unsigned), m_unsigned(v) {}
    FormatArg(unsigned short v) : m_kind(Kind::Unsigned), m_unsigned(v) {}
    FormatArg(unsigned char v) : m_kind(Kind::Unsigned), m_unsigned(v) {}
    FormatArg(double v) : m_kind(Kind::Real), m_real(v) {}
    FormatArg(float v) : m_kind(Kind::Real), m_real(v) {}
    // A char keeps its byte; %d shows it as the signed char of the Windows compiler.
    FormatArg(char v) : m_kind(Kind::Char), m_signed(static_cast<unsigned char>(v)) {}
    FormatArg(const char* v) : m_kind(Kind::Text), m_text(v) {}
    FormatArg(const CString& v);

    Kind GetKind() const { return m_kind; }
    std::int64_t Signed() const { return m_signed; }
    std::uint64_t Unsigned() const { return m_unsigned; }
    double Real() const { return m_real; }
    const char* Text() const { return m_text; }

private:
    Kind m_kind;
    union {
        std::int64_t m_signed;
        std::uint64_t m_unsigned;
        double m_real;
        const char* m_text;
    };
};

// Formats like the Windows C run-time's sprintf in the C locale:
//   flags - + space # 0, width and precision (also as *), sizes h l ll I64 I32,
//   conversions d i u o x X c s f e E g G %.
// Reals are rounded from their exact binary value, a tie half away from zero
// (0.125 as %.2f is "0.13"); exponents have at least three digits ("1e+020").
// A conversion whose argument has the wrong kind, a missing or surplus
// argument, or an integer too wide for a conversion without ll/I64 is a
// programming error and throws std::logic_error.
PLATFORM_API std::string FormatText(const char* format, const FormatArg* args, std::size_t count);

// Appends to out instead of returning a new text.
PLATFORM_API void AppendFormatText(std::string& out, const char* format, const FormatArg* args, std::size_t count);

// Convenience for code that formats into a std::string.
template <class... Args>
std::string Sprintf(const char* format, const Args&... args)
{
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return FormatText(format, list, sizeof...(Args));
}

}  // namespace platform
