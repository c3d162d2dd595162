// The completion of gapped coordinations, on the analyser's own small rule
// table and the sentence "le chat mange la souris et le chien un os", whose
// second conjunct lacks its verb. The linguistic tests are fixtures: a node
// may stand for a child of the same category that took its determiner.

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/ReglesBinairesEssai.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/words/Mot.h"
#include "settings/Prefs.h"

namespace {

constexpr uint64_t kCopie = uint64_t{1} << 37;

class ControleurEllipses : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre* racine, int32_t partielle, Liste*, uint8_t) override
    {
        if (partielle == 0) completes.push_back(racine);
    }
    std::vector<SArbre*> completes;
};

std::atomic<int> gParallelismes{0};
std::atomic<uint32_t> gHorloge{0};
std::atomic<uint32_t> gCpu{0};
std::atomic<bool> gEpuiseAuParallelisme{false};

uint32_t Horloge()
{
    return gHorloge.load();
}
uint32_t Cpu()
{
    return gCpu.load();
}

bool MemeCategorieAvecDeterminant(const SArbre* modele, const SArbre* candidat, const SArbre*, int)
{
    return candidat->DonneCategorie() == modele->DonneCategorie() && candidat->ADeterminant();
}
bool Accepte(const SArbre*, const Coordonnant*, void*)
{
    return true;
}
bool CompteParallelisme(const SArbre*, const SArbre*, int)
{
    ++gParallelismes;
    if (gEpuiseAuParallelisme) {
        gHorloge += 100000;
        gCpu += 100000;
    }
    return true;
}

class Ellipses : public ::testing::Test {
protected:
    Ellipses()
    {
        Analyseur::InitialiseTables();
        gTempsMaxParPhrase.store(120);
        gParallelismes = 0;
        gEpuiseAuParallelisme = false;
        gHorloge = 1000;
        gCpu = 1000;
        tests.peutRemplacerFils = MemeCategorieAvecDeterminant;
        tests.pondereParallelisme = CompteParallelisme;
        InstalleTestsEllipse(&tests);
    }
    ~Ellipses() override
    {
        analyseur.TerminePhrase();
        InstalleTestsEllipse(nullptr);
        gTempsMaxParPhrase.store(120);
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
    // "le chat mange la souris et le chien un os"
    void Phrase()
    {
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 10));
        const uint16_t categories[] = {53, 45, 151, 53, 45, 155, 53, 45, 53, 45};
        for (int i = 0; i < 10; ++i) ASSERT_NE(Feuille(categories[i], i), nullptr);
    }
    // The completed clauses: nodes starting at "le chien" headed by a
    // zero-width copy of the verb.
    std::vector<SArbre*> Completees()
    {
        std::vector<SArbre*> r;
        if (Liste* l = analyseur.DonneDebuts(6))
            for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
                auto* n = static_cast<SArbre*>(c->donnee);
                const Mot* v = n->DonneNoyau();
                if (v != nullptr && v->DonneDebut() == v->DonneFin() && v->DonneCategorie() == 151) r.push_back(n);
            }
        return r;
    }

    Analyseur analyseur;
    ControleurEllipses controleur;
    TestsEllipse tests;
};

TEST_F(Ellipses, VerbeCopieALaLacune)
{
    Phrase();
    ASSERT_EQ(analyseur.Analyse(), kAnalyseFinie);
    // One completed clause "le chien [mange] un os", over tokens 6 to 10,
    // with a zero-width copy of the verb after "le chien".
    const std::vector<SArbre*> completees = Completees();
    ASSERT_FALSE(completees.empty());
    SArbre* clause = nullptr;
    for (SArbre* n : completees)
        if (n->DonneFin() == 10) clause = n;
    ASSERT_NE(clause, nullptr);
    EXPECT_EQ(clause->DonneDebut(), 6);
    const Mot* verbe = clause->DonneNoyau();
    EXPECT_EQ(verbe->DonneDebut(), 8);
    EXPECT_EQ(verbe->DonneFin(), 8);
    // The copy's leaf is an added word marked as a copy.
    bool marquee = false;
    for (Cellule* c = analyseur.DonneMotsAjoutes()->Debut; c != nullptr; c = c->suivant) {
        auto* feuille = static_cast<SArbre*>(c->donnee);
        marquee = marquee || (feuille->DonneNoyau() == verbe && (feuille->DonneMarques() & kCopie) != 0);
    }
    EXPECT_TRUE(marquee);
    // Only the coordination of the pass may take it as its conjunct.
    ASSERT_NE(clause->DonnePartenairesPermis(), nullptr);
    ASSERT_EQ(clause->DonnePartenairesPermis()->Grandeur, 1);
    auto* coordination = static_cast<Coordonnant*>(clause->DonnePartenairesPermis()->DonnePremier());
    EXPECT_EQ(coordination->DonneDebut(), 0);
    EXPECT_EQ(coordination->DonneFin(), 6);
    // The whole sentence was analysed as the coordination of two clauses.
    ASSERT_FALSE(controleur.completes.empty());
    auto* racine = dynamic_cast<Coordonnant*>(controleur.completes.front());
    ASSERT_NE(racine, nullptr);
    EXPECT_EQ(racine->DonneNbCoordonnes(), 2);
    // The next passes reuse only nodes already seen: nothing is built again.
    EXPECT_EQ(gParallelismes.load(), 2);
}

