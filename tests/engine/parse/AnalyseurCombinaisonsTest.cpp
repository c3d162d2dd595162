// The combinations the analyser retains: filing per token, the retention
// under the threshold with its 4x tests, bare candidates and their anchors,
// combination words, the relaxation steps and the tests of words and spans.

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <memory>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/combi/CombiAnalyse.h"
#include "engine/lexicon/combi/MotCombi.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/MotEssai.h"

using combi2::CombiAnalyse;
using combi2::MotCombi;

namespace {

class ControleurMuet : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

class Combinaisons : public ::testing::Test {
protected:
    Combinaisons() : courant(&analyseur)
    {
        Analyseur::InitialiseTables();
        EXPECT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 12));
    }
    ~Combinaisons() override { analyseur.TerminePhrase(); }

    // A record of word A over [a, b) and word B over [c, d), filed.
    CombiAnalyse* Offre(float score, int a, int b, int c, int d, uint16_t drapeaux = 0, uint32_t lexieA = 1,
                        uint32_t lexieB = 2, uint16_t relation = 85)
    {
        CombiAnalyse modele;
        modele.identifiant1 = lexieA;
        modele.identifiant2 = lexieB;
        modele.debut1 = static_cast<uint16_t>(a);
        modele.fin1 = static_cast<uint16_t>(b);
        modele.debut2 = static_cast<uint16_t>(c);
        modele.fin2 = static_cast<uint16_t>(d);
        modele.valeur1 = static_cast<int16_t>(c);
        modele.valeur2 = static_cast<int16_t>(a);
        modele.fonction = relation;
        modele.preposition = "";
        modele.score = modele.scoreBrut = score;
        modele.drapeaux = static_cast<int16_t>(drapeaux);
        CombiAnalyse* r = analyseur.CopieCombinaison(&modele, false);
        bool change = false;
        analyseur.AjouteCombinaison(r, false, &change);
        return r;
    }
    bool Retenue(int jeton, const CombiAnalyse* r)
    {
        Liste* l = analyseur.DonneRetenues(jeton);
        return l != nullptr && l->Contient(const_cast<CombiAnalyse*>(r));
    }
    int NbMots(int jeton)
    {
        Liste* l = analyseur.DonneMotsCombines(jeton);
        return l != nullptr ? l->Grandeur : 0;
    }
    Mot* MotDe(int32_t lexie, int debut, int fin)
    {
        lexies.emplace_back(analyseur.DonneTas(), 45, std::vector<TraitLexie>{}, std::vector<SememeLexie>{}, lexie);
        return NouveauMot(*analyseur.DonneTas(), lexies.back(), "mot", 0, debut, fin);
    }

    std::deque<LexieEssaiMot> lexies;

    Analyseur analyseur;
    ControleurMuet controleur;
    Analyseur::Courant courant;
};

}  // namespace

TEST_F(Combinaisons, FileeSousChaqueJetonEtCandidateParScoreDecroissant)
{
    CombiAnalyse* a = Offre(100, 2, 4, 5, 6);
    CombiAnalyse* b = Offre(300, 3, 4, 5, 6);
    ASSERT_NE(analyseur.DonneCombinaisonsParJeton(2), nullptr);
    EXPECT_TRUE(analyseur.DonneCombinaisonsParJeton(3)->Contient(a));
    EXPECT_TRUE(analyseur.DonneCombinaisonsParJeton(3)->Contient(b));
    EXPECT_EQ(analyseur.DonneCombinaisonsParJeton(4), nullptr);
    EXPECT_EQ(analyseur.DonneCombinaisonsCandidates()->DonnePremier(), b);
    EXPECT_TRUE(analyseur.EstCombinaisonAjoutee());
    // Found again by equality (scores and flags aside).
    CombiAnalyse copie(*a, analyseur.DonneTas());
    copie.score = 7;
    copie.drapeaux = 0x100;
    EXPECT_EQ(analyseur.ChercheCombinaison(&copie, false), a);
    copie.preposition = "de";
    EXPECT_EQ(analyseur.ChercheCombinaison(&copie, false), nullptr);
    bool change = false;
    analyseur.RetireCombinaison(a, false, &change);
    EXPECT_TRUE(change);
    EXPECT_FALSE(analyseur.DonneCombinaisonsParJeton(2)->Contient(a));
    EXPECT_FALSE(analyseur.DonneCombinaisonsCandidates()->Contient(a));
}

TEST_F(Combinaisons, LesSpansDesRecordsSontBornesAuxPositions)
{
    CombiAnalyse* r = Offre(500, 508, 700, 600, 900);
    analyseur.RetientCombinaisons();
    EXPECT_TRUE(analyseur.DonneCombinaisonsParJeton(511)->Contient(r));
    EXPECT_EQ(analyseur.DonneCombinaisonsParJeton(512), nullptr);
}

