// The node tests of two nodes, third series, and the tests on a tree-walk
// link, on fixture nodes: the compound tense of lexeme 185, the attribute's
// gender against the subject, possessives of the same value, lexeme 764,
// the adverbial functions of a link, the complete clause, and the other
// members of the series.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "tests/engine/predicates/LecturesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

// Known lexemes of the fixtures: index -> 60000 + index.
constexpr int32_t L(int indice)
{
    return 60000 + indice;
}

// A reading whose value of trait 442 the test gives.
class MotValeur442 : public MotMasques {
public:
    uint16_t DonnePersonnesLexie() const override { return valeur442; }
    uint16_t valeur442 = 0;
};

class RelationsEtLiens : public LecturesEssai {
protected:
    RelationsEtLiens()
        : LecturesEssai({{185, L(185)},
                         {813, L(813)},
                         {764, L(764)},
                         {338, L(338)},
                         {844, L(844)},
                         {566, L(566)},
                         {286, L(286)},
                         {162, L(162)},
                         {110, L(110)},
                         {527, L(527)},
                         {118, L(118)},
                         {475, L(475)},
                         {755, L(755)},
                         {828, L(828)},
                         {348, L(348)},
                         {696, L(696)},
                         {1056, L(1056)},
                         {374, L(374)},
                         {1065, L(1065)}})
    {}
    // A leaf over [debut, debut + 1) whose head word has the masks given.
    SArbre* Noeud(uint16_t categorie, int32_t noLexie = 7, int debut = 0, std::vector<TraitLexie> traits = {})
    {
        dernier = Masques(categorie, std::move(traits), noLexie);
        dernier->MetsDebut(debut);
        dernier->MetsFin(debut + 1);
        return new (&tas) SArbre(dernier, &tas);
    }
    SArbre* Avec(SArbre* noeud, SArbre* fils, uint16_t fonction, uint8_t sorte = 1)
    {
        return noeuds_essai::Avec(tas, noeud, fils, fonction, sorte);
    }
    // The dependant attached to the head, the span widened over both (a
    // determiner of function 110 makes the head determined).
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        return new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
    }
    MotMasques* dernier = nullptr;
};

TEST_F(RelationsEtLiens, CompoundTenseOfLexeme185)
{
    // Lexeme 185 with a left child 187; the tense decides step 2.
    const auto Compose = [&](uint16_t modes, uint16_t temps, uint16_t nombre = 1, uint16_t personnes = 4) {
        SArbre* n = Noeud(151, L(185), 1);
        dernier->modes = modes;
        dernier->temps = temps;
        dernier->nombre = nombre;
        dernier->personnes = personnes;
        return Avec(n, Noeud(205, 7, 0), 187);
    };
    SArbre* nomPropre = Noeud(68, 7, 2);
    // Indicative imparfait (2) and bit 0x80 pass; the présent (1) fails;
    // the subjunctive asks for 0x20.
    EXPECT_TRUE(EstLexie185CompositeAvecFils187(Compose(1, 2), nomPropre));
    EXPECT_TRUE(EstLexie185CompositeAvecFils187(Compose(1, 0x80), nomPropre));
    EXPECT_FALSE(EstLexie185CompositeAvecFils187(Compose(1, 1), nomPropre));
    EXPECT_TRUE(EstLexie185CompositeAvecFils187(Compose(2, 0x20), nomPropre));
    EXPECT_FALSE(EstLexie185CompositeAvecFils187(Compose(2, 2), nomPropre));
    // A first or second person plural fails.
    EXPECT_FALSE(EstLexie185CompositeAvecFils187(Compose(1, 2, 2, 1), nomPropre));
    EXPECT_TRUE(EstLexie185CompositeAvecFils187(Compose(1, 2, 2, 4), nomPropre));
    // A child of another function, or no left child 187, fails.
    EXPECT_FALSE(EstLexie185CompositeAvecFils187(Avec(Compose(1, 2), Noeud(45, 7, 2), 74, 2), nomPropre));
    SArbre* sans187 = Noeud(151, L(185), 1);
    dernier->modes = 1;
    dernier->temps = 2;
    EXPECT_FALSE(EstLexie185CompositeAvecFils187(sans187, nomPropre));
    // The other node: a lone pronoun 109; category 68 or 407; category 511
    // without a determiner of node category 255.
    EXPECT_TRUE(EstLexie185CompositeAvecFils187(Compose(1, 2), Noeud(109, 7, 2)));
    // (A child that widens the span: one that does not is no child for the
    // lone test.)
    SArbre* pronomAvecFils =
        new (&tas) SArbre(Noeud(109, 7, 2), Noeud(35, 7, 3), 18, 0, false, false, false, false, &tas);
    EXPECT_FALSE(EstLexie185CompositeAvecFils187(Compose(1, 2), pronomAvecFils));
    EXPECT_TRUE(EstLexie185CompositeAvecFils187(Compose(1, 2), Noeud(407, 7, 2)));
    EXPECT_FALSE(EstLexie185CompositeAvecFils187(Compose(1, 2), Noeud(45, 7, 2)));
    SArbre* groupe = Noeud(511, 7, 2);
    EXPECT_TRUE(EstLexie185CompositeAvecFils187(Compose(1, 2), groupe));
    EXPECT_FALSE(EstLexie185CompositeAvecFils187(Compose(1, 2), Avec(Noeud(511, 7, 2), Noeud(255, 7, 1), 110)));
    EXPECT_FALSE(EstLexie185CompositeAvecFils187(Compose(1, 2), nullptr));
    EXPECT_FALSE(EstLexie185CompositeAvecFils187(nullptr, nomPropre));
}

