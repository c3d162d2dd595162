#include "engine/parse/SArbre.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/text/Contrat.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/CoocNoeud.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/MentionPieceJointe.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/ServicesArbreSArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/TableConstructions.h"
#include "tests/engine/words/MotEssai.h"
#include "tests/engine/words/VerbeEssai.h"

namespace {

// A sentence of words in a pool, with the thread's candidate state made
// current for the test and the node builders' helpers.
class ArbreEssai : public ::testing::Test {
protected:
    ArbreEssai() : tas(65536, 65536) { InstalleCandidatCourant(&candidat); }
    ~ArbreEssai() override { InstalleCandidatCourant(nullptr); }

    // A reading of category `categorie` over [debut, fin), weight 128.
    Mot* MotDe(uint16_t categorie, int debut, int fin, uint8_t poids = 128)
    {
        Mot* m = new (&tas) Mot();
        m->MetsCategorie(categorie);
        m->MetsDebut(debut);
        m->MetsFin(fin);
        m->MetsPoids(poids);
        return m;
    }
    SArbre* Feuille(uint16_t categorie, int debut, int fin, uint8_t poids = 128)
    {
        return new (&tas) SArbre(MotDe(categorie, debut, fin, poids), &tas);
    }
    // Head + dependant under `fonction` with the candidate's state as it is.
    SArbre* Combine(SArbre* tete, SArbre* dependant, uint16_t fonction, uint8_t sorte = 0)
    {
        return new (&tas) SArbre(tete, dependant, fonction, sorte, false, false, false, false, &tas);
    }
    SArbre* Attache(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        candidat.Reinitialise();
        candidat.categorie = 34;
        return Combine(tete, dependant, fonction);
    }
    static const typFils& Entree(SArbre* n, const SArbre* fils)
    {
        for (int i = 0; i < n->DonneNbFils(); ++i)
            if (n->DonneEntrees()[i].monFils == fils) return n->DonneEntrees()[i];
        ADD_FAILURE() << "not a child";
        return n->DonneEntrees()[0];
    }

    Tas tas;
    CandidatArbre candidat;
};

// ---- Leaves and the combining builder ----

TEST_F(ArbreEssai, FeuilleReprendLeMot)
{
    Mot* m = MotDe(45, 3, 5, 90);
    m->MetsProprieteLexicale(0x40);
    SArbre* f = new (&tas) SArbre(m, &tas);
    EXPECT_EQ(f->DonneNoyau(), m);
    EXPECT_EQ(f->DonneCategorie(), 45);
    EXPECT_EQ(f->DonneCategorieAnterieure(), 45);
    EXPECT_EQ(f->DonneDebut(), 3);
    EXPECT_EQ(f->DonneFin(), 5);
    EXPECT_EQ(f->DonnePoids(), 90);
    EXPECT_EQ(f->DonneMarques(), 0x40u);
    EXPECT_EQ(f->DonneNbFils(), 0);
    EXPECT_EQ(f->DonneNumero(), 0);
    // No cooccurrence data (no lexeme), with or without a pool.
    EXPECT_EQ(f->DonneCoocs(), nullptr);
    SArbre* sansTas = new (&tas) SArbre(m, nullptr);
    EXPECT_EQ(sansTas->DonneCoocs(), nullptr);
}

// The builders' contracts: a head takes entries up to 255 in every build;
// where contracts are checked, a 256th entry, a leaf without its word and a
// kind of attachment past 3 stop the program at the builder.
using ArbreEssaiDeathTest = ArbreEssai;

TEST_F(ArbreEssaiDeathTest, TheBuildersContractsHoldUpToTheirLimitsAndStopTheProgramPastThem)
{
    candidat.Reinitialise();
    candidat.categorie = 34;
    SArbre* tete = Feuille(45, 0, 1);
    for (int i = 0; i < 254; ++i) tete = Combine(tete, Feuille(137, 1, 2), 137, 1);
    ASSERT_EQ(tete->DonneNbFils(), 254);
    SArbre* pleine = Combine(tete, Feuille(137, 1, 2), 137, 1);
    EXPECT_EQ(pleine->DonneNbFils(), 255);
    EXPECT_EQ(pleine->DonneFin(), 1);
    if constexpr (bdx::kContratsVerifies) {
        EXPECT_DEATH(Combine(pleine, Feuille(137, 1, 2), 137, 1), "contract broken: h->monNbFils < 255");
        EXPECT_DEATH(new (&tas) SArbre(nullptr, &tas), "contract broken: mot != nullptr");
        EXPECT_DEATH(Combine(tete, Feuille(137, 1, 2), 137, 4), "contract broken: sorte <= 3");
        EXPECT_DEATH(Combine(tete, nullptr, 137), "contract broken: h != nullptr && d != nullptr");
    }
}

TEST_F(ArbreEssai, ChampsPaquetsGardentLeursLargeurs)
{
    // Start on 9 bits, end on 11 bits, category on 10 bits.
    SArbre* f = Feuille(1023, 511, 2047);
    EXPECT_EQ(f->DonneCategorie(), 1023);
    EXPECT_EQ(f->DonneDebut(), 511);
    EXPECT_EQ(f->DonneFin(), 2047);
    EXPECT_FALSE(f->ADeterminant());
    EXPECT_FALSE(f->EstFormeComposee());
}

TEST_F(ArbreEssai, SorteDeRattachementEtCote)
{
    struct Cas {
        uint8_t sorte;
        int debutDependant, finDependant;
        int debut, fin;
        uint16_t cote;
        bool sansEtendue;
    };
    // Head over [4, 6).
    const Cas cas[] = {
        {0, 6, 8, 4, 8, typFils::kDroite, false},  // starts at the head's end: right
        {0, 1, 4, 1, 6, typFils::kGauche, false}, {1, 8, 9, 4, 6, typFils::kGauche, true},  // kind 1: left, span kept
        {2, 0, 2, 4, 6, typFils::kDroite, true},                                            // kind 2: right, span kept
        {3, 6, 8, 4, 6, typFils::kDroite, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.sorte));
        SArbre* tete = Feuille(45, 4, 6);
        SArbre* dep = Feuille(51, c.debutDependant, c.finDependant);
        candidat.Reinitialise();
        candidat.categorie = 34;
        SArbre* n = Combine(tete, dep, 40, c.sorte);
        EXPECT_EQ(n->DonneDebut(), c.debut);
        EXPECT_EQ(n->DonneFin(), c.fin);
        const typFils& e = Entree(n, dep);
        EXPECT_TRUE(e.A(c.cote));
        EXPECT_EQ(e.A(typFils::kSansEtendue), c.sansEtendue);
    }
}

TEST_F(ArbreEssai, OrdreDesFilsEtDrapeauxDEntree)
{
    SArbre* tete = Feuille(151, 5, 6);
    SArbre* g1 = Feuille(45, 4, 5);
    SArbre* g2 = Feuille(45, 3, 4);
    SArbre* d1 = Feuille(45, 6, 7);
    SArbre* d2 = Feuille(45, 7, 8);
    SArbre* n = Attache(tete, g1, 270);
    n = Attache(n, d1, 1);
    n = Attache(n, g2, 51);
    candidat.Reinitialise();
    candidat.categorie = 34;
    candidat.octetMarqueEntree = 1;
    candidat.drapeauxEntree = 0x40;
    n = Combine(n, d2, 2);
    ASSERT_EQ(n->DonneNbFils(), 4);
    const typFils* f = n->DonneEntrees();
    // Left from the outermost inward, right from the innermost outward.
    EXPECT_EQ(f[0].monFils, g2);
    EXPECT_EQ(f[1].monFils, g1);
    EXPECT_EQ(f[2].monFils, d1);
    EXPECT_EQ(f[3].monFils, d2);
    EXPECT_TRUE(f[0].A(typFils::kIgnorable));  // function 51
    EXPECT_TRUE(f[2].A(typFils::kFonction1));
    // Function 2 carries no side bit; the candidate's mark byte and extra flags.
    EXPECT_EQ(f[3].mesDrapeaux, typFils::kMarque | 0x40);
    EXPECT_EQ(n->DonneDebut(), 3);
    EXPECT_EQ(n->DonneFin(), 8);
    EXPECT_EQ(n->DonneNoyau(), tete->DonneNoyau());
    // The head's node is unchanged.
    EXPECT_EQ(tete->DonneNbFils(), 0);
}

TEST_F(ArbreEssai, CategorieDuCandidat)
{
    SArbre* tete = Feuille(45, 0, 1);
    candidat.categorie = 34;  // stands for the head's category
    SArbre* n = Combine(tete, Feuille(51, 1, 2), 40);
    EXPECT_EQ(n->DonneCategorie(), 45);
    EXPECT_EQ(n->DonneCategorieAnterieure(), 45);
    candidat.categorie = 300;
    SArbre* m = Combine(n, Feuille(51, 2, 3), 40);
    EXPECT_EQ(m->DonneCategorie(), 300);
    EXPECT_EQ(m->DonneCategorieAnterieure(), 45);
    // Kind 3 keeps the head's category.
    SArbre* k = Combine(m, Feuille(51, 3, 4), 40, 3);
    EXPECT_EQ(k->DonneCategorie(), 300);
    EXPECT_EQ(k->DonneCategorieAnterieure(), 45);
    // Category 276 gives the candidate mark bit 36.
    candidat.categorie = 276;
    Combine(tete, Feuille(51, 1, 2), 40);
    EXPECT_EQ(candidat.marquesAAjouter & SArbre::kMarqueCategorie276, SArbre::kMarqueCategorie276);
}

TEST_F(ArbreEssai, PoidsDuNouveauNoeud)
{
    candidat.nbJetons = 10;
    struct Cas {
        uint16_t categorie;
        int debut, fin;
        uint8_t poidsDependant;
        uint8_t facteurCandidat;
        uint8_t attendu;
    };
    const Cas cas[] = {
        {45, 1, 2, 64, 128, 64},     // factor: the dependant's weight
        {45, 1, 2, 128, 64, 64},     // the candidate's factor
        {276, 0, 10, 128, 128, 0},   // covers every token: 8-bit wrap, factor 0
        {265, 1, 6, 128, 128, 128},  // p = 64, q = 192: factor 128
        {267, 1, 6, 0, 128, 64},     // p = 64, q = 128: factor 64
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.categorie);
        SArbre* tete = Feuille(45, 0, 1, 128);
        SArbre* dep = Feuille(c.categorie, c.debut, c.fin, c.poidsDependant);
        candidat.Reinitialise();
        candidat.categorie = 34;
        candidat.facteurPoids = c.facteurCandidat;
        SArbre* n = Combine(tete, dep, 40);
        EXPECT_EQ(n->DonnePoids(), c.attendu);
    }
    // Flag b (combination recognised) skips the candidate's factor.
    candidat.facteurPoids = 64;
    SArbre* n = new (&tas) SArbre(Feuille(45, 0, 1), Feuille(45, 1, 2), 40, 0, false, true, false, false, &tas);
    EXPECT_EQ(n->DonnePoids(), 128);
    EXPECT_TRUE(Entree(n, n->DonneEntrees()[0].monFils).A(typFils::kCombinaison));
}

TEST_F(ArbreEssai, MarquesComposeesParLaRegle)
{
    SArbre* tete = Feuille(151, 0, 1);
    tete->MetsMarques(0x1);
    SArbre* dep = Feuille(45, 1, 2);
    dep->MetsMarques(0x80 | 0x4);       // 0x80 passes up, 0x4 does not
    dep->MetsMarquesEtat(0x200 | 0x8);  // 0x200 passes up
    RegleBinaire regle{};
    regle.fonction = 40;
    regle.marquesAjoutees = 0x10000;
    candidat.categorie = 34;
    candidat.marquesAAjouter = 0x100;
    SArbre* n = tete->AttacheSelonRegle(dep, &regle, &tas, 0);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->DonneMarques(), 0x1u | 0x100 | 0x80);
    EXPECT_EQ(n->DonneMarquesEtat(), 0x10000u | 0x200);
    EXPECT_EQ(n->DonnePoids(), 128);
    // A rule that adds mark 0x2 to a head holding 0x1: an incompatible pair.
    regle.marquesRequises = 0x2;
    SArbre* m = tete->AttacheSelonRegle(dep, &regle, &tas, 0);
    EXPECT_EQ(m->DonnePoids(), 128 * 3 / 64);
    // The rule's weight factor.
    regle.marquesRequises = 0;
    regle.facteurPoids = 64;
    EXPECT_EQ(tete->AttacheSelonRegle(dep, &regle, &tas, 0)->DonnePoids(), 64);
    // The transmission block of the candidate.
    candidat.blocageTransmission = 0x80;
    EXPECT_EQ(dep->DonneMarquesTransmises(), 0u);
}

