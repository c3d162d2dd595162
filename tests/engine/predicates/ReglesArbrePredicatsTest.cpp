// The node tests that the lexicon's cooccurrence conditions ask, answered
// by the predicate library once it is installed.

#include "engine/predicates/ReglesArbrePredicats.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/lexicon/CoocNoeud.h"
#include "engine/lexicon/EvalueCooc.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreSArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/NoeudsVerbauxEtAccords.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/ServicesMotsMot.h"
#include "tests/engine/predicates/LecturesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

constexpr int32_t kL189 = 9189, kL115 = 9115, kL154 = 9154, kL741 = 9741, kL272 = 9272, kL301 = 9301, kL185 = 9185;

class ReglesArbre : public LecturesEssai {
protected:
    ReglesArbre()
        : LecturesEssai(
              {{189, kL189}, {115, kL115}, {154, kL154}, {741, kL741}, {272, kL272}, {301, kL301}, {185, kL185}})
    {}
    void TearDown() override
    {
        InstalleServicesReglesArbre(nullptr);
        InstalleServicesArbre(nullptr);
        InstalleServicesMots(nullptr);
        LecturesEssai::TearDown();
    }
    SArbre* Noeud(uint16_t categorie, int32_t noLexie, std::vector<SememeLexie> sem = {})
    {
        Mot* m = Lecture(categorie, {}, std::move(sem), noLexie);
        m->MetsPoids(128);
        return new (&tas) SArbre(m, &tas);
    }
};

TEST_F(ReglesArbre, StartUpInstallsTheNodeTestsOfTheConditions)
{
    InstalleServicesReglesArbre(nullptr);
    InstallePredicats();
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    ASSERT_EQ(r, &DonneReglesArbrePredicats());
    // A condition that asks whether the head word is known lexeme 189 or 1027.
    EXPECT_TRUE(r->Teste(TestArbre::NoyauEstLexie189Ou1027, Noeud(45, kL189), nullptr, 0));
    EXPECT_FALSE(r->Teste(TestArbre::NoyauEstLexie189Ou1027, Noeud(45, kL115), nullptr, 0));
    EXPECT_FALSE(r->Teste(TestArbre::NoyauEstLexie189Ou1027, nullptr, nullptr, 0));
}

TEST_F(ReglesArbre, TheTestsWithoutStepsAreRefusedWhateverTheyAreAsked)
{
    InstalleServicesArbreSArbre();
    InstalleServicesMotsMot();
    InstalleServicesReglesArbre(nullptr);
    InstallePredicats();
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    ASSERT_NE(r, nullptr);
    // Nodes of known lexemes and categories the tests with steps accept,
    // and none.
    const std::vector<SArbre*> noeuds = {Noeud(45, kL189), Noeud(151, kL741), Noeud(108, kL115), Noeud(511, kL154),
                                         nullptr};
    int refusees = 0;
    for (int t = 0; t <= static_cast<int>(TestArbre::GroupeOuvertParArticleContracte); ++t) {
        const auto test = static_cast<TestArbre>(t);
        if (!r->RefuseToujours(test)) continue;
        ++refusees;
        for (SArbre* n : noeuds)
            for (SArbre* autre : noeuds)
                for (int argument : {0, 1, 2, 3, 8, 152})
                    EXPECT_FALSE(r->Teste(test, n, autre, argument)) << t << " " << argument;
    }
    // The tests named without steps (the seams' table lists them).
    EXPECT_EQ(refusees, 7);
    EXPECT_TRUE(r->RefuseToujours(TestArbre::TesteClasses635Ou637));
    EXPECT_TRUE(r->RefuseToujours(TestArbre::TesteNoeudAvecPoidsGarde));
    // A test with steps of its own may answer otherwise.
    for (TestArbre test : {TestArbre::NoyauEstLexie189Ou1027, TestArbre::SujetOuImperatifAccepte,
                           TestArbre::SujetOuImperatifAccepteAutre, TestArbre::VerbeLexie741AvecFils52Lexie272Ou301,
                           TestArbre::AnalyseGroupeDeQuantite, TestArbre::TesteModesParticipe, TestArbre::AFilsDroit125,
                           TestArbre::TesteTraits1511_1645_10191, TestArbre::TesteInfinitifA,
                           TestArbre::TesteInfinitifB, TestArbre::TesteInfinitifC, TestArbre::TesteComposeAccorde,
                           TestArbre::IntroducteurEtFils229, TestArbre::TesteFonction21_35_41})
        EXPECT_FALSE(r->RefuseToujours(test)) << static_cast<int>(test);
    EXPECT_TRUE(r->Teste(TestArbre::NoyauEstLexie189Ou1027, noeuds[0], nullptr, 0));
}

