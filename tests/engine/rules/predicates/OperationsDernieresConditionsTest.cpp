// The word and node operations that the last rule conditions and the
// attachment predicates read: every name they use resolves to one
// declaration or one entry of the name map of OperationsConditions.h, and
// the operations added for them, on fixture nodes.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/parse/AnalyseurCoocs.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/rules/predicates/OperationsConditions.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

// ---------------------------------------------------------------------------
// Names

// The code names the map gives, each taken by its address: this compiles
// only while each names one declaration.
template <auto>
constexpr bool kDeclare = true;
static_assert(kDeclare<&Mot::DonneOctetLexie0> && kDeclare<&Mot::DonneOctetLexie1> &&
              kDeclare<&Mot::DonneOctetLexie2> && kDeclare<&Mot::ChercheLectureSatisfaisant> &&
              kDeclare<&Mot::ChercheMotApres> && kDeclare<&Mot::FinitParMent> && kDeclare<&Mot::EstNombreDeLongueur> &&
              kDeclare<&Mot::ANiveau3> && kDeclare<&Mot::ANiveau5> && kDeclare<&Mot::EstNombreEcrit> &&
              kDeclare<&Mot::EstNombreDeLongueur4Ou2> && kDeclare<&Mot::EstParticipeFinaleConsonne> &&
              kDeclare<&Mot::FormeLexieContient> && kDeclare<&Mot::FormeLexieContientEspace> &&
              kDeclare<&Mot::FormeLexieContientTrait> && kDeclare<&Mot::EstMarqueG> && kDeclare<&Mot::DonneNiveau> &&
              kDeclare<&Mot::ChercheAutreLectureRelative>);
static_assert(kDeclare<&Coordonnant::ADependantPartageADroite> && kDeclare<&Coordonnant::ADependantPartageAGauche> &&
              kDeclare<&Coordonnant::DonneNbCoordonnes> && kDeclare<&Coordonnant::TousCoordonnesSatisfontAvec> &&
              kDeclare<&Coordonnant::DonneDernierCoordonne> && kDeclare<&Coordonnant::UnCoordonneSatisfait>);
