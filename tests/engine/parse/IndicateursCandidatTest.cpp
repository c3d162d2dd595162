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
#include "tests/engine/parse/EtatsCandidat.h"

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

// The first test of a condition, asked alone before the rule's check.
bool RefuseDEmblee(SArbre*, SArbre*)
{
    return true;
}
// A condition that refuses at that test, writing nothing.
bool RefuseSansEcrire(SArbre*, const RegleBinaire*, SArbre*)
{
    NoteDepart();
    return false;
}

// A rule refused by its condition's first test makes no candidate of its
// own, the next rule making its own: the pair's trial leaves the candidate
// as the trial of every rule with its check did, when the refused rule is
// the last of the pair (a fresh candidate of its category) and when a rule
// whose condition writes the candidate comes after it; the conditions that
// run find a fresh candidate, and the refused rules' conditions never run.
TEST_F(IndicateursCandidat, ARuleRefusedAtOnceLeavesTheCandidateAsItsCheckDid)
{
    const uint32_t c = RegleBinaire::Categories(45, 53, 0);
    const uint32_t cd = RegleBinaire::Categories(45, 53, RegleBinaire::kResultatCategorieDependant);
    const uint32_t c7 = RegleBinaire::Categories(45, 53, 7);
    struct Cas {
        std::vector<RegleBinaire> regles;
        std::vector<bool> refusees;  // the rules whose first test is installed
        std::size_t conditions;      // conditions run with the first tests
    };
    const std::vector<Cas> cas = {
        {{{c, 110, 0, 0, 0, 0, IndiqueEtRefuse}, {cd, 111, 0, 0, 0, 0, RefuseSansEcrire}}, {false, true}, 1},
        {{{c7, 111, 0, 0, 0, 0, RefuseSansEcrire}, {c, 110, 0, 0, 0, 0, IndiqueEtRefuse}}, {true, false}, 1},
        {{{c, 110, 0, 0, 0, 0, IndiqueEtRefuse},
          {c7, 111, 0, 0, 0, 0, RefuseSansEcrire},
          {cd, 113, 0, 0, 0, 0, RefuseSansEcrire}},
         {false, true, true},
         1},
        {{{cd, 111, 0, 0, 0, 0, RefuseSansEcrire}, {c7, 113, 0, 0, 0, 0, RefuseSansEcrire}}, {true, true}, 0},
    };
    for (std::size_t k = 0; k < cas.size(); ++k) {
        SCOPED_TRACE(k);
        EtatCandidat apres[2];
        uint64_t refusees[2] = {0, 0};
        std::size_t conditions[2] = {0, 0};
        std::vector<RefusDEmbleeRegle> tests;
        for (bool r : cas[k].refusees) tests.push_back(r ? &RefuseDEmblee : nullptr);
        tests.push_back(nullptr);
        for (int avecTests = 0; avecTests < 2; ++avecTests) {
            regles = cas[k].regles;
            regles.push_back({0, 0, 0, 0, 0, 0, nullptr});
            InstalleReglesBinaires(regles.data(), nullptr, avecTests != 0 ? tests.data() : nullptr);
            ConstruisListesReglesParPaire();
            gDeparts.clear();
            // (The count runs since the analyser was built.)
            const uint64_t avant = analyseur.DonneNbReglesRefuseesDEmblee();
            ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 3));
            SArbre* det = Feuille(53, 0);
            SArbre* nom = Feuille(45, 1);
            EXPECT_EQ(analyseur.EssaiePaire(det, nom), 0);
            apres[avecTests] = analyseur.DonneCandidat();
            refusees[avecTests] = analyseur.DonneNbReglesRefuseesDEmblee() - avant;
            conditions[avecTests] = gDeparts.size();
            for (const Depart& d : gDeparts) EXPECT_EQ(d.indicateurs, 0u);
            analyseur.TerminePhrase();
        }
        EXPECT_TRUE(MemesEtats(apres[0], apres[1]));
        EXPECT_EQ(refusees[0], 0u);
        EXPECT_EQ(conditions[0], cas[k].regles.size());
        EXPECT_EQ(conditions[1], cas[k].conditions);
        EXPECT_EQ(refusees[1], cas[k].regles.size() - cas[k].conditions);
    }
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
