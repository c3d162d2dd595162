// The indicator words of the candidate: the candidate node's indicators
// (which the node builders copy to the node they build) and the indicator
// word of the rule under way, both 0 when a rule starts, and both kept with
// the snapshots of a coordination's conjuncts.

#include <gtest/gtest.h>

#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/words/Mot.h"
#include "settings/Prefs.h"

namespace {

class ControleurMuet : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

// What each rule's condition found in the candidate when it started.
struct Depart {
    uint32_t indicateurs;
    uint16_t indicateursRegle;
};
std::vector<Depart> gDeparts;

void NoteDepart()
{
    const CandidatArbre* c = DonneCandidatCourant();
    gDeparts.push_back({c->drapeauxAnalyseur, c->indicateursRegle});
}
// Raises indicator 0x80 of the candidate and bit 0x2000 of the rule's word.
bool Indique80(SArbre*, const RegleBinaire*, SArbre*)
{
    NoteDepart();
    DonneCandidatCourant()->drapeauxAnalyseur |= 0x80;
    DonneCandidatCourant()->indicateursRegle |= 0x2000;
    return true;
}
// The same, then refuses.
bool IndiqueEtRefuse(SArbre* t, const RegleBinaire* r, SArbre* d)
{
    Indique80(t, r, d);
    return false;
}
bool Accepte(SArbre*, const RegleBinaire*, SArbre*)
{
    NoteDepart();
    return true;
}

class IndicateursCandidat : public ::testing::Test {
protected:
    IndicateursCandidat()
    {
        Analyseur::InitialiseTables();
        gTempsMaxParPhrase.store(120);
        gDeparts.clear();
    }
    ~IndicateursCandidat() override
    {
        analyseur.TerminePhrase();
        InstalleReglesBinaires(nullptr);
        ConstruisListesReglesParPaire();
    }
    void Installe(std::vector<RegleBinaire> r)
    {
        regles = std::move(r);
        regles.push_back({0, 0, 0, 0, 0, 0, nullptr});
        InstalleReglesBinaires(regles.data());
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
    // The nodes built over the pair, by the function of their new entry.
    SArbre* NoeudDeFonction(uint16_t fonction)
    {
        if (Liste* l = analyseur.DonneDebuts(0))
            for (Cellule* c = l->Debut; c; c = c->suivant) {
                auto* n = static_cast<SArbre*>(c->donnee);
                for (int i = 0; i < n->DonneNbFils(); ++i)
                    if (n->DonneEntrees()[i].maFonction == fonction) return n;
            }
        return nullptr;
    }

    Analyseur analyseur;
    ControleurMuet controleur;
    std::vector<RegleBinaire> regles;
};

// A condition that raises 0x80 gives the node its rule builds indicator
// 0x80; the next rule of the pair starts from 0 in both words, after a
// refused rule too.
TEST_F(IndicateursCandidat, TheNodeOfTheRuleTakesTheCandidatesIndicators)
{
    const uint32_t c = RegleBinaire::Categories(45, 53, 0);
    Installe({{c, 110, 0, 0, 0, 0, Indique80}, {c, 111, 0, 0, 0, 0, IndiqueEtRefuse}, {c, 112, 0, 0, 0, 0, Accepte}});
    ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 3));
    SArbre* det = Feuille(53, 0);
    SArbre* nom = Feuille(45, 1);
    EXPECT_EQ(analyseur.EssaiePaire(det, nom), 1);
    ASSERT_EQ(gDeparts.size(), 3u);
    for (const Depart& d : gDeparts) {
        EXPECT_EQ(d.indicateurs, 0u);
        EXPECT_EQ(d.indicateursRegle, 0u);
    }
    SArbre* avec = NoeudDeFonction(110);
    SArbre* sans = NoeudDeFonction(112);
    ASSERT_NE(avec, nullptr);
    ASSERT_NE(sans, nullptr);
    EXPECT_EQ(NoeudDeFonction(111), nullptr);
    EXPECT_EQ(avec->DonneIndicateursNoeud(), 0x80u);
    EXPECT_EQ(sans->DonneIndicateursNoeud(), 0u);
    // A leaf has none; a copy keeps the node's.
    EXPECT_EQ(det->DonneIndicateursNoeud(), 0u);
    EXPECT_EQ(avec->Duplique(analyseur.DonneTas())->DonneIndicateursNoeud(), 0x80u);
}

// Each conjunct's snapshot keeps both words; a fresh state has neither.
TEST(IndicateursSauves, TheSnapshotsOfTheConjunctsCarryBothWords)
{
    CandidatArbre candidat;
    InstalleCandidatCourant(&candidat);
    candidat.AlloueCandidatsSauves(2);
    candidat.drapeauxAnalyseur = 0x80;
    candidat.indicateursRegle = 0x2000;
    SauveCandidat(candidat.DonneCandidatSauve(0));
    candidat.drapeauxAnalyseur = 0x20000;
    candidat.indicateursRegle = 0;
    SauveCandidat(candidat.DonneCandidatSauve(1));
    candidat.Reinitialise();
    EXPECT_EQ(candidat.drapeauxAnalyseur, 0u);
    EXPECT_EQ(candidat.indicateursRegle, 0u);
    RestaureCandidat(candidat.DonneCandidatSauve(0));
    EXPECT_EQ(candidat.drapeauxAnalyseur, 0x80u);
    EXPECT_EQ(candidat.indicateursRegle, 0x2000u);
    RestaureCandidat(candidat.DonneCandidatSauve(1));
    EXPECT_EQ(candidat.drapeauxAnalyseur, 0x20000u);
    EXPECT_EQ(candidat.indicateursRegle, 0u);
    // The coordination built by a comma takes the candidate's indicators.
    Tas tas{4096, 4096};
    auto feuille = [&](uint16_t categorie, int debut) {
        Mot* m = new (&tas) Mot();
        m->MetsCategorie(categorie);
        m->MetsDebut(debut);
        m->MetsFin(debut + 1);
        return new (&tas) SArbre(m, &tas);
    };
    candidat.drapeauxAnalyseur = 0x40000;
    Coordonnant* k = Coordonnant::Construit(feuille(45, 0), feuille(184, 1), nullptr, &tas);
    EXPECT_EQ(k->DonneIndicateursNoeud(), 0x40000u);
    InstalleCandidatCourant(nullptr);
}

}  // namespace