TEST_F(ReglesArbre, ACooccurrenceConditionGetsTheMembersAnswer)
{
    // The semantic condition 1645 of a node accepts a proper noun of a
    // place through the library's EstNomPropreDeLieu.
    InstalleServicesArbreSArbre();
    InstalleServicesMotsMot();
    SArbre* lieu = Noeud(68, 7, {S(0, 1811)});
    SArbre* nom = Noeud(45, 7, {S(0, 1811)});
    InstalleServicesReglesArbre(nullptr);
    EXPECT_FALSE(TesteTraitNoeud(lieu, 1645, nullptr, false, 0));
    InstallePredicats();
    EXPECT_TRUE(TesteTraitNoeud(lieu, 1645, nullptr, false, 0));
    EXPECT_FALSE(TesteTraitNoeud(nom, 1645, nullptr, false, 0));
}

TEST_F(ReglesArbre, TheConditionsAskLexeme741WithItsLeftComplement)
{
    // The subject condition (code 0) of a pronoun node of category 112
    // holds, unless the other node is a verb of known lexeme 741 with a
    // left complement of function 52 of known lexeme 272 or 301.
    InstalleServicesArbreSArbre();
    InstalleServicesMotsMot();
    InstalleServicesReglesArbre(nullptr);
    InstallePredicats();
    auto verbe = [&](int32_t complement) {
        SArbre* v = Noeud(151, kL741);
        return noeuds_essai::Avec(tas, v, Noeud(45, complement), 52, 1);
    };
    SArbre* pronom = Noeud(112, 7);
    uint8_t arret = 0;
    EXPECT_TRUE(VerbeLexie741AvecFils52Lexie272Ou301(verbe(kL272), false, false));
    EXPECT_FALSE(TesteCodeSurNoeud(0, 0, 0, pronom, verbe(kL272), &arret, false));
    EXPECT_FALSE(TesteCodeSurNoeud(0, 0, 0, pronom, verbe(kL301), &arret, false));
    EXPECT_TRUE(TesteCodeSurNoeud(0, 0, 0, pronom, verbe(kL154), &arret, false));
    // The entry's argument carries the member's two bools as bits 1 and 2.
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    for (SArbre* v : {verbe(kL272), verbe(kL301), verbe(kL154)})
        for (int argument = 0; argument < 4; ++argument)
            EXPECT_EQ(r->Teste(TestArbre::VerbeLexie741AvecFils52Lexie272Ou301, v, nullptr, argument),
                      VerbeLexie741AvecFils52Lexie272Ou301(v, (argument & 1) != 0, (argument & 2) != 0))
                << argument;
}

TEST_F(ReglesArbre, ANodeReadsAsAPluralByItsNumberOrItsDeterminer)
{
    InstalleServicesReglesArbre(nullptr);
    InstallePredicats();
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    auto nom = [&](uint16_t nombre, int debut = 1) {
        return new (&tas) SArbre(Lis({.nombre = nombre, .debut = debut}), &tas);
    };
    auto pluriel = [&](SArbre* n) { return r->Teste(TestArbre::NoeudPlurielOuTrait1069, n, nullptr, 0); };
    // «des chats»: plural alone; «le chat», «un souris»: singular or both.
    EXPECT_TRUE(pluriel(nom(2)));
    EXPECT_FALSE(pluriel(nom(1)));
    EXPECT_FALSE(pluriel(nom(3)));
    // A determiner of category 55 makes the group plural, another does not.
    for (uint16_t categorie : {55, 53}) {
        SArbre* n = nom(3);
        noeuds_essai::Avec(tas, n, new (&tas) SArbre(Lis({.categorie = categorie}), &tas), 110, 1);
        EXPECT_EQ(pluriel(n), categorie == 55) << categorie;
    }
    EXPECT_FALSE(pluriel(nullptr));
}