TEST_F(Ellipses, ConjointCompleteRefuseParUneAutreCoordination)
{
    Phrase();
    ASSERT_EQ(analyseur.Analyse(), kAnalyseFinie);
    SArbre* clause = nullptr;
    for (SArbre* n : Completees())
        if (n->DonneFin() == 10) clause = n;
    ASSERT_NE(clause, nullptr);
    auto* propre = static_cast<Coordonnant*>(clause->DonnePartenairesPermis()->DonnePremier());
    const RegleBinaire* conjoint = &DonneReglesBinairesEssai()[kRegleEssai2568];
    EXPECT_EQ(analyseur.VerifieRegle(conjoint, propre, clause, nullptr), 1);
    // Another coordination of the same span and kind.
    Coordonnant* autre = dynamic_cast<Coordonnant*>(propre->Duplique(analyseur.DonneTas()));
    ASSERT_NE(autre, nullptr);
    EXPECT_EQ(analyseur.VerifieRegle(conjoint, autre, clause, nullptr), 0);
}

TEST_F(Ellipses, SansTestsLinguistiquesRienNEstComplete)
{
    InstalleTestsEllipse(nullptr);
    Phrase();
    ASSERT_EQ(analyseur.Analyse(), kAnalyseFinie);
    EXPECT_TRUE(Completees().empty());
    EXPECT_EQ(gParallelismes.load(), 0);
}

TEST_F(Ellipses, TempsEcouleDansLAlignement)
{
    analyseur.MetsSourcesTemps(Horloge, Cpu);
    Phrase();
    gEpuiseAuParallelisme = true;
    // The budget runs out while a completed clause is built: the pass stops
    // with 2, its partial results dropped and the ellipsis mode ended.
    EXPECT_EQ(analyseur.Analyse(), kAnalyseTempsEcoule);
    EXPECT_FALSE(analyseur.EstEnModeEllipse());
    EXPECT_TRUE(Completees().empty());
}

// "le chat mange et boit": when the second verb joins the coordination, the
// pair step gives it the first conjunct's subject, in a node that only this
// coordination may take as its conjunct.
TEST_F(Ellipses, SujetPartageParLaCompletionDeLaPaire)
{
    tests.verifieSujetEllipse = Accepte;
    ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 5));
    SArbre* le = Feuille(53, 0);
    SArbre* chat = Feuille(45, 1);
    SArbre* mange = Feuille(151, 2);
    SArbre* et = Feuille(155, 3);
    SArbre* boit = Feuille(151, 4);
    Tas* tas = analyseur.DonneTas();
    SCoocs* vide = new (tas) SCoocs(nullptr, tas);
    // The first verb's relation 0 is filled; the second one awaits it.
    mange->MetsCoocs(new (tas) SCoocs(*vide, 0, 0, 0, 1, 0, nullptr));
    boit->MetsCoocs(new (tas) SCoocs(*vide, 0, 0, 1, 0, 0, nullptr));
    analyseur.EssaiePaire(le, chat);
    SArbre* groupe = nullptr;
    for (Cellule* c = analyseur.DonneDebuts(0)->Debut; c != nullptr; c = c->suivant)
        if (static_cast<SArbre*>(c->donnee)->DonneFin() == 2) groupe = static_cast<SArbre*>(c->donnee);
    ASSERT_NE(groupe, nullptr);
    analyseur.EssaiePaire(groupe, mange);
    SArbre* clause = nullptr;
    for (Cellule* c = analyseur.DonneDebuts(0)->Debut; c != nullptr; c = c->suivant)
        if (static_cast<SArbre*>(c->donnee)->DonneFin() == 3) clause = static_cast<SArbre*>(c->donnee);
    ASSERT_NE(clause, nullptr);
    analyseur.EssaiePaire(clause, et);
    Coordonnant* coordination = nullptr;
    for (Cellule* c = analyseur.DonneDebuts(0)->Debut; c != nullptr; c = c->suivant)
        if (auto* k = dynamic_cast<Coordonnant*>(static_cast<SArbre*>(c->donnee)))
            if (k->DonneFin() == 4) coordination = k;
    ASSERT_NE(coordination, nullptr);
    ASSERT_TRUE(coordination->ADrapeauCoocs(1));
    analyseur.EssaiePaire(coordination, boit);
    SArbre* complete = nullptr;
    for (Cellule* c = analyseur.DonneDebuts(4)->Debut; c != nullptr; c = c->suivant) {
        auto* n = static_cast<SArbre*>(c->donnee);
        if (n != boit && n->DonneNoyau() == boit->DonneNoyau() && n->DonneFilsGaucheDeFonction(270) == groupe)
            complete = n;
    }
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->DonneDebut(), 4);
    ASSERT_NE(complete->DonnePartenairesPermis(), nullptr);
    EXPECT_TRUE(complete->DonnePartenairesPermis()->Contient(coordination));
    EXPECT_FALSE(analyseur.EstEnModeEllipse());
}

}  // namespace
