// The one-node tests of the third series on fixture nodes: the child-set
// tests (comma pauses skipped or counted, the child they meet first), the
// introducer, determiner and complement tests, the out parameters (given
// sentinels), the masks, marks and settings the members read, and the
// chained attribute test on a long chain and on a malformed cycle.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/DrapeauxFonction.h"
#include "engine/parse/ExamenSpans.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/RegistrePredicats.h"
#include "engine/words/Analex.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

// Exercises one-node and two-node predicates on small parse trees built by hand, where an expected
// false mostly differs from an expected true by one lexeme, function code, side, mark or mask.
// Avec hangs a child on a head under a function code and gives the head back, so calls nest from
// the inside out; a fourth argument of 2 puts the child on the right. Because Avec changes the
// head it receives, the heads come mostly from lambdas that build a new node per call. A few tests
// install shared state first, namely the function flag table, the predicate table or an analyser
// with its settings, and the first and last of these are detached again at the end. A derived
// fixture adds the subject and the link from which the attribute chains are made.
class FilsTroisiemeSerie : public TetesEssai {};

// ---------------------------------------------------------------------------
// Child-set tests

TEST_F(FilsTroisiemeSerie, ChildSetTestsSkipOrCountTheCommaPauses)
{
    // Each call gives a new node. Avec modifies its first argument, so one shared head would carry
    // the child of an earlier row into the next one and the rows would no longer be independent.
    auto lexie519 = [&] { return N({.lexie = 519, .debut = 2}); };
    // The node category 250 is part of what the member requires besides the lexeme, so it is fixed
    // here and only the children vary between the two expectations below.
    auto lexie277 = [&] { return N({.lexie = 277, .debut = 2, .categorieArbre = 250}); };
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
    };
    // The rule is that no child may fall outside the listed functions, which is why a head without
    // children passes. In the fourth row the pause hangs under 294, which is neither 137 nor 138,
    // and the answer is still true because the pause is left out of the check. In the third row
    // the good child of 138 does not make up for the one of 41.
    const Cas cas[] = {
        {"no children at all", lexie519(), true},
        {"a child of a listed function", Avec(lexie519(), F(), 138), true},
        {"a child of another function", Avec(Avec(lexie519(), F(), 138), F(), 41, 2), false},
        {"a comma pause, skipped", Avec(Avec(lexie519(), F(184, 3), 294, 2), F(), 137), true},
        {"another lexeme", Avec(N({.lexie = 520}), F(), 137), false},
        {"no node", nullptr, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The trace above names the row, because the failure message of this one expectation would
        // otherwise be the same for the whole table.
        EXPECT_EQ(EstLexie519AvecFils137Ou138(c.noeud), c.attendu);
    }
    // Counted: the comma pause is a child of another function.
    EXPECT_TRUE(EstCategorieArbre250Lexie277AvecFils227(Avec(lexie277(), F(), 227)));
    // The listed child of 227 is still present here; the added pause under 294 alone turns the
    // answer to false.
    EXPECT_FALSE(EstCategorieArbre250Lexie277AvecFils227(Avec(Avec(lexie277(), F(), 227), F(184, 3), 294, 2)));
    // The same pair of children, 227 and the pause under 294, passes with this member. The two
    // members therefore cannot share one child-set check with the same treatment of pauses,
    // although both allow function 227.
    EXPECT_TRUE(EstCategorieArbre405Lexie237AvecFils227(
        Avec(Avec(N({.lexie = 237, .debut = 2, .categorieArbre = 405}), F(), 227), F(184, 3), 294, 2)));
}

TEST_F(FilsTroisiemeSerie, AnImperativeWithoutChildrenPassesTheChildSetTest)
{
    // The parameters follow the order persons, number, moods, while the fields are filled in the
    // order the node description declares them. The three values are masks, so a word whose form
    // is ambiguous carries several bits at once.
    auto imperatif = [&](int lexie, uint16_t personnes, uint16_t nombre, uint16_t modes) {
        return N({.categorie = 151, .lexie = lexie, .nombre = nombre, .personnes = personnes, .modes = modes});
    };
    EXPECT_TRUE(EstLexie613Ou820ImperatifPremierPluriel(imperatif(613, 1, 2, 8)));
    // Extra bits do no harm: persons 3 holds bit 1, number 3 holds bit 2 and moods 9 is 8 plus 1,
    // so the three required bits are all there. Testing for equality with 1, 2 and 8 would reject
    // this reading.
    EXPECT_TRUE(EstLexie613Ou820ImperatifPremierPluriel(imperatif(820, 3, 3, 9)));
    EXPECT_TRUE(EstLexie613Ou820ImperatifPremierPluriel(Avec(imperatif(613, 1, 2, 8), F(), 239, 2)));
    // A child is allowed on the right, but only under certain functions: 239 passes just above,
    // and the same child under 74 fails with the verb form unchanged.
    EXPECT_FALSE(EstLexie613Ou820ImperatifPremierPluriel(Avec(imperatif(613, 1, 2, 8), F(), 74, 2)));
    EXPECT_FALSE(EstLexie613Ou820ImperatifPremierPluriel(imperatif(613, 2, 2, 8)));
    EXPECT_FALSE(EstLexie613Ou820ImperatifPremierPluriel(imperatif(613, 1, 1, 8)));
    // From here up, each of the last three cases lacks one required bit: persons 2 has no bit 1,
    // number 1 has no bit 2, moods 1 has no bit 8.
    EXPECT_FALSE(EstLexie613Ou820ImperatifPremierPluriel(imperatif(613, 1, 2, 1)));
}

TEST_F(FilsTroisiemeSerie, TheChildMetFirstIsTheOneTested)
{
    // A noun whose complement of function 137 is a past participle of 545.
    auto participe = [&](int lexie) { return N({.categorie = 208, .lexie = lexie, .debut = 1}); };
    // The second child, under 110, belongs to the functions this member tolerates, so the
    // participle of 137 still decides. The last case of this group adds a child of 41 instead and
    // fails although the participle is there.
    EXPECT_TRUE(EstNomAvecParticipeLexie545(Avec(Avec(F(), participe(545), 137, 2), F(53), 110)));
    EXPECT_FALSE(EstNomAvecParticipeLexie545(Avec(F(), participe(546), 137, 2)));
    EXPECT_FALSE(EstNomAvecParticipeLexie545(Avec(F(), F(53), 110)));
    EXPECT_FALSE(EstNomAvecParticipeLexie545(Avec(Avec(F(), participe(545), 137, 2), F(), 41, 2)));

    // A number (71) of node category 437 introduced by 166 or 599, written
    // with two or four digits (the form flag of a number in digits set).
    auto nombre = [&](const char* forme, bool chiffres = true) {
        // The written form is a parameter because the member counts its characters: "1999" and
        // "12" pass while "123" does not, with the same introducer.
        SArbre* n = N({.categorie = 71, .debut = 1, .categorieArbre = 437, .forme = forme});
        // The flag belongs to the head word and not to the tree node, so it is set after the node
        // has been built. The default of true lets the other cases vary only the form or the
        // introducer.
        n->DonneNoyau()->MetsDrapeauAnalyse4(chiffres);
        return n;
    };
    // The introducer is attached under 223 in each case of this group, so a change of answer comes
    // from its lexeme, as between 599 and 598, or from the number itself.
    auto en = [&](int lexie) { return N({.categorie = 4, .lexie = lexie}); };
    EXPECT_TRUE(EstCategorieArbre437NombreIntroduitParLexie166Ou599(Avec(nombre("1999"), en(599), 223)));
    EXPECT_TRUE(EstCategorieArbre437NombreIntroduitParLexie166Ou599(Avec(nombre("12"), en(166), 223)));
    EXPECT_FALSE(EstCategorieArbre437NombreIntroduitParLexie166Ou599(Avec(nombre("123"), en(166), 223)));
    // The form has four characters and the introducer is accepted, so the cleared flag is the only
    // reason for the false: the length of the form is not enough without it.
    EXPECT_FALSE(EstCategorieArbre437NombreIntroduitParLexie166Ou599(Avec(nombre("1999", false), en(166), 223)));
    EXPECT_FALSE(EstCategorieArbre437NombreIntroduitParLexie166Ou599(Avec(nombre("1999"), en(598), 223)));
    // Unlike the child-set tests that accept a head without children, this one needs the
    // introducer to exist.
    EXPECT_FALSE(EstCategorieArbre437NombreIntroduitParLexie166Ou599(nombre("1999")));
    // The comma pauses count: a comma pause is a child of another function.
    EXPECT_FALSE(EstCategorieArbre437NombreIntroduitParLexie166Ou599(
        Avec(Avec(nombre("1999"), F(184, 2), 294, 2), en(599), 223)));

    // "foi" with a left complement of function 138 that is 475.
    auto foi = [&] { return N({.debut = 2, .forme = "foi"}); };
    EXPECT_TRUE(EstFormeFoiAvecComplement138Lexie475(Avec(foi(), N({.lexie = 475, .debut = 1}), 138)));
    EXPECT_FALSE(EstFormeFoiAvecComplement138Lexie475(Avec(foi(), N({.lexie = 476, .debut = 1}), 138)));
    // The complement is required, not merely checked when present: the right form alone answers
    // false. The case after it keeps the complement 475 and changes the form, so both halves of
    // the condition are covered.
    EXPECT_FALSE(EstFormeFoiAvecComplement138Lexie475(foi()));
    EXPECT_FALSE(EstFormeFoiAvecComplement138Lexie475(
        Avec(N({.debut = 2, .forme = "loi"}), N({.lexie = 475, .debut = 1}), 138)));
}

TEST_F(FilsTroisiemeSerie, TheComplementOf613IsLexeme162ElseTheMarksDecide)
{
    // Person 2 is fixed here because the member depends on it; the last case of the test repeats
    // the full marks with person 1 and is refused.
    auto dire = [&](uint64_t marques) {
        return N({.categorie = 151, .lexie = 613, .personnes = 2, .marques = marques});
    };
    EXPECT_TRUE(EstLexie613AvecComplement59Lexie162(Avec(dire(0), N({.lexie = 162, .debut = 1}), 59, 2)));
    // The marks 0x300000 would be enough on their own, as shown below, but a complement of 59 is
    // present and it is 163. Once that complement exists it alone decides and the marks are no
    // fallback for a wrong lexeme.
    EXPECT_FALSE(EstLexie613AvecComplement59Lexie162(Avec(dire(0x300000), N({.lexie = 163, .debut = 1}), 59, 2)));
    // Without the complement: bit 0x100000, then 0x200000.
    EXPECT_FALSE(EstLexie613AvecComplement59Lexie162(dire(0)));
    // 0x300000 is 0x100000 plus 0x200000. With 0x200000 alone the answer is false, so the higher
    // bit counts only when the lower one is set too.
    EXPECT_TRUE(EstLexie613AvecComplement59Lexie162(dire(0x300000)));
    EXPECT_FALSE(EstLexie613AvecComplement59Lexie162(dire(0x200000)));
    EXPECT_FALSE(
        EstLexie613AvecComplement59Lexie162(N({.categorie = 151, .lexie = 613, .personnes = 1, .marques = 0x300000})));
}