TEST_F(ArbreEssai, MarquesIncompatibles)
{
    struct Cas {
        uint64_t a, b;
        bool incompatibles;
    };
    const Cas cas[] = {
        {0, 0x3, false},         {0x3, 0, false},  // either word 0
        {0x1, 0x2, true},        {0x2, 0x1, true},       {0x2, 0x4, true},       {0x4, 0x2, true},
        {0x4, 0x8, true},        {0x8, 0x4, true},       {0x1, 0x4, false},      {0x1, 0x1, false},
        {0x8, 0x2, false},       {0x20, 0x40, true},     {0x40, 0x20, true},     {0x4000, 0x1000, true},
        {0x1000, 0x4000, true},  {0x10000, 0x800, true}, {0x800, 0x10000, true}, {0x2000, 0x1000, true},
        {0x1000, 0x2000, false},  // one way only
        {0x3, 0x3, true},        {0x10, 0x20, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(SontMarquesIncompatibles(c.a, c.b), c.incompatibles) << std::hex << c.a << " " << c.b;
    SArbre* f = Feuille(45, 0, 1);
    f->MetsMarques(0x1);
    EXPECT_FALSE(f->EstCompatibleAvecMarques(0x2));
    EXPECT_TRUE(f->EstCompatibleAvecMarques(0x4));
}

TEST_F(ArbreEssai, BuildersRefusentLe256eFils)
{
    SArbre* n = Feuille(151, 300, 301);
    for (int i = 0; i < 255; ++i) {
        n = Attache(n, Feuille(45, 301, 302), 40);
        ASSERT_NE(n, nullptr);
    }
    ASSERT_EQ(n->DonneNbFils(), 255);
    RegleBinaire regle{};
    regle.fonction = 40;
    bool reconnue = true;
    EXPECT_EQ(n->CombineSelonRegle(Feuille(45, 0, 1), &regle, &tas, &reconnue, 0, 0), nullptr);
    EXPECT_FALSE(reconnue);
    EXPECT_EQ(n->AttacheSelonRegle(Feuille(45, 0, 1), &regle, &tas, 0), nullptr);
    EXPECT_EQ(n->AttacheAvecFonction(Feuille(45, 0, 1), 40, &tas), nullptr);
    EXPECT_EQ(n->AttacheSansEtendre(Feuille(45, 0, 1), 40, &tas), nullptr);
    SArbre* copie = n->Duplique(&tas);
    EXPECT_FALSE(copie->AjouteFilsEnTete(Feuille(45, 0, 1), 40, &tas, 1, 0));
    EXPECT_EQ(copie->DonneNbFils(), 255);
}

TEST_F(ArbreEssai, AttachesEtCopies)
{
    SArbre* tete = Feuille(151, 2, 3);
    tete->MetsMarques(0x8000);
    SArbre* dep = Feuille(45, 3, 4);
    candidat.categorie = 999;
    SArbre* a = tete->AttacheAvecFonction(dep, 40, &tas);
    EXPECT_EQ(a->DonneCategorie(), 151);  // the candidate was reset to the head's
    EXPECT_EQ(a->DonneMarques(), 0x8000u);
    EXPECT_EQ(a->DonneFin(), 4);
    SArbre* s = tete->AttacheSansEtendre(dep, 40, &tas);
    EXPECT_EQ(s->DonneFin(), 3);
    EXPECT_EQ(s->DonneCategorie(), 151);
    // A copy has its own array and no chart numbers.
    a->MetsNumero(7);
    a->MetsTour(2);
    SArbre* c = a->Duplique(&tas);
    EXPECT_NE(c->DonneEntrees(), a->DonneEntrees());
    EXPECT_EQ(c->DonneEntrees()[0].monFils, dep);
    EXPECT_EQ(c->DonneNumero(), 0);
    EXPECT_EQ(c->DonneTour(), 0);
    EXPECT_TRUE(c->EstMemeNoeudQue(a));
    // A leaf copy of category 511.
    SArbre* feuille = a->DupliqueEnFeuille(&tas, true);
    EXPECT_EQ(feuille->DonneCategorie(), 511);
    EXPECT_EQ(feuille->DonneNbFils(), 0);
    EXPECT_NE(feuille->DonneNoyau(), a->DonneNoyau());
    EXPECT_EQ(feuille->DonneNoyau()->DonneCategorie(), 151);
    SArbre* avec = a->DupliqueAvecCategorie(&tas, 276, 64);
    EXPECT_EQ(avec->DonneCategorie(), 276);
    EXPECT_EQ(avec->DonnePoids(), 64);
    EXPECT_TRUE(avec->AMarque(SArbre::kMarqueCategorie276));
}

TEST_F(ArbreEssai, AjouteFilsEnTeteEtRemplaceFils)
{
    SArbre* n = Attache(Feuille(151, 2, 3), Feuille(45, 3, 4), 40)->Duplique(&tas);
    SArbre* nouveau = Feuille(45, 0, 1);
    candidat.octetMarqueEntree = 1;
    ASSERT_TRUE(n->AjouteFilsEnTete(nouveau, 50, &tas, 1, 0));
    ASSERT_EQ(n->DonneNbFils(), 2);
    EXPECT_EQ(n->DonneEntrees()[0].monFils, nouveau);
    EXPECT_EQ(n->DonneEntrees()[0].mesDrapeaux, typFils::kSansEtendue | typFils::kGauche | typFils::kMarque);
    EXPECT_EQ(n->DonneDebut(), 2);

    // The weight follows the replaced child's: × new / 128, × 128 / old.
    SArbre* ancien = Feuille(45, 3, 4, 64);
    SArbre* m = Attache(Feuille(151, 2, 3), ancien, 40)->Duplique(&tas);
    EXPECT_EQ(m->DonnePoids(), 64);
    EXPECT_TRUE(m->RemplaceFils(ancien, Feuille(45, 3, 4, 128)));
    EXPECT_EQ(m->DonnePoids(), 128);
    // An old child of weight 0: no division.
    SArbre* nul = Feuille(45, 3, 4, 0);
    SArbre* z = Attache(Feuille(151, 2, 3), nul, 40)->Duplique(&tas);
    z->MetsPoids(100);
    EXPECT_TRUE(z->RemplaceFils(nul, Feuille(45, 3, 4, 64)));
    EXPECT_EQ(z->DonnePoids(), 50);
    EXPECT_FALSE(z->RemplaceFils(nul, nul));  // no longer a child
}

// ---- Answers of a plain node ----

TEST_F(ArbreEssai, NoeudSimple)
{
    SArbre* n = Attache(Feuille(45, 0, 1), Feuille(51, 1, 2), 40);
    EXPECT_TRUE(n->EstPremierElement());
    EXPECT_TRUE(n->EstDernierElement());
    EXPECT_EQ(n->DonneNoeudDesFils(), n);
    EXPECT_EQ(n->DonnePremierElement(), n);
    using Test = bool (SArbre::*)();
    const Test sortes[] = {
        &SArbre::EstCoordinationDeSorte1,    &SArbre::EstCoordinationDeSorte2,   &SArbre::EstCoordinationDeSorte4,
        &SArbre::EstCoordinationDeSorte8,    &SArbre::EstCoordinationDeSorte16,  &SArbre::EstCoordinationDeSorte64,
        &SArbre::EstCoordinationDeSorte128,  &SArbre::EstCoordinationDeSorte256, &SArbre::EstCoordinationDeSorte512,
        &SArbre::EstCoordinationDeSorte1024, &SArbre::EstCoordination,           &SArbre::EstCoordinationPartagee,
        &SArbre::ADrapeauCoordination5,      &SArbre::ADrapeauCoordination6};
    for (Test t : sortes) EXPECT_FALSE((n->*t)());
}

// Bit 0 of the head word's agreement byte, read through the node.
TEST_F(ArbreEssai, TroisiemeMarque0DuNoyau)
{
    struct MotMarque0 : Mot {
        bool ADrapeauMorpho0() const override { return true; }
    };
    Mot* marque = new (&tas) MotMarque0();
    marque->MetsCategorie(45);
    EXPECT_TRUE((new (&tas) SArbre(marque, &tas))->NoyauATroisiemeMarque0());
    EXPECT_FALSE(Feuille(45, 0, 1)->NoyauATroisiemeMarque0());
}

TEST_F(ArbreEssai, EstMemeNoeudQue)
{
    SArbre* tete = Feuille(45, 0, 1);
    SArbre* dep = Feuille(51, 1, 2);
    SArbre* a = Attache(tete, dep, 40);
    candidat.Reinitialise();
    candidat.categorie = 34;
    candidat.octetMarqueEntree = 1;  // other entry flags
    SArbre* b = Combine(tete, dep, 40);
    b->MetsMarques(a->DonneMarques() | SArbre::kMarqueRefuse | SArbre::kMarqueCategorie276);
    EXPECT_TRUE(a->EstMemeNoeudQue(b));
    // Any other mark, another function, another child or another category differ.
    b->MetsMarques(a->DonneMarques() | 0x1);
    EXPECT_FALSE(a->EstMemeNoeudQue(b));
    EXPECT_FALSE(a->EstMemeNoeudQue(Attache(tete, dep, 41)));
    EXPECT_FALSE(a->EstMemeNoeudQue(Attache(tete, Feuille(51, 1, 2), 40)));
    SArbre* c = Attache(tete, dep, 40);
    c->MetsCategorie(46);
    EXPECT_FALSE(a->EstMemeNoeudQue(c));
    SArbre* e = Attache(tete, dep, 40);
    e->MetsMarquesEtat(0x4);
    EXPECT_FALSE(a->EstMemeNoeudQue(e));
}

TEST_F(ArbreEssai, EstHorsAnalyse)
{
    const uint64_t indicateurs[] = {0x200000000ULL, 0x400000000ULL, 0x800000000ULL, 0x1000000000ULL};
    for (uint64_t i : indicateurs) {
        SArbre* f = Feuille(45, 0, 1);
        EXPECT_FALSE(f->EstHorsAnalyse());
        f->DonneNoyau()->MetsIndicateurs(i, true);
        EXPECT_TRUE(f->EstHorsAnalyse()) << std::hex << i;
    }
    SArbre* f = Feuille(45, 0, 1);
    f->MetsIndicateurs(0x400000000ULL, true);
    EXPECT_TRUE(f->AIndicateur34());
    EXPECT_FALSE(f->AIndicateur35());
}

TEST_F(ArbreEssai, MasquesDuNoeud)
{
    SArbre* f = Feuille(151, 0, 1);
    EXPECT_TRUE(f->EstVerbe());
    SArbre* p = Feuille(205, 1, 2);
    EXPECT_TRUE(p->EstParticipePasseSeul());
    SArbre* aux = Feuille(206, 0, 1);
    SArbre* compose = Attache(p, aux, 47);
    EXPECT_TRUE(compose->EstFormeComposee());
    EXPECT_TRUE(compose->EstVerbe());
    EXPECT_FALSE(compose->EstParticipePasseSeul());
    EXPECT_EQ(compose->DonneAuxiliaire(), aux);
    EXPECT_EQ(compose->DonneNoeudVerbal(), aux);
    EXPECT_TRUE(Attache(Feuille(45, 1, 2), Feuille(10, 0, 1), 110)->ADeterminant());
}

// ---- Children ----

// Predicates over the category of a node.
bool EstCategorie45(SArbre* n)
{
    return n->DonneCategorie() == 45;
}
bool EstCategorie(SArbre* n, ValeurArbre c)
{
    return n->DonneCategorie() == c;
}
bool FonctionEst(SArbre*, uint16_t f)
{
    return f == 41;
}
bool Toujours(SArbre*)
{
    return true;
}

TEST_F(ArbreEssai, SansFils)
{
    SArbre* n = Feuille(45, 0, 1);
    const int32_t codes[] = {40};
    EXPECT_TRUE(n->FonctionsFilsParmiV(true, nullptr, nullptr, false, 1, codes));
    EXPECT_TRUE(n->FonctionsFilsDroitsParmiV(true, nullptr, nullptr, false, 1, codes));
    EXPECT_TRUE(n->FonctionsFilsGauchesParmiV(true, nullptr, nullptr, false, 1, codes));
    EXPECT_TRUE(n->CategoriesFilsDroitsParmiV(1, codes));
    EXPECT_TRUE(n->CategoriesFilsGauchesParmiV(1, codes));
    EXPECT_TRUE(n->SansFilsSignificatif(false));
    EXPECT_TRUE(n->SansFilsDroit(false));
    EXPECT_TRUE(n->SansFilsGauche(false));
    EXPECT_TRUE(n->FilsDroitsTousMarques());
    EXPECT_TRUE(n->FilsDroitsTousAdmis());
    EXPECT_TRUE(n->FilsGauchesAdmisSelon());
    EXPECT_EQ(n->DonneFilsDeFonction(40), nullptr);
    EXPECT_EQ(n->DonneFilsGaucheDeFonction(40), nullptr);
    EXPECT_EQ(n->DonneFilsDroitDeFonction(40), nullptr);
    EXPECT_EQ(n->DonneFilsParmiV(1, codes), nullptr);
    EXPECT_EQ(n->DonneIntroducteur(), nullptr);
    EXPECT_EQ(n->DonneDernierFilsDroit(nullptr), nullptr);
    EXPECT_EQ(n->DonnePremierFilsGauche(nullptr), nullptr);
    EXPECT_EQ(n->DonneFilsDroitDeRang(1), nullptr);
    EXPECT_EQ(n->ChercheDescendantDeFonction(40), nullptr);
    EXPECT_EQ(n->DonneFilsSatisfaisant(Toujours), nullptr);
    EXPECT_EQ(n->ChercheADroite(Toujours), nullptr);
    EXPECT_EQ(n->DonneDernierDescendantDroit(false), nullptr);
    EXPECT_EQ(n->ChercheBordDroitSatisfaisant(Toujours, false), nullptr);
    EXPECT_FALSE(n->BordDroitSatisfait(Toujours));
    EXPECT_FALSE(n->BordGaucheSatisfait(Toujours));
    EXPECT_FALSE(n->UnFilsSatisfait(Toujours));
    EXPECT_FALSE(n->UnFilsSatisfaitDansSousArbre(Toujours));
    EXPECT_TRUE(n->SatisfaitDansSousArbre(Toujours));  // the node itself
    EXPECT_EQ(n->DonnePremierNoeud(), n);
    EXPECT_EQ(n->DonneDernierNoeud(), n);
}

TEST_F(ArbreEssai, FonctionsFilsParmiEtVirgules)
{
    SArbre* n = Attache(Feuille(45, 1, 2), Feuille(184, 2, 3), 294);
    SArbre* complement = Feuille(51, 3, 4);
    n = Attache(n, complement, 40);
    SArbre* fils = nullptr;
    bool marque = true;
    EXPECT_TRUE(n->FonctionsFilsParmi(&fils, &marque, true, 40));
    EXPECT_EQ(fils, complement);
    EXPECT_FALSE(marque);
    EXPECT_FALSE(n->FonctionsFilsParmi(&fils, &marque, false, 40));
    EXPECT_TRUE(n->FonctionsFilsParmi(&fils, &marque, false, 40, 294));
    // Right children: skip commas passes over 294; left: over 295 only.
    EXPECT_TRUE(n->FonctionsFilsDroitsParmi(&fils, &marque, true, 40));
    SArbre* g = Attache(Feuille(45, 1, 2), Feuille(184, 0, 1), 294);
    EXPECT_FALSE(g->FonctionsFilsGauchesParmi(&fils, &marque, true, 40));
    // Ignorable children are passed over.
    SArbre* i = Attache(Feuille(45, 1, 2), Feuille(10, 0, 1), 51);
    EXPECT_TRUE(i->FonctionsFilsParmi(&fils, &marque, false, 40));
}

TEST_F(ArbreEssai, FilsParFonctionEtCote)
{
    SArbre* tete = Feuille(151, 2, 3);
    SArbre* gauche = Feuille(45, 1, 2);
    SArbre* droit = Feuille(45, 3, 4);
    SArbre* droit2 = Feuille(45, 4, 5);
    SArbre* gardeEtendue = Feuille(45, 8, 9);
    SArbre* n = Attache(tete, gauche, 41);
    n = Attache(n, droit, 41);
    n = Attache(n, droit2, 41);
    candidat.Reinitialise();
    candidat.categorie = 34;
    n = Combine(n, gardeEtendue, 60, 2);
    EXPECT_EQ(n->DonneFilsGaucheDeFonction(41), gauche);
    EXPECT_EQ(n->DonneFilsGaucheDeFonction(60), nullptr);  // never a right child
    EXPECT_EQ(n->DonneFilsDeFonction(60), gardeEtendue);   // span-keeping children seen
    EXPECT_EQ(n->DonneFilsDeFonction(41), gauche);         // both sides, array order
    EXPECT_EQ(n->DonneFilsDroitDeFonction(41), droit2);    // from the outside
    int compteur = 2;
    EXPECT_EQ(n->DonneNiemeFilsDeFonction(41, &compteur), droit);
    compteur = 4;
    EXPECT_EQ(n->DonneNiemeFilsDeFonction(41, &compteur), nullptr);
    // Positional: the span-keeping child is invisible.
    bool marque = true;
    EXPECT_EQ(n->DonneDernierFilsDroit(&marque), droit2);
    EXPECT_FALSE(marque);
    EXPECT_EQ(n->DonneFilsDroitDeRang(1), droit);
    EXPECT_EQ(n->DonneFilsDroitDeRang(2), droit2);
    EXPECT_EQ(n->DonneFilsDroitDeRang(4), nullptr);
    EXPECT_EQ(n->DonneFilsGaucheDeRang(1), gauche);
    EXPECT_EQ(n->DonneFilsSansEtendue(), gardeEtendue);
    EXPECT_EQ(n->DonneDernierNoeud(), droit2);
    EXPECT_EQ(n->DonnePremierNoeud(), gauche);
    EXPECT_TRUE(n->NombreFilsDroitsDeFonctionEgal(41, 2));
    EXPECT_TRUE(n->AFilsDroitDeFonctionEtCategorie(41, 45));
    EXPECT_TRUE(n->EstFils(droit));
    EXPECT_FALSE(n->EstFils(tete));
    const int32_t fonctions[] = {60, 41};
    EXPECT_EQ(n->DonneFilsParmiV(2, fonctions), gauche);
    EXPECT_EQ(n->DonneNoeudSuivantDe(droit), droit2);
    EXPECT_EQ(n->DonneNoeudSuivantDe(gauche), nullptr);  // the next child does not start at 2
    // The last child, ending where the head word starts: the node itself.
    SArbre* seul = Attache(tete, gauche, 41);
    EXPECT_EQ(seul->DonneNoeudSuivantDe(gauche), seul);
}

TEST_F(ArbreEssai, BordsEtDescentes)
{
    // tete(151) -> droit(45) -> petit(46); a span-keeping right child of 51 on top.
    SArbre* petit = Feuille(46, 5, 6);
    SArbre* droit = Attache(Feuille(45, 4, 5), petit, 41);
    SArbre* n = Attache(Feuille(151, 3, 4), droit, 41);
    candidat.Reinitialise();
    candidat.categorie = 34;
    SArbre* cache = Feuille(51, 9, 10);
    n = Combine(n, cache, 60, 2);
    EXPECT_TRUE(n->BordDroitSatisfait(EstCategorie45));
    EXPECT_TRUE(n->BordDroitSatisfaitAvec(EstCategorie, 46));
    EXPECT_FALSE(n->BordDroitSatisfaitAvec(EstCategorie, 51));   // span-keeping child invisible
    EXPECT_FALSE(n->BordDroitSatisfaitAvec(EstCategorie, 151));  // the node itself is never tested
    EXPECT_TRUE(n->BordDroitSatisfaitCode(FonctionEst));
    EXPECT_EQ(n->ChercheBordDroitSatisfaisant(EstCategorie45, false), droit);
    EXPECT_EQ(n->DonneDernierDescendantDroit(false), petit);
    EXPECT_EQ(n->ChercheDescendantDeFonction(60), cache);
    EXPECT_EQ(droit->ChercheDescendantDroitDeFonction(41), petit);
    EXPECT_EQ(n->ChercheADroite(EstCategorie45), droit);
    EXPECT_TRUE(n->UnFilsSatisfaitAvecDansSousArbre(EstCategorie, 46));
    EXPECT_FALSE(n->UnFilsGaucheSatisfaitAvecDansSousArbre(EstCategorie, 46));
    EXPECT_EQ(n->NonAnalyseDansSousArbre(), 3);
    int liens = 0;
    EXPECT_EQ(n->CompteNoeuds(&liens), 3);
}

// ---- Walks ----

struct Visite {
    std::vector<SArbre*> dependants;
    std::vector<uint8_t> octets;
    std::vector<int> profondeurs;
};
thread_local Visite* tVisite = nullptr;

void Note(const typCadreNoeud* cadre, SArbre*, SArbre* dependant, uint8_t octet)
{
    tVisite->dependants.push_back(dependant);
    tVisite->octets.push_back(octet);
    int p = 0;
    for (const typCadreNoeud* c = cadre; c->monPrecedent != nullptr; c = c->monPrecedent) ++p;
    tVisite->profondeurs.push_back(p);
}

TEST_F(ArbreEssai, ParcoursDesDependants)
{
    SArbre* bas = Feuille(45, 6, 7);
    SArbre* milieu = Attache(Feuille(45, 5, 6), bas, 41);
    SArbre* racine = Attache(Feuille(151, 4, 5), milieu, 41);
    Visite v;
    tVisite = &v;
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    racine->ParcourtDependantsDeFonction(&cadre, 41, Note, 1);
    ASSERT_EQ(v.dependants.size(), 2u);
    EXPECT_EQ(v.dependants[0], milieu);
    EXPECT_EQ(v.dependants[1], bas);
    EXPECT_EQ(v.profondeurs[1], 2);
    EXPECT_EQ(v.octets[0], 1);
    // Below mark bit 33 the byte is 0.
    milieu->MetsMarques(SArbre::kMarqueSansOctet);
    v = Visite();
    racine->ParcourtLiensDeFonction(&cadre, 41, Note, 1);
    ASSERT_EQ(v.octets.size(), 2u);
    EXPECT_EQ(v.octets[0], 1);
    EXPECT_EQ(v.octets[1], 0);
    // Nothing below a node whose head word has indicator 0x200000000.
    racine->MetsIndicateurs(0x200000000ULL, true);
    v = Visite();
    racine->ParcourtDependantsDeFonction(&cadre, 41, Note, 1);
    EXPECT_TRUE(v.dependants.empty());
    tVisite = nullptr;
}

// A node whose member predicate notes the byte it receives.
class NoeudNote : public SArbre {
public:
    using SArbre::SArbre;
    bool Note(const typCadreNoeud* cadre, uint8_t octet)
    {
        octets.push_back(octet);
        return cadre->monNoeud == this && DonneCategorie() != 99;
    }
    static std::vector<uint8_t> octets;
};
std::vector<uint8_t> NoeudNote::octets;

TEST_F(ArbreEssai, MethodesMembresSurLesNoeuds)
{
    auto feuille = [this](uint16_t c, int d) { return new (&tas) NoeudNote(MotDe(c, d, d + 1), &tas); };
    auto attache = [this](SArbre* t, SArbre* d) {
        candidat.Reinitialise();
        candidat.categorie = 34;
        return new (&tas) NoeudNote(t, d, 41, 0, false, false, false, false, &tas);
    };
    SArbre* bas = feuille(45, 2);
    SArbre* milieu = attache(feuille(45, 1), bas);
    SArbre* racine = attache(feuille(151, 0), milieu);
    const auto note = static_cast<MethodeCadreOctet>(&NoeudNote::Note);
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    NoeudNote::octets.clear();
    EXPECT_TRUE(racine->TousNoeudsSatisfontMethodeOctet(&cadre, 1, note));
    EXPECT_EQ(NoeudNote::octets, (std::vector<uint8_t>{1, 1, 1}));
    // From a node with mark bit 33 down the byte is 0, even when 1 is given.
    milieu->MetsMarques(SArbre::kMarqueSansOctet);
    NoeudNote::octets.clear();
    EXPECT_TRUE(racine->TousNoeudsSatisfontMethodeOctet(&cadre, 1, note));
    EXPECT_EQ(NoeudNote::octets, (std::vector<uint8_t>{1, 0, 0}));
    // The first failure stops the walk.
    milieu->MetsCategorie(99);
    NoeudNote::octets.clear();
    EXPECT_FALSE(racine->TousNoeudsSatisfontMethodeOctet(&cadre, 1, note));
    EXPECT_EQ(NoeudNote::octets.size(), 2u);
}

// The depth of the frame found, plus the value.
ValeurArbre ProfondeurPlus(const typCadreNoeud* cadre, ValeurArbre valeur)
{
    ValeurArbre p = 1;
    for (const typCadreNoeud* c = cadre; c->monPrecedent != nullptr; c = c->monPrecedent) ++p;
    return p * 100 + valeur;
}
void* Fonction(const typCadreNoeud* cadre)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(cadre->maFonction));
}

