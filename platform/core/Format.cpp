// Our own printf engine. Digits of reals come from std::to_chars (exact,
// correctly rounded); the only case where correct rounding and the Windows
// run-time differ is an exact decimal tie, which we detect from the binary
// value and push away from zero before converting.

#include "platform/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace platform {
namespace {

// One parsed conversion. Flags are only set, never cleared, so a repeated flag is harmless. A
// width of 0 means no padding, and conv is the letter that picks the formatter.
struct Spec {
    bool left = false, plus = false, space = false, alt = false, zero = false;
    int width = 0;
    int precision = -1;  // -1: not given
    enum class Size { Default, Short, Long64 } size = Size::Default;
    char conv = 0;
};

// Every misuse of the format or its arguments ends here, so nothing is written past the point of
// failure except text already appended to out.
[[noreturn]] void Fail(const char* what) { throw std::logic_error(std::string("format: ") + what); }

// Sign, optional prefix and body, padded to the field width.
void Emit(std::string& out, const Spec& spec, std::string_view sign, std::string_view body, bool zeroPad)
{
    const std::size_t len = sign.size() + body.size();
    // Pad counts the sign and any prefix along with the body. With width 6, sign "-" and body
    // "42", pad is 3: right-aligned this gives "   -42", zero-padded it gives "-00042".
    const std::size_t pad = spec.width > 0 && static_cast<std::size_t>(spec.width) > len ? spec.width - len : 0;
    if (pad && !spec.left && !zeroPad)
        out.append(pad, ' ');
    out.append(sign);
    if (pad && !spec.left && zeroPad)
        out.append(pad, '0');
    out.append(body);
    if (pad && spec.left)
        out.append(pad, ' ');
}

void FormatInteger(std::string& out, const Spec& spec, bool negative, std::uint64_t magnitude)
{
    // Any conversion other than o, x and X is treated as decimal here; FormatInteger is reached
    // only for d, i, u, o, x and X.
    const unsigned base = spec.conv == 'o' ? 8 : (spec.conv == 'x' || spec.conv == 'X') ? 16 : 10;
    const char* digitSet = spec.conv == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    char digits[64];
    int n = 0;
    // Digits are collected least significant first and reversed below. A magnitude of 0 yields no
    // digits, so the minimum count alone decides whether a '0' appears.
    for (std::uint64_t v = magnitude; v; v /= base)
        digits[n++] = digitSet[v % base];
    // Precision is a minimum digit count; an explicit zero precision prints 0 as nothing.
    const int minDigits = spec.precision < 0 ? 1 : spec.precision;
    std::string body;
    body.reserve(static_cast<std::size_t>(std::max(n, minDigits)) + 2);
    // '#' with %o needs a leading zero only when precision padding has not already put one there.
    // This also makes %#.0o of 0 print "0".
    if (spec.alt && spec.conv == 'o' && (n >= minDigits))
        body += '0';
    for (int i = n; i < minDigits; ++i)
        body += '0';
    for (int i = n - 1; i >= 0; --i)
        body += digits[i];
    std::string_view sign;
    if (spec.conv == 'd' || spec.conv == 'i')
        sign = negative ? "-" : spec.plus ? "+" : spec.space ? " " : "";
    else if (spec.alt && base == 16 && magnitude)
        sign = spec.conv == 'X' ? "0X" : "0x";
    // A given precision turns off the 0 flag for integers, which matches the C rule.
    Emit(out, spec, sign, body, spec.zero && !spec.left && spec.precision < 0);
}

// The binary value as m * 2^e with m odd (m = 0 for zero).
void Decompose(double a, std::uint64_t& m, int& e)
{
    std::uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    // Splits the IEEE double into its exponent field and its 52-bit fraction. A zero exponent
    // field means zero or a subnormal, which have no hidden bit and the fixed exponent -1074.
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    m = bits & ((std::uint64_t(1) << 52) - 1);
    if (biased) {
        m |= std::uint64_t(1) << 52;
        e = biased - 1075;
    } else {
        e = -1074;
    }
    if (!m)
        return;
    // Shifting out trailing zero bits keeps the value and leaves m odd, which is what IsFixedTie
    // and ScientificDigits rely on.
    while (!(m & 1)) {
        m >>= 1;
        ++e;
    }
}

// True when the non-negative finite a lies exactly halfway between two
// neighbours with `decimals` digits after the point.
bool IsFixedTie(double a, int decimals)
{
    std::uint64_t m;
    int e;
    Decompose(a, m, e);
    // A non-integer m * 2^e (m odd) has exactly -e decimals, the last one a 5.
    return m && e < 0 && -e == decimals + 1;
}

std::string_view ToChars(char* first, char* last, double a, std::chars_format fmt, int precision)
{
    const auto result = std::to_chars(first, last, a, fmt, precision);
    if (result.ec != std::errc())
        Fail("real conversion overflow");
    return std::string_view(first, static_cast<std::size_t>(result.ptr - first));
}

// Fixed digits of the non-negative finite a, ties away from zero.
void FixedDigits(std::string& body, double a, int precision)
{
    // Moves one step up to the next double, which lies above the midpoint, so to_chars's correct
    // rounding then rounds away from zero. a is non-negative, so toward infinity means away from
    // zero.
    if (IsFixedTie(a, precision))
        a = std::nextafter(a, std::numeric_limits<double>::infinity());
    const std::size_t need = 312 + static_cast<std::size_t>(precision);
    char small[128];
    if (need <= sizeof small && a < 1e100) {
        body.append(ToChars(small, small + sizeof small, a, std::chars_format::fixed, precision));
    } else {
        std::string big(need + 8, '\0');
        body.append(ToChars(big.data(), big.data() + big.size(), a, std::chars_format::fixed, precision));
    }
}

// Scientific digits "d.ddd" and decimal exponent of the non-negative finite a
// with `precision` digits after the point, ties away from zero.
void ScientificDigits(std::string& mantissa, int& exponent, double a, int precision)
{
    std::string buf(static_cast<std::size_t>(precision) + 40, '\0');
    // Splits "d.ddde+XX" into its digits and a signed exponent, skipping the '+' that to_chars
    // writes for non-negative exponents.
    auto split = [&](std::string_view text, std::string_view& digits, int& exp10) {
        const auto e = text.find('e');
        digits = text.substr(0, e);
        std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exp10);
    };
    // Zero needs no tie check and keeps exponent 0.
    if (a != 0) {
        // One digit more: an exact tie shows as a final 5 with nothing behind it.
        std::string_view digits;
        int exp10 = 0;
        split(ToChars(buf.data(), buf.data() + buf.size(), a, std::chars_format::scientific, precision + 1), digits, exp10);
        if (digits.back() == '5') {
            // lastPosition is the power of ten of the extra digit. For 2.5 with precision 0, the
            // text is "2.5e+00", so lastPosition is 0 - 1 = -1, which equals e; that makes it a
            // tie, and the result becomes "3".
            const int lastPosition = exp10 - (precision + 1);
            std::uint64_t m;
            int e;
            Decompose(a, m, e);
            bool tie = false;
            // A non-integer ends exactly at place e, so its final 5 is a tie only when it sits at
            // that place. Integers with the 5 below the units place cannot be ties.
            if (e < 0) {
                tie = lastPosition == e;
            } else if (lastPosition >= 0) {
                // An integer: a tie when no digit below the last one is set.
                std::string whole(320, '\0');
                const std::string_view w = ToChars(whole.data(), whole.data() + whole.size(), a, std::chars_format::fixed, 0);
                // For 125 with precision 1, the extra-digit text is "1.25e+02", lastPosition is 0
                // and w is "125". w holds nothing after its last 0 characters, so 125 is a tie and
                // prints "1.3e+002".
                tie = static_cast<std::size_t>(lastPosition) < w.size() &&
                      w.substr(w.size() - static_cast<std::size_t>(lastPosition)).find_first_not_of('0') == std::string_view::npos;
            }
            if (tie)
                a = std::nextafter(a, std::numeric_limits<double>::infinity());
        }
    }
    std::string_view digits;
    // The second conversion uses the requested precision on the possibly nudged value; the
    // exponent comes from it, so rounding that carries over (9.99 to 1.0e+01) is already
    // reflected.
    split(ToChars(buf.data(), buf.data() + buf.size(), a, std::chars_format::scientific, precision), digits, exponent);
    mantissa.assign(digits);
}