// 50 against a retained 250 whose second span its first span does not
// strictly contain: dropped (250 > 4 x 50); against 150 it survives; equal
// spans conflict.
TEST_F(Combinaisons, QuatreFoisLeScore)
{
    struct Cas {
        float fort;
        int debut2, fin2;  // the strong record's second span
        bool survit;
    } cas[] = {
        {250, 8, 9, false},
        {150, 8, 9, true},
        {250, 1, 3, false},  // equal spans
        {250, 2, 3, true},   // strictly contained
    };
    for (const Cas& c : cas) {
        analyseur.TerminePhrase();
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 12));
        CombiAnalyse* fort = Offre(c.fort, 1, 3, c.debut2, c.fin2, 0, 10, 11, 137);
        CombiAnalyse* faible = Offre(50, 1, 3, 5, 6, 0, 12, 13, 137);
        analyseur.RetientCombinaisons();
        EXPECT_TRUE(Retenue(1, fort));
        EXPECT_EQ(Retenue(1, faible), c.survit) << c.fort << " " << c.debut2 << "-" << c.fin2;
    }
}

TEST_F(Combinaisons, UnCandidatBrutEchappeAuxQuatreFoisEtNeBaissePasLeMinimum)
{
    Offre(250, 1, 3, 8, 9, 0, 10, 11, 137);
    CombiAnalyse* ancre = Offre(220, 1, 3, 6, 7, 0, 14, 15, 137);
    // Below the threshold (0) a bare candidate still counts.
    CombiAnalyse* brut = Offre(0, 1, 3, 5, 6, kCombiBrute, 12, 13, 0);
    analyseur.RetientCombinaisons();
    EXPECT_TRUE(Retenue(1, brut));
    EXPECT_TRUE(Retenue(1, ancre));
    EXPECT_FLOAT_EQ(analyseur.DonneScoreRetenuMinimal(), 220.0f);
}

TEST_F(Combinaisons, UnJetonAvecSeulementDesCandidatsBrutsFinitSansListe)
{
    CombiAnalyse* brut = Offre(0, 4, 5, 6, 7, kCombiBrute);
    analyseur.RetientCombinaisons();
    EXPECT_EQ(analyseur.DonneRetenues(4), nullptr);
    EXPECT_FALSE(Retenue(4, brut));
    EXPECT_FLOAT_EQ(analyseur.DonneScoreRetenuMinimal(), std::numeric_limits<float>::max());
}

TEST_F(Combinaisons, MotsCombinesDesQuatreCents)
{
    Offre(399.9f, 1, 2, 3, 4, 0, 21, 22);
    analyseur.RetientCombinaisons();
    EXPECT_EQ(NbMots(1), 0);
    EXPECT_EQ(NbMots(3), 0);
    Offre(400, 5, 7, 8, 9, kCombiSecondTete, 23, 24);
    analyseur.RetientCombinaisons();
    ASSERT_EQ(NbMots(5), 1);
    EXPECT_EQ(NbMots(6), 1);
    ASSERT_EQ(NbMots(8), 1);
    const MotCombi* a = static_cast<MotCombi*>(analyseur.DonneMotsCombines(5)->DonnePremier());
    const MotCombi* b = static_cast<MotCombi*>(analyseur.DonneMotsCombines(8)->DonnePremier());
    EXPECT_EQ(a->identifiant, 23);
    EXPECT_EQ(a->drapeau, 0);
    EXPECT_EQ(b->identifiant, 24);
    EXPECT_EQ(b->drapeau, 1);
    EXPECT_FLOAT_EQ(b->score, 400.0f);
    EXPECT_EQ(a->debut, 5);
    EXPECT_EQ(a->fin, 7);
    EXPECT_EQ(analyseur.DonneMotsCombines(6)->DonnePremier(), a);
    // Retained again: the same words, reused.
    analyseur.RetientCombinaisons();
    EXPECT_EQ(analyseur.DonneMotsCombines(5)->DonnePremier(), a);
}

TEST_F(Combinaisons, UneCombinaisonAtteinteDeuxFoisDonneUnMotParMotEtJeton)
{
    // Two dependencies reaching the same words with the same score and flags.
    Offre(450, 1, 2, 3, 4, 0, 31, 32, 137);
    Offre(450, 1, 2, 3, 4, 0, 31, 32, 85);
    analyseur.RetientCombinaisons();
    EXPECT_EQ(NbMots(1), 1);
    EXPECT_EQ(NbMots(3), 1);
}

