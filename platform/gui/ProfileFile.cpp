/*
 * Reads a settings file in INI form into a list of raw lines, looks up and edits entries in that
 * list, and writes it back only if it changed. FindSection gives the span from a section header to
 * the next header, and FindEntry the first line in that span whose key before '=' matches. Keys
 * are percent-escaped and values quoted and backslash-escaped. GetValue/SetValue carry UTF-8 text,
 * while GetPath/SetPath carry the bytes unchanged. Read decides whether Write may save at all.
 */
#include "platform/gui/ProfileFile.h"

#include <cstdlib>

#include <QByteArray>
#include <QString>

#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "platform/core/SafeFile.h"
#include "platform/gui/QtText.h"

namespace {

constexpr std::size_t npos = std::string::npos;
constexpr char s_hexDigits[] = "0123456789ABCDEF";

// Value of one hex digit of either case; the -1 for anything else is what stops the digit loops.
int HexValue(char16_t ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// The line without its CR and the blanks around it.
std::string Trimmed(const std::string& line)
{
    std::size_t first = 0;
    std::size_t end = line.size();
    while (end > first && (line[end - 1] == '\r' || line[end - 1] == ' ' || line[end - 1] == '\t'))
        --end;
    while (first < end && (line[first] == ' ' || line[first] == '\t'))
        ++first;
    return line.substr(first, end - first);
}

// Collects a text from runs of UTF-8 bytes and single characters.
class TextBuilder {
public:
    // Bytes are held back and decoded as UTF-8 only when a character is added or the text is
    // taken. A multi-byte sequence added byte by byte therefore decodes as one character, and
    // order is kept.
    void AddByte(char byte) { m_run += byte; }
    void AddChar(char16_t ch)
    {
        Flush();
        m_text += QChar(ch);
    }
    QString& Text()
    {
        Flush();
        return m_text;
    }

private:
    void Flush()
    {
        if (!m_run.empty())
            m_text += QString::fromUtf8(m_run.data(), static_cast<qsizetype>(m_run.size()));
        m_run.clear();
    }
    std::string m_run;
    QString m_text;
};

// A section name or key: "%XX" and "%UXXXX" are characters, "\" is "/".
QString UnescapedKey(const std::string& text)
{
    TextBuilder key;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            key.AddChar(u'/');
            continue;
        }
        // A 'U' after '%' asks for four hex digits, otherwise two are read.
        const std::size_t digits = i + 1 < text.size() && text[i + 1] == 'U' ? 4 : 2;
        const std::size_t start = digits == 4 ? i + 2 : i + 1;
        int value = 0;
        // A '%' without enough text left, or followed by a non-hex digit, is kept as a plain byte,
        // and the scan goes on from the next byte.
        bool escaped = text[i] == '%' && start + digits <= text.size();
        for (std::size_t d = 0; escaped && d < digits; ++d) {
            const int digit = HexValue(static_cast<unsigned char>(text[start + d]));
            escaped = digit >= 0;
            value = value * 16 + digit;
        }
        if (!escaped) {
            key.AddByte(text[i]);
            continue;
        }
        key.AddChar(static_cast<char16_t>(value));
        i = start + digits - 1;
    }
    return key.Text();
}

std::string EscapedKey(const QString& key)
{
    std::string text;
    // Letters, digits, '_', '-' and '.' stay as they are, and '/' becomes '\'. Any other UTF-16
    // unit up to 0xFF becomes '%' plus two upper-case hex digits; anything higher becomes '%U'
    // plus four, which UnescapedKey reads back.
    for (const QChar qch : key) {
        const char16_t ch = qch.unicode();
        if (ch == '/') {
            text += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
                   ch == '-' || ch == '.') {
            text += static_cast<char>(ch);
        } else {
            text += ch <= 0xFF ? "%" : "%U";
            for (int shift = ch <= 0xFF ? 4 : 12; shift >= 0; shift -= 4)
                text += s_hexDigits[(ch >> shift) & 0xF];
        }
    }
    return text;
}

