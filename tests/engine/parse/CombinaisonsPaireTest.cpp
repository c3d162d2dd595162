// The combination analysis of word pairs on fixture combination data: the
// pair step, the tree factor in its branches, the linking text and the
// proposals of better words after the analysis.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/ServicesArbreParse.h"
#include "tests/engine/parse/PairesCombinaisonsEssai.h"

using namespace essai_combinaisons;

// ---- The pair step ----

TEST_F(Paires, UnePaireScoreeEstDeposeeChezLAnalyseur)
{
    SArbre* gov = Feuille(MotDe(151, kVerbe, 0, 1));
    SArbre* dep = Feuille(MotDe(45, kNomFort, 1, 2));
    typContextePaire c = Contexte(gov, dep, 74);
    typResultatCombinaison r;
    bool arret = false;
    EvalueCombinaisonPaire(c, &arret, r);
    ASSERT_NE(r.analyse, nullptr);
    EXPECT_FLOAT_EQ(r.analyse->scoreBrut, 500.0f);
    EXPECT_GT(r.analyse->score, 0.0f);
    EXPECT_TRUE(r.scoreePositivement);
    EXPECT_TRUE(r.comptePhrase);
    EXPECT_EQ(r.analyse->identifiant1, kNomFort);  // word A: the dependant's
    EXPECT_EQ(r.analyse->identifiant2, kVerbe);
    EXPECT_EQ(r.analyse->fonction, 74);
    EXPECT_EQ(analyseur.ChercheCombinaison(r.analyse, false), r.analyse);
    // Asked again: found among the records, not scored twice.
    typResultatCombinaison r2;
    r2.analyse = r.analyse;
    EvalueCombinaisonPaire(c, &arret, r2);
    EXPECT_TRUE(r2.dejaConnue);
}

TEST_F(Paires, UnAuxiliaireNEstJamaisScore)
{
    SArbre* gov = Feuille(MotDe(151, kVerbe, 1, 2));
    SArbre* aux = Feuille(MotDe(206, kNomFort, 0, 1));
    SArbre* n = Attache(gov, aux, 47);
    const typCadreNoeud racine{nullptr, n, 0, 0};
    const typCadreNoeud cadre{&racine, aux, 47, 0};
    typResultatCombinaison r;
    EXPECT_EQ(EvalueCombinaisonsNoeud(&cadre, 47, aux, n, r), 1);
    EXPECT_EQ(r.analyse, nullptr);
    EXPECT_EQ(analyseur.DonneCombinaisonsParJeton(0), nullptr);
}

TEST_F(Paires, DeuxVerbesSousLaRelation74NeComptentPas)
{
    // Both carry an alternatives trait, which the pair never asks about.
    SArbre* gov = Feuille(MotDe(151, kVerbe, 0, 1, {::T(80)}));
    SArbre* dep = Feuille(MotDe(151, kInfinitif, 1, 2, {::T(80)}));
    typContextePaire c = Contexte(gov, dep, 74);
    typResultatCombinaison r;
    bool arret = false;
    EvalueCombinaisonPaire(c, &arret, r);
    ASSERT_NE(r.analyse, nullptr);
    EXPECT_GT(r.analyse->score, 0.0f);
    EXPECT_FALSE(r.comptePhrase);
    EXPECT_EQ(analyseur.DonneDebutsMotsAlternatives(), nullptr);
}

TEST_F(Paires, LaDemandeBit2ForceQuatreCents)
{
    SArbre* gov = Feuille(MotDe(151, kVerbe, 0, 1));
    SArbre* dep = Feuille(MotDe(45, kNom, 1, 2));
    typContextePaire c = Contexte(gov, dep, 74);
    c.demandes = 4;
    typResultatCombinaison r;
    bool arret = false;
    EvalueCombinaisonPaire(c, &arret, r);
    ASSERT_NE(r.analyse, nullptr);
    EXPECT_FLOAT_EQ(r.analyse->score, 400.0f);
    EXPECT_FLOAT_EQ(r.analyse->scoreBrut, 400.0f);
    EXPECT_NE(DrapeauxDe(*r.analyse) & kCombiForte, 0);
    // Without the request the data's 120 stays.
    analyseur.TerminePhrase();
    ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 12));
    gov = Feuille(MotDe(151, kVerbe, 0, 1));
    dep = Feuille(MotDe(45, kNom, 1, 2));
    typContextePaire c2 = Contexte(gov, dep, 74);
    typResultatCombinaison r2;
    EvalueCombinaisonPaire(c2, &arret, r2);
    ASSERT_NE(r2.analyse, nullptr);
    EXPECT_FLOAT_EQ(r2.analyse->scoreBrut, 120.0f);
    EXPECT_EQ(DrapeauxDe(*r2.analyse) & kCombiForte, 0);
}