TEST_F(Combinaisons, ChangementsDesListesLevesLesDrapeaux)
{
    CombiAnalyse* r = Offre(300, 2, 3, 4, 5, kCombiForte);
    analyseur.RetientCombinaisons();
    EXPECT_TRUE(analyseur.EstRetraitRequis());  // lists and a winner appear
    EXPECT_FALSE(analyseur.EstReadmissionRequise());
    EXPECT_EQ(analyseur.DonneGagnante(2), r);
    analyseur.MetsSeuilCombinaisons(300);
    analyseur.VideDrapeauxCombinaisons();
    analyseur.RetientCombinaisons();  // r falls under the threshold: everything disappears
    EXPECT_TRUE(analyseur.EstReadmissionRequise());
    EXPECT_EQ(analyseur.DonneGagnante(2), nullptr);
    EXPECT_EQ(analyseur.DonneRetenues(2), nullptr);
}

TEST_F(Combinaisons, LaPremiereRelaxationSArreteADeuxCents)
{
    Offre(50, 1, 2, 3, 4, 0, 41, 42);
    Offre(120, 4, 5, 6, 7, 0, 43, 44);
    Offre(200, 7, 8, 9, 10, 0, 45, 46);
    Offre(300, 10, 11, 0, 1, 0, 47, 48);
    analyseur.RetientCombinaisons();
    EXPECT_FLOAT_EQ(analyseur.DonneScoreRetenuMinimal(), 50.0f);
    // The first combination step of the schedule (limit 200).
    analyseur.RelacheCombinaisons();
    EXPECT_FLOAT_EQ(analyseur.DonneScoreRetenuMinimal(), 200.0f);
    EXPECT_FLOAT_EQ(analyseur.DonneSeuilCombinaisons(), 120.0f);
}

TEST_F(Combinaisons, LaRelaxationFinitToujours)
{
    // Nothing retained: the lowest score is the largest float, above every limit.
    EXPECT_EQ(analyseur.RelacheCombinaisons(), 0);
    Offre(10, 1, 2, 3, 4);
    Offre(20, 2, 3, 4, 5);
    analyseur.RetientCombinaisons();
    analyseur.RelacheCombinaisons();
    EXPECT_FLOAT_EQ(analyseur.DonneScoreRetenuMinimal(), std::numeric_limits<float>::max());
}

TEST_F(Combinaisons, MotIncompatibleAvecLesMotsCombines)
{
    Offre(500, 2, 3, 5, 6, 0, 61, 62);
    analyseur.RetientCombinaisons();
    EXPECT_TRUE(analyseur.MotCompatibleCombinaisons(MotDe(61, 2, 3)));   // the same lexeme
    EXPECT_FALSE(analyseur.MotCompatibleCombinaisons(MotDe(70, 2, 3)));  // equal span, other lexeme
    EXPECT_TRUE(analyseur.MotCompatibleCombinaisons(MotDe(70, 1, 4)));   // strictly contains it
    EXPECT_TRUE(analyseur.MotCompatibleCombinaisons(MotDe(70, 3, 5)));   // no combined word there
}

TEST_F(Combinaisons, SpanCompatible)
{
    CombiAnalyse* r = Offre(300, 2, 3, 5, 6);
    analyseur.RetientCombinaisons();
    EXPECT_FALSE(analyseur.SpanCompatibleCombinaisons(2, 3, nullptr, nullptr, 0));
    EXPECT_TRUE(analyseur.SpanCompatibleCombinaisons(2, 3, nullptr, nullptr, 2));  // flag bit 1
    EXPECT_TRUE(analyseur.SpanCompatibleCombinaisons(2, 3, r, nullptr, 0));        // the token holds p
    EXPECT_TRUE(analyseur.SpanCompatibleCombinaisons(4, 7, nullptr, nullptr, 0));  // contains [5, 6)
}

// ---- The node's combination checks ----

namespace {

class Noeuds : public Combinaisons {
protected:
    SArbre* Feuille(int32_t lexie, int debut, int fin)
    {
        return new (analyseur.DonneTas()) SArbre(MotDe(lexie, debut, fin), analyseur.DonneTas());
    }
    SArbre* Attache(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        analyseur.DonneCandidat().Reinitialise();
        analyseur.DonneCandidat().categorie = 34;
        return new (analyseur.DonneTas())
            SArbre(tete, dependant, fonction, 0, false, false, false, false, analyseur.DonneTas());
    }
};

}  // namespace