TEST_F(RelationsEtLiens, AttributeGenderAgainstTheSubject)
{
    // Without a child 234 or 289 on the second node: true, whatever the
    // subject.
    SArbre* verbe = Noeud(151);
    EXPECT_TRUE(SujetAccordeEnGenreAvecFils234Ou289(verbe, Noeud(45), nullptr));
    EXPECT_TRUE(SujetAccordeEnGenreAvecFils234Ou289(verbe, Noeud(45), Noeud(108, 7, 0, {T(1421)})));
    // With one: a subject of trait 1421 refuses; genders apart refuse; no
    // subject at all refuses.
    const auto Second = [&](uint16_t genre, uint16_t fonction) {
        SArbre* attribut = Noeud(51);
        dernier->genre = genre;
        return Avec(Noeud(45), attribut, fonction);
    };
    const auto Sujet = [&](uint16_t genre, std::vector<TraitLexie> traits = {}) {
        SArbre* s = Noeud(108, 7, 0, std::move(traits));
        dernier->genre = genre;
        return s;
    };
    EXPECT_FALSE(SujetAccordeEnGenreAvecFils234Ou289(verbe, Second(2, 234), Sujet(2, {T(1421)})));
    EXPECT_FALSE(SujetAccordeEnGenreAvecFils234Ou289(verbe, Second(2, 289), Sujet(1)));
    EXPECT_FALSE(SujetAccordeEnGenreAvecFils234Ou289(verbe, Second(2, 234), nullptr));
    // Genders that share a bit, the subject given or the node's own.
    EXPECT_TRUE(SujetAccordeEnGenreAvecFils234Ou289(verbe, Second(2, 234), Sujet(3)));
    EXPECT_TRUE(SujetAccordeEnGenreAvecFils234Ou289(Avec(Noeud(151), Sujet(2), 270), Second(2, 289), nullptr));
    EXPECT_FALSE(SujetAccordeEnGenreAvecFils234Ou289(nullptr, Second(2, 234), Sujet(2)));
}

TEST_F(RelationsEtLiens, PossessivesOfTheSameValueOfTrait442)
{
    const auto Lu = [&](uint16_t categorie, std::vector<TraitLexie> traits, uint16_t valeur) {
        auto* m = new (&tas) MotValeur442();
        m->Initialise(0, 1, "mot", "mot", 3, 0, &Lexie(categorie, std::move(traits)));
        m->valeur442 = valeur;
        return new (&tas) SArbre(m, &tas);
    };
    struct Cas {
        uint16_t valeur, valeurAutre;
        bool attendu;
    };
    const Cas cas[] = {{1, 1, true},  {2, 2, true},  {4, 4, true}, {0, 0, false},
                       {3, 3, false}, {8, 8, false}, {1, 2, false}};
    for (const Cas& c : cas)
        EXPECT_EQ(EstPossessifDeMemeValeur442(Lu(53, {T(1072)}, c.valeur), Lu(123, {}, c.valeurAutre)), c.attendu)
            << c.valeur << " " << c.valeurAutre;
    // Trait 1072 and a possessive pronoun are asked for.
    EXPECT_FALSE(EstPossessifDeMemeValeur442(Lu(53, {}, 1), Lu(123, {}, 1)));
    EXPECT_FALSE(EstPossessifDeMemeValeur442(Lu(53, {T(1072)}, 1), Lu(45, {}, 1)));
    EXPECT_FALSE(EstPossessifDeMemeValeur442(Lu(53, {T(1072)}, 1), nullptr));
}