TEST_F(Paires, DeuxCentsLeveLeDrapeauFaible)
{
    for (float score : {250.0f, 199.0f}) {
        analyseur.TerminePhrase();
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 12));
        SArbre* gov = Feuille(MotDe(151, kVerbe, 0, 1));
        SArbre* dep = Feuille(MotDe(45, kNom, 1, 2));
        typContextePaire c = Contexte(gov, dep, 74);
        // The record is already held with that score.
        typResultatCombinaison premier;
        bool arret = false;
        EvalueCombinaisonPaire(c, &arret, premier);
        ASSERT_NE(premier.analyse, nullptr);
        premier.analyse->score = score;
        typResultatCombinaison r;
        arret = false;
        EvalueCombinaisonPaire(c, &arret, r);
        EXPECT_EQ(r.faible, score < 200.0f) << score;
        EXPECT_FLOAT_EQ(r.meilleurScore, score);
    }
}

TEST_F(Paires, UnePaireExclueDevientUnCandidatBrut)
{
    // Word B with trait 1417 keeps the pair out.
    SArbre* gov = Feuille(MotDe(151, kVerbe, 0, 1, {::T(1417)}));
    SArbre* dep = Feuille(MotDe(45, kNomFort, 1, 2));
    typContextePaire c = Contexte(gov, dep, 74);
    typResultatCombinaison r;
    bool arret = false;
    EvalueCombinaisonPaire(c, &arret, r);
    EXPECT_TRUE(arret);
    Liste* l = analyseur.DonneCombinaisonsParJeton(1);
    ASSERT_NE(l, nullptr);
    const CombiAnalyse* brut = static_cast<CombiAnalyse*>(l->DonnePremier());
    EXPECT_EQ(DrapeauxDe(*brut), kCombiBrute);
    EXPECT_FLOAT_EQ(brut->score, 0.0f);
    // A second exclusion of the same pair files nothing more.
    typResultatCombinaison r2;
    EvalueCombinaisonPaire(c, &arret, r2);
    EXPECT_EQ(analyseur.DonneCombinaisonsParJeton(1)->Grandeur, 1);
}

TEST_F(Paires, UnInfinitifADroiteDuVerbePorteLaPaireDeSonObjet)
{
    // "vouloir [manger] une pomme": the object pairs with the infinitive as
    // its subject relation, not with the first verb.
    SArbre* verbe = Feuille(MotDe(151, kVerbe, 0, 1));
    SArbre* infinitif = Feuille(MotDe(151, kInfinitif, 1, 2));
    SArbre* objet = Feuille(MotDe(45, kNomFort, 2, 3));
    SArbre* gov = Attache(Attache(verbe, infinitif, 76), objet, 74);
    const typCadreNoeud racine{nullptr, gov, 0, 0};
    const typCadreNoeud cadre{&racine, objet, 74, typFils::kCombinaison};
    typResultatCombinaison r;
    EXPECT_EQ(EvalueCombinaisonsNoeud(&cadre, 74, objet, gov, r), 1);
    ASSERT_NE(r.analyse, nullptr);
    EXPECT_EQ(r.analyse->identifiant2, kInfinitif);
    EXPECT_EQ(r.analyse->identifiant1, kNomFort);
    EXPECT_EQ(r.analyse->fonction, 270);
    // The first verb's own pair was not made.
    const Liste* l = analyseur.DonneCombinaisonsParJeton(2);
    ASSERT_NE(l, nullptr);
    for (Cellule* c = l->Debut; c != nullptr; c = c->suivant)
        EXPECT_NE(static_cast<CombiAnalyse*>(c->donnee)->identifiant2, kVerbe);
}

// ---- Linking text ----

TEST_F(Paires, TexteDeLiaison)
{
    // A complement introduced by "à" under a head of category 140: the text
    // ends in "à"; under another category it is "de" for relation 78.
    Mot* a = MotDe(5, 50, 0, 1);
    a->MetsFormes("\x88", "\x88", 1);
    SArbre* dep = Attache(Feuille(MotDe(45, kNom, 1, 2)), Feuille(a), 223);
    char tampon[kTailleTexteLiaison];
    uint16_t relation = 57;
    DonneTexteLiaison(&relation, dep, 140, tampon);
    const size_t n = std::strlen(tampon);
    ASSERT_GE(n, 1u);
    EXPECT_EQ(tampon[n - 1], '\x88');
    relation = 78;
    EXPECT_STREQ(DonneTexteLiaison(&relation, dep, 45, tampon), "de");
    // No linking text for relations that take none, nor for 74 off a verb.
    relation = 137;
    EXPECT_STREQ(DonneTexteLiaison(&relation, dep, 140, tampon), "");
    relation = 74;
    EXPECT_STREQ(DonneTexteLiaison(&relation, dep, 45, tampon), "");
}

