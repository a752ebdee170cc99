#pragma once

// The blank answers of the catalogue's lookups. They stand in for the shared
// header's g_strEmpty and g_strBlank until that header carries its texts; the
// values must stay equal to those.
namespace astrolex {

inline constexpr const char* kEmptyAnswer = "";  // g_strEmpty
inline constexpr const char* kBlankAnswer = " "; // g_strBlank

}  // namespace astrolex