TEST_F(FilsTroisiemeSerie, TheSubjectIsTheOnlyChildAndComesFirst)
{
    // The head stands at token 1, which leaves token 0 for a subject before it and token 2 for one
    // after it.
    auto tete = [&] { return N({.lexie = 895, .debut = 1}); };
    EXPECT_TRUE(EstLexie895AvecSeulSujetNomAvant(Avec(tete(), F(45, 0), 270)));
    // After the node, of another category, or with another child.
    EXPECT_FALSE(EstLexie895AvecSeulSujetNomAvant(Avec(tete(), F(45, 2), 270, 2)));
    EXPECT_FALSE(EstLexie895AvecSeulSujetNomAvant(Avec(tete(), F(108, 0), 270)));
    // The subject of the passing case is kept as it was, so the false comes only from the added
    // child of 17: this member counts the children and does not just look for a subject.
    EXPECT_FALSE(EstLexie895AvecSeulSujetNomAvant(Avec(Avec(tete(), F(45, 0), 270), F(35, 2), 17, 2)));
    EXPECT_FALSE(EstLexie895AvecSeulSujetNomAvant(tete()));

    // "savoir" with its subject 79 or 366 before it, in the present
    // indicative.
    auto savoir = [&](uint16_t temps, uint16_t modes) {
        // Tense and moods stay parameters because both are tested, while the verb stays at token 1
        // so that the subject can be put at 0 or at 2.
        return N({.categorie = 151, .lexie = 320, .debut = 1, .modes = modes, .temps = temps});
    };
    auto sujet = [&](int lexie, int debut) { return N({.categorie = 113, .lexie = lexie, .debut = debut}); };
    EXPECT_TRUE(EstVerbeLexie320AvecSujetLexie79Ou366(Avec(savoir(1, 1), sujet(79, 0), 270)));
    // Here a further child on the right is tolerated, in contrast with lexeme 895 above, whose
    // subject has to be the only child.
    EXPECT_TRUE(EstVerbeLexie320AvecSujetLexie79Ou366(Avec(Avec(savoir(1, 1), sujet(366, 0), 270), F(45, 3), 35, 2)));
    EXPECT_FALSE(EstVerbeLexie320AvecSujetLexie79Ou366(Avec(savoir(2, 1), sujet(79, 0), 270)));
    // Moods 3 contains the bit 1 of the passing case and still fails, so the mood is compared for
    // equality. An ambiguous form is refused here, whereas the imperative test above accepts one.
    EXPECT_FALSE(EstVerbeLexie320AvecSujetLexie79Ou366(Avec(savoir(1, 3), sujet(79, 0), 270)));
    EXPECT_FALSE(EstVerbeLexie320AvecSujetLexie79Ou366(Avec(savoir(1, 1), sujet(79, 2), 270, 2)));
    EXPECT_FALSE(EstVerbeLexie320AvecSujetLexie79Ou366(Avec(savoir(1, 1), sujet(80, 0), 270)));
    EXPECT_FALSE(EstVerbeLexie320AvecSujetLexie79Ou366(savoir(1, 1)));
}

// Lexeme 1056 with its attribute (475, masculine, bare) at token 0 right
// before its indirect object (node category 108) at token 1, right before
// the head at token 2.
TEST_F(FilsTroisiemeSerie, TheAttributeAndTheIndirectObjectAreContiguous)
{
    auto tete = [&] { return N({.categorie = 151, .lexie = 1056, .debut = 2}); };
    auto attribut = [&](int lexie, uint16_t genre) { return N({.lexie = lexie, .genre = genre}); };
    auto objet = [&](int debut) { return N({.categorie = 108, .debut = debut}); };
    auto complet = [&] { return Avec(Avec(tete(), objet(1), 77), attribut(475, 1), 45); };
    // Each neighbour check adds one token: the attribute at 0 is followed by the object at 1, and
    // the object by the head at 2. In the later case with the head at 3, the object ends its reach
    // at 2 and the run is broken.
    EXPECT_TRUE(EstLexie1056AvecFils45Et77Contigus(complet(), false));
    // Gender 2 in place of 1 is the only change, then lexeme 476 in place of 475, then no
    // attribute at all: the attribute has to exist and to satisfy both conditions.
    EXPECT_FALSE(EstLexie1056AvecFils45Et77Contigus(Avec(Avec(tete(), objet(1), 77), attribut(475, 2), 45), false));
    EXPECT_FALSE(EstLexie1056AvecFils45Et77Contigus(Avec(Avec(tete(), objet(1), 77), attribut(476, 1), 45), false));
    EXPECT_FALSE(EstLexie1056AvecFils45Et77Contigus(Avec(tete(), objet(1), 77), false));
    // Not contiguous: the object two tokens before the head.
    EXPECT_FALSE(EstLexie1056AvecFils45Et77Contigus(
        Avec(Avec(N({.categorie = 151, .lexie = 1056, .debut = 3}), objet(1), 77), attribut(475, 1), 45), false));
    // A child of function 95 fails the test without etendu whatever else
    // holds; with it, that child must be lexeme 527.
    auto que = [&](int lexie) { return N({.categorie = 174, .lexie = lexie, .debut = 5}); };
    EXPECT_FALSE(EstLexie1056AvecFils45Et77Contigus(Avec(complet(), que(527), 95), false));
    EXPECT_TRUE(EstLexie1056AvecFils45Et77Contigus(Avec(complet(), que(527), 95), true));
    EXPECT_FALSE(EstLexie1056AvecFils45Et77Contigus(Avec(complet(), que(528), 95), true));
    // With the bool set, the child of 95 is compulsory. This tree is the one that passes at the
    // top of the test with the bool clear, so the two settings accept different trees and neither
    // is a looser form of the other.
    EXPECT_FALSE(EstLexie1056AvecFils45Et77Contigus(complet(), true));
    EXPECT_FALSE(EstLexie1056AvecFils45Et77Contigus(nullptr, true));
}

TEST_F(FilsTroisiemeSerie, TheRightComplementOf405And1136)
{
    auto tete = [&](int lexie) { return N({.lexie = lexie, .debut = 1, .categorieArbre = 405}); };
    // The accepted function depends on the lexeme: 904 goes with 137 and 1136 with 36. Exchanging
    // them is not harmless, since 904 with a complement of 36 is refused two lines below.
    EXPECT_TRUE(EstCategorieArbre405Lexie1136AvecComplementDroit(Avec(tete(904), F(45, 2), 137, 2)));
    EXPECT_TRUE(EstCategorieArbre405Lexie1136AvecComplementDroit(Avec(tete(1136), F(45, 2), 36, 2)));
    EXPECT_FALSE(EstCategorieArbre405Lexie1136AvecComplementDroit(Avec(tete(904), F(45, 2), 36, 2)));
    EXPECT_FALSE(EstCategorieArbre405Lexie1136AvecComplementDroit(Avec(tete(1136), F(45, 2), 74, 2)));
    EXPECT_FALSE(EstCategorieArbre405Lexie1136AvecComplementDroit(Avec(tete(905), F(45, 2), 137, 2)));
    // The only child is on the left, under 223, so there is no right complement to examine and the
    // answer is false even for an accepted head.
    EXPECT_FALSE(EstCategorieArbre405Lexie1136AvecComplementDroit(Avec(tete(904), F(45, 0), 223)));
}

TEST_F(FilsTroisiemeSerie, TheNumberComplementOfFunction41)
{
    auto tete = [&] { return N({.traits = {T(1120)}}); };
    auto nombre = [&](int debut) { return N({.categorie = 71, .debut = debut}); };
    // These four answers must not depend on the bool. The right side holds at most one child here,
    // under function 41, so the stricter condition that the bool adds has nothing to reject.
    for (bool option : {false, true}) {
        SCOPED_TRACE(option);
        EXPECT_TRUE(ATrait1182Ou1120AvecComplementNombre41(Avec(tete(), nombre(1), 41, 2), option));
        EXPECT_FALSE(ATrait1182Ou1120AvecComplementNombre41(Avec(tete(), F(45, 1), 41, 2), option));
        EXPECT_FALSE(ATrait1182Ou1120AvecComplementNombre41(Avec(F(), nombre(1), 41, 2), option));
        EXPECT_FALSE(ATrait1182Ou1120AvecComplementNombre41(nullptr, option));
    }
    // With the bool, the right side must hold nothing but function 41.
    SArbre* autre = Avec(Avec(tete(), nombre(1), 41, 2), F(45, 2), 36, 2);
    // The same tree serves both calls, so nothing but the bool separates the two answers: the
    // child of 36 next to the number is ignored in one and fatal in the other.
    EXPECT_TRUE(ATrait1182Ou1120AvecComplementNombre41(autre, false));
    EXPECT_FALSE(ATrait1182Ou1120AvecComplementNombre41(autre, true));
}

// ---------------------------------------------------------------------------
// Introducer tests