static_assert(kDeclare<&SArbre::AccepteCooccurrenceDuNoyau> && kDeclare<&SArbre::AFilsDroitDeFonctionEtCategorie> &&
              kDeclare<&SArbre::AMotEnglobant> && kDeclare<&SArbre::AppelleCondition> &&
              kDeclare<&SArbre::BordDroitNonMarqueSatisfaitAvec> && kDeclare<&SArbre::BordDroitSatisfaitAvec> &&
              kDeclare<&SArbre::BordDroitSatisfaitAvecNoeud> && kDeclare<&SArbre::BordDroitSatisfaitCode> &&
              kDeclare<&SArbre::CategoriesFilsDroitsParmiV> && kDeclare<&SArbre::CategoriesFilsGauchesVerbeParmiV> &&
              kDeclare<&SArbre::CategoriesFilsGauchesParmiV> && kDeclare<&SArbre::BordGaucheSatisfait> &&
              kDeclare<&SArbre::BordGaucheSatisfaitAvecNoeud> && kDeclare<&SArbre::BordGaucheSatisfaitCode> &&
              kDeclare<&SArbre::BordGaucheSatisfaitAvecNoeudEtCode> &&
              kDeclare<&SArbre::ChercheDescendantDroitDeFonction> && kDeclare<&SArbre::ChercheADroite> &&
              kDeclare<&SArbre::ChercheMotPrecedentAvec> && kDeclare<&SArbre::ChercheNoeudDeRattachement> &&
              kDeclare<&SArbre::ChercheBordDroitSatisfaisant> && kDeclare<&SArbre::NombreFilsDroitsDeFonctionEgal> &&
              kDeclare<&SArbre::CompteMotsADroite> && kDeclare<&SArbre::AttacheParCooccurrenceSelonRegle> &&
              kDeclare<&SArbre::DonneDernierFilsDroitSiFonction> && kDeclare<&SArbre::DonneFilsDroitDrapeau2> &&
              kDeclare<&SArbre::DonneFilsGaucheSatisfaisantCode> && kDeclare<&SArbre::DonneFilsSatisfaisantCode> &&
              kDeclare<&SArbre::DonneFonctionPremierDependant> && kDeclare<&SArbre::DonneFilsGaucheDeRang> &&
              kDeclare<&SArbre::DonneTemps> && kDeclare<&SArbre::ADrapeauCoordination5> &&
              kDeclare<&SArbre::EstCoordinationDeSorte1> && kDeclare<&SArbre::EstParticipePasseSeul> &&
              kDeclare<&SArbre::VerifieConditionRegle> && kDeclare<&SArbre::ChercheCooccurrenceAvec> &&
              kDeclare<&SArbre::FilsDroitsTousAdmis> && kDeclare<&SArbre::NAQueDesFilsGauchesDeterminants> &&
              kDeclare<&SArbre::AIndicateur34> && kDeclare<&SArbre::AIndicateur35> &&
              kDeclare<&SArbre::NoyauEstMarqueG> && kDeclare<&SArbre::SatisfaitAvec> &&
              kDeclare<&SArbre::UnFilsDroitSatisfaitCodeDansSousArbre> &&
              kDeclare<&SArbre::UnFilsDroitSatisfaitAvecCode> && kDeclare<&SArbre::UnFilsGaucheSatisfaitAvecCode> &&
              kDeclare<&SArbre::CompteJetonsAvant> && kDeclare<&SArbre::EstDetacheOuEnDebut> &&
              kDeclare<&SArbre::CommenceParSonVerbe> && kDeclare<&SArbre::DonneIndicateursNoeud> &&
              kDeclare<&SArbre::DonneFilsDeFonctionEtMarques> && kDeclare<&SArbre::DonneFilsGaucheSatisfaisant>);
static_assert(kDeclare<&AAutreLectureMarquee> && kDeclare<&DonneCodeSemantique> &&
              kDeclare<&PremierElementSatisfaitAvecFonction> && kDeclare<&PremierFilsDroitCommencePar> &&
              kDeclare<&RelationCoocOuverte> && kDeclare<&EssaieCooccurrences> && kDeclare<&NoyauEstLexie110Ou185> &&
              kDeclare<&EstIleOuRegionPlurielle> && kDeclare<&EstNomDeRegionMasculin> &&
              kDeclare<&NoyauEstLocaliteOuIleSinguliere>);
static_assert(std::is_same_v<decltype(EtatCandidat::indicateursRegle), uint16_t> &&
              std::is_same_v<decltype(EtatCandidat::drapeauxAnalyseur), uint32_t>);

// The map of OperationsConditions.h as one line of text, comment marks
// taken out.
std::string TexteDuPlan()
{
    std::ifstream f(ELVORIN_EN_TETE_OPERATIONS);
    std::string ligne, texte;
    while (std::getline(f, ligne)) {
        if (ligne.rfind("//", 0) != 0) continue;
        texte += ' ';
        texte += ligne.substr(ligne.size() > 2 && ligne[2] == ' ' ? 3 : 2);
    }
    return texte;
}

// How many times the name opens a map entry: "name:", "name =" or "name,"
// (a list that one entry closes).
int EntreesDe(const std::string& plan, const std::string& nom)
{
    const std::regex entree("(^|[ ;(])" + nom + "( =|:|,| and )");
    return static_cast<int>(std::distance(std::sregex_iterator(plan.begin(), plan.end(), entree), {}));
}