TEST_F(Paires, TexteDeLiaisonDesMotsLongs)
{
    // A 300-byte preposition: cut to 199 bytes, and the whole text stays
    // within its 403 bytes with its 0.
    std::string longue(300, 'x');
    Mot* p = MotDe(6, 50, 0, 1);
    p->MetsFormes(longue.c_str(), longue.c_str(), static_cast<int32_t>(longue.size()));
    SArbre* dep = Attache(Feuille(MotDe(45, kNom, 1, 2)), Feuille(p), 223);
    char tampon[kTailleTexteLiaison + 8];
    std::memset(tampon, 'Z', sizeof tampon);
    uint16_t relation = 85;
    DonneTexteLiaison(&relation, dep, 138, tampon);
    EXPECT_EQ(std::strlen(tampon), 199u + 1u + 2u);
    EXPECT_EQ(std::string(tampon + 200), "de");
    EXPECT_EQ(tampon[kTailleTexteLiaison], 'Z');
}

TEST_F(Paires, CodesDeRelation)
{
    struct Cas {
        uint16_t fonction, second, premier, relation;
    } cas[] = {{15, 0, 0, 82},  {23, 0, 151, 59}, {23, 0, 45, 23},  {45, 0, 45, 137}, {46, 0, 51, 45},
               {52, 35, 0, 59}, {52, 45, 0, 57},  {53, 0, 0, 77},   {55, 0, 0, 78},   {76, 0, 0, 74},
               {81, 0, 0, 270}, {124, 0, 0, 85},  {138, 0, 0, 137}, {270, 0, 0, 270}, {999, 0, 0, 999}};
    for (const Cas& c : cas)
        EXPECT_EQ(DonneRelationCombinaison(c.fonction, nullptr, c.second, c.premier, nullptr), c.relation)
            << c.fonction;
}

// ---- Tree factor ----

TEST_F(FacteurArbreEssai, Fonctions15Et192)
{
    for (uint16_t f : {15, 192}) {
        EXPECT_FLOAT_EQ(Facteur(UnitesAGauche(0), f, 82), 0.0f);
        EXPECT_GT(Facteur(UnitesAGauche(0), f, 45), 0.0f);
    }
}

TEST_F(FacteurArbreEssai, Relation74Fonction74)
{
    EXPECT_FLOAT_EQ(Facteur(UnitesAGauche(0), 74, 74), 1.0f);
    EXPECT_NEAR(Facteur(UnitesAGauche(2), 74, 74), 0.6f, 1e-6);
    EXPECT_FLOAT_EQ(Facteur(UnitesAGauche(8), 74, 74), 0.0f);
}

TEST_F(FacteurArbreEssai, Fonction85)
{
    EXPECT_NEAR(Facteur(UnitesADroite(3), 85, 85), 0.064f, 1e-6);
    EXPECT_FLOAT_EQ(Facteur(UnitesADroite(6), 85, 85), 0.0f);
    // 0.4^4 = 0.0256 is below 0.04: 0.
    EXPECT_FLOAT_EQ(Facteur(UnitesADroite(4), 85, 85), 0.0f);
}

TEST_F(FacteurArbreEssai, Relations57_77_78)
{
    for (uint16_t relation : {57, 77, 78}) {
        EXPECT_NEAR(Facteur(UnitesAGauche(3), 57, relation), 0.85f * 0.7f * 0.7f, 1e-6);
        EXPECT_FLOAT_EQ(Facteur(UnitesAGauche(9), 57, relation), 0.0f);
    }
    // Word A before word B: the analyser weight decides.
    SArbre* dep = Feuille(MotDe(45, kNom, 0, 1));
    SArbre* gov = Attache(Feuille(MotDe(151, kVerbe, 1, 2)), dep, 57);
    analyseur.DonneCandidat().facteurPoids = 108;
    EXPECT_FLOAT_EQ(Facteur({gov, dep}, 57, 77), 0.0f);
    analyseur.DonneCandidat().facteurPoids = 109;
    EXPECT_FLOAT_EQ(Facteur({gov, dep}, 57, 77), 0.25f);
}

TEST_F(FacteurArbreEssai, UnVerbeAvecUnInfinitifADroite)
{
    SArbre* dep = Feuille(MotDe(45, kNom, 2, 3));
    SArbre* gov =
        Attache(Attache(Feuille(MotDe(151, kVerbe, 0, 1)), Feuille(MotDe(151, kInfinitif, 1, 2)), 76), dep, 57);
    EXPECT_FLOAT_EQ(Facteur({gov, dep}, 57, 57), 0.0f);
    EXPECT_GT(Facteur({gov, dep}, 76, 74), 0.0f);
    typContextePaire c = Contexte(gov, dep, 57);
    c.parcoursPaire = true;
    CombiAnalyse r = Record(57, 2, 3, 0, 1);
    typResultatCombinaison res;
    float reference = 1.0f;
    EXPECT_GT(FacteurArbre(c, r, res, &reference, true), 0.0f);
}

