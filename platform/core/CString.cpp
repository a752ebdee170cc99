// CString operations: byte-exact, ASCII-only case rules.

#include "platform/core/CString.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

char UpperAscii(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }
char LowerAscii(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }
// Space here means the blank or one of the control bytes from tab through carriage return. Any
// other byte, including those above 127, is not space.
bool IsSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

}  // namespace

namespace platform {
FormatArg::FormatArg(const CString& v) : m_kind(Kind::Text), m_text(v.c_str()) {}
}  // namespace platform

CString::CString(const char* text) : m_bytes(text ? text : "") {}

// A negative length gives an empty string. Otherwise exactly length bytes are copied without
// stopping at a zero byte, so text must hold at least that many.
CString::CString(const char* text, int length) : m_bytes(text ? std::string(text, std::max(length, 0)) : std::string()) {}

CString::CString(char ch, int repeat) : m_bytes(static_cast<std::size_t>(std::max(repeat, 0)), ch) {}

char CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        throw std::out_of_range("CString::GetAt");
    return m_bytes[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    if (index < 0 || index >= GetLength())
        throw std::out_of_range("CString::SetAt");
    m_bytes[static_cast<std::size_t>(index)] = ch;
}

CString& CString::operator=(const char* text)
{
    m_bytes = text ? text : "";
    return *this;
}

CString& CString::operator=(char ch)
{
    m_bytes.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (text)
        m_bytes += text;
    return *this;
}