TEST(NomsDernieresConditions, EveryNameOfTheShareHasOneMapEntry)
{
    const std::string plan = TexteDuPlan();
    ASSERT_FALSE(plan.empty()) << ELVORIN_EN_TETE_OPERATIONS;
    // The names the conditions and predicates use, as they write them.
    const std::vector<std::string> noms = {
        // Words.
        "ADrapeauLexie0", "ADrapeauLexie1", "ADrapeauLexie2", "ChercheAutreLectureRelative",
        "ChercheLectureSatisfaisant", "ChercheMotSuivantLointain", "DonnePoidsTrait", "EstAdverbeEnMent",
        "EstCategorie71Ou100DeLongueur", "EstNiveau3", "EstNiveau5", "EstNombreAutreQueUn", "EstNombreDe4Ou2Caracteres",
        "EstParticipeConvenant", "FormeCanoniqueContient", "FormeCanoniqueContientEspace", "LexieContientTiret",
        "EstMarqueG",
        // Coordinations.
        "ADependantPartageADroite", "ADependantPartageAGauche", "APlusDeDeuxConjoints", "DonneDernierCoordonne",
        "EstDernierConjointEvalue", "TousLesCoordonnesSatisfont", "UnCoordonneSatisfait",
        // Nodes.
        "AAutreLecture", "AAutreLectureRelativeMemeFin", "AccepteCooccurrenceDuNoyau", "ACooccurrence",
        "AFilsFinalDeFonctionEtCategorie", "ALectureEnglobante", "AMarques", "AppelleConditionRegle",
        "BordDroitNonMarqueSatisfaitAvec", "BordDroitSatisfait", "BordDroitSatisfaitAvec",
        "BordDroitSatisfaitAvecNoeud", "BordDroitSatisfaitSelonFonction", "CategoriesFilsDroitsParmiV",
        "CategoriesFilsGauchesParmiV", "CategoriesFilsGauchesTousParmiV", "ChaineGaucheSatisfait",
        "ChaineGaucheSatisfaitAvecNoeud", "ChaineGaucheSatisfaitSelonFonction", "ChercheDependantDroitFinalDeFonction",
        "ChercheDescendantDroit", "ChercheMotPrecedentAvec", "ChercheNoeudDeRattachement", "ChercheSurBordDroit",
        "CommenceParVirgule", "CompteFilsDroitsDeFonction", "CompteMots", "CompteMotsApresFils", "CompteMotsDroits",
        "ConstruitNoeudDeCooc", "DernierDependantDeFonction", "DernierMotEstCategorie", "DonneDernierNoeud",
        "DonneDescendantDeFonction", "DonneFilsDeFonctionEtMarques", "DonneFilsDroitDrapeau2",
        "DonneFilsGaucheSatisfaisant", "DonneFilsInitialSatisfaisantSelonFonction",
        "DonneFilsSatisfaisantSelonFonction", "DonneFinNoyau", "DonneNiemeFilsGauche", "DonneTempsVerbe", "EstCardinal",
        "EstCoordinationDrapeau20", "EstCoordinationSorte1", "EstParticipePasseSeul", "EvalueConditionRegle",
        "FinitLaPhrase", "FinitParVirgule", "IntersecteCooccurrences", "NAQueDesDependantsDroitsMarques",
        "NAQueDesFilsGauchesDeterminants", "NoyauAIndicateur34", "NoyauAIndicateur35", "NoyauEstMarqueG",
        "NoyauPasseTestLexical", "PremierMotEstCategorie", "PremierNoeudSatisfait", "Satisfait", "SatisfaitAvec",
        "SatisfaitAvecArguments", "UnDescendantDroitSatisfaitSelonFonction", "UnDescendantSatisfait",
        "UnFilsDroitSatisfait", "UnFilsDroitSatisfaitSelonFonction", "UnFilsGaucheSatisfait",
        "UnFilsGaucheSatisfaitSelonFonction", "UnFilsSatisfaitAvec",
        // Free node tests.
        "AAutreLectureMarquee", "DonneCodeSemantique", "PremierElementSatisfaitAvecFonction",
        "PremierFilsDroitCommencePar", "RelationCoocOuverte", "AppliqueRegleCooc", "DonneAnalyseurCourant",
        "DonneFonctionPremierDependant", "DonneNombreDeMotsAvant", "EstIncisePonctueeOuFrontiere",
        "NoyauEstLexie110Ou185", "NoyauVerbalCommenceLeNoeud", "EstIleOuRegionPlurielle", "EstNomDeRegionMasculin",
        "NoyauEstLocaliteOuIleSinguliere",
        // Candidate and pair.
        "maCategorieCandidat", "mesIndicateursCandidat", "mesIndicateursPhrase", "mesIndicateursRegle",
        "mesMarquesCandidat", "mesMarquesRetireesCandidat", "mesMarquesSecondairesCandidat",
        "mesMarquesSecondairesRetireesCandidat", "mesRelationsCoocPaire", "monIndicateurPaire", "monPoidsCandidat",
        // Lexicon and settings.
        "DonneFonctionRelationCooc", "SCoocs::Intersecte", "Prefs"};
    // A name of both a word and a node operation has an entry in each list.
    for (const std::string& nom : noms) EXPECT_EQ(EntreesDe(plan, nom), nom == "FinitLaPhrase" ? 2 : 1) << nom;
}