TEST_F(Noeuds, CorrespondAEntreeEtACombinaison)
{
    SArbre* n = Feuille(61, 2, 3);
    CombiAnalyse r;
    r.identifiant1 = 61;
    r.debut1 = 2;
    r.fin1 = 3;
    SArbre* fils = nullptr;
    typDemandeCombinaison d;
    d.analyse = &r;
    d.noeudFils = &fils;
    EXPECT_TRUE(n->CorrespondAEntree(&d));
    EXPECT_EQ(fils, n);
    r.identifiant1 = 62;
    EXPECT_FALSE(n->CorrespondAEntree(&d));
    // Under a governor, the match also asks the pair's evaluation (here
    // words that no combination considers: it holds).
    r.identifiant1 = 61;
    SArbre* gov = Attache(Feuille(70, 0, 1), n, 74);
    const typCadreNoeud racine{nullptr, gov, 0, 0};
    const typCadreNoeud cadre{&racine, n, 74, 0};
    d.cadre = &cadre;
    EXPECT_TRUE(n->CorrespondACombinaison(&d));
    d.cadre = &racine;
    EXPECT_TRUE(gov->FilsCorrespondentACombinaison(&d));
    EXPECT_FALSE(gov->CorrespondAEntreeDico(&d));
    EXPECT_FALSE(CorrespondAEntreeDicoDe(gov, &d));
}

TEST_F(Noeuds, LeNoyauContreLesMotsCombines)
{
    Offre(500, 2, 3, 5, 6, 0, 61, 62);
    analyseur.RetientCombinaisons();
    EXPECT_FALSE(ValideCombinaisonsArbre(Feuille(70, 2, 3), 0));
    EXPECT_TRUE(ValideCombinaisonsArbre(Feuille(61, 2, 3), 0));
    EXPECT_FALSE(Feuille(70, 2, 3)->NoyauAdmisParCombinaisons());
}

TEST_F(Noeuds, LaRacineContreLesAnalysesRetenues)
{
    // A retained analysis at token 2 whose second span [5, 6) the root's
    // head [2, 3) does not contain.
    Offre(300, 2, 3, 5, 6, 0, 61, 62);
    analyseur.RetientCombinaisons();
    SArbre* n = Feuille(61, 2, 3);
    typResultatCombinaison r;
    const typCadreNoeud racine{nullptr, n, 0, 0};
    typDemandeCombinaison d;
    d.cadre = &racine;
    d.resultat = &r;
    d.drapeaux = 1;
    EXPECT_FALSE(n->VerifieCombinaisonAnalysee(&d));
    d.drapeaux = 0;  // nothing more asked
    EXPECT_TRUE(n->VerifieCombinaisonAnalysee(&d));
    // Over a span that holds it, the head is fine.
    CadreRecherche enregistrement{nullptr, Feuille(61, 4, 7), 0, nullptr, nullptr, 0, 0};
    EXPECT_TRUE(VerifieCombinaisonSurEtendue(&enregistrement, n));
}

TEST_F(Noeuds, UnNoeudRefuseEstGardePuisReadmis)
{
    // A retained 400 of word A (lexeme 61) over [0, 1) with word B over
    // [2, 3); the chart holds a leaf at token 0.
    Offre(400, 0, 1, 2, 3, 0, 61, 62);
    analyseur.RetientCombinaisons();
    analyseur.AjouteFeuille(MotDe(61, 0, 1));
    // A head over [2, 3) whose dependant is not word A: the pair is refused.
    SArbre* dep = Feuille(70, 3, 4);
    SArbre* n = Attache(Feuille(62, 2, 3), dep, 74);
    EXPECT_FALSE(ValideCombinaisonsFils(n, dep, 0));
    EXPECT_FALSE(analyseur.PaireCompatibleCombinaisons(n, dep, 74));
    // With word A among its children it is compatible.
    SArbre* avecA = Attache(n, Feuille(61, 0, 1), 85);
    EXPECT_TRUE(analyseur.PaireCompatibleCombinaisons(avecA, dep, 74));
    // Functions 2 and 3 are not checked.
    SArbre* c = Attache(Feuille(62, 2, 3), Feuille(70, 3, 4), 2);
    EXPECT_TRUE(ValideCombinaisonsFils(c, nullptr, 1));
    // Filed: refused and kept.
    EXPECT_EQ(analyseur.InsereNoeud(n, nullptr, false, 0, dep, nullptr), 1);
    EXPECT_NE(n->DonneMarques() & SArbre::kMarqueRefuse, 0u);
    EXPECT_TRUE(analyseur.DonneNoeudsRefuses()->Contient(n));
    // The threshold passes the analysis: the node comes back.
    analyseur.MetsSeuilCombinaisons(400);
    analyseur.VideDrapeauxCombinaisons();
    analyseur.RetientCombinaisons();
    bool change = false;
    analyseur.VerifieNoeudsCombinaisons(&change);
    EXPECT_TRUE(change);
    EXPECT_FALSE(analyseur.DonneNoeudsRefuses()->Contient(n));
    EXPECT_EQ(n->DonneMarques() & SArbre::kMarqueRefuse, 0u);
    EXPECT_TRUE(analyseur.DonneDebuts(2)->Contient(n));
}