TEST_F(ReglesArbre, TheTraits2509To2512OfTheHeadWord)
{
    InstalleServicesReglesArbre(nullptr);
    InstallePredicats();
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    for (uint16_t trait : {2508, 2509, 2510, 2512, 2513}) {
        SArbre* n = new (&tas) SArbre(Lis({.traits = {TraitLexie{0, trait, 0, 255}}}), &tas);
        EXPECT_EQ(r->Teste(TestArbre::TesteTraits2509A2512, n, nullptr, 0), trait >= 2509 && trait <= 2512) << trait;
    }
    EXPECT_FALSE(r->Teste(TestArbre::TesteTraits2509A2512, new (&tas) SArbre(Lis({}), &tas), nullptr, 0));
    EXPECT_FALSE(r->Teste(TestArbre::TesteTraits2509A2512, nullptr, nullptr, 0));
}

TEST_F(ReglesArbre, AVerbTakesASimpleOrACompoundInfinitiveAsItsComplement)
{
    auto verbe = [&](uint16_t modes, uint16_t categorie = 151) {
        return new (&tas) SArbre(Lis({.categorie = categorie, .modes = modes}), &tas);
    };
    auto simple = [&](SArbre* n) { return InfinitifComplementDuVerbe(n, false); };
    auto compose = [&](SArbre* n) { return InfinitifComplementDuVerbe(n, true); };
    // «je veux partir»: the infinitive alone is the simple one.
    SArbre* partir = verbe(16);
    EXPECT_TRUE(simple(partir));
    EXPECT_FALSE(compose(partir));
    // «je pense avoir fini»: the infinitive with its auxiliary child.
    SArbre* fini = noeuds_essai::Avec(tas, verbe(16), verbe(16), fonction::auxiliaire, 1);
    EXPECT_TRUE(compose(fini));
    EXPECT_FALSE(simple(fini));
    // «je veux parti», «je veux pars»: a participle or a finite verb is no
    // infinitive; a verb read in more moods than the infinitive neither.
    for (SArbre* n : {verbe(2, 205), verbe(1), verbe(16 | 1), new (&tas) SArbre(Lis({.categorie = 45}), &tas)}) {
        EXPECT_FALSE(simple(n));
        EXPECT_FALSE(compose(n));
    }
    // An infinitive read as a clause is the clause tests' own.
    SArbre* proposition = verbe(16);
    proposition->MetsCategorie(428);
    EXPECT_FALSE(simple(proposition));
    EXPECT_FALSE(simple(nullptr));
    EXPECT_FALSE(compose(nullptr));
}

// The cooccurrence walks ask the infinitive tests of a verb's complement
// through the services: A the compound infinitive («je pense avoir fini»),
// B the simple one («il faut lire»); a finite verb is neither.
TEST_F(ReglesArbre, TheServicesAnswerTheInfinitiveTestsByTheComplementsForm)
{
    InstalleServicesReglesArbre(nullptr);
    InstallePredicats();
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    auto verbe = [&](uint16_t modes) { return new (&tas) SArbre(Lis({.categorie = 151, .modes = modes}), &tas); };
    SArbre* lire = verbe(16);
    SArbre* fini = noeuds_essai::Avec(tas, verbe(16), verbe(16), fonction::auxiliaire, 1);
    SArbre* lit = verbe(1);
    const struct {
        SArbre* n;
        bool a, b;
    } cas[] = {{lire, false, true}, {fini, true, false}, {lit, false, false}, {nullptr, false, false}};
    for (const auto& c : cas) {
        EXPECT_EQ(r->Teste(TestArbre::TesteInfinitifA, c.n, nullptr, 0), c.a);
        EXPECT_EQ(r->Teste(TestArbre::TesteInfinitifB, c.n, nullptr, 0), c.b);
    }
}

TEST_F(ReglesArbre, TheSemanticTraits1511And1645OfTheHeadWord)
{
    InstalleServicesReglesArbre(nullptr);
    InstallePredicats();
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    auto teste = [&](SArbre* n) { return r->Teste(TestArbre::TesteTraits1511_1645_10191, n, nullptr, 0); };
    // One sense with either trait is enough, in any sense of the word.
    EXPECT_TRUE(teste(Noeud(45, 7, {S(0, 1511)})));
    EXPECT_TRUE(teste(Noeud(68, 7, {S(0, 1811), S(0, 1645)})));
    // Other traits, or none, do not pass.
    EXPECT_FALSE(teste(Noeud(45, 7, {S(0, 1510), S(0, 1646)})));
    EXPECT_FALSE(teste(Noeud(45, 7)));
    EXPECT_FALSE(teste(nullptr));
}

