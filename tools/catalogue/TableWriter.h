#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace xzgen {

// Writes C++ definitions of constant arrays. An array whose values are all
// zero is written as "= {}" so it costs no source text and lands in .bss.
class TableWriter {
public:
    explicit TableWriter(const std::string& path);
    ~TableWriter();

    std::ofstream& Out() { return m_out; }

    void IntArray(const char* type, const std::string& name, const std::vector<std::int64_t>& values);
    void DoubleArray(const std::string& name, const std::vector<double>& values);
    // A char array written as one string literal (escaped), NUL bytes kept.
    void CharArray(const std::string& name, const std::string& bytes);
    // An empty or filled key array plus the table struct that points at it.
    void Close();

    // A string literal of the bytes, escaped as CharArray escapes them.
    static std::string Literal(const std::string& bytes);

private:
    std::string m_path;
    std::string m_temporary;
    std::ofstream m_out;
};

}  // namespace xzgen