void AppendExponent(std::string& body, char letter, int exponent)
{
    body += letter;
    body += exponent < 0 ? '-' : '+';
    const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    char digits[8];
    const auto r = std::to_chars(digits, digits + sizeof digits, magnitude);
    const std::size_t n = static_cast<std::size_t>(r.ptr - digits);
    // Pads the exponent to at least three digits, so -5 gives "e-005" and 123 stays "e+123".
    if (n < 3)
        body.append(3 - n, '0');
    body.append(digits, n);
}

void StripTrailingZeros(std::string& digits)
{
    const auto point = digits.find('.');
    if (point == std::string::npos)
        return;
    std::size_t end = digits.find_last_not_of('0');
    // Removes the point too when only zeros follow it, so "2.000" becomes "2" and "1.500" becomes
    // "1.5". Text with no point, such as "100", is left alone.
    if (end == point)
        --end;
    digits.erase(end + 1);
}

void FormatReal(std::string& out, const Spec& spec, double value)
{
    // signbit rather than value < 0, so -0.0 prints as "-0.000000".
    const bool negative = std::signbit(value);
    const std::string_view sign = negative ? "-" : spec.plus ? "+" : spec.space ? " " : "";
    const double a = std::fabs(value);
    const bool upper = spec.conv == 'E' || spec.conv == 'G';
    int precision = spec.precision < 0 ? 6 : spec.precision;
    std::string body;

    if (!std::isfinite(a)) {
        // The Windows run-time's spellings.
        body = std::isinf(a) ? "1.#INF" : negative ? "1.#IND" : "1.#QNAN";
        // Counts the characters after "1." as the digits already shown. With precision 6, "1.#INF"
        // becomes "1.#INF00"; %g does no such padding, and %e also gets "e+000".
        const std::size_t decimals = body.size() - 2;
        if (spec.conv != 'g' && spec.conv != 'G' && static_cast<std::size_t>(precision) > decimals)
            body.append(static_cast<std::size_t>(precision) - decimals, '0');
        if (spec.conv == 'e' || spec.conv == 'E')
            AppendExponent(body, upper ? 'E' : 'e', 0);
        // Non-finite values are never zero-padded, whatever the flags say.
        Emit(out, spec, sign, body, false);
        return;
    }

    switch (spec.conv) {
    case 'f':
        FixedDigits(body, a, precision);
        if (spec.alt && precision == 0)
            body += '.';
        break;
    case 'e':
    case 'E': {
        int exponent;
        ScientificDigits(body, exponent, a, precision);
        if (spec.alt && precision == 0)
            body += '.';
        AppendExponent(body, upper ? 'E' : 'e', exponent);
        break;
    }
    // Any conversion other than f, e and E arrives here, but the caller sends only g and G.
    default: {  // g, G
        if (precision == 0)
            precision = 1;
        int exponent;
        // The exponent is taken after rounding to P significant digits, as the C rule for %g
        // requires. For 999999.5 with P 6, this gives 1.00000e+06, and since exponent 6 is not
        // below 6, the output is "1e+006".
        ScientificDigits(body, exponent, a, precision - 1);
        if (exponent < -4 || exponent >= precision) {
            if (!spec.alt)
                StripTrailingZeros(body);
            else if (body.find('.') == std::string::npos)
                body += '.';
            AppendExponent(body, upper ? 'E' : 'e', exponent);
        } else {
            body.clear();
            // For 123456.7 with P 6, the exponent is 5, which is less than 6, so fixed notation
            // with 6 - 1 - 5 = 0 decimals prints "123457".
            FixedDigits(body, a, precision - 1 - exponent);
            if (!spec.alt)
                StripTrailingZeros(body);
            else if (body.find('.') == std::string::npos)
                body += '.';
        }
        break;
    }
    }
    // Unlike integers, reals keep zero padding even when a precision is given.
    Emit(out, spec, sign, body, spec.zero && !spec.left);
}

