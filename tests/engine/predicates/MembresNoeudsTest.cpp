// The head-word tests of a node (generated from the node tables, and those
// written by hand): fixture nodes whose head words, children and masks the
// tests give.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/RegistrePredicats.h"
#include "engine/words/Analex.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/LecturesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

// Known lexemes of the fixtures: index -> lexeme number.
constexpr int32_t kL189 = 9189, kL1027 = 9027, kL1018 = 9018, kL121 = 9121, kL244 = 9244, kL863 = 9863, kL326 = 9326,
                  kL108 = 9108, kL206 = 9206, kL874 = 9874;

// Sense-qualified codes: 11031 is 1930 qualified by 582 (11033: 1932).
SememeLexie S11031()
{
    return S(582, 1930);
}

class MembresNoeuds : public LecturesEssai {
protected:
    MembresNoeuds()
        : LecturesEssai({{189, kL189},
                         {1027, kL1027},
                         {1018, kL1018},
                         {121, kL121},
                         {244, kL244},
                         {863, kL863},
                         {326, kL326},
                         {108, kL108},
                         {206, kL206},
                         {874, kL874}})
    {}
    // A leaf over tokens [debut, fin) whose head word is a reading of the
    // record, with the node category of the word's.
    SArbre* Noeud(uint16_t categorie, std::vector<TraitLexie> traits = {}, std::vector<SememeLexie> sem = {},
                  int32_t noLexie = 7, const char* forme = "mot", int debut = 0, int fin = 1)
    {
        Mot* m = Lecture(categorie, std::move(traits), std::move(sem), noLexie, forme);
        m->MetsDebut(debut);
        m->MetsFin(fin);
        m->MetsPoids(128);
        return new (&tas) SArbre(m, &tas);
    }
    // A leaf whose head word has the number and gender masks given.
    SArbre* Masque(uint16_t categorie, std::vector<TraitLexie> traits, uint16_t nombre, uint16_t genre = 0,
                   int32_t noLexie = 7, int debut = 0)
    {
        MotMasques* m = Masques(categorie, std::move(traits), noLexie);
        m->MetsDebut(debut);
        m->MetsFin(debut + 1);
        m->nombre = nombre;
        m->genre = genre;
        return new (&tas) SArbre(m, &tas);
    }
    // A child left of the head (sorte 1) or right of it (2).
    SArbre* Avec(SArbre* noeud, SArbre* fils, uint16_t fonction, uint8_t sorte)
    {
        return noeuds_essai::Avec(tas, noeud, fils, fonction, sorte);
    }
    // Two conjuncts joined by a coordinator of category 167.
    Coordonnant* Coordination(SArbre* a, SArbre* b)
    {
        return noeuds_essai::Coordination(tas, a, Noeud(167, {}, {}, 7, "et", a->DonneFin(), a->DonneFin() + 1), b);
    }
};