TEST_F(FacteurArbreEssai, EchecDAccordDuFacteurNominal)
{
    // A masculine noun and a feminine adjective one unit after it (0.8).
    SArbre* adj = Feuille(MotDe(51, 77, 2, 3, {}, 2, 3));
    SArbre* gov = Attache(Feuille(MotDe(45, kNom, 0, 1, {}, 1, 3)), Feuille(51, 1, 2), 137);
    gov = Attache(gov, adj, 137);
    float reference = 1.0f;
    EXPECT_NEAR(Facteur({gov, adj}, 137, 137, &reference), 0.16f, 1e-6);
    EXPECT_FLOAT_EQ(reference, 0.25f);
    // Agreeing: 0.8 and the reference untouched.
    SArbre* adj2 = Feuille(MotDe(51, 77, 2, 3, {}, 1, 3));
    SArbre* gov2 = Attache(Attache(Feuille(MotDe(45, kNom, 0, 1, {}, 1, 3)), Feuille(51, 1, 2), 137), adj2, 137);
    reference = 1.0f;
    EXPECT_NEAR(Facteur({gov2, adj2}, 137, 137, &reference), 0.8f, 1e-6);
    EXPECT_FLOAT_EQ(reference, 1.0f);
}

// ---- Proposals after the analysis ----

namespace {

Mot* gAlternative = nullptr;
int gSignalements = 0;

int MotsAlternatifs(Mot*, uint16_t, Mot** mots, int max)
{
    if (gAlternative == nullptr || max < 1) return 0;
    mots[0] = gAlternative;
    return 1;
}

void Message(bool, uint16_t, Mot*, const char*, char* tampon, int taille)
{
    ++gSignalements;
    std::snprintf(tampon, static_cast<size_t>(taille), "m");
}

const TestsCombinaisons kTests = [] {
    TestsCombinaisons t;
    t.motsAlternatifs = MotsAlternatifs;
    t.composeMessage = Message;
    return t;
}();

}  // namespace

class Propositions : public Paires {
protected:
    Propositions()
    {
        gAlternative = nullptr;
        gSignalements = 0;
        InstalleTestsCombinaisons(&kTests);
    }
    // The record of the verb (the head, first word, at `debut`) with the
    // noun after it under relation 85, filed with the analyser with its
    // second score.
    void DeposeNomDuVerbe(float secondScore, int debut = 0)
    {
        CombiAnalyse r = Record(85, debut + 1, debut + 2, debut, debut + 1);
        r.identifiant1 = kNom;
        r.identifiant2 = kVerbe;
        r.lexie1 = kVerbe;
        r.categorie1 = 151;
        r.lexie2 = kNom;
        r.categorie2 = 45;
        r.score = r.scoreBrut = secondScore;
        bool change = false;
        analyseur.AjouteCombinaison(analyseur.CopieCombinaison(&r, false), false, &change);
    }
    // A record of the head (lexeme kNom as second word) filed with the analyser.
    CombiAnalyse* Deposee(float secondScore, uint16_t relation = 85, uint32_t premier = kVerbe)
    {
        CombiAnalyse r = Record(relation, 0, 1, 1, 2);
        r.identifiant1 = kNom;
        r.identifiant2 = premier;
        r.lexie1 = premier;
        r.categorie1 = 151;
        r.lexie2 = kNom;
        r.categorie2 = 45;
        r.score = r.scoreBrut = secondScore;
        CombiAnalyse* c = analyseur.CopieCombinaison(&r, false);
        bool change = false;
        analyseur.AjouteCombinaison(c, false, &change);
        return c;
    }
};

TEST_F(Propositions, UnRecordAuDessusDeDeuxCentsNeSignaleRien)
{
    SArbre* n = Feuille(MotDe(45, kNom, 0, 1, {::T(85)}));
    gAlternative = MotDe(151, kAlternative, 0, 1);
    Deposee(0);
    Deposee(201, 74, 1005);
    Mot* avant = n->DonneNoyau();
    VerifieCombinaisonsNoeud(n, nullptr, true);
    EXPECT_EQ(gSignalements, 0);
    EXPECT_EQ(n->DonneNoyau(), avant);
}

TEST_F(Propositions, UneAlternativeQuiSeCombineDevientLeNoyau)
{
    // The alternative (lexeme 3000) combines with the noun at 900.
    SArbre* n = Feuille(MotDe(151, kVerbe, 0, 1, {::T(81)}));
    gAlternative = MotDe(151, kAlternative, 0, 1);
    DeposeNomDuVerbe(0);
    VerifieCombinaisonsNoeud(n, nullptr, true);
    EXPECT_EQ(n->DonneNoyau(), gAlternative);
    EXPECT_GE(gSignalements, 1);
}