// ---------------------------------------------------------------------------
// Fixture nodes

class DernieresConditions : public TetesEssai {
protected:
    // A node built as the analyser builds it, with the entry flag of a
    // recognised cooccurrence when `parCooc`.
    SArbre* Construit(SArbre* tete, SArbre* dependant, uint16_t fonction, bool parCooc = false)
    {
        CandidatArbre* candidat = DonneCandidatCourant();
        candidat->Reinitialise();
        candidat->categorie = tete->DonneCategorie();
        SArbre* n = new (&tas) SArbre(tete, dependant, fonction, 0, parCooc, false, false, false, &tas);
        candidat->Reinitialise();
        return n;
    }
};

// A rank past the last left child, a rank of 0 and a childless node: null;
// counts on a childless node: 0.
TEST_F(DernieresConditions, RanksAndCountsPastTheChildren)
{
    SArbre* n = Construit(F(45, 1), F(53, 0), 110);
    EXPECT_NE(n->DonneFilsGaucheDeRang(1), nullptr);
    EXPECT_EQ(n->DonneFilsGaucheDeRang(2), nullptr);
    EXPECT_EQ(n->DonneFilsGaucheDeRang(0), nullptr);
    EXPECT_EQ(n->DonneFilsGaucheDeRang(-1), nullptr);
    SArbre* seul = F();
    EXPECT_EQ(seul->DonneFilsGaucheDeRang(1), nullptr);
    EXPECT_EQ(seul->CompteMotsADroite(), 0);
    EXPECT_EQ(seul->DonneFilsDroitDrapeau2(), nullptr);
    EXPECT_FALSE(PremierFilsDroitCommencePar(seul, [](SArbre*) { return true; }));
    EXPECT_FALSE(PremierElementSatisfaitAvecFonction(seul, [](SArbre*, uint16_t) { return true; }));
}

// The last conjunct under evaluation: false on a plain node (whose
// EstDernierElement answers true), true only while the coordination stands
// for its last conjunct.
TEST_F(DernieresConditions, TheLastConjunctUnderEvaluation)
{
    auto dernier = [](SArbre* n) { return n->EstCoordination() && n->EstDernierElement(); };
    SArbre* seul = F();
    EXPECT_TRUE(seul->EstDernierElement());
    EXPECT_FALSE(dernier(seul));
    Coordonnant* k = noeuds_essai::CoordinationConstruite(tas, F(45, 0), F(157, 1), F(45, 2));
    ASSERT_EQ(k->DonneNbCoordonnes(), 2);
    k->Focalise(0);
    EXPECT_FALSE(dernier(k));
    k->Focalise(1);
    EXPECT_TRUE(dernier(k));
    EXPECT_FALSE(k->DonneNbCoordonnes() > 2);
}

