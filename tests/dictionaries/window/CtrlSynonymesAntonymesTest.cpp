// The synonyms and antonyms works: their counts by relation, the sense word
// a link of their article sets, the side pane it brings up to date, the
// selected record made anew at each call, and their states.
#include "dictionaries/window/CtrlSynonymesAntonymes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dictionaries/window/EtatAntonymes.h"
#include "dictionaries/window/EtatSynonymes.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/GenerateursEssai.h"
#include "tests/dictionaries/window/OuvragesArticlesEssai.h"

namespace {

using namespace ouvrages_essai;

// The works keep the window's address, so it is declared before them and outlives them.
class SynonymesAntonymes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first number is the count of definitions the side pane finds. The inner list holds
        // synonyms, hyponyms and hyperonyms in that order, so maison has 5, 2 and 1. An empty list
        // stands for a word without a tree.
        services.entrees["maison"] = {3, 0, 0, {5, 2, 1}};
        services.entrees["mot"] = {4, 0, 0, {}};
        services.entrees["cabane"] = {2, 0, 0, {}};
    }
    ServicesEssai services;
    FenOuvragesEnregistreuse fen;
    AppliEnregistreuse appli;
    OuvragesArticles ouvrages{&fen};
};

TEST_F(SynonymesAntonymes, TitlesTypesAndHeadings)
{
    // Zero has its own title and one takes the singular. Everything else is plural, including -1,
    // which is not a real count.
    const struct {
        CtrlSynonymesAntonymes* ctrl;
        int nb;
        const char* titre;
    } cas[] = {
        {ouvrages.synonymes, 0, "Aucun synonyme"}, {ouvrages.synonymes, 1, "Synonyme"},
        {ouvrages.synonymes, 7, "Synonymes"},      {ouvrages.antonymes, 0, "Aucun antonyme"},
        {ouvrages.antonymes, 1, "Antonyme"},       {ouvrages.antonymes, -1, "Antonymes"},
    };
    for (const auto& c : cas) EXPECT_EQ(Utf8(c.ctrl->DonneTitreResultats(c.nb)), c.titre) << c.nb;
    EXPECT_EQ(ouvrages.synonymes->DonneTypeDictionnaire(), TexoDefs::kSynonymes);
    EXPECT_EQ(ouvrages.antonymes->DonneTypeDictionnaire(), TexoDefs::kAntonymes);
    // No word has been given to this work yet: the heading is made from the text passed in.
    EXPECT_EQ(Utf8(ouvrages.synonymes->DonneTexteResultat(U("chat"), false)), "Synonymes de chat");
    const auto maison = Fiche("maison", 12);
    ouvrages.antonymes->ChangeMot(&maison, UniChaine());
    // No antonyms generator: "pour".
    EXPECT_EQ(ouvrages.antonymes->DonneNbResultats(), 0);
    // The count is 0, yet the heading is not "Aucun antonyme": without a generator the work still
    // names the word.
    EXPECT_EQ(Utf8(ouvrages.antonymes->DonneTexteResultat(U("maison"), false)), "Antonymes de maison");
    EXPECT_EQ(Utf8(ouvrages.synonymes->DonneBulleDevoileur(true)), "commande 17");
    EXPECT_EQ(Utf8(ouvrages.synonymes->DonneBulleDevoileur(false)), "commande 16");
}

// The count adds up only the relations shown, and the generator receives the same choice as a
// mask: 1 for synonyms, 2 for hyponyms, 4 for hyperonyms.
TEST_F(SynonymesAntonymes, TheCountFollowsTheRelationsShown)
{
    const auto maison = Fiche("maison", 12);
    ouvrages.synonymes->ChangeMot(&maison, UniChaine());
    EXPECT_TRUE(ouvrages.synonymes->monAHyponymes);
    EXPECT_TRUE(ouvrages.synonymes->monAHyperonymes);
    EXPECT_EQ(ouvrages.synonymes->DonneNbResultats(), 8);  // 5 + 2 + 1
    ouvrages.synonymes->monAfficheHyponymes = false;
    // Succeeds without a new request because the one made by the change of word is still pending.
    // Reading the count above did not use it up.
    ASSERT_TRUE(ouvrages.synonymes->CalculeResultats());
    EXPECT_EQ(ouvrages.synonymes->DonneNbResultats(), 6);
    // Synonyms and hyperonyms, 1 + 4 = 5, which matches the count of 5 + 1 = 6.
    EXPECT_EQ(ouvrages.synonymes->DonneGenerateur()->mesRelationsAffichees, 0x5);
    ouvrages.synonymes->monAfficheHyperonymes = false;
    // The computation above met the pending request and changing a display flag does not make
    // another, so it has to be asked for.
    ouvrages.synonymes->MetsCalculRequis();
    ASSERT_TRUE(ouvrages.synonymes->CalculeResultats());
    EXPECT_EQ(ouvrages.synonymes->DonneNbResultats(), 5);
    EXPECT_EQ(ouvrages.synonymes->DonneGenerateur()->mesRelationsAffichees, 0x1);
    // A word without a tree: nothing.
    const auto cabane = Fiche("cabane", 13);
    // The display flags are still off from the steps above, but the 0 comes from the empty list:
    // even the synonyms, which cannot be hidden here, add nothing.
    ouvrages.synonymes->ChangeMot(&cabane, UniChaine());
    EXPECT_FALSE(ouvrages.synonymes->monAHyponymes);
    EXPECT_EQ(ouvrages.synonymes->DonneNbResultats(), 0);
    EXPECT_EQ(Utf8(ouvrages.synonymes->DonneTexteResultat(UniChaine(), false)), "Aucun synonyme");
}