// The installed exemption keeps an unforced check from running; a forced
// one runs whatever it says.
TEST_F(Propositions, UneExemptionArreteLaVerificationNonForcee)
{
    static int appels = 0;
    appels = 0;
    InstalleExemptionCombinaisons([](SArbre*, const typCadreNoeud*) {
        ++appels;
        return true;
    });
    SArbre* n = Feuille(MotDe(151, kVerbe, 0, 1, {::T(81)}));
    gAlternative = MotDe(151, kAlternative, 0, 1);
    DeposeNomDuVerbe(0);
    Mot* avant = n->DonneNoyau();
    VerifieCombinaisonsNoeud(n, nullptr, false);
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(n->DonneNoyau(), avant);
    EXPECT_EQ(gSignalements, 0);
    VerifieCombinaisonsNoeud(n, nullptr, true);
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(n->DonneNoyau(), gAlternative);
    InstalleExemptionCombinaisons(nullptr);
}

TEST_F(Propositions, ContreUneCombinaisonCouranteHuitFoisEtRelation85)
{
    struct Cas {
        float courante;
        uint16_t relationCourante;
        bool propose;
    } cas[] = {
        {112.5f, 74, true},  // 900 = 8 x 112.5, the alternative's record under 85
        {113, 74, false},    // 900 < 8 x 113
        {10, 85, false},     // the current relation is 85 already
    };
    for (const Cas& c : cas) {
        analyseur.TerminePhrase();
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 12));
        SArbre* n = Feuille(MotDe(151, kVerbe, 0, 1, {::T(81)}));
        gAlternative = MotDe(151, kAlternative, 0, 1);
        DeposeNomDuVerbe(0);
        bool change = false;
        CombiAnalyse courante = Record(c.relationCourante, 3, 4, 0, 1);
        courante.identifiant1 = 4444;
        courante.identifiant2 = kVerbe;
        courante.lexie1 = kVerbe;
        courante.categorie1 = 151;
        courante.lexie2 = 4444;
        courante.score = courante.scoreBrut = c.courante;
        analyseur.AjouteCombinaison(analyseur.CopieCombinaison(&courante, false), false, &change);
        Mot* avant = n->DonneNoyau();
        VerifieCombinaisonsNoeud(n, nullptr, true);
        EXPECT_EQ(n->DonneNoyau() == gAlternative, c.propose) << c.courante << " " << c.relationCourante;
        if (!c.propose) {
            EXPECT_EQ(n->DonneNoyau(), avant);
        }
    }
}

TEST_F(Propositions, LaSecondePasseSurLArbreFiniVerifieChaqueNoeud)
{
    // The verb under a root of its own: the second node walk of the passes
    // over the finished tree proposes the alternative; a link that passed
    // the combination test keeps its head, and so does a head with
    // indicators 33 to 36.
    struct Cas {
        bool verifiee;
        bool indicateurs;
        bool propose;
    } cas[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const Cas& k : cas) {
        analyseur.TerminePhrase();
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 12));
        SArbre* verbe = Feuille(MotDe(151, kVerbe, 1, 2, {::T(81)}));
        if (k.indicateurs) verbe->DonneNoyau()->MetsIndicateurs(uint64_t{1} << 34, true);
        SArbre* racine = Attache(Feuille(MotDe(45, 4444, 0, 1)), verbe, 52, k.verifiee);
        gAlternative = MotDe(151, kAlternative, 1, 2);
        DeposeNomDuVerbe(0, 1);
        std::unique_ptr<Liste> anaphores;
        AppliqueReglesPhrase(racine, true, &anaphores, nullptr);
        EXPECT_EQ(verbe->DonneNoyau() == gAlternative, k.propose) << k.verifiee << " " << k.indicateurs;
    }
}

// ---- The walks of the node step ----

namespace {

// The search that designates the governor of a coordinated word pair.
SArbre* GouverneurDuCadre(const typCadreNoeud* cadre)
{
    return cadre->monPrecedent != nullptr ? cadre->monPrecedent->monNoeud : nullptr;
}

const TestsCombinaisons kTestsCoordination = [] {
    TestsCombinaisons t;
    t.noeudCoordination248 = GouverneurDuCadre;
    return t;
}();

const CombiAnalyse* RecordDe(Analyseur& a, int jeton, uint32_t lexieA, uint32_t lexieB)
{
    for (const Liste* l = a.DonneCombinaisonsParJeton(jeton); l != nullptr;) {
        for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
            const CombiAnalyse* r = static_cast<CombiAnalyse*>(c->donnee);
            if (r->identifiant1 == lexieA && r->identifiant2 == lexieB) return r;
        }
        break;
    }
    return nullptr;
}

}  // namespace

