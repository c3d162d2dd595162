// The verbs' cooccurrence dictionaries on the lexicon the build compiled: the
// record of the verb's reading after PrepareCooccurrences, read through the
// tables of Zaduzodu.cooc beside the lexicon, and a candidate set built on it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/IDicoUsager.h"
#include "engine/lexicon/LexieUVerbe.h"
#include "engine/lexicon/LexieVerbe.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"
#include "tests/engine/lexicon/AnalexLectures.h"

namespace {

using essai_lexique::AnalexLectures;
using essai_lexique::LectureEnregistree;

class AnalexVerbes : public AnalexLectures {
public:
    bool ConstruisLectureVerbe(const LectureVerbe& v) override
    {
        AnalexLectures::ConstruisLectureVerbe(v);
        auto* verbe = new (&monTasMots) LexieVerbe();
        if (verbe->InitialiseVerbe(this, v.adresse, v.position, 0, v.forme, static_cast<int>(std::strlen(v.forme)), 0,
                                   '-'))
            mesLectures.back().lexie = verbe;
        return true;
    }
};

// A personal dictionary whose every verb model is the given lexeme.
class DicoUsagerModele : public IDicoUsager {
public:
    void AjouteNiveau(Niveau12DeTRIE*) override {}
    void RetireNiveau(Niveau12DeTRIE*) override {}
    void OuvreDicoUsager(const plat::URLFichier&, const char*) override {}
    void FermeDicoUsager() override {}
    bool EstCharge() override { return true; }
    void VerrouilleLecteur() override {}
    void DeverrouilleLecteur() override {}
    int32_t DonneLexieModele(uint8_t) override { return lexieModele; }
    int32_t lexieModele = 0;
};

std::string MacRoman(const char* utf8)
{
    static const ConvertisseurMacRoman c;
    std::u32string u;
    DecodeUtf8(utf8, u);
    std::string s;
    c.Convertis(u, s);
    return s;
}

// The mask of the relations.
constexpr uint16_t M(std::initializer_list<int> relations)
{
    unsigned m = 0;
    for (int r : relations) m |= 1u << r;
    return static_cast<uint16_t>(m);
}
// The free complements' places.
constexpr uint16_t kLibres[3] = {M({6}), M({6, 12}), M({6, 12, 13})};

class CooccurrencesReel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const char* env = std::getenv("ELVORIN_DATA");
        donnees = env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
        if (!std::ifstream(donnees + "/Zaduzodu.psi").good()) return;
        MetsDossierLexique(donnees);
        InitialiseTablesHuff();
        // The tables beside this lexicon, whatever another test read.
        LibereTablesCooc();
        analex = std::make_unique<AnalexVerbes>();
        dico = std::make_unique<Dico>(analex.get());
        analex->monDico = dico.get();
        dico->Ouvre(Dico::kRacineDesTables);
    }
    static void TearDownTestSuite()
    {
        dico.reset();
        analex.reset();
        LibereTablesCooc();
    }
    void SetUp() override
    {
        // The compiled lexicon is part of every build: its absence is a
        // fault, not a reason to skip.
        ASSERT_TRUE(std::ifstream(donnees + "/Zaduzodu.psi").good()) << "no compiled lexicon in " << donnees;
        ASSERT_TRUE(dico && dico->EstOuvert());
    }

    // The verb record of the infinitive's reading, its dictionary prepared.
    static LexieVerbe* Verbe(const char* infinitif)
    {
        const std::string f = MacRoman(infinitif);
        analex->Vide();
        dico->ChercheForme(f.data(), f.data() + f.size(), false, true, false, -1);
        for (const LectureEnregistree& l : analex->mesLectures) {
            if (l.categorie != 151 || l.lexie == nullptr || l.longueur != static_cast<int>(f.size())) continue;
            LexieVerbe* v = l.lexie->CommeVerbe();
            if (v == nullptr) continue;
            v->PrepareCooccurrences();
            return v;
        }
        return nullptr;
    }
    static const CoocDico* Dictionnaire(const char* infinitif)
    {
        LexieVerbe* v = Verbe(infinitif);
        return v != nullptr ? v->DonneCoocDico() : nullptr;
    }
    // The relation masks of the entries.
    static std::vector<uint16_t> Masques(const CoocDico& d)
    {
        std::vector<uint16_t> m;
        for (int i = 0; i < d.DonneNbEntrees(); ++i) m.push_back(d.DonneRelationsEntree(i));
        return m;
    }
    static bool AUneEntree(const CoocDico& d, uint16_t masque)
    {
        for (uint16_t m : Masques(d))
            if (m == masque) return true;
        return false;
    }
    static bool AUneEntreeAvec(const CoocDico& d, int relation)
    {
        for (uint16_t m : Masques(d))
            if (m & (1u << relation)) return true;
        return false;
    }

    inline static std::string donnees;
    inline static std::unique_ptr<AnalexVerbes> analex;
    inline static std::unique_ptr<Dico> dico;
};