int CString::Compare(const char* text) const
{
    const int result = std::strcmp(m_bytes.c_str(), text ? text : "");
    // strcmp stops at the first zero byte, and its result is narrowed to -1, 0 or 1.
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* text) const
{
    const char* a = m_bytes.c_str();
    const char* b = text ? text : "";
    // Bytes are compared one by one after folding A-Z to lower case. They compare as unsigned, so
    // bytes above 127 sort after ASCII. For example, "abc" against "ABD" stops at 'c' < 'd' and
    // returns -1; equal strings reach both terminators together and return 0.
    for (;; ++a, ++b) {
        const auto ca = static_cast<unsigned char>(LowerAscii(*a));
        const auto cb = static_cast<unsigned char>(LowerAscii(*b));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const
{
    // Both bounds are clamped rather than checked. For example, "hello".Mid(3, 10) clamps count to
    // 2 and gives "lo", and Mid(-2, 2) moves first to 0 and gives "he".
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_bytes.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const
{
    // For example, "hello".Right(3) becomes Mid(2, 3), which is "llo". A count above the length
    // returns the whole string.
    count = std::clamp(count, 0, GetLength());
    return Mid(GetLength() - count, count);
}

int CString::Find(char ch, int start) const
{
    // A start equal to the length returns -1 here. The text overload allows it, so an empty text
    // is found at the end.
    if (start < 0 || start >= GetLength())
        return -1;
    const auto pos = m_bytes.find(ch, static_cast<std::size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* text, int start) const
{
    if (!text || start < 0 || start > GetLength())
        return -1;
    const auto pos = m_bytes.find(text, static_cast<std::size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
    const auto pos = m_bytes.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

void CString::MakeUpper() { std::transform(m_bytes.begin(), m_bytes.end(), m_bytes.begin(), UpperAscii); }
void CString::MakeLower() { std::transform(m_bytes.begin(), m_bytes.end(), m_bytes.begin(), LowerAscii); }
void CString::MakeReverse() { std::reverse(m_bytes.begin(), m_bytes.end()); }

void CString::TrimLeft()
{
    std::size_t n = 0;
    while (n < m_bytes.size() && IsSpace(m_bytes[n]))
        ++n;
    m_bytes.erase(0, n);
}

void CString::TrimRight()
{
    while (!m_bytes.empty() && IsSpace(m_bytes.back()))
        m_bytes.pop_back();
}

int CString::Replace(char oldCh, char newCh)
{
    int count = 0;
    for (char& ch : m_bytes)
        if (ch == oldCh) {
            ch = newCh;
            ++count;
        }
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    // An empty old text would match at every position, so it replaces nothing and returns 0.
    if (!oldText || !*oldText)
        return 0;
    const std::string from(oldText), to(newText ? newText : "");
    int count = 0;
    // The search resumes after the inserted text, so replacement text that contains the old text
    // is not replaced again. For example, "aa" with "a" replaced by "aa" gives "aaaa" and a count
    // of 2.
    for (std::size_t pos = m_bytes.find(from); pos != std::string::npos; pos = m_bytes.find(from, pos + to.size())) {
        m_bytes.replace(pos, from.size(), to);
        ++count;
    }
    return count;
}

int CString::Insert(int index, char ch)
{
    // An out-of-range index is clamped, so the character is prepended or appended. The new length
    // is returned.
    index = std::clamp(index, 0, GetLength());
    m_bytes.insert(m_bytes.begin() + index, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    index = std::clamp(index, 0, GetLength());
    m_bytes.insert(static_cast<std::size_t>(index), text ? text : "");
    return GetLength();
}

int CString::Delete(int index, int count)
{
    // An index outside the string or a count of zero or less does nothing. A count running past
    // the end is cut by erase, so "hello".Delete(3, 10) leaves "hel".
    if (index >= 0 && index < GetLength() && count > 0)
        m_bytes.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    return GetLength();
}

int CString::Remove(char ch)
{
    const auto before = m_bytes.size();
    m_bytes.erase(std::remove(m_bytes.begin(), m_bytes.end(), ch), m_bytes.end());
    // The count removed is the difference in size before and after the erase-remove.
    return static_cast<int>(before - m_bytes.size());
}

void CString::TrimLeft(char target)
{
    const char set[2] = {target, 0};
    TrimLeft(set);
}

void CString::TrimLeft(const char* targets)
{
    const auto n = m_bytes.find_first_not_of(targets ? targets : "");
    // When every byte is in the set, find_first_not_of gives npos and the whole string is erased.
    m_bytes.erase(0, n == std::string::npos ? m_bytes.size() : n);
}

void CString::TrimRight(char target)
{
    const char set[2] = {target, 0};
    TrimRight(set);
}

void CString::TrimRight(const char* targets)
{
    const auto n = m_bytes.find_last_not_of(targets ? targets : "");
    // When every byte is in the set, find_last_not_of gives npos and the string becomes empty.
    // Otherwise the bytes through n are kept.
    m_bytes.erase(n == std::string::npos ? 0 : n + 1);
}

int CString::FindOneOf(const char* charSet) const
{
    const auto pos = m_bytes.find_first_of(charSet ? charSet : "");
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString CString::SpanIncluding(const char* charSet) const
{
    const auto n = m_bytes.find_first_not_of(charSet ? charSet : "");
    // This is the leading run of bytes found in the set. For example, "123abc" with the digits as
    // the set gives "123".
    return Left(n == std::string::npos ? GetLength() : static_cast<int>(n));
}

CString CString::SpanExcluding(const char* charSet) const
{
    const auto n = m_bytes.find_first_of(charSet ? charSet : "");
    return Left(n == std::string::npos ? GetLength() : static_cast<int>(n));
}

char* CString::GetBuffer(int minLength)
{
    // The buffer only grows: a smaller minLength leaves the length alone. New bytes from resize
    // are zero, and std::string keeps a zero after the data.
    if (minLength > GetLength())
        m_bytes.resize(static_cast<std::size_t>(minLength));
    return m_bytes.data();
}

char* CString::GetBufferSetLength(int length)
{
    // This resizes in both directions, and a negative length gives an empty string.
    m_bytes.resize(static_cast<std::size_t>(std::max(length, 0)));
    return m_bytes.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
        newLength = static_cast<int>(std::strlen(m_bytes.c_str()));
    // Taking the minimum with the current length means ReleaseBuffer can only shorten the text,
    // never lengthen it.
    m_bytes.resize(static_cast<std::size_t>(std::min(newLength, GetLength())));
}
