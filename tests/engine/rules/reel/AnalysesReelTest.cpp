#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"
#include "tests/engine/rules/reel/AnalysesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

bool UneAnalyseContient(const std::vector<std::string>& analyses, const std::string& texte)
{
    for (const std::string& a : analyses)
        if (a.find(texte) != std::string::npos) return true;
    return false;
}

std::string Liste(const std::vector<std::string>& analyses)
{
    std::string t;
    for (const std::string& a : analyses) t += "  " + a + "\n";
    return t;
}

TEST_F(AnalysesReelEssai, TheGuardInstallsTheGeneratedTableAndPutsTheBuiltInOneBack)
{
    const RegleBinaire* avant = DonneReglesBinaires();
    {
        base_regles_essai::BaseReglesInstallee base;
        std::size_t nb = 0;
        std::size_t nbGenerees = 0;
        EXPECT_EQ(DonneReglesBinaires(&nb), DonneReglesBinairesGenerees(&nbGenerees));
        EXPECT_EQ(nb, nbGenerees);
        EXPECT_EQ(nb, 2394u);
    }
    EXPECT_EQ(DonneReglesBinaires(), avant);
}

TEST_F(AnalysesReelEssai, TheCompleteAnalysesAsText)
{
    // The built-in table joins a determiner and its noun (110), an epithet
    // adjective to its noun (137), a subject to its verb (270), a direct
    // object to its verb (74) and the full stop (219): the functions of the
    // rule base, which the rules keyed by function are written for.
    struct Cas {
        const char* phrase;
        const char* attendue;
    };
    const std::vector<Cas> cas = {
        {"le chat", "chat/45(le:110) 128"},
        {"un chat noir", "chat/45(un:110 noir:137) 128"},
        {"Le chat dort.", "dort/321(chat/45(Le:110):270 .:219) 128"},
    };
    for (const Cas& k : cas) {
        const std::vector<std::string> analyses = Analyses(k.phrase);
        EXPECT_EQ(analyses, std::vector<std::string>{k.attendue}) << k.phrase << "\n" << Liste(analyses);
    }
}

// The epithet after its noun and the verb's direct object: the chart holds
// the nodes the built-in table makes with 137 and 74, none with 41 or 57.
// An adjective that disagrees with the noun is joined to it only where no
// other noun may take it and no reading of either word agrees: after the
// noun's determiner, the group ending with it («une robe blanc», which the
// agreement rules then correct), not to a bare noun nor after «de»
// («un système de fichiers temporaire» qualifies the system); a determiner
// is, the agreement rules report its disagreement.
TEST_F(AnalysesReelEssai, TheBuiltInTableGivesTheRuleBasesEpithetAndObject)
{
    struct Cas {
        const char* phrase;
        const char* noeud;
        bool present;
    };
    const Cas cas[] = {
        {"Une robe blanche.", "0-3 robe/45(Une:110 blanche:137)", true},
        {"Je mange une pomme.", "1-4 mange/151(pomme/45(une:110):74)", true},
        {"Une robe blanc.", "0-3 robe/45(Une:110 blanc:137)", true},
        {"Une robe blanc.", "1-3 robe/45(blanc:137)", false},
        {"Un système de fichiers temporaire."_mr, "2-5 fichiers/45(de:110 temporaire:137)", false},
        {"Les robe blanche.", "0-2 robe/45(Les:110)", true},
    };
    for (const Cas& k : cas) {
        const std::vector<std::string> noeuds = Noeuds(k.phrase);
        EXPECT_EQ(std::find(noeuds.begin(), noeuds.end(), std::string(k.noeud)) != noeuds.end(), k.present)
            << k.phrase << "\n"
            << Liste(noeuds);
        for (const std::string& n : noeuds) {
            EXPECT_EQ(n.find(":41"), std::string::npos) << n;
            EXPECT_EQ(n.find(":57"), std::string::npos) << n;
        }
    }
}

TEST_F(AnalysesReelEssai, APendingConditionRefusesItsRules)
{
    // The rules of the full stop (function 219) have conditions not written
    // yet: each refuses, so no analysis attaches the full stop, while the
    // written determiner conditions attach the determiner.
    base_regles_essai::BaseReglesInstallee base;
    for (const char* phrase : {"Le chat.", "Le chat dort."}) {
        const std::vector<std::string> analyses = Analyses(phrase);
        EXPECT_FALSE(UneAnalyseContient(analyses, ":219")) << phrase << "\n" << Liste(analyses);
    }
    EXPECT_TRUE(UneAnalyseContient(Analyses("le chat"), "(le:110)"));
}

