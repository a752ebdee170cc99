#pragma once

#include <cstdint>
#include <string>

// 64-bit FNV-1a of a byte string: recorded in the generated headers so that a
// table can be traced to the exact data file it came from.
std::uint64_t Fnv1a64(const std::string& bytes);

// Reads a whole file; throws std::runtime_error when it cannot be read.
std::string ReadWholeFile(const std::string& path);