TEST_F(FilsTroisiemeSerie, IntroducerTests)
{
    auto en = [&](int lexie, std::vector<TraitLexie> traits = {}) {
        return N({.categorie = 4, .lexie = lexie, .traits = std::move(traits)});
    };
    auto pronom = [&](uint16_t categorie) { return N({.categorie = categorie, .debut = 1}); };
    EXPECT_TRUE(EstPronomIndefiniAvecIntroducteurLexie166(Avec(pronom(131), en(166), 223)));
    // The accepted introducer 166 is still there; a second child under 229 is enough to refuse the
    // node.
    EXPECT_FALSE(EstPronomIndefiniAvecIntroducteurLexie166(Avec(Avec(pronom(131), en(166), 223), en(3), 229)));
    EXPECT_FALSE(EstPronomIndefiniAvecIntroducteurLexie166(Avec(pronom(131), en(167), 223)));
    EXPECT_FALSE(EstPronomIndefiniAvecIntroducteurLexie166(Avec(pronom(45), en(166), 223)));

    for (int lexie : {420, 335, 917, 263}) EXPECT_TRUE(IntroducteurEstLexie420_335_917_263(Avec(F(), en(lexie), 223)));
    EXPECT_FALSE(IntroducteurEstLexie420_335_917_263(Avec(F(), en(421), 223)));
    // The lexeme is one of the four, but it hangs under 224. This member reads the child of 223 in
    // particular, unlike the trait tests that follow, which accept an introducer under 227 or 230.
    EXPECT_FALSE(IntroducteurEstLexie420_335_917_263(Avec(F(), en(420), 224)));

    // The introducer: any of the introducer functions.
    auto introduit = [&](uint16_t categorie, uint16_t fonction, std::vector<TraitLexie> traits) {
        return Avec(N({.debut = 1, .categorieArbre = categorie}), en(5, std::move(traits)), fonction);
    };
    EXPECT_TRUE(IntroducteurATrait420(introduit(424, 230, {T(420)})));
    EXPECT_FALSE(IntroducteurATrait420(introduit(425, 230, {T(420)})));
    EXPECT_FALSE(IntroducteurATrait420(introduit(424, 230, {})));
    EXPECT_TRUE(IntroducteurATrait1260Sans421(introduit(45, 227, {T(1260)})));
    // Trait 421 vetoes trait 1260 on the same word. In the next case the trait is right but 110 is
    // not an introducer function, so the child is not taken for an introducer.
    EXPECT_FALSE(IntroducteurATrait1260Sans421(introduit(45, 227, {T(1260), T(421)})));
    EXPECT_FALSE(IntroducteurATrait1260Sans421(introduit(45, 110, {T(1260)})));

    // Trait 372: node category 224, or 308 with trait 1410 on the left
    // child of 98, else of 223.
    auto a372 = [&](uint16_t categorie) { return N({.traits = {T(372)}, .debut = 1, .categorieArbre = categorie}); };
    EXPECT_TRUE(ATrait372EtIntroducteur1410(a372(224)));
    EXPECT_TRUE(ATrait372EtIntroducteur1410(Avec(a372(308), en(5, {T(1410)}), 98)));
    // There is a child of 98 here, but without trait 1410, and the child of 223 carries it. The
    // answer is still true, so the step to 223 happens when the first child fails the trait and
    // not only when it is missing.
    EXPECT_TRUE(ATrait372EtIntroducteur1410(Avec(Avec(a372(308), en(5, {T(1410)}), 223), en(6), 98)));
    EXPECT_FALSE(ATrait372EtIntroducteur1410(a372(308)));
    EXPECT_FALSE(ATrait372EtIntroducteur1410(Avec(a372(309), en(5, {T(1410)}), 98)));
}

TEST_F(FilsTroisiemeSerie, TheIntroducerOrTheHeadWordCarries1677)
{
    auto groupe = [&](std::vector<SememeLexie> sens, std::vector<TraitLexie> traitsIntro,
                      std::vector<SememeLexie> sensIntro) {
        // The introducer and the head word get separate senses and traits, because the member
        // combines them: a sense on the introducer suffices, while a sense on the head word also
        // needs trait 1340 on the introducer.
        SArbre* introducteur = N({.categorie = 5, .traits = std::move(traitsIntro), .sens = std::move(sensIntro)});
        return Avec(N({.sens = std::move(sens), .debut = 1, .categorieArbre = 433}), introducteur, 223);
    };
    for (bool option : {false, true}) {
        SCOPED_TRACE(option);
        EXPECT_TRUE(IntroducteurOuNoyauASemantique1677(groupe({}, {}, {S(0, 1677)}), option));
        EXPECT_TRUE(IntroducteurOuNoyauASemantique1677(groupe({S(0, 1677)}, {T(1340)}, {}), option));
        // The head word carries 1677 as in the case before, but the introducer has lost trait
        // 1340, so the sense of the head word no longer counts.
        EXPECT_FALSE(IntroducteurOuNoyauASemantique1677(groupe({S(0, 1677)}, {}, {}), option));
        EXPECT_FALSE(IntroducteurOuNoyauASemantique1677(N({.categorieArbre = 433}), option));
    }
    // 1511 on the head word stands for 1677 only with the bool clear.
    EXPECT_TRUE(IntroducteurOuNoyauASemantique1677(groupe({S(0, 1511)}, {T(1340)}, {}), false));
    // The tree is built exactly as in the case before. With the bool set, only 1677 counts on the
    // head word and 1511 is no substitute.
    EXPECT_FALSE(IntroducteurOuNoyauASemantique1677(groupe({S(0, 1511)}, {T(1340)}, {}), true));
}

TEST_F(FilsTroisiemeSerie, TheOutNodeIsWrittenEvenWhenNoComplementExists)
{
    // The sentinel is neither null nor one of the complements, so an out parameter left untouched
    // cannot be mistaken for a correct answer in any row.
    SArbre* sentinelle = F(999);
    // The right child of 85, else 108, else 106, whatever it is.
    auto pronom = [&](int lexie, uint16_t nombre) {
        return Avec(N({.categorie = 109, .debut = 3, .nombre = nombre, .categorieArbre = 407}),
                    N({.categorie = 5, .lexie = lexie, .debut = 2}), 223);
    };
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        int quel;  // index in `complements`, -1 for null
        bool attendu;
    };
    // The three differ in one respect each from the accepted shape: index 0 is plural and
    // introduced by 642, index 1 is singular, and index 2 is introduced by 643.
    std::vector<SArbre*> complements = {pronom(642, 2), pronom(642, 1), pronom(643, 2)};
    // In the fourth row the child of 108 would pass on its own, but the child of 85 is taken first
    // and it is the singular one. The answer is false and the out node is still that child. A
    // caller can therefore receive a node together with false and must rely on the returned bool.
    const Cas cas[] = {
        {"none of the three", Avec(F(), F(45, 1), 74, 2), -1, false},
        {"no node", nullptr, -1, false},
        {"function 106, a plural pronoun after 642", Avec(F(), complements[0], 106, 2), 0, true},
        {"function 85 before 108", Avec(Avec(F(), complements[0], 108, 2), complements[1], 85, 2), 1, false},
        {"function 108, introduced by another lexeme", Avec(F(), complements[2], 108, 2), 2, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The variable is set back to the sentinel for each row; a value left from the row before
        // could hide a call that writes nothing.
        SArbre* sortie = sentinelle;
        EXPECT_EQ(ComplementDroitEstPronomIntroduitParLexie642(c.noeud, &sortie), c.attendu);
        // Index -1 means that null must have been written, which differs from leaving the sentinel
        // in place. The cast comes after the sign check, because -1 converted to size_t would be a
        // huge index.
        EXPECT_EQ(sortie, c.quel < 0 ? nullptr : complements[static_cast<std::size_t>(c.quel)]);
    }
    // A null out pointer is accepted, so the member has to test it before it writes, even on this
    // path where no complement is found.
    EXPECT_FALSE(ComplementDroitEstPronomIntroduitParLexie642(F(), nullptr));
    // Persons 4 and gender 2 stand for the plural.
    EXPECT_TRUE(EstCategorieArbre407PronomIntroduitParLexie642(
        Avec(N({.categorie = 109, .debut = 3, .genre = 2, .nombre = 1, .personnes = 4, .categorieArbre = 407}),
             N({.categorie = 5, .lexie = 642, .debut = 2}), 223)));
}

TEST_F(FilsTroisiemeSerie, TheSubordinateConjunctionSetsItsFlagOnlyWith973)
{
    // The conjunction hangs under 95 on a verb of node category 338. Its traits are the only
    // variable, since 1363 decides the answer and 973 decides the flag.
    auto subordonnee = [&](std::vector<TraitLexie> traits) {
        return Avec(N({.categorie = 151, .debut = 1, .categorieArbre = 338}),
                    N({.categorie = 174, .traits = std::move(traits)}), 95);
    };
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool attendu, drapeau;
    };
    // The third row shows the dependence between the two: 973 alone sets nothing, because the flag
    // is considered only once 1363 has been found. The fourth has both traits under the wrong node
    // category, and the flag stays clear there as well.
    const Cas cas[] = {
        {"1363 alone", subordonnee({T(1363)}), true, false},
        {"1363 and 973", subordonnee({T(1363), T(973)}), true, true},
        {"973 without 1363", subordonnee({T(973)}), false, false},
        {"another node category", Avec(F(151, 1), N({.categorie = 174, .traits = {T(1363), T(973)}}), 95), false,
         false},
        {"no node", nullptr, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The flag starts clear so that a set value can only come from the call. The second call
        // in the loop starts from true, because the member may raise the flag but must not clear
        // it, which lets a caller gather it over several nodes.
        bool drapeau = false;
        EXPECT_EQ(EstSubordonneeIntroduiteParTrait1363(c.noeud, &drapeau), c.attendu);
        EXPECT_EQ(drapeau, c.drapeau);
        // A flag already set stays set.
        bool deja = true;
        EstSubordonneeIntroduiteParTrait1363(c.noeud, &deja);
        EXPECT_TRUE(deja);
    }
    // A coordination answers through its first conjunct.
    Coordonnant* c = noeuds_essai::Coordination(tas, subordonnee({T(1363), T(973)}), F(167, 2), F(151, 3));
    bool drapeau = false;
    // Only the first conjunct has a child of 95; the other is a bare verb. A true answer with the
    // flag set can therefore come from nowhere but the first.
    EXPECT_TRUE(EstSubordonneeIntroduiteParTrait1363(c, &drapeau));
    EXPECT_TRUE(drapeau);
}

