#include <gtest/gtest.h>

#include "platform/core/CString.h"

TEST(CString, ComparesBytesExactly)
{
    CString a("Aldebaran");
    EXPECT_TRUE(a == "Aldebaran");
    EXPECT_FALSE(a == "ALDEBARAN");
    EXPECT_EQ(a.CompareNoCase("aLdEbArAn"), 0);
}

TEST(CString, SlicesClampToTheText)
{
    CString a("Selvarin");
    EXPECT_EQ(a.Left(3), CString("Sel"));
    EXPECT_EQ(a.Mid(5), CString("rin"));
    EXPECT_EQ(a.Right(20), a);
    EXPECT_EQ(a.Mid(9, 2), CString(""));
}
