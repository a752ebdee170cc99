/*
 * Gives each test its own fresh temporary folder and removes it with everything inside when the
 * object goes out of scope. Copying is disabled so only one object ever deletes the folder. The
 * free functions read and write whole files as raw bytes, for byte-for-byte comparisons.
 */
#pragma once

// A fresh temporary folder for one test, removed with everything in it, and
// whole-file helpers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class AppTestFolder {
public:
    AppTestFolder()
    {
        const char* base = std::getenv("TMPDIR");
        // An unset or empty TMPDIR falls back to /tmp; mkdtemp replaces the six X's in place, so
        // the pattern must be a writable buffer.
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/qel-app-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            ADD_FAILURE() << "no temporary folder";
        m_path = pattern + "/";
    }
    ~AppTestFolder()
    {
        std::error_code error;
        // Owner permissions are restored first so remove_all can enter folders a test made
        // read-only; the error_code overloads keep the destructor from throwing.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(m_path, error);
    }
    AppTestFolder(const AppTestFolder&) = delete;
    AppTestFolder& operator=(const AppTestFolder&) = delete;

    // The folder, ending in "/".
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

inline std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline bool IsFolder(const std::string& path)
{
    return std::filesystem::is_directory(path);
}
