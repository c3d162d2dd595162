// Path patterns of the integration's descriptions: the input is a pattern
// and a relative path, separated by the first NUL byte. The matching ends
// without reading outside either (a star as the last or next-to-last
// character included), agrees with itself on a second run, and a pattern
// that stays inside a small tree resolves to paths inside that tree.
#include <filesystem>
#include <string>
#include <string_view>

#include "integration/trousse/GestionVariables.h"
#include "tests/fuzz/Harnais.h"

namespace {

const std::string& Arbre()
{
    static const std::string arbre = [] {
        namespace fs = std::filesystem;
        const std::string racine = fuzz::DossierTemporaireFuzz() + "/arbre";
        for (const char* d : {"a/b/c", "a/extensions", "p.default/extensions/x", "q/r"})
            fs::create_directories(racine + "/" + d);
        for (const char* f : {"a/b/c/connecteur.xpi", "p.default/extensions/x/elvorin.jar", "q/r/profiles.ini"}) {
            fuzz::EcrisOctets(racine + "/" + f, reinterpret_cast<const uint8_t*>("x"), 1);
        }
        return racine;
    }();
    return arbre;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string entree(reinterpret_cast<const char*>(donnees), taille);
    const auto nul = entree.find('\0');
    // Each part in a buffer of its own size, so that a read past its end is
    // seen by the sanitizers.
    const std::string motif = entree.substr(0, nul);
    const std::string chemin = nul == std::string::npos ? std::string() : entree.substr(nul + 1);
    const bool une = integ::CorrespondMotif(motif, chemin);
    FUZZ_VERIFIE(integ::CorrespondMotif(motif, chemin) == une);
    // A pattern without star matches exactly itself.
    if (motif.find('*') == std::string::npos) FUZZ_VERIFIE(une == (motif == chemin));

    // Resolved below the tree, when it cannot climb out of it.
    if (motif.find("..") == std::string::npos && !motif.empty() && motif[0] != '/' && motif.size() < 64) {
        for (const std::string& trouve : integ::TrouveCheminsSelonExpReg(Arbre() + "/" + motif)) {
            FUZZ_VERIFIE(trouve.compare(0, Arbre().size(), Arbre()) == 0);
        }
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const std::string_view g :
         {std::string_view("**/connecteur*.xpi\0a/b/c/connecteur.xpi", 39),
          std::string_view("*/extensions\0p/q/extensions", 27), std::string_view("*\0profil", 8),
          std::string_view("a*\0a", 4), std::string_view("**a**a**a*z\0aaaaaaaaaaaaaaaa", 28),
          std::string_view("*.default/\0p.default", 20), std::string_view("*", 1)}) {
        graines.emplace_back(g.begin(), g.end());
    }
    return graines;
}
