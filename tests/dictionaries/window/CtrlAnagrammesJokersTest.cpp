// The two works that search words by their letters: their options and
// states, their headings with the count suffixes, a refused pattern, and
// the side pane of the selected line.
#include "dictionaries/window/CtrlAnagrammes.h"
#include "dictionaries/window/CtrlJokers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dictionaries/window/EtatAnagrammes.h"
#include "dictionaries/window/EtatJokers.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/GenerateursEssai.h"
#include "tests/dictionaries/window/OuvragesArticlesEssai.h"

namespace {

using namespace ouvrages_essai;

// The works with their lists and counts reachable (the searches need the
// compiled lexicon, which these tests do without).
class AnagrammesEssai : public CtrlAnagrammes {
public:
    using CtrlAnagrammes::CtrlAnagrammes;
    using CtrlAnagrammes::mesResultats;
    using CtrlAnagrammes::monMotif;
    using CtrlAnagrammes::monNbResultats;
    using CtrlAnagrammes::monNbTotal;
};
// The using declarations make inherited members public, so a test can place a line in the list or
// force the computation flag without running a search. The inherited constructors also allow a
// controller with neither list of works nor side pane.
class JokersEssai : public CtrlJokers {
public:
    using CtrlJokers::CtrlJokers;
    using CtrlJokers::mesResultats;
    using CtrlJokers::monCalculRequis;
    using CtrlJokers::monNbResultats;
};

// The window is declared before the list of works, which receives its address: it is built first
// and destroyed last. Keep this order when adding members.
class RechercheLettres : public ::testing::Test {
protected:
    // Gives the services an entry for «niche», whose article the side pane has to show in the last
    // test.
    void SetUp() override { services.entrees["niche"] = {2, 0, 0, {}}; }
    ServicesEssai services;
    FenOuvragesEnregistreuse fen;
    AppliEnregistreuse appli;
    OuvragesArticles ouvrages{&fen};
};

TEST_F(RechercheLettres, TitlesTypesAndGenres)
{
    CtrlAnagrammes& a = *ouvrages.anagrammes;
    CtrlJokers& j = *ouvrages.jokers;
    // The count selects the title: none for 0, singular for 1, plural from 2 on.
    EXPECT_EQ(Utf8(a.DonneTitreResultats(0)), "Aucune anagramme");
    EXPECT_EQ(Utf8(a.DonneTitreResultats(1)), "Anagramme");
    EXPECT_EQ(Utf8(a.DonneTitreResultats(2)), "Anagrammes");
    EXPECT_EQ(Utf8(j.DonneTitreResultats(0)), "Aucun résultat");
    EXPECT_EQ(Utf8(j.DonneTitreResultats(1)), "Résultat");
    EXPECT_EQ(Utf8(j.DonneTitreResultats(9)), "Résultats");
    EXPECT_EQ(a.DonneTypeDictionnaire(), TexoDefs::kAnagrammes);
    EXPECT_EQ(j.DonneTypeDictionnaire(), TexoDefs::kJokers);
    EXPECT_EQ(a.DonneGenreOuvrage(), 0);
    EXPECT_EQ(j.DonneGenreOuvrage(), 1);
    EXPECT_EQ(j.DonneGenreAffichage(), 1);
    // The options are not zero when nothing has been asked for: the anagrams start with the bit
    // 0x1 and the pattern search with 0x20, to which the tests below add the bits of each option.
    EXPECT_EQ(a.DonneOptions(), 0x1u);
    EXPECT_EQ(j.DonneOptions(), 0x20u);
    EXPECT_EQ(Utf8(ouvrages.DonneTitreOuvrage(TexoDefs::kJokers)), "Recherche avec variables");
}

TEST_F(RechercheLettres, HeadingsAndTheirCountSuffixes)
{
    // Neither a list of works nor a pane is needed here: the heading depends on the word and the
    // two counts, which the loop writes directly.
    AnagrammesEssai a(nullptr, nullptr);
    a.monMotif = U("chien");
    const struct {
        int nb;
        int total;
        const char* titre;
    } cas[] = {
        {500, 7000, "Anagrammes de <b>chien</b> (500/plus de 5000)"},
        {500, 5001, "Anagrammes de <b>chien</b> (500/plus de 5000)"},
        {500, 5000, "Anagrammes de <b>chien</b> (500/5000)"},
        {3, 3, "Anagrammes de <b>chien</b> (3)"},
        {1, 1, "Anagramme de <b>chien</b> (1)"},
        {0, 0, "Aucune anagramme pour <b>chien</b>"},
    };
    // The total is shown only when it differs from the lines kept, so 3 of 3 gives «(3)». Up to
    // 5000 it is exact, and from 5001 it becomes «plus de 5000». With no result the heading
    // changes to «pour» and has no suffix.
    for (const auto& c : cas) {
        a.monNbResultats = c.nb;
        a.monNbTotal = c.total;
        EXPECT_EQ(Utf8(a.DonneTexteResultat(UniChaine(), true)), c.titre) << c.total;
    }
    // A word given: no count, the title for -1.
    a.monNbResultats = 3;
    // The word passed replaces the stored one and removes the suffix, although three results are
    // still recorded; false leaves out the bold tags.
    EXPECT_EQ(Utf8(a.DonneTexteResultat(U("niche"), false)), "Anagrammes de niche");
    JokersEssai j(nullptr, nullptr);
    j.ChangeMotTexte(U("ma?son"));
    j.monNbResultats = 2;
    // With an empty word the stored pattern is used and the count is kept, here without bold tags.
    EXPECT_EQ(Utf8(j.DonneTexteResultat(UniChaine(), false)), "Résultats pour ma?son (2)");
}

TEST_F(RechercheLettres, OptionsAndStatesOfTheAnagrams)
{
    CtrlAnagrammes& a = *ouvrages.anagrammes;
    const struct {
        bool ajoute, enleve, ponctuation, propres;
        std::uint32_t options;
    } cas[] = {
        {false, false, false, false, 0x1}, {true, false, false, false, 0x9},  {false, true, false, false, 0x11},
        {false, false, true, false, 0x5},  {false, false, false, true, 0x21}, {true, true, true, true, 0x3D},
    };
    // Each option adds its own bit to the fixed 0x1: 0x8 for added letters, 0x10 for removed ones,
    // 0x4 for punctuation and 0x20 for proper names. All four together give 0x1 + 0x8 + 0x10 + 0x4
    // + 0x20 = 0x3D.
    for (const auto& c : cas) {
        a.MetsOptions(c.ajoute, c.enleve, c.ponctuation, c.propres);
        EXPECT_EQ(a.DonneOptions(), c.options);
        std::unique_ptr<EtatAbstrait> etat(a.CreeEtat());
        auto* e = dynamic_cast<EtatAnagrammes*>(etat.get());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->mesOptions[EtatAnagrammes::kAjouteLettres], c.ajoute);
        EXPECT_EQ(e->mesOptions[EtatAnagrammes::kEnleveLettres], c.enleve);
        EXPECT_EQ(e->mesOptions[EtatAnagrammes::kPonctuation], c.ponctuation);
        EXPECT_EQ(e->mesOptions[EtatAnagrammes::kNomsPropres], c.propres);
    }
    // Restoring the current options leaves the flag; other options set it.
    a.ChangeMot(nullptr, U("chien"));
    a.CalculeResultats();
    ASSERT_FALSE(a.EstCalculRequis());
    std::unique_ptr<EtatAbstrait> meme(a.CreeEtat());
    a.RestaureEtat(meme.get());
    EXPECT_FALSE(a.EstCalculRequis());
    // The window is told of the restored state even when nothing has to be computed again.
    EXPECT_EQ(fen.dernierEtat, meme.get());
    a.MetsOptions(false, false, false, false);
    // Computed under the options 0x1 to clear the flag once more; otherwise finding it set after
    // the restoration would prove nothing.
    a.CalculeResultats();
    a.RestaureEtat(meme.get());
    EXPECT_TRUE(a.EstCalculRequis());
    EXPECT_EQ(a.DonneOptions(), 0x3Du);
}

