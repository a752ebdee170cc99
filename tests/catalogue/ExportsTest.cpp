// The library exports exactly its 66 functions and nothing else.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

const char* const kExports[] = {
    "GetXZIndex", "GetXZNumber", "GetNextXZNumber", "GetPreviousXZNumber", "GetArrayIndex",
    "GetStarRightAscension", "GetStarDeclination", "GetStarRightAscensionProperMotion",
    "GetStarDeclinationProperMotion", "GetStarMagnitude", "GetStarVisualMagnitude", "GetStarPhotographicMagnitude",
    "GetStarMagnitudeType", "GetStarErrorRightAscension", "GetStarErrorDeclination",
    "GetErrorRightAscensionProperMotion", "GetErrorDeclinationProperMotion", "GetMeanEpochRightAscension",
    "GetMeanEpochDeclination", "GetSpectralType", "GetSourceCatalogPositions", "GetSourceCatalogParallax",
    "GetSourceCatalogPhotographicMagnitude", "GetSourceCatalogVisualMagnitude", "GetSourceCatalogSpectralType",
    "GetPPMNumber", "GetDMIdentifier", "GetACRSNumber", "GetAGK3Identifier", "GetCCDMIdentifier", "GetFK4Number",
    "GetFK5Number", "GetGCNumber", "GetHIPNumber", "GetLKNumber", "GetLickVoyagerNumber", "GetPleiadesNumber",
    "GetSAONumber", "GetZCNumber", "GetParallax", "GetRadialVelocity", "GetSourceCatalogRadialVelocity",
    "GetDoubleStarType", "GetDoubleMultipleSystemsHIP", "GetDoubleMultipleSystemsWDS", "GetNrOfComponents",
    "GetNrOfEntriesCCDM", "GetXZIndexFromACRSNumber", "GetXZIndexFromAGK3Identifier",
    "GetXZIndexFromCCDMIdentifier", "GetXZIndexFromDMIdentifier", "GetXZIndexFromFK4Number",
    "GetXZIndexFromFK5Number", "GetXZIndexFromGCNumber", "GetXZIndexFromHIPNumber", "GetXZIndexFromLKNumber",
    "GetXZIndexFromLickVoyagerNumber", "GetXZIndexFromPleiadesNumber", "GetXZIndexFromPPMNumber",
    "GetXZIndexFromSAONumber", "GetXZIndexFromZCNumber", "GetStarNameFromIndex", "GetStarNameFromXZNumber",
    "GetStarNameIndex", "GetConstellationName", "GetStarString",
};

TEST(Exports, ExactlyTheCatalogueFunctions)
{
    // nm -D --defined-only lists only the dynamic symbols the library defines itself, not those it
    // imports.
    const std::string command = std::string("nm -D --defined-only ") + QEL_BIN_DIR + "/libAstrolex.so";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::set<std::string> found;
    char line[512];
    // Each line is "address type name". Lines longer than 511 characters would come in pieces.
    while (std::fgets(line, sizeof line, pipe)) {
        // "address type name"
        std::string text(line);
        // Strips "\n" and "\r" so the name compares equal to the list.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        // The name is taken after the last space. With no space, rfind gives npos, and npos + 1
        // wraps to 0, so the whole line is taken.
        const std::size_t space = text.rfind(' ');
        found.insert(text.substr(space + 1));
    }
    // pclose answers 0 only when nm exits normally with status 0, so a missing or unreadable
    // library fails here.
    ASSERT_EQ(pclose(pipe), 0) << command;
    const std::set<std::string> expected(std::begin(kExports), std::end(kExports));
    ASSERT_EQ(expected.size(), 66u);
    // Checked both ways: every listed name must be exported, and every exported name must be
    // listed.
    for (const std::string& name : expected)
        EXPECT_TRUE(found.count(name)) << "not exported: " << name;
    for (const std::string& name : found)
        EXPECT_TRUE(expected.count(name)) << "exported but not a catalogue function: " << name;
}

}  // namespace
