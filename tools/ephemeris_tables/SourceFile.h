#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A raw data file read whole: its lines (line ends and a trailing CR
// removed) and the 64-bit FNV-1a of its bytes, recorded in the generated
// headers so that a table can be traced to the exact file it came from.
struct SourceFile {
    std::string name; // without folder
    std::uint64_t checksum;
    std::vector<std::string> lines;
};

// Throws std::runtime_error when the file cannot be read.
SourceFile ReadSourceFile(const std::string& folder, const std::string& name);

std::uint64_t Fnv1a64(const std::string& bytes);
