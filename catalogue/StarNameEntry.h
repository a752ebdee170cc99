#pragma once

namespace astrolex {

// The star-name entry of an XZ number in the name table's pool, null when
// the star has none.
const char* FindStarNameEntry(int xzNumber);

}  // namespace astrolex