void FormatText(std::string& out, const Spec& spec, const char* text, std::size_t length)
{
    // The Windows run-time pads texts with zeros too when asked.
    Emit(out, spec, "", std::string_view(text, length), spec.zero && !spec.left);
}

class ArgReader {
public:
    // Hands out arguments strictly in order, one per *, and one per conversion except %%.
    ArgReader(const FormatArg* args, std::size_t count) : m_args(args), m_count(count) {}
    const FormatArg& Next()
    {
        if (m_next >= m_count)
            Fail("more conversions than arguments");
        return m_args[m_next++];
    }
    void CheckAllUsed() const
    {
        if (m_next != m_count)
            Fail("more arguments than conversions");
    }

private:
    const FormatArg* m_args;
    std::size_t m_count;
    std::size_t m_next = 0;
};

// An integer argument for * width or precision.
int StarValue(const FormatArg& arg)
{
    // Only plain integers that fit an int are accepted; Char, Real and Text kinds fail.
    if (arg.GetKind() == FormatArg::Kind::Signed && arg.Signed() >= INT32_MIN && arg.Signed() <= INT32_MAX)
        return static_cast<int>(arg.Signed());
    if (arg.GetKind() == FormatArg::Kind::Unsigned && arg.Unsigned() <= INT32_MAX)
        return static_cast<int>(arg.Unsigned());
    Fail("* needs an int argument");
}

