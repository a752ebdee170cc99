#include "platform/gui/QtText.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

namespace platform::gui {
namespace {

// Unicode code points of bytes 0x80..0x9F.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char ToByte(char16_t unit)
{
    // A NUL would end the text where it stands.
    if (unit == 0)
        return '?';
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == unit)
            return static_cast<char>(0x80 + i);
    return '?';
}

QChar FromByte(unsigned char b) { return QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b)); }

// The length of the well-formed UTF-8 sequence of two to four bytes at p
// (a NUL ends the text), or 0.
int Utf8Length(const unsigned char* p)
{
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (p[0] >= 0xC2 && p[0] <= 0xDF) {
        length = 2;
    } else if (p[0] >= 0xE0 && p[0] <= 0xEF) {
        length = 3;
        low = p[0] == 0xE0 ? 0xA0 : low;    // no overlong form
        high = p[0] == 0xED ? 0x9F : high;  // no surrogate
    } else if (p[0] >= 0xF0 && p[0] <= 0xF4) {
        length = 4;
        low = p[0] == 0xF0 ? 0x90 : low;
        high = p[0] == 0xF4 ? 0x8F : high;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (p[1] < low || p[1] > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    return length;
}

// Unicode to Windows-1252; each character without a form becomes one '?'
// and, when asked for, is collected once in `withoutForm` (looked up in a
// set: a pasted page of CJK letters is thousands of them).
CString Convert(const QString& text, QStringList* withoutForm)
{
    QSet<QString> collected;
    // An accent pasted as a mark of its own after its letter ("e" and
    // U+0301) is the letter with the accent ("\xE9").
    const QString composed = text.normalized(QString::NormalizationForm_C);
    std::string out;
    out.reserve(static_cast<std::size_t>(composed.size()));
    for (qsizetype i = 0; i < composed.size(); ++i) {
        const char16_t unit = composed.at(i).unicode();
        // One character outside the plane, two units, one '?'.
        const bool pair = QChar::isHighSurrogate(unit) && i + 1 < composed.size() &&
                          QChar::isLowSurrogate(composed.at(i + 1).unicode());
        const char byte = pair ? '?' : ToByte(unit);
        if (byte == '?' && unit != '?' && withoutForm) {
            const QString character = composed.mid(i, pair ? 2 : 1);
            if (!collected.contains(character)) {
                collected.insert(character);
                *withoutForm += character;
            }
        }
        if (pair)
            ++i;
        out += byte;
    }
    return CString(std::move(out));
}

}  // namespace

QString ToQString(const char* text)
{
    QString out;
    if (!text)
        return out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        out.append(FromByte(*p));
    return out;
}

QString ToQString(const CString& text) { return ToQString(text.c_str()); }

CString FromQString(const QString& text) { return Convert(text, nullptr); }

QStringList WithoutForm(const QString& text)
{
    QStringList characters;
    Convert(text, &characters);
    return characters;
}

QString PathToQString(const CString& path) { return QFile::decodeName(QByteArray::fromStdString(path.Bytes())); }

CString PathFromQString(const QString& path) { return CString(QFile::encodeName(path).toStdString()); }

CString PathFromDialog(const QString& chosen, const CString& proposed)
{
    const std::string& bytes = proposed.Bytes();
    const qsizetype slash = chosen.lastIndexOf('/');
    const QString chosenName = chosen.mid(slash + 1);
    const std::size_t proposedSlash = bytes.rfind('/');
    const std::string name = proposedSlash == std::string::npos ? bytes : bytes.substr(proposedSlash + 1);

    // A relative proposal's folder is not the one the dialog names.
    std::string out;
    if (!bytes.empty() && bytes[0] == '/' &&
        QFileInfo(chosen).absolutePath() == QFileInfo(PathToQString(proposed)).absolutePath())
        out = bytes.substr(0, proposedSlash + 1);
    else
        out = PathFromQString(chosen.left(slash + 1)).Bytes();
    out += chosenName == PathToQString(CString(name)) ? name : PathFromQString(chosenName).Bytes();
    return CString(std::move(out));
}

QString ShownToQString(const CString& text)
{
    QString out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text.c_str()); *p;) {
        const int length = *p >= 0x80 ? Utf8Length(p) : 0;
        if (length > 0) {
            out.append(QString::fromUtf8(reinterpret_cast<const char*>(p), length));
            p += length;
        } else {
            out.append(FromByte(*p++));
        }
    }
    return out;
}

QString ShownOnOneLine(const CString& text)
{
    QString out = ShownToQString(text);
    // Arrows and U+FFFD, not the control pictures: common fonts have them.
    for (QChar& c : out) {
        const char16_t unit = c.unicode();
        if (unit == '\t')
            c = QChar(char16_t(0x2192));
        else if (unit == '\n' || unit == '\r' || unit == 0x0085 || unit == 0x2028 || unit == 0x2029)
            c = QChar(char16_t(0x21B5));
        else if (unit < 0x20 || (unit >= 0x7F && unit < 0xA0))
            c = QChar(char16_t(0xFFFD));
    }
    return out;
}

}  // namespace platform::gui