// A numeral before a noun of a unit is that noun's quantity: the rule base
// makes it no postposed adjective of the word before («à huit» read as the
// letter «a» and «huit», «reste trois»), which it did while the lexicon gave
// «heures», «minutes», «kilomètres» no class (the units' senses and the
// classes of common nouns both give them 1703 now).
TEST_F(AnalysesReelEssai, ANumeralBeforeATimeOrAUnitStaysItsQuantity)
{
    base_regles_essai::BaseReglesInstallee base;
    const struct {
        const char* phrase;
        const char* refuse;  // the node the chart no longer holds
    } cas[] = {
        {"Le train part \x88 huit heures.", "3-5 a/45(huit:41)"},  // à
        {"Il reste trois minutes.", "1-3 reste/45(trois:41)"},
        {"Il a attendu pendant deux heures.", "3-5 pendant/45(deux:41)"},
        {"Le prix passe \x88 20 dollars.", "3-5 a/45(20:41)"},
        {"Nous avons march\x8E sur 20 kilom\x8Ftres.", "3-5 20/437(sur:223)"},  // marché, kilomètres
    };
    for (const auto& k : cas) {
        const std::vector<std::string> noeuds = Noeuds(k.phrase);
        EXPECT_FALSE(noeuds.empty()) << k.phrase;
        EXPECT_EQ(std::find(noeuds.begin(), noeuds.end(), std::string(k.refuse)), noeuds.end()) << k.phrase << "\n"
                                                                                                << Liste(noeuds);
    }
    // Before a noun of no such class (a thing) the numeral may still be
    // read so.
    const std::vector<std::string> autre = Noeuds("Il reste trois pommes.");
    EXPECT_NE(std::find(autre.begin(), autre.end(), std::string("1-3 reste/45(trois:41)")), autre.end())
        << Liste(autre);
}

// A pronoun coordinated with a noun of a person may be addressed (function
// 235, the apostrophe of the verb after them); with a noun of a thing or an
// animal the coordination is no such apostrophe. The lexicon gives the class
// of person to common nouns (classes-noms.txt), a trade's too.
TEST_F(AnalysesReelEssai, APronounAndANounOfAPersonMayBeAddressed)
{
    base_regles_essai::BaseReglesInstallee base;
    const struct {
        const char* phrase;
        const char* noeud;
        bool tenu;
    } cas[] = {
        {"Lui et son fr\x8Fre sont venus.", "0-5 sont/151(Lui/511(Lui:2 et:3 fr\x8Fre/511(son:110):2):235)", true},
        {"Elle et son mari sont venus.", "0-5 sont/151(Elle/511(Elle:2 et:3 mari/511(son:110):2):235)", true},
        {"Eux et leurs enfants sont arriv\x8Es.", "0-5 sont/151(Eux/511(Eux:2 et:3 enfants/511(leurs:110):2):235)",
         true},
        {"Lui et son libraire sont venus.", "0-5 sont/151(Lui/511(Lui:2 et:3 libraire/511(son:110):2):235)", true},
        {"Elle et sa voiture sont parties.", "0-5 sont/151(Elle/511(Elle:2 et:3 voiture/511(sa:110):2):235)", false},
        {"Lui et son chien sont venus.", "0-5 sont/151(Lui/511(Lui:2 et:3 chien/511(son:110):2):235)", false},
    };
    for (const auto& k : cas) {
        const std::vector<std::string> noeuds = Noeuds(k.phrase);
        EXPECT_EQ(std::find(noeuds.begin(), noeuds.end(), std::string(k.noeud)) != noeuds.end(), k.tenu)
            << k.phrase << "\n"
            << Liste(noeuds);
    }
}

// Two complements of place coordinated («à la cuisine et au salon») weigh
// more than two of things («à la table et au lit»): a noun of a place or a
// way (1677) counts as determined.
TEST_F(AnalysesReelEssai, CoordinatedComplementsOfPlaceWeighMoreThanThoseOfThings)
{
    base_regles_essai::BaseReglesInstallee base;
    // The weight of the node of the chart written so, -1 when it holds none.
    const auto poids = [&](const char* phrase, const std::string& noeud) {
        for (const std::string& n : Noeuds(phrase, true))
            if (n.rfind(noeud + " ", 0) == 0) return std::stoi(n.substr(noeud.size() + 1));
        return -1;
    };
    const int choses = poids("Il est all\x8E \x88 la table et au lit.",
                             "3-9 table/384(table/391(\x88:224 la:110):2 et:3 lit/390(au:224):2)");
    EXPECT_GT(choses, 0);
    const struct {
        const char* phrase;
        const char* noeud;
    } lieux[] = {
        {"Il est all\x8E \x88 la cuisine et au salon.",
         "3-9 cuisine/384(cuisine/391(\x88:224 la:110):2 et:3 salon/390(au:224):2)"},
        {"Il est all\x8E \x88 la caverne et au mar\x8E"
         "cage.",
         "3-9 caverne/384(caverne/391(\x88:224 la:110):2 et:3 mar\x8E"
         "cage/390(au:224):2)"},
        {"Il est all\x8E \x88 la caserne et au camping.",
         "3-9 caserne/384(caserne/391(\x88:224 la:110):2 et:3 camping/390(au:224):2)"},
    };
    for (const auto& k : lieux) EXPECT_GT(poids(k.phrase, k.noeud), choses) << k.phrase;
}

}  // namespace
