// The etymology data file: the input is the file, opened by its reader. Any
// bytes must give answers or nothing, never a read outside the file: the
// languages of words, the language names and guides, the remarks, the
// etymologies of ten numbers (the words of the file's forms resolved), a
// random word.
#include <string>

#include "dictionaries/DicoDiacro.h"
#include "dictionaries/HasardDicos.h"
#include "tests/dictionaries/EcrivainDicoDiacro.h"
#include "tests/fuzz/Harnais.h"

namespace {

constexpr char kNom[] = "Zaduzodu.02.psi";
// The small numbers and 40 meet the entries the second seed fills; 100, 255 and 0x7FFFFFFF have
// none there. The language calls narrow the number to a byte, so 0x7FFFFFFF asks for language 255
// again.
constexpr std::int32_t kMots[] = {0, 1, 2, 3, 5, 12, 40, 100, 255, 0x7FFFFFFF};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    // The bytes must be on disk before the reader is built, since it receives only the path.
    fuzz::EcrisOctets(fuzz::CheminTemporaire(kNom), donnees, taille);
    DicoDiacro dico(UniChemin(fuzz::CheminTemporaire(kNom).c_str()));
    // Seeding again for every input makes the random word depend on the input alone, so a failure
    // can be replayed.
    HasardDicos::Seme(1);
    for (const std::int32_t mot : kMots) {
        bdx::ListeT<diacro::InfoLangueIndex> langues;
        if (dico.DonneLanguesMot(mot, langues)) FUZZ_VERIFIE(langues.DonneTaille() <= 0xFFFF);
        diacro::RemarqueEtymologique remarque;
        dico.DonneRemarque(mot, remarque);
        (void)dico.DonneNbEtymologies(mot);
        bdx::ListeT<diacro::Etymologie> etymologies;
        // Success promises at least one etymology; an empty list must come with false.
        if (dico.DonneEtymologies(nullptr, mot, etymologies)) FUZZ_VERIFIE(etymologies.DonneTaille() > 0);
        (void)dico.DonneNomLangue(static_cast<std::uint8_t>(mot));
        (void)dico.DonneIndexGuideLangue(static_cast<std::uint8_t>(mot));
    }
    (void)dico.DonneMotAuHasard();
    return 0;
}

// Two seeds: a file written with nothing set, then one with entries in its tables. The word
// numbers used as keys below are all in kMots; a new key outside that list would never be asked
// for by number.
std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    using E = EcrivainDicoDiacro;
    std::vector<Octets> graines;
    E vide;
    graines.push_back(vide.Octets02());
    E e;
    e.textes[1] = {"cattus", "gattus", "anti-", "{note} chat [1]"};
    e.textes[2] = {"", "complément"};
    e.textes[3] = {"", "chat"};
    e.textes[5] = {"", "latin", "grec"};
    e.textes[6] = {"", "pluriel"};
    e.textes[7] = {"", "première personne"};
    e.langues = {{"", ""}, {"", "latin", 0, 1, 0}, {"", "grec", 0x20, 2, 7}};
    E::Mot marqueur;
    marqueur.drapeaux = 0x4000;
    e.groupes.push_back({{marqueur, E::M(0x0010, 1)}, marqueur});
    // 40 is given no remark, languages or cross-reference below, so it is asked for as an excluded
    // word only.
    e.exclus = {40};
    e.remarques[1] = {0, {"une remarque", "une autre"}};
    e.remarques[12] = {1, {"marquée"}};
    E::Source s;
    s.etymons.push_back({E::M(0x0010, 0), 0});
    s.etymons.push_back({{0x0790, 1, 1, 1, 1, {{0, 3}}, 0}, 1});
    s.langues.push_back({1, 0});
    s.langues.push_back({2, 1});
    s.sens.push_back({{1, 1, 0, 0}, 0});
    e.sources.push_back({s});
    // This is a copy, so its flag and separator leave the first source plain. The two lists pushed
    // are one source alone, then the plain and flagged ones together.
    E::Source lie = s;
    lie.drapeaux = 0x01;
    lie.separateur = 1;
    e.sources.push_back({s, lie});
    E::Mot ordre = E::M(0x1010, 3);
    ordre.cleOrdre = 2;
    e.motsEtymologies.push_back({1, E::M(0x0010, 0), {E::M(0x0014, 2), E::M(0x0010, 1), E::M(0x0010, 0)}});
    e.motsEtymologies.push_back({0, ordre, {E::M(0x8010, 1)}});
    // In these three entries the leading number equals the count of rows after it: 2, 1 and 3.
    // Word 5 repeats its first row, which gives the reader a duplicate.
    e.renvois[1] = {2, {{0, 1, 2, 0}, {0, 2, 0, 1}}};
    e.renvois[2] = {1, {{0, 0, 0, 1}}};
    e.renvois[5] = {3, {{0, 1, 0, 0}, {0, 1, 0, 0}, {0, 2, 1, 1}}};
    e.languesMots[1] = {{1, 1}, {2, 2}};
    e.languesMots[12] = {{2, 4}};
    e.guides[1] = 77;
    graines.push_back(e.Octets02());
    return graines;
}