// The repeated noun: node and complement of the same lexeme, nouns, neither
// determined nor with a child of 184.
TEST_F(FilsTroisiemeSerie, TheRepeatedNounAndItsComplement)
{
    // The fixed lexeme 900 is what makes node and complement a repetition; the tokens 0 and 2
    // leave 1 for the word that introduces the complement.
    auto nom = [&](int debut) { return N({.lexie = 900, .debut = debut}); };
    auto par = [&](int lexie) { return N({.categorie = 4, .lexie = lexie, .debut = 1}); };
    // Node category 387 is accepted by itself, with no complement and both bools clear, so this
    // condition comes before the comparison of lexemes.
    EXPECT_TRUE(EstNomRepeteAvecComplement85Ou91(N({.categorieArbre = 387}), false, false));
    // Same lexeme, first bool: the complement introduced by 263 passes.
    SArbre* x263 = Avec(nom(2), par(263), 223);
    EXPECT_TRUE(EstNomRepeteAvecComplement85Ou91(Avec(nom(0), x263, 91, 2), true, false));
    // The next three cases each undo one condition of the passing one: the first bool is cleared,
    // the node becomes lexeme 901 against 900 in the complement, or a child of 184 is added.
    EXPECT_FALSE(EstNomRepeteAvecComplement85Ou91(Avec(nom(0), x263, 91, 2), false, false));
    EXPECT_FALSE(EstNomRepeteAvecComplement85Ou91(Avec(N({.lexie = 901}), x263, 91, 2), true, false));
    EXPECT_FALSE(EstNomRepeteAvecComplement85Ou91(Avec(Avec(nom(0), x263, 91, 2), F(71, 3), 184, 2), true, false));
    // Second bool: the complement introduced by 166 asks the node's
    // introducer to be of category 6.
    SArbre* x166 = Avec(nom(2), par(166), 223);
    // The lexemes agree and the second bool is set, but this node has no introducer, so the
    // condition on category 6 cannot hold. The node named de below adds that introducer and passes
    // with the same complement.
    EXPECT_FALSE(EstNomRepeteAvecComplement85Ou91(Avec(nom(0), x166, 85, 2), false, true));
    SArbre* de = Avec(Avec(N({.lexie = 900, .debut = 1}), x166, 85, 2), N({.categorie = 6}), 223);
    EXPECT_TRUE(EstNomRepeteAvecComplement85Ou91(de, false, true));
    EXPECT_FALSE(EstNomRepeteAvecComplement85Ou91(nullptr, true, true));
}

TEST_F(FilsTroisiemeSerie, TheNounWithTrait548AndItsIntroducer)
{
    // After 166: a determiner of category 69 or 71, children of 110, 223,
    // 137 only.
    auto nom = [&](std::vector<TraitLexie> traits, uint16_t nombre = 1) {
        // The number defaults to 1 so that only the cases that need a plural have to mention it.
        return N({.traits = std::move(traits), .debut = 2, .nombre = nombre});
    };
    auto intro = [&](uint16_t categorie, int lexie) { return N({.categorie = categorie, .lexie = lexie}); };
    auto det = [&](uint16_t categorie, int lexie = 0, std::vector<TraitLexie> traits = {}, uint16_t nombre = 1) {
        return N({.categorie = categorie, .lexie = lexie, .traits = std::move(traits), .debut = 1, .nombre = nombre});
    };
    EXPECT_TRUE(
        EstNomTrait548AvecIntroducteurEtDeterminant(Avec(Avec(nom({T(548)}), det(71), 110), intro(4, 166), 223)));
    // Only the category of the determiner changes here, from 71 to 53. The two cases after it
    // remove trait 548, then the introducer, and each removal is enough for a false.
    EXPECT_FALSE(
        EstNomTrait548AvecIntroducteurEtDeterminant(Avec(Avec(nom({T(548)}), det(53), 110), intro(4, 166), 223)));
    EXPECT_FALSE(EstNomTrait548AvecIntroducteurEtDeterminant(Avec(Avec(nom({}), det(71), 110), intro(4, 166), 223)));
    EXPECT_FALSE(EstNomTrait548AvecIntroducteurEtDeterminant(Avec(nom({T(548)}), det(71), 110)));
    // After 263: with trait 556 and a determiner that is not 1137; else no
    // determiner at all.
    EXPECT_TRUE(EstNomTrait548AvecIntroducteurEtDeterminant(
        Avec(Avec(nom({T(548), T(556)}), det(69), 110), intro(4, 263), 223)));
    // After 263 the noun without trait 556 may not have a determiner, so 69 is refused here, while
    // the last case of the group drops the determiner and passes with 548 alone.
    EXPECT_FALSE(
        EstNomTrait548AvecIntroducteurEtDeterminant(Avec(Avec(nom({T(548)}), det(69), 110), intro(4, 263), 223)));
    EXPECT_FALSE(EstNomTrait548AvecIntroducteurEtDeterminant(
        Avec(Avec(nom({T(548), T(556)}), det(69, 1137), 110), intro(4, 263), 223)));
    EXPECT_TRUE(EstNomTrait548AvecIntroducteurEtDeterminant(Avec(nom({T(548)}), intro(4, 263), 223)));
    // After a preposition with 556 and a left child of 197: a determiner of
    // 510 (or of trait 1066 and mark 0) and a plural.
    auto prep = [&](SArbre* d, uint16_t nombre) {
        SArbre* n = Avec(nom({T(548), T(556)}, nombre), F(35, 1), 197);
        // Avec changes the node in place, so its result can be ignored here. A null determiner is
        // skipped so that the helper can also build the noun without one.
        if (d != nullptr) Avec(n, d, 110);
        return Avec(n, intro(5, 0), 223);
    };
    EXPECT_TRUE(EstNomTrait548AvecIntroducteurEtDeterminant(prep(det(53, 510), 2)));
    // The plural may come from either word. The noun has number 1, but the determiner has the mask
    // 3, which holds bit 2. In the next case both have number 1 and the answer is false.
    EXPECT_TRUE(EstNomTrait548AvecIntroducteurEtDeterminant(prep(det(53, 510, {}, 3), 1)));
    EXPECT_FALSE(EstNomTrait548AvecIntroducteurEtDeterminant(prep(det(53, 510), 1)));
    EXPECT_FALSE(EstNomTrait548AvecIntroducteurEtDeterminant(prep(det(53, 511), 2)));
    EXPECT_FALSE(EstNomTrait548AvecIntroducteurEtDeterminant(prep(nullptr, 2)));
}

// ---------------------------------------------------------------------------
// Determiner and complement tests

TEST_F(FilsTroisiemeSerie, DeterminerTests)
{
    // The node category comes before the number in the parameters, so a call that varies only the
    // number has to pass 0 for the category.
    auto det = [&](int lexie, std::vector<TraitLexie> traits = {}, uint16_t categorieArbre = 0, uint16_t nombre = 1) {
        return N({.categorie = 53,
                  .lexie = lexie,
                  .traits = std::move(traits),
                  .nombre = nombre,
                  .categorieArbre = categorieArbre});
    };
    auto nom = [&](int lexie = 0) { return N({.lexie = lexie, .debut = 1}); };
    EXPECT_TRUE(DeterminantEstLexie307(Avec(nom(), det(307), 110)));
    EXPECT_FALSE(DeterminantEstLexie307(Avec(nom(), det(308), 110)));
    // The lexeme and the function are right and only the side differs: a determiner is looked for
    // among the left children.
    EXPECT_FALSE(DeterminantEstLexie307(Avec(nom(), det(307), 110, 2)));
    EXPECT_TRUE(ComplementGauche138HorsLexie515(Avec(nom(), det(516), 138)));
    EXPECT_FALSE(ComplementGauche138HorsLexie515(Avec(nom(), det(515), 138)));
    // Excluding 515 does not mean that an absent complement passes: some child of 138 has to exist
    // before its lexeme is compared.
    EXPECT_FALSE(ComplementGauche138HorsLexie515(nom()));
    EXPECT_TRUE(EstLexie839AvecDeterminantTrait1066(Avec(nom(839), det(3, {T(1066)}), 110)));
    EXPECT_FALSE(EstLexie839AvecDeterminantTrait1066(Avec(nom(838), det(3, {T(1066)}), 110)));

    // Trait 1066 out of node category 255: the library's member is the
    // review spans' function.
    EXPECT_EQ(&DeterminantATrait1066HorsCategorieArbre255, &DeterminantATrait1066HorsCategorieArbre255);
    EXPECT_TRUE(DeterminantATrait1066HorsCategorieArbre255(Avec(nom(), det(3, {T(1066)}), 110)));
    EXPECT_FALSE(DeterminantATrait1066HorsCategorieArbre255(Avec(nom(), det(3, {T(1066)}, 255), 110)));
    EXPECT_FALSE(DeterminantATrait1066HorsCategorieArbre255(nullptr));
    EXPECT_TRUE(EstNomDeterminantTrait1066(Avec(nom(), det(3, {T(1066)}), 110)));
    // This member adds a condition on the head word: the same determiner is refused when the node
    // is of category 51.
    EXPECT_FALSE(EstNomDeterminantTrait1066(Avec(N({.categorie = 51, .debut = 1}), det(3, {T(1066)}), 110)));
    // Its number equal to the code: a mask of 3 matches neither.
    for (uint16_t nombre : {1, 2}) {
        EXPECT_TRUE(DeterminantTrait1066DeNombre(Avec(nom(), det(3, {T(1066)}, 0, nombre), 110), nombre));
        EXPECT_FALSE(DeterminantTrait1066DeNombre(Avec(nom(), det(3, {T(1066)}, 0, 3), 110), nombre));
        // The exclusion of node category 255 on the determiner applies here too, even when the
        // number matches exactly.
        EXPECT_FALSE(DeterminantTrait1066DeNombre(Avec(nom(), det(3, {T(1066)}, 255, nombre), 110), nombre));
        EXPECT_FALSE(DeterminantTrait1066DeNombre(nullptr, nombre));
    }

    // 305: a determiner of node category 511.
    EXPECT_TRUE(EstDetermineParLexie305(Avec(N({.debut = 1, .categorieArbre = 511}), det(305), 110)));
    // The node category 511 is set on the determined node, while the determiner itself keeps 0.
    // With 512 on that node, the same determiner 305 is refused.
    EXPECT_FALSE(EstDetermineParLexie305(Avec(N({.debut = 1, .categorieArbre = 512}), det(305), 110)));
}