// A value as written: blanks around it dropped unless quoted, quotes taken
// away, escapes replaced (by the character in UTF-8), a leading "@@" made
// "@". Other bytes are kept as they are.
std::string UnescapedValue(const std::string& text)
{
    std::string value;
    int trailingBlanks = 0;  // unquoted blanks at the end so far, dropped
    bool quoted = false;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    while (i < text.size()) {
        const char ch = text[i++];
        if (ch == '"') {
            quoted = !quoted;
            trailingBlanks = 0;
            continue;
        }
        // A backslash as the last byte has nothing to escape and is kept.
        if (ch != '\\' || i == text.size()) {
            value += ch;
            // Only unquoted blanks, CR among them, count, and any other byte or a quote resets the
            // count. So for ' "a " ' only the blank after the closing quote is dropped, giving 'a
            // ', and a CRLF line loses its CR.
            trailingBlanks = !quoted && (ch == ' ' || ch == '\t' || ch == '\r') ? trailingBlanks + 1 : 0;
            continue;
        }
        trailingBlanks = 0;
        const char escape = text[i++];
        char16_t code = 0;
        switch (escape) {
        case 'a': code = '\a'; break;
        case 'b': code = '\b'; break;
        case 'f': code = '\f'; break;
        case 'n': code = '\n'; break;
        case 'r': code = '\r'; break;
        case 't': code = '\t'; break;
        case 'v': code = '\v'; break;
        // \x takes every hex digit that follows, with no length limit; an octal escape likewise
        // takes every octal digit.
        case 'x':
            while (i < text.size() && HexValue(static_cast<unsigned char>(text[i])) >= 0)
                code = static_cast<char16_t>(code * 16 + HexValue(static_cast<unsigned char>(text[i++])));
            break;
        default:
            if (escape >= '0' && escape <= '7') {
                code = static_cast<char16_t>(escape - '0');
                while (i < text.size() && text[i] >= '0' && text[i] <= '7')
                    code = static_cast<char16_t>(code * 8 + (text[i++] - '0'));
            } else {
                code = static_cast<unsigned char>(escape);
            }
        }
        // Code 0 becomes a NUL byte; other codes are stored as the UTF-8 of that character, so a
        // code above 0x7F takes two or more bytes.
        value += code == 0 ? std::string(1, '\0') : QString(QChar(code)).toUtf8().toStdString();
    }
    value.resize(value.size() - static_cast<std::size_t>(trailingBlanks));
    // EscapedValue doubles a leading '@', and this turns the '@@' back into '@'.
    if (value.starts_with("@@"))
        value.erase(0, 1);
    return value;
}

// A value's bytes (UTF-8 for a text) as written.
std::string EscapedValue(const std::string& value)
{
    const std::string text = value.starts_with('@') ? "@" + value : value;
    std::string escaped;
    bool needsQuotes = false;
    // A hex digit right after "\x.." would be read as part of it.
    bool escapeNextIfDigit = false;
    const auto hex = [&escaped](char16_t ch) {
        escaped += "\\x";
        escaped += QByteArray::number(ch, 16).toStdString();
    };
    for (const char byte : text) {
        const unsigned char ch = static_cast<unsigned char>(byte);
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // After '\0' an octal digit would join that escape. So each hex digit that follows is
        // written as its own \x escape, and the flag stays set to cover a whole run of digits.
        if (escapeNextIfDigit && HexValue(ch) >= 0) {
            hex(ch);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0': escaped += "\\0"; escapeNextIfDigit = true; break;
        case '\a': escaped += "\\a"; break;
        case '\b': escaped += "\\b"; break;
        case '\f': escaped += "\\f"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '\t': escaped += "\\t"; break;
        case '\v': escaped += "\\v"; break;
        case '"':
        case '\\':
            escaped += '\\';
            escaped += static_cast<char>(ch);
            break;
        default:
            // Other control bytes become \x escapes; bytes from 0x80 up, such as UTF-8 sequences,
            // pass unchanged.
            if (ch <= 0x1F) {
                hex(ch);
                escapeNextIfDigit = true;
            } else {
                escaped += byte;
            }
        }
    }
    // Quotes go round a value holding ';', ',' or '=', or one that starts or ends with a space, so
    // that UnescapedValue keeps it whole. Tabs need no check here because they are already
    // escaped.
    if (needsQuotes || (!escaped.empty() && (escaped.front() == ' ' || escaped.back() == ' ')))
        escaped = '"' + escaped + '"';
    return escaped;
}