TEST_F(RelationsEtLiens, Lexeme764SingularWithout338)
{
    const auto Autre = [&](uint16_t nombre, std::vector<TraitLexie> traits = {}) {
        SArbre* a = Noeud(45, 7, 1, std::move(traits));
        dernier->nombre = nombre;
        return Avec(a, Noeud(35, L(764), 0), 120);
    };
    const auto Le = [&](uint16_t nombre, int32_t lexie = 7) {
        SArbre* n = Noeud(45, lexie, 2);
        dernier->nombre = nombre;
        return n;
    };
    EXPECT_TRUE(EstLexie764SingulierSans338(Le(1), Autre(1)));
    // Number 3 has bit 2: the test asks for it clear.
    EXPECT_FALSE(EstLexie764SingulierSans338(Le(3), Autre(1)));
    EXPECT_FALSE(EstLexie764SingulierSans338(Le(2), Autre(1)));
    EXPECT_FALSE(EstLexie764SingulierSans338(Le(1), Autre(3)));
    EXPECT_FALSE(EstLexie764SingulierSans338(Le(1, L(338)), Autre(1)));
    EXPECT_TRUE(EstLexie764SingulierSans338(Le(1, L(844)), Autre(1)));
    EXPECT_FALSE(EstLexie764SingulierSans338(Le(1, L(844)), Autre(1, {T(1066)})));
    EXPECT_FALSE(EstLexie764SingulierSans338(Le(1), Noeud(45)));
    EXPECT_FALSE(EstLexie764SingulierSans338(Le(1), nullptr));
}