TEST_F(MembresNoeuds, KnownLexemeTestsApplyToTheHeadWord)
{
    struct Cas {
        const char* quoi;
        bool (*membre)(SArbre*);
        int32_t noLexie;
        bool attendu;
    };
    const Cas cas[] = {
        {"189 of 189 or 1027", &NoyauEstLexie189Ou1027, kL189, true},
        {"1027 of 189 or 1027", &NoyauEstLexie189Ou1027, kL1027, true},
        {"another lexeme", &NoyauEstLexie189Ou1027, kL121, false},
        {"the chain through the shorter member", &NoyauEstLexie189_1027Ou286, kL1027, true},
        {"the gapped conjunct's last word", &NoyauEstLexie108_874_876, kL874, true},
        {"the gapped conjunct's last word, another lexeme", &NoyauEstLexie108_874_876, kL189, false},
        {"lexeme 121 whatever its number", &NoyauEstLexie121OuLexie1018Pluriel, kL121, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(c.membre(Noeud(45, {}, {}, c.noLexie)), c.attendu);
        EXPECT_FALSE(c.membre(nullptr));
    }
    // The gapped-coordination completion and the member are one function.
    EXPECT_EQ(&NoyauEstLexie108_874_876, &EstMotFinEllipse);
}

TEST_F(MembresNoeuds, NodeMasksAreComparedExactlyOrByBit)
{
    // Lexeme 1018 asks for a number of exactly 2: 3 (both) fails.
    EXPECT_TRUE(NoyauEstLexie121OuLexie1018Pluriel(Masque(45, {}, 2, 0, kL1018)));
    EXPECT_FALSE(NoyauEstLexie121OuLexie1018Pluriel(Masque(45, {}, 3, 0, kL1018)));
    // Number has bit 1: 3 passes, 2 fails.
    EXPECT_TRUE(Pronom108SingulierHorsFonction263(Masque(108, {}, 3), 7));
    EXPECT_FALSE(Pronom108SingulierHorsFonction263(Masque(108, {}, 2), 7));
    EXPECT_FALSE(Pronom108SingulierHorsFonction263(Masque(108, {}, 1), 263));
    EXPECT_FALSE(Pronom108SingulierHorsFonction263(nullptr, 7));
    // Trait 1066 with a number mask equal to the code: 3 matches neither.
    for (uint16_t code : {1, 2}) {
        EXPECT_TRUE(NoyauATrait1066EtNombre(Masque(53, {T(1066)}, code), code));
        EXPECT_FALSE(NoyauATrait1066EtNombre(Masque(53, {T(1066)}, 3), code));
        EXPECT_FALSE(NoyauATrait1066EtNombre(nullptr, code));
    }
    EXPECT_FALSE(NoyauATrait1066EtNombre(Masque(53, {}, 1), 1));
    EXPECT_TRUE(NoyauEstPronom148SingulierNonFeminin(Masque(148, {}, 1, 1)));
    EXPECT_FALSE(NoyauEstPronom148SingulierNonFeminin(Masque(148, {}, 1, 2)));
}

// A masculine singular determiner of trait 1066 without mark 4: the word's
// category, the node's exact masks and the mark.
TEST_F(MembresNoeuds, TheMasculineSingularDeterminerWithoutMark4)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        uint16_t nombre, genre;
        uint8_t marques;
        bool attendu;
    } cas[] = {
        {"le", 53, {T(1066)}, 1, 1, 0, true},
        {"la", 53, {T(1066)}, 1, 2, 0, false},
        {"les", 53, {T(1066)}, 2, 1, 0, false},
        {"gender open", 53, {T(1066)}, 1, 3, 0, false},
        {"without trait 1066", 53, {T(1064)}, 1, 1, 0, false},
        {"a pronoun of trait 1066", 108, {T(1066)}, 1, 1, 0, false},
        {"mark 4", 53, {T(1066)}, 1, 1, 16, false},
        {"marks 0 and 2", 53, {T(1066)}, 1, 1, 5, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* n = Masque(c.categorie, c.traits, c.nombre, c.genre);
        static_cast<MotMasques*>(n->DonneNoyau())->MetsMarquesEtSorte(c.marques, 0);
        EXPECT_EQ(EstDeterminantATrait1066MasculinSingulierSansBit277(n), c.attendu);
    }
    EXPECT_FALSE(EstDeterminantATrait1066MasculinSingulierSansBit277(nullptr));
}

TEST_F(MembresNoeuds, CodeArgumentsAreTestedBeforeTheWord)
{
    SArbre* n = Noeud(45, {}, {}, kL244);
    EXPECT_TRUE(NoyauEstLexie244SiCode3(n, 3));
    for (uint16_t code : {0, 2, 4, 263}) EXPECT_FALSE(NoyauEstLexie244SiCode3(n, code));
    EXPECT_FALSE(NoyauEstLexie244SiCode3(Noeud(45), 3));
    EXPECT_TRUE(NoyauEstPronom148_149Ou108HorsFonction263(Noeud(108), 5));
    EXPECT_FALSE(NoyauEstPronom148_149Ou108HorsFonction263(Noeud(108), 263));
    EXPECT_TRUE(NoyauEstPronom148_149Ou108HorsFonction263(Noeud(149), 263));
}

