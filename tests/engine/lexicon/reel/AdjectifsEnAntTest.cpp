// Adjectives in -ant of the compiled lexicon beside the present participles
// of their verbs: each form is read with its category (noun 45, adjective
// 51, verb 151) and, for nouns and adjectives, its gender and number.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "tests/engine/lexicon/AnalexLectures.h"

namespace {

using essai_lexique::AnalexLectures;

std::string Donnees()
{
    const char* v = std::getenv("ELVORIN_DATA");
    return v != nullptr && *v != 0 ? v : ELVORIN_DONNEES_COMPILEES_TEST;
}

TEST(AdjectifsEnAnt, AdjectifsEtParticipesSontLus)
{
    const std::string donnees = Donnees();
    if (!std::ifstream(donnees + "/Zaduzodu.psi").good()) GTEST_FAIL() << "no compiled lexicon in " << donnees;
    MetsDossierLexique(donnees);
    InitialiseTablesHuff();
    AnalexLectures analex;
    Dico dico(&analex);
    analex.monDico = &dico;
    dico.Ouvre(Dico::kRacineDesTables);
    ASSERT_TRUE(dico.EstOuvert());

    struct Cas {
        const char* forme;
        int categorie;
        int classeFlexion;  // gender class x 4 + number class; -1 for verbs
    };
    const Cas cas[] = {
        {"galant", 51, 1 << 2 | 1},   {"galant", 45, 1 << 2 | 1},    {"galante", 51, 2 << 2 | 1},
        {"galants", 51, 1 << 2 | 2},  {"intrigant", 51, 1 << 2 | 1}, {"intrigantes", 51, 2 << 2 | 2},
        {"fatigant", 51, 1 << 2 | 1}, {"fatigants", 51, 1 << 2 | 2}, {"provocant", 51, 1 << 2 | 1},
        {"intriguant", 151, -1},      {"fatiguant", 151, -1},        {"provoquant", 151, -1},
    };
    for (const Cas& c : cas) {
        const std::string forme = c.forme;
        analex.Vide();
        dico.ChercheForme(forme.data(), forme.data() + forme.size(), false, true, false, -1);
        bool trouvee = false;
        for (const auto& l : analex.mesLectures) {
            if (l.categorie != c.categorie || l.longueur != static_cast<int>(forme.size())) continue;
            if (c.classeFlexion >= 0 && l.classeFlexion != c.classeFlexion) continue;
            trouvee = true;
        }
        EXPECT_TRUE(trouvee) << forme << " " << c.categorie;
    }
    // The participle is no adjective, nor the adjective a verb form.
    for (const auto& [forme, categorie] : {std::pair<std::string, int>{"intriguant", 51}, {"fatigant", 151}}) {
        analex.Vide();
        dico.ChercheForme(forme.data(), forme.data() + forme.size(), false, true, false, -1);
        for (const auto& l : analex.mesLectures)
            EXPECT_FALSE(l.categorie == categorie && l.longueur == static_cast<int>(forme.size())) << forme;
    }
    LibereDonneesLexique();
}

}  // namespace
