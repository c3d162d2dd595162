// The formal incise, «ne» after the object pronouns, the subjunctive after
// «pas … que» and the emphasis built with «dont», on fixture trees.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using V = std::vector<int>;

// Drives four rules about verbs and clauses with hand-built nodes and checks the number and place
// of what they report. A rule may write to the node it is given, to the governor or to a word
// found below the clause, and one of them writes to a second list that the usual helper does not
// read by default, hence the extra reader in the fixture. The cases go in pairs that differ by one
// property, such as the tree category, a form bit, the mode or the presence of a child, so that
// this property explains the change in result.
class IncisesNegationRelief : public PremierParcoursEssai {
protected:
    static std::vector<std::pair<int, std::string>> Liste2(SArbre* n)
    {
        return detections_essai::Detections(n->DonneNoyau(), 2);
    }
};

TEST_F(IncisesNegationRelief, TheFormalInciseOnlyOnItsCategory)
{
    SArbre* incise = A({.categorie = 151, .debut = 2, .categorieArbre = 284});
    SignaleIncisesInfinitivesSoutenues(nullptr, F(151, 0), incise, 1);
    EXPECT_EQ(Numeros(incise), V{172});
    // Identical to the first node but for the tree category, 285 instead of 284, which is enough
    // to silence the rule.
    SArbre* autre = A({.categorie = 151, .debut = 2, .categorieArbre = 285});
    SignaleIncisesInfinitivesSoutenues(nullptr, F(151, 0), autre, 1);
    EXPECT_TRUE(Numeros(autre).empty());
}

TEST_F(IncisesNegationRelief, NeAfterThePronounsIsAlwaysMarkedForRemoval)
{
    // Written after «en» (form indicator set): the liaison sentence added.
    for (const bool liaison : {false, true}) {
        SArbre* ne = A({.categorie = 21, .debut = 2, .forme = "ne", .marquesMot = 0});
        // The bit has to be set before the call, as the rule consults it to decide whether the
        // sentence about the liaison is added.
        if (liaison) ne->DonneNoyau()->MetsEtatBit2(true);
        SignaleNeApresPronom(nullptr, F(151, 3), ne, 0);
        const auto l2 = Liste2(ne);
        // The entry is read by index just below, so the test must stop if the list is empty.
        ASSERT_EQ(l2.size(), 1u) << liaison;
        EXPECT_EQ(l2[0].first, 89);
        const std::string attendu = liaison ? "Le \vGne\vg doit toujours PRÉCÉDER les pronoms compléments du verbe. "
                                              "Cette erreur est causée par la liaison qui s’entend à l’oral après le "
                                              "\vGen\vg."_mr
                                            : "Le \vGne\vg doit toujours PRÉCÉDER les pronoms compléments du verbe."_mr;
        EXPECT_EQ(l2[0].second, attendu);
        EXPECT_TRUE(ne->DonneNoyau()->EstASupprimer());
        // The report went to list 2, so the default list has to remain empty in both cases.
        EXPECT_TRUE(Numeros(ne).empty());
    }
}

TEST_F(IncisesNegationRelief, TheSubjunctiveAfterPasQue)
{
    // A plural governor made singular; a clause already in the subjunctive
    // left alone.
    SArbre* g = A({.categorie = 45, .debut = 1, .nombre = 2}, 0, 0, true);
    // Mode 2 is the subjunctive. The clause being correct, the only detection left to expect is
    // the one on the plural governor.
    SArbre* subjonctif = A({.categorie = 151, .debut = 3, .modes = 2, .categorieArbre = 469});
    VerifieSubjonctifApresPasQue(nullptr, g, subjonctif, 0);
    EXPECT_EQ(Numeros(g), V{35});
    EXPECT_EQ(Accord(g)->nombreAccord, 1);
    EXPECT_TRUE(Numeros(subjonctif).empty());
    // An indicative clause: the subjunctive imposed and told.
    SArbre* g1 = A({.categorie = 45, .debut = 1, .nombre = 1});
    SArbre* indicatif = A({.categorie = 151, .debut = 3, .modes = 1, .categorieArbre = 469});
    VerifieSubjonctifApresPasQue(nullptr, g1, indicatif, 0);
    EXPECT_TRUE(Numeros(g1).empty());
    EXPECT_EQ(Numeros(indicatif), V{45});
    EXPECT_EQ(Texte(indicatif), "Le subjonctif est requis après l’expression \vGpas\vg \x07\x01 \vGque\vg…"_mr);
    // Another category of clause: nothing.
    SArbre* autre = A({.categorie = 151, .debut = 3, .modes = 1, .categorieArbre = 470});
    VerifieSubjonctifApresPasQue(nullptr, g1, autre, 0);
    EXPECT_TRUE(Numeros(autre).empty());
}

TEST_F(IncisesNegationRelief, TheEmphasisWithDont)
{
    // Without «dont» nothing changes.
    SArbre* relative = A({.categorie = 151, .debut = 3});
    SArbre* cEst = Avec(A({.categorie = 151, .debut = 0}), A({.categorie = 45, .debut = 1}), 45, 2);
    VerifieMiseEnReliefDont(nullptr, cEst, relative, 1);
    EXPECT_TRUE(Numeros(relative).empty());
    // An element without «de»: told on it and on «dont».
    SArbre* element = A({.categorie = 45, .debut = 1, .forme = "objet"});
    SArbre* cEst2 = Avec(A({.categorie = 151, .debut = 0}), element, 45, 2);
    SArbre* dont = A({.categorie = 136, .debut = 2, .forme = "dont"});
    // The rule looks for «dont» under the relative by function 126. The first case has no such
    // child and ends without a report.
    SArbre* relative2 = Avec(A({.categorie = 151, .debut = 3}), dont, 126, 1);
    VerifieMiseEnReliefDont(nullptr, cEst2, relative2, 1);
    EXPECT_EQ(Numeros(element), V{493});
    ASSERT_EQ(Numeros(dont), V{78});
    // The carriage return begins a sentence that is added only when the element on the left was
    // told as well.
    EXPECT_NE(Texte(dont).find("\rAjoutez aussi le \vGde\vg manquant plus à gauche."_mr), std::string::npos);
    // No element: it carries «de» already; the other wording.
    SArbre* dont2 = A({.categorie = 136, .debut = 2, .forme = "dont"});
    SArbre* relative3 = Avec(A({.categorie = 151, .debut = 3}), dont2, 126, 1);
    VerifieMiseEnReliefDont(nullptr, A({.categorie = 151, .debut = 0}), relative3, 1);
    ASSERT_EQ(Numeros(relative3->DonneFilsGaucheDeFonction(126)), V{78});
    const std::string texte = Texte(relative3->DonneFilsGaucheDeFonction(126));
    EXPECT_NE(texte.find("«*c’est de cela dont j’ai besoin»."_mr), std::string::npos);
    // Without an element under function 45 there is no missing «de» to mention, so the added
    // sentence and its carriage return must both be absent.
    EXPECT_EQ(texte.find('\r'), std::string::npos);
}

}  // namespace