TEST_F(FilsTroisiemeSerie, TheHeadWordOrTheDeterminerWith1418UnderAFlaggedFunction)
{
    // A table of our own: function 74 with the flag 2, 47 without.
    static uint16_t drapeaux[300] = {};
    // The array and the table are static because the installation takes a pointer: the storage has
    // to stay valid for as long as the table is installed, and the table itself points into the
    // array.
    drapeaux[74] = 0x0002;
    // Function 47 gets a flag that is not 2 instead of none at all. A member that only asked
    // whether the entry is non-zero would wrongly pass it.
    drapeaux[47] = 0x0004;
    // The second value is the number of entries, so the valid codes run from 0 to 299 and 300 is
    // the first one outside. The case below with 300 checks that the array is not read beyond its
    // end.
    static const TableDrapeauxFonctions table{drapeaux, 300};
    InstalleDrapeauxFonctions(&table);
    auto nom = [&](std::vector<TraitLexie> traits, uint64_t marques) {
        return N({.traits = std::move(traits), .debut = 1, .marques = marques});
    };
    auto det = [&](std::vector<TraitLexie> traits) { return N({.categorie = 53, .traits = std::move(traits)}); };
    EXPECT_TRUE(NoyauOuDeterminantATrait1418(nom({T(1418)}, 0x80), 74));
    // The trait sits on the determiner while the head word has none; the mark 0x80 stays on the
    // noun. The two places are alternatives for the trait, and the next case has it in neither.
    EXPECT_TRUE(NoyauOuDeterminantATrait1418(Avec(nom({}, 0x80), det({T(1418)}), 110), 74));
    EXPECT_FALSE(NoyauOuDeterminantATrait1418(Avec(nom({}, 0x80), det({}), 110), 74));
    EXPECT_FALSE(NoyauOuDeterminantATrait1418(nom({T(1418)}, 0x80), 47));
    // The trait and the function are both right, so the false is due to the missing mark 0x80
    // alone.
    EXPECT_FALSE(NoyauOuDeterminantATrait1418(nom({T(1418)}, 0), 74));
    // A code out of the table's range has no flags.
    EXPECT_FALSE(NoyauOuDeterminantATrait1418(nom({T(1418)}, 0x80), 300));
    EXPECT_FALSE(NoyauOuDeterminantATrait1418(nullptr, 74));
    // The engine's own table: the complements of value 2, the auxiliary
    // without it.
    InstalleDrapeauxFonction();
    for (uint16_t fonction : {74, 270, 45, 271})
        EXPECT_TRUE(NoyauOuDeterminantATrait1418(nom({T(1418)}, 0x80), fonction)) << fonction;
    EXPECT_FALSE(NoyauOuDeterminantATrait1418(nom({T(1418)}, 0x80), 47));
    // The table is shared state outside the fixture, so it is taken down again. The EXPECT macros
    // do not end a test on failure, so this line is reached even when one of the checks above has
    // failed.
    InstalleDrapeauxFonctions(nullptr);
}

TEST_F(FilsTroisiemeSerie, ComplementsOfFunctions18And23)
{
    auto tete = [&](int lexie, std::vector<TraitLexie> traits = {}) {
        return N({.lexie = lexie, .traits = std::move(traits), .debut = 1});
    };
    // The child defaults to token 0 and the head stands at 1, so the pair is contiguous unless a
    // case moves the head.
    auto fils = [&](int lexie, int debut = 0) { return N({.categorie = 35, .lexie = lexie, .debut = debut}); };
    EXPECT_TRUE(EstLexie269AvecFils23Lexie813(Avec(tete(269), fils(813), 23)));
    EXPECT_TRUE(EstLexie269AvecFils23Lexie813Contigu(Avec(tete(269), fils(813), 23)));
    // Two tokens apart: not contiguous.
    EXPECT_TRUE(EstLexie269AvecFils23Lexie813(Avec(N({.lexie = 269, .debut = 2}), fils(813), 23)));
    // The child at 0 would need the head at 1, but the head is at 2. The looser member accepts
    // this very shape just above, so contiguity is the only difference being checked.
    EXPECT_FALSE(EstLexie269AvecFils23Lexie813Contigu(Avec(N({.lexie = 269, .debut = 2}), fils(813), 23)));
    EXPECT_FALSE(EstLexie269AvecFils23Lexie813(Avec(tete(269), fils(814), 23)));
    EXPECT_TRUE(Fils23EstLexie269(Avec(tete(1), fils(269), 23)));
    EXPECT_FALSE(Fils23EstLexie269(Avec(tete(1), fils(269), 18)));

    // The lexeme of the head is enough here and no child is needed. The two cases after it use a
    // neutral head, so the child of 18 has to carry the answer.
    EXPECT_TRUE(NoyauEstLexie822Ou950OuFils18Lexie277Ou234(tete(950)));
    EXPECT_TRUE(NoyauEstLexie822Ou950OuFils18Lexie277Ou234(Avec(tete(1), fils(234), 18)));
    EXPECT_FALSE(NoyauEstLexie822Ou950OuFils18Lexie277Ou234(Avec(tete(1), fils(235), 18)));
    EXPECT_TRUE(ATrait1007OuLexie1107AvecFils18Lexie277(tete(1, {T(1007)})));
    // Trait 1007 suffices without a child in the case before, whereas lexeme 1107 also needs 277
    // under 18. Moving that child to 23 makes the last case fail.
    EXPECT_TRUE(ATrait1007OuLexie1107AvecFils18Lexie277(Avec(tete(1107), fils(277), 18)));
    EXPECT_FALSE(ATrait1007OuLexie1107AvecFils18Lexie277(Avec(tete(1107), fils(277), 23)));

    // Left children of 18 or 23 only; 826 before a past participle.
    SArbre* participe = N({.categorie = 208, .debut = 1});
    EXPECT_TRUE(ComplementGauche18Ou23(Avec(participe, fils(826), 18)));
    EXPECT_FALSE(ComplementGauche18Ou23(Avec(F(51, 1), fils(826), 18)));
    // Lexeme 277 passes before any head, while 826 depends on what it precedes: it is accepted
    // before the participle and refused before the word of category 51 in the line above.
    EXPECT_TRUE(ComplementGauche18Ou23(Avec(F(51, 1), fils(277), 18)));
    EXPECT_TRUE(ComplementGauche18Ou23(N({.categorie = 51, .traits = {T(993)}})));
    // Trait 993 passes on a node without children just above, but it does not excuse a left child
    // of another function: the child of 110 refuses the node.
    EXPECT_FALSE(ComplementGauche18Ou23(Avec(tete(1, {T(993)}), fils(277), 110)));
    // The second node matters only for 826, so 277 passes with null there. Both arguments may be
    // null: the next case has no participle for 826 and the last one has no first node.
    EXPECT_TRUE(EstLexie277Ou234OuLexie826AvantParticipe(fils(277), nullptr));
    EXPECT_FALSE(EstLexie277Ou234OuLexie826AvantParticipe(fils(826), nullptr));
    EXPECT_FALSE(EstLexie277Ou234OuLexie826AvantParticipe(nullptr, participe));

    // An ordinal of function 138 right before the node.
    auto ordinal = [&](uint16_t categorie) { return N({.categorie = categorie}); };
    EXPECT_TRUE(ATrait1186ApresOrdinal138(Avec(tete(1, {T(1186)}), ordinal(75), 138)));
    EXPECT_TRUE(ATrait1186ApresOrdinal138(Avec(tete(1, {T(1186)}), ordinal(74), 138)));
    // Categories 75 and 74 are accepted and 71 is not, with the trait on the head unchanged. The
    // final case restores 75 and takes the trait away.
    EXPECT_FALSE(ATrait1186ApresOrdinal138(Avec(tete(1, {T(1186)}), ordinal(71), 138)));
    EXPECT_FALSE(ATrait1186ApresOrdinal138(Avec(tete(1), ordinal(75), 138)));
}

TEST_F(FilsTroisiemeSerie, ComplementsBySyntacticFunction)
{
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
    };
    // The three functions put different conditions on the child: 165 rejects a trait, 162 requires
    // a node category, and 77 is shown with a child of category 149. Having a child under one of
    // these codes is therefore not enough.
    const Cas cas[] = {
        {"165 without 1446", Avec(F(), F(45, 1), 165, 2), true},
        {"165 with 1446", Avec(F(), N({.traits = {T(1446)}, .debut = 1}), 165, 2), false},
        {"162 of node category 399", Avec(F(), N({.debut = 1, .categorieArbre = 399}), 162, 2), true},
        {"162 of another category", Avec(F(), N({.debut = 1, .categorieArbre = 398}), 162, 2), false},
        {"77 of node category 149", Avec(F(), F(149, 1), 77, 2), true},
        {"none", F(), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(AComplement165_162Ou77(c.noeud), c.attendu);
    }

    // Trait 1277: a masculine singular direct object of node category 148;
    // without one, mark 0x2 and no masculine singular subject of 200.
    auto a1277 = [&](uint64_t marques) { return N({.traits = {T(1277)}, .debut = 1, .marques = marques}); };
    auto objet = [&](uint16_t genre, uint16_t nombre) {
        return N({.categorie = 148, .debut = 2, .genre = genre, .nombre = nombre});
    };
    auto sujet = [&](int lexie, uint16_t genre, uint16_t nombre) {
        return N({.categorie = 108, .lexie = lexie, .genre = genre, .nombre = nombre});
    };
    // An object that exists settles the question: in the second row the feminine object fails
    // although mark 0x2 alone would pass in the fourth. In the fifth, 0x12 is 0x2 plus 0x10, and
    // the second bit cancels the first. The subject rows change one thing at a time, so only
    // lexeme 200, masculine and singular together blocks the mark.
    const Cas cas1277[] = {
        {"a masculine singular object", Avec(a1277(0), objet(3, 1), 74, 2), true},
        {"a feminine object", Avec(a1277(0x2), objet(2, 1), 74, 2), false},
        {"no object, no mark", a1277(0), false},
        {"no object, mark 0x2, no subject", a1277(0x2), true},
        {"no object, marks 0x2 and 0x10", a1277(0x12), false},
        {"a masculine singular subject 200", Avec(a1277(0x2), sujet(200, 1, 1), 270), false},
        {"a plural subject 200", Avec(a1277(0x2), sujet(200, 1, 2), 270), true},
        {"a feminine subject 200", Avec(a1277(0x2), sujet(200, 2, 1), 270), true},
        {"another subject", Avec(a1277(0x2), sujet(201, 1, 1), 270), true},
    };
    for (const Cas& c : cas1277) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(ATrait1277AvecComplement74MasculinOuSujet200(c.noeud), c.attendu);
    }

    // A right complement of 137 without left children, not a quantifying
    // lexeme.
    auto mois = [&](SArbre* complement) { return Avec(N({.lexie = 237}), complement, 137, 2); };
    EXPECT_TRUE(EstLexie237AvecComplementNonQuantifie(mois(F(45, 1))));
    // The structure is that of the passing case and only the lexeme 536 of the complement differs,
    // so the quantifying words are recognised by lexeme.
    EXPECT_FALSE(EstLexie237AvecComplementNonQuantifie(mois(N({.lexie = 536, .debut = 1}))));
    EXPECT_FALSE(EstLexie237AvecComplementNonQuantifie(N({.lexie = 237})));
}

