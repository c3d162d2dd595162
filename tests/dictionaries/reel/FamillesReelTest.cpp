// Word families of the definitions file on the compiled lexicon: the
// installed file holds no reference lists, so a definitions file of the
// test's own, written with the lexicon's decoders, stands beside the real
// lexicon in a folder of its own, read through the product's word services.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/lexicon/EcrivainCarnet.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/ServicesMotsDefinitions.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/lexicon/TablesZaduzodu.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesMotsDefinitionsMot.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

using lexique_reel::U;
using lexique_reel::Utf8;
using MotResultat = InterfaceAnalex::MotResultat;

constexpr int kDecodeurCategories = 2;
constexpr int kDecodeurLettres = 6;

void Libere(std::vector<InterfaceAnalex::ListeMotsResultat>& groupes)
{
    for (auto& g : groupes)
        for (MotResultat* r : g) delete r;
    groupes.clear();
}

class FamillesReel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lexique_reel::InstalleLexique(); }

    void SetUp() override
    {
        InstalleServicesMotsDefinitions(&mesServices);
        // The lexemes of the family, from the real lexicon.
        {
            InterfaceAnalex interface;
            ASSERT_NE(interface.DonneAnalex(), nullptr);
            chat = Lexie(interface, "chat");
            chaton = Lexie(interface, "chaton");
            chatiere = Lexie(interface, "chatière");
            chatte = Lexie(interface, "chatter");
            maison = Lexie(interface, "maison");
        }
        for (std::int32_t n : {chat, chaton, chatiere, chatte, maison}) {
            ASSERT_GT(n, 0);
            ASSERT_LT(n, 65536);
        }
        const TablesZaduzodu* tables = DonneTablesInstallees();
        ASSERT_NE(tables, nullptr);
        EcrivainCarnet e(tables->mesDescriptions[kDecodeurCategories].data(),
                         tables->mesDescriptions[kDecodeurLettres].data(),
                         tables->mesDescriptions[kDecodeurLettres + 1].data());
        ASSERT_TRUE(e.AjouteVedette(chat, "chat", 45, 1));
        ASSERT_TRUE(e.AjouteVedette(chaton, "chaton", 45, 1));
        ASSERT_TRUE(e.AjouteVedette(chatiere, "chati\x8fre", 45, 2));
        ASSERT_TRUE(e.AjouteVedette(chatte, "chatter", 151, 0));
        ASSERT_TRUE(e.AjouteVedette(maison, "maison", 45, 2));
        const auto n = [](std::int32_t v) { return static_cast<std::uint16_t>(v); };
        // The family of «chat»: the word itself, two nouns, a verb; its
        // related entries: «maison» alone.
        ASSERT_TRUE(e.AjouteRenvois(chat, 0xA0, {n(chat), n(chaton), n(chatiere), n(chatte)}));
        ASSERT_TRUE(e.AjouteRenvois(chat, 0x30, {n(maison)}));
        // The folder: the real data, this definitions file instead of its.
        monCarnet = std::make_unique<lexique_reel::DossierCarnet>(e.Ecris());
        ASSERT_TRUE(monCarnet->EstPret());
        monInterface = std::make_unique<InterfaceAnalex>();
        ASSERT_NE(monInterface->DonneAnalex(), nullptr);
    }
    void TearDown() override
    {
        InstalleServicesMotsDefinitions(nullptr);
        monInterface.reset();
        monCarnet.reset();
    }

    static std::int32_t Lexie(InterfaceAnalex& interface, const char* texte)
    {
        UniChaine t = U(texte);
        std::unique_ptr<MotResultat> r(interface.ChercheMotResultat(t, false));
        return r->noMot;
    }
    std::unique_ptr<MotResultat> Cherche(const char* texte)
    {
        UniChaine t = U(texte);
        return std::unique_ptr<MotResultat>(monInterface->ChercheMotResultat(t, false));
    }

    ServicesMotsDefinitionsMot mesServices;
    std::int32_t chat = 0, chaton = 0, chatiere = 0, chatte = 0, maison = 0;
    std::unique_ptr<lexique_reel::DossierCarnet> monCarnet;
    std::unique_ptr<InterfaceAnalex> monInterface;
};

