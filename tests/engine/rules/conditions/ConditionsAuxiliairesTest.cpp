// The conditions of the auxiliaries (functions 47-49), of the repeated
// number (50) and of the brackets (51) on fixture pairs: a participle head
// (category 205) after its auxiliary (206, lexeme 110 or 185).

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

// The conditions take the head first and the dependant second, so the participle is the head and
// the auxiliary its dependant. Cases that need marks, persons or a mood other than 1 build their
// node with N directly, because the two helpers do not take them.
class ConditionsAuxiliaires : public CandidatEssai {
protected:
    // Called without traits, it gives a participle that fails the trait tests, which several
    // refusal cases below rely on.
    SArbre* Participe(std::vector<TraitLexie> traits = {})
    {
        return N({.categorie = 205, .traits = traits, .debut = 1});
    }
    // Mode 1 is a finite form and the number is singular unless given. No person is set, so the
    // weighing cases with a subject build their own auxiliary, with the persons of that subject.
    SArbre* Auxiliaire(int lexie, uint16_t nombre = 1)
    {
        return N({.categorie = 206, .lexie = lexie, .nombre = nombre, .modes = 1});
    }
};

// The children already on the participle turn the expected lexeme round. With no child 48 or 49
// the auxiliary must be 185; with a child 49, or a child 48 of lexeme 185, auxiliary 110 passes
// and 185 is refused. A child 48 of lexeme 110 does not open that way: auxiliary 110 is still
// refused.
TEST_F(ConditionsAuxiliaires, TheThirdMarkAsksForLexeme185OnlyWithoutAChild48Or49)
{
    struct Cas {
        const char* quoi;
        uint16_t fonction;  // 0: no child; 48 or 49: a child of that function
        // Used only when fonction is not 0; the rows for function 49 leave it at 0, as the
        // expected result there turns on the auxiliary.
        int lexieFils;
        int lexieAuxiliaire;
        bool attendu;
    } cas[] = {
        {"no child, lexeme 185", 0, 0, 185, true},
        {"no child, lexeme 110", 0, 0, 110, false},
        {"child 48 of lexeme 185, auxiliary 110", 48, 185, 110, true},
        {"child 48 of lexeme 185, auxiliary 185", 48, 185, 185, false},
        {"child 48 of lexeme 110", 48, 110, 110, false},
        {"child 49, auxiliary 110", 49, 0, 110, true},
        {"child 49, auxiliary 185", 49, 0, 185, false},
    };
    for (const Cas& c : cas) {
        Frais();
        // Trait 2660 meets the participle's trait test in all rows, so that the children and the
        // lexemes alone decide.
        SArbre* tete = Participe({T(2660)});
        // Avec hangs the child on tete itself, so its return value can be dropped. The last
        // argument gives the side: 1 for the left, 2 for the right.
        if (c.fonction != 0) Avec(tete, N({.categorie = 207, .lexie = c.lexieFils}), c.fonction, 1);
        EXPECT_EQ(Cond47AuxiliaireMarque10(tete, Auxiliaire(c.lexieAuxiliaire)), c.attendu) << c.quoi;
    }
    // The participle needs trait 2660, or 2681 without 2659.
    EXPECT_TRUE(Cond47AuxiliaireMarque10(Participe({T(2681)}), Auxiliaire(185)));
    // Trait 2681 passed just above with the same auxiliary, so the refusal comes from the added
    // 2659.
    EXPECT_FALSE(Cond47AuxiliaireMarque10(Participe({T(2681), T(2659)}), Auxiliaire(185)));
    EXPECT_FALSE(Cond47AuxiliaireMarque10(Participe(), Auxiliaire(185)));
    // Marks 1 or 4 on either node refuse.
    EXPECT_FALSE(Cond47AuxiliaireMarque10(N({.categorie = 205, .traits = {T(2660)}, .debut = 1, .marques = 4}),
                                          Auxiliaire(185)));
    // The participle and the lexeme would pass on their own; mark 1 on the auxiliary is enough to
    // refuse the pair.
    EXPECT_FALSE(
        Cond47AuxiliaireMarque10(Participe({T(2660)}), N({.categorie = 206, .lexie = 185, .modes = 1, .marques = 1})));
}