TEST_F(RechercheLettres, OptionsAndStatesOfThePatternSearch)
{
    CtrlJokers& j = *ouvrages.jokers;
    const struct {
        bool accents, flechies, ponctuation;
        std::uint32_t options;
    } cas[] = {
        {false, true, false, 0x20}, {true, true, false, 0x21}, {false, false, false, 0x22},
        {false, true, true, 0x24},  {true, false, true, 0x27},
    };
    // A valid pattern has to be in place before the loop, as CreeEtat returns null for a refused
    // one.
    j.ChangeMotTexte(U("ma?son"));
    // Over the fixed 0x20, accents add 0x1 and punctuation 0x4, while inflected forms work the
    // other way round: leaving them out adds 0x2. So accents and punctuation without inflected
    // forms give 0x20 + 0x1 + 0x2 + 0x4 = 0x27.
    for (const auto& c : cas) {
        j.MetsOptions(c.accents, c.flechies, c.ponctuation);
        EXPECT_EQ(j.DonneOptions(), c.options);
        std::unique_ptr<EtatAbstrait> etat(j.CreeEtat());
        auto* e = dynamic_cast<EtatJokers*>(etat.get());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->mesOptions[EtatJokers::kAccents], c.accents);
        EXPECT_EQ(e->mesOptions[EtatJokers::kFormesFlechies], c.flechies);
        EXPECT_EQ(e->mesOptions[EtatJokers::kPonctuation], c.ponctuation);
        // The options go back to 0x20 before the restoration, so for the other rows the value read
        // next can only come from the state.
        j.MetsOptions(false, true, false);
        j.RestaureEtat(e);
        EXPECT_EQ(j.DonneOptions(), c.options);
    }
}

