// What the analyser's rule step and the coordination dispatch guarantee the
// rule conditions: a condition runs only after the required marks passed,
// the fixed weighting after it, and a coordination runs it once per
// conjunct.

#include <gtest/gtest.h>

#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/predicates/PonderationsRegles.h"
#include "engine/words/Mot.h"

namespace {

int gAppels = 0;
uint16_t gSortesVues = 0;

bool Espion(SArbre*, const RegleBinaire*, SArbre*)
{
    ++gAppels;
    const Analyseur* a = DonneAnalyseurCourant();
    gSortesVues = a != nullptr ? static_cast<uint16_t>(a->DonneSortesSatisfaites(0) | a->DonneSortesSatisfaites(1)) : 0;
    return true;
}

// Required marks 0x2 on a noun head (45) taking a determiner (53) on its
// left; a cooccurrence rule (function 9) of a verb (151) and a noun.
const RegleBinaire kRegles[] = {
    {RegleBinaire::Categories(45, 53, 0), 110, 0, 0, 0x2, 0, &Espion},
    {RegleBinaire::Categories(151, 45, 0), 9, 1, 0, 0, 0, &Espion},
    {0, 0, 0, 0, 0, 0, nullptr},
};

class ControleurMuet : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

class EtapeRegle : public ::testing::Test {
protected:
    EtapeRegle()
    {
        Analyseur::InitialiseTables();
        InstalleReglesBinaires(kRegles);
        ConstruisListesReglesParPaire();
        gAppels = 0;
    }
    ~EtapeRegle() override
    {
        analyseur.TerminePhrase();
        InstalleReglesBinaires(nullptr);
        ConstruisListesReglesParPaire();
    }
    SArbre* Feuille(uint16_t categorie, int debut)
    {
        Mot* m = new (analyseur.DonneTas()) Mot();
        m->MetsCategorie(categorie);
        m->MetsDebut(debut);
        m->MetsFin(debut + 1);
        m->MetsPoids(128);
        return analyseur.AjouteFeuille(m);
    }

    Analyseur analyseur;
    ControleurMuet controleur;
};

TEST_F(EtapeRegle, IncompatibleRequiredMarksRefuseBeforeTheCondition)
{
    ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 3));
    SArbre* det = Feuille(53, 0);
    SArbre* nom = Feuille(45, 1);
    // Mark 0x1 on the head is incompatible with 0x2.
    nom->MetsMarques(0x1);
    EXPECT_EQ(analyseur.EssaiePaire(det, nom), 0);
    EXPECT_EQ(gAppels, 0);
    nom->MetsMarques(0);
    EXPECT_EQ(analyseur.EssaiePaire(det, nom), 1);
    EXPECT_EQ(gAppels, 1);
}

// The kinds of cooccurrence node built for a pair are the pair's own: those
// of an earlier pair (here, of an earlier sentence too) are gone when the
// next pair's conditions run.
TEST_F(EtapeRegle, TheConditionsSeeOnlyThePairsOwnCooccurrenceKinds)
{
    ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 3));
    SArbre* det = Feuille(53, 0);
    SArbre* nom = Feuille(45, 1);
    nom->MetsMarques(0);
    analyseur.AjouteSortesSatisfaites(0x250, true);
    gSortesVues = 0xFFFF;
    EXPECT_EQ(analyseur.EssaiePaire(det, nom), 1);
    EXPECT_EQ(gAppels, 1);
    EXPECT_EQ(gSortesVues, 0);
}

TEST_F(EtapeRegle, ACooccurrenceRuleWithoutCandidatesNeverCallsItsCondition)
{
    ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 3));
    SArbre* verbe = Feuille(151, 0);
    SArbre* nom = Feuille(45, 1);
    ASSERT_EQ(verbe->DonneCoocs(), nullptr);
    EXPECT_EQ(analyseur.EssaiePaire(verbe, nom), 0);
    EXPECT_EQ(gAppels, 0);
}

TEST_F(EtapeRegle, TheFixedWeightingAfterTheCondition)
{
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    Tas tas{4096, 4096};
    auto dependant = [&tas](uint16_t categorie, uint64_t marquesEtat) {
        Mot* m = new (&tas) Mot();
        m->MetsCategorie(categorie);
        auto* n = new (&tas) SArbre(m, &tas);
        n->MetsCategorie(categorie);
        n->MetsMarquesEtat(marquesEtat);
        return n;
    };
    struct Cas {
        uint8_t poids;
        uint16_t categorie;
        uint64_t marquesEtat;
        uint16_t fonction;
        uint8_t attendu;
    };
    const std::vector<Cas> cas = {
        {128, 45, 0x40, 57, 96},                       // second-word mark 0x40: x 75 %
        {128, 45, 0, 57, 128},   {90, 84, 0, 57, 75},  // category 84: x 85 %, floor(90 x 108 / 128)
        {90, 84, 0, 41, 90},     {90, 84, 0, 189, 90}, {128, 84, 0x40, 57, 81},  // both: 96, then 81
    };
    for (const Cas& k : cas) {
        c->Reinitialise();
        c->facteurPoids = k.poids;
        PondereSelonDependant(k.fonction, nullptr, dependant(k.categorie, k.marquesEtat));
        EXPECT_EQ(c->facteurPoids, k.attendu) << int{k.categorie} << " " << k.fonction;
    }
}

