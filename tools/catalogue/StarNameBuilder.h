#pragma once

#include <string>
#include <vector>

namespace xzgen {

// Builds a star-name entry: one to four designations separated by ";",
// Flamsteed ("87 Tau"), Greek letter written out ("alpha Tau", "zeta 2 Cnc"),
// variable-star name ("V752 Sgr"), proper name ("Aldebaran"), Latin-letter
// Bayer designation ("q Tau"), at most 32 characters: a longer entry drops
// whole designations (Latin letter, variable, Flamsteed, then Greek) and
// keeps the proper name whole; only a single name longer than that is cut.
class StarNameBuilder {
public:
    static constexpr std::size_t kMaxLength = 32;
    static constexpr int kMaxDesignations = 4;

    // designations: "(Greek alpha)_Tau;87_Tau" (UTF-8); properNames: "Aldebaran;Cor Tauri";
    // gcvsName: "V752 Sgr" or a Greek form. Throws on a text that Windows-1252
    // cannot hold.
    std::string Build(const std::string& designations, const std::string& properNames,
                      const std::string& gcvsName) const;

    // The designation a companion's "Companion of ..." entry names: the Greek
    // one, else the Flamsteed one, else the first that exists; empty when none.
    std::string Principal(const std::string& designations, const std::string& properNames,
                          const std::string& gcvsName) const;

    // The proper names after the first, which the entry leaves out
    // ("Hyadum I;Hyadum Primus" of "Prima Hyadum;Hyadum I;Hyadum Primus"),
    // each once and in the source's order. Throws on a text that
    // Windows-1252 cannot hold.
    std::vector<std::string> OtherProperNames(const std::string& properNames) const;

private:
    struct Parts {
        std::string flamsteed, greek, latin, variable, proper;
    };
    Parts Split(const std::string& designations, const std::string& properNames, const std::string& gcvsName) const;
};

}  // namespace xzgen
