// The set of works of the dictionaries window: its fifteen works in their
// order, the works listed, and the works that appear for one consultation
// and give their place back.
#include <gtest/gtest.h>

#include <vector>

#include "dictionaries/window/CtrlOuvragesDictionnaires.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"

namespace {

using namespace ouvrages_essai;
using T = TexoDefs::eTypeDictionnaire;

class OuvragesDictionnaires : public ::testing::Test {
protected:
    FenOuvragesEnregistreuse fen;
    AppliEnregistreuse appli;
    CtrlOuvragesDictionnaires ouvrages{&fen, nullptr};
};

TEST_F(OuvragesDictionnaires, FifteenWorksInTheirOrderTwelveListed)
{
    const std::vector<T> ordre = {TexoDefs::kDefinitions, TexoDefs::kLocutions,    TexoDefs::kSynonymes,
                                  TexoDefs::kAntonymes,   TexoDefs::kCombinatoire, TexoDefs::kConjugaison,
                                  TexoDefs::kFamille,     TexoDefs::kAnalogies,    TexoDefs::kCitations,
                                  TexoDefs::kHistorique,  TexoDefs::kAnagrammes,   TexoDefs::kIllustrations,
                                  TexoDefs::kWikipedia,   TexoDefs::kJokers,       TexoDefs::kMotInconnu};
    ASSERT_EQ(ouvrages.DonneOuvrages().size(), ordre.size());
    for (std::size_t i = 0; i < ordre.size(); ++i) EXPECT_EQ(ouvrages.DonneTypeOuvrageIndex(i), ordre[i]) << i;
    EXPECT_EQ(ouvrages.DonneTypeOuvrageActif(), TexoDefs::kDefinitions);
    // The encyclopedia until consulted, the pattern search and the unknown
    // word never.
    const std::vector<T> listes = {TexoDefs::kDefinitions, TexoDefs::kLocutions,    TexoDefs::kSynonymes,
                                   TexoDefs::kAntonymes,   TexoDefs::kCombinatoire, TexoDefs::kConjugaison,
                                   TexoDefs::kFamille,     TexoDefs::kAnalogies,    TexoDefs::kCitations,
                                   TexoDefs::kHistorique,  TexoDefs::kAnagrammes,   TexoDefs::kIllustrations};
    EXPECT_EQ(ouvrages.DonneTypesOuvragesVisibles(), listes);
    // The side panes are secondary and not among the works.
    EXPECT_TRUE(ouvrages.DonneCtrlDefSecondaire()->EstSecondaire());
    EXPECT_TRUE(ouvrages.DonneCtrlLocSecondaire()->EstSecondaire());
    for (CtrlDictionnaires* c : ouvrages.DonneOuvrages()) {
        EXPECT_NE(c, ouvrages.DonneCtrlDefSecondaire());
        EXPECT_FALSE(c->EstSecondaire());
    }
    // Once consulted, the encyclopedia is listed after the illustrations.
    ouvrages.ActiveOuvrage(TexoDefs::kWikipedia);
    std::vector<T> avec = listes;
    avec.push_back(TexoDefs::kWikipedia);
    EXPECT_EQ(ouvrages.DonneTypesOuvragesVisibles(), avec);
    // Type 0 is the definitions.
    ouvrages.ActiveOuvrage(TexoDefs::kAucunDictionnaire);
    EXPECT_EQ(ouvrages.DonneTypeOuvrageActif(), TexoDefs::kDefinitions);
}

TEST_F(OuvragesDictionnaires, TheWorkLeftForAConsultationIsRemembered)
{
    // The encyclopedia from the definitions remembers them; the anagrams
    // next keep that memory (the work left is of genre 2).
    ouvrages.ActiveOuvrage(TexoDefs::kWikipedia);
    EXPECT_EQ(ouvrages.DonneTypeDictionnaireStandard(), TexoDefs::kDefinitions);
    ouvrages.ActiveOuvrage(TexoDefs::kAnagrammes);
    EXPECT_EQ(ouvrages.DonneTypeDictionnaireStandard(), TexoDefs::kDefinitions);
    // Another listed work then: the memory goes.
    ouvrages.ActiveOuvrage(TexoDefs::kSynonymes);
    EXPECT_EQ(ouvrages.DonneTypeDictionnaireStandard(), TexoDefs::kAucunDictionnaire);

    // The anagrams after the pattern search: the memory goes, the headword
    // may be searched again.
    ouvrages.MetsVedetteReutilisable(false);
    ouvrages.ActiveOuvrage(TexoDefs::kJokers);
    EXPECT_EQ(ouvrages.DonneTypeDictionnaireStandard(), TexoDefs::kSynonymes);
    ouvrages.ActiveOuvrage(TexoDefs::kAnagrammes);
    EXPECT_EQ(ouvrages.DonneTypeDictionnaireStandard(), TexoDefs::kAucunDictionnaire);
    ouvrages.ActiveOuvrage(TexoDefs::kSynonymes);
    EXPECT_TRUE(ouvrages.EstVedetteReutilisable());
    // Between listed works nothing changes.
    ouvrages.MetsVedetteReutilisable(false);
    ouvrages.ActiveOuvrage(TexoDefs::kFamille);
    EXPECT_FALSE(ouvrages.EstVedetteReutilisable());
    ouvrages.ActiveOuvrage(TexoDefs::kAnagrammes);
    EXPECT_TRUE(ouvrages.EstVedetteReutilisable()) << "the anagrams are shown";
}

TEST_F(OuvragesDictionnaires, TheEncyclopediaGoesBackOnlyWhenForced)
{
    ouvrages.ActiveOuvrage(TexoDefs::kSynonymes);
    ouvrages.ActiveOuvrage(TexoDefs::kWikipedia);
    // Its heading under type 0 is the remembered work's.
    EXPECT_EQ(Utf8(ouvrages.DonneTexteResultatOuvrage(TexoDefs::kAucunDictionnaire, U("mot"))),
              Utf8(ouvrages.DonneTexteResultatOuvrage(TexoDefs::kSynonymes, U("mot"))));
    fen.appels.clear();
    ouvrages.RetourneAOuvrageStandard(false);
    EXPECT_EQ(ouvrages.DonneTypeOuvrageActif(), TexoDefs::kWikipedia);
    EXPECT_TRUE(fen.appels.empty());
    // Still listed while shown.
    ouvrages.EnleveOuvragesConsultation(false);
    EXPECT_EQ(ouvrages.DonneTypesOuvragesVisibles().back(), TexoDefs::kWikipedia);
    ouvrages.RetourneAOuvrageStandard(true);
    EXPECT_EQ(ouvrages.DonneTypeOuvrageActif(), TexoDefs::kSynonymes);
    EXPECT_EQ(ouvrages.DonneTypeDictionnaireStandard(), TexoDefs::kAucunDictionnaire);
    EXPECT_EQ(fen.appels, std::vector<std::string>{"ArchiveEtatCourant"});
    // Not shown any more: it leaves the list.
    ouvrages.EnleveOuvragesConsultation(false);
    EXPECT_NE(ouvrages.DonneTypesOuvragesVisibles().back(), TexoDefs::kWikipedia);
    // Without a remembered work, type 0 is the active work's heading.
    EXPECT_EQ(Utf8(ouvrages.DonneTexteResultatOuvrage(TexoDefs::kAucunDictionnaire, U("mot"))),
              Utf8(ouvrages.DonneTexteResultatOuvrage(TexoDefs::kSynonymes, U("mot"))));
}

TEST_F(OuvragesDictionnaires, ThePatternSearchAndTheUnknownWordGiveTheirPlaceBack)
{
    for (const T consultation : {TexoDefs::kJokers, TexoDefs::kMotInconnu}) {
        ouvrages.ActiveOuvrage(TexoDefs::kConjugaison);
        ouvrages.ActiveOuvrage(consultation);
        EXPECT_EQ(ouvrages.DonneTypeDictionnaireStandard(), TexoDefs::kConjugaison);
        ouvrages.RetourneAOuvrageStandard(false);
        EXPECT_EQ(ouvrages.DonneTypeOuvrageActif(), TexoDefs::kConjugaison) << consultation;
        // Nothing remembered: nothing to go back to.
        ouvrages.RetourneAOuvrageStandard(true);
        EXPECT_EQ(ouvrages.DonneTypeOuvrageActif(), TexoDefs::kConjugaison);
    }
    // One consultation-only work for another keeps the listed one.
    ouvrages.ActiveOuvrage(TexoDefs::kJokers);
    ouvrages.ActiveOuvrage(TexoDefs::kMotInconnu);
    EXPECT_EQ(ouvrages.DonneTypeDictionnaireStandard(), TexoDefs::kConjugaison);
}

}  // namespace