TEST_F(Paires, LesMembresDUnePaireCoordonneeSontEvaluesAvecLeGouverneur)
{
    // "mange [une pomme (74), Paul (270)]" under function 248: each member
    // pairs with the verb; the subject's attribute adjective with it. Without
    // the search that designates the governor, no member is visited.
    for (const bool recherche : {true, false}) {
        analyseur.TerminePhrase();
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 12));
        InstalleTestsCombinaisons(recherche ? &kTestsCoordination : nullptr);
        SArbre* objet = Feuille(MotDe(45, kNomFort, 2, 3));
        SArbre* sujet = Attache(Feuille(MotDe(45, kNom, 3, 4)), Feuille(MotDe(51, 77, 4, 5)), 45, true);
        SArbre* paire = Attache(Attache(Feuille(MotDe(45, 4444, 1, 2)), objet, 74, true), sujet, 270, true);
        SArbre* gov = Attache(Feuille(MotDe(151, kVerbe, 0, 1)), paire, 248);
        const typCadreNoeud racine{nullptr, gov, 0, 0};
        const typCadreNoeud cadre{&racine, paire, 248, typFils::kCombinaison};
        typResultatCombinaison r;
        EvalueCombinaisonsNoeud(&cadre, 248, paire, gov, r);
        EXPECT_EQ(r.marqueCoordination, recherche);
        EXPECT_EQ(r.membre, recherche ? 1 : 0);
        const CombiAnalyse* o = RecordDe(analyseur, 2, kNomFort, kVerbe);
        if (!recherche) {
            EXPECT_EQ(o, nullptr);
            continue;
        }
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->fonction, 74);
        EXPECT_NE(DrapeauxDe(*o) & kCombiCoordination, 0);
        const CombiAnalyse* s = RecordDe(analyseur, 3, kNom, kVerbe);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->fonction, 270);
        // The attribute: the adjective with the subject's noun (a noun's
        // adjective relation).
        const CombiAnalyse* attribut = RecordDe(analyseur, 4, 77, kNom);
        ASSERT_NE(attribut, nullptr);
        EXPECT_EQ(attribut->fonction, 137);
    }
}

TEST_F(Paires, EnModeRapideLAttributDuVerbeVaAvecLeSujet)
{
    // "la pomme est rouge": in quick mode the subject noun is paired with
    // the verb's attribute adjective before the subject's own pair.
    SArbre* sujet = Feuille(MotDe(45, kNom, 0, 1));
    SArbre* verbe = Attache(Feuille(MotDe(151, kVerbe, 1, 2)), Feuille(MotDe(51, 77, 2, 3)), 45);
    SArbre* gov = Attache(verbe, sujet, 270);
    const typCadreNoeud racine{nullptr, gov, 0, 0};
    const typCadreNoeud cadre{&racine, sujet, 270, typFils::kCombinaison};
    typResultatCombinaison r;
    r.rapide = true;
    EvalueCombinaisonsNoeud(&cadre, 270, sujet, gov, r);
    ASSERT_NE(r.analyse, nullptr);
    EXPECT_EQ(r.analyse->identifiant1, 77u);
    EXPECT_EQ(r.analyse->identifiant2, kNom);
    EXPECT_EQ(r.analyse->fonction, 137);
    // Outside quick mode the subject's own pair comes first.
    typResultatCombinaison lent;
    EvalueCombinaisonsNoeud(&cadre, 270, sujet, gov, lent);
    ASSERT_NE(lent.analyse, nullptr);
    EXPECT_EQ(lent.analyse->identifiant2, kVerbe);
}

// ---- Alternate readings of a scored pair ----

namespace {

// A reading that knows its other readings over its span: the one that the
// searches of the sentence would find.
class MotAvecAutreLecture : public Mot {
public:
    Mot* autre = nullptr;       // another reading at the same start
    Mot* lecture208 = nullptr;  // its reading of category 208
    Mot* ChercheAutreLectureRelative(bool (*predicat)(Mot*, Mot*, void*), void* argument) override
    {
        return autre != nullptr && predicat(autre, this, argument) ? autre : nullptr;
    }
    Mot* ChercheLectureDeCategorie(uint16_t categorie) const override
    {
        return categorie == 208 ? lecture208 : nullptr;
    }
};

}  // namespace