// A quarter of the starting weight 128 is 32. The mismatch is between the object, child 285 of the
// participle, and the auxiliary, which is singular in all rows.
TEST_F(ConditionsAuxiliaires, AnObjectOfAnotherNumberWeighsAQuarterUnlessTheAuxiliaryIsLexeme185)
{
    struct Cas {
        const char* quoi;
        uint16_t nombreObjet;
        int lexieAuxiliaire;
        // Lexeme 252 lifts the weighing and 300 does not; the last two rows differ in nothing
        // else, so they show that the subject's lexeme matters and not its mere presence.
        int lexieSujet;  // 0: no subject
        uint8_t poids;
    } cas[] = {
        {"singular auxiliary, plural object", 2, 110, 0, 32},
        {"same number", 1, 110, 0, 128},
        {"auxiliary of lexeme 185", 2, 185, 0, 128},
        {"plural object, subject of lexeme 252", 2, 110, 252, 128},
        {"plural object, subject of another lexeme", 2, 110, 300, 32},
    };
    for (const Cas& c : cas) {
        // A new candidate for each row brings the weight back to 128; otherwise a 32 from one row
        // would carry into the next.
        Frais();
        SArbre* tete = Participe();
        Avec(tete, N({.categorie = 45, .nombre = c.nombreObjet}), 285, 1);
        if (c.lexieSujet != 0)
            Avec(tete, N({.categorie = 109, .lexie = c.lexieSujet, .nombre = 1, .personnes = 4}), 270, 1);
        // The returned value is dropped on purpose of the table: the rows fix the weight, not
        // whether the pair is accepted.
        Cond47AuxiliaireMarque9(
            tete, N({.categorie = 206, .lexie = c.lexieAuxiliaire, .nombre = 1, .personnes = 4, .modes = 1}));
        EXPECT_EQ(Poids(), c.poids) << c.quoi;
    }
}

TEST_F(ConditionsAuxiliaires, TheAuxiliaryPassesItsMarksAndMeetsTheParticiplesMoods)
{
    // The pointer is kept because the condition writes the auxiliary's marks into this candidate,
    // where they are read back below.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond47AuxiliaireMarque9(Participe(), N({.categorie = 206, .lexie = 110, .modes = 1, .marques = 0x1})));
    // The mask leaves room for other marks to be added without failing the check.
    EXPECT_EQ(c->marquesAAjouter & 0x1, 0x1u);
    // Mark 0x20 asks for an imperative auxiliary; mark 0x40 refuses one.
    EXPECT_FALSE(Cond47AuxiliaireMarque9(N({.categorie = 205, .debut = 1, .marques = 0x20}), Auxiliaire(110)));
    // Same participle as above, with mode 8 in place of 1: the mood alone turns the refusal into
    // acceptance.
    EXPECT_TRUE(Cond47AuxiliaireMarque9(N({.categorie = 205, .debut = 1, .marques = 0x20}),
                                        N({.categorie = 206, .lexie = 110, .modes = 8})));
    EXPECT_FALSE(Cond47AuxiliaireMarque9(N({.categorie = 205, .debut = 1, .marques = 0x40}),
                                         N({.categorie = 206, .lexie = 110, .modes = 8})));
    // A subject asks for a finite auxiliary.
    SArbre* tete = Avec(Participe(), N({.categorie = 109, .nombre = 1, .personnes = 4}), 270, 1);
    EXPECT_FALSE(Cond47AuxiliaireMarque9(tete, N({.categorie = 206, .lexie = 110, .nombre = 1, .modes = 16})));
    // A right child other than 12 must be the infinitive of a pronoun 131/133.
    EXPECT_FALSE(Cond47AuxiliaireMarque9(Avec(Participe(), F(45, 2), 85, 2), Auxiliaire(110)));
    // The same right child as above under function 12 instead of 85, so it is the function that
    // decides.
    EXPECT_TRUE(Cond47AuxiliaireMarque9(Avec(Participe(), F(45, 2), 12, 2), Auxiliaire(110)));
    // A participle of lexeme 185 or trait 2665 takes lexeme 185; others not.
    EXPECT_FALSE(Cond47AuxiliaireMarque9(Participe(), Auxiliaire(185)));
    // Trait 2666 on the participle is what lets lexeme 185 through here.
    EXPECT_TRUE(Cond47AuxiliaireMarque9(Participe({T(2666)}), Auxiliaire(185)));
}

TEST_F(ConditionsAuxiliaires, TheFirstMarkRefusesWithoutTheCooccurrenceFlagNearTheStart)
{
    // At the sentence's start (fewer than two tokens before the auxiliary)
    // the participle must carry the cooccurrence flag 1, which no fixture
    // node has.
    EXPECT_FALSE(Cond47AuxiliaireMarque5(Participe(), Auxiliaire(110)));
}

