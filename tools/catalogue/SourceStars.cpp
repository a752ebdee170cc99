#include "SourceStars.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace xzgen {
namespace {

// Empty fields are kept: "a\t\tb" gives "a", "", "b", a trailing tab adds a last empty field, and
// a line without tabs is one field.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// from_chars must consume the whole text, so an empty field, a leading space or '+', or trailing
// characters all throw; columns read this way are required.
double ToDouble(const std::string& text, const char* what, int row)
{
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("row " + std::to_string(row) + ": bad " + what + " '" + text + "'");
    return value;
}

// An empty field means no number and gives 0; other text must be a positive integer, so "0" or
// "-3" throws and 0 stays the only mark of absence.
int ToInt(const std::string& text, const char* what, int row)
{
    if (text.empty())
        return 0;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0)
        throw std::runtime_error("row " + std::to_string(row) + ": bad " + what + " '" + text + "'");
    return value;
}

}  // namespace

std::vector<SourceStar> ReadSourceStars(const std::string& path)
{
    static const char* kHeader =
        "stel_level\thip\tcomponent\tra_deg\tdec_deg\tecl_lat_deg\tvmag\tb_v\tsp_type\tplx_mas\tplx_err_mas\t"
        "pmra_cosdec_mas_yr\tpmdec_mas_yr\tpm_source\tsao\thd\thr\tdesignations\tproper_names\tgcvs_name\twds_id";
    // Binary mode leaves a carriage return at the end of each line, so a file with CRLF line ends
    // fails the exact header comparison.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::string line;
    if (!std::getline(in, line) || line != kHeader)
        throw std::runtime_error(path + ": unexpected header");

    std::vector<SourceStar> stars;
    int row = 0;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        ++row;
        const std::vector<std::string> f = SplitTabs(line);
        if (f.size() != 21)
            throw std::runtime_error("row " + std::to_string(row) + ": " + std::to_string(f.size()) + " fields");
        SourceStar s;
        s.row = row;
        s.hip = ToInt(f[1], "hip", row);
        if (f[2].size() > 1)
            throw std::runtime_error("row " + std::to_string(row) + ": bad component");
        s.component = f[2].empty() ? ' ' : f[2][0];
        s.raDeg = ToDouble(f[3], "ra", row);
        s.decDeg = ToDouble(f[4], "dec", row);
        s.eclipticLatDeg = ToDouble(f[5], "ecliptic latitude", row);
        s.vmag = ToDouble(f[6], "vmag", row);
        s.spectralType = f[8];
        // Empty optional columns keep the SourceStar defaults: no parallax and zero proper motion.
        if (!f[9].empty())
            s.parallaxMas = ToDouble(f[9], "parallax", row);
        if (!f[11].empty())
            s.pmRaCosDecMas = ToDouble(f[11], "pmra", row);
        if (!f[12].empty())
            s.pmDecMas = ToDouble(f[12], "pmdec", row);
        s.sao = ToInt(f[14], "sao", row);
        s.hr = ToInt(f[16], "hr", row);
        s.designations = f[17];
        s.properNames = f[18];
        s.gcvsName = f[19];
        s.wdsId = f[20];
        // Right ascension must lie in [0, 360), so 360.0 is rejected rather than wrapped.
        if (s.raDeg < 0.0 || s.raDeg >= 360.0 || s.decDeg < -90.0 || s.decDeg > 90.0)
            throw std::runtime_error("row " + std::to_string(row) + ": place out of range");
        stars.push_back(std::move(s));
    }
    return stars;
}

}  // namespace xzgen