TEST_F(MembresNoeuds, SemanticTraitsOfTheHeadWord)
{
    const std::vector<SememeLexie> neuf = {S(0, 1532), S(0, 1692), S(0, 1783), S(0, 1726), S(0, 1524),
                                           S(0, 1811), S(0, 1647), S(0, 1645), S(0, 1511)};
    EXPECT_TRUE(NoyauAToutesClassesDeNomPropre(Noeud(68, {}, neuf)));
    std::vector<SememeLexie> huit = neuf;
    huit.pop_back();
    EXPECT_FALSE(NoyauAToutesClassesDeNomPropre(Noeud(68, {}, huit)));
    EXPECT_FALSE(NoyauAToutesClassesDeNomPropre(Noeud(68)));
    // A head word marked as a proper-noun class (indicators 33 to 36) hides
    // the nine traits from the head-word tests, whichever of the four marks
    // it.
    ASSERT_TRUE(NoyauSemantique1726_1783OuTrait1213(Noeud(68, {}, {S(0, 1783)}, 7, "Marie")));
    for (int bit = 33; bit <= 36; ++bit) {
        SArbre* classe = Noeud(68, {}, neuf);
        classe->DonneNoyau()->MetsIndicateurs(uint64_t{1} << bit, true);
        EXPECT_FALSE(NoyauAToutesClassesDeNomPropre(classe)) << bit;
        SArbre* prenom = Noeud(68, {}, {S(0, 1783)}, 7, "Marie");
        prenom->DonneNoyau()->MetsIndicateurs(uint64_t{1} << bit, true);
        EXPECT_FALSE(NoyauSemantique1726_1783OuTrait1213(prenom)) << bit;
    }

    EXPECT_TRUE(NoyauEstNom45ASemantique1717Sans1703(Noeud(45, {}, {S(0, 1717)})));
    EXPECT_FALSE(NoyauEstNom45ASemantique1717Sans1703(Noeud(45, {}, {S(0, 1717), S(0, 1703)})));
    EXPECT_FALSE(NoyauEstNom45ASemantique1717Sans1703(Noeud(51, {}, {S(0, 1717)})));

    EXPECT_TRUE(EstNomPropreDeLieu(Noeud(68, {}, {S(0, 1647)}, 7, "Ré")));
    EXPECT_FALSE(EstNomPropreDeLieu(Noeud(45, {}, {S(0, 1647)})));
    EXPECT_TRUE(EstNomPropreDeLieuOuAstre(Noeud(45, {}, {S(0, 1774)})));
}