TEST_F(FamillesReel, TheWordFamilyAsGroupedRecords)
{
    auto r = Cherche("chat");
    ASSERT_NE(r->leMot, nullptr);
    std::vector<InterfaceAnalex::ListeMotsResultat> groupes;
    int nb = -1;
    EXPECT_EQ(monInterface->DonneFamille(*r, 0, true, groupes, &nb), 4);
    EXPECT_EQ(nb, 4);
    ASSERT_EQ(groupes.size(), 1u);
    ASSERT_EQ(groupes[0].size(), 4u);
    std::vector<std::string> formes;
    int marques = 0;
    for (std::size_t i = 0; i < groupes[0].size(); ++i) {
        const MotResultat* m = groupes[0][i];
        formes.push_back(Utf8(UniChaine(m->mot, UniChaine::kCodageMacRoman)));
        EXPECT_STREQ(m->mot, m->fCanon);
        EXPECT_EQ(m->noInsertion, static_cast<std::int32_t>(i));
        EXPECT_EQ(m->leMot, nullptr);
        EXPECT_NE(m->categorieMot[0], '\0') << formes.back();
        if (m->masqueFormat == 0x100) {
            ++marques;
            EXPECT_EQ(m->noMot, chat);
            EXPECT_EQ(m->noCateg, 45);
        } else {
            EXPECT_EQ(m->masqueFormat, 0u);
        }
        if (formes.back() == "chatter") {
            EXPECT_EQ(m->noCateg, 151);
        }
    }
    // The entries by their headwords (the reader sorts a family's group).
    std::sort(formes.begin(), formes.end());
    EXPECT_EQ(formes, (std::vector<std::string>{"chat", "chatière", "chaton", "chatter"}));
    // The consulted word alone carries the mark.
    EXPECT_EQ(marques, 1);
    Libere(groupes);

    // Related entries (kind 1): «maison», no mark; kind 2: none.
    EXPECT_EQ(monInterface->DonneFamille(*r, 1, true, groupes, &nb), 1);
    ASSERT_EQ(groupes.size(), 1u);
    ASSERT_EQ(groupes[0].size(), 1u);
    EXPECT_STREQ(groupes[0][0]->mot, "maison");
    EXPECT_EQ(groupes[0][0]->masqueFormat, 0u);
    Libere(groupes);
    EXPECT_EQ(monInterface->DonneFamille(*r, 2, true, groupes, &nb), 0);
    EXPECT_EQ(nb, 0);
    EXPECT_TRUE(groupes.empty());
    // The count alone.
    EXPECT_EQ(monInterface->DonneFamille(*r, 0, false, groupes, &nb), 4);
    EXPECT_TRUE(groupes.empty());
}

TEST_F(FamillesReel, OtherKindsWordsWithoutListsAndTheText)
{
    auto r = Cherche("chat");
    std::vector<InterfaceAnalex::ListeMotsResultat> groupes;
    // A kind other than 0, 1, 2: nothing, the count left as it was.
    int nb = 17;
    EXPECT_EQ(monInterface->DonneFamille(*r, 3, true, groupes, &nb), 17);
    EXPECT_EQ(nb, 17);
    EXPECT_TRUE(groupes.empty());
    EXPECT_EQ(monInterface->DonneFamille(*r, -1, true, groupes, nullptr), 0);
    // A word without lists, a record without reading: 0.
    auto m = Cherche("maison");
    EXPECT_EQ(monInterface->DonneFamille(*m, 0, true, groupes, &nb), 0);
    EXPECT_EQ(nb, 0);
    MotResultat vide;
    nb = 5;
    EXPECT_EQ(monInterface->DonneFamille(vide, 0, true, groupes, &nb), 0);
    EXPECT_EQ(nb, 0);
    EXPECT_TRUE(groupes.empty());

    // The text: at most maximum + 1 forms, then "/...".
    UniChaine texte;
    monInterface->DonneFamilleTexte(texte, U("chat"), 0, 1);
    const std::string deux = Utf8(texte);
    EXPECT_EQ(std::count(deux.begin(), deux.end(), '/'), 2) << deux;
    EXPECT_EQ(deux.size() >= 4 ? deux.substr(deux.size() - 4) : deux, "/...");
    monInterface->DonneFamilleTexte(texte, U("chat"), 0, 3);
    const std::string tout = Utf8(texte);
    EXPECT_EQ(std::count(tout.begin(), tout.end(), '/'), 3) << tout;
    EXPECT_EQ(tout.find("..."), std::string::npos) << tout;
    monInterface->DonneFamilleTexte(texte, U("maison"), 0, 3);
    EXPECT_TRUE(texte.EstVide());
    monInterface->DonneFamilleTexte(texte, U("zzqxw"), 0, 3);
    EXPECT_TRUE(texte.EstVide());
}

// On the installed headword-only definitions file, a real word has no
// family.
TEST(FamillesReelInstalle, NoFamilyOnTheInstalledFile)
{
    lexique_reel::InstalleLexique();
    InterfaceAnalex interface;
    ASSERT_NE(interface.DonneAnalex(), nullptr);
    UniChaine t = U("chat");
    std::unique_ptr<MotResultat> r(interface.ChercheMotResultat(t, false));
    std::vector<InterfaceAnalex::ListeMotsResultat> groupes;
    int nb = -1;
    EXPECT_EQ(interface.DonneFamille(*r, 0, true, groupes, &nb), 0);
    EXPECT_EQ(nb, 0);
    EXPECT_TRUE(groupes.empty());
}

}  // namespace
