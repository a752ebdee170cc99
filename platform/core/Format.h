#pragma once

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
    FormatArg(unsigned v) : m_kind(Kind::Unsigned), m_unsigned(v) {}
    FormatArg(unsigned long v) : m_kind(Kind::Unsigned), m_unsigned(v) {}
    FormatArg(unsigned long long v) : m_kind(Kind::Unsigned), m_unsigned(v) {}
    FormatArg(unsigned short v) : m_kind(Kind::Unsigned), m_unsigned(v) {}
    FormatArg(unsigned char v) : m_kind(Kind::Unsigned), m_unsigned(v) {}
    FormatArg(double v) : m_kind(Kind::Real), m_real(v) {}
    FormatArg(float v) : m_kind(Kind::Real), m_real(v) {}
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

// Formats like the Windows C run-time's sprintf in the C locale. A conversion
// whose argument has the wrong kind, or a missing argument, is a programming
// error and throws std::logic_error.
PLATFORM_API std::string FormatText(const char* format, const FormatArg* args, std::size_t count);

}  // namespace platform
