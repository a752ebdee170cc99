#pragma once

// The application's limb data for one test: synthetic full-length limb files
// written into a folder that becomes the limb-profile folder, probed as at
// start-up. At the end nothing is open and no data is found.

#include <filesystem>
#include <functional>
#include <string>

#include "LimbFileWriter.h"
#include "app/QelFiles.h"

namespace limb_test {

class LimbDataFolder {
public:
    // Heights in arc seconds of f(W, L, B), tenths of a degree.
    using Heights = std::function<double(int, int, int)>;

    explicit LimbDataFolder(const std::string& folder) : m_folder(folder)
    {
        std::filesystem::create_directories(folder);
        theFiles.m_directories.m_strLimbProfilesDir = folder.c_str();
    }
    ~LimbDataFolder()
    {
        CLimbProfileFiles& files = theFiles.m_limbProfileFiles;
        files.Close();
        files.m_bWattsFull = files.m_bWattsPartial = files.m_bMoonLimb = FALSE;
        files.m_bNoData = TRUE;
    }
    LimbDataFolder(const LimbDataFolder&) = delete;
    LimbDataFolder& operator=(const LimbDataFolder&) = delete;

    // Writes the files asked for (a null function writes none and removes
    // one left from before) with their heights within 2 degrees of the
    // librations' zero, zero elsewhere, and probes the folder.
    void Write(const Heights& watts, const Heights& moonLimb)
    {
        std::filesystem::remove(m_folder + "WATTS.DAT");
        std::filesystem::remove(m_folder + "MOONLIMB.DAT");
        if (watts)
            WattsFile(m_folder + "WATTS.DAT").Fill(-20, 20, -20, 20, watts);
        if (moonLimb) {
            MoonLimbFile file(m_folder + "MOONLIMB.DAT");
            for (int L = -10; L <= 10; L += 4)
                for (int B = -12; B <= 12; B += 4)
                    for (int W = 0; W < 3600; W += 8)
                        file.Put(W, L, B, moonLimb(W, L, B));
        }
        Probe();
    }
    void Remove(const char* name)
    {
        std::filesystem::remove(m_folder + name);
        Probe();
    }
    static void Probe() { theFiles.m_limbProfileFiles.ProbeFiles(); }

    // Constant heights.
    static Heights Constant(double arcSeconds)
    {
        return [arcSeconds](int, int, int) { return arcSeconds; };
    }

private:
    std::string m_folder;
};

}  // namespace limb_test