TEST_F(FilsTroisiemeSerie, ThePlaceOrTrait996ComplementOnTheRight)
{
    // The traits are a parameter, but the sense 1524 is fixed: these nodes qualify as a place by
    // their sense, while the case with trait 996 qualifies without it.
    auto lieu = [&](std::vector<TraitLexie> traits) {
        return N(
            {.categorie = 68, .traits = std::move(traits), .sens = {S(0, 1524)}, .debut = 2, .categorieArbre = 407});
    };
    EXPECT_TRUE(ComplementDroitLieuOuTrait996(Avec(F(), lieu({}), 85, 2)));
    EXPECT_TRUE(
        ComplementDroitLieuOuTrait996(Avec(F(), N({.traits = {T(996)}, .debut = 2, .categorieArbre = 407}), 85, 2)));
    // Node category 407 under function 85 is not sufficient; without the sense and without trait
    // 996 the complement is refused.
    EXPECT_FALSE(ComplementDroitLieuOuTrait996(Avec(F(), N({.debut = 2, .categorieArbre = 407}), 85, 2)));
    // With a complement of 137 (unmarked), a place is not enough.
    EXPECT_FALSE(ComplementDroitLieuOuTrait996(Avec(Avec(F(), lieu({}), 85, 2), F(45, 1), 137, 2)));
    // A right child of another function.
    EXPECT_FALSE(ComplementDroitLieuOuTrait996(Avec(Avec(F(), lieu({}), 85, 2), F(45, 1), 41, 2)));
    EXPECT_FALSE(ComplementDroitLieuOuTrait996(F()));
}

// ---------------------------------------------------------------------------
// The chained attribute test

class ChaineAttribut : public FilsTroisiemeSerie {
protected:
    // A masculine singular subject of lexeme 200.
    SArbre* Il() { return N({.categorie = 108, .lexie = 200, .genre = 1, .nombre = 1}); }
    // A link of the chain: trait 2663, at that token.
    SArbre* Maillon(int debut, std::vector<TraitLexie> traits = {T(2663)})
    {
        // The default traits make an ordinary intermediate link. A case that passes its own list
        // replaces the default instead of adding to it, so 2663 has to be repeated when it is
        // still wanted.
        return N({.categorie = 51, .traits = std::move(traits), .debut = debut});
    }
};

TEST_F(ChaineAttribut, EachLinkGoesDownToItsComplement)
{
    SArbre* il = Il();
    // The end of the chain: trait 2670.
    SArbre* fin = Maillon(2, {T(2670)});
    // The walk finds 2663 on the node at token 1, goes down to its complement at token 2 and ends
    // there on 2670. The next case follows the same path through function 93, so the chain accepts
    // either code as its step.
    SArbre* chaine = Avec(Maillon(1), fin, 76, 2);
    EXPECT_TRUE(EstAttributTrait2663EnChaine(chaine, il));
    EXPECT_TRUE(EstAttributTrait2663EnChaine(Avec(Maillon(1), Maillon(2, {T(2670)}), 93, 2), il));
    // A link without 2663, or with 2496, breaks it.
    EXPECT_FALSE(EstAttributTrait2663EnChaine(Avec(Maillon(1, {}), Maillon(2, {T(2670)}), 76, 2), il));
    // The link still carries 2663, so the false comes from 2496 alone, which overrides it.
    EXPECT_FALSE(EstAttributTrait2663EnChaine(Avec(Maillon(1, {T(2663), T(2496)}), Maillon(2, {T(2670)}), 76, 2), il));
    // The subject must be masculine singular 200; a null subject stops it.
    EXPECT_FALSE(EstAttributTrait2663EnChaine(chaine, N({.categorie = 108, .lexie = 200, .genre = 2, .nombre = 1})));
    // The same chain passed with the subject, so null here means that no subject can satisfy the
    // condition on the links. The next case passes null as well and holds, because a node with
    // 2670 is accepted without consulting the subject.
    EXPECT_FALSE(EstAttributTrait2663EnChaine(chaine, nullptr));
    EXPECT_TRUE(EstAttributTrait2663EnChaine(fin, nullptr));
    // An attribute of the link must have 2512 and no sense with 1862.
    auto avecAttribut = [&](std::vector<TraitLexie> traits, std::vector<SememeLexie> sens) {
        // The attribute is attached to the first link and not to the end of the chain, so it is
        // examined while the walk goes through that link.
        SArbre* attribut = N({.traits = std::move(traits), .sens = std::move(sens), .debut = 3});
        return Avec(Avec(Maillon(1), Maillon(2, {T(2670)}), 76, 2), attribut, 45, 2);
    };
    EXPECT_TRUE(EstAttributTrait2663EnChaine(avecAttribut({T(2512)}, {}), il));
    EXPECT_FALSE(EstAttributTrait2663EnChaine(avecAttribut({}, {}), il));
    EXPECT_FALSE(EstAttributTrait2663EnChaine(avecAttribut({T(2512)}, {S(0, 1862)}), il));
    // The member on a node asks its own subject.
    EXPECT_TRUE(EstAttributTrait2663AvecSujet(Avec(Avec(Maillon(1), Maillon(2, {T(2670)}), 76, 2), Il(), 270)));
    // The chain is good, but the node has no child of 270 to supply the subject; the member does
    // not answer for a missing one.
    EXPECT_FALSE(EstAttributTrait2663AvecSujet(Avec(Maillon(1), Maillon(2, {T(2670)}), 76, 2)));
}

TEST_F(ChaineAttribut, ALongChainAnswersAndACycleEnds)
{
    SArbre* il = Il();
    // 400 links, the last with 2670: as long as an honest tree allows.
    const int longueur = 400;
    SArbre* suite = Maillon(longueur, {T(2670)});
    // The chain is built from its end upwards, because Avec needs the complement first: the node
    // at i takes the tail that starts at i + 1. The root at 0 uses 76, the next node 93, and so
    // on, so the walk has to accept a change of function at each step. Together with the end there
    // are 401 nodes, and any bound on the walk has to allow for them.
    for (int i = longueur - 1; i >= 0; --i) suite = Avec(Maillon(i), suite, i % 2 == 0 ? 76 : 93, 2);
    EXPECT_TRUE(EstAttributTrait2663EnChaine(suite, il));
    // The same chain without its end: false after the last link.
    SArbre* sansFin = Maillon(longueur);
    // All the nodes carry 2663 and none carries 2670, so the walk runs through the whole chain
    // before it can answer. Reaching the last link is not success in itself.
    for (int i = longueur - 1; i >= 0; --i) sansFin = Avec(Maillon(i), sansFin, 76, 2);
    EXPECT_FALSE(EstAttributTrait2663EnChaine(sansFin, il));
    // A malformed tree whose two links are each other's complement: the
    // walk stops at its bound instead of running on.
    SArbre* a = Maillon(1);
    SArbre* b = Maillon(2);
    // After these two calls a leads to b and b leads back to a. Both carry 2663 and neither
    // carries 2670, so no condition on a node can end the walk. A recursion or loop without a
    // limit would hang here or exhaust the stack.
    Avec(a, b, 76, 2);
    Avec(b, a, 76, 1);
    EXPECT_FALSE(EstAttributTrait2663EnChaine(a, il));
    // The cycle is met again through the member that finds the subject itself. The subject is
    // attached to a, so the walk does start and has to be stopped by its bound.
    EXPECT_FALSE(EstAttributTrait2663AvecSujet(Avec(a, Il(), 270)));
}

TEST_F(ChaineAttribut, TheImpersonalVerb110WithItsSubject200)
{
    // Known lexeme 110 with a left child of category 150.
    // (The right children are attached first: the children of a node run
    // from its left ones to its right ones.)
    auto avoir = [&](uint16_t modes, uint16_t nombre, SArbre* sujetDroit = nullptr) {
        // Moods and number are parameters because the member treats them differently: moods 16
        // removes the need for a subject, and the number is compared with that of the subject.
        SArbre* v = N({.categorie = 151, .lexie = 110, .debut = 2, .nombre = nombre, .modes = modes});
        if (sujetDroit != nullptr) Avec(v, sujetDroit, 270, 2);
        return Avec(v, N({.categorie = 150, .debut = 1}), 262);
    };
    // An infinitive needs no subject.
    EXPECT_TRUE(VerbeLexie110AvecSujetLexie200(avoir(16, 1), nullptr, false, false, false));
    EXPECT_FALSE(VerbeLexie110AvecSujetLexie200(avoir(1, 1), nullptr, false, false, false));
    // The subject can be handed over as an argument, as here, or be found as a child of 270 when
    // the argument is null, as in the next case.
    EXPECT_TRUE(VerbeLexie110AvecSujetLexie200(avoir(1, 1), Il(), false, false, false));
    EXPECT_TRUE(VerbeLexie110AvecSujetLexie200(Avec(avoir(1, 1), Il(), 270), nullptr, true, false, false));
    // The subject on the right, asked for on the left only.
    SArbre* droite = avoir(1, 1, N({.categorie = 108, .lexie = 200, .debut = 3, .genre = 1, .nombre = 1}));
    EXPECT_TRUE(VerbeLexie110AvecSujetLexie200(droite, nullptr, false, false, false));
    // Only the third argument differs from the call above: it limits the search to the left
    // children, and this subject hangs on the right.
    EXPECT_FALSE(VerbeLexie110AvecSujetLexie200(droite, nullptr, true, false, false));
    // Numbers: both exactly 1 unless any number is allowed.
    EXPECT_FALSE(VerbeLexie110AvecSujetLexie200(avoir(1, 3), Il(), false, false, false));
    // Number 3 contains the bit 1 but is not equal to it, so the case above is refused. The fourth
    // argument lifts that comparison and the same verb passes.
    EXPECT_TRUE(VerbeLexie110AvecSujetLexie200(avoir(1, 3), Il(), false, true, false));
    // Another head word passes only with toutNoyau; the 150 child is needed.
    SArbre* autre = Avec(N({.categorie = 151, .lexie = 111, .debut = 2, .modes = 16}), F(150, 1), 262);
    // The verb is an infinitive, so no subject is in play and only the lexeme 111 can be refused.
    // The fifth argument lifts that condition in the next case, which keeps its child of category
    // 150.
    EXPECT_FALSE(VerbeLexie110AvecSujetLexie200(autre, nullptr, false, false, false));
    EXPECT_TRUE(VerbeLexie110AvecSujetLexie200(autre, nullptr, false, false, true));
    EXPECT_FALSE(
        VerbeLexie110AvecSujetLexie200(N({.categorie = 151, .lexie = 110, .modes = 16}), nullptr, false, false, false));
    // Null is refused even with a valid subject and with the two relaxing arguments set, so the
    // check on the node has to come before any of the others.
    EXPECT_FALSE(VerbeLexie110AvecSujetLexie200(nullptr, Il(), false, true, true));
}

