// The negation «ne» on the verb (function 187) in the analyses of real
// sentences with the rule base and the services of the check program: the
// lexicon reads «ne» apart from the words that complete it (category 20
// against 21), and the verb takes it when a word after it in its clause
// completes the negation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/rules/conditions/ConditionsFonctions162a188.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/AnalysesServicesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

class NegationVerbeReel : public AnalysesServicesReelEssai {
protected:
    static bool Contient(const std::vector<std::string>& textes, const std::string& texte)
    {
        for (const std::string& t : textes)
            if (t.find(texte) != std::string::npos) return true;
        return false;
    }
    static std::string Liste(const std::vector<std::string>& textes)
    {
        std::string t;
        for (const std::string& a : textes) t += "  " + a + "\n";
        return t;
    }
};

// Before the verb and its clitics, completed by «pas», «jamais» or «plus»:
// on the verb, and the sentence has a complete analysis. Left off the verb:
// an expletive «ne», a restriction («ne … que», whose «que» the lexicon
// reads as the conjunction), a negation carried by the subject, and «pas»
// alone before a verb.
TEST_F(NegationVerbeReel, TheVerbTakesNeWhenAWordAfterItCompletesTheNegation)
{
    base_regles_essai::BaseReglesInstallee base;
    const struct {
        const char* phrase;
        const char* noeud;
        bool tenu;
    } cas[] = {
        {"Le serveur ne répond pas."_mr, "ne:187", true},
        {"Il n’est pas là."_mr, "n':187", true},
        {"Il ne la voit jamais."_mr, "ne:187", true},
        {"Le programme ne s’arrête pas."_mr, "ne:187", true},
        {"Il n’y a plus de place."_mr, "n':187", true},
        {"Partez avant qu’il ne pleuve."_mr, "ne:187", false},
        {"Il ne lit que des romans."_mr, "ne:187", false},
        {"Aucun fichier ne s’ouvre."_mr, "ne:187", false},
        {"Le serveur ne répond pas."_mr, "ne:24", false},
        {"Il mange pas ça."_mr, "pas:187", false},
        // «ne» after an object pronoun is the error the check reports; the
        // «en» of the gerund is the preposition.
        {"Il en ne veut pas."_mr, "ne:188", true},
        {"Il avance tout en ne regardant que la route."_mr, "ne:188", false},
    };
    for (const auto& k : cas) {
        const std::vector<std::string> noeuds = Noeuds(k.phrase);
        ASSERT_FALSE(noeuds.empty()) << k.phrase;
        EXPECT_EQ(Contient(noeuds, k.noeud), k.tenu) << k.phrase << "\n" << Liste(noeuds);
    }
    for (const char* phrase : {"Le serveur ne répond pas."_mr, "Il ne la voit jamais."_mr}) {
        const std::vector<std::string> analyses = Analyses(phrase);
        EXPECT_TRUE(Contient(analyses, ":187")) << phrase << "\n" << Liste(analyses);
    }
}

// An article written twice before a clause is no clitic pronoun heading
// that clause as an incise: no node of the chart has the first «la» (148)
// over the clause (function 134); before another word a clitic keeps the
// incidental element's conditions.
TEST_F(NegationVerbeReel, ARepeatedArticleHeadsNoIncidentalClause)
{
    base_regles_essai::BaseReglesInstallee base;
    const std::vector<std::string> noeuds = Noeuds("Lisez les notes (même si la la version n’a pas été publiée)."_mr);
    ASSERT_FALSE(noeuds.empty());
    for (const std::string& n : noeuds)
        EXPECT_FALSE(n.find("la/148(") != std::string::npos && n.find(":134") != std::string::npos) << n;
    EXPECT_TRUE(Contient(noeuds, "ne:187") || Contient(noeuds, "n':187")) << Liste(noeuds);
}

}  // namespace
