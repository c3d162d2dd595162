// The verbs of the compiled French lexicon read back as verb lexeme records:
// each verb entry's record takes its infinitive as spelling and lemma
// (skipped when the build compiled no lexicon).

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/LexieVerbe.h"
#include "engine/lexicon/ServicesAnalexLexie.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/lexicon/TablesZaduzodu.h"
#include "tests/engine/lexicon/generateur/DonneesTestGenerateur.h"

namespace {

// Gives the lexeme records only what they need to be filled, the dictionary and the two heaps. It
// makes no word and attaches nothing, so no sentence analysis can run on it.
class AnalexVerbes : public ServicesAnalexLexie {
public:
    Mot* DonneMot(const char*, int, int32_t, int) override { return nullptr; }
    void AttacheAPremiereListe(Mot*, Mot*) override {}
    bool AttacheALaLectureGouvernante(Mot*, Mot*) override { return false; }
    Dico* DonneDico() override { return monDico; }
    Tas* DonneTas() override { return &monTas; }
    Tas* DonneTasMots() override { return &monTasMots; }

    Tas monTas{65536, 65536};
    Tas monTasMots{1 << 20, 1 << 20};
    Dico* monDico = nullptr;
};

// The data position of a verb's own entry, -1 when its spelling does not
// lead to it.
class EntreeVerbe : public RecepteurEntrees {
public:
    EntreeVerbe(int32_t position, const char* fin) : maPosition(position), maFin(fin) {}
    // Keeps the entry only if it is the expected verb and its match ends exactly at maFin. The
    // ends are compared as pointers, so maFin must point into the very buffer given to the search.
    // If several entries qualify, the last one stays.
    void Recoit(const EntreeTrouvee& e) override
    {
        if (e.sorte == 0 && e.categorie == 151 && e.position == maPosition && e.finCorrespondance == maFin)
            suite = e.positionSuite;
    }
    int32_t suite = -1;

private:
    int32_t maPosition;
    const char* maFin;
};

class VerbesCompiles : public ::testing::Test {
protected:
    // The folder must be set and the Huffman tables initialised before Ouvre reads the lexicon. A
    // fatal failure here skips the test body but not TearDown, which therefore has to work with a
    // null monDico.
    void SetUp() override
    {
        const std::string dossier = VariableOu("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST);
        if (dossier.empty() || !std::ifstream(dossier + "/Zaduzodu.psi").good()) GTEST_FAIL() << "no compiled lexicon";
        MetsDossierLexique(dossier);
        InitialiseTablesHuff();
        monDico = std::make_unique<Dico>(&monAnalex);
        monDico->Ouvre(Dico::kRacineDesTables);
        ASSERT_TRUE(monDico->EstOuvert());
        monAnalex.monDico = monDico.get();
    }
    void TearDown() override
    {
        // Taken down in reverse: the analyser forgets the dictionary, the dictionary is destroyed,
        // and only then is the lexicon data released. The empty folder keeps this test's choice
        // from reaching the next one.
        monAnalex.monDico = nullptr;
        monDico.reset();
        LibereDonneesLexique();
        MetsDossierLexique("");
    }

    // The record of the verb entry of that lexeme number; null when the
    // lexeme is no verb.
    LexieVerbe* Verbe(int32_t noLexie)
    {
        const TablesZaduzodu& tables = monDico->DonneDonnees()->DonneTables();
        const uint32_t position = tables.DonnePositionLexie(noLexie);
        char graphie[NiveauDeTRIE::kMaxChaine];
        // The spelling is rebuilt from the entry's position, then looked up again from the start,
        // because only the search gives positionSuite, which InitialiseVerbe needs.
        const int n = monDico->DonneNiveau1().RebatisGraphie(static_cast<int>(position), graphie, sizeof graphie);
        if (n <= 0) return nullptr;
        EntreeVerbe entree(static_cast<int32_t>(position), graphie + n);
        monDico->ChercheExacte(graphie, graphie + n, entree);
        if (entree.suite < 0) return nullptr;
        // The record is placed in the fixture's word heap, so callers must not delete it.
        auto* v = new (&monAnalex.monTasMots) LexieVerbe();
        // ASSERT_TRUE cannot be used in a function that returns a value. After a failed
        // initialisation the record is still returned and the test goes on.
        EXPECT_TRUE(v->InitialiseVerbe(&monAnalex, static_cast<int32_t>(position), entree.suite, 0, nullptr, 0, 0,
                                       tables.DonneCodeLettre(151)));
        return v;
    }

    AnalexVerbes monAnalex;
    std::unique_ptr<Dico> monDico;
};

TEST_F(VerbesCompiles, EveryVerbTakesItsInfinitive)
{
    const TablesZaduzodu& tables = monDico->DonneDonnees()->DonneTables();
    int verbes = 0, vides = 0, multiples = 0;
    std::string exemples;
    // Lexeme numbers start at 1 and a position of 0 marks the end, so the walk stops at the first
    // number without an entry. Lexemes that are no verbs are passed over.
    for (int32_t no = 1; tables.DonnePositionLexie(no) != 0; ++no) {
        LexieVerbe* v = Verbe(no);
        if (v == nullptr) continue;
        ++verbes;
        const std::string graphie = v->DonneGraphie();
        if (graphie.empty()) ++vides;
        if (graphie.find('/') != std::string::npos) ++multiples;
        // The length is tested before the addition, so the text may exceed 200 by one spelling. It
        // only serves the failure messages.
        if ((graphie.empty() || graphie.find('/') != std::string::npos) && exemples.size() < 200)
            exemples += graphie + " ";
    }
    // Without this floor, a walk that ended early or found no verb would leave both counts at 0
    // and pass.
    EXPECT_GT(verbes, 5000);
    EXPECT_EQ(vides, 0) << exemples;
    EXPECT_EQ(multiples, 0) << exemples;
}

TEST_F(VerbesCompiles, CommonVerbsAndTheirForms)
{
    // The code selects the conjugated form: 43 gives "allant" and 44 "conquis", while 42 gives the
    // infinitive back.
    struct Cas {
        const char* infinitif;
        int code;
        const char* forme;
    };
    // The verbs found under their infinitive, with one form each.
    const Cas cas[] = {
        {"aimer", 2, "aime"},
        {"finir", 5, "finissent"},
        {"prendre", 2, "prend"},
        {"aller", 43, "allant"},
        {"jeter", 2, "jette"},
        {"conquérir"_mr, 44, "conquis"},
        {"céder"_mr, 44, "cédé"_mr},
        {"haïr"_mr, 42, "haïr"_mr},
        // The first person singular is the plain form, never the inverted one ("aimè-je").
        {"aimer", 0, "aime"},
        {"jeter", 0, "jette"},
        {"céder"_mr, 0, "cède"_mr},
    };
    for (const Cas& c : cas) {
        bool trouve = false;
        // The verb's entry is reached along its infinitive.
        struct Verbes : RecepteurEntrees {
            // The entries are gathered during the search and their records built afterwards, since
            // one spelling may lead to several verb entries.
            std::vector<EntreeTrouvee> entrees;
            void Recoit(const EntreeTrouvee& e) override
            {
                if (e.sorte == 0 && e.categorie == 151) entrees.push_back(e);
            }
        } verbes;
        const std::size_t n = std::strlen(c.infinitif);
        monDico->ChercheExacte(c.infinitif, c.infinitif + n, verbes);
        const TablesZaduzodu& tables = monDico->DonneDonnees()->DonneTables();
        for (const EntreeTrouvee& e : verbes.entrees) {
            auto* v = new (&monAnalex.monTasMots) LexieVerbe();
            ASSERT_TRUE(v->InitialiseVerbe(&monAnalex, e.position, e.positionSuite, 0, nullptr, 0, 0,
                                           tables.DonneCodeLettre(151)));
            // An entry met on the way whose own infinitive differs is skipped, not failed. The
            // comparison is by bytes, which is why accented infinitives are written as Mac Roman
            // literals.
            if (std::strcmp(v->DonneGraphie(), c.infinitif) != 0) continue;
            trouve = true;
            char lemme[64];
            EXPECT_STREQ(v->DonneFormeCanonique(0, lemme, sizeof lemme), c.infinitif);
            char forme[256];
            int longueur = 0;
            v->DonneFormeConjuguee(forme, sizeof forme, longueur, c.code, 0);
            EXPECT_STREQ(forme, c.forme) << c.infinitif;
        }
        // The checks above run only for a matching entry, so a verb that was never reached has to
        // fail here.
        EXPECT_TRUE(trouve) << c.infinitif;
    }
}

}  // namespace
