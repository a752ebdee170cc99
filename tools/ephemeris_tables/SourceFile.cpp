/*
 * Reads a data file whole in binary mode, hashes its exact bytes with 64-bit FNV-1a, then splits
 * it into lines for the file parsers.
 */
#include "SourceFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::uint64_t Fnv1a64(const std::string& bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

SourceFile ReadSourceFile(const std::string& folder, const std::string& name)
{
    const std::string path = folder + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();

    SourceFile file{name, Fnv1a64(bytes), {}};
    std::istringstream lines(bytes);
    std::string line;
    while (std::getline(lines, line)) {
        // getline removes only the newline; dropping a trailing CR makes CRLF files give the same
        // lines, while the hash still covers the CR.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        file.lines.push_back(line);
    }
    return file;
}
