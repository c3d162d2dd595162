// The analogy index: the input is the file, opened by its reader, then
// searched by ten lexeme numbers and ten words. Any bytes must open or be
// refused with the reader's error, and every search must end with entries
// or none.
#include <string>

#include "base/io/EcrivainIndexAnalogies.h"
#include "base/text/Exception.h"
#include "dictionaries/IndexAnalogies.h"
#include "tests/base/io/EntreesAnalogieEssai.h"
#include "tests/fuzz/Harnais.h"

namespace {

constexpr char kNom[] = "Zaduzodu.07.psi";
constexpr std::uint32_t kLexies[] = {0, 1, 2, 5, 42, 255, 256, 65535, 90352, 0xFFFFFFFFu};
const char* const kMots[] = {"", "a", "pom", "pomme", "pommier", "pommes", "maison", "\xc3\xa9t\xc3\xa9", "zz", "chat"};

using analogies_essai::E;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    fuzz::EcrisOctets(fuzz::CheminTemporaire(kNom), donnees, taille);
    try {
        const IndexAnalogies index(fuzz::CheminTemporaire(kNom));
        for (const std::uint32_t lexie : kLexies) {
            bdx::ListeEntreesAnalogie entrees;
            std::uint64_t total = 0, propres = 0;
            const bool trouve = index.ChercheParNumero(lexie, &entrees, &total, &propres);
            FUZZ_VERIFIE(trouve || (entrees.DonneTaille() == 0 && total == 0 && propres == 0));
            // Found with its list, found without it.
            if (trouve) FUZZ_VERIFIE(index.ChercheParNumero(lexie, nullptr, nullptr, nullptr));
            FUZZ_VERIFIE(entrees.DonneTaille() <= taille / 4);
        }
        for (const char* mot : kMots) {
            bdx::ListeEntreesAnalogie entrees;
            if (!index.ChercheParTexte(std::string(mot), &entrees)) FUZZ_VERIFIE(entrees.DonneTaille() == 0);
            FUZZ_VERIFIE(entrees.DonneTaille() <= taille / 4);
        }
    } catch (const bdx::exceptions::TableNonValide&) {
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    graines.push_back(bdx::EcrivainIndexAnalogies().Octets());
    bdx::EcrivainIndexAnalogies e;
    e.AjouteLexie(1, 5, 2, {E(2, 1, 1), E(3, 6, 2)});
    e.AjouteLexie(42, 1, 0, {E(7, 4, 1)});
    e.AjouteLexie(90352, 2, 1, {E(9, 10, 3), E(10, 11, 4)});
    e.AjouteForme("pomme", {E(1, 6, 1)});
    e.AjouteForme("pommier", {E(2, 6, 1)});
    e.AjouteForme("maison", {E(3, 1, 1)});
    e.AjouteForme("\xc3\xa9t\xc3\xa9", {E(4, 6, 1)});
    graines.push_back(e.Octets());
    return graines;
}