class AutresLectures : public Paires {
protected:
    MotAvecAutreLecture* Verbe(uint32_t lexie, std::vector<TraitLexie> traits = {})
    {
        lexies.emplace_back(T(), 151, std::move(traits), std::vector<SememeLexie>{}, static_cast<int32_t>(lexie));
        auto* m = new (T()) MotAvecAutreLecture();
        m->Initialise(0, 1, "mot", "mot", 3, 0, &lexies.back());
        m->MetsCategorie(151);
        m->MetsPoids(128);
        return m;
    }
    const CombiAnalyse* Paire(Mot* verbe, typResultatCombinaison& r)
    {
        SArbre* gov = Feuille(verbe);
        SArbre* dep = Feuille(MotDe(45, kNom, 1, 2));
        typContextePaire c = Contexte(gov, dep, 74);
        bool arret = false;
        EvalueCombinaisonPaire(c, &arret, r);
        // The context is left as it was given.
        EXPECT_EQ(c.premier, verbe);
        EXPECT_EQ(c.motB, verbe);
        return RecordDe(analyseur, 1, kNom, kAutreVerbe);
    }
};

TEST_F(AutresLectures, UneAutreLectureAussiLourdeEstScoreeEtLaMeilleureRetenue)
{
    // "kVerbe une kNom" scores 120; the verb's other reading 700.
    MotAvecAutreLecture* verbe = Verbe(kVerbe);
    verbe->autre = MotDe(151, kAutreVerbe, 0, 1);
    typResultatCombinaison r;
    const CombiAnalyse* autre = Paire(verbe, r);
    ASSERT_NE(autre, nullptr);
    EXPECT_FLOAT_EQ(autre->scoreBrut, 700.0f);
    ASSERT_NE(r.analyse, nullptr);
    EXPECT_EQ(r.analyse->identifiant2, kAutreVerbe);
    const CombiAnalyse* propre = RecordDe(analyseur, 1, kNom, kVerbe);
    ASSERT_NE(propre, nullptr);
    EXPECT_FLOAT_EQ(propre->scoreBrut, 120.0f);
}

TEST_F(AutresLectures, UneLectureMoinsLourdeOuDUneAutreCategorieNEstPasEssayee)
{
    struct Cas {
        uint16_t categorie;
        uint8_t poids;
    } cas[] = {{151, 127}, {45, 128}};
    for (const Cas& k : cas) {
        analyseur.TerminePhrase();
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 12));
        MotAvecAutreLecture* verbe = Verbe(kVerbe);
        verbe->autre = MotDe(k.categorie, kAutreVerbe, 0, 1);
        verbe->autre->MetsPoids(k.poids);
        typResultatCombinaison r;
        EXPECT_EQ(Paire(verbe, r), nullptr) << k.categorie << " " << int(k.poids);
        ASSERT_NE(r.analyse, nullptr);
        EXPECT_EQ(r.analyse->identifiant2, kVerbe);
    }
}

TEST_F(AutresLectures, SansScorePositifAucuneAutreLectureNEstCherchee)
{
    // kInfinitif with kNom is not in the data.
    MotAvecAutreLecture* verbe = Verbe(kInfinitif);
    verbe->autre = MotDe(151, kAutreVerbe, 0, 1);
    typResultatCombinaison r;
    EXPECT_EQ(Paire(verbe, r), nullptr);
}

TEST_F(AutresLectures, LeMotBLuParSaLecture208EstAussiScoreAvecSonLexeme)
{
    // Word B (trait 987) is scored through its reading of category 208, then
    // with its own lexeme, which the data knows.
    MotAvecAutreLecture* verbe = Verbe(kAutreVerbe, {::T(987)});
    verbe->lecture208 = MotDe(208, 4321, 0, 1);
    SArbre* gov = Feuille(verbe);
    SArbre* dep = Feuille(MotDe(45, kNom, 1, 2));
    typContextePaire c = Contexte(gov, dep, 74);
    typResultatCombinaison r;
    bool arret = false;
    EvalueCombinaisonPaire(c, &arret, r);
    EXPECT_NE(RecordDe(analyseur, 1, kNom, 4321), nullptr);
    const CombiAnalyse* propre = RecordDe(analyseur, 1, kNom, kAutreVerbe);
    ASSERT_NE(propre, nullptr);
    EXPECT_EQ(c.premier, verbe);
}

// ---- Tree factor: inverted subjects and known lexemes ----

TEST_F(FacteurArbreEssai, SujetInverseJusteApresUnVerbeATraitDInversion)
{
    struct Cas {
        std::vector<TraitLexie> traits;
        int debutSujet;
        bool garde;
    } cas[] = {{{::T(1277)}, 1, true}, {{::T(2057)}, 1, true}, {{}, 1, false}, {{::T(1277)}, 2, false}};
    // The subject before its verb, for the agreement factor the pair keeps.
    SArbre* avant = Feuille(MotDe(45, kNom, 0, 1));
    const float accord = Facteur({Attache(Feuille(MotDe(151, kVerbe, 1, 2)), avant, 270), avant}, 270, 270);
    ASSERT_GT(accord, 0.0f);
    for (const Cas& k : cas) {
        SArbre* sujet = Feuille(MotDe(45, kNom, k.debutSujet, k.debutSujet + 1));
        SArbre* gov = Attache(Feuille(MotDe(151, kVerbe, 0, 1, k.traits)), sujet, 270);
        EXPECT_FLOAT_EQ(Facteur({gov, sujet}, 270, 270), k.garde ? accord : 0.0f) << k.debutSujet;
    }
}