// The records of a search-record walk, in order.
std::vector<CadreRecherche*> Cadres(Liste& liste)
{
    std::vector<CadreRecherche*> cadres;
    liste.PourChaque(
        [](void* v, void* a) {
            static_cast<std::vector<CadreRecherche*>*>(a)->push_back(static_cast<CadreRecherche*>(v));
        },
        &cadres);
    return cadres;
}

TEST_F(ArbreEssai, CadresDeRecherche)
{
    SArbre* det = Feuille(53, 0, 1);
    SArbre* verbe = Feuille(151, 1, 2);
    SArbre* objet = Feuille(45, 3, 4);
    SArbre* detObjet = Feuille(53, 2, 3);
    SArbre* o = Attache(objet, detObjet, 110);
    SArbre* n = Attache(Attache(verbe, det, 270), o, 74);
    SArbre* sansEtendue = n->AttacheSansEtendreSiPlace(Feuille(45, 1, 2), 41, &tas);
    ASSERT_NE(sansEtendue, nullptr);
    int enregistrement = 0;
    Liste liste;
    CadreRecherche* racine = sansEtendue->CreeCadreRecherche(&liste, nullptr, 42, &enregistrement, 7, 9, &tas);
    ASSERT_NE(racine, nullptr);
    // The node, then its children depth first in array order; the
    // span-keeping child is passed over.
    const std::vector<CadreRecherche*> c = Cadres(liste);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0], racine);
    const SArbre* noeuds[] = {sansEtendue, det, o, detObjet};
    const SArbre* parents[] = {nullptr, sansEtendue, sansEtendue, o};
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i]->noeud, noeuds[i]) << i;
        EXPECT_EQ(c[i]->parent, parents[i]) << i;
        EXPECT_EQ(c[i]->liste, &liste);
        EXPECT_EQ(c[i]->donnee, 42);
        EXPECT_EQ(c[i]->enregistrement, &enregistrement);
        EXPECT_EQ(c[i]->codeA, 7);
        EXPECT_EQ(c[i]->codeB, 9);
    }
    // A span-keeping child whose head word has indicator 0x40000 is entered.
    SArbre* retenu = Feuille(45, 1, 2);
    retenu->DonneNoyau()->MetsIndicateurs(0x40000, true);
    SArbre* avecRetenu = n->AttacheSansEtendreSiPlace(retenu, 41, &tas);
    Liste deux;
    avecRetenu->CreeCadreRecherche(&deux, nullptr, 0, nullptr, 0, 0, &tas);
    const std::vector<CadreRecherche*> d = Cadres(deux);
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[1]->noeud, retenu);
    EXPECT_EQ(d[1]->parent, avecRetenu);
    // Without a pool nothing is made.
    Liste vide;
    EXPECT_EQ(n->CreeCadreRecherche(&vide, nullptr, 0, nullptr, 0, 0, nullptr), nullptr);
    EXPECT_EQ(vide.DonnePremier(), ListeSansValeur());
}

