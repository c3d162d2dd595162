// Desktop entries, host programs' version files and MIME globs: the input
// is read as a desktop entry (whole, as the agent reads its autostart and
// launcher entries back, and as a host's record), as an INI version file
// and as a «globs2» file. A desktop entry gives an entry or a refusal,
// never a read outside its bytes; an entry read back from its own text is
// the same entry, and stays one after a value is set; a record names a
// program that is a regular file; each glob kept is an extension's, in
// lower case, and a piece of a line of the input.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "integration/trousse/IndexTypesMime.h"
#include "integration/trousse/InfoHote.h"
#include "platform/sys/EntreeBureau.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    // A buffer of the input's own size, so that a read past it is seen.
    const std::string octets(reinterpret_cast<const char*>(donnees), taille);
    if (auto entree = plat::EntreeBureau::DepuisOctets(octets)) {
        const std::string texte = entree->Texte();
        const auto relue = plat::EntreeBureau::DepuisOctets(texte);
        FUZZ_VERIFIE(relue && relue->Texte() == texte);
        for (const std::string& g : entree->Groupes()) (void)entree->ValeurTexte(g, "Exec");
        if (const std::string* exec = entree->Valeur(plat::EntreeBureau::kGroupePrincipal, "Exec"))
            (void)plat::EntreeBureau::ArgumentsExec(*exec);
        entree->Mets(plat::EntreeBureau::kGroupePrincipal, "Exec",
                     plat::EntreeBureau::ArgumentExec(octets.substr(0, 64)) + " --commande 3");
        const auto changee = plat::EntreeBureau::DepuisOctets(entree->Texte());
        FUZZ_VERIFIE(changee.has_value());
        const auto arguments =
            plat::EntreeBureau::ArgumentsExec(*changee->Valeur(plat::EntreeBureau::kGroupePrincipal, "Exec"));
        FUZZ_VERIFIE(arguments && arguments->size() == 3 && arguments->front() == octets.substr(0, 64));
    }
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
    std::istringstream globs(octets);
    std::vector<integ::IndexTypesMime::Glob> lus;
    integ::IndexTypesMime::LisGlobs(globs, lus);
    for (const auto& g : lus) {
        FUZZ_VERIFIE(g.motif.compare(0, 2, "*.") == 0);
        FUZZ_VERIFIE(std::none_of(g.motif.begin(), g.motif.end(), [](unsigned char c) { return std::isupper(c); }));
        FUZZ_VERIFIE(g.type.size() + g.motif.size() <= octets.size());
    }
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
          std::string_view("[Desktop Entry]\nName=x\nExec=\"/bin/sh\n"),
          std::string_view("# globs2\n50:text/html:*.HTML\n50:text/plain:*.txt:cs\n10:text/x-readme:README*\n")}) {
        graines.emplace_back(g.begin(), g.end());
    }
    return graines;
}