// ---- Coordinations ----

// 75 % and mark 0x4 for the first conjunct, 50 % and mark 0x8 for the
// second (the coordination is the head or the dependant).
bool SelonLeConjoint(SArbre* tete, const RegleBinaire*, SArbre* dependant)
{
    auto* c = dynamic_cast<Coordonnant*>(tete);
    if (c == nullptr) c = dynamic_cast<Coordonnant*>(dependant);
    if (c == nullptr) return false;
    const bool premier = c->DonneIndiceCoordonne() == 0;
    CandidatArbre* candidat = DonneCandidatCourant();
    candidat->facteurPoids = PoidsPondere(candidat->facteurPoids, premier ? 75 : 50);
    candidat->marquesAAjouter |= premier ? 0x4 : 0x8;
    return true;
}

bool RefuseLeSecond(SArbre* tete, const RegleBinaire*, SArbre* dependant)
{
    auto* c = dynamic_cast<Coordonnant*>(tete);
    if (c == nullptr) c = dynamic_cast<Coordonnant*>(dependant);
    return c != nullptr && c->DonneIndiceCoordonne() == 0;
}

class DispatchCoordination : public ::testing::Test {
protected:
    DispatchCoordination() { InstalleCandidatCourant(&candidat); }
    ~DispatchCoordination() override { InstalleCandidatCourant(nullptr); }
    SArbre* Feuille(uint16_t categorie, int debut)
    {
        Mot* m = new (&tas) Mot();
        m->MetsCategorie(categorie);
        m->MetsDebut(debut);
        m->MetsFin(debut + 1);
        m->MetsPoids(128);
        return new (&tas) SArbre(m, &tas);
    }
    Coordonnant* Deux()
    {
        auto* premier = new (&tas) Coordonnant(Feuille(45, 0), Feuille(155, 1), &tas);
        return new (&tas) Coordonnant(premier, Feuille(45, 2), Coordonnant::kFonctionConjoint, 2, false, false, false,
                                      false, 2, &tas);
    }

    Tas tas{65536, 65536};
    CandidatArbre candidat;
};

TEST_F(DispatchCoordination, TheLowestWeightOfTheConjunctsAndTheirMarks)
{
    RegleBinaire r{};
    r.fonction = 52;
    r.condition = SelonLeConjoint;
    // As head: each conjunct starts from the snapshot; the marks are the
    // last conjunct's.
    candidat.Reinitialise();
    EXPECT_TRUE(Deux()->VerifieConditionRegle(&r, Feuille(51, 4)));
    EXPECT_EQ(candidat.facteurPoids, 64);
    EXPECT_EQ(candidat.marquesAAjouter, 0x8u);
    // As dependant: the weight starts again, the marks accumulate.
    candidat.Reinitialise();
    EXPECT_TRUE(Deux()->AppelleCondition(&r, Feuille(151, 4)));
    EXPECT_EQ(candidat.facteurPoids, 64);
    EXPECT_EQ(candidat.marquesAAjouter, 0x4u | 0x8u);
}

int gPaires = 0;
bool ComptePaires(SArbre*, const RegleBinaire*, SArbre*)
{
    ++gPaires;
    return true;
}

TEST_F(DispatchCoordination, TwoCoordinationsRunTheConditionForEveryPairOfConjuncts)
{
    RegleBinaire r{};
    r.fonction = 52;
    r.condition = ComptePaires;
    gPaires = 0;
    candidat.Reinitialise();
    EXPECT_TRUE(Deux()->VerifieConditionRegle(&r, Deux()));
    EXPECT_EQ(gPaires, 4);
    // The conjunct and coordination rules ask each coordination once.
    r.fonction = 2;
    gPaires = 0;
    EXPECT_TRUE(Deux()->VerifieConditionRegle(&r, Deux()));
    EXPECT_EQ(gPaires, 1);
}

TEST_F(DispatchCoordination, ARefusedConjunctRefusesThePair)
{
    RegleBinaire r{};
    r.fonction = 52;
    r.condition = RefuseLeSecond;
    candidat.Reinitialise();
    EXPECT_FALSE(Deux()->VerifieConditionRegle(&r, Feuille(51, 4)));
    candidat.Reinitialise();
    EXPECT_FALSE(Deux()->AppelleCondition(&r, Feuille(151, 4)));
}

}  // namespace
