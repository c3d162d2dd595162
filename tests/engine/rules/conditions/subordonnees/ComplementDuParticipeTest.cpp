// The complements of a past participle through «de» (function 81) and
// through a preposition (57) on hand-written sentences: a participle right
// after an article, a possessive or a demonstrative whose form is also a
// noun is that determiner's noun (EstParticipeNomApresDeterminant), and
// takes no such complement.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

using ComplementDuParticipe = NoeudsLecturesEssai;

TEST_F(ComplementDuParticipe, AParticipleAfterADeterminerThatIsAlsoANounTakesNone)
{
    struct Cas {
        LectureEcrite avant;
        bool nom;
        bool attendu;
    };
    const LectureEcrite une = {.categorie = 53, .forme = "une", .traits = {T(1064)}, .genre = 2, .nombre = 1};
    const LectureEcrite ces = {.categorie = 53, .forme = "ces", .traits = {T(1068)}, .genre = 3, .nombre = 2};
    const LectureEcrite de = {.categorie = 53, .forme = "de", .genre = 3, .nombre = 3};
    const LectureEcrite envoie = {.categorie = 151, .forme = "envoie", .personnes = 4, .modes = 1, .temps = 1};
    const std::vector<Cas> cas = {
        // «une données de courriel», «ces données de courriel»: the noun.
        {une, true, false},
        {ces, true, false},
        // No noun reading, no article before, or the partitive «de»: the
        // participle keeps its complement.
        {une, false, true},
        {envoie, true, true},
        {de, true, true},
    };
    for (const Cas& k : cas) {
        std::vector<LectureEcrite> lectures = {k.avant};
        lectures[0].debut = 0;
        lectures.push_back({.debut = 1, .categorie = 208, .forme = "données", .genre = 2, .nombre = 2});
        if (k.nom) lectures.push_back({.debut = 1, .categorie = 45, .forme = "données", .genre = 2, .nombre = 2});
        lectures.push_back({.debut = 2, .categorie = 45, .forme = "courriel", .genre = 1, .nombre = 1});
        const std::vector<MotPhrase*> p = Phrase(lectures);
        EXPECT_EQ(EstParticipeNomApresDeterminant(Noeud(p[1])), !k.attendu) << k.avant.forme << " " << k.nom;
        Frais();
        EXPECT_EQ(Cond81VerbeComplement636(Noeud(p[1]), Noeud(p.back(), 405)), k.attendu)
            << k.avant.forme << " " << k.nom;
        // «une données sur votre disque»: no complement of 57 either.
        if (!k.attendu) {
            Frais();
            EXPECT_FALSE(ConditionComplementIntroduit57(Noeud(p[1]), Noeud(p.back(), 437))) << k.avant.forme;
        }
    }
    // The noun reading itself is no participle.
    const std::vector<MotPhrase*> p = Phrase({
        {.debut = 0, .categorie = 53, .forme = "une", .traits = {T(1064)}, .genre = 2, .nombre = 1},
        {.debut = 1, .categorie = 45, .forme = "données", .genre = 2, .nombre = 2},
        {.debut = 1, .categorie = 208, .forme = "données", .genre = 2, .nombre = 2},
    });
    EXPECT_FALSE(EstParticipeNomApresDeterminant(Noeud(p[1])));
    EXPECT_FALSE(EstParticipeNomApresDeterminant(nullptr));
}

}  // namespace