TEST_F(CooccurrencesReel, TheCompiledTablesLoad)
{
    const TablesCooc& tables = DonneTablesCooc();
    EXPECT_GT(tables.DonneTaille(TablesCooc::kCooccurrences), 2u);
    EXPECT_GT(tables.DonneTaille(TablesCooc::kRelations), 27u);
    EXPECT_NE(tables.DonneGroupe(1), 0);
    EXPECT_EQ(tables.DonnePoids(6), 128);
    EXPECT_EQ(tables.DonnePoids(4), 96);
}

TEST_F(CooccurrencesReel, MangerAndDormir)
{
    const CoocDico* manger = Dictionnaire("manger");
    ASSERT_NE(manger, nullptr);
    EXPECT_TRUE(AUneEntree(*manger, M({0, 1})));
    EXPECT_TRUE(AUneEntree(*manger, M({0})));
    EXPECT_TRUE(manger->ContientConditionRelation(1, 2616, false));
    EXPECT_FALSE(manger->ContientConditionRelation(3, 2539, false));
    // Every entry also exists with the free complements; main entries weigh
    // 128.
    for (uint16_t base : {M({0, 1}), M({0})})
        for (uint16_t libre : kLibres)
            EXPECT_TRUE(AUneEntree(*manger, static_cast<uint16_t>(base | libre))) << base << " " << libre;
    for (int i = 0; i < manger->DonneNbEntrees(); ++i) EXPECT_EQ(manger->DonnePoidsEntree(i), 128) << i;
    EXPECT_EQ(manger->DonneNbEntrees(), 8);

    const CoocDico* dormir = Dictionnaire("dormir");
    ASSERT_NE(dormir, nullptr);
    EXPECT_GT(dormir->DonneNbEntrees(), 0);
    EXPECT_FALSE(AUneEntreeAvec(*dormir, 1));
}

TEST_F(CooccurrencesReel, ParlerTakesBothIndirectObjects)
{
    const CoocDico* parler = Dictionnaire("parler");
    ASSERT_NE(parler, nullptr);
    EXPECT_TRUE(AUneEntree(*parler, M({0, 3})));
    EXPECT_TRUE(AUneEntree(*parler, M({0, 4})));
    EXPECT_TRUE(AUneEntree(*parler, M({0, 3, 4})));
    Tas tas(4096, 4096);
    SCoocs s(const_cast<CoocDico*>(parler), &tas);
    EXPECT_TRUE(s.ACooccurrence(3, 2539, 0, false, false));
    EXPECT_TRUE(s.ACooccurrence(4, 2537, 0, false, false));
    EXPECT_FALSE(s.ACooccurrence(2, 2613, 0, false, false));
    // The weaker object: class 5.
    bool faible = false;
    for (int i = 0; i < parler->DonneNbEntrees(); ++i)
        faible |= parler->DonneRelationsEntree(i) == (M({0, 1})) && parler->DonnePoidsEntree(i) == 108;
    EXPECT_TRUE(faible);
}

TEST_F(CooccurrencesReel, CopulasTakeAnAttribute)
{
    for (const char* v : {"\xC3\xAAtre", "devenir", "sembler", "rester", "para\xC3\xAEtre"}) {
        const CoocDico* d = Dictionnaire(v);
        ASSERT_NE(d, nullptr) << v;
        EXPECT_TRUE(AUneEntreeAvec(*d, 2)) << v;
        EXPECT_TRUE(d->ContientConditionRelation(2, 2613, false)) << v;
        EXPECT_TRUE(d->ContientConditionRelation(2, 2616, false)) << v;
    }
    const CoocDico* avoir = Dictionnaire("avoir");
    ASSERT_NE(avoir, nullptr);
    EXPECT_FALSE(AUneEntreeAvec(*avoir, 2));
}

TEST_F(CooccurrencesReel, PronominalClausesAndInfinitives)
{
    const CoocDico* souvenir = Dictionnaire("souvenir");
    ASSERT_NE(souvenir, nullptr);
    EXPECT_TRUE(AUneEntree(*souvenir, M({0, 5})));
    EXPECT_TRUE(AUneEntree(*souvenir, M({0, 4, 5})));
    EXPECT_TRUE(souvenir->ContientConditionRelation(4, 2532, false));
    for (const char* v : {"penser", "dire"}) {
        const CoocDico* d = Dictionnaire(v);
        ASSERT_NE(d, nullptr) << v;
        EXPECT_TRUE(d->ContientConditionRelation(1, 2481, false)) << v;
    }
    const CoocDico* decider = Dictionnaire(
        "d\xC3\xA9"
        "cider");
    ASSERT_NE(decider, nullptr);
    EXPECT_TRUE(decider->ContientConditionRelation(1, 2532, false));
}