// Every conjunct is handed to the predicate with the other node.
std::vector<std::pair<SArbre*, SArbre*>> gPaires;
bool NotePaire(SArbre* n, SArbre* autre)
{
    gPaires.emplace_back(n, autre);
    return true;
}

TEST_F(DernieresConditions, EachConjunctWithTheOtherNode)
{
    SArbre* a = F(45, 0);
    SArbre* b = F(45, 2);
    SArbre* autre = F(51, 3);
    Coordonnant* k = noeuds_essai::CoordinationConstruite(tas, a, F(157, 1), b);
    gPaires.clear();
    EXPECT_TRUE(k->TousCoordonnesSatisfontAvec(NotePaire, autre));
    EXPECT_EQ(gPaires, (std::vector<std::pair<SArbre*, SArbre*>>{{a, autre}, {b, autre}}));
    EXPECT_FALSE(k->TousCoordonnesSatisfontAvec([](SArbre* n, SArbre*) { return n->DonneDebut() == 0; }, autre));
}

// The right child attached by a recognised cooccurrence, from the outer
// end; a left one is not read.
TEST_F(DernieresConditions, TheRightChildOfACooccurrence)
{
    SArbre* interieur = F(45, 2);
    SArbre* exterieur = F(45, 3);
    SArbre* n =
        Construit(Construit(Construit(F(151, 1), interieur, 74, true), exterieur, 52, true), F(113, 0), 270, true);
    EXPECT_EQ(n->DonneFilsDroitDrapeau2(), exterieur);
    SArbre* sansCooc = Construit(Construit(F(151, 1), F(45, 2), 74), F(113, 0), 270, true);
    EXPECT_EQ(sansCooc->DonneFilsDroitDrapeau2(), nullptr);
}

// Only determiners and introducers on the left (marked children passed
// over), and only admitted children on the right.
TEST_F(DernieresConditions, OnlyDeterminersOnTheLeft)
{
    struct Cas {
        uint16_t fonction;
        bool attendu;
    };
    const Cas cas[] = {{110, true}, {23, true}, {223, true}, {224, true}, {227, true}, {295, true}, {138, false}};
    for (const Cas& c : cas)
        EXPECT_EQ(Construit(F(45, 1), F(53, 0), c.fonction)->NAQueDesFilsGauchesDeterminants(), c.attendu)
            << c.fonction;
    EXPECT_TRUE(F()->NAQueDesFilsGauchesDeterminants());
    // A right child that is neither marked nor a pause fails it.
    EXPECT_FALSE(Construit(Construit(F(45, 1), F(51, 2), 137), F(53, 0), 110)->NAQueDesFilsGauchesDeterminants());
    // A comma pause on the right (function 294) passes.
    EXPECT_TRUE(Construit(Construit(F(45, 1), F(184, 2), 294), F(53, 0), 110)->NAQueDesFilsGauchesDeterminants());
}

bool EstAdjectif(SArbre* n)
{
    return n->DonneCategorie() == 51;
}

// The first right child (the innermost), where PremierNoeudDuFilsDroitSatisfait
// reads the last.
TEST_F(DernieresConditions, TheFirstRightChildAndTheLast)
{
    SArbre* n = Construit(Construit(F(45, 0), Construit(F(51, 1), F(20, 2), 23), 137), F(45, 3), 85);
    EXPECT_TRUE(PremierFilsDroitCommencePar(n, EstAdjectif));
    EXPECT_FALSE(n->PremierNoeudDuFilsDroitSatisfait(EstAdjectif));
    EXPECT_FALSE(PremierFilsDroitCommencePar(n, nullptr));
}

std::vector<uint16_t> gFonctions;
bool NoteFonction(SArbre*, uint16_t fonction)
{
    gFonctions.push_back(fonction);
    return fonction == 38;
}

