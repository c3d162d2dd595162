// The hosts of this process, their table and the plug-in agent that reaches
// them by identifier.

#include <gtest/gtest.h>

#include <string>

#include "connectors/core/TableTexteursLocaux.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/TexteurPlugin.h"

namespace {

TEST(TexteurMemoire, AnswersRangesInUtf16UnitsAndRefusesOthers)
{
    TexteurMemoire hote(std::string("Été «là»."));
    EXPECT_EQ(hote.textLength(), 9);
    std::u16string t;
    ASSERT_TRUE(hote.textRangeFrom(0, 3, t));
    EXPECT_EQ(t, u"Été");
    ASSERT_TRUE(hote.textRangeFrom(4, 99, t));
    EXPECT_EQ(t, u"«là».");
    EXPECT_FALSE(hote.textRangeFrom(5, 2, t));
    EXPECT_FALSE(hote.textRangeFrom(-1, 2, t));
    EXPECT_FALSE(hote.textRangeFrom(10, 12, t));
    ASSERT_TRUE(hote.replaceTextRangeFrom(0, 3, "Hiver"));
    EXPECT_EQ(hote.DonneTexte(), u"Hiver «là».");
    EXPECT_FALSE(hote.replaceTextRangeFrom(0, 1, nullptr));
    EXPECT_TRUE(hote.texteModifieDepuisSynchro());
    hote.synchroFinie();
    EXPECT_FALSE(hote.texteModifieDepuisSynchro());
    ASSERT_TRUE(hote.selectTextRangeFrom(2, 4));
    std::int32_t d = 0;
    std::int32_t f = 0;
    ASSERT_TRUE(hote.selectionStart(d, f));
    EXPECT_EQ(d, 2);
    EXPECT_EQ(f, 4);
}

TEST(TableTexteursLocaux, AnswersRegisteredHostsOnly)
{
    TableTexteursLocaux& table = TableTexteursLocaux::Donne();
    std::string identifiant;
    {
        TexteurMemoire hote(std::string("Texte."));
        identifiant = hote.DonneIdentifiant();
        EXPECT_EQ(identifiant.rfind("!!local!!-", 0), 0u);
        EXPECT_EQ(table.Cherche(identifiant), &hote);
    }
    EXPECT_EQ(table.Cherche(identifiant), nullptr);
    // The address of a live object that is no host is never taken for one.
    int pasUnHote = 0;
    char id[64];
    std::snprintf(id, sizeof id, "!!local!!-%llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(&pasUnHote)));
    EXPECT_EQ(table.Cherche(id), nullptr);
    EXPECT_EQ(table.Cherche("!!local!!-zz"), nullptr);
    EXPECT_EQ(table.Cherche(""), nullptr);
}

TEST(TableTexteursLocaux, WatchersAreToldOnceWhenTheirHostLeaves)
{
    TableTexteursLocaux& table = TableTexteursLocaux::Donne();
    int dits = 0;
    int autre = 0;
    auto* hote = new TexteurMemoire(std::string("Texte."));
    TexteurMemoire voisin(std::string("Autre."));
    table.AjouteVeilleur(hote->DonneIdentifiant(), [&] { ++dits; });
    const std::uint64_t retire = table.AjouteVeilleur(hote->DonneIdentifiant(), [&] { dits += 100; });
    table.AjouteVeilleur(voisin.DonneIdentifiant(), [&] { ++autre; });
    table.RetireVeilleur(retire);
    delete hote;
    EXPECT_EQ(dits, 1);
    EXPECT_EQ(autre, 0);
}

TEST(TexteurPlugin, ReachesALocalHostAndLosesItWhenItGoes)
{
    auto* hote = new TexteurMemoire(std::string("Le chat dort."));
    TexteurPlugin agent;
    EXPECT_EQ(agent.monCodeTexteur, 26);
    EXPECT_EQ(agent.DonneNomPlugin(), "RelaisCocoa.plugin");
    agent.Initialise("Lettre");
    EXPECT_EQ(agent.DonneNomDocument(), "Lettre");
    agent.MetsIdentifiant(hote->DonneIdentifiant());
    EXPECT_EQ(agent.DonneHote(), hote);
    EXPECT_TRUE(agent.InitPourCorrecteur());
    EXPECT_TRUE(agent.Reprends(1));
    delete hote;
    EXPECT_EQ(agent.DonneHote(), nullptr);
    EXPECT_FALSE(agent.InitPourCorrecteur());
    EXPECT_FALSE(agent.Reprends(1));
}

TEST(TexteurPlugin, OtherIdentifiersReachNothing)
{
    TexteurMemoire hote(std::string("Texte."));
    const std::string tables[] = {"", "com.exemple.serveur", "!!local!!-", "!!local!!-0", "!!LOCAL!!-1"};
    for (const std::string& id : tables) {
        TexteurPlugin agent;
        agent.MetsIdentifiant(id);
        EXPECT_EQ(agent.DonneHote(), nullptr) << id;
    }
}

TEST(TexteurPlugin, AnAgentThatGoesTellsItsHost)
{
    TexteurMemoire hote(std::string("Texte."));
    {
        TexteurPlugin agent;
        agent.MetsIdentifiant(hote.DonneIdentifiant());
        ASSERT_EQ(agent.DonneHote(), &hote);
    }
    EXPECT_EQ(hote.monNbMortsTexteur, 1);
}

}  // namespace