// The nodes that CollecteNoeuds visits, with their parents and the
// functions of their entry and of their parent's entry.
struct NoeudCollecte {
    SArbre* noeud;
    SArbre* parent;
    uint16_t fonction;
    uint16_t fonctionParent;
    bool operator==(const NoeudCollecte&) const = default;
};

std::vector<NoeudCollecte> Collecte(SArbre* racine)
{
    std::vector<NoeudCollecte> vus;
    racine->CollecteNoeuds(
        [](void* d, SArbre* n, SArbre* p, uint16_t f, uint16_t fp) {
            static_cast<std::vector<NoeudCollecte>*>(d)->push_back({n, p, f, fp});
        },
        &vus);
    return vus;
}

TEST_F(ArbreEssai, CollecteDesNoeudsEnPreordre)
{
    SArbre* det = Feuille(53, 0, 1);
    SArbre* verbe = Feuille(151, 1, 2);
    SArbre* detObjet = Feuille(53, 2, 3);
    SArbre* o = Attache(Feuille(45, 3, 4), detObjet, 110);
    SArbre* n = Attache(Attache(verbe, det, 270), o, 74);
    SArbre* sansEtendue = n->AttacheSansEtendreSiPlace(Feuille(45, 1, 2), 41, &tas);
    ASSERT_NE(sansEtendue, nullptr);
    // Pre-order in array order; the span-keeping child is left out; the
    // root's children have no parent function, the grandchild its parent's.
    const std::vector<NoeudCollecte> attendu = {
        {sansEtendue, nullptr, 0, 0}, {det, sansEtendue, 270, 0}, {o, sansEtendue, 74, 0}, {detObjet, o, 110, 74}};
    EXPECT_EQ(Collecte(sansEtendue), attendu);
    // A span-keeping child whose head word has indicator 0x40000 is visited.
    SArbre* retenu = Feuille(45, 1, 2);
    retenu->DonneNoyau()->MetsIndicateurs(0x40000, true);
    SArbre* avecRetenu = n->AttacheSansEtendreSiPlace(retenu, 41, &tas);
    const std::vector<NoeudCollecte> avec = Collecte(avecRetenu);
    ASSERT_EQ(avec.size(), 5u);
    EXPECT_EQ(avec[1], (NoeudCollecte{retenu, avecRetenu, 41, 0}));
    // Without a visitor nothing happens.
    n->CollecteNoeuds(nullptr, nullptr);
    // The counterpart count: the nodes below and the entries of function 1.
    SArbre* proposition = Attache(Feuille(151, 5, 6), Feuille(113, 4, 5), 1);
    int liens = 0;
    EXPECT_EQ(proposition->CompteNoeuds(&liens), 1);
    EXPECT_EQ(liens, 1);
}

TEST_F(ArbreEssai, CadreDUnNoeudDeLArbre)
{
    SArbre* bas = Feuille(45, 2, 3);
    SArbre* milieu = Attache(Feuille(45, 1, 2), bas, 42);
    SArbre* racine = Attache(Feuille(151, 0, 1), milieu, 41);
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    EXPECT_EQ(racine->AppliqueAuCadreDe(bas, &cadre, ProfondeurPlus, 7), 307);
    EXPECT_EQ(racine->AppliqueAuCadreDe(Feuille(45, 5, 6), &cadre, ProfondeurPlus, 7), 0);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(racine->ChercheCadreDe(bas, &cadre, Fonction)), 42u);
    // From any frame of the chain, the search starts at its root.
    const typCadreNoeud cm{&cadre, milieu, 41, 0};
    EXPECT_EQ(reinterpret_cast<uintptr_t>(ChercheCadreDepuisRacine(milieu, &cm, Fonction)), 41u);
    EXPECT_EQ(AppliqueAuCadreDepuisRacine(racine, &cm, ProfondeurPlus, 1), 101);
}

TEST_F(ArbreEssai, PourcentagePoidsDuDernierNoeud)
{
    // From 128: the percentage truncated to 128ths, then the weight scaled by
    // it; a second call scales the weight left by the first.
    struct Cas {
        int pourcentage;
        uint8_t attendu;
        uint8_t encore;
    };
    const Cas cas[] = {{100, 128, 128}, {50, 64, 32}, {75, 96, 72}, {60, 76, 45}, {40, 51, 20}, {0, 0, 0}};
    for (const Cas& c : cas) {
        SArbre* racine = Attache(Feuille(151, 0, 1), Feuille(45, 1, 2), 41);
        SArbre* fils = racine->DonneEntrees()[0].monFils;
        const typCadreNoeud cr{nullptr, racine, 0, 0};
        const typCadreNoeud cf{&cr, fils, 41, 0};
        AppliquePourcentagePoidsDernierNoeud(nullptr, &cf, c.pourcentage);
        EXPECT_EQ(racine->DonnePoids(), c.attendu) << c.pourcentage;
        EXPECT_EQ(fils->DonnePoids(), 128);
        AppliquePourcentagePoidsDernierNoeud(nullptr, &cf, c.pourcentage);
        EXPECT_EQ(racine->DonnePoids(), c.encore) << c.pourcentage;
    }
}

bool EstNom(SArbre* n)
{
    return n->DonneCategorie() == 45;
}

TEST_F(ArbreEssai, NoeudSuivantSatisfaisant)
{
    // Reference: the head starting at token 2. A node at 4 is met before the
    // one starting exactly at 2, which still wins.
    SArbre* loin = Feuille(45, 4, 5);
    SArbre* exact = Feuille(45, 2, 3);
    SArbre* tete = Feuille(151, 2, 3);
    SArbre* racine = Attache(Attache(Feuille(151, 0, 1), loin, 41), exact, 42);
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    EXPECT_EQ(tete->ChercheNoeudSuivantSatisfaisant(EstNom, &cadre), exact);
    SArbre* racine2 = Attache(Feuille(151, 0, 1), loin, 41);
    const typCadreNoeud cadre2{nullptr, racine2, 0, 0};
    EXPECT_EQ(tete->ChercheNoeudSuivantSatisfaisant(EstNom, &cadre2), loin);
    EXPECT_EQ(tete->ChercheNoeudPrecedentSatisfaisant(EstNom, &cadre2), nullptr);
}

TEST_F(ArbreEssai, SauveEtRestaureEtat)
{
    SArbre* fils = Feuille(45, 1, 2);
    SArbre* n = Attache(Feuille(151, 0, 1), fils, 41);
    n->MetsMarques(0x11);
    fils->MetsMarquesEtat(0x22);
    n->SauveEtatArbre(&tas, true);
    n->MetsMarques(0);
    fils->MetsMarquesEtat(0);
    n->RestaureEtatArbre();
    EXPECT_EQ(n->DonneMarques(), 0x11u);
    EXPECT_EQ(fils->DonneMarquesEtat(), 0x22u);
}

TEST_F(ArbreEssai, SegmentInfinitif)
{
    SArbre* f = Feuille(151, 0, 1);
    f->MetsCategorie(276);
    EXPECT_FALSE(EstSegmentInfinitif(f));  // mood mask 0
    EXPECT_FALSE(EstSegmentInfinitif(Feuille(151, 0, 1)));
}

TEST_F(ArbreEssai, MethodeSurTousLesNoeuds)
{
    SArbre* bas = Feuille(45, 2, 3);
    SArbre* cache = Feuille(45, 8, 9);
    SArbre* n = Attache(Attache(Feuille(151, 0, 1), Attache(Feuille(45, 1, 2), bas, 41), 41), cache, 41);
    candidat.Reinitialise();
    candidat.categorie = 34;
    n = Combine(n, cache, 60, 2);
    MarqueMotsIndicateur17(n);
    EXPECT_TRUE(n->DonneNoyau()->AIndicateur17());
    EXPECT_TRUE(bas->DonneNoyau()->AIndicateur17());
    // A child reached only through a span-keeping entry is not entered.
    SArbre* seul = Feuille(45, 8, 9);
    SArbre* m = Combine(Feuille(151, 0, 1), seul, 60, 2);
    MarqueMotsIndicateur17(m);
    EXPECT_FALSE(seul->DonneNoyau()->AIndicateur17());
}

TEST_F(ArbreEssai, PremiersEtDerniersNoeuds)
{
    SArbre* virgule = Feuille(184, 0, 1);
    SArbre* que = Feuille(60, 1, 2);
    SArbre* n = Attache(Attache(Feuille(151, 2, 3), que, 223), virgule, 295);
    EXPECT_TRUE(n->CommenceParVirgule());
    EXPECT_TRUE(n->PremierMotEstCategorie(184));
    EXPECT_TRUE(n->IntroducteurEstDeCategorie(60));
    EXPECT_FALSE(n->IntroducteurEstDeCategorie(61));
    EXPECT_EQ(n->DonneIntroducteur(), que);
    EXPECT_TRUE(n->DernierNoeudEstCategorie(151));
    EXPECT_EQ(n->DonneFonctionPremierDependant(), 295);
    EXPECT_EQ(n->DonneFinDernierMotSignificatif(), 3);
}