// TRUE for a section line ("[name]"), with its name as written.
bool SectionName(const std::string& line, std::string& name)
{
    // A line that starts with '[' after trimming is a section header. The name stops at the first
    // ']', or runs to the end without one, so '[a]x' names 'a'.
    const std::string text = Trimmed(line);
    if (text.empty() || text.front() != '[')
        return false;
    const std::size_t close = text.find(']');
    name = text.substr(1, close == npos ? npos : close - 1);
    return true;
}

}  // namespace

CString CProfileFile::PathFor(const CString& registryKey, const CString& appName)
{
    // Where Qt's settings keep it, so that the list survives either.
    CString config;
    // An absolute XDG_CONFIG_HOME is used as given, and a relative one is taken under the home
    // folder. With none set, the file goes under '.config' there, for example
    // <home>/.config/K/A.ini for key K and application A.
    const char* env = std::getenv("XDG_CONFIG_HOME");
    if (env && *env == '/') {
        config = env;
    } else {
        config = platform::HomeFolder();
        if (config.Right(1) != "/")
            config += "/";
        config += env && *env ? env : ".config";
    }
    if (config.Right(1) != "/")
        config += "/";
    return config + registryKey + "/" + appName + ".ini";
}

BOOL CProfileFile::Read()
{
    m_lines.clear();
    m_readLines.clear();
    m_bUsable = FALSE;
    CFile file;
    CFileException error;
    if (!file.Open(m_strPath, CFile::modeRead, &error)) {
        // Missing: it is made when written. Anything else stays as it is.
        m_bUsable = error.m_cause == CFileException::fileNotFound || error.m_cause == CFileException::badPath;
        return m_bUsable;
    }
    std::string bytes;
    // A file that cannot be read whole within nMaxBytes leaves the object unusable, so Write will
    // not replace it.
    if (platform::ReadWholeFile(file, nMaxBytes, bytes) != platform::WholeFile::read)
        return FALSE;
    // Splits at each LF; a final LF adds no empty line, and CRs stay in the lines, so 'a\r\nb\n'
    // gives 'a\r' and 'b'.
    for (std::size_t first = 0; first < bytes.size();) {
        std::size_t lf = bytes.find('\n', first);
        if (lf == npos)
            lf = bytes.size();
        m_lines.push_back(bytes.substr(first, lf - first));
        first = lf + 1;
    }
    m_readLines = m_lines;
    m_bUsable = TRUE;
    return TRUE;
}

CProfileFile::Range CProfileFile::FindSection(const QString& section) const
{
    Range range{npos, m_lines.size()};
    std::string name;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (!SectionName(m_lines[i], name))
            continue;
        // Once a section is found, the next header of any name ends it, so only the first of two
        // same-named sections is used.
        if (range.first != npos) {
            range.end = i;
            break;
        }
        if (UnescapedKey(name) == section)
            range.first = i;
    }
    return range;
}

std::size_t CProfileFile::FindEntry(const Range& range, const QString& entry) const
{
    if (range.first == npos)
        return npos;
    // Lines without '=' are skipped. The key is the trimmed text before the first '=', and the
    // first matching line wins.
    for (std::size_t i = range.first + 1; i < range.end; ++i) {
        const std::size_t equals = m_lines[i].find('=');
        if (equals != npos && UnescapedKey(Trimmed(m_lines[i].substr(0, equals))) == entry)
            return i;
    }
    return npos;
}