TEST_F(FacteurArbreEssai, Lexie519ApresSonComplement446)
{
    const LexiesConnuesPretees connues{{519, 5190}, {446, 4460}};
    SArbre* dep = Attache(Feuille(MotDe(45, 5190, 1, 2)), Feuille(MotDe(51, 4460, 0, 1)), 138);
    SArbre* gov = Attache(Feuille(MotDe(151, kVerbe, 2, 3)), dep, 999);
    for (const auto& [poids, facteur] : {std::pair{127, 0.0f}, {128, 1.0f}}) {
        analyseur.DonneCandidat().facteurPoids = static_cast<uint8_t>(poids);
        EXPECT_FLOAT_EQ(Facteur({gov, dep}, 999, 999), facteur) << poids;
    }
    // Another complement: whole at any weight.
    SArbre* autre = Attache(Feuille(MotDe(45, 5190, 1, 2)), Feuille(MotDe(51, 77, 0, 1)), 138);
    SArbre* gov2 = Attache(Feuille(MotDe(151, kVerbe, 2, 3)), autre, 999);
    analyseur.DonneCandidat().facteurPoids = 100;
    EXPECT_FLOAT_EQ(Facteur({gov2, autre}, 999, 999), 1.0f);
}

TEST_F(FacteurArbreEssai, ComplementApresUnAdjectif286)
{
    // Node B (a noun) with an adjective complement of category 286, then its
    // complement (word A) of the category given.
    struct Cas {
        uint16_t categorieAdjectif, categorieA;
        float facteur;
    } cas[] = {{286, 437, 0.0f}, {286, 45, 1.0f}, {51, 437, 1.0f}};
    for (const Cas& k : cas) {
        SArbre* gov = Attache(Feuille(MotDe(45, kNom, 0, 1)), Feuille(k.categorieAdjectif, 1, 2), 137);
        SArbre* dep = Feuille(MotDe(k.categorieA, kNomFort, 2, 3));
        gov = Attache(gov, dep, 85);
        EXPECT_FLOAT_EQ(Facteur({gov, dep}, 85, 85), k.facteur) << k.categorieAdjectif << " " << k.categorieA;
    }
}

// ---- A letter or sign dependant ----

namespace {

SArbre* gNoeudDuSigne = nullptr;

const TestsCombinaisons kTestsSigne = [] {
    TestsCombinaisons t;
    t.noeudDuSigne = [](SArbre*) { return gNoeudDuSigne; };
    return t;
}();

}  // namespace

TEST_F(Paires, UnSigneDependantLaisseLaPaireAuNoeudQuIlDesigne)
{
    // "verbe V": the dependant of display category 86 stands for the node
    // the search finds (kNomFort); with trait 1419 or 1166 the step ends
    // with that pair, otherwise the dependant's own pair follows.
    struct Cas {
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        bool trouve;  // the search finds a node
        bool signe, propre;
    } cas[] = {{86, {}, true, true, true},           {86, {::T(1419)}, true, true, false},
               {86, {::T(1166)}, true, true, false}, {45, {::T(1421), ::T(1419)}, true, true, false},
               {45, {::T(1419)}, true, false, true}, {86, {::T(1419)}, false, false, true}};
    InstalleTestsCombinaisons(&kTestsSigne);
    for (const Cas& k : cas) {
        analyseur.TerminePhrase();
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 12));
        gNoeudDuSigne = k.trouve ? Feuille(MotDe(45, kNomFort, 3, 4)) : nullptr;
        SArbre* dep = Feuille(MotDe(k.categorie, kNom, 1, 2, k.traits));
        SArbre* gov = Attache(Feuille(MotDe(151, kVerbe, 0, 1)), dep, 74);
        const typCadreNoeud racine{nullptr, gov, 0, 0};
        const typCadreNoeud cadre{&racine, dep, 74, typFils::kCombinaison};
        typResultatCombinaison r;
        r.analyseFraiche = true;
        EvalueCombinaisonsNoeud(&cadre, 74, dep, gov, r);
        EXPECT_EQ(RecordDe(analyseur, 3, kNomFort, kVerbe) != nullptr, k.signe) << k.categorie << k.trouve;
        EXPECT_EQ(RecordDe(analyseur, 1, kNom, kVerbe) != nullptr, k.propre) << k.categorie << k.trouve;
    }
}
