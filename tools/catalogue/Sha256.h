#pragma once

#include <string>

namespace xzgen {

// Hex SHA-256 of a whole file's bytes; recorded in the generated header so a
// build can be traced to the exact source files.
std::string Sha256OfFile(const std::string& path);

}  // namespace xzgen
