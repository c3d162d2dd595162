// The node predicates that the grammar rules share, written by hand, and the
// word and node rows the rules hand to the searches, on fixture nodes and
// readings.

#include "engine/predicates/PredicatsPartagesRegles.h"

#include <gtest/gtest.h>

#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "tests/engine/predicates/LecturesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

// Takes its node builders from TetesEssai and adds nothing; F gives a plain node by category and
// start, N one described field by field.
class PredicatsPartagesRegles : public TetesEssai {};

TEST_F(PredicatsPartagesRegles, TheAncestorAboveTheNumeralLinks)
{
    // Each record points to its parent's, so the chain is built from the top down and the parents
    // must outlive their children. The third field is the function that links the node to its
    // parent.
    SArbre* haut = F();
    const typLien racine{nullptr, haut, 0, 0};
    // From c14 the walk passes function 14, then 179, and stops at racine, whose function is 0:
    // the answer is haut.
    const typLien c179{&racine, F(), 179, 0};
    const typLien c14{&c179, F(), 14, 0};
    // Two levels up, past the link of function 179.
    EXPECT_EQ(DonneAncetreHorsLiensNumeraux(&c14), haut);
    EXPECT_EQ(DonneAncetreHorsLiensNumeraux(&c179), haut);
    // Under a link of function 186: none.
    const typLien sous186{&racine, F(), 186, 0};
    const typLien c14b{&sous186, F(), 14, 0};
    EXPECT_EQ(DonneAncetreHorsLiensNumeraux(&c14b), nullptr);
    // Another function, no parent record, no link.
    const typLien autre{&racine, F(), 74, 0};
    // A starting link of function 74 is not one the walk passes, so there is no answer even though
    // a parent exists.
    EXPECT_EQ(DonneAncetreHorsLiensNumeraux(&autre), nullptr);
    const typLien orphelin{nullptr, F(), 14, 0};
    EXPECT_EQ(DonneAncetreHorsLiensNumeraux(&orphelin), nullptr);
    EXPECT_EQ(DonneAncetreHorsLiensNumeraux(nullptr), nullptr);
    // A chain of numeral links up to the root's record: the root.
    const typLien r14{nullptr, haut, 14, 0};
    const typLien sous14{&r14, F(), 14, 0};
    // Both records have function 14 and the upper one has no parent, so the walk runs out of
    // records before it leaves the numeral links: the result is null.
    EXPECT_EQ(DonneAncetreHorsLiensNumeraux(&sous14), nullptr);
}

TEST_F(PredicatsPartagesRegles, TheMarkedNode)
{
    // With the flag false, any one of the bits 0x800, 0x1000 and 0x4000 makes the node marked.
    EXPECT_TRUE(EstNoeudMarque(N({.marques = 0x800}), false));
    EXPECT_TRUE(EstNoeudMarque(N({.marques = 0x1000}), false));
    EXPECT_TRUE(EstNoeudMarque(N({.marques = 0x4000}), false));
    // The flag changes the question: 0x800 no longer helps a node that also has 0x2000, and the
    // node without marks on the next line passes.
    EXPECT_FALSE(EstNoeudMarque(N({.marques = 0x2000 | 0x800}), true));
    EXPECT_TRUE(EstNoeudMarque(F(), true));
    EXPECT_FALSE(EstNoeudMarqueSimple(F()));
    // A coordination with one marked conjunct is marked.
    SArbre* marque = N({.debut = 2, .marques = 0x800});
    // The marked node is the second conjunct, so the predicate has to look inside the coordination
    // and not stop at its first conjunct.
    Coordonnant* c = noeuds_essai::Coordination(tas, F(45, 0), F(164, 1), marque);
    EXPECT_TRUE(EstNoeudMarqueSimple(c));
    Coordonnant* sans = noeuds_essai::Coordination(tas, F(45, 0), F(164, 1), F(45, 2));
    EXPECT_FALSE(EstNoeudMarqueSimple(sans));
    // Null is refused even with the flag that lets an unmarked node through.
    EXPECT_FALSE(EstNoeudMarque(nullptr, true));
}

