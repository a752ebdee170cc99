#include "platform/core/Format.h"

#include <cstdio>
#include <stdexcept>

namespace platform {

// First cut: delegates each conversion to the host's snprintf.
// TODO(foundation): our own formatter with MSVC semantics and exact ties.
std::string FormatText(const char* format, const FormatArg* args, std::size_t count)
{
    std::string out;
    std::size_t next = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        const char* start = p++;
        if (*p == '%') {
            out += '%';
            continue;
        }
        while (*p && std::string_view("-+ #0123456789.lhI").find(*p) != std::string_view::npos)
            ++p;
        if (!*p)
            throw std::logic_error("format ends inside a conversion");
        if (next >= count)
            throw std::logic_error("format has more conversions than arguments");
        std::string spec(start, p + 1);
        const FormatArg& arg = args[next++];
        char buffer[512];
        switch (*p) {
        case 'd': case 'i': case 'c':
            std::snprintf(buffer, sizeof buffer, (spec.substr(0, spec.size() - 1) + "ll" + *p).c_str(),
                          static_cast<long long>(arg.GetKind() == FormatArg::Kind::Unsigned ? static_cast<long long>(arg.Unsigned()) : arg.Signed()));
            break;
        case 'u': case 'x': case 'X': case 'o':
            std::snprintf(buffer, sizeof buffer, (spec.substr(0, spec.size() - 1) + "ll" + *p).c_str(),
                          static_cast<unsigned long long>(arg.GetKind() == FormatArg::Kind::Signed ? static_cast<unsigned long long>(arg.Signed()) : arg.Unsigned()));
            break;
        case 'f': case 'e': case 'E': case 'g': case 'G':
            std::snprintf(buffer, sizeof buffer, spec.c_str(), arg.Real());
            break;
        case 's':
            out += [&] { std::string s(spec.size() + 600, '\0'); int n = std::snprintf(s.data(), s.size(), spec.c_str(), arg.Text() ? arg.Text() : ""); s.resize(std::max(n, 0)); return s; }();
            continue;
        default:
            throw std::logic_error("unknown conversion");
        }
        out += buffer;
    }
    return out;
}

}  // namespace platform