TEST_F(ArbreEssai, DebutsDePropositions)
{
    // Until the clause-start test exists no word passes it: the first word
    // met under a link of function 1 is taken.
    SArbre* sub = Attache(Feuille(151, 3, 4), Feuille(45, 2, 3), 270);
    SArbre* n = Attache(Feuille(151, 0, 1), sub, 1);
    Liste liste(&tas);
    AttacheDescriptionsFonctionsArbre(n, &tas, &liste);
    ASSERT_EQ(liste.Grandeur, 1);
    EXPECT_EQ(reinterpret_cast<intptr_t>(liste.DonnePremier()), 2);
    Liste vide(&tas);
    AttacheDescriptionsFonctionsArbre(Feuille(151, 0, 1), &tas, &vide);
    EXPECT_EQ(vide.Grandeur, 0);
}

TEST_F(ArbreEssai, MotsAvecEcart)
{
    Mot* nom = MotDe(45, 0, 1);
    EXPECT_FALSE(EstNomAvecEcart(nom));
    nom->MetsEcart(2);
    EXPECT_TRUE(EstNomAvecEcart(nom));
    EXPECT_FALSE(EstVerbeAvecEcart(nom));
}

// ---- Child searches and tests over one tree of every kind of entry ----

bool EstCategorie53(SArbre* n)
{
    return n->DonneCategorie() == 53;
}
bool EstCategorie176(SArbre* n)
{
    return n->DonneCategorie() == 176;
}
bool DeCategorie(SArbre* n, ValeurArbre categorie)
{
    return n->DonneCategorie() == categorie;
}
bool SousFonction294(SArbre*, uint16_t code)
{
    return code == 294;
}
bool SousFonction270(SArbre*, uint16_t code)
{
    return code == 270;
}
bool SousFonction74(SArbre*, uint16_t code)
{
    return code == 74;
}
bool SousFonction41(SArbre*, uint16_t code)
{
    return code == 41;
}
bool DeCategorieSousFonction(SArbre* n, ValeurArbre categorie, uint16_t code)
{
    return n->DonneCategorie() == categorie && code == 110;
}

// "D A H O P Q" + S over tokens 2-9: D determiner (110, left), A subject
// (270, left, marked), H the verb, O an object with its own determiner (74,
// right, flag 0x20), P a comma (294, attached by cooccurrence), Q a
// quotation mark (51, ignorable), S a span-keeping child (41).
class ArbreComplet : public ArbreEssai {
protected:
    ArbreComplet()
    {
        h = Feuille(151, 4, 5);
        a = Feuille(45, 3, 4);
        d = Feuille(53, 2, 3);
        od = Feuille(53, 5, 6);
        o = Attache(Feuille(45, 6, 7), od, 110);
        p = Feuille(184, 7, 8);
        q = Feuille(176, 8, 9);
        sEtendue = Feuille(45, 9, 10);
        candidat.Reinitialise();
        candidat.categorie = 34;
        candidat.octetMarqueEntree = 1;
        SArbre* n = Combine(h, a, 270);
        n = Attache(n, d, 110);
        candidat.Reinitialise();
        candidat.categorie = 34;
        candidat.drapeauxEntree = 0x20;
        n = Combine(n, o, 74);
        candidat.Reinitialise();
        candidat.categorie = 34;
        n = new (&tas) SArbre(n, p, 294, 0, true, false, false, false, &tas);
        n = Attache(n, q, 51);
        racine = n->AttacheSansEtendreSiPlace(sEtendue, 41, &tas);
    }
    SArbre *h, *a, *d, *od, *o, *p, *q, *sEtendue, *racine;
};

TEST_F(ArbreComplet, FilsParFonctionEtBitsDEntree)
{
    SArbre* n = racine;
    ASSERT_EQ(n->DonneNbFils(), 6);
    EXPECT_EQ(n->DonneFilsDeFonction(41), sEtendue);
    EXPECT_EQ(n->DonneFilsDeFonction(999), nullptr);
    bool m = false, s = false, c = false, pc = false;
    EXPECT_EQ(n->DonneFilsDeFonctionEtMarques(270, &m, &s), a);
    EXPECT_TRUE(m);
    EXPECT_FALSE(s);
    EXPECT_EQ(n->DonneFilsDeFonctionEtMarques(41, &m, &s), sEtendue);
    EXPECT_FALSE(m);
    EXPECT_TRUE(s);
    EXPECT_EQ(n->DonneFilsGaucheDeFonction(74), nullptr);
    EXPECT_EQ(n->DonneFilsGaucheDeFonctionEtMarques(270, &m, &s, &pc), a);
    EXPECT_TRUE(m);
    EXPECT_FALSE(pc);
    EXPECT_EQ(n->DonneFilsGaucheDeFonctionEtDrapeaux(110, &m, &c), d);
    EXPECT_FALSE(m);
    EXPECT_FALSE(c);
    EXPECT_EQ(n->DonneFilsGaucheProcheDeFonction(110), d);
    EXPECT_EQ(n->DonneFilsGaucheProcheDeFonction(74), nullptr);
    EXPECT_EQ(n->DonneFilsDroitDeFonction(294), p);
    EXPECT_EQ(n->DonneFilsDroitDeFonction(270), nullptr);
    EXPECT_EQ(n->DonneFilsDroitDeFonctionEtMarques(74, &m, &s, &c, &pc), o);
    EXPECT_FALSE(m);
    EXPECT_FALSE(s);
    EXPECT_TRUE(c);
    EXPECT_FALSE(pc);
    EXPECT_EQ(n->DonneFilsDroitDeFonctionEtMarques(294, &m, &s, &c, &pc), p);
    EXPECT_TRUE(pc);
    EXPECT_EQ(n->DonneFilsDroitDeFonctionMarque(74), o);
    EXPECT_EQ(n->DonneFilsDroitDeFonctionMarque(294), nullptr);
    EXPECT_EQ(n->DonneFilsDeFonctionMarque(270), a);
    EXPECT_EQ(n->DonneFilsDeFonctionMarque(110), nullptr);
    EXPECT_EQ(n->DonneDernierFilsDroitSiFonction(41), sEtendue);
    EXPECT_EQ(n->DonneDernierFilsDroitSiFonction(51), nullptr);
    typFils e{};
    EXPECT_TRUE(n->AFilsDeFonction(74, &e));
    EXPECT_EQ(e.monFils, o);
    EXPECT_FALSE(n->AFilsDeFonction(999, &e));
    EXPECT_TRUE(n->AFilsDeFonctionNonReconnu(74));
    EXPECT_FALSE(n->AFilsDeFonctionNonReconnu(999));
    EXPECT_EQ(n->DonneIntroducteur(), nullptr);
    const int32_t codes[] = {51, 294};
    EXPECT_EQ(n->DonneFilsParmiV(2, codes), p);
    // Descendants: the one-sided searches keep to their side inside the
    // children too (the object's determiner is its left child).
    EXPECT_EQ(n->ChercheDescendantDeFonction(110), d);
    EXPECT_EQ(n->ChercheDescendantDeFonctionB(110), d);
    EXPECT_EQ(n->ChercheDescendantDroitDeFonction(110), nullptr);
    EXPECT_EQ(n->ChercheDescendantDroitDeFonction(294), p);
    EXPECT_EQ(o->ChercheDescendantGaucheDeFonction(110), od);
    EXPECT_EQ(n->ChercheDescendantGaucheDeFonction(110), d);
    EXPECT_EQ(n->ChercheDescendantGaucheDeFonction(74), nullptr);
    // Entries of given children.
    EXPECT_TRUE(n->EstFilsMarque(a));
    EXPECT_FALSE(n->EstFilsMarque(d));
    EXPECT_FALSE(n->EstFilsMarque(od)) << "not a child";
    EXPECT_TRUE(n->EstFilsMarqueOuCooc(o));
    EXPECT_FALSE(n->EstFilsMarqueOuCooc(p));
    EXPECT_FALSE(n->EstFilsDrapeau7(a));
}

TEST_F(ArbreComplet, FilsParPositionEtDescentes)
{
    SArbre* n = racine;
    bool m = true;
    uint16_t f = 0;
    EXPECT_EQ(n->DonneDernierFilsDroit(&m), q);
    EXPECT_FALSE(m);
    EXPECT_EQ(n->DonneDernierFilsDroitEtFonction(&m, &f), q);
    EXPECT_EQ(f, 51);
    EXPECT_EQ(n->DonnePremierFilsGauche(&m), d);
    EXPECT_EQ(n->DonneFilsDroitParCooccurrence(), p);
    EXPECT_EQ(n->DonneFilsSansEtendue(), sEtendue);
    EXPECT_EQ(n->DonneFilsDroitDeRang(1), o);
    EXPECT_EQ(n->DonneFilsDroitDeRang(3), q);
    EXPECT_EQ(n->DonneFilsDroitDeRang(4), nullptr);
    EXPECT_EQ(n->DonneFilsGaucheDeRang(2), a);
    EXPECT_EQ(n->DonneFilsGaucheDeRang(3), nullptr);
    EXPECT_EQ(n->DonneDernierNoeud(), q);
    EXPECT_EQ(n->DonneDernierNoeudSignificatif(), p);
    EXPECT_EQ(n->DonnePremierNoeud(), d);
    EXPECT_EQ(n->DonnePremierNoeudSignificatif(), d);
    f = 0;
    EXPECT_EQ(n->DonneDernierNoeudEtFonction(&f), q);
    EXPECT_EQ(f, 51);
    EXPECT_EQ(n->DonneNoeudSuivantDe(d), a);
    EXPECT_EQ(n->DonneNoeudSuivantDe(a), nullptr);
    EXPECT_EQ(n->DonneNoeudSuivantDe(o), p);
    EXPECT_EQ(n->DonneNoeudSuivantDe(q), nullptr);
    uint16_t code = 0;
    n->DonneFonctionGaucheExtreme(&code);
    EXPECT_EQ(code, 110);
    EXPECT_EQ(n->DonneFonctionPremierDependant(), 110);
    // After the verb: the scan from the end stops at the first child that
    // starts before the verb's end.
    EXPECT_EQ(n->DonneFilsApresVerbe(74), o);
    uint16_t drapeaux = 0;
    EXPECT_EQ(n->DonneFilsApresVerbeEtMarques(294, &drapeaux), p);
    EXPECT_EQ(n->DonneFilsApresVerbe(110), nullptr);
    EXPECT_EQ(n->DonneDernierDescendantDroit(false), q);
    EXPECT_TRUE(n->BordDroitSatisfait(EstCategorie176));
    EXPECT_TRUE(n->BordGaucheSatisfait(EstCategorie53));
    EXPECT_FALSE(n->BordGaucheSatisfaitCode(SousFonction74));
    EXPECT_EQ(n->ChercheBordDroitSatisfaisant(EstCategorie176, false), q);
}