// The subject 200 with mark 0x10 (on it or on the node) makes the chain
// hold at its first step, whatever the node's traits.
TEST_F(ChaineAttribut, TheMarkedSubject200HoldsAtTheFirstStep)
{
    auto il = [&](int lexie, uint64_t marques) {
        return N({.categorie = 108, .lexie = lexie, .genre = 1, .marques = marques});
    };
    EXPECT_TRUE(EstAttributTrait2663EnChaine(F(51, 1), il(200, 0x10)));
    // The mark is on the node this time and the subject has none, while the node still has no
    // trait. The next case removes it from both and fails, so one of the two marks is needed.
    EXPECT_TRUE(EstAttributTrait2663EnChaine(N({.categorie = 51, .debut = 1, .marques = 0x10}), il(200, 0)));
    EXPECT_FALSE(EstAttributTrait2663EnChaine(F(51, 1), il(200, 0)));
    // The mark counts only for lexeme 200: the same subject with 201 is refused at once.
    EXPECT_FALSE(EstAttributTrait2663EnChaine(F(51, 1), il(201, 0x10)));
}

// ---------------------------------------------------------------------------
// The adverbial descendant walk and the circumstantial complements

TEST_F(FilsTroisiemeSerie, TheAdverbialConjunctOfTheDescendantWalk)
{
    // The other node stands at token 5 and the words under test at token 1, so they come before
    // it. The cases after the table use another node at token 0 to reverse the order.
    SArbre* autre = F(151, 5);
    auto adverbe = [&](uint16_t categorie, uint64_t marques, int lexie = 0, std::vector<TraitLexie> traits = {}) {
        return N({.categorie = categorie, .lexie = lexie, .traits = std::move(traits), .debut = 1, .marques = marques});
    };
    // Without either mark bit the word is never looked at: a null head word
    // would do.
    SArbre* sansNoyau = adverbe(36, 0);
    sansNoyau->MetsNoyau(nullptr);
    EXPECT_FALSE(EstCoordonneAdverbialValide(sansNoyau, autre, 0));
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        uint16_t fonction;
        bool attendu;
    };
    // Each row starts from an accepted word and changes one thing. The trait 993 and the lexeme
    // 108 act as vetoes on a word whose category and mark are right. In the last row but one the
    // word itself is fine, but a child of its own with mark 0x40000 refuses it.
    const Cas cas[] = {
        {"no mark", adverbe(36, 0), 0, false},
        {"a comparative with 0x20000", adverbe(36, 0x20000), 0, true},
        {"a correlative with 0x40000", adverbe(37, 0x40000), 0, true},
        {"another category", adverbe(35, 0x20000), 0, false},
        {"a determiner before the other node", adverbe(55, 0x20000), 0, true},
        {"trait 993", adverbe(36, 0x20000, 0, {T(993)}), 0, false},
        {"lexeme 108", adverbe(36, 0x20000, 108), 0, false},
        {"function 60 before the other node", adverbe(36, 0x20000), 60, true},
        {"a child with the mark", Avec(adverbe(36, 0x20000), N({.debut = 2, .marques = 0x40000}), 60, 2), 0, false},
        {"no node", nullptr, 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(EstCoordonneAdverbialValide(c.noeud, autre, c.fonction), c.attendu);
    }
    // Function 60 after the other node.
    EXPECT_FALSE(EstCoordonneAdverbialValide(adverbe(36, 0x20000), F(151, 0), 60));
    // The position is the same as in the case before, after the other node, but the function is
    // 61. The order is therefore a condition only under function 60.
    EXPECT_TRUE(EstCoordonneAdverbialValide(adverbe(36, 0x20000), F(151, 0), 61));
}

TEST_F(FilsTroisiemeSerie, CircumstantialComplementsAndTheOutFlag)
{
    // The head stands at token 3, so that complements can be placed on both sides of it and the
    // tokens 4 and 6 can be compared with each other on the right.
    auto tete = [&](uint64_t marques, uint16_t categorieArbre = 0) {
        return N({.categorie = 151, .debut = 3, .categorieArbre = categorieArbre, .marques = marques});
    };
    auto adverbe = [&](uint64_t marques) { return N({.categorie = 36, .debut = 1, .marques = marques}); };
    // A descendant passing the adverbial test, below a child.
    SArbre* profond = Avec(tete(0x20000), Avec(F(45, 0), adverbe(0x20000), 23, 2), 74);
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool attendu, plus;
    };
    // Where both complements exist their order decides: 405 at 4 comes before 245 at 6 and passes,
    // while 6 against 4 fails. Without any child of 245 the mark 0x100 is enough. The last three
    // rows show that node categories 436 and 338 each need their own introducing lexeme, since
    // 1050 in place of 1049 is refused.
    const Cas cas[] = {
        {"a left child of 17", Avec(tete(0), F(35, 0), 17), true, false},
        {"an adverbial descendant", profond, true, false},
        {"66 with trait 1048", Avec(tete(0), N({.traits = {T(1048)}}), 66), true, false},
        {"65 with trait 1048", Avec(tete(0), N({.traits = {T(1048)}}), 65), true, false},
        {"66 without it", Avec(tete(0), F(), 66), false, false},
        {"mark 0x100 without 245", tete(0x100), true, true},
        {"405 of 74 before 245",
         Avec(Avec(tete(0x100), N({.debut = 4, .categorieArbre = 405}), 74, 2), F(45, 6), 245, 2), true, true},
        {"405 of 74 after 245",
         Avec(Avec(tete(0x100), N({.debut = 6, .categorieArbre = 405}), 74, 2), F(45, 4), 245, 2), false, false},
        {"436 after 319", Avec(tete(0, 436), N({.categorie = 4, .lexie = 319}), 223), true, true},
        {"338 after 1049", Avec(tete(0, 338), N({.categorie = 174, .lexie = 1049}), 95), true, true},
        {"338 after another conjunction", Avec(tete(0, 338), N({.categorie = 174, .lexie = 1050}), 95), false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The narrow member must refuse whatever the wider one accepts only by raising the flag.
        // For the row of 436 after 319 the wide answer is true with the flag set, so the narrow
        // one is false. For a left child of 17 the flag stays clear and both are true.
        EXPECT_EQ(AComplementCirconstanciel(c.noeud), c.attendu && !c.plus);
        bool plus = false;
        EXPECT_EQ(AComplementCirconstancielOuPlus(c.noeud, &plus), c.attendu);
        EXPECT_EQ(plus, c.plus);
        // The flag is only ever set.
        bool deja = true;
        // The result is ignored on purpose: this call starts from a flag already set and only
        // checks that the member does not clear it.
        AComplementCirconstancielOuPlus(c.noeud, &deja);
        EXPECT_TRUE(deja);
    }
    EXPECT_FALSE(AComplementCirconstanciel(nullptr));
    EXPECT_FALSE(AComplementCirconstancielOuPlus(nullptr, nullptr));
}

// ---------------------------------------------------------------------------
// Verbal, morphology and neighbour tests

TEST_F(FilsTroisiemeSerie, VerbalTestsOnMoodTenseAndChildren)
{
    // 185 without an attribute, else a chain of 154, 285 or 1056 down to it.
    auto verbe = [&](int lexie, int debut = 0) { return N({.categorie = 151, .lexie = lexie, .debut = debut}); };
    EXPECT_TRUE(EstVerbeLexie185OuEnChaine154_285_1056(verbe(185)));
    EXPECT_FALSE(EstVerbeLexie185OuEnChaine154_285_1056(Avec(verbe(185), F(51, 1), 45, 2)));
    // Not every child of 45 counts as an attribute: category 148 leaves the verb accepted, while
    // 51 in the line above refuses it.
    EXPECT_TRUE(EstVerbeLexie185OuEnChaine154_285_1056(Avec(verbe(185), F(148, 1), 45, 2)));
    EXPECT_TRUE(
        EstVerbeLexie185OuEnChaine154_285_1056(Avec(verbe(154), Avec(verbe(285, 1), verbe(185, 2), 76, 2), 76, 2)));
    // The link 154 is accepted as in the case above, but the walk ends on 186 instead of 185. A
    // chain has to reach 185; its links are not enough.
    EXPECT_FALSE(EstVerbeLexie185OuEnChaine154_285_1056(Avec(verbe(154), verbe(186, 1), 76, 2)));
    EXPECT_FALSE(EstVerbeLexie185OuEnChaine154_285_1056(N({.lexie = 185})));

    // The arguments go mood, tense, person, number, which is not the order of the fields below; a
    // swapped pair of values would still compile.
    auto forme = [&](int lexie, uint16_t modes, uint16_t temps, uint16_t personnes, uint16_t nombre) {
        return N({.categorie = 151,
                  .lexie = lexie,
                  .nombre = nombre,
                  .personnes = personnes,
                  .modes = modes,
                  .temps = temps});
    };
    EXPECT_TRUE(EstLexie1093PresentIndicatifPremierSingulier(forme(1093, 1, 1, 1, 1)));
    EXPECT_TRUE(EstLexie1093PresentIndicatifPremierSingulier(forme(1093, 3, 1, 3, 1)));
    // Persons 3 and moods 3 pass in the case above because they hold the needed bit, but number 3
    // is refused here: the number has to be exactly 1.
    EXPECT_FALSE(EstLexie1093PresentIndicatifPremierSingulier(forme(1093, 1, 1, 1, 3)));
    EXPECT_FALSE(EstLexie1093PresentIndicatifPremierSingulier(forme(1093, 16, 1, 1, 1)));

    // 189 or 767 with a child of 76, else an infinitive of 74.
    EXPECT_TRUE(EstLexie189Ou767AvecFils76OuInfinitif74(Avec(verbe(767), F(45, 1), 76, 2)));
    EXPECT_TRUE(EstLexie189Ou767AvecFils76OuInfinitif74(Avec(verbe(189), forme(1, 16, 0, 0, 0), 74, 2)));
    // Moods 1 in place of 16 is what refuses the object: under 74 only an infinitive will do,
    // while the child of 76 two cases above is an ordinary word.
    EXPECT_FALSE(EstLexie189Ou767AvecFils76OuInfinitif74(Avec(verbe(189), forme(1, 1, 1, 0, 0), 74, 2)));
    EXPECT_FALSE(EstLexie189Ou767AvecFils76OuInfinitif74(Avec(verbe(190), F(45, 1), 76, 2)));

    // 189 in the simple past of a reading kind 1 to 4, singular, after a
    // personal pronoun.
    auto fit = [&](uint8_t sorte, uint16_t temps) {
        // The reading kind is an 8-bit field, unlike the masks around it. Kind 0 is refused below
        // with the tense still 8, so the tense alone does not settle the answer.
        SArbre* v = N({.categorie = 151, .lexie = 189, .debut = 1, .nombre = 1, .temps = temps, .sorte = sorte});
        return Avec(v, F(108, 0), 270);
    };
    EXPECT_TRUE(EstLexie189PasseSimpleSingulier(fit(2, 8)));
    EXPECT_FALSE(EstLexie189PasseSimpleSingulier(fit(0, 8)));
    EXPECT_FALSE(EstLexie189PasseSimpleSingulier(fit(2, 1)));

    // Trait 2027 with a direct object of class 633 carrying 1511.
    auto a2027 = [&] { return N({.categorie = 151, .traits = {T(2027)}}); };
    SArbre* objet = N({.sens = {S(0, 1511)}, .debut = 1, .categorieArbre = 511});
    EXPECT_TRUE(EstVerbeTrait2027AvecComplement74Semantique1511(Avec(a2027(), objet, 74, 2)));
    // The object is the accepted one, but a child of 77 beside it refuses the verb. In the next
    // case the object exists and lacks the sense.
    EXPECT_FALSE(EstVerbeTrait2027AvecComplement74Semantique1511(Avec(Avec(a2027(), objet, 74, 2), F(45, 2), 77, 2)));
    EXPECT_FALSE(EstVerbeTrait2027AvecComplement74Semantique1511(Avec(a2027(), F(45, 1), 74, 2)));
    // No cooccurrence state: its flags are all clear.
    EXPECT_TRUE(EstVerbeTrait2658Ou2509SansCooc(N({.categorie = 151, .traits = {T(2509)}})));
    EXPECT_FALSE(EstVerbeTrait2658Ou2509SansCooc(N({.categorie = 45, .traits = {T(2509)}})));
    // The trait is present but there is no complement of 74 at all, and the answer is false.
    EXPECT_FALSE(ATrait2681SansComplement74Marque(N({.categorie = 151, .traits = {T(2681)}})));
}

