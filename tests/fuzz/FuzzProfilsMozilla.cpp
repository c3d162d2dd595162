// A «profiles.ini» of any bytes, read against a folder of the harness's
// holding two profiles and a link out: every folder given lies strictly
// inside that folder and exists, each once; a second reading gives the
// same.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "integration/trousse/IALog_.h"
#include "integration/trousse/ProfilsMozilla.h"
#include "tests/fuzz/Harnais.h"

namespace {

const std::string& Racine()
{
    // Never destroyed: the clean-up at exit still reads it.
    static const std::string* const racine = new std::string([] {
        char modele[] = "/tmp/fuzz-profils-XXXXXX";
        const char* d = ::mkdtemp(modele);
        const std::string r = d ? std::filesystem::canonical(d).string() : "/nonexistent";
        std::error_code ec;
        std::filesystem::create_directories(r + "/racine/a.default", ec);
        std::filesystem::create_directories(r + "/racine/Profiles/b.autre", ec);
        std::filesystem::create_directories(r + "/dehors", ec);
        std::filesystem::create_directory_symlink(r + "/dehors", r + "/racine/lien", ec);
        integ::IALog_::Partagee().MetsEcritSurStdErr(false);
        integ::IALog_::Partagee().MetsChemin(r + "/journal.log");
        std::atexit([] { std::filesystem::remove_all(std::filesystem::path(Racine()).parent_path()); });
        return r + "/racine";
    }());
    return *racine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    const std::vector<std::string> dossiers = integ::ProfilsMozilla::DossiersDansTexte(texte, Racine());
    for (const std::string& d : dossiers) {
        FUZZ_VERIFIE(d.size() > Racine().size() + 1 && d.compare(0, Racine().size() + 1, Racine() + "/") == 0);
        FUZZ_VERIFIE(std::filesystem::is_directory(d));
        FUZZ_VERIFIE(std::count(dossiers.begin(), dossiers.end(), d) == 1);
    }
    FUZZ_VERIFIE(integ::ProfilsMozilla::DossiersDansTexte(texte, Racine()) == dossiers);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const std::string& g :
         {std::string("[Profile0]\nIsRelative=1\nPath=a.default\n[Profile1]\nPath=Profiles/b.autre\n"),
          std::string("[Profile0]\nPath=../dehors\n[Profile1]\nPath=lien\n[Profile2]\nIsRelative=0\nPath=/tmp\n"),
          std::string("[General]\nPath=a.default\n[Profile9]\r\nPath=.\r\n")}) {
        graines.emplace_back(g.begin(), g.end());
    }
    return graines;
}
