#pragma once
// Runs a program to its end and collects its two outputs whole (the
// builders read a file out of an extension package through unzip this
// way). No time-out, no log.
#include <cstdint>
#include <string>
#include <vector>

namespace integ {

class IATacheUnix {
public:
    // The exit status (128 plus the signal for a program killed by one; -1
    // when the program could not be started). The outputs asked for are
    // handed back as bytes.
    static std::int32_t ExecuteCommande(const std::string& programme, const std::vector<std::string>& arguments,
                                        std::string* sortieDonneesStd, std::string* sortieDonneesErr);
    // The same, the outputs as text: UTF-8, a malformed sequence replaced by
    // U+FFFD.
    static std::int32_t ExecuteCommandeTexte(const std::string& programme, const std::vector<std::string>& arguments,
                                             std::string* sortieStd, std::string* sortieErr);
};

}  // namespace integ
