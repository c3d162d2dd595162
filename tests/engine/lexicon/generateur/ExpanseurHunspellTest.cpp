#include "engine/lexicon/generateur/ExpanseurHunspell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tests/engine/lexicon/generateur/DonneesTestGenerateur.h"

namespace {

std::map<std::string, std::set<std::string>> Expanse(const LecteurHunspell& l, CompteursExpansion* compteurs = nullptr)
{
    std::map<std::string, std::set<std::string>> parLemme;
    ExpanseurHunspell e(l);
    e.ExpanseTout([&](const FormeExpansee& f) { parLemme[EncodeUtf8(f.lemme)].insert(EncodeUtf8(f.forme)); });
    if (compteurs) *compteurs = e.DonneCompteurs();
    return parLemme;
}

// Conditions, continuation classes, FULLSTRIP, NEEDAFFIX, FORBIDDENWORD and
// an elision prefix on the small dictionary: the table of expected forms.
TEST(ExpanseurHunspellTest, DonneLesFormesAttenduesDuPetitDictionnaire)
{
    LecteurHunspell l;
    l.LisAffixes(DossierMini() + "/mini.aff");
    l.LisDictionnaire(DossierMini() + "/mini.dic");
    CompteursExpansion c;
    auto formes = Expanse(l, &c);
    const std::map<std::string, std::set<std::string>> attendues = {
        // [^cg]er keeps "mangons" and "mangâmes" out; "ger" rules give the e.
        {"aimer", {"aimer", "aime", "aimons", "aimâmes", "aiment", "aimé", "aimè"}},
        {"manger", {"manger", "mange", "mangeons", "mangeâmes", "mangent", "mangé", "mangè"}},
        // FULLSTRIP lets a rule strip the whole word.
        {"être", {"être", "suis", "es", "est", "sommes", "été"}},
        {"acteur", {"acteur", "actrice", "acteurs", "actrices"}},
        // The unit prefix needs its suffix (NEEDAFFIX on the rule); the
        // empty prefix carries the suffix class too.
        {"mètre", {"mètre", "mètres"}},
        {"kilomètre", {"kilomètre", "kilomètres"}},
        {"chat", {"chat", "chats"}},
        {"1ʳᵉ", {"1ʳᵉ"}},
    };
    EXPECT_EQ(formes, attendues);
    EXPECT_EQ(c.entrees, 8);
    EXPECT_EQ(c.interdites, 1);  // fautte
    EXPECT_GT(c.elisionsIgnorees, 0);
}

TEST(ExpanseurHunspellTest, SansRetraitCompletUneRegleNeRetirePasLeMotEntier)
{
    LecteurHunspell l;
    l.LisAffixes(EcrisFichierTest("expanseur_test.aff",
                                  "SET UTF-8\nFLAG long\nSFX zE Y 2\nSFX zE être suis être po:ipre\n"
                                  "SFX zE tre tes être po:ipre\n"));
    l.LisDictionnaire(EcrisFichierTest("expanseur_test.dic", "1\nêtre/zE po:v0\n"));
    EXPECT_EQ(Expanse(l)["être"], (std::set<std::string>{"être", "êtes"}));
}

TEST(ExpanseurHunspellTest, LesChampsDeLEntreeViennentAvantCeuxDesRegles)
{
    LecteurHunspell l;
    l.LisAffixes(DossierMini() + "/mini.aff");
    l.LisDictionnaire(DossierMini() + "/mini.dic");
    ExpanseurHunspell e(l);
    std::vector<FormeExpansee> formes;
    e.Expanse(l.DonneEntrees()[0], [&](const FormeExpansee& f) { formes.push_back(f); });
    auto it = std::find_if(formes.begin(), formes.end(), [](const FormeExpansee& f) { return f.forme == U"aime"; });
    ASSERT_NE(it, formes.end());
    EXPECT_EQ(it->nbMorphoEntree, 1u);
    EXPECT_EQ(it->morpho, (std::vector<std::string>{"po:v1_it____a", "po:ipre", "po:spre", "po:1sg", "po:3sg"}));
    EXPECT_EQ(it->lemme, U"aimer");
    EXPECT_EQ(it->ligne, 2);
}

}  // namespace