TEST_F(ConditionsAuxiliaires, TheAuxiliaryOfAnAuxiliary)
{
    // This head meets both demands of function 49, trait 2660 and a child 48 of lexeme 185; the
    // refusals below each break one requirement.
    SArbre* avec185 = Avec(Participe({T(2660)}), N({.categorie = 207, .lexie = 185, .debut = 2}), 48, 2);
    EXPECT_TRUE(Cond49AuxiliaireDeAuxiliaire(avec185, Auxiliaire(110)));
    EXPECT_FALSE(Cond49AuxiliaireDeAuxiliaire(avec185, Auxiliaire(185)));
    // Avec changes avec185 itself, so this check must stay after the two above: from here on the
    // node carries a child 24 and would be refused.
    EXPECT_FALSE(Cond49AuxiliaireDeAuxiliaire(Avec(avec185, F(35, 3), 24, 2), Auxiliaire(110)));
    EXPECT_FALSE(Cond49AuxiliaireDeAuxiliaire(Participe({T(2660)}), Auxiliaire(110)));
    // The child 48 is right but trait 2660 is missing.
    EXPECT_FALSE(Cond49AuxiliaireDeAuxiliaire(Avec(Participe(), N({.categorie = 207, .lexie = 185, .debut = 2}), 48, 2),
                                              Auxiliaire(110)));
    // Function 48: a child 24 refuses; lexeme 110 is admitted at once.
    EXPECT_FALSE(Cond48Auxiliaire207(Avec(Participe(), F(35, 2), 24, 2), Auxiliaire(110)));
    EXPECT_TRUE(Cond48Auxiliaire207(Participe(), N({.categorie = 207, .lexie = 110})));
}

TEST_F(ConditionsAuxiliaires, TheRepeatedNumber)
{
    // Shared by the checks below and therefore left without children; the case that needs a right
    // child builds another head.
    SArbre* numero = N({.categorie = 71, .debut = 0});
    EXPECT_TRUE(Cond50NumeroRepete(numero, N({.categorie = 35, .traits = {T(1019)}, .debut = 1})));
    EXPECT_FALSE(Cond50NumeroRepete(numero, N({.categorie = 35, .debut = 1})));
    // A noun with a sense of 1674: x 75 % in lower case, unchanged with a
    // capital.
    Frais();
    // 128 x 75 / 100 gives 96. The two forms differ in their first letter alone.
    EXPECT_TRUE(Cond50NumeroRepete(numero, N({.categorie = 45, .sens = {S(0, 1674)}, .debut = 1, .forme = "bis"})));
    EXPECT_EQ(Poids(), 96);
    // Without a new candidate the 96 of the lower-case form would remain and hide that the capital
    // leaves the weight unchanged.
    Frais();
    EXPECT_TRUE(Cond50NumeroRepete(numero, N({.categorie = 45, .sens = {S(0, 1674)}, .debut = 1, .forme = "Bis"})));
    EXPECT_EQ(Poids(), 128);
    // Another noun is refused, and so is a dependant with children or a
    // head with a right child other than 50.
    EXPECT_FALSE(Cond50NumeroRepete(numero, N({.categorie = 45, .debut = 1})));
    // The dependant is the adverb accepted at the start of the test, so its child is the reason
    // for the refusal.
    EXPECT_FALSE(Cond50NumeroRepete(numero, Reel(N({.categorie = 35, .traits = {T(1019)}, .debut = 1}), F(35, 2), 30)));
    EXPECT_FALSE(Cond50NumeroRepete(Avec(N({.categorie = 71}), F(45, 2), 85, 2),
                                    N({.categorie = 35, .traits = {T(1019)}, .debut = 1})));
}

TEST_F(ConditionsAuxiliaires, TheBracketedGroup)
{
    // A comma head weighs 90 %; a head with children or a comma before a
    // group of category 269 is refused.
    Phrase(10);
    Frais();
    // 128 x 90 / 100 is 115.2, kept as 115.
    EXPECT_TRUE(Cond51Parenthese(N({.categorie = 184}), N({.categorie = 45, .debut = 1, .categorieArbre = 631})));
    EXPECT_EQ(Poids(), 115);
    // Only the group's tree category differs from the accepted pair, 269 instead of 631.
    EXPECT_FALSE(Cond51Parenthese(N({.categorie = 184}), N({.categorie = 45, .debut = 1, .categorieArbre = 269})));
    EXPECT_FALSE(Cond51Parenthese(Reel(N({.categorie = 45, .debut = 1}), F(53, 0), 110),
                                  N({.categorie = 45, .categorieArbre = 631})));
    Frais();
    EXPECT_TRUE(Cond51Parenthese(N({.categorie = 45}), N({.categorie = 45, .debut = 1, .categorieArbre = 631})));
    EXPECT_EQ(Poids(), 128);
    // At the start: the group must open the sentence.
    EXPECT_TRUE(Cond51ParentheseEnDebut(N({.categorie = 45, .debut = 1}), N({.categorie = 45, .categorieArbre = 631})));
    // The group begins at token 1, so it does not open the sentence, although it still stands
    // before its head.
    EXPECT_FALSE(Cond51ParentheseEnDebut(N({.categorie = 45, .debut = 2}),
                                         N({.categorie = 45, .debut = 1, .categorieArbre = 631})));
    // Here the group does open the sentence; the child on the head refuses the pair.
    EXPECT_FALSE(Cond51ParentheseEnDebut(Reel(N({.categorie = 45, .debut = 2}), F(53, 1), 110),
                                         N({.categorie = 45, .categorieArbre = 631})));
}