TEST_F(ArbreComplet, FamillesDePredicats)
{
    SArbre* n = racine;
    // Somewhere in the sub-tree (ignorable children not entered).
    EXPECT_TRUE(n->SatisfaitDansSousArbre(EstCategorie53));
    EXPECT_TRUE(n->UnFilsSatisfaitDansSousArbre(EstCategorie53));
    EXPECT_TRUE(n->UnFilsDroitSatisfaitDansSousArbre(EstCategorie53)) << "the object's determiner";
    EXPECT_TRUE(n->UnFilsGaucheSatisfaitAvecDansSousArbre(DeCategorie, 53));
    EXPECT_FALSE(n->UnFilsGaucheSatisfaitAvecDansSousArbre(DeCategorie, 184));
    EXPECT_FALSE(n->UnFilsDroitSatisfaitAvecDansSousArbre(DeCategorie, 176)) << "Q is ignorable";
    EXPECT_FALSE(n->UnFilsDroitSatisfaitAvecTerDansSousArbre(DeCategorie, 176));
    EXPECT_TRUE(n->UnFilsDroitSatisfaitAvecBisDansSousArbre(DeCategorie, 184));
    EXPECT_TRUE(n->UnFilsSatisfaitAvecBisDansSousArbre(DeCategorie, 184));
    EXPECT_TRUE(n->UnFilsSatisfaitCodeDansSousArbre(SousFonction294));
    EXPECT_TRUE(n->UnFilsDroitSatisfaitCodeDansSousArbre(SousFonction294));
    EXPECT_FALSE(n->UnFilsDroitSatisfaitCodeDansSousArbre(SousFonction270));
    EXPECT_TRUE(n->SatisfaitAvecCodeDansSousArbre(DeCategorieSousFonction, 53, 110));
    EXPECT_TRUE(n->UnFilsSatisfaitAvecCodeDansSousArbre(DeCategorieSousFonction, 53));
    EXPECT_TRUE(n->UnFilsDroitSatisfaitAvecCodeDansSousArbre(DeCategorieSousFonction, 53));
    // One level.
    EXPECT_TRUE(n->UnFilsSatisfait(EstCategorie53));
    EXPECT_FALSE(n->UnFilsDroitSatisfait(EstCategorie53)) << "one level only";
    EXPECT_TRUE(n->UnFilsGaucheSatisfait(EstCategorie53));
    EXPECT_FALSE(n->UnFilsSatisfaitAvec(DeCategorie, 176)) << "Q is ignorable";
    EXPECT_TRUE(n->UnFilsSatisfaitAvecBis(DeCategorie, 184));
    EXPECT_TRUE(n->UnFilsSatisfaitCode(SousFonction294));
    EXPECT_FALSE(n->UnFilsDroitSatisfaitCode(SousFonction270));
    EXPECT_TRUE(n->UnFilsGaucheSatisfaitCode(SousFonction270));
    EXPECT_TRUE(n->UnFilsGaucheSatisfaitAvecCode(DeCategorieSousFonction, 53));
    EXPECT_FALSE(n->UnFilsDroitSatisfaitAvecCode(DeCategorieSousFonction, 53));
    // First child that answers (no entry skipped).
    EXPECT_EQ(n->DonneFilsSatisfaisant(EstCategorie176), q);
    EXPECT_EQ(n->DonneFilsDroitSatisfaisant(EstCategorie176), q);
    EXPECT_EQ(n->DonneFilsGaucheSatisfaisant(EstCategorie53), d);
    EXPECT_EQ(n->DonneFilsGaucheSatisfaisant(EstCategorie176), nullptr);
    EXPECT_EQ(n->DonneFilsSatisfaisantCode(SousFonction74), o);
    EXPECT_EQ(n->DonneFilsGaucheSatisfaisantCode(SousFonction270), a);
    EXPECT_EQ(n->DonneFilsDroitSatisfaisantCode(SousFonction41), sEtendue);
    EXPECT_EQ(n->DonneFilsGaucheSatisfaisantAvecCode(DeCategorieSousFonction, 53), d);
    // Tests on all children.
    const int32_t droits[] = {45, 184};
    const int32_t gauches[] = {53, 45};
    EXPECT_TRUE(n->CategoriesFilsDroitsParmiV(2, droits));
    EXPECT_FALSE(n->CategoriesFilsDroitsParmiV(1, droits));
    EXPECT_TRUE(n->CategoriesFilsGauchesParmiV(2, gauches));
    EXPECT_FALSE(n->CategoriesFilsGauchesParmiV(1, gauches));
    EXPECT_TRUE(n->CategoriesFilsGauchesVerbeParmiV(2, gauches));
    EXPECT_FALSE(n->SansFilsSignificatif(false));
    EXPECT_FALSE(n->SansFilsDroit(false));
    EXPECT_FALSE(n->FilsDroitsTousMarques());
    EXPECT_FALSE(o->SansFilsGauche(false));
    EXPECT_TRUE(o->SansFilsDroit(false));
    EXPECT_TRUE(n->FilsDeFonctionSatisfait(110, EstCategorie53));
    EXPECT_FALSE(n->FilsDeFonctionSatisfait(74, EstCategorie53));
    EXPECT_TRUE(n->AFilsParCooccurrence());
    EXPECT_TRUE(n->AUnFilsMarque());
    EXPECT_FALSE(n->AFilsDrapeau40());
    EXPECT_TRUE(n->NombreFilsDroitsDeFonctionEgal(294, 1));
    EXPECT_TRUE(n->AFilsDroitDeFonctionEtCategorie(74, 45));
    EXPECT_FALSE(n->AFilsDroitDeFonctionEtCategorie(110, 53));
    EXPECT_TRUE(n->EstFils(q));
    EXPECT_FALSE(n->EstFils(od));
}

// The head-word questions of a node answer as its word does.
TEST_F(ArbreEssai, QuestionsTransmisesAuMotNoyau)
{
    LexieEssaiMot lexie(&tas, 45, {T(12), T(300, 7)}, {S(0, 1700)});
    Mot* mot = NouveauMot(tas, lexie, "Chat", 3, 2, 3);
    mot->MetsIndicateurs(0x400000000ULL | 0x40000, true);
    SArbre* n = new (&tas) SArbre(mot, &tas);
    using Q = std::pair<std::function<int64_t(SArbre*)>, std::function<int64_t(Mot*)>>;
    const std::vector<std::pair<const char*, Q>> questions = {
        {"AIndicateurs",
         {[](SArbre* x) { return x->AIndicateurs(0x40000); }, [](Mot* m) { return m->AIndicateurs(0x40000); }}},
        {"AIndicateursB",
         {[](SArbre* x) { return x->AIndicateursB(0x40000); }, [](Mot* m) { return m->AIndicateurs(0x40000); }}},
        {"AIndicateursC",
         {[](SArbre* x) { return x->AIndicateursC(0x8); }, [](Mot* m) { return m->AIndicateurs(0x8); }}},
        {"AIndicateur34", {[](SArbre* x) { return x->AIndicateur34(); }, [](Mot*) { return 1; }}},
        {"AIndicateur35", {[](SArbre* x) { return x->AIndicateur35(); }, [](Mot*) { return 0; }}},
        {"AIndicateur36", {[](SArbre* x) { return x->AIndicateur36(); }, [](Mot*) { return 0; }}},
        {"DonneOctetLexie2",
         {[](SArbre* x) { return x->DonneOctetLexie2(); }, [](Mot* m) { return m->DonneOctetLexie2(); }}},
        {"DonneValeurTraitEntierA",
         {[](SArbre* x) { return x->DonneValeurTraitEntierA(300); },
          [](Mot* m) { return m->DonneValeurTraitEntierA(300); }}},
        {"DonneValeurTraitEntierB",
         {[](SArbre* x) { return x->DonneValeurTraitEntierB(300); },
          [](Mot* m) { return m->DonneValeurTraitEntierB(300); }}},
        {"DonneCasse", {[](SArbre* x) { return x->DonneCasse(); }, [](Mot* m) { return m->DonneCasse(); }}},
        {"DonneDebutNoyau", {[](SArbre* x) { return x->DonneDebutNoyau(); }, [](Mot*) { return 2; }}},
        {"DonneFinNoyau", {[](SArbre* x) { return x->DonneFinNoyau(); }, [](Mot*) { return 3; }}},
        {"DonneDebutMotNoyau",
         {[](SArbre* x) { return x->DonneDebutMotNoyau(); }, [](Mot* m) { return m->DonneDebut(); }}},
        {"DonneFinMotNoyau", {[](SArbre* x) { return x->DonneFinMotNoyau(); }, [](Mot* m) { return m->DonneFin(); }}},
        {"DonneLongueurMot",
         {[](SArbre* x) { return x->DonneLongueurMot(); }, [](Mot* m) { return m->DonneLongueur(); }}},
        {"DonneEcart", {[](SArbre* x) { return x->DonneEcart(); }, [](Mot*) { return 3; }}},
        {"AMotAssocie",
         {[](SArbre* x) { return x->AMotAssocie(); }, [](Mot* m) { return m->DonneMotAssocie() != nullptr; }}},
        {"EstMotModifie", {[](SArbre* x) { return x->EstMotModifie(); }, [](Mot*) { return 0; }}},
        {"PorteGenre", {[](SArbre* x) { return x->PorteGenre(); }, [](Mot* m) { return m->PorteGenre(); }}},
        {"PorteNombre", {[](SArbre* x) { return x->PorteNombre(); }, [](Mot* m) { return m->PorteNombre(); }}},
        {"EstMorphoVariable",
         {[](SArbre* x) { return x->EstMorphoVariable(); }, [](Mot* m) { return m->EstMorphoVariable(); }}},
        {"EstGenreVariable",
         {[](SArbre* x) { return x->EstGenreVariable(); }, [](Mot* m) { return m->EstGenreVariable(); }}},
        {"EstNombreVariable",
         {[](SArbre* x) { return x->EstNombreVariable(); }, [](Mot* m) { return m->EstNombreVariable(); }}},
        {"ATrait", {[](SArbre* x) { return x->ATrait(12); }, [](Mot*) { return 1; }}},
        {"ATrait absent", {[](SArbre* x) { return x->ATrait(13); }, [](Mot*) { return 0; }}},
        {"ATraitSemantique",
         {[](SArbre* x) { return x->ATraitSemantique(1700); }, [](Mot* m) { return m->ATraitSemantique(1700); }}},
        {"DonneCategorieLexie",
         {[](SArbre* x) { return x->DonneCategorieLexie(); }, [](Mot* m) { return m->DonneCategorieLexie(); }}},
        {"FormeCommenceParVoyelle",
         {[](SArbre* x) { return x->FormeCommenceParVoyelle(); },
          [](Mot* m) { return m->FormeCouranteCommenceParMajuscule(); }}},
        {"AEtatBit0", {[](SArbre* x) { return x->AEtatBit0(); }, [](Mot* m) { return m->AEtatBit0(); }}},
        {"AEtatBit1", {[](SArbre* x) { return x->AEtatBit1(); }, [](Mot* m) { return m->AEtatBit1(); }}},
        {"AEtatBit2", {[](SArbre* x) { return x->AEtatBit2(); }, [](Mot* m) { return m->AEtatBit2(); }}},
        {"AEtatBit4", {[](SArbre* x) { return x->AEtatBit4(); }, [](Mot* m) { return m->AEtatBit4(); }}},
        {"AEtatInitialBit4",
         {[](SArbre* x) { return x->AEtatInitialBit4(); }, [](Mot* m) { return m->AEtatInitialBit4(); }}},
        {"ADrapeauAnalyse1",
         {[](SArbre* x) { return x->ADrapeauAnalyse1(); }, [](Mot* m) { return m->ADrapeauAnalyse1(); }}},
        {"ADrapeauAnalyse2",
         {[](SArbre* x) { return x->ADrapeauAnalyse2(); }, [](Mot* m) { return m->ADrapeauAnalyse2(); }}},
        {"ADrapeauAnalyse5",
         {[](SArbre* x) { return x->ADrapeauAnalyse5(); }, [](Mot* m) { return m->ADrapeauAnalyse5(); }}},
        {"ADrapeauMorpho0",
         {[](SArbre* x) { return x->ADrapeauMorpho0(); }, [](Mot* m) { return m->ADrapeauMorpho0(); }}},
        {"AVariante64", {[](SArbre* x) { return x->AVariante64(); }, [](Mot* m) { return m->AVariante64(); }}},
        {"AVariante4096", {[](SArbre* x) { return x->AVariante4096(); }, [](Mot* m) { return m->AVariante4096(); }}},
        {"AMajusculeInitiale",
         {[](SArbre* x) { return x->AMajusculeInitiale(); }, [](Mot* m) { return m->AMajusculeInitiale(); }}},
        {"DonneGenreCourant",
         {[](SArbre* x) { return x->DonneGenreCourant(); }, [](Mot* m) { return m->DonneGenreCourant(); }}},
        {"DonneGenreInitial",
         {[](SArbre* x) { return x->DonneGenreInitial(); }, [](Mot* m) { return m->DonneGenreInitial(); }}},
        {"DonneGenreFige", {[](SArbre* x) { return x->DonneGenreFige(); }, [](Mot* m) { return m->DonneGenreFige(); }}},
        {"DonneNombreCourant",
         {[](SArbre* x) { return x->DonneNombreCourant(); }, [](Mot* m) { return m->DonneNombreCourant(); }}},
        {"DonneNombreInitial",
         {[](SArbre* x) { return x->DonneNombreInitial(); }, [](Mot* m) { return m->DonneNombreInitial(); }}},
        {"DonneNombreFige",
         {[](SArbre* x) { return x->DonneNombreFige(); }, [](Mot* m) { return m->DonneNombreFige(); }}},
        {"DonneModesCourants",
         {[](SArbre* x) { return x->DonneModesCourants(); }, [](Mot* m) { return m->DonneModesCourants(); }}},
        {"DonnePersonnesCourantes",
         {[](SArbre* x) { return x->DonnePersonnesCourantes(); }, [](Mot* m) { return m->DonnePersonnesCourantes(); }}},
        {"DonneTempsCourants",
         {[](SArbre* x) { return x->DonneTempsCourants(); }, [](Mot* m) { return m->DonneTempsCourants(); }}},
        {"DonneNoLexie", {[](SArbre* x) { return x->DonneNoLexie(); }, [](Mot* m) { return m->DonneNoLexie(); }}},
        {"CompteDetections",
         {[](SArbre* x) { return x->CompteDetections(false); }, [](Mot* m) { return m->CompteDetections(false); }}},
        {"DonneGenre", {[](SArbre* x) { return x->DonneGenre(); }, [](Mot* m) { return m->DonneGenre(); }}},
        {"DonneModes", {[](SArbre* x) { return x->DonneModes(); }, [](Mot* m) { return m->DonneModes(); }}},
        {"DonnePersonnes", {[](SArbre* x) { return x->DonnePersonnes(); }, [](Mot* m) { return m->DonnePersonnes(); }}},
    };
    for (const auto& [nom, q] : questions) EXPECT_EQ(q.first(n), q.second(mot)) << nom;
    EXPECT_EQ(n->DonneForme(), mot->DonneForme());
    EXPECT_STREQ(n->DonneForme(), "Chat");
    EXPECT_EQ(n->DonneFormeLexie(), mot->DonneFormeLexie());
    EXPECT_EQ(n->DonneNoLexie(), 7);
    // The setters act on the word.
    n->MetsIndicateur128();
    n->MetsIndicateur64();
    n->MetsIndicateur32();
    n->MetsIndicateurs(0x800000000ULL, true);
    EXPECT_TRUE(mot->AIndicateurs(0x800000000ULL));
    EXPECT_TRUE(n->AIndicateur35());
}