TEST_F(RechercheLettres, ARefusedPatternKeepsTheLinesIsNotSearchedAndGivesNoState)
{
    JokersEssai j(&ouvrages, ouvrages.panneau);
    j.ChangeMotTexte(U("ma?son"));
    EXPECT_FALSE(j.EstMotifInvalide());
    EXPECT_TRUE(j.monCalculRequis);
    const auto niche = Fiche("niche", 14);
    // A line put in by hand, as if left by an earlier search, to see which changes of pattern keep
    // it and which drop it.
    j.mesResultats.push_back(new CtrlDictionnaires::MotResultat(niche));
    j.monCalculRequis = false;
    for (const char* refuse : {"*a", "", "?????"}) {
        j.ChangeMotTexte(U(refuse));
        EXPECT_TRUE(j.EstMotifInvalide()) << refuse;
        // The count and the list part ways here: the controller reports 0 results while the old
        // line is still in its list. Code that walks the list must not rely on the count.
        EXPECT_EQ(j.DonneNbResultats(), 0) << refuse;
        ASSERT_EQ(j.DonneListeResultats()->size(), 1u) << refuse;
        EXPECT_FALSE(j.CalculeResultats()) << refuse;
        // No state means no entry for the history, so a caller must test the pointer before using
        // it.
        EXPECT_EQ(j.CreeEtat(), nullptr) << refuse;
    }
    // Even with a computation required, a refused pattern is not searched.
    j.monCalculRequis = true;
    EXPECT_FALSE(j.CalculeResultats());
    EXPECT_EQ(j.DonneListeResultats()->size(), 1u);
    // The record is not used: a record and an empty text search the empty
    // text.
    const auto maison = Fiche("maison", 12);
    j.ChangeMot(&maison, UniChaine());
    EXPECT_TRUE(j.DonneMotParDefaut().EstVide());
    EXPECT_TRUE(j.EstMotifInvalide());
    // The text wins over the record: «ma?son» is searched, not «maison».
    j.ChangeMot(&maison, U("ma?son"));
    EXPECT_EQ(Utf8(j.DonneMotParDefaut()), "ma?son");
    EXPECT_FALSE(j.EstMotifInvalide());
    EXPECT_TRUE(j.DonneListeResultats()->empty());  // a valid pattern drops the old lines
}

TEST_F(RechercheLettres, TheAnagramsTakeTheRecordsWordOrTheText)
{
    CtrlAnagrammes& a = *ouvrages.anagrammes;
    const auto chien = Fiche("chien", 15);
    // The opposite of the pattern search: the record's word wins, and the text serves only when
    // there is no record, as in the second call below.
    a.ChangeMot(&chien, U("autre"));
    EXPECT_EQ(Utf8(a.DonneMotParDefaut()), "chien");
    EXPECT_EQ(a.DonneNbResultats(), 0);  // no anagram list in these tests
    EXPECT_TRUE(a.EstCalculRequis());
    a.ChangeMot(nullptr, U("niche"));
    EXPECT_EQ(Utf8(a.DonneMotParDefaut()), "niche");
    ASSERT_NE(a.DonneListesResultats(), nullptr);
    // The anagrams have a single list, and the list of lists holds the very pointer that
    // DonneListeResultats returns.
    ASSERT_EQ(a.DonneListesResultats()->size(), 1u);
    EXPECT_EQ(a.DonneListesResultats()->front(), a.DonneListeResultats());
    // True means that a computation took place, even with nothing found; the second call has
    // nothing left to do and returns false.
    EXPECT_TRUE(a.CalculeResultats());
    EXPECT_FALSE(a.CalculeResultats());
}

TEST_F(RechercheLettres, TheSelectedLineShowsInTheSidePane)
{
    CtrlAnagrammes& a = *ouvrages.anagrammes;
    const auto chien = Fiche("chien", 15);
    const auto niche = Fiche("niche", 14);
    a.ChangeMot(&chien, UniChaine());
    // The selected record reaches the pane at once, whichever work is active; only the computation
    // of the article is put off.
    a.ChangeSelection(&niche, U("niche"));
    EXPECT_EQ(std::string(ouvrages.panneau->DonneMotResultat().mot), "niche");
    // Not the active work: the pane waits to compute.
    EXPECT_TRUE(ouvrages.panneau->EstCalculRequis());
    ouvrages.Active(&a);
    // The same selection is made again because the work is now active: this time the pane computes
    // its article straight away.
    a.ChangeSelection(&niche, U("niche"));
    EXPECT_FALSE(ouvrages.panneau->EstCalculRequis());
    EXPECT_NE(Utf8(ouvrages.panneau->DonneTexteArticle()).find("sens 1 de niche"), std::string::npos);
    // No line: the consulted word.
    a.ChangeSelection(nullptr, UniChaine());
    EXPECT_EQ(std::string(ouvrages.panneau->DonneMotResultat().mot), "chien");
}

}  // namespace