TEST_F(ConditionsAuxiliaires, EveryConditionRefusesAMissingNode)
{
    using Condition = bool (*)(SArbre*, SArbre*);
    // The array needs one common signature, so a condition whose parameters change no longer
    // compiles here. A new binary condition is covered once its address is added.
    const Condition conditions[] = {
        &Cond47AuxiliaireMarque5,
        &Cond47AuxiliaireMarque9,
        &Cond47AuxiliaireMarque10,
        &Cond48Auxiliaire207,
        &Cond49AuxiliaireDeAuxiliaire,
        &Cond50NumeroRepete,
        &Cond51ParentheseEnDebut,
        &Cond51Parenthese,
        &Cond57VerbeFiniDelimite,
        &Cond57VerbeFini428,
        &Cond57VerbeFini273,
        &Cond63VerbeFini588,
        &Cond59VerbeAdverbe30,
        &Cond62AdjectifAdverbial,
        &Cond57VerbeFini420,
        &Cond57VerbeProposition,
        &Cond57VerbeComplement,
        &Cond57VerbeComplement499,
        &Cond57VerbeIndicatifOuConditionnel,
        &Cond57VerbeDebutDroit,
        &Cond57VerbeDebutGauche,
        &Cond57Categorie226,
        &Cond57Categorie318,
        &Cond57Categorie318Introducteur284,
        &Cond57Categorie222Fils26,
        &Cond57PronomInterrogatifOuIndefini,
        &Cond57AdverbeConcessif,
        &Cond57RelatifSansCooccurrence,
        &Cond64RelatifSansCooccurrence,
        &Cond66VerbeInterrogatif,
        &Cond65AdverbeExclamatif,
        &Cond67PronomPostpose,
        &Cond67PronomAntepose,
        &Cond57ComplementDuParticipe,
        &Cond57ParticipeInfinitif513,
        &Cond68Participe316,
        &Cond59ParticipeAdverbe,
        &Cond60AdverbeComparatif,
        &Cond59Trait2658Adverbe42,
        &Cond34RepriseSujetVerbe,
        &Cond34RepriseSujetVerbeAvant,
        &Cond34RepriseSujetParticipe,
        &Cond35Apostrophe514,
        &Cond35PronomApostrophe,
        &Cond36IdentifiantsSansFils,
        &Cond37NomComplementMarque36,
        &Cond43NomSemantique1664,
        &Cond36IdentifiantNomTrait1196,
        &Cond36NombreNomTrait2085,
        &Cond36NomPropreNom,
        &Cond40NomTrait2079Nom,
        &Cond36NomLexie1087Nom,
        &Cond36NomLexie583Nom1711,
        &Cond36GroupeNomLexie792,
        &Cond36GroupeNomDetermine,
        &Cond36NomTrait1183Nom1185,
        &Cond36GroupeNomPronomIndefini,
        &Cond40NomTrait1177GroupeNom,
        &Cond38NomAdverbe,
        &Cond38NomAvecVirguleAdverbe,
        &Cond38GroupeNomAdverbe,
        &Cond38GroupeNomAdverbe1011,
        &Cond39HeureDependant308,
        &Cond39InterjectionOuNom305,
        &Cond39ParticipeApposition308,
        &Cond39PronomApposition,
        &Cond39NomPropreApposition,
        &Cond39ApposeeAuNomProche,
        &Cond41SymboleNombre,
        &Cond41NomNombreIdentifiant,
        &Cond41AdjectifAnnee,
        &Cond41NomSemantique1711Nombre,
        &Cond41PronomNombre,
        &Cond41NomNombre,
        &Cond41NomNombreSemantique,
        &Cond42NomPropreOrdinal,
        &Cond44OrdinalNombre437,
        &Cond44NombreOrdinal,
    };
    // The head, the dependant and then both are missing in turn, so a condition must test both
    // pointers before it reads either node.
    for (Condition c : conditions) {
        EXPECT_FALSE(c(nullptr, F(45, 1)));
        EXPECT_FALSE(c(F(45, 0), nullptr));
        EXPECT_FALSE(c(nullptr, nullptr));
    }
}

}  // namespace
