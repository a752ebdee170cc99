// CString: exact byte semantics of Windows-1252 texts.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/CString.h"

// Equality and Compare look at exact bytes, and CompareNoCase folds only ASCII letters.
TEST(CString, ComparesBytesExactly)
{
    CString a("Aldebaran");
    EXPECT_TRUE(a == "Aldebaran");
    EXPECT_FALSE(a == "ALDEBARAN");
    EXPECT_EQ(a.CompareNoCase("aLdEbArAn"), 0);
    // Only ASCII letters fold; cp1252 letters compare as bytes, above ASCII.
    EXPECT_NE(CString("\xE9").CompareNoCase("\xC9"), 0);
    // Bytes above 0x7F order after every ASCII byte, as unsigned values.
    EXPECT_LT(CString("z"), CString("\xE9"));
    // The result is exactly -1, not just any negative.
    EXPECT_EQ(CString("abc").Compare("abd"), -1);
}

// Counts past the end are clamped, and a negative count or a start past the end gives an empty
// text rather than failing.
TEST(CString, SlicesClampToTheText)
{
    CString a("Selvarin");
    EXPECT_EQ(a.Left(3), CString("Sel"));
    EXPECT_EQ(a.Mid(5), CString("rin"));
    EXPECT_EQ(a.Mid(2, 3), CString("lva"));
    EXPECT_EQ(a.Right(20), a);
    EXPECT_EQ(a.Right(3), CString("rin"));
    EXPECT_EQ(a.Mid(9, 2), CString(""));
    EXPECT_EQ(a.Left(-1), CString(""));
}

TEST(CString, Searches)
{
    CString a("12:34:56");
    EXPECT_EQ(a.Find(':'), 2);
    // Starts at index 3, past the first ':' at 2.
    EXPECT_EQ(a.Find(':', 3), 5);
    EXPECT_EQ(a.Find("34"), 3);
    EXPECT_EQ(a.Find("x"), -1);
    EXPECT_EQ(a.ReverseFind(':'), 5);
    EXPECT_EQ(a.FindOneOf(":5"), 2);
    EXPECT_EQ(a.SpanIncluding("0123456789"), CString("12"));
    EXPECT_EQ(a.SpanExcluding(":"), CString("12"));
}

TEST(CString, EditsKeepHighBytes)
{
    CString a("\xB0 caf\xE9 abc ");
    a.MakeUpper();
    EXPECT_EQ(a, "\xB0 CAF\xE9 ABC ");  // only a..z change
    a.TrimRight();
    // Removes any leading bytes found in the set, the high byte and the space alike.
    a.TrimLeft("\xB0 ");
    EXPECT_EQ(a, "CAF\xE9 ABC");
    a.MakeLower();
    EXPECT_EQ(a, "caf\xE9 abc");
    EXPECT_EQ(a.Replace(" ", "--"), 1);
    EXPECT_EQ(a, "caf\xE9--abc");
    EXPECT_EQ(a.Remove('-'), 2);
    a.Insert(4, '_');
    // After Remove the text is "caf" plus the high byte plus "abc"; the '_' goes in at 4 and the
    // first two bytes are dropped.
    a.Delete(0, 2);
    EXPECT_EQ(a, "f\xE9_abc");
    a.SetAt(0, 'F');
    EXPECT_EQ(a.GetAt(1), '\xE9');
    EXPECT_EQ(a.GetLength(), 6);
    a += CString(' ', 2);
    a += "x";
    EXPECT_EQ(a, "F\xE9_abc  x");
    EXPECT_EQ("<" + a.Left(1) + '>', "<F>");
    CString line("abc\r\n\n");
    line.TrimRight("\r\n");
    EXPECT_EQ(line, "abc");
}

TEST(CString, BufferAccess)
{
    CString a;
    // GetBuffer gives room for at least 10 characters; ReleaseBuffer without a length takes the
    // text up to the first zero byte.
    char* p = a.GetBuffer(10);
    std::strcpy(p, "hello");
    a.ReleaseBuffer();
    EXPECT_EQ(a, "hello");
    EXPECT_EQ(a.GetLength(), 5);
    p = a.GetBufferSetLength(3);
    p[0] = 'H';
    // An explicit length fixes the text at 3 characters.
    a.ReleaseBuffer(3);
    EXPECT_EQ(a, "Hel");
}
