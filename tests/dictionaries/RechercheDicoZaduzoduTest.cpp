// The main list's searches on a list of our own: the proposal groups (an
// adjective's forms, a verb's, the two spellings, a gentilé), the bound of
// twelve, St and Saint, the joker and braces patterns with their filters,
// the forms of a number, and a list that cannot be opened.
#include "dictionaries/RechercheDicoZaduzodu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include <unistd.h>

#include "tests/dictionaries/ListePrincipaleEssai.h"

using liste_essai::Fiche;
using liste_essai::U;
using liste_essai::Utf8;

namespace {

std::u16string V(const char* utf8)
{
    return std::u16string(U(utf8).Vue());
}

class RechercheDicoZaduzoduTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::map<std::u16string, std::vector<Fiche>> mots;
        // An adjective: one group (lexeme 10), its four forms.
        mots[V("blanc")] = {{10, 0, 51, 40, 3, {1 | 4}}};
        mots[V("blanche")] = {{11, 10, 51, 40, 3, {1 | 8}}};
        mots[V("blancs")] = {{12, 10, 51, 40, 3, {2 | 4}}};
        mots[V("blanches")] = {{13, 10, 51, 40, 3, {2 | 8}}};
        // A verb (group 30): the infinitive has code 42.
        mots[V("mange")] = {{31, 30, 151, 50, 3, {3, 5}}};
        mots[V("manger")] = {{30, 0, 151, 50, 3, {42}}};
        mots[V("mangeons")] = {{32, 30, 151, 50, 3, {10}}};
        // Two spellings of one noun (group 40).
        mots[V("événement")] = {{40, 0, 45, 50, 0x001, {1 | 4}}};
        mots[V("évènement")] = {{41, 40, 45, 50, 0x002, {1 | 4}}};
        // A gentilé.
        mots[V("Parisien")] = {{60, 0, 67, 30, 3, {1 | 4}}};
        // A proper noun for St and Saint.
        mots[V("Saint-Étienne")] = {{70, 0, 68, 30, 3, {}}};
        // Joker words, and hidden ones.
        mots[V("chat")] = {{80, 0, 45, 45, 0x00B, {1 | 4}}};
        mots[V("chut")] = {{81, 0, 45, 1, 3, {}}};
        mots[V("char")] = {{82, 0, 45, 30, 3, {1 | 4}}};
        mots[V("chai")] = {{83, 0, 45, 20, 3, {1 | 4}}};
        mots[V("chats")] = {{84, 80, 45, 45, 3, {2 | 4}}};
        mots[V("chot")] = {{85, 0, 38, 30, 3, {}}};
        mots[V("chit")] = {{86, 0, 45, 30, 3 | 0x004, {}}};
        mots[V("{}")] = {{87, 0, 45, 30, 3, {}}};
        // Twenty completions of "za", more frequent than "za" itself.
        mots[V("za")] = {{100, 0, 45, 1, 3, {}}};
        for (int i = 0; i < 20; ++i) {
            std::u16string m = V("za");
            m += static_cast<char16_t>(u'a' + i);
            mots[m] = {{static_cast<uint32_t>(101 + i), 0, 45, static_cast<uint32_t>(40 + i), 3, {}}};
        }
        sChemin = ::testing::TempDir() + "liste-principale-essai-" + std::to_string(getpid()) + ".psi";
        liste_essai::EcrisListe(sChemin, mots);
    }

    static void TearDownTestSuite() { std::remove(sChemin.c_str()); }

    void SetUp() override
    {
        maRecherche = std::make_unique<bdx::RechercheDicoZaduzodu>(UniChemin(sChemin.c_str()), &monReceveur, 12);
        maRecherche->ImposeRectifieePreferee(false);
        ASSERT_TRUE(maRecherche->EstOuvert());
    }

    // The proposals for the text, waited for.
    std::vector<std::string> Propose(const char* texte)
    {
        const int avant = monReceveur.DonneNbAppels();
        maRecherche->Recherche(U(texte), 0);
        EXPECT_TRUE(monReceveur.Attends(avant)) << texte;
        return monReceveur.Formes();
    }

    std::vector<std::string> Cherche(const char* motif, uint32_t drapeaux = 0, uint32_t max = 0)
    {
        bdx::ListeInfoPourFormeDico l(16);
        maRecherche->ChercheMot(U(motif), l, drapeaux, max);
        std::vector<std::string> v;
        for (unsigned long i = 0; i < l.DonneTaille(); ++i) v.push_back(Utf8(l[i].maForme));
        std::sort(v.begin(), v.end());
        return v;
    }

    static inline std::string sChemin;
    liste_essai::Receveur monReceveur;
    std::unique_ptr<bdx::RechercheDicoZaduzodu> maRecherche;
};

}  // namespace

TEST_F(RechercheDicoZaduzoduTest, UnAdjectifEnUneProposition)
{
    EXPECT_EQ(Propose("bla"), std::vector<std::string>{"blanc"});
    const auto r = monReceveur.Resultats();
    ASSERT_EQ(r.DonneTaille(), 1u);
    EXPECT_EQ(Utf8(r[0].maTerminaison), "hes");
    ASSERT_GE(r[0].mesNosFlexions.DonneTaille(), 1u);
    EXPECT_EQ(r[0].mesNosFlexions[0], 1 | 2 | 4 | 8);
}

