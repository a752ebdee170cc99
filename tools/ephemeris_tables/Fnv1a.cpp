/*
 * Hashes a byte string with 64-bit FNV-1a and reads a file whole in binary mode, so the hash
 * covers its exact bytes, carriage returns included.
 */
#include "Fnv1a.h"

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

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