// A lexeme with cooccurrence data of its own.
class LexieAvecCoocs : public LexieEssaiMot {
public:
    LexieAvecCoocs(Tas* tas, uint16_t categorie) : LexieEssaiMot(tas, categorie), monDico(new (tas) CoocDico(nullptr))
    {}
    Lexie* DonneLexieAuxiliaire() const override { return const_cast<LexieAvecCoocs*>(this); }
    CoocDico* DonneCoocDico() override { return monDico; }

private:
    CoocDico* monDico;
};

TEST_F(ArbreEssai, FeuilleDUnMotAvecCooccurrences)
{
    LexieAvecCoocs lexie(&tas, 151);
    Mot* verbe = NouveauMot(tas, lexie, "dort", 0, 1, 2);
    SArbre* f = new (&tas) SArbre(verbe, &tas);
    ASSERT_NE(f->DonneCoocs(), nullptr);
    EXPECT_EQ(f->DonneCoocs()->DonneDico(), lexie.DonneCoocDico());
    // No pool: no set.
    EXPECT_EQ((new (&tas) SArbre(verbe, nullptr))->DonneCoocs(), nullptr);
    // Auxiliaries (206, 207) carry none.
    for (uint16_t categorie : {206, 207}) {
        Mot* auxiliaire = NouveauMot(tas, lexie, "a", 0, 0, 1);
        auxiliaire->MetsCategorie(categorie);
        EXPECT_EQ((new (&tas) SArbre(auxiliaire, &tas))->DonneCoocs(), nullptr) << categorie;
    }
    // A combined node shares its head's set; a copy shares it too.
    SArbre* n = Attache(f, Feuille(45, 2, 3), 74);
    RegleBinaire r{};
    r.fonction = 74;
    SArbre* c = f->AttacheSelonRegle(Feuille(45, 2, 3), &r, &tas, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->DonneCoocs(), f->DonneCoocs());
    EXPECT_EQ(n->Duplique(&tas)->DonneCoocs(), n->DonneCoocs());
}

// A reading of plural number that carries no number of its own.
class MotSansNombre : public Mot {
public:
    uint16_t DonneNombre() const override { return 2; }
    bool PorteNombre() const override { return false; }
};

TEST_F(ArbreEssai, NombreDuMotNoyau)
{
    auto* participe = new (&tas) Mot_AvecMorpho();
    participe->MetsCategorie(208);
    participe->MetsDebut(1);
    participe->MetsFin(2);
    participe->MetsNombreCourant(2);
    auto* auxiliaire = new (&tas) Mot_AvecMorpho();
    auxiliaire->MetsCategorie(206);
    auxiliaire->MetsDebut(0);
    auxiliaire->MetsFin(1);
    auxiliaire->MetsNombreCourant(1);
    SArbre* p = new (&tas) SArbre(participe, &tas);
    EXPECT_EQ(p->DonneNombreMotNoyau(), 2);
    // A compound form: the node's number byte is the auxiliary's, the head
    // word's own number stays.
    SArbre* compose = Attache(p, new (&tas) SArbre(auxiliaire, &tas), 47);
    ASSERT_TRUE(compose->EstFormeComposee());
    EXPECT_EQ(compose->DonneNombreOctet(), auxiliaire->DonneNombreOctet());
    EXPECT_EQ(compose->DonneNombreMotNoyau(), 2);
    // Re-categorised 276: no number unless the word carries one.
    auto* sans = new (&tas) MotSansNombre();
    sans->MetsCategorie(45);
    SArbre* n = new (&tas) SArbre(sans, &tas);
    EXPECT_EQ(n->DonneNombreMotNoyau(), 2);
    n->MetsMarques(SArbre::kMarqueCategorie276);
    EXPECT_EQ(n->DonneNombreMotNoyau(), 0);
    p->MetsMarques(SArbre::kMarqueCategorie276);
    EXPECT_EQ(p->DonneNombreMotNoyau(), 2);
}

TEST_F(ArbreEssai, NombresCardinauxEtOrdinaux)
{
    struct Cas {
        uint16_t categorieNoeud;
        uint16_t categorieMot;
        bool cardinal;
        bool ordinal;
    };
    const Cas cas[] = {{69, 45, true, false}, {467, 45, true, false}, {71, 71, true, false},  {70, 70, true, false},
                       {69, 69, true, false}, {45, 69, true, false},  {73, 73, false, true},  {45, 74, false, true},
                       {45, 75, false, true}, {73, 45, false, true},  {45, 45, false, false}, {151, 151, false, false}};
    for (const Cas& c : cas) {
        SArbre* n = Feuille(c.categorieMot, 0, 1);
        n->MetsCategorie(c.categorieNoeud);
        EXPECT_EQ(n->EstCardinal(), c.cardinal) << c.categorieNoeud << "/" << c.categorieMot;
        EXPECT_EQ(n->EstOrdinal(), c.ordinal) << c.categorieNoeud << "/" << c.categorieMot;
    }
    // A numeral word made ordinal by the value added after it is no cardinal
    // (in a node of another category: a node of category 69 is one).
    SArbre* vingt = Feuille(69, 0, 1);
    SArbre* ordinal = Attache(vingt, Feuille(74, 1, 2), 14);
    ordinal->MetsCategorie(400);
    EXPECT_TRUE(ordinal->EstOrdinal());
    EXPECT_FALSE(ordinal->EstCardinal());
    ordinal->MetsCategorie(69);
    EXPECT_TRUE(ordinal->EstCardinal());
    SArbre* cardinal = Attache(vingt, Feuille(69, 1, 2), 14);
    cardinal->MetsCategorie(400);
    EXPECT_FALSE(cardinal->EstOrdinal());
    EXPECT_TRUE(cardinal->EstCardinal());
}

TEST_F(ArbreEssai, ImmediatementAvant)
{
    SArbre* a = Feuille(45, 0, 1);
    SArbre* b = Feuille(45, 1, 2);
    SArbre* c = Feuille(45, 2, 3);
    EXPECT_TRUE(a->EstImmediatementAvant(b));
    EXPECT_FALSE(b->EstImmediatementAvant(a));
    EXPECT_FALSE(a->EstImmediatementAvant(c));
    EXPECT_FALSE(a->EstImmediatementAvant(nullptr));
    // Head words compared, not spans: a node whose left child starts
    // earlier still begins with its head.
    SArbre* bc = Attache(c, b, 110);
    EXPECT_FALSE(a->EstImmediatementAvant(bc));
    EXPECT_TRUE(b->EstImmediatementAvant(bc));
    // Across the framing punctuation that opens the other node.
    SArbre* guillemet = Feuille(176, 1, 2);
    SArbre* cite = Attache(c, guillemet, 159);
    EXPECT_TRUE(a->EstImmediatementAvant(cite));
    EXPECT_TRUE(guillemet->EstImmediatementAvant(cite));
    SArbre* loin = Feuille(45, 5, 6);
    EXPECT_FALSE(loin->EstImmediatementAvant(cite));
    // The punctuation itself is not taken across itself.
    SArbre* p = Feuille(176, 0, 1);
    SArbre* q = Attache(c, p, 159);
    EXPECT_FALSE(p->EstImmediatementAvant(q));
}

TEST_F(ArbreEssai, CategorieDeGroupeEtLocutions)
{
    LexieEssaiMot gentile(&tas, 45, {T(321)});
    LexieEssaiMot ordinaire(&tas, 45);
    LexieEssaiMot exclue(&tas, 12, {T(59)});
    struct Cas {
        Lexie* lexie;
        uint16_t categorie;
        uint16_t groupe;
    };
    const Cas cas[] = {{&gentile, 45, 67},   {&gentile, 51, 67},     {&gentile, 46, 46},     {&ordinaire, 45, 45},
                       {&ordinaire, 51, 51}, {&ordinaire, 205, 151}, {&ordinaire, 208, 151}, {&ordinaire, 151, 151}};
    for (const Cas& c : cas) {
        Mot* m = NouveauMot(tas, *c.lexie);
        m->MetsCategorie(c.categorie);
        EXPECT_EQ(DonneCategorieDeGroupe(m), c.groupe) << c.categorie;
    }
    // Kinds of locutions by category; kind 0 is any word.
    struct Locution {
        uint16_t categorie;
        int sorte;
        bool attendu;
    };
    const Locution locutions[] = {{12, 1, true},  {13, 1, true},  {14, 2, true}, {15, 2, true},  {54, 2, true},
                                  {59, 2, true},  {60, 2, false}, {16, 3, true}, {17, 4, true},  {10, 5, true},
                                  {12, 2, false}, {10, 1, false}, {45, 0, true}, {12, 6, false}, {12, -1, false}};
    for (const Locution& l : locutions) {
        Mot* m = NouveauMot(tas, ordinaire);
        m->MetsCategorie(l.categorie);
        EXPECT_EQ(EstLocutionDeSorte(m, l.sorte), l.attendu) << l.categorie << " " << l.sorte;
    }
    Mot* m = NouveauMot(tas, exclue);
    m->MetsCategorie(12);
    EXPECT_FALSE(EstLocutionDeSorte(m, 1));
    EXPECT_FALSE(EstLocutionDeSorte(m, 0));
}

// ---- The lexicon's node interface ----

bool EstNomConst(const SArbre* n)
{
    return n->DonneCategorie() == 45;
}

TEST_F(ArbreEssai, InterfaceDuLexique)
{
    InstalleServicesArbreSArbre();
    ServicesArbre* s = DonneServicesArbre();
    ASSERT_NE(s, nullptr);
    SArbre* fils = Feuille(45, 1, 2, 70);
    SArbre* n = Attache(Feuille(151, 0, 1), fils, 41);
    EXPECT_EQ(s->DonneCategorie(n), 151);
    EXPECT_EQ(s->DonneFin(n), 2);
    EXPECT_EQ(s->DonneFilsDeFonction(n, 41), fils);
    EXPECT_EQ(s->DonneFilsDroitDeFonction(n, 41), fils);
    EXPECT_EQ(s->DonneFilsGaucheDeFonction(n, 41), nullptr);
    EXPECT_TRUE(s->UnFilsSatisfait(n, EstNomConst));
    EXPECT_TRUE(s->UnFilsDePoids(n, 70));
    EXPECT_TRUE(s->EstVerbe(n));
    EXPECT_FALSE(s->EstCoordonnant(n));
    const int fonctions[] = {41};
    SArbre* trouve = nullptr;
    EXPECT_TRUE(s->FonctionsFilsParmi(n, &trouve, 1, fonctions));
    EXPECT_EQ(trouve, fils);
    s->MetsPoidsCandidat(90);
    EXPECT_EQ(candidat.facteurPoids, 90);
    s->MetsDrapeau(n, 0x800);
    EXPECT_TRUE(s->ADrapeau(n, 0x800));
    s->AppliquePourcentagePoidsDernierNoeud(n, nullptr, 50);
    EXPECT_EQ(n->DonnePoids(), 35);
    EXPECT_FALSE(s->ACooccurrence(n, 1, 2, 0, false, false));
    // The lexicon's cooccurrence code reads the node through the interface:
    // function 52 refined by the node's category.
    int relation = 0;
    while (relation < 16 && TableFonctionsRelations[relation] != 52) ++relation;
    ASSERT_LT(relation, 16);
    EXPECT_EQ(DonneFonctionDeRelation(relation, Feuille(208, 0, 1)), 54);
    EXPECT_EQ(DonneFonctionDeRelation(relation, Feuille(45, 0, 1)), 52);
    InstalleServicesArbre(nullptr);
}