TEST_F(SynonymesAntonymes, ASenseLinkSetsTheSenseWordAndItsNumber)
{
    const auto maison = Fiche("maison", 12);
    ouvrages.synonymes->ChangeMot(&maison, UniChaine());
    // The second number is kept as the sense word's number, and the word ends at the slash, so
    // "mot/suite" gives "mot".
    ASSERT_TRUE(ouvrages.synonymes->TraiteLien(U("syn_no_2_4711_mot/suite")));
    EXPECT_EQ(ouvrages.synonymes->DonneNoMotSens(), 4711);
    EXPECT_EQ(Utf8(ouvrages.synonymes->DonneTexteSens()), "mot");
    // The side pane shows the sense word's definition.
    EXPECT_EQ(std::string(ouvrages.panneau->DonneMotResultat().mot), "mot");
    EXPECT_EQ(ouvrages.panneau->DonneNbResultats(), 4);
    // The link has already computed the pane, so nothing is left for the window to ask for.
    EXPECT_FALSE(ouvrages.panneau->EstCalculRequis());

    // A choice link: number 0, the parentheses dropped, the whole definition.
    ASSERT_TRUE(ouvrages.synonymes->TraiteLien(U("syn_ch_3_(cabane)")));
    EXPECT_EQ(ouvrages.synonymes->DonneNoMotSens(), 0);
    EXPECT_EQ(Utf8(ouvrages.synonymes->DonneTexteSens()), "cabane");
    EXPECT_EQ(std::string(ouvrages.panneau->DonneMotResultat().mot), "cabane");
    // The word has two definitions in the trial services, so finding the second one shows that the
    // article is not cut down to a single sense.
    EXPECT_NE(Utf8(ouvrages.panneau->DonneTexteArticle()).find("sens 2 de cabane"), std::string::npos);
}

TEST_F(SynonymesAntonymes, BadAndOtherLinks)
{
    const auto maison = Fiche("maison", 12);
    ouvrages.synonymes->ChangeMot(&maison, UniChaine());
    // A valid link first, so the refused ones below have a number and a word that they could
    // wrongly overwrite.
    ASSERT_TRUE(ouvrages.synonymes->TraiteLien(U("syn_no_1_4711_mot")));
    // A sense link without its number or word, a choice link without its
    // word: nothing changes, false.
    for (const char* lien : {"syn_no_", "syn_no_2", "syn_no_2_x_cabane", "syn_no_2_33_", "syn_ch_", "syn_ch_4_"}) {
        // Unlike the links of the unknown word, where a bad number reads 0, a sense link whose
        // number is "x" is refused as a whole.
        EXPECT_FALSE(ouvrages.synonymes->TraiteLien(U(lien))) << lien;
        EXPECT_EQ(ouvrages.synonymes->DonneNoMotSens(), 4711) << lien;
        EXPECT_EQ(Utf8(ouvrages.synonymes->DonneTexteSens()), "mot") << lien;
    }
    EXPECT_FALSE(ouvrages.synonymes->TraiteLien(U("fleche_2")));
    EXPECT_FALSE(ouvrages.antonymes->TraiteLien(U("fleche_2")));
    // Another kind goes to the base, false; the sense word stays.
    appli.appels.clear();
    // False does not mean that nothing happened: the base has passed a request to the application,
    // as the next check shows.
    EXPECT_FALSE(ouvrages.synonymes->TraiteLien(U("homographe_3_7_case")));
    EXPECT_FALSE(appli.appels.empty());
    EXPECT_EQ(Utf8(ouvrages.synonymes->DonneTexteSens()), "mot");
    // An empty link brings the side pane up to date with the sense word,
    // and with the consulted word once there is none.
    ouvrages.panneau->ChangeMot(nullptr, UniChaine());
    // The pane was emptied just before, so the word it shows afterwards can only have come from
    // this link.
    EXPECT_TRUE(ouvrages.synonymes->TraiteLien(UniChaine()));
    EXPECT_EQ(std::string(ouvrages.panneau->DonneMotResultat().mot), "mot");
    // Changing the word, even to the same one, drops the sense word, which leaves the empty link
    // only the consulted word to show.
    ouvrages.synonymes->ChangeMot(&maison, UniChaine());
    EXPECT_TRUE(ouvrages.synonymes->TraiteLien(UniChaine()));
    EXPECT_EQ(std::string(ouvrages.panneau->DonneMotResultat().mot), "maison");
}