// «se moquer de» and «s’occuper de»: the reflexive pronoun with the group
// of «de» is a main construction (class 6, weight 128) of both verbs; the
// transitive «moquer» is the weaker one (the tags give it alone).
TEST_F(CooccurrencesReel, PronominalVerbsWithTheirComplementOfDe)
{
    for (const char* v : {"moquer", "occuper"}) {
        const CoocDico* d = Dictionnaire(v);
        ASSERT_NE(d, nullptr) << v;
        bool principale = false;
        for (int i = 0; i < d->DonneNbEntrees(); ++i)
            principale |= d->DonneRelationsEntree(i) == (M({0, 4, 5})) && d->DonnePoidsEntree(i) == 128;
        EXPECT_TRUE(principale) << v;
        EXPECT_TRUE(d->ContientConditionRelation(5, 2454, false)) << v;
        EXPECT_TRUE(d->ContientConditionRelation(4, 2537, false)) << v;
    }
    const CoocDico* moquer = Dictionnaire("moquer");
    ASSERT_NE(moquer, nullptr);
    bool objet = false;
    for (int i = 0; i < moquer->DonneNbEntrees(); ++i)
        objet |= moquer->DonneRelationsEntree(i) == (M({0, 1})) && moquer->DonnePoidsEntree(i) == 108;
    EXPECT_TRUE(objet);
}

// The verbs the tags alone describe: a transitive verb without «i» has a weak
// subject entry (96), an indirect verb whose preposition the tag does not
// give has weak «à» and «de» entries; no verb has an empty dictionary.
// «provenir», «résulter», «découler», «émaner» and «douter» take «de» and
// a noun phrase as their main construction (class 6, weight 128), with the
// subject; «manger» has no such complement.
TEST_F(CooccurrencesReel, VerbsWhoseMainComplementIsDe)
{
    for (const char* v : {"provenir", "r\xC3\xA9sulter",
                          "d\xC3\xA9"
                          "couler",
                          "\xC3\xA9maner", "douter"}) {
        const CoocDico* d = Dictionnaire(v);
        ASSERT_NE(d, nullptr) << v;
        bool principale = false;
        for (int i = 0; i < d->DonneNbEntrees(); ++i)
            principale |= d->DonneRelationsEntree(i) == (M({0, 4})) && d->DonnePoidsEntree(i) == 128;
        EXPECT_TRUE(principale) << v;
        EXPECT_TRUE(d->ContientConditionRelation(4, 2537, false)) << v;
    }
    const CoocDico* manger = Dictionnaire("manger");
    ASSERT_NE(manger, nullptr);
    EXPECT_FALSE(manger->ContientConditionRelation(4, 2537, false));
}

TEST_F(CooccurrencesReel, VerbsOfTheTags)
{
    struct Cas {
        const char* verbe;
        uint16_t masque;
        uint8_t poids;
    };
    // «abîmer»: tag t; «acquiescer»: i and n; «consister»: n alone.
    const Cas cas[] = {
        {"ab\xC3\xAEmer", M({0, 1}), 128}, {"ab\xC3\xAEmer", M({0}), 96}, {"acquiescer", M({0}), 128},
        {"acquiescer", M({0, 3}), 96},     {"acquiescer", M({0, 4}), 96}, {"consister", M({0, 3}), 96},
        {"consister", M({0, 4}), 96},
    };
    for (const Cas& c : cas) {
        const CoocDico* d = Dictionnaire(c.verbe);
        ASSERT_NE(d, nullptr) << c.verbe;
        bool trouve = false;
        for (int i = 0; i < d->DonneNbEntrees(); ++i)
            trouve |= d->DonneRelationsEntree(i) == c.masque && d->DonnePoidsEntree(i) == c.poids;
        EXPECT_TRUE(trouve) << c.verbe << " " << c.masque;
    }
}

// A personal verb takes the dictionary of its model verb.
TEST_F(CooccurrencesReel, PersonalVerbsTakeTheirModelsDictionary)
{
    LexieVerbe* aimer = Verbe("aimer");
    ASSERT_NE(aimer, nullptr);
    const CoocDico* modele = aimer->DonneCoocDico();
    ASSERT_NE(modele, nullptr);
    DicoUsagerModele usager;
    usager.lexieModele = aimer->DonneNoLexie();
    auto* u = new (&analex->monTasMots) LexieUVerbe(3, &usager);
    u->Initialise(analex.get(), 1, 0, nullptr, 0, 151, 0);
    u->PrepareCooccurrences();
    const CoocDico* d = u->DonneCoocDico();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Masques(*d), Masques(*modele));
    EXPECT_TRUE(d->ContientConditionRelation(1, 2616, false));
}

}  // namespace
