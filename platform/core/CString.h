#pragma once

// CString: the class library's string, here a plain byte string holding
// Windows-1252 text. Conversion to Unicode happens only at the Qt boundary.

#include <string>

#include "platform/core/Export.h"
#include "platform/core/Format.h"
#include "platform/core/WinTypes.h"

// A Windows-1252 byte string with the class library's interface. Comparison is
// exact and case-sensitive; only the NoCase forms fold ASCII letters.
class PLATFORM_API CString {
public:
    CString() = default;
    CString(const char* text);
    CString(const char* text, int length);
    CString(char ch, int repeat = 1);
    explicit CString(const std::string& bytes) : m_bytes(bytes) {}
    explicit CString(std::string&& bytes) : m_bytes(std::move(bytes)) {}

    int GetLength() const { return static_cast<int>(m_bytes.size()); }
    BOOL IsEmpty() const { return m_bytes.empty(); }
    void Empty() { m_bytes.clear(); }
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }
    operator const char*() const { return m_bytes.c_str(); }
    const char* c_str() const { return m_bytes.c_str(); }
    const std::string& Bytes() const { return m_bytes; }

    CString& operator=(const char* text);
    CString& operator=(char ch);
    CString& operator+=(const CString& text) { m_bytes += text.m_bytes; return *this; }
    CString& operator+=(const char* text);
    CString& operator+=(char ch) { m_bytes += ch; return *this; }

    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;

    int Find(char ch) const { return Find(ch, 0); }
    int Find(char ch, int start) const;
    int Find(const char* text) const { return Find(text, 0); }
    int Find(const char* text, int start) const;
    int ReverseFind(char ch) const;

    void MakeUpper();
    void MakeLower();
    void MakeReverse();
    void TrimLeft();
    void TrimRight();
    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);
    int Remove(char ch);
    void TrimLeft(char target);
    void TrimLeft(const char* targets);
    void TrimRight(char target);
    void TrimRight(const char* targets);
    int FindOneOf(const char* charSet) const;
    CString SpanIncluding(const char* charSet) const;
    CString SpanExcluding(const char* charSet) const;

    // Direct access to the bytes, for code that fills a text in place. The
    // buffer holds at least minLength bytes plus a terminating zero; after
    // writing, ReleaseBuffer sets the length (-1: up to the first zero byte).
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // Type-checked printf-style formatting (see platform::FormatText).
    template <class... Args>
    void Format(const char* format, const Args&... args)
    {
        const platform::FormatArg list[] = {platform::FormatArg(args)..., platform::FormatArg(0)};
        m_bytes = platform::FormatText(format, list, sizeof...(Args));
    }

    template <class... Args>
    void AppendFormat(const char* format, const Args&... args)
    {
        const platform::FormatArg list[] = {platform::FormatArg(args)..., platform::FormatArg(0)};
        m_bytes += platform::FormatText(format, list, sizeof...(Args));  // args may point into m_bytes
    }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_bytes + b.m_bytes); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_bytes + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_bytes); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_bytes + b); }
    friend CString operator+(char a, const CString& b) { return CString(a + b.m_bytes); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_bytes == b.m_bytes; }
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(a == b); }
    friend bool operator<(const CString& a, const CString& b) { return a.m_bytes < b.m_bytes; }
    friend bool operator>(const CString& a, const CString& b) { return b < a; }
    friend bool operator<=(const CString& a, const CString& b) { return !(b < a); }
    friend bool operator>=(const CString& a, const CString& b) { return !(a < b); }

private:
    std::string m_bytes;
};