TEST_F(RechercheDicoZaduzoduTest, UnVerbeProposeLaFormeTapeeSinonLaMieuxClassee)
{
    EXPECT_EQ(Propose("mang"), std::vector<std::string>{"manger"});
    EXPECT_EQ(Propose("mange"), std::vector<std::string>{"mange"});
    EXPECT_EQ(Propose("mangeons"), std::vector<std::string>{"mangeons"});
}

TEST_F(RechercheDicoZaduzoduTest, LOrthographePrefereeDansUnGroupe)
{
    EXPECT_EQ(Propose("éve"), std::vector<std::string>{"événement"});
    maRecherche->ImposeRectifieePreferee(true);
    EXPECT_EQ(Propose("éve"), std::vector<std::string>{"évènement"});
}

TEST_F(RechercheDicoZaduzoduTest, LeGentileEnNomEtEnAdjectif)
{
    const auto f = Propose("paris");
    EXPECT_EQ(std::set<std::string>(f.begin(), f.end()), (std::set<std::string>{"Parisien", "parisien"}));
    const auto r = monReceveur.Resultats();
    for (unsigned long i = 0; i < r.DonneTaille(); ++i)
        EXPECT_EQ(r[i].maCateg, Utf8(r[i].maForme) == "Parisien" ? 45u : 51u);
}

TEST_F(RechercheDicoZaduzoduTest, DouzeAuPlusEtLaFormeEgaleEnTete)
{
    const auto f = Propose("za");
    ASSERT_EQ(f.size(), 12u);
    EXPECT_EQ(f[0], "za");
    // Then the most frequent completions.
    EXPECT_EQ(f[1], "zat");
    EXPECT_EQ(f[11], "zaj");
}

TEST_F(RechercheDicoZaduzoduTest, StEtSaint)
{
    EXPECT_EQ(Propose("St-Ét"), std::vector<std::string>{"Saint-Étienne"});
    EXPECT_EQ(Utf8(monReceveur.Motif()), "St-Ét");
    EXPECT_EQ(Propose("saint-et"), std::vector<std::string>{"Saint-Étienne"});
    // Nothing found: the receiver is still called.
    EXPECT_TRUE(Propose("qqq").empty());
}

TEST_F(RechercheDicoZaduzoduTest, UneRechercheRemplaceLaPrecedente)
{
    // Requests in a row: the last one's proposals come, each delivery is
    // whole (never the records of one request under another's text).
    const int avant = monReceveur.DonneNbAppels();
    for (const char* t : {"c", "ch", "cha", "z", "za", "bla"}) maRecherche->Recherche(U(t), 0);
    ASSERT_TRUE(monReceveur.AttendsMotif("bla"));
    EXPECT_EQ(monReceveur.Formes(), std::vector<std::string>{"blanc"});
    EXPECT_LE(monReceveur.DonneNbAppels() - avant, 6);
}

TEST_F(RechercheDicoZaduzoduTest, MotifsEtFiltres)
{
    EXPECT_EQ(Cherche("ch?t"), (std::vector<std::string>{"chat", "chut"}));
    // Hidden records (0x004, category 38) with 0x80 only.
    EXPECT_EQ(Cherche("ch?t", 0x80), (std::vector<std::string>{"chat", "chit", "chot", "chut"}));
    // 0x20: only the records with 0x008.
    EXPECT_EQ(Cherche("ch?t", 0x20), std::vector<std::string>{"chat"});
    EXPECT_EQ(Cherche("{chat}"), (std::vector<std::string>{"chai", "char", "chat", "chut"}));
    // The braces alone are a word as it stands.
    EXPECT_EQ(Cherche("{}"), std::vector<std::string>{"{}"});
    EXPECT_TRUE(Cherche("zzz?").empty());
    // The braces' words stop once max are gathered (each position adds its
    // own): at least one, fewer than all.
    const auto borne = Cherche("{chat}", 0, 1);
    EXPECT_GE(borne.size(), 1u);
    EXPECT_LT(borne.size(), 4u);
}

TEST_F(RechercheDicoZaduzoduTest, FormesParNumero)
{
    bdx::ListeMotsTrouves l;
    bdx::ListeInfoPourFormeDico formes(16);
    // The rank of "chat" among the sorted words.
    bdx::AutomateAcycliqueMin automate(UniChemin(sChemin.c_str()), 0);
    automate.ChercheMotif(U("chot"), l, 0);
    ASSERT_EQ(l.DonneNombre(), 1u);
    ASSERT_TRUE(maRecherche->DonneFormesParNumero(l.DonnePremiere()->mot.monNumero, formes));
    ASSERT_EQ(formes.DonneTaille(), 1u);
    EXPECT_EQ(Utf8(formes[0].maForme), "chot");
    EXPECT_EQ(formes[0].maCateg, 38u);  // hidden records too
    EXPECT_FALSE(maRecherche->DonneFormesParNumero(100000, formes));
    EXPECT_EQ(formes.DonneTaille(), 1u);
}

TEST(RechercheDicoZaduzodu, UneListeAbsenteNeTrouveRien)
{
    liste_essai::Receveur receveur;
    bdx::RechercheDicoZaduzodu r(UniChemin("/inexistant/Zaduzodu.03.psi"), &receveur, 12);
    EXPECT_FALSE(r.EstOuvert());
    r.Recherche(U("mai"), 0);
    EXPECT_TRUE(receveur.Attends(0));
    EXPECT_TRUE(receveur.Formes().empty());
    bdx::ListeInfoPourFormeDico l(16);
    r.ChercheMot(U("m*"), l, 0, 0);
    EXPECT_EQ(l.DonneTaille(), 0u);
    EXPECT_FALSE(r.DonneFormesParNumero(0, l));
}
