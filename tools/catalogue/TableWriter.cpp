/*
 * Writes generated C++ source to a ".tmp" file beside the target and renames it into place in
 * Close. IntArray, DoubleArray and CharArray each emit an extern declaration and then the
 * definition, and callers add free text through Out between them. Escaped and Literal turn bytes
 * into string-literal text.
 */
#include "TableWriter.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace xzgen {
namespace {

// One byte as it stands inside a C++ string literal.
std::string Escaped(unsigned char c)
{
    if (c == '"' || c == '\\')
        return std::string{'\\', static_cast<char>(c)};
    if (c >= 0x20 && c < 0x7F)
        return std::string(1, static_cast<char>(c));
    char escape[8];
    // Other bytes become three-digit octal ("\000", "\351"); octal escapes stop at three digits,
    // so a digit byte written next cannot join the escape.
    std::snprintf(escape, sizeof escape, "\\%03o", c);
    return escape;
}

}  // namespace

// Written to a temporary name and renamed at the end, so a failed run never
// leaves a half-written table that a later build would take as current.
TableWriter::TableWriter(const std::string& path)
    : m_path(path), m_temporary(path + ".tmp"), m_out(m_temporary, std::ios::binary)
{
    if (!m_out)
        throw std::runtime_error("cannot write " + m_temporary);
}

TableWriter::~TableWriter()
{
    // The stream is still open only when Close was never called, as after an exception; the
    // partial temporary is then removed.
    if (m_out.is_open()) {
        m_out.close();
        std::filesystem::remove(m_temporary);
    }
}

void TableWriter::Close()
{
    m_out.close();
    // The stream's state after close covers every earlier write, so a failed write anywhere stops
    // the rename.
    if (!m_out)
        throw std::runtime_error("error writing " + m_temporary);
    std::filesystem::rename(m_temporary, m_path);
}

void TableWriter::IntArray(const char* type, const std::string& name, const std::vector<std::int64_t>& values)
{
    bool allZero = true;
    for (std::int64_t v : values)
        allZero = allZero && v == 0;
    // A namespace-scope const array has internal linkage unless declared extern, so the extern
    // line lets other files link to it.
    m_out << "extern const " << type << ' ' << name << "[" << values.size() << "];\n";
    m_out << "const " << type << ' ' << name << "[" << values.size() << "] = {";
    // All-zero values, an empty vector included, leave the braces empty; otherwise 16 values go on
    // each line.
    if (!allZero) {
        for (std::size_t i = 0; i < values.size(); ++i)
            m_out << (i % 16 == 0 ? "\n" : "") << values[i] << ',';
        m_out << '\n';
    }
    m_out << "};\n\n";
}

void TableWriter::DoubleArray(const std::string& name, const std::vector<double>& values)
{
    m_out << "extern const double " << name << "[" << values.size() << "];\n";
    m_out << "const double " << name << "[" << values.size() << "] = {";
    char buffer[40];
    for (std::size_t i = 0; i < values.size(); ++i) {
        // %.17g reproduces every double exactly.
        std::snprintf(buffer, sizeof buffer, "%.17g", values[i]);
        m_out << (i % 6 == 0 ? "\n" : "") << buffer << ',';
    }
    m_out << "\n};\n\n";
}

void TableWriter::CharArray(const std::string& name, const std::string& bytes)
{
    // One more than the byte count, for the NUL the literal itself adds: a 3-byte pool is declared
    // [4].
    m_out << "extern const char " << name << "[" << bytes.size() + 1 << "];\n";
    m_out << "const char " << name << "[" << bytes.size() + 1 << "] =\n\"";
    int column = 0;
    for (unsigned char c : bytes) {
        m_out << Escaped(c);
        // Every 100 bytes the literal is closed and a new one opened; adjacent literals are joined
        // into one array.
        if (++column == 100) {
            m_out << "\"\n\"";
            column = 0;
        }
    }
    m_out << "\";\n\n";
}

std::string TableWriter::Literal(const std::string& bytes)
{
    std::string literal = "\"";
    for (unsigned char c : bytes)
        literal += Escaped(c);
    return literal + '"';
}

}  // namespace xzgen