// The two position tests place a node's children against its head word:
// those on its right (TestePosition) and those on its left
// (TestePositionAutre), each admitting children that reach `argument`
// positions on that side; with 0, none.
TEST_F(ArbreEssai, ThePositionTestsPlaceTheChildrenAgainstTheHead)
{
    InstalleServicesArbreSArbre();
    ServicesArbre* s = DonneServicesArbre();
    ASSERT_NE(s, nullptr);
    SArbre* seul = Feuille(151, 2, 3);
    // A verb with a complement on its right over [3, 5).
    SArbre* aDroite = Attache(Feuille(151, 2, 3), Feuille(45, 3, 5), 52);
    // A noun with a determiner on its left over [1, 2).
    SArbre* aGauche = Attache(Feuille(45, 2, 3), Feuille(53, 1, 2), 110);
    ASSERT_EQ(aDroite->DonneFin(), 5);
    ASSERT_EQ(aGauche->DonneDebut(), 1);
    const struct {
        SArbre* n;
        int argument;
        bool droite;
        bool gauche;
    } cas[] = {
        {seul, 0, true, true},     {aDroite, 0, false, true}, {aDroite, 1, false, true}, {aDroite, 2, true, true},
        {aGauche, 0, true, false}, {aGauche, 1, true, true},  {seul, -1, false, false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(s->TestePosition(c.n, c.argument), c.droite) << c.n->DonneDebut() << " " << c.argument;
        EXPECT_EQ(s->TestePositionAutre(c.n, c.argument), c.gauche) << c.n->DonneDebut() << " " << c.argument;
    }
    EXPECT_FALSE(s->TestePosition(nullptr, 0));
    EXPECT_FALSE(s->TestePositionAutre(nullptr, 0));
    // A child added on the right without extending the node still counts.
    SArbre* sansEtendue = Feuille(151, 2, 3);
    ASSERT_TRUE(sansEtendue->AjouteFilsEnTete(Feuille(45, 2, 3), 82, &tas, 2, 0));
    ASSERT_EQ(sansEtendue->DonneFin(), 3);
    EXPECT_FALSE(s->TestePosition(sansEtendue, 0));
    EXPECT_TRUE(s->TestePosition(sansEtendue, 1));
    EXPECT_TRUE(s->TestePositionAutre(sansEtendue, 0));
    InstalleServicesArbre(nullptr);
}

}  // namespace

// A node asks its head word whether it constructs with the other node's
// head word under the relation.
TEST(SArbreConstructions, TheHeadWordIsAskedAboutTheOtherHeadWord)
{
    Tas tas(65536, 65536);
    // Word 0 unused; the list at 1: lexeme 40, then lexeme 77 last.
    std::vector<uint8_t> table;
    for (uint32_t m : {0u, 40u, 2616u, 0x20000000u | 77u, 2617u})
        for (int d = 24; d >= 0; d -= 8) table.push_back(static_cast<uint8_t>(m >> d));
    // The list of relation 2 starts at word 1 (values are stored 3000 above).
    VerbeEssai parler(&tas, {{42, "parler"}}, {T(2419, 3001)});
    LexieEssaiMot de(&tas, 6, {}, {}, 40);
    LexieEssaiMot sur(&tas, 6, {}, {}, 41);
    auto* verbe = new (&tas) SArbre(NouveauVerbe(tas, parler, "parle"), nullptr);
    auto* noeudDe = new (&tas) SArbre(NouveauMot(tas, de, "de"), nullptr);
    auto* noeudSur = new (&tas) SArbre(NouveauMot(tas, sur, "sur"), nullptr);
    ASSERT_TRUE(InstalleTableConstructions(table.data(), table.size()));
    EXPECT_TRUE(verbe->PeutConstruireAvecNoeud(noeudDe, 2));
    EXPECT_TRUE(verbe->PeutConstruireAvec(reinterpret_cast<ValeurArbre>(noeudDe), 2));
    EXPECT_FALSE(verbe->PeutConstruireAvecNoeud(noeudSur, 2));
    EXPECT_FALSE(verbe->PeutConstruireAvecNoeud(noeudDe, 1)) << "no list for that relation";
    EXPECT_FALSE(verbe->PeutConstruireAvecNoeud(nullptr, 2));
    EXPECT_FALSE(noeudDe->PeutConstruireAvecNoeud(verbe, 2)) << "a preposition constructs with nothing";
    OublieTableConstructions();
}

// ---- Attachment mentions ----

// The fixture's word test: the words of category 45.
bool MentionDeCategorie45(const Mot& mot)
{
    return mot.DonneCategorie() == 45;
}

TEST_F(ArbreEssai, MentionsPieceJointeDuNoeudEtDeSesFils)
{
    SArbre* tete = Feuille(151, 0, 1);
    SArbre* objet = Feuille(45, 2, 4);
    SArbre* complement = Feuille(45, 5, 6);
    SArbre* autre = Feuille(33, 4, 5);
    SArbre* racine = Attache(Attache(Attache(tete, objet, 10), autre, 11), complement, 12);
    std::vector<uint32_t> plages;
    // The default test finds no mention.
    racine->ChercheMentionsPieceJointe(plages);
    EXPECT_TRUE(plages.empty());
    MetsTestMentionPieceJointe(&MentionDeCategorie45);
    racine->ChercheMentionsPieceJointe(plages);
    // First token in bits 0-8, last token + 1 in bits 9-17, in walk order.
    EXPECT_EQ(plages, (std::vector<uint32_t>{2u | (4u << 9), 5u | (6u << 9)}));
    // The walk starts at the node it is asked on.
    plages.clear();
    objet->ChercheMentionsPieceJointe(plages);
    EXPECT_EQ(plages, (std::vector<uint32_t>{2u | (4u << 9)}));
    // A range the 9-bit fields cannot hold is left out.
    plages.clear();
    Feuille(45, 510, 600)->ChercheMentionsPieceJointe(plages);
    EXPECT_TRUE(plages.empty());
    MetsTestMentionPieceJointe(nullptr);
    plages.clear();
    racine->ChercheMentionsPieceJointe(plages);
    EXPECT_TRUE(plages.empty());
}

// The edge walks, the introducer search and the searches by function
// against their reading of the entries written out plainly, on random trees: children on both sides,
// some that keep the span (kinds 1 and 2), commas, conjunct entries without
// a side, ignorable and introducer functions.
namespace {

const typFils* BordAttendu(SArbre* n, bool droite, bool virgules)
{
    const typFils* f = n->DonneEntrees();
    const int nb = n->DonneNbFils();
    if (droite) {
        for (int i = nb - 1; i >= 0 && (f[i].mesDrapeaux & typFils::kDroite) != 0; --i)
            if ((f[i].mesDrapeaux & typFils::kSansEtendue) == 0 &&
                !(virgules && f[i].monFils->DonneNoyau()->DonneCategorie() == 184))
                return &f[i];
    } else {
        for (int i = 0; i < nb && (f[i].mesDrapeaux & typFils::kGauche) != 0; ++i)
            if ((f[i].mesDrapeaux & typFils::kSansEtendue) == 0 &&
                !(virgules && f[i].monFils->DonneNoyau()->DonneCategorie() == 184))
                return &f[i];
    }
    return nullptr;
}

SArbre* IntroducteurAttendu(SArbre* n)
{
    const typFils* f = n->DonneEntrees();
    for (int i = 0; i < n->DonneNbFils() && (f[i].mesDrapeaux & typFils::kGauche) != 0; ++i) {
        const uint16_t x = f[i].maFonction;
        if ((f[i].mesDrapeaux & typFils::kIgnorable) == 0 && (x == 223 || x == 224 || x == 227 || x == 229 || x == 230))
            return f[i].monFils;
    }
    return nullptr;
}

}  // namespace

TEST_F(ArbreEssai, BordsEtIntroducteurCommeLesEntreesLesDisent)
{
    std::mt19937 alea(2027);
    const uint16_t fonctions[] = {1, 2, 40, 51, 223, 224, 227, 229, 230, 270, 294};
    const uint16_t categories[] = {45, 51, 151, 184, 205};
    std::vector<SArbre*> noeuds;
    for (int tirage = 0; tirage < 400; ++tirage) {
        SArbre* n = Feuille(categories[alea() % 5], 10, 11);
        int gauche = 10, droite = 11;
        const int nb = static_cast<int>(alea() % 7);
        for (int k = 0; k < nb; ++k) {
            // A dependant that is itself a small tree, now and then.
            const bool aGauche = alea() % 2 == 0;
            const int d = aGauche ? gauche - 1 : droite;
            SArbre* dependant = Feuille(categories[alea() % 5], d, d + 1);
            if (!noeuds.empty() && alea() % 4 == 0) dependant = noeuds[alea() % noeuds.size()];
            const uint8_t sorte = alea() % 5 == 0 ? static_cast<uint8_t>(aGauche ? 1 : 2) : 0;
            candidat.Reinitialise();
            candidat.categorie = 34;
            n = Combine(n, dependant, fonctions[alea() % 11], sorte);
            if (aGauche)
                --gauche;
            else
                ++droite;
        }
        noeuds.push_back(n);
    }
    for (SArbre* n : noeuds) {
        SArbre* premier = n;
        while (const typFils* e = BordAttendu(premier, false, false)) premier = e->monFils;
        EXPECT_EQ(n->DonnePremierNoeud(), premier);
        SArbre* dernier = n;
        uint16_t fonction = 0, attendue = 0;
        while (const typFils* e = BordAttendu(dernier, true, false)) {
            attendue = e->maFonction;
            dernier = e->monFils;
        }
        EXPECT_EQ(n->DonneDernierNoeud(), dernier);
        EXPECT_EQ(n->DonneDernierNoeudEtFonction(&fonction), dernier);
        EXPECT_EQ(fonction, attendue);
        for (const bool virgules : {false, true}) {
            SArbre* descendant = nullptr;
            for (SArbre* x = n; const typFils* e = BordAttendu(x, true, virgules);) descendant = x = e->monFils;
            EXPECT_EQ(n->DonneDernierDescendantDroit(virgules), descendant);
        }
        EXPECT_EQ(n->DonneIntroducteur(), IntroducteurAttendu(n));
        // The searches by function, on each side.
        for (const uint16_t f : fonctions) {
            const typFils* e = n->DonneEntrees();
            const int nb = n->DonneNbFils();
            SArbre* tous = nullptr;
            SArbre* gauche = nullptr;
            SArbre* droite = nullptr;
            for (int i = 0; i < nb && tous == nullptr; ++i)
                if (e[i].maFonction == f) tous = e[i].monFils;
            for (int i = 0; i < nb && (e[i].mesDrapeaux & typFils::kGauche) != 0 && gauche == nullptr; ++i)
                if (e[i].maFonction == f) gauche = e[i].monFils;
            for (int i = nb - 1; i >= 0 && (e[i].mesDrapeaux & typFils::kDroite) != 0 && droite == nullptr; --i)
                if (e[i].maFonction == f) droite = e[i].monFils;
            EXPECT_EQ(n->DonneFilsDeFonction(f), tous) << f;
            EXPECT_EQ(n->DonneFilsGaucheDeFonction(f), gauche) << f;
            EXPECT_EQ(n->DonneFilsDroitDeFonction(f), droite) << f;
        }
    }
}

// The introducer functions tested by a bit mask: exactly 223, 224, 227, 229
// and 230 over every function code.
TEST(FonctionsIntroducteurs, LesCinqFonctionsEtAucuneAutre)
{
    for (uint32_t f = 0; f <= 0xFFFF; ++f) {
        const bool attendu = f == 223 || f == 224 || f == 227 || f == 229 || f == 230;
        ASSERT_EQ(EstFonctionIntroducteur(static_cast<uint16_t>(f)), attendu) << f;
    }
}