TEST_F(ReglesArbre, TheMembersOfTheTablesAnswerTheOthersStayNeutral)
{
    ReglesArbrePredicats r;
    struct Cas {
        TestArbre test;
        SArbre* noeud;
        bool attendu;
    };
    const Cas cas[] = {
        {TestArbre::NoyauEstLexie115Ou118Ou119, Noeud(108, kL115), true},
        {TestArbre::NoyauEstLexie154Ou285, Noeud(45, kL154), true},
        {TestArbre::NoyauEstLexie154Ou285Ou1056, Noeud(45, kL154), true},
        {TestArbre::NoyauEstLexie673Ou803, Noeud(45, kL154), false},
        {TestArbre::EstNomPropreDeLieu, Noeud(68, 7, {S(0, 1524)}), true},
        {TestArbre::EstNomPropreDeLieu, Noeud(45, 7, {S(0, 1524)}), false},
        // No determiner child: no.
        {TestArbre::DeterminantPeutEtrePluriel, Noeud(53, 7), false},
        // Entries of tests the library does not hold yet: no.
        {TestArbre::AFilsDroit125, Noeud(45, kL189), false},
        // No quantity-group analysis installed: no group.
        {TestArbre::AnalyseGroupeDeQuantite, Noeud(45, kL189), false},
    };
    for (const Cas& c : cas) EXPECT_EQ(r.Teste(c.test, c.noeud, nullptr, 0), c.attendu);
    // A code that is no condition code is satisfied (the condition codes:
    // ConditionCodesOfANodeAndOfAWalkCell).
    EXPECT_TRUE(r.TraitVerifiePourNoeud(Noeud(45, kL189), 1064));
    EXPECT_EQ(r.DonneNoeudQuantifie(Noeud(45, 7), Noeud(45, 7)), nullptr);
    EXPECT_EQ(r.DonneComplementSemantique(Noeud(45, 7)), nullptr);
    EXPECT_FALSE(r.PredicatRattachement(1, Noeud(45, 7), Noeud(45, 7)));
    EXPECT_EQ(r.DonnePredicatTableRattachement(45, 0), nullptr);
}

// A node is asked its condition codes relaxed and without a chain; a walk
// cell, strict, with the records above it.
TEST_F(ReglesArbre, ConditionCodesOfANodeAndOfAWalkCell)
{
    ReglesArbrePredicats r;
    SArbre* nu = Noeud(151, 7);
    SArbre* marque2 = Noeud(151, 7);
    marque2->MetsMarques(0x2);
    const struct {
        const char* quoi;
        SArbre* noeud;
        int code;
        bool attendu;
    } cas[] = {
        {"2585 relaxed without a right subject", nu, 2585, true},
        {"2571 relaxed", nu, 2571, true},
        {"2575 with mark 0x2", marque2, 2575, false},
        {"2580 not an infinitive, not a participle", nu, 2580, false},
        {"a code beyond 16 bits", nu, 65536 + 2575, true},
        {"a negative code", nu, -1, true},
        {"no node", nullptr, 2590, false},
    };
    for (const auto& c : cas) EXPECT_EQ(r.TraitVerifiePourNoeud(c.noeud, c.code), c.attendu) << c.quoi;

    SArbre* racine = Noeud(151, 7);
    SArbre* milieu = Noeud(45, 7);
    SArbre* feuille = Noeud(35, 7);
    const typLien haut{nullptr, racine, 0, 0};
    const typLien entre{&haut, milieu, 52, 0};
    typLien bas{&entre, feuille, 137, 0};
    EXPECT_FALSE(r.TraitVerifiePourCellule(&bas, 2571)) << "no marks 0x180 in the chain";
    EXPECT_FALSE(r.TraitVerifiePourCellule(&bas, 2585)) << "strict: no right subject";
    EXPECT_TRUE(r.TraitVerifiePourCellule(&bas, 2590));
    racine->MetsMarques(0x100);
    EXPECT_TRUE(r.TraitVerifiePourCellule(&bas, 2571)) << "the root's mark 0x100";
    EXPECT_TRUE(r.TraitVerifiePourCellule(&entre, 2571));
    EXPECT_FALSE(r.TraitVerifiePourCellule(nullptr, 2590));
    // A chain deeper than the usual ones.
    std::vector<typLien> chaine(200);
    for (std::size_t i = 0; i < chaine.size(); ++i)
        chaine[i] = typLien{i == 0 ? nullptr : &chaine[i - 1], i == 0 ? racine : milieu, 52, 0};
    EXPECT_TRUE(r.TraitVerifiePourCellule(&chaine.back(), 2571));
    racine->MetsMarques(0);
    EXPECT_FALSE(r.TraitVerifiePourCellule(&chaine.back(), 2571));
}