// The predicate on the first child entry and its function, once.
TEST_F(DernieresConditions, TheFirstElementAndItsFunction)
{
    SArbre* n = Construit(Construit(F(151, 1), F(45, 2), 74), F(35, 0), 38);
    gFonctions.clear();
    EXPECT_TRUE(PremierElementSatisfaitAvecFonction(n, NoteFonction));
    EXPECT_EQ(gFonctions, (std::vector<uint16_t>{38}));
    gFonctions.clear();
    EXPECT_FALSE(PremierElementSatisfaitAvecFonction(Construit(F(151, 1), F(45, 2), 74), NoteFonction));
    EXPECT_EQ(gFonctions, (std::vector<uint16_t>{74}));
}

// The open relations of a node's set, under a mask; no set: false.
TEST_F(DernieresConditions, OpenRelationsUnderAMask)
{
    SArbre* n = noeuds_essai::AvecCoocs(tas, F(151), 0x0A);
    EXPECT_TRUE(RelationCoocOuverte(n, 8));
    EXPECT_TRUE(RelationCoocOuverte(n, 0x0C));
    EXPECT_FALSE(RelationCoocOuverte(n, 4));
    EXPECT_FALSE(RelationCoocOuverte(F(151), 0xFFFF));
    EXPECT_FALSE(RelationCoocOuverte(nullptr, 8));
    // The entry question finds nothing where the relation is not open or
    // the node has no set, nor for a relation out of range.
    EXPECT_EQ(SArbre::AccepteCooccurrenceDuNoyau(F(45), n, n->DonneNoyau(), 2, nullptr), nullptr);
    EXPECT_EQ(SArbre::AccepteCooccurrenceDuNoyau(F(45), F(151), F(151)->DonneNoyau(), 1, nullptr), nullptr);
    EXPECT_EQ(SArbre::AccepteCooccurrenceDuNoyau(F(45), n, n->DonneNoyau(), 16, nullptr), nullptr);
    EXPECT_EQ(SArbre::AccepteCooccurrenceDuNoyau(F(45), n, nullptr, 1, nullptr), nullptr);
}

// The semantic code of a trait: 0 without it, the gender's for 1645, 1389
// for the listed traits, 2676 for the others.
TEST_F(DernieresConditions, TheSemanticCodeOfATrait)
{
    struct Cas {
        uint16_t trait;
        uint16_t genre;
        uint16_t attendu;
    };
    const Cas cas[] = {
        {1645, 1, 1387}, {1645, 2, 1388}, {1645, 3, 2676}, {1466, 1, 1389}, {1508, 0, 1389},
        {1509, 0, 1389}, {1651, 0, 1389}, {1780, 0, 1389}, {1524, 1, 2676},
    };
    for (const Cas& c : cas) {
        SArbre* n = N({.categorie = 45, .sens = {S(0, c.trait)}, .genre = c.genre});
        ASSERT_TRUE(n->DonneNoyau()->ATraitSemantique(c.trait)) << c.trait;
        EXPECT_EQ(DonneCodeSemantique(n, c.trait), c.attendu) << c.trait << " " << c.genre;
        EXPECT_EQ(DonneCodeSemantique(n, 1811), 0) << c.trait;
    }
    EXPECT_EQ(DonneCodeSemantique(nullptr, 1645), 0);
}

// The tests whose data no stage records answer false and null.
TEST_F(DernieresConditions, TestsWithoutTheirDataAnswerFalse)
{
    SArbre* n = F();
    EXPECT_FALSE(n->NoyauEstMarqueG());
    EXPECT_FALSE(n->DonneNoyau()->EstMarqueG());
    EXPECT_FALSE(AAutreLectureMarquee(n));
    EXPECT_EQ(n->ChercheNoeudDeRattachement(n, F(51), 0, 0, 0, true), nullptr);
    // Without an analyser the word searches find nothing.
    EXPECT_EQ(n->DonneNoyau()->ChercheLectureSatisfaisant([](Mot*, void*) { return true; }, nullptr), nullptr);
    EXPECT_EQ(n->ChercheMotPrecedentAvec(
                  F(51), [](Mot*, SArbre*) { return true; }, false),
              nullptr);
}

}  // namespace