BOOL CProfileFile::GetBytes(const CString& section, const CString& entry, std::string& bytes) const
{
    const std::size_t line = FindEntry(FindSection(platform::gui::ToQString(section)), platform::gui::ToQString(entry));
    if (line == npos)
        return FALSE;
    const std::string& text = m_lines[line];
    bytes = UnescapedValue(text.substr(text.find('=') + 1));
    return TRUE;
}

BOOL CProfileFile::GetValue(const CString& section, const CString& entry, CString& value) const
{
    std::string bytes;
    if (!GetBytes(section, entry, bytes))
        return FALSE;
    // The bytes are decoded as UTF-8 here; GetPath keeps them raw instead.
    value = platform::gui::FromQString(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return TRUE;
}

BOOL CProfileFile::GetPath(const CString& section, const CString& entry, CString& path) const
{
    std::string bytes;
    if (!GetBytes(section, entry, bytes))
        return FALSE;
    path = CString(std::move(bytes));
    return TRUE;
}

void CProfileFile::SetValue(const CString& section, const CString& entry, const CString& value)
{
    SetBytes(section, entry, platform::gui::ToQString(value).toUtf8().toStdString());
}

void CProfileFile::SetPath(const CString& section, const CString& entry, const CString& path)
{
    SetBytes(section, entry, path.Bytes());
}

void CProfileFile::SetBytes(const CString& section, const CString& entry, const std::string& bytes)
{
    const QString sectionName = platform::gui::ToQString(section);
    const QString entryName = platform::gui::ToQString(entry);
    const std::string line = EscapedKey(entryName) + "=" + EscapedValue(bytes);
    const Range range = FindSection(sectionName);
    // A missing section is appended at the end, after one blank line unless the file is empty or
    // already ends blank.
    if (range.first == npos) {
        if (!m_lines.empty() && !Trimmed(m_lines.back()).empty())
            m_lines.emplace_back();
        m_lines.push_back(std::string("[").append(EscapedKey(sectionName)).append("]"));
        m_lines.push_back(line);
        return;
    }
    const std::size_t existing = FindEntry(range, entryName);
    if (existing != npos) {
        // The whole line of an existing entry is replaced, including its key as written.
        m_lines[existing] = line;
        return;
    }
    // After the section's last line that is not blank.
    std::size_t at = range.end;
    // With lines '[S]', 'a=1', '', '[T]' the span is 0..3. The blank line is passed over, so the
    // entry goes in at 2 and the blank stays before '[T]'.
    while (at > range.first + 1 && Trimmed(m_lines[at - 1]).empty())
        --at;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), line);
}

void CProfileFile::RemoveValue(const CString& section, const CString& entry)
{
    const std::size_t line = FindEntry(FindSection(platform::gui::ToQString(section)), platform::gui::ToQString(entry));
    if (line != npos)
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(line));
}

void CProfileFile::RemoveSection(const CString& section)
{
    const Range range = FindSection(platform::gui::ToQString(section));
    if (range.first == npos)
        return;
    // Removes the header and every line up to the next header, blank separators included.
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(range.first),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(range.end));
    // No blank lines left at the end.
    while (!m_lines.empty() && Trimmed(m_lines.back()).empty())
        m_lines.pop_back();
}

BOOL CProfileFile::Write() const
{
    if (!m_bUsable)
        return FALSE;
    if (m_lines == m_readLines)
        return TRUE;
    std::string text;
    for (const std::string& line : m_lines)
        text += line + "\n";
    const int slash = m_strPath.ReverseFind('/');
    // Makes the parent folders first, so a first save can create the file's folder.
    if (slash > 0)
        platform::MakeFolders(m_strPath.Left(slash).c_str());
    return platform::WriteWholeFile(m_strPath, text.data(), text.size());
}