// The integer as the conversion sees it: 32 bits unless ll/I64, 16 with h.
void IntegerValue(const Spec& spec, const FormatArg& arg, bool& negative, std::uint64_t& magnitude)
{
    std::uint64_t raw;
    switch (arg.GetKind()) {
    case FormatArg::Kind::Signed:
        raw = static_cast<std::uint64_t>(arg.Signed());
        // Without ll or I64, a Signed value may lie anywhere from INT32_MIN to UINT32_MAX, so both
        // -1 and 4000000000 pass, and the size switch below decides how they read.
        if (spec.size != Spec::Size::Long64 && (arg.Signed() < INT32_MIN || arg.Signed() > static_cast<std::int64_t>(UINT32_MAX)))
            Fail("integer wider than 32 bits needs ll or I64");
        break;
    case FormatArg::Kind::Unsigned:
        raw = arg.Unsigned();
        if (spec.size != Spec::Size::Long64 && raw > UINT32_MAX)
            Fail("integer wider than 32 bits needs ll or I64");
        break;
    case FormatArg::Kind::Char:
        // The stored byte is 0..255; casting it back to signed char makes 0xFF read as -1 under
        // %d.
        raw = static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<signed char>(arg.Signed())));
        break;
    default:
        Fail("integer conversion needs an integer argument");
    }
    const bool isSigned = spec.conv == 'd' || spec.conv == 'i';
    std::int64_t s;
    std::uint64_t u;
    switch (spec.size) {
    case Spec::Size::Short:
        // h keeps only the low 16 bits: 70000 is 0x11170, so %hd prints 4464.
        s = static_cast<std::int16_t>(raw);
        u = static_cast<std::uint16_t>(raw);
        break;
    case Spec::Size::Long64:
        s = static_cast<std::int64_t>(raw);
        u = raw;
        break;
    default:
        // The default size reinterprets 32 bits, so -1 under %u prints 4294967295 and under %x
        // prints ffffffff.
        s = static_cast<std::int32_t>(raw);
        u = static_cast<std::uint32_t>(raw);
        break;
    }
    if (isSigned) {
        negative = s < 0;
        // The magnitude is negated in unsigned arithmetic, so INT64_MIN under %lld has no signed
        // overflow and gives 9223372036854775808.
        magnitude = negative ? (~static_cast<std::uint64_t>(s) + 1) : static_cast<std::uint64_t>(s);
    } else {
        negative = false;
        magnitude = u;
    }
}

}  // namespace