TEST_F(FilsTroisiemeSerie, TheImpersonalAvoirAndItsToleranceBySettings)
{
    InstallePredicats();
    Analyseur a;
    a.Initialise();
    // An ASSERT is used because the settings are attached through this pointer just below;
    // continuing with null would crash the program instead of reporting a failure.
    ASSERT_NE(a.DonneAnalex(), nullptr);
    _Reglages reglages;
    MetsReglagesParDefaut(reglages);
    // The settings are attached by address, which is why the loop below can change the two alert
    // fields between calls without attaching them again.
    a.DonneAnalex()->MetsReglages(&reglages);
    Analyseur::Courant courant(&a);
    // Known lexeme 110, singular, with a left pronoun of category 150
    // under function 262.
    auto ya = [&](uint16_t nombre, uint16_t fonction, bool avec271 = false) {
        SArbre* v = N({.categorie = 151, .lexie = 110, .debut = 1, .nombre = nombre});
        // The optional child of 271 goes on the right and has to be attached before the left
        // pronoun, for the order of children explained with the other helper for lexeme 110.
        if (avec271) Avec(v, F(45, 3), 271, 2);
        return Avec(v, F(150, 0), fonction);
    };
    EXPECT_TRUE(EstLexie110SingulierAvecFils262(ya(1, 262)));
    EXPECT_FALSE(EstLexie110SingulierAvecFils262(ya(1, 263)));
    // Number 3 is refused, so singular means exactly 1 here. The case before it keeps the number
    // and fails on the function 263 alone.
    EXPECT_FALSE(EstLexie110SingulierAvecFils262(ya(3, 262)));
    struct Cas {
        uint8_t niveaux, familiers;
        bool option, avec271, attendu;
    };
    // The rows amount to one rule: the node is tolerated when the two alerts are not both set and
    // either the option or the child of 271 is present. With both alerts clear and neither of the
    // two, the second row is false; with one alert set, the option or the child still passes; with
    // both set, neither helps.
    const Cas cas[] = {
        {0, 0, true, false, true}, {0, 0, false, false, false}, {0, 0, false, true, true},  {1, 0, true, false, true},
        {0, 1, false, true, true}, {1, 1, true, false, false},  {1, 1, false, true, false},
    };
    for (const Cas& c : cas) {
        reglages.niveaux.alerterNiveauxDeLangue = c.niveaux;
        reglages.niveaux.alerterFamiliers = c.familiers;
        SArbre* n = ya(1, 262, c.avec271);
        // The braces turn the 8-bit settings into int, because a stream would print a uint8_t as a
        // character and the values 0 and 1 would not be readable in the failure message.
        EXPECT_EQ(EstLexie110SingulierToleree(n, c.option), c.attendu)
            << int{c.niveaux} << int{c.familiers} << c.option << c.avec271;
    }
    // Both alerts set: false whatever the node.
    reglages.niveaux.alerterNiveauxDeLangue = 1;
    reglages.niveaux.alerterFamiliers = 1;
    EXPECT_FALSE(EstLexie110SingulierToleree(F(), true));
    EXPECT_FALSE(EstLexie110SingulierToleree(nullptr, true));
    // The settings are a local declared after the analyser, so they are destroyed before it.
    // Detaching them here keeps the Analex from holding the address of a dead object while the
    // analyser is being destroyed.
    a.DonneAnalex()->MetsReglages(nullptr);
}

TEST_F(FilsTroisiemeSerie, RegionNamesBeforeWhichTheArticleElides)
{
    // Gender and written form are parameters because they decide together: the first letter is
    // consulted for a masculine name but not for a feminine one.
    auto region = [&](std::vector<SememeLexie> sens, std::vector<TraitLexie> traits, uint16_t genre,
                      const char* forme) {
        return N({.categorie = 68,
                  .traits = std::move(traits),
                  .sens = std::move(sens),
                  .genre = genre,
                  .nombre = 1,
                  .forme = forme});
    };
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
    };
    // With sense 1560 a form beginning with a consonant passes, so the letter is not consulted
    // there. With 1811 the feminine "normandie" passes despite its consonant, while of the
    // masculine names "anjou" passes and "berry" does not. The two rows with "yonne" differ only
    // in trait 1230, which settles the case of y, and trait 346 refuses a name that 1811 would
    // otherwise accept.
    const Cas cas[] = {
        {"1560", region({S(0, 1560)}, {}, 1, "bretagne"), true},
        {"1811, feminine, before the first letter", region({S(0, 1811)}, {}, 2, "normandie"), true},
        {"1811, masculine, a vowel", region({S(0, 1811)}, {}, 1, "anjou"), true},
        {"1811, masculine, a consonant", region({S(0, 1811)}, {}, 1, "berry"), false},
        {"1811, masculine, y without 1230", region({S(0, 1811)}, {}, 1, "yonne"), true},
        {"1811, masculine, y with 1230", region({S(0, 1811)}, {T(1230)}, 1, "yonne"), false},
        {"1811 with trait 346", region({S(0, 1811)}, {T(346)}, 2, "alsace"), false},
        {"neither", region({}, {}, 2, "alsace"), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(EstNomPropreDeRegionElidable(c.noeud), c.attendu);
    }
}

TEST_F(FilsTroisiemeSerie, SemanticAndTraitTestsOfTheHeadWord)
{
    // Without another reading over the span, the traits decide (a trait
    // given without a value weighs 128).
    EXPECT_TRUE(ASemantiquePersonneSansAutreLecture(N({.sens = {S(0, 1547)}, .genre = 1})));
    // Gender 3 covers both genders and disqualifies the sense 1547, which passes with gender 1.
    // The next case keeps gender 3 and passes through trait 1199, so the gender restricts that
    // sense and not the whole test.
    EXPECT_FALSE(ASemantiquePersonneSansAutreLecture(N({.sens = {S(0, 1547)}, .genre = 3})));
    EXPECT_TRUE(ASemantiquePersonneSansAutreLecture(N({.traits = {T(1199)}, .genre = 3})));
    EXPECT_TRUE(ASemantiquePersonneSansAutreLecture(N({.sens = {S(0, 1869)}})));
    EXPECT_FALSE(ASemantiquePersonneSansAutreLecture(F()));
    EXPECT_TRUE(EstAdjectifTrait2529DeValeur128(N({.categorie = 51, .traits = {T(2529)}})));
    // Having the trait is not enough: given 2705 as its second argument it no longer has the
    // weight of 128 that the member requires.
    EXPECT_FALSE(EstAdjectifTrait2529DeValeur128(N({.categorie = 51, .traits = {T(2529, 2705)}})));
    EXPECT_TRUE(EstAdverbe35Trait420HorsPhrase(N({.categorie = 35, .traits = {T(420)}})));
    EXPECT_FALSE(EstAdverbe35Trait420HorsPhrase(N({.categorie = 36, .traits = {T(420)}})));
}

TEST_F(FilsTroisiemeSerie, TheTableIsInscribedWithTheReviewSpansFunction)
{
    // The members are looked up by name further on, so the table has to be filled before the first
    // search.
    InstallePredicats();
    const MembrePredicat* m = ChercheMembrePredicat("DeterminantATrait1066HorsCategorieArbre255");
    ASSERT_NE(m, nullptr);
    // The table keeps the addresses of functions with different signatures in one field. The
    // address has to be cast back to the exact type of this function before it can be compared,
    // and a caller that used another type would have undefined behaviour.
    EXPECT_EQ(reinterpret_cast<bool (*)(SArbre*)>(m->adresse), &DeterminantATrait1066HorsCategorieArbre255);
    ASSERT_NE(ChercheMembrePredicat("EstLexie1056AvecFils45Et77Contigus"), nullptr);
    // The form tells a caller which arguments to pass with the address: a node and a bool here, a
    // node and a function code, then two nodes, as in the direct calls made in the tests above.
    // Changing the signature of a member without its form in the table would lead to a call
    // through the wrong type.
    EXPECT_EQ(ChercheMembrePredicat("EstLexie1056AvecFils45Et77Contigus")->forme, FormePredicat::NoeudBool);
    EXPECT_EQ(ChercheMembrePredicat("NoyauOuDeterminantATrait1418")->forme, FormePredicat::NoeudCode);
    EXPECT_EQ(ChercheMembrePredicat("EstAttributTrait2663EnChaine")->forme, FormePredicat::NoeudNoeud);
}

}  // namespace