TEST_F(RelationsEtLiens, AdverbialFunctionsOfALink)
{
    SArbre* gouverneur = Noeud(151, 7, 0, {T(1251)});
    SArbre* adverbe = Noeud(35, 7, 1);
    SArbre* adverbe813 = Noeud(35, L(813), 1);
    SArbre* loin813 = Noeud(35, L(813), 3);
    const MaillonParcours racine{nullptr, gouverneur, 0, 0};
    struct Cas {
        const char* quoi;
        MaillonParcours maillon;
        bool attendu;
    };
    const Cas cas[] = {
        {"23 on another lexeme", {&racine, adverbe, 23, 0}, true},
        {"24", {&racine, adverbe, 24, 0}, false},
        {"23 on 813 right after a governor of trait 1251", {&racine, adverbe813, 23, 0}, false},
        {"23 on 813 away from it", {&racine, loin813, 23, 0}, true},
        {"23 on 813 at the root", {nullptr, adverbe813, 23, 0}, true},
        {"0 at the root", {nullptr, gouverneur, 0, 0}, true},
        {"253", {&racine, adverbe, 253, 0}, true},
        {"29", {&racine, adverbe, 29, 0}, true},
        {"74", {&racine, adverbe, 74, 0}, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(LienDeFonctionAdverbiale(&c.maillon), c.attendu) << c.quoi;
    EXPECT_FALSE(LienDeFonctionAdverbiale(nullptr));

    // Lexeme 162 passes only outside the reading kinds 1 to 4.
    SArbre* l162 = Noeud(35, L(162), 1);
    const MaillonParcours lien162{&racine, l162, 52, 0};
    EXPECT_TRUE(LienDeFonctionAdverbialeSansLexie162(&lien162));
    dernier->MetsNiveau(2);
    EXPECT_FALSE(LienDeFonctionAdverbialeSansLexie162(&lien162));
    EXPECT_FALSE(LienDeFonctionAdverbialeSansLexie162(nullptr));

    // Lexeme 566 under function 74 of a governor of lexeme 286.
    const MaillonParcours sous286{nullptr, Noeud(151, L(286)), 0, 0};
    const MaillonParcours l566{&sous286, Noeud(45, L(566), 1), 74, 0};
    const MaillonParcours l566Racine{nullptr, Noeud(45, L(566), 1), 74, 0};
    const MaillonParcours l566Autre{&racine, Noeud(45, L(566), 1), 74, 0};
    EXPECT_TRUE(Lexie566Fonction74SousLexie286(&l566));
    EXPECT_FALSE(Lexie566Fonction74SousLexie286(&l566Racine));
    EXPECT_FALSE(Lexie566Fonction74SousLexie286(&l566Autre));
}

TEST_F(RelationsEtLiens, CompleteClauseAndTheComplementsOfItsVerb)
{
    // A verb without a left child 95 or 143 fails the complement test, so
    // its clause is complete.
    SArbre* verbe = Noeud(151, 7, 2);
    const MaillonParcours lien{nullptr, verbe, 0, 0};
    EXPECT_FALSE(VerbeAvecComplement95Ou143(&lien, verbe));
    EXPECT_TRUE(EstPropositionComplete(&lien, verbe));
    // A left child 143: the complement test passes, the clause is not
    // complete unless a right child 248, 87 or 206 or a left child 267.
    SArbre* avec143 = Avec(Noeud(151, 7, 2), Noeud(45, 7, 0), 143);
    EXPECT_TRUE(VerbeAvecComplement95Ou143(&lien, avec143));
    EXPECT_FALSE(EstPropositionComplete(&lien, avec143));
    EXPECT_TRUE(EstPropositionComplete(&lien, Avec(avec143, Noeud(45, 7, 3), 206, 2)));
    // A left child 95 of lexeme 527 passes; any under a governor of function
    // 211 passes too.
    EXPECT_TRUE(VerbeAvecComplement95Ou143(nullptr, Avec(Noeud(151, 7, 2), Noeud(45, L(527), 0), 95)));
    const MaillonParcours sous211{nullptr, Noeud(151), 211, 0};
    const MaillonParcours lien211{&sous211, verbe, 74, 0};
    EXPECT_TRUE(VerbeAvecComplement95Ou143(&lien211, verbe));
    EXPECT_FALSE(EstPropositionComplete(&lien211, verbe));
    // Lexeme 110 in the present indicative, third person singular, of
    // reading kind 1 to 4.
    SArbre* l110 = Noeud(151, L(110), 2);
    dernier->modes = 1;
    dernier->temps = 1;
    dernier->nombre = 1;
    dernier->personnes = 4;
    dernier->MetsNiveau(1);
    EXPECT_TRUE(Lexie110IndicatifPresent3Singulier(l110));
    EXPECT_TRUE(VerbeAvecComplement95Ou143(nullptr, l110));
    dernier->MetsNiveau(0);
    EXPECT_FALSE(Lexie110IndicatifPresent3Singulier(l110));
    // Not a verb: neither.
    EXPECT_FALSE(VerbeAvecComplement95Ou143(&lien, Noeud(45)));
    EXPECT_FALSE(EstPropositionComplete(&lien, Noeud(45)));
    EXPECT_TRUE(EstPropositionComplete(&lien, Avec(Noeud(45), Noeud(45, 7, 1), 267)));
    EXPECT_FALSE(EstPropositionComplete(&lien, nullptr));
}

TEST_F(RelationsEtLiens, SubjunctiveOfLexeme185WithSubject118)
{
    const auto Subjonctif = [&](uint16_t categorie) {
        SArbre* n = Noeud(151, L(185), 1);
        dernier->modes = 2;
        n->MetsCategorie(categorie);
        return n;
    };
    // Category 469: every child of function 96 or 270 (commas left out).
    SArbre* c469 = Avec(Avec(Subjonctif(469), Noeud(45, 7, 2), 96, 2), Noeud(108, L(118), 0), 270);
    EXPECT_TRUE(Lexie185SubjonctifSujetLexie118(c469, false));
    EXPECT_FALSE(Lexie185SubjonctifSujetLexie118(Avec(Subjonctif(469), Noeud(108, 7, 0), 270), false));
    // Category 489 with a left attribute of category 126: with the bool,
    // every child of function 45 or 270.
    SArbre* attribut = Noeud(51, 7, 0);
    attribut->MetsCategorie(126);
    SArbre* c489 = Avec(Avec(Avec(Subjonctif(489), Noeud(45, 7, 2), 74, 2), attribut, 45), Noeud(108, L(118), 0), 270);
    EXPECT_TRUE(Lexie185SubjonctifSujetLexie118(c489, false));
    EXPECT_FALSE(Lexie185SubjonctifSujetLexie118(c489, true));
    EXPECT_FALSE(Lexie185SubjonctifSujetLexie118(nullptr, false));
}

TEST_F(RelationsEtLiens, ComplementsOfLexemes475And755)
{
    // The other node 475 alone; the node of trait 1122 passes, strict or not.
    SArbre* l475 = Noeud(45, L(475), 0);
    SArbre* trait1122 = Noeud(45, 7, 1, {T(1122)});
    EXPECT_TRUE(ComplementDeLexie475Ou755(trait1122, l475, false));
    EXPECT_TRUE(ComplementDeLexie475Ou755(trait1122, l475, true));
    EXPECT_FALSE(ComplementDeLexie475Ou755(Noeud(45, 7, 1), l475, false));
    // 755 with trait 1168.
    SArbre* l755 = Noeud(45, L(755), 0);
    EXPECT_TRUE(ComplementDeLexie475Ou755(Noeud(45, 7, 1, {T(1168)}), l755, true));
    EXPECT_FALSE(ComplementDeLexie475Ou755(trait1122, l755, false));
    // A child of another function than 23 on the other node refuses.
    EXPECT_FALSE(ComplementDeLexie475Ou755(trait1122, Avec(Noeud(45, L(475), 0), Noeud(35, 7, 2), 74, 2), false));
    // Preceded: the other node ends where the node starts; without the bool
    // the node category must be 1 or 359.
    SArbre* n = Noeud(45, 7, 1, {T(1122)});
    EXPECT_FALSE(EstPrecedeDeLexie475Ou755(n, l475, false));
    EXPECT_TRUE(EstPrecedeDeLexie475Ou755(n, l475, true));
    n->MetsCategorie(359);
    EXPECT_TRUE(EstPrecedeDeLexie475Ou755(n, l475, false));
    EXPECT_FALSE(EstPrecedeDeLexie475Ou755(n, Noeud(45, L(475), 3), true));
}

TEST_F(RelationsEtLiens, GenderByTheOtherNodesTraits)
{
    const auto De = [&](uint16_t genre) {
        SArbre* n = Noeud(51);
        dernier->genre = genre;
        return n;
    };
    EXPECT_TRUE(GenreSelonTraitsDeLAutre(De(1), Noeud(45, 7, 1, {T(2138)})));
    EXPECT_FALSE(GenreSelonTraitsDeLAutre(De(1), Noeud(45, 7, 1, {T(2141)})));
    EXPECT_TRUE(GenreSelonTraitsDeLAutre(De(2), Noeud(45, 7, 1, {T(2141)})));
    EXPECT_FALSE(GenreSelonTraitsDeLAutre(De(2), Noeud(45, 7, 1, {T(2138)})));
    EXPECT_FALSE(GenreSelonTraitsDeLAutre(De(2), nullptr));
}

TEST_F(RelationsEtLiens, DeterminedNounsAndPluralClauses)
{
    // A determined noun of trait 2481 (value 0x80) that is not a marked
    // child of the other node.
    SArbre* determine = Lie(Noeud(45, 7, 1, {T(2481)}), Noeud(53, 7, 0), 110);
    ASSERT_TRUE(determine->ADeterminant());
    EXPECT_TRUE(EstNomDrapeau400NonMarqueTrait2481(determine, Noeud(151, 7, 2)));
    EXPECT_FALSE(EstNomDrapeau400NonMarqueTrait2532(determine, Noeud(151, 7, 2)));
    EXPECT_FALSE(EstNomDrapeau400NonMarqueTrait2481(Noeud(45, 7, 1, {T(2481)}), Noeud(151, 7, 2)));
    EXPECT_FALSE(EstNomDrapeau400NonMarqueTrait2481(determine, nullptr));
    EXPECT_TRUE(EstNomDrapeau400NonMarqueTrait2532(Lie(Noeud(45, 7, 1, {T(2532)}), Noeud(53, 7, 0), 110), Noeud(151)));

    // A plural clause 405 or 403; the other node without trait 2103 or 2104,
    // else without a determiner of trait 1066.
    const auto Proposition = [&](uint16_t categorie, uint16_t nombre) {
        SArbre* n = Noeud(151, 7, 0);
        dernier->nombre = nombre;
        n->MetsCategorie(categorie);
        return n;
    };
    EXPECT_TRUE(EstCategorieArbre405Ou403AutreSansTrait2103(Proposition(405, 3), Noeud(45, 7, 2)));
    EXPECT_FALSE(EstCategorieArbre405Ou403AutreSansTrait2103(Proposition(405, 1), Noeud(45, 7, 2)));
    EXPECT_FALSE(EstCategorieArbre405Ou403AutreSansTrait2103(Proposition(404, 2), Noeud(45, 7, 2)));
    EXPECT_TRUE(EstCategorieArbre405Ou403AutreSansTrait2103(Proposition(403, 2), Noeud(45, 7, 2, {T(2104)})));
    EXPECT_FALSE(EstCategorieArbre405Ou403AutreSansTrait2103(
        Proposition(403, 2), Avec(Noeud(45, 7, 2, {T(2103)}), Noeud(53, 7, 1, {T(1066)}), 110)));
    EXPECT_TRUE(EstCategorieArbre405Ou403AutreSansTrait2103(Proposition(403, 2),
                                                            Avec(Noeud(45, 7, 2, {T(2103)}), Noeud(53, 7, 1), 110)));
    EXPECT_FALSE(EstCategorieArbre405Ou403AutreSansTrait2103(Proposition(403, 2), nullptr));
}

TEST_F(RelationsEtLiens, OtherRelationsOfTwoNodes)
{
    // Lexeme 828 of determiners only, before a singular determiner 348.
    const auto Autre348 = [&](uint16_t nombre) {
        SArbre* d = Noeud(53, L(348), 1);
        dernier->nombre = nombre;
        return Avec(Noeud(45, 7, 2), d, 110);
    };
    SArbre* l828 = Avec(Noeud(45, L(828), 0), Noeud(53, 7, 0), 110);
    EXPECT_TRUE(EstLexie828Ou827AvecDeterminantLexie348(l828, Autre348(1)));
    EXPECT_FALSE(EstLexie828Ou827AvecDeterminantLexie348(l828, Autre348(3)));
    EXPECT_FALSE(
        EstLexie828Ou827AvecDeterminantLexie348(Avec(Noeud(45, L(828), 0), Noeud(35, 7, 1), 18, 2), Autre348(1)));

    // The other node of trait 1342 passes; of trait 1057 it needs a left
    // child 18 and the node not lexeme 696.
    SArbre* t1114 = Noeud(45, 7, 0, {T(1114)});
    EXPECT_TRUE(ATrait1342Ou1057AvecLexieHors696(t1114, Noeud(45, 7, 1, {T(1342)})));
    EXPECT_FALSE(ATrait1342Ou1057AvecLexieHors696(t1114, Noeud(45, 7, 1, {T(1057)})));
    EXPECT_TRUE(ATrait1342Ou1057AvecLexieHors696(t1114, Avec(Noeud(45, 7, 1, {T(1057)}), Noeud(35, 7, 0), 18)));
    EXPECT_FALSE(ATrait1342Ou1057AvecLexieHors696(Noeud(45, L(696), 0, {T(1114)}),
                                                  Avec(Noeud(45, 7, 1, {T(1057)}), Noeud(35, 7, 0), 18)));
    EXPECT_FALSE(ATrait1342Ou1057AvecLexieHors696(Noeud(45), Noeud(45, 7, 1, {T(1342)})));

    // Semantic trait 1664 right before a lone node of trait 1107.
    SArbre* s1664 = new (&tas) SArbre(Lecture(45, {}, {S(0, 1664)}), &tas);
    EXPECT_TRUE(EstSemantique1664OuLexie771AvantTrait1107(s1664, Noeud(51, 7, 1, {T(1107)})));
    EXPECT_FALSE(EstSemantique1664OuLexie771AvantTrait1107(s1664, Noeud(51, 7, 2, {T(1107)})));
    EXPECT_FALSE(EstSemantique1664OuLexie771AvantTrait1107(s1664, Noeud(51, 7, 1)));
    EXPECT_FALSE(
        EstSemantique1664OuLexie771AvantTrait1107(s1664, Lie(Noeud(51, 7, 1, {T(1107)}), Noeud(35, 7, 2), 18)));
    EXPECT_FALSE(EstSemantique1664OuLexie771AvantTrait1107(Noeud(45), Noeud(51, 7, 1, {T(1107)})));
}

TEST_F(RelationsEtLiens, MembersOnTheChildrenOfTheOtherSeries)
{
    // Lexeme 1056 with its attribute 475 and indirect object side by side,
    // after a lone lexeme 527.
    const auto L1056 = [&] {
        SArbre* attribut = Noeud(45, L(475), 1);
        dernier->genre = 1;
        return Avec(Avec(Noeud(151, L(1056), 3), Noeud(108, 7, 2), 77), attribut, 45);
    };
    ASSERT_TRUE(EstLexie1056AvecFils45Et77Contigus(L1056(), false));
    EXPECT_TRUE(EstLexie1056ApresLexie527Seul(L1056(), Noeud(45, L(527), 4)));
    EXPECT_FALSE(EstLexie1056ApresLexie527Seul(L1056(), Noeud(45, 7, 4)));
    EXPECT_FALSE(EstLexie1056ApresLexie527Seul(L1056(), Lie(Noeud(45, L(527), 4), Noeud(35, 7, 5), 18)));
    EXPECT_FALSE(EstLexie1056ApresLexie527Seul(Noeud(151, L(1056), 3), Noeud(45, L(527), 4)));

    // A completive 374 of category 405 whose left children are of function
    // 227: lexeme 185 passes.
    const auto Completive = [&](uint16_t categorie, uint16_t fonction) {
        SArbre* c = Avec(Noeud(45, L(374), 1), Noeud(35, 7, 0), fonction);
        c->MetsCategorie(categorie);
        return c;
    };
    EXPECT_TRUE(EstLexie185OuPresentAvecCompletive374(Noeud(151, L(185)), Completive(405, 227)));
    EXPECT_FALSE(EstLexie185OuPresentAvecCompletive374(Noeud(151), Completive(405, 227)));
    EXPECT_FALSE(EstLexie185OuPresentAvecCompletive374(Noeud(151, L(185)), Completive(405, 18)));
    EXPECT_FALSE(EstLexie185OuPresentAvecCompletive374(Noeud(151, L(185)), Completive(404, 227)));

    // Quantified or determined: the second node is the one tested.
    SArbre* premier = Noeud(151);
    EXPECT_TRUE(EstQuantifieOuDetermine(premier, Noeud(45, L(1065))));
    SArbre* complement = Noeud(45, 7, 1);
    complement->MetsCategorie(286);
    EXPECT_TRUE(EstQuantifieOuDetermine(premier, Avec(Noeud(45), complement, 137, 2)));
    EXPECT_TRUE(EstQuantifieOuDetermine(premier, Avec(Noeud(45, 7, 1), Noeud(101, 7, 0), 110)));
    EXPECT_FALSE(EstQuantifieOuDetermine(premier, Avec(Noeud(45, 7, 1), Noeud(53, 7, 0), 110)));
    EXPECT_FALSE(EstQuantifieOuDetermine(Noeud(45, L(1065)), Noeud(45)));
    EXPECT_FALSE(EstQuantifieOuDetermine(premier, nullptr));

    // The complement the traits expect: with trait 2532, a child 163 or 164.
    EXPECT_TRUE(ComplementAttenduSelonTraits(Noeud(151, 7, 0, {T(2532)}), Avec(Noeud(45, 7, 1), Noeud(45), 163)));
    EXPECT_TRUE(ComplementAttenduSelonTraits(Noeud(151, 7, 0, {T(2467)}), Avec(Noeud(45, 7, 1), Noeud(45), 164)));
    EXPECT_FALSE(ComplementAttenduSelonTraits(Noeud(151, 7, 0, {T(2532)}), Avec(Noeud(45, 7, 1), Noeud(45), 74)));
    EXPECT_FALSE(ComplementAttenduSelonTraits(Noeud(151), Avec(Noeud(45, 7, 1), Noeud(45), 163)));
    EXPECT_FALSE(ComplementAttenduSelonTraits(Noeud(151, 7, 0, {T(2532)}), nullptr));
}

}  // namespace
