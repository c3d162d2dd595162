// Host programs' desktop entries and version files: the input is read as a
// desktop entry and as an INI version file. A desktop entry gives a record
// or a refusal, never a read outside its bytes; a record names a program
// that is a regular file.
#include <filesystem>
#include <string>
#include <string_view>

#include "integration/trousse/InfoHote.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    // A buffer of the input's own size, so that a read past it is seen.
    const std::string octets(reinterpret_cast<const char*>(donnees), taille);
    const auto hote = integ::InfoHote::DepuisOctets(octets, "/tmp/essai.desktop");
    if (hote) {
        FUZZ_VERIFIE(hote->identifiant == "essai");
        FUZZ_VERIFIE(!hote->nom.empty());
        std::error_code ec;
        FUZZ_VERIFIE(std::filesystem::is_regular_file(hote->programme, ec));
    }
    const auto version = integ::CleINI(octets, "App", "Version");
    if (version) FUZZ_VERIFIE(version->size() <= octets.size());
    const auto jeton = integ::PremiereVersion(octets);
    if (jeton) {
        FUZZ_VERIFIE(octets.find(*jeton) != std::string::npos);
        (void)integ::IANumeroVersion::VersionAvecChaine(*jeton);
    }
    (void)integ::IANumeroVersion::VersionAvecChaine(octets);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const std::string_view g :
         {std::string_view("[Desktop Entry]\nName=Firefox ESR\nExec=/bin/sh %u\nIcon=firefox-esr\n"
                           "[Desktop Action new-window]\nName=Nouvelle fenetre\n"),
          std::string_view("[App]\nVendor=Mozilla\nVersion=153.9.0\n"),
          std::string_view("LibreOffice 7.4.7.2 40(Build:2)\n"),
          std::string_view("[Desktop Entry]\nName=x\nExec=\"/bin/sh\n")}) {
        graines.emplace_back(g.begin(), g.end());
    }
    return graines;
}