TEST_F(ReglesArbre, CategoryClassesAndTheCandidateWeight)
{
    ReglesArbrePredicats r;
    for (int categorie : {45, 51, 53, 391, 573, 574})
        for (int classe : {576, 583, 632, 671, 672})
            EXPECT_EQ(r.EstCategorieDeClasse(categorie, classe), EstCategorieDeClasse(categorie, classe));
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    c->Reinitialise();
    const uint8_t avant = c->facteurPoids;
    r.PondereCandidat(50);
    EXPECT_EQ(c->facteurPoids, PoidsPondere(avant, 50));
}

TEST_F(ReglesArbre, ACooccurrenceConditionWeighsTheCandidateThroughTheInstalledRules)
{
    // Condition code 2478 on a node with a right child of function 82
    // weighs the candidate by 85 %: only once the rules' services are in.
    InstalleServicesArbreSArbre();
    InstalleServicesMotsMot();
    SArbre* n = noeuds_essai::Avec(tas, Noeud(45, 7), Noeud(45, 7), 82, 2);
    SArbre* autre = Noeud(51, 7);
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    uint8_t sousListe = 1, continuer = 1;
    InstalleServicesReglesArbre(nullptr);
    c->Reinitialise();
    EXPECT_TRUE(TesteCodeCoocNoeud(n, autre, nullptr, 2478, 0, &sousListe, &continuer, nullptr, nullptr));
    EXPECT_EQ(c->facteurPoids, 128) << "without the rules' services no code is tested";
    InstallePredicats();
    c->Reinitialise();
    EXPECT_TRUE(TesteCodeCoocNoeud(n, autre, nullptr, 2478, 0, &sousListe, &continuer, nullptr, nullptr));
    EXPECT_EQ(c->facteurPoids, 108);
}

// The third infinitive test takes the form read in the infinitive among
// other moods, which the simple and the compound ones leave out; the
// infinitive alone, a finite verb and a clause are not its.
TEST_F(ReglesArbre, TheThirdInfinitiveTestTakesAnInfinitiveReadInOtherMoodsToo)
{
    ReglesArbrePredicats r;
    auto verbe = [&](uint16_t modes) { return new (&tas) SArbre(Lis({.categorie = 151, .modes = modes}), &tas); };
    SArbre* clause = verbe(16 | 1);
    clause->MetsCategorie(428);
    const struct {
        SArbre* n;
        bool attendu;
    } cas[] = {{verbe(16 | 1), true}, {verbe(16 | 32), true}, {verbe(16), false},
               {verbe(1), false},     {clause, false},        {nullptr, false}};
    for (const auto& c : cas) EXPECT_EQ(r.Teste(TestArbre::TesteInfinitifC, c.n, nullptr, 0), c.attendu);
}

// «Après être parti, il a téléphoné.»: the compound with «être» agrees
// its participle with the subject; «après avoir fini» with «avoir» does
// not, nor a simple infinitive.
TEST_F(ReglesArbre, ACompoundWithEtreAgreesItsParticiple)
{
    ReglesArbrePredicats r;
    auto verbe = [&](uint16_t modes) { return new (&tas) SArbre(Lis({.categorie = 151, .modes = modes}), &tas); };
    auto auxiliaire = [&](int32_t lexie) {
        SArbre* a = Noeud(206, lexie);
        a->MetsCategorie(206);
        return a;
    };
    SArbre* parti = noeuds_essai::Avec(tas, verbe(16), auxiliaire(kL185), fonction::auxiliaire, 1);
    SArbre* fini = noeuds_essai::Avec(tas, verbe(16), auxiliaire(kL189), fonction::auxiliaire, 1);
    EXPECT_TRUE(r.Teste(TestArbre::TesteComposeAccorde, parti, nullptr, 0));
    EXPECT_FALSE(r.Teste(TestArbre::TesteComposeAccorde, fini, nullptr, 0));
    EXPECT_FALSE(r.Teste(TestArbre::TesteComposeAccorde, verbe(16), nullptr, 0));
    EXPECT_FALSE(r.Teste(TestArbre::TesteComposeAccorde, nullptr, nullptr, 0));
}