void AppendFormatText(std::string& out, const char* format, const FormatArg* args, std::size_t count)
{
    if (!format)
        Fail("null format");
    ArgReader reader(args, count);
    const char* p = format;
    while (*p) {
        // Text between conversions is copied unchanged, and text after the last % ends the loop.
        const char* plain = std::strchr(p, '%');
        if (!plain) {
            out.append(p);
            break;
        }
        out.append(p, static_cast<std::size_t>(plain - p));
        p = plain + 1;
        // "%%" takes no argument and ignores nothing, so it gives a literal percent sign.
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        Spec spec;
        for (;; ++p) {
            if (*p == '-') spec.left = true;
            else if (*p == '+') spec.plus = true;
            else if (*p == ' ') spec.space = true;
            else if (*p == '#') spec.alt = true;
            else if (*p == '0') spec.zero = true;
            else break;
        }
        if (*p == '*') {
            spec.width = StarValue(reader.Next());
            if (spec.width < 0) {
                spec.left = true;
                // A negative * width means left alignment with its absolute value. INT32_MIN has
                // no positive int, so it maps to INT32_MAX.
                spec.width = spec.width == INT32_MIN ? INT32_MAX : -spec.width;
            }
            ++p;
        } else {
            while (*p >= '0' && *p <= '9') {
                spec.width = spec.width * 10 + (*p++ - '0');
                if (spec.width > 100000)
                    Fail("width too large");
            }
        }
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                spec.precision = StarValue(reader.Next());
                // A negative * precision counts as no precision given. A lone '.' with no digits
                // means precision 0, so "%.f" of 2.5 prints "3".
                if (spec.precision < 0)
                    spec.precision = -1;
                ++p;
            } else {
                spec.precision = 0;
                while (*p >= '0' && *p <= '9') {
                    spec.precision = spec.precision * 10 + (*p++ - '0');
                    if (spec.precision > 100000)
                        Fail("precision too large");
                }
            }
        }
        // Only the first matching size prefix is taken; "I32", l and L leave the default 32-bit
        // size.
        if (p[0] == 'l' && p[1] == 'l') {
            spec.size = Spec::Size::Long64;
            p += 2;
        } else if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
            spec.size = Spec::Size::Long64;
            p += 3;
        } else if (p[0] == 'I' && p[1] == '3' && p[2] == '2') {
            p += 3;
        } else if (*p == 'h') {
            spec.size = Spec::Size::Short;
            ++p;
        } else if (*p == 'l' || *p == 'L') {
            ++p;  // long is 32 bits on Windows; long double is double
        }
        spec.conv = *p;
        // A format ending right after '%', flags or sizes has no conversion letter.
        if (!spec.conv)
            Fail("format ends inside a conversion");
        ++p;
        switch (spec.conv) {
        case 'd':
        case 'i':
        case 'u':
        case 'o':
        case 'x':
        case 'X': {
            bool negative;
            std::uint64_t magnitude;
            IntegerValue(spec, reader.Next(), negative, magnitude);
            FormatInteger(out, spec, negative, magnitude);
            break;
        }
        case 'f':
        case 'e':
        case 'E':
        case 'g':
        case 'G': {
            const FormatArg& arg = reader.Next();
            if (arg.GetKind() != FormatArg::Kind::Real)
                Fail("real conversion needs a float or double argument");
            FormatReal(out, spec, arg.Real());
            break;
        }
        case 'c': {
            const FormatArg& arg = reader.Next();
            char ch;
            // Only the low byte of the integer is printed, so 321 under %c gives the character 'A'
            // (65).
            if (arg.GetKind() == FormatArg::Kind::Char || arg.GetKind() == FormatArg::Kind::Signed)
                ch = static_cast<char>(arg.Signed());
            else if (arg.GetKind() == FormatArg::Kind::Unsigned)
                ch = static_cast<char>(arg.Unsigned());
            else
                Fail("%c needs a character or integer argument");
            FormatText(out, spec, &ch, 1);
            break;
        }
        case 's': {
            const FormatArg& arg = reader.Next();
            if (arg.GetKind() != FormatArg::Kind::Text)
                Fail("%s needs a text argument");
            // The precision limits the bytes shown and stops at the first NUL within that many, so
            // "%.3s" of "ab" gives "ab".
            const char* text = arg.Text() ? arg.Text() : "(null)";
            std::size_t length;
            if (spec.precision >= 0) {
                const void* end = std::memchr(text, 0, static_cast<std::size_t>(spec.precision));
                length = end ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : static_cast<std::size_t>(spec.precision);
            } else {
                length = std::strlen(text);
            }
            FormatText(out, spec, text, length);
            break;
        }
        default:
            Fail("unknown conversion");
        }
    }
    // Each argument must be used: a surplus argument fails after the text is written.
    reader.CheckAllUsed();
}

std::string FormatText(const char* format, const FormatArg* args, std::size_t count)
{
    std::string out;
    // Presized for typical short messages; AppendFormatText grows it as needed.
    out.reserve(64);
    AppendFormatText(out, format, args, count);
    return out;
}

}  // namespace platform