TEST_F(SynonymesAntonymes, TheSelectedRecordIsMadeAnewAtEachCall)
{
    const auto maison = Fiche("maison", 12);
    ouvrages.synonymes->ChangeMot(&maison, UniChaine());
    // Null until a link has set a sense word, so callers must test the result.
    EXPECT_EQ(ouvrages.synonymes->DonneMotResultatSelectionne(), nullptr);
    ASSERT_TRUE(ouvrages.synonymes->TraiteLien(U("syn_ch_1_chaumière")));
    // The work keeps ownership: the caller must not delete the record, nor use it after the next
    // call, which frees it.
    InterfaceAnalexAbs::MotResultat* premier = ouvrages.synonymes->DonneMotResultatSelectionne();
    ASSERT_NE(premier, nullptr);
    // The record holds its word in Mac Roman, so it is converted back before comparing. The accent
    // shows whether the conversion was right.
    EXPECT_EQ(Utf8(UniChaine(premier->mot, UniChaine::kCodageMacRoman)), "chaumière");
    // A choice link carries no word number, so the record is made from the text alone, with number
    // 0 and no lexicon entry.
    EXPECT_EQ(premier->noMot, 0);
    EXPECT_EQ(premier->leMot, nullptr);
    // The next call deletes the previous record (ASan sees a double or a
    // missed deletion).
    InterfaceAnalexAbs::MotResultat* second = ouvrages.synonymes->DonneMotResultatSelectionne();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Utf8(UniChaine(second->mot, UniChaine::kCodageMacRoman)), "chaumière");
    // A new word forgets the sense word, its number too.
    ASSERT_TRUE(ouvrages.synonymes->TraiteLien(U("syn_no_1_4711_mot")));
    // The same word is given again on purpose: the reset comes from the call itself and not from a
    // difference between the words.
    ouvrages.synonymes->ChangeMot(&maison, UniChaine());
    EXPECT_EQ(ouvrages.synonymes->DonneNoMotSens(), 0);
    EXPECT_EQ(ouvrages.synonymes->DonneMotResultatSelectionne(), nullptr);
}

TEST_F(SynonymesAntonymes, StatesKeepTheSenseWordAndTheDisplayFlags)
{
    const auto maison = Fiche("maison", 12);
    ouvrages.synonymes->ChangeMot(&maison, UniChaine());
    ASSERT_TRUE(ouvrages.synonymes->TraiteLien(U("syn_no_1_4711_mot")));
    ouvrages.synonymes->MetsFormeSurlignee(U("logis"), 0, true);
    // Turned off so that the two options differ, which would reveal a state that stored them in
    // each other's place.
    ouvrages.synonymes->monAfficheHyperonymes = false;
    std::unique_ptr<EtatAbstrait> etat(ouvrages.synonymes->CreeEtat());
    auto* syn = dynamic_cast<EtatSynonymes*>(etat.get());
    ASSERT_NE(syn, nullptr);
    EXPECT_TRUE(syn->mesOptions[EtatSynonymes::kHyponymes]);
    EXPECT_FALSE(syn->mesOptions[EtatSynonymes::kHyperonymes]);
    EXPECT_EQ(Utf8(syn->TexteSens()), "mot");
    EXPECT_EQ(syn->monNoMotSens, 4711);
    EXPECT_EQ(Utf8(syn->FormeSurlignee()), "logis");
    EXPECT_EQ(Utf8(syn->monMot), "maison");

    // Forgets the sense word, and the next line turns the flag back on, so the values checked
    // after the restoration can only come from the state.
    ouvrages.synonymes->ChangeMot(&maison, UniChaine());
    ouvrages.synonymes->monAfficheHyperonymes = true;
    ouvrages.synonymes->RestaureEtat(etat.get());
    EXPECT_EQ(ouvrages.synonymes->DonneNoMotSens(), 4711);
    EXPECT_EQ(Utf8(ouvrages.synonymes->DonneTexteSens()), "mot");
    EXPECT_FALSE(ouvrages.synonymes->monAfficheHyperonymes);
    // Restoring only asks for a computation and does not run it, so the results are brought up to
    // date later.
    EXPECT_TRUE(ouvrages.synonymes->EstCalculRequis());
    // The window is handed the very state given to the work, not a copy, and the test still owns
    // it.
    EXPECT_EQ(fen.dernierEtat, etat.get());

    ouvrages.antonymes->ChangeMot(&maison, UniChaine());
    // The trial services have no entry for this word, and the sense word is kept all the same.
    ouvrages.antonymes->TraiteLien(U("syn_ch_1_taudis"));
    std::unique_ptr<EtatAbstrait> ant(ouvrages.antonymes->CreeEtat());
    auto* a = dynamic_cast<EtatAntonymes*>(ant.get());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Utf8(a->monTexteSens), "taudis");
    // Clears the sense word before restoring, as for the synonyms above, so the antonyms' own kind
    // of state is tested in both directions.
    ouvrages.antonymes->ChangeMot(&maison, UniChaine());
    ouvrages.antonymes->RestaureEtat(ant.get());
    EXPECT_EQ(Utf8(ouvrages.antonymes->DonneTexteSens()), "taudis");
}

}  // namespace