// Code 2533 takes an adverb as its dependant: «il ne vient pas», «il
// travaille vite»; a noun or a verb is none.
TEST_F(ReglesArbre, TheAdverbTestTakesTheDependantsOfTheAdverbCategories)
{
    ReglesArbrePredicats r;
    for (int categorie : {21, 35, 41})
        EXPECT_TRUE(r.Teste(TestArbre::TesteFonction21_35_41, Noeud(151, 7), Noeud(35, 7), categorie)) << categorie;
    for (int categorie : {45, 151, 405, 36, 0})
        EXPECT_FALSE(r.Teste(TestArbre::TesteFonction21_35_41, Noeud(151, 7), Noeud(45, 7), categorie)) << categorie;
}

// «à cause de la pluie»: the group's introducer has its own introducing
// child (function 229); «de la pluie», a simple introducer, has none, nor a
// group without an introducer.
TEST_F(ReglesArbre, ACompoundIntroducerHasItsOwnIntroducingChild)
{
    ReglesArbrePredicats r;
    SArbre* cause = noeuds_essai::Avec(tas, Noeud(4, 7), Noeud(4, 7), 229, 2);
    SArbre* compose = noeuds_essai::Avec(tas, Noeud(45, 7), cause, 223, 1);
    SArbre* simple = noeuds_essai::Avec(tas, Noeud(45, 7), Noeud(4, 7), 223, 1);
    EXPECT_TRUE(r.Teste(TestArbre::IntroducteurEtFils229, compose, nullptr, 0));
    EXPECT_FALSE(r.Teste(TestArbre::IntroducteurEtFils229, simple, nullptr, 0));
    EXPECT_FALSE(r.Teste(TestArbre::IntroducteurEtFils229, Noeud(45, 7), nullptr, 0));
    EXPECT_FALSE(r.Teste(TestArbre::IntroducteurEtFils229, nullptr, nullptr, 0));
}

// «faire du vélo»: a verb's meaning is its direct object's; «une sorte de
// chat»: a noun's is its complement with «de» (function 85). A verb without
// an object, a noun without a complement, have none; the quantified node of
// «beaucoup de livres» is its complement with «de» too.
TEST_F(ReglesArbre, TheSemanticComplementIsTheObjectOrTheComplementWithDe)
{
    ReglesArbrePredicats r;
    auto verbe = [&] { return new (&tas) SArbre(Lis({.categorie = 151, .modes = 16}), &tas); };
    SArbre* velo = Noeud(45, 7);
    SArbre* faire = noeuds_essai::Avec(tas, verbe(), velo, fonction::objetDirect, 2);
    SArbre* chat = Noeud(45, 7);
    SArbre* sorte = noeuds_essai::Avec(tas, Noeud(45, 7), chat, 85, 2);
    EXPECT_EQ(r.DonneComplementSemantique(faire), velo);
    EXPECT_EQ(r.DonneComplementSemantique(sorte), chat);
    EXPECT_EQ(r.DonneComplementSemantique(verbe()), nullptr);
    EXPECT_EQ(r.DonneComplementSemantique(Noeud(45, 7)), nullptr);
    EXPECT_EQ(r.DonneComplementSemantique(nullptr), nullptr);
    SArbre* livres = Noeud(45, 7);
    SArbre* beaucoup = noeuds_essai::Avec(tas, Noeud(35, 7), livres, 85, 2);
    beaucoup->MetsCategorie(511);
    EXPECT_EQ(r.DonneNoeudQuantifie(nullptr, beaucoup), livres);
    EXPECT_EQ(r.DonneNoeudQuantifie(nullptr, Noeud(35, 7)), nullptr);
    EXPECT_EQ(r.DonneNoeudQuantifie(nullptr, nullptr), nullptr);
}

}  // namespace