TEST_F(MembresNoeuds, SensesOf11031AndTheirExclusions)
{
    struct Cas {
        const char* quoi;
        std::vector<SememeLexie> sem;
        bool accepte;
        bool attendu;
    };
    const Cas cas[] = {
        {"11031 alone", {S11031()}, false, true},
        {"without 11031", {S(0, 1700)}, true, false},
        {"an excluded trait", {S11031(), S(0, 1925)}, false, false},
        {"an excluded trait, accepted", {S11031(), S(0, 1925)}, true, true},
        {"the 582 sense of 1638", {S11031(), S(582, 1638)}, false, false},
        {"the 581 sense of 1722", {S11031(), S(581, 1722)}, false, false},
        {"the last coded exclusion, 11033", {S11031(), S(582, 1932)}, false, false},
        {"a sense outside the exclusions", {S11031(), S(0, 1700)}, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(NoyauPeutAvoirSemantique11031HorsExclusions(Noeud(45, {}, c.sem), c.accepte), c.attendu);
    }
    EXPECT_FALSE(NoyauPeutAvoirSemantique11031HorsExclusions(nullptr, true));
}

// The one pass over the senses answers as the word's own semantic queries
// asked code by code: 11031, then each exclusion (the 581/582 pairs as the
// two qualified codes), for a word with 11031 and any one sense more, plain
// or qualified, over the whole semantic range.
TEST_F(MembresNoeuds, TheOnePassOver11031AgreesWithTheCodeByCodeQueries)
{
    const int exclusions[] = {1925,  11026, 10471, 1942,  1934,  11035, 10480, 1754,  1536,  1722,  1670, 1948,
                              11049, 10494, 10660, 11020, 11023, 10868, 11033, 10739, 10184, 10823, 10268};
    long vrais = 0, acceptes = 0;
    for (int16_t q : {0, 581, 582})
        for (uint16_t b = 1454; b <= 2008; ++b) {
            for (bool avecCible : {true, false}) {
                std::vector<SememeLexie> sem{S(q, b)};
                if (avecCible) sem.push_back(S11031());
                SArbre* n = Noeud(45, {}, sem);
                const Mot* mot = n->DonneNoyau();
                bool attendu = mot->ATraitSemantiqueQualifie(11031, 0);
                const bool accepte = attendu;
                for (int code : exclusions)
                    if (mot->ATraitSemantiqueQualifie(static_cast<uint16_t>(code), 0)) attendu = false;
                SCOPED_TRACE(std::to_string(q) + "/" + std::to_string(b));
                ASSERT_EQ(NoyauPeutAvoirSemantique11031HorsExclusions(n, false), attendu);
                ASSERT_EQ(NoyauPeutAvoirSemantique11031HorsExclusions(n, true), accepte);
                vrais += attendu ? 1 : 0;
                acceptes += accepte ? 1 : 0;
            }
        }
    // Most single senses leave 11031 standing; some exclude it.
    EXPECT_GT(vrais, 0);
    EXPECT_LT(vrais, acceptes);
}

TEST_F(MembresNoeuds, TheGroupFlagIsWrittenOnlyFor1750)
{
    // A sentinel that the member must leave alone unless the head can have
    // 1750.
    bool vu = false;
    EXPECT_TRUE(NoyauASemantiqueDeGroupe1750(Noeud(45, {}, {S(0, 1750)}), &vu));
    EXPECT_TRUE(vu);
    for (const std::vector<SememeLexie>& sem :
         {std::vector<SememeLexie>{S11031()}, {S(0, 1492)}, {S(0, 1890)}, std::vector<SememeLexie>{}}) {
        const bool attendu = !sem.empty();
        // Either value of the flag stays as it was: the member never
        // clears it.
        for (bool avant : {false, true}) {
            bool sentinelle = avant;
            EXPECT_EQ(NoyauASemantiqueDeGroupe1750(Noeud(45, {}, sem), &sentinelle), attendu);
            EXPECT_EQ(sentinelle, avant);
        }
    }
    // Already set, it stays set for 1750.
    vu = true;
    EXPECT_TRUE(NoyauASemantiqueDeGroupe1750(Noeud(45, {}, {S(0, 1750)}), &vu));
    EXPECT_TRUE(vu);
    for (bool avant : {false, true}) {
        bool sentinelle = avant;
        EXPECT_FALSE(NoyauASemantiqueDeGroupe1750(nullptr, &sentinelle));
        EXPECT_EQ(sentinelle, avant);
    }
}

TEST_F(MembresNoeuds, ALowerCaseWordIsNeverAFamilyNameOrFirstName)
{
    EXPECT_TRUE(NoyauSemantique1726_1783OuTrait1213(Noeud(68, {}, {S(0, 1726)}, 7, "Martin")));
    EXPECT_FALSE(NoyauSemantique1726_1783OuTrait1213(Noeud(68, {}, {S(0, 1726)}, 7, "martin")));
    EXPECT_TRUE(NoyauSemantique1726_1783OuTrait1213(Noeud(45, {T(1213)}, {}, 7, "Loire")));
}

TEST_F(MembresNoeuds, TheExclusiveTraitClasses)
{
    SArbre* deux = Noeud(35, {T(1036), T(1037)});
    EXPECT_FALSE(NoyauEstAdverbe35ATrait1036SansTraitsExclus(deux));
    EXPECT_FALSE(NoyauATrait1037SansTraitsExclus(deux));
    EXPECT_TRUE(NoyauEstAdverbe35ATrait1036SansTraitsExclus(Noeud(35, {T(1036)})));
    EXPECT_FALSE(NoyauEstAdverbe35ATrait1036SansTraitsExclus(Noeud(45, {T(1036)})));
    EXPECT_TRUE(NoyauATrait1037SansTraitsExclus(Noeud(45, {T(1037)})));
    EXPECT_FALSE(NoyauATrait1015SansTraitsExclus(Noeud(45, {T(1015)}, {S(0, 1677)})));
    EXPECT_TRUE(NoyauASemantique1677SansTraitsExclus(Noeud(45, {}, {S(0, 1677)})));
    EXPECT_FALSE(NoyauASemantique1677SansTraitsExclus(Noeud(45, {}, {S(0, 1677), S(0, 1862)})));
    EXPECT_FALSE(NoyauASemantique1677SansTraitsExclusHorsLexie206(Noeud(45, {}, {S(0, 1677)}, kL206)));
    EXPECT_TRUE(NoyauASemantique1862SansTraitsExclus(Noeud(45, {}, {S(0, 1862)})));
}

TEST_F(MembresNoeuds, TheDeterminerTraitMapper)
{
    struct Cas {
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        uint16_t attendu;
    };
    const Cas cas[] = {
        {53, {T(1064), T(1066)}, 1064},
        {53, {T(1066), T(1064)}, 1064},
        {53, {T(1072), T(1068)}, 1068},
        {53, {T(1072)}, 1072},
        {53, {}, 0},
        {45, {T(1064)}, 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(DonneTraitDeterminant(Noeud(c.categorie, c.traits)), c.attendu);
    EXPECT_EQ(DonneTraitDeterminant(nullptr), 0);
    // A head word without morphology has no value of trait 442.
    EXPECT_FALSE(NoyauATrait1072EtTrait442DeValeur32(Noeud(53, {T(1072)})));
}

TEST_F(MembresNoeuds, ChildTestsTakeTheFirstChildOfTheFunction)
{
    // Known lexeme 863 with a left child of function 18 (lexeme 326) that
    // ends where the node begins.
    auto tete = [&] { return Noeud(51, {}, {}, kL863, "mot", 1, 2); };
    SArbre* adjacent = Avec(tete(), Noeud(35, {}, {}, kL326, "mot", 0, 1), 18, 1);
    EXPECT_TRUE(NoyauEstLexie863AvecFilsGauche18Ou95Adjacent(adjacent));
    EXPECT_TRUE(NoyauEstLexie863SansComplementDroit(adjacent, false));
    SArbre* autreLexie = Avec(tete(), Noeud(35, {}, {}, kL189, "mot", 0, 1), 18, 1);
    EXPECT_FALSE(NoyauEstLexie863AvecFilsGauche18Ou95Adjacent(autreLexie));
    SArbre* subordonnant = Avec(tete(), Noeud(171, {}, {}, 7, "mot", 0, 1), 95, 1);
    EXPECT_TRUE(NoyauEstLexie863AvecFilsGauche18Ou95Adjacent(subordonnant));
    EXPECT_FALSE(NoyauEstLexie863AvecFilsGauche18Ou95Adjacent(tete()));
    // A right complement of function 82 refuses.
    SArbre* complete =
        Avec(Avec(tete(), Noeud(35, {}, {}, kL326, "mot", 0, 1), 18, 1), Noeud(45, {}, {}, 7, "mot", 2, 3), 82, 2);
    EXPECT_FALSE(NoyauEstLexie863SansComplementDroit(complete, false));

    // A right child of function 41 and its side.
    SArbre* droite = Avec(Noeud(45, {}, {S(0, 1711)}), Noeud(45, {}, {}, 7, "mot", 1, 2), 41, 2);
    EXPECT_TRUE(NoyauASemantique1711Ou1828AvecFilsDroit41(droite));
    SArbre* gauche = Avec(Noeud(45, {}, {S(0, 1711)}, 7, "mot", 1, 2), Noeud(45), 41, 1);
    EXPECT_FALSE(NoyauASemantique1711Ou1828AvecFilsDroit41(gauche));
    EXPECT_TRUE(NoyauSemantique1664Ou1711AvecComplements(droite));
    EXPECT_FALSE(NoyauSemantique1664Ou1711AvecComplements(
        Avec(Avec(Noeud(45, {}, {S(0, 1711)}), Noeud(45, {}, {}, 7, "mot", 1, 2), 41, 2),
             Noeud(45, {}, {}, 7, "mot", 2, 3), 36, 2)));
}

TEST_F(MembresNoeuds, ACoordinationAnswersThroughItsConjuncts)
{
    Coordonnant* avec = Coordination(Noeud(45, {T(2013)}, {}, 7, "mot", 0, 1), Noeud(45, {}, {}, 7, "mot", 2, 3));
    ASSERT_TRUE(avec->EstCoordination());
    EXPECT_TRUE(ATrait2013OuCoordonne(avec));
    Coordonnant* sans = Coordination(Noeud(45, {}, {}, 7, "mot", 0, 1), Noeud(45, {}, {}, 7, "mot", 2, 3));
    EXPECT_FALSE(ATrait2013OuCoordonne(sans));
    // A coordination is judged only through its conjuncts: its own head word
    // with trait 2013 does not count.
    Coordonnant* teteSeule = Coordination(Noeud(45, {}, {}, 7, "mot", 0, 1), Noeud(45, {}, {}, 7, "mot", 2, 3));
    teteSeule->MetsNoyau(Lecture(45, {T(2013)}, {}, 7, "mot"));
    ASSERT_TRUE(teteSeule->DonneNoyau()->ATrait(2013));
    EXPECT_FALSE(ATrait2013OuCoordonne(teteSeule));
    EXPECT_TRUE(ATrait2013OuCoordonne(Noeud(45, {T(2013)})));
    EXPECT_FALSE(ATrait2013OuCoordonne(nullptr));
    EXPECT_TRUE(ATrait1268_2115_2107OuCoordonne(
        Coordination(Noeud(45, {}, {}, 7, "mot", 0, 1), Noeud(45, {T(2115)}, {}, 7, "mot", 2, 3))));
    // The conjunct tests of lexeme 863 read conjuncts only of a coordination.
    // Lexeme 863 with its adjacent left child, singular.
    auto singulier = [&](int debut) {
        SArbre* n = Masque(51, {}, 1, 0, kL863, debut + 1);
        return Avec(n, Noeud(35, {}, {}, kL326, "mot", debut, debut + 1), 18, 1);
    };
    SArbre* autre = Noeud(45, {}, {}, 7, "mot", 5, 6);
    // No coordination among the two: the node's own test.
    EXPECT_TRUE(UnCoordonneEstLexie863SansComplementDroit(singulier(0), autre));
    EXPECT_FALSE(UnCoordonneEstLexie863SansComplementDroit(autre, singulier(0)));
    // The other node is a coordination: its conjuncts, else the node.
    Coordonnant* c = Coordination(Noeud(45, {}, {}, 7, "mot", 0, 1), singulier(2));
    EXPECT_TRUE(UnCoordonneEstLexie863SansComplementDroit(autre, c));
    EXPECT_TRUE(UnCoordonneEstLexie863SansComplementDroit(c, autre));
    EXPECT_FALSE(UnCoordonneEstLexie863SansComplementDroit(autre, sans));
    // Plural: the bool of the conjunct test asks for number 1.
    EXPECT_FALSE(UnCoordonneEstLexie863SansComplementDroit(
        Avec(Masque(51, {}, 2, 0, kL863, 1), Noeud(35, {}, {}, kL326, "mot", 0, 1), 18, 1), autre));
    EXPECT_FALSE(UnCoordonneEstLexie863SansComplementDroit(nullptr, nullptr));
}

TEST_F(MembresNoeuds, TheSkillGatedTraitReadsTheSettingsAtEveryCall)
{
    // The settings of the sentence: those of the current analyser.
    InstallePredicats();
    Analyseur a;
    a.Initialise();
    ASSERT_NE(a.DonneAnalex(), nullptr);
    _Reglages reglages;
    MetsReglagesParDefaut(reglages);
    reglages.auteur.habilete = 1;
    reglages.auteur.nonFrancophone = 0;
    a.DonneAnalex()->MetsReglages(&reglages);
    Analyseur::Courant courant(&a);
    SArbre* valeur4 = Noeud(45, {T(2683, 3004)});
    EXPECT_TRUE(NoyauATrait2681a2684SelonHabilete(valeur4));
    EXPECT_FALSE(NoyauATrait2681a2684SelonHabilete(Noeud(45, {T(2683, 3003)})));
    // Only the first of 2683, 2682, 2684 that the word has is read.
    EXPECT_FALSE(NoyauATrait2681a2684SelonHabilete(Noeud(45, {T(2683, 3003), T(2682, 3004)})));
    EXPECT_TRUE(NoyauATrait2681a2684SelonHabilete(Noeud(45, {T(2682, 3004)})));
    EXPECT_TRUE(NoyauATrait2681a2684SelonHabilete(Noeud(45, {T(2671)})));
    EXPECT_FALSE(NoyauATrait2681a2684SelonHabilete(Noeud(45, {T(2681), T(135)})));
    EXPECT_FALSE(NoyauATrait2681a2684SelonHabilete(Noeud(45, {T(2681), T(2056)})));
    reglages.auteur.habilete = 0;
    EXPECT_FALSE(NoyauATrait2681a2684SelonHabilete(valeur4));
    reglages.auteur.habilete = 2;
    reglages.auteur.nonFrancophone = 1;
    EXPECT_FALSE(NoyauATrait2681a2684SelonHabilete(valeur4));
    a.DonneAnalex()->MetsReglages(nullptr);
}

TEST_F(MembresNoeuds, TheNodeTablesAreInscribedAtStartUp)
{
    InstallePredicats();
    const MembrePredicat* m = ChercheMembrePredicat("NoyauEstLexie189Ou1027");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->forme, FormePredicat::Noeud);
    EXPECT_EQ(reinterpret_cast<bool (*)(SArbre*)>(m->adresse), &NoyauEstLexie189Ou1027);
    const MembrePredicat* alias = ChercheMembrePredicat("NoyauEstLexie108_874_876");
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(reinterpret_cast<bool (*)(SArbre*)>(alias->adresse), &EstMotFinEllipse);
    ASSERT_NE(ChercheMembrePredicat("NoyauEstLexie244SiCode3"), nullptr);
    EXPECT_EQ(ChercheMembrePredicat("NoyauEstLexie244SiCode3")->forme, FormePredicat::NoeudCode);
    // The word tests stay where they were.
    EXPECT_NE(ChercheMembreMot("MotEstLexie189"), nullptr);
}

}  // namespace