TEST_F(PredicatsPartagesRegles, TheExpectedConditional)
{
    // Mode and tense count as a pair. Tense 1 passes with modes 4 and 2 but not with 1, while
    // tense 2 passes with mode 1 and not with 2.
    const struct {
        const char* quoi;
        uint16_t modes, temps;
        bool attendu;
    } cas[] = {
        {"conditional", 4, 1, true},
        {"indicative imperfect", 1, 2, true},
        // The lexicon gives no verb the flag of the present that asks for
        // it.
        {"indicative present", 1, 1, false},
        {"indicative future", 1, 4, false},
        {"subjunctive present", 2, 1, true},
        {"subjunctive imperfect", 2, 2, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(EstModeConditionnelAttendu(N({.categorie = 151, .modes = c.modes, .temps = c.temps})), c.attendu)
            << c.quoi;
    EXPECT_FALSE(EstModeConditionnelAttendu(nullptr));
}

TEST_F(PredicatsPartagesRegles, NominalNodes)
{
    // Node category 286 is nominal by itself. For 355 the word decides: 51 passes and 45 does not.
    EXPECT_TRUE(EstNoeudNominal(N({.categorieArbre = 286})));
    EXPECT_TRUE(EstNoeudNominal(N({.categorie = 51, .categorieArbre = 355})));
    EXPECT_FALSE(EstNoeudNominal(N({.categorie = 45, .categorieArbre = 355})));
    // The node just refused as nominal passes here, where a participle 208 is what gets refused.
    EXPECT_TRUE(EstCategorie355NonVerbal(N({.categorie = 45, .categorieArbre = 355})));
    EXPECT_FALSE(EstCategorie355NonVerbal(N({.categorie = 208, .categorieArbre = 355})));
    // 65 is accepted through the wider list of node categories.
    EXPECT_TRUE(EstNoeudNominalOuCategorie60_65_66(N({.categorieArbre = 65})));
    EXPECT_FALSE(EstNoeudNominalOuCategorie60_65_66(N({.categorie = 151, .categorieArbre = 151})));
    // The node category is 511 in both lines; the word's category, 73 against 69, makes the
    // difference.
    EXPECT_TRUE(EstCategorie511Ordinal(N({.categorie = 73, .categorieArbre = 511})));
    EXPECT_FALSE(EstCategorie511Ordinal(N({.categorie = 69, .categorieArbre = 511})));
    // Number 3 covers both singular 1 and plural 2, so a definite plural does not pass.
    EXPECT_TRUE(EstCategorie129NombreIndetermine(N({.categorie = 129, .nombre = 3})));
    EXPECT_FALSE(EstCategorie129NombreIndetermine(N({.categorie = 129, .nombre = 2})));
    // The node category needs its introducer: a left child of function 223 whose lexeme is 284.
    // Without that child the same category is refused.
    EXPECT_TRUE(EstCategorie437IntroduitParLexie284Ou335(
        Avec(N({.debut = 1, .categorieArbre = 437}), N({.categorie = 5, .lexie = 284}), 223, 1)));
    EXPECT_FALSE(EstCategorie437IntroduitParLexie284Ou335(N({.categorieArbre = 437})));
}

TEST_F(PredicatsPartagesRegles, TheNumberByDeterminerOrAmount)
{
    // The determiner's own number is returned, here 2.
    EXPECT_EQ(DonneNombreSelonDeterminantOuQuantite(Avec(N({.debut = 1}), N({.categorie = 53, .nombre = 2}), 110, 1)),
              2);
    // Without a determiner, a right child 184 of value 1 gives the singular.
    EXPECT_EQ(DonneNombreSelonDeterminantOuQuantite(
                  Avec(N({.debut = 0}), N({.categorie = 71, .debut = 1, .forme = "1", .valeur = 1}), 184, 2)),
              1);
    // A right child of function 137 gives the plural.
    EXPECT_EQ(DonneNombreSelonDeterminantOuQuantite(Avec(N({.debut = 0}), N({.categorie = 51, .debut = 1}), 137, 2)),
              2);
    // With nothing to decide, the answer is 3, undetermined; a null node gives 0, which differs
    // from the numbers 1, 2 and 3.
    EXPECT_EQ(DonneNombreSelonDeterminantOuQuantite(F()), 3);
    EXPECT_EQ(DonneNombreSelonDeterminantOuQuantite(nullptr), 0);
}

TEST_F(PredicatsPartagesRegles, TheCollectiveSubject)
{
    // Starts true so that the check below proves the call wrote false: the subject is collective
    // by its child 192, not by its conjuncts.
    bool parConjoints = true;
    EXPECT_TRUE(
        EstSujetCollectifOuCoordonne(Avec(N({.debut = 0}), N({.categorie = 51, .debut = 1}), 192, 2), parConjoints));
    EXPECT_FALSE(parConjoints);
    // Both conjuncts need this semantic group. In d the second one lacks it, so the coordination
    // is refused.
    const std::vector<SememeLexie> couleur = {S(0, 1547)};
    Coordonnant* c = noeuds_essai::Coordination(tas, N({.categorie = 51, .sens = couleur, .debut = 0}), F(164, 1),
                                                N({.categorie = 51, .sens = couleur, .debut = 2}));
    EXPECT_TRUE(EstSujetCollectifOuCoordonne(c, parConjoints));
    EXPECT_TRUE(parConjoints);
    Coordonnant* d = noeuds_essai::Coordination(tas, N({.categorie = 51, .sens = couleur, .debut = 0}), F(164, 1),
                                                N({.categorie = 51, .debut = 2}));
    EXPECT_FALSE(EstSujetCollectifOuCoordonne(d, parConjoints));
    // The previous call left true here, so a refusal resets the flag as well.
    EXPECT_FALSE(parConjoints);
    EXPECT_FALSE(EstSujetCollectif(F()));
}

TEST_F(PredicatsPartagesRegles, TheYearAfterMay)
{
    SArbre* mai = N({.lexie = 794, .debut = 0, .forme = "mai"});
    // The number starts at token 1, right after the noun at 0, and its value is 68.
    Avec(mai, N({.categorie = 71, .debut = 1, .forme = "68", .valeur = 68}), 41, 2);
    EXPECT_TRUE(NoyauEstLexie794SuiviDe68Ou1968(mai));
    SArbre* loin = N({.lexie = 794, .debut = 0, .forme = "mai"});
    // Same number at token 2: the gap at token 1 breaks the sequence, although the child still has
    // function 41.
    Avec(loin, N({.categorie = 71, .debut = 2, .forme = "68", .valeur = 68}), 41, 2);
    EXPECT_FALSE(NoyauEstLexie794SuiviDe68Ou1968(loin));
    SArbre* autre = N({.lexie = 794, .debut = 0, .forme = "mai"});
    // Adjacent this time, but 67 is not a value the predicate takes.
    Avec(autre, N({.categorie = 71, .debut = 1, .forme = "67", .valeur = 67}), 41, 2);
    EXPECT_FALSE(NoyauEstLexie794SuiviDe68Ou1968(autre));
}

TEST_F(PredicatsPartagesRegles, PredicatesOfTwoNodes)
{
    SArbre* feminin = N({.debut = 0, .genre = 2});
    EXPECT_TRUE(EstAdjectifMemeGenre(N({.categorie = 51, .debut = 1, .genre = 2}), feminin));
    EXPECT_FALSE(EstAdjectifMemeGenre(N({.categorie = 51, .debut = 1, .genre = 1}), feminin));
    // Two undetermined genders are equal, yet 3 and 3 does not count as agreement.
    EXPECT_FALSE(EstAdjectifMemeGenre(N({.categorie = 51, .debut = 1, .genre = 3}), N({.genre = 3})));
    EXPECT_FALSE(EstAdjectifMemeGenre(N({.categorie = 45, .debut = 1, .genre = 2}), feminin));

    // The reference node starts at 3. A node starting at 1 is before it and passes with function
    // 74; function 48 falls in 47 to 49, and a start at 4 is after the reference. A pronoun 148 as
    // reference is refused too.
    SArbre* o = N({.debut = 3});
    EXPECT_TRUE(EstAvantHorsPronomEtFonctions47a49Ni187(o, F(45, 1), 74));
    EXPECT_FALSE(EstAvantHorsPronomEtFonctions47a49Ni187(o, F(45, 1), 48));
    EXPECT_FALSE(EstAvantHorsPronomEtFonctions47a49Ni187(o, F(45, 4), 74));
    EXPECT_FALSE(EstAvantHorsPronomEtFonctions47a49Ni187(N({.categorie = 148, .debut = 3}), F(45, 1), 74));

    // Two bounding nodes, starting at 1 and 5, and a wanted gender. A proper noun at 3 lies
    // between them, one at 0 does not. The gender has to match, and a null interval accepts
    // nothing.
    const IntervalleDeGenre intervalle{F(45, 1), F(45, 5), 2};
    EXPECT_TRUE(EstNomPropreDansIntervalleDeGenre(N({.categorie = 68, .debut = 3, .genre = 2}), &intervalle));
    EXPECT_FALSE(EstNomPropreDansIntervalleDeGenre(N({.categorie = 68, .debut = 3, .genre = 1}), &intervalle));
    EXPECT_FALSE(EstNomPropreDansIntervalleDeGenre(N({.categorie = 68, .debut = 0, .genre = 2}), &intervalle));
    EXPECT_FALSE(EstNomPropreDansIntervalleDeGenre(N({.categorie = 45, .debut = 3, .genre = 2}), &intervalle));
    EXPECT_FALSE(EstNomPropreDansIntervalleDeGenre(N({.categorie = 68, .debut = 3, .genre = 2}), nullptr));
}

TEST_F(PredicatsPartagesRegles, NodeRows)
{
    // Number 2 is plural and leaves no room for the singular; 3 does.
    EXPECT_FALSE(NoeudPeutEtreSingulier(N({.nombre = 2})));
    EXPECT_TRUE(NoeudPeutEtreSingulier(N({.nombre = 3})));
    // 0x400000 is bit 22 and 0x200000 is bit 21. The two predicates take alternate bits, so a flag
    // of one must not satisfy the other.
    EXPECT_TRUE(NoeudADrapeaux20Ou22(N({.marques = 0x400000})));
    EXPECT_FALSE(NoeudADrapeaux20Ou22(N({.marques = 0x200000})));
    EXPECT_TRUE(NoeudADrapeaux21Ou23(N({.marques = 0x200000})));
    // A pronoun 148 passes by its plural here; masculine singular on the next line gives it no way
    // in.
    EXPECT_TRUE(NoyauEstPronom108OuPronom148FemininOuPluriel(N({.categorie = 148, .nombre = 2})));
    EXPECT_FALSE(NoyauEstPronom108OuPronom148FemininOuPluriel(N({.categorie = 148, .genre = 1, .nombre = 1})));
    EXPECT_TRUE(NoyauNiParentheseNiNombreNiConjonction157(F(45)));
    EXPECT_FALSE(NoyauNiParentheseNiNombreNiConjonction157(F(157)));
    // The noun of trait 2529, or with «plus» (1064) under function 138; not
    // with trait 1223.
    EXPECT_TRUE(EstNomOuAdjectifTrait2529(N({.traits = {T(2529)}})));
    EXPECT_TRUE(EstNomOuAdjectifTrait2529(Avec(N({.debut = 1}), N({.categorie = 85, .lexie = 1064}), 138, 1)));
    EXPECT_FALSE(EstNomOuAdjectifTrait2529(N({.traits = {T(2529), T(1223)}})));
    // The trait is not enough on a verb: the category is checked too.
    EXPECT_FALSE(EstNomOuAdjectifTrait2529(N({.categorie = 151, .traits = {T(2529)}})));
    // The last right child that passes it, level by level.
    SArbre* interieur = Reel(N({.categorie = 53, .debut = 1}), N({.traits = {T(2529)}, .debut = 2}), 85);
    EXPECT_TRUE(DescendantDroitSatisfaitTrait2529(Reel(F(151, 0), interieur, 74)));
    EXPECT_FALSE(DescendantDroitSatisfaitTrait2529(Reel(F(151, 0), F(45, 1), 74)));
}

// A coordination under one singular determiner the conjuncts share.
TEST_F(PredicatsPartagesRegles, TheSharedDeterminer)
{
    // The determiner at token 0 has the trait the predicate asks for; its number varies from case
    // to case.
    const auto determinant = [&](uint16_t nombre) {
        return N({.categorie = 53, .traits = {T(1064)}, .debut = 0, .nombre = nombre});
    };
    // A function rather than a shared node: Avec attaches the determiner to the node it gets, so
    // reuse would carry one case's determiner into the next.
    const auto coordination = [&] { return noeuds_essai::Coordination(tas, F(45, 1), F(164, 2), F(45, 3)); };
    EXPECT_TRUE(EstCoordinationADeterminantCommun(Avec(coordination(), determinant(1), 110, 1)));
    EXPECT_FALSE(EstCoordinationADeterminantCommun(Avec(coordination(), determinant(2), 110, 1)));
    // This determiner lacks trait 1064 and is refused.
    EXPECT_FALSE(EstCoordinationADeterminantCommun(Avec(coordination(), F(53, 0), 110, 1)));
    EXPECT_FALSE(EstCoordinationADeterminantCommun(coordination()));
    // The right determiner on a single noun: without conjuncts there is nothing to share.
    EXPECT_FALSE(EstCoordinationADeterminantCommun(Avec(F(45, 1), determinant(1), 110, 1)));
    EXPECT_FALSE(EstCoordinationADeterminantCommun(nullptr));
}

// A verbal complement (node category 41) at token 2; the child 125 right
// before it makes it adjacent.
TEST_F(PredicatsPartagesRegles, TheDistantComplement)
{
    // The verb is at 0 and the complement at 2, which leaves token 1 between them. With verbal
    // false the complement is a plain noun in the same place.
    const auto verbe = [&](uint16_t fonction, bool verbal) {
        SArbre* complement = verbal ? N({.debut = 2, .categorieArbre = 41}) : F(45, 2);
        return Avec(F(151, 0), complement, fonction, 2);
    };
    EXPECT_TRUE(EstComplementNonAdjacent(verbe(74, true)));
    EXPECT_TRUE(EstComplementNonAdjacent(verbe(78, true)));
    EXPECT_TRUE(EstComplementNonAdjacent(verbe(52, true)));
    EXPECT_FALSE(EstComplementNonAdjacent(verbe(74, false)));
    // The complement is verbal and distant, but function 45 is not among those accepted.
    EXPECT_FALSE(EstComplementNonAdjacent(verbe(45, true)));
    // The child 125 at token 1 fills the gap. At token 3, in the next check, it comes after the
    // complement and the gap stays.
    EXPECT_FALSE(EstComplementNonAdjacent(Avec(verbe(74, true), F(85, 1), 125, 2)));
    EXPECT_TRUE(EstComplementNonAdjacent(Avec(verbe(74, true), F(85, 3), 125, 2)));
    EXPECT_FALSE(EstComplementNonAdjacent(nullptr));
}

// The lexemes named here are numbered by the base fixture, so that a row can ask for a known
// lexeme such as 154 or 833 in its .lexie field.
class MotsPredicatsRegles : public LecturesEssai {
protected:
    MotsPredicatsRegles() : LecturesEssai(LexiesConnuesNumerotees({154, 833, 1103})) {}
};

// An adjectival reading (trait 1003, or an adjective of trait 1005 or 1000)
// that is plural.
TEST_F(MotsPredicatsRegles, TheAdjectivalPluralReading)
{
    // Each row gives a label, the predicate, the reading and the expected answer. Number, trait,
    // category and reading kind are varied one at a time from the first row: the singular, the
    // noun 45 and kind 2 each suffice to refuse. The second predicate must agree with the first on
    // the same readings.
    VerifieCas({
        {"plural of trait 1003", &MotAdjectivalEtPluriel, {.categorie = 51, .traits = {T(1003)}, .nombre = 2}, true},
        {"plural adjective 1005", &MotAdjectivalEtPluriel, {.categorie = 51, .traits = {T(1005)}, .nombre = 2}, true},
        {"singular of trait 1003", &MotAdjectivalEtPluriel, {.categorie = 51, .traits = {T(1003)}, .nombre = 1}, false},
        {"plural without the traits", &MotAdjectivalEtPluriel, {.categorie = 51, .nombre = 2}, false},
        {"plural noun of trait 1003",
         &MotAdjectivalEtPluriel,
         {.categorie = 45, .traits = {T(1003)}, .nombre = 2},
         false},
        {"plural of reading kind 2",
         &MotAdjectivalEtPluriel,
         {.categorie = 51, .traits = {T(1003)}, .nombre = 2, .sorte = 2},
         false},
        {"second name", &MotAdjectivalEtMarquePluriel, {.categorie = 51, .traits = {T(1003)}, .nombre = 2}, true},
        {"second name, singular",
         &MotAdjectivalEtMarquePluriel,
         {.categorie = 51, .traits = {T(1003)}, .nombre = 1},
         false},
    });
}

TEST_F(MotsPredicatsRegles, WordRows)
{
    // These two differ by the reading kind alone. Kind 2 makes the infinitive count with the
    // participles, so MotNiAdjectifNiParticipe refuses it and accepts the other.
    Lu infinitifDeSorte2{.categorie = 151, .sorte = 2, .modes = 16};
    Lu infinitif{.categorie = 151, .modes = 16};
    // Most refusals sit next to an accepted reading that differs in one field. Trait 1066 removes
    // a plural determiner, category 45 removes lexeme 154, and a trait 2532 given the value 2705
    // fails where the default 128 passes. A reading of kind 3 is weak and fails the last
    // predicate, although it has none of the excluded traits.
    VerifieCas({
        {"trait 990", &MotATrait990, {.traits = {T(990)}}, true},
        {"adjective", &MotNiAdjectifNiParticipe, {.categorie = 51}, false},
        {"participle 205", &MotNiAdjectifNiParticipe, {.categorie = 205}, false},
        {"infinitive of reading kind 2", &MotNiAdjectifNiParticipe, infinitifDeSorte2, false},
        {"infinitive", &MotNiAdjectifNiParticipe, infinitif, true},
        {"noun", &MotNiAdjectifNiParticipe, {.categorie = 45}, true},
        {"determiner", &MotEstDeterminantOuNumeralCardinal, {.categorie = 53}, true},
        {"cardinal", &MotEstDeterminantOuNumeralCardinal, {.categorie = 69}, true},
        {"noun, not a determiner", &MotEstDeterminantOuNumeralCardinal, {.categorie = 45}, false},
        {"proper noun", &MotEstDeterminantNomPropreNombreOuPronom, {.categorie = 68}, true},
        {"adverb", &MotEstDeterminantNomPropreNombreOuPronom, {.categorie = 85}, false},
        {"plural determiner", &MotEstDeterminantPlurielSansTrait1066, {.categorie = 53, .nombre = 2}, true},
        {"plural article 1066",
         &MotEstDeterminantPlurielSansTrait1066,
         {.categorie = 53, .traits = {T(1066)}, .nombre = 2},
         false},
        {"154 participle", &MotEstLexie154ParticipePasse, {.categorie = 208, .lexie = 154}, true},
        {"154 noun", &MotEstLexie154ParticipePasse, {.categorie = 45, .lexie = 154}, false},
        {"833", &MotEstLexie833, {.lexie = 833}, true},
        {"noun 218", &MotEstNomATrait218, {.traits = {T(218)}}, true},
        {"noun 1224", &MotEstNomSansTrait1224, {.traits = {T(1224)}}, false},
        {"trait 2532 of value 128", &MotATrait2532Valeur128, {.traits = {T(2532)}}, true},
        {"trait 2532 of another value", &MotATrait2532Valeur128, {.traits = {T(2532, 2705)}}, false},
        // A number the lexical stage did not read in figures.
        {"number of 4 characters", &MotEstAnneeEnChiffres, {.categorie = 71, .forme = "1968"}, false},
        {"weak reading", &MotSansTraits1223a1227NiValeur529, {.sorte = 3}, false},
        {"plain reading", &MotSansTraits1223a1227NiValeur529, {}, true},
    });
}

}  // namespace
