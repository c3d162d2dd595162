#include "engine/parse/AnalyseurCoocs.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/DrapeauxFonction.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/RechercheCoocFils.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/typFils.h"
#include "engine/words/Mot.h"
#include "tests/engine/parse/DependantCoocAdmis.h"

namespace {

class ControleurMuet : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

struct Tentative {
    int sorte;
    SArbre* dependant;
    uint8_t facteurAvant;
};

// What a scripted head did and is to do. Kept out of the node, which lives
// in the sentence pool and is never destroyed.
// An attachment from a dictionary entry, as the head saw it.
struct AttacheVue {
    uint16_t fonction;
    CoocDico* entree;
    bool reconnue;
    int sorte;
    uint8_t facteur;
    uint8_t marqueEntree;
};

struct Script {
    std::vector<Tentative> tentatives;
    std::vector<AttacheVue> attaches;
    uint8_t facteurDonne = 50;
    bool construit = false;
    std::vector<SArbre*> rattachements;
    bool rattache = false;
};

// A head whose attachments by cooccurrence are scripted: each attempt is
// noted with the candidate factor it found, then sets the factor to
// `facteurDonne` and builds a node when `construit` is set.
class TeteScriptee : public SArbre {
public:
    TeteScriptee(Mot* mot, Tas* tas, Script* script) : SArbre(mot, tas), s(script) {}
    SArbre* AttacheParCooccurrenceSelonRegle(SArbre* d, int sorte, const RegleBinaire* /*regle*/, Tas* tas,
                                             uint8_t /*sorteAttachement*/, uint8_t /*mode*/) override
    {
        CandidatArbre* cand = DonneCandidatCourant();
        s->tentatives.push_back({sorte, d, cand->facteurPoids});
        cand->facteurPoids = s->facteurDonne;
        if (!s->construit) return nullptr;
        // A node of its own for each attempt, so that each one is filed.
        return new (tas) SArbre(this, d, static_cast<uint16_t>(100 + sorte), 1, true, false, false, false, tas);
    }
    // Attachments from a dictionary entry: noted with the candidate state,
    // and a node when `construit` is set.
    SArbre* AttacheParCooccurrence(SArbre* d, uint16_t fonction, CoocDico* entree, uint64_t /*marques*/,
                                   uint64_t /*marquesEtat*/, bool reconnue, int sorte, const RegleBinaire* /*regle*/,
                                   Tas* tas, uint8_t /*sorteAttachement*/) override
    {
        const CandidatArbre* cand = DonneCandidatCourant();
        s->attaches.push_back({fonction, entree, reconnue, sorte, cand->facteurPoids, cand->octetMarqueEntree});
        if (!s->construit) return nullptr;
        return new (tas) SArbre(this, d, fonction, 1, true, false, false, false, tas);
    }
    // Re-attachments under the right children: noted, and one node each
    // when `rattache` is set.
    bool RechercheRattachements(SArbre* d, const RegleBinaire* /*regle*/, Tas* tas, Liste* liste) override
    {
        s->rattachements.push_back(d);
        if (!s->rattache) return false;
        liste->AjouteFin(new (tas) SArbre(this, d, 99, 1, false, false, false, false, tas));
        return true;
    }
    Script* s;
};

constexpr RegleBinaire kRegle = {RegleBinaire::Categories(45, 51, 0), 41, 1, 0, 0, 0, nullptr};

class Coocs : public ::testing::Test {
protected:
    Coocs() : courant(&analyseur)
    {
        Analyseur::InitialiseTables();
        EXPECT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 8));
    }
    ~Coocs() override
    {
        analyseur.TerminePhrase();
        InstalleDrapeauxFonction();
    }
    Tas* T() { return analyseur.DonneTas(); }
    Mot* MotDe(uint16_t categorie, int debut, int fin)
    {
        Mot* m = new (T()) Mot();
        m->MetsCategorie(categorie);
        m->MetsDebut(debut);
        m->MetsFin(fin);
        m->MetsPoids(128);
        return m;
    }
    SArbre* Feuille(uint16_t categorie, int debut, int fin)
    {
        return new (T()) SArbre(MotDe(categorie, debut, fin), T());
    }
    TeteScriptee* Tete(uint16_t categorie, int debut, int fin, uint16_t sortes)
    {
        scripts.push_back(std::make_unique<Script>());
        auto* t = new (T()) TeteScriptee(MotDe(categorie, debut, fin), T(), scripts.back().get());
        if (sortes != 0) {
            auto* modele = new (T()) SCoocs(nullptr, T());
            t->MetsCoocs(new (T()) SCoocs(*modele, 1, 0, sortes, 0, 0, nullptr));
        } else {
            t->MetsCoocs(nullptr);
        }
        return t;
    }

    std::vector<std::unique_ptr<Script>> scripts;
    Analyseur analyseur;
    ControleurMuet controleur;
    Analyseur::Courant courant;
};

TEST_F(Coocs, SansEnsembleRien)
{
    TeteScriptee* h = Tete(151, 0, 1, 0);
    SArbre* d = Feuille(45, 1, 2);
    EXPECT_FALSE(h->ACoocsOuvertes());
    EXPECT_FALSE(h->ASorteCoocs(0xFFFF));
    EXPECT_FALSE(h->ADrapeauCoocs(0xFFFF));
    EXPECT_EQ(EssaieCooccurrences(h, d, &kRegle, T(), 0, nullptr), 0);
    Liste liste;
    EXPECT_EQ(EssaieCooccurrences(h, d, &kRegle, T(), 0, &liste), 0);
    EXPECT_TRUE(h->s->tentatives.empty());
    EXPECT_EQ(liste.Grandeur, 0);
}

TEST_F(Coocs, SortesZeroEtTroisDeuxTentativesDepuisLeMemeCandidat)
{
    TeteScriptee* h = Tete(151, 0, 1, 0x0009);
    SArbre* d = Feuille(45, 1, 2);
    EXPECT_TRUE(h->ASorteCoocs(0x0008));
    EXPECT_FALSE(h->ASorteCoocs(0x0002));
    EXPECT_TRUE(ASorteCoocsSans(h, 0x0001));
    DonneCandidatCourant()->facteurPoids = 120;
    h->s->facteurDonne = 50;  // each attempt lowers the factor
    EXPECT_EQ(EssaieCooccurrences(h, d, &kRegle, T(), 0, nullptr), 0);
    ASSERT_EQ(h->s->tentatives.size(), 2u);
    EXPECT_EQ(h->s->tentatives[0].sorte, 0);
    EXPECT_EQ(h->s->tentatives[1].sorte, 3);
    // The second attempt starts from the state before the first.
    EXPECT_EQ(h->s->tentatives[0].facteurAvant, 120);
    EXPECT_EQ(h->s->tentatives[1].facteurAvant, 120);
    EXPECT_EQ(h->s->tentatives[1].dependant, d);
}

TEST_F(Coocs, ChaqueSortePermiseEssayeeUneFoisDansLOrdre)
{
    // Masks of every bit count and of every kind: the attempts are the
    // permitted kinds, ascending, each from the candidate before the first.
    std::vector<uint16_t> masques = {0x0001, 0x8000, 0x8001, 0xFFFF, 0x5555, 0xAAAA, 0x1248, 0x7FFE};
    for (int b = 0; b < 16; ++b) masques.push_back(static_cast<uint16_t>(1u << b));
    for (uint16_t masque : masques) {
        TeteScriptee* h = Tete(151, 0, 1, masque);
        SArbre* d = Feuille(45, 1, 2);
        DonneCandidatCourant()->facteurPoids = 120;
        h->s->facteurDonne = 50;
        EssaieCooccurrences(h, d, &kRegle, T(), 0, nullptr);
        std::vector<int> attendues, essayees;
        for (int i = 0; i < 16; ++i)
            if ((masque & (1u << i)) != 0) attendues.push_back(i);
        for (const auto& t : h->s->tentatives) {
            essayees.push_back(t.sorte);
            EXPECT_EQ(t.facteurAvant, 120) << masque;
        }
        EXPECT_EQ(essayees, attendues) << masque;
    }
}

TEST_F(Coocs, SorteSatisfaiteSelonLeFacteur)
{
    struct Cas {
        uint16_t sortes;
        uint8_t facteur;
        uint8_t marqueEntree;
        uint16_t attendu0;
        uint16_t attendu1;
    };
    const Cas cas[] = {
        {1u << 12, 96, 0, 64, 0},                             // kinds 6, 12 and 13 share bit 64
        {1u << 12, 95, 0, 0, 0},  {1u << 6, 128, 1, 64, 64},  // with the entry mark: the second word too
        {1u << 2, 96, 0, 4, 0},   {1u << 2, 40, 1, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.sortes * 1000 + c.facteur);
        analyseur.VideSortesSatisfaites();
        TeteScriptee* h = Tete(151, 0, 1, c.sortes);
        h->s->construit = true;
        h->s->facteurDonne = c.facteur;
        DonneCandidatCourant()->Reinitialise();
        DonneCandidatCourant()->octetMarqueEntree = c.marqueEntree;
        Liste liste;
        EXPECT_EQ(EssaieCooccurrences(h, Feuille(45, 1, 2), &kRegle, T(), 0, &liste), 1);
        EXPECT_EQ(liste.Grandeur, 1);
        EXPECT_EQ(analyseur.DonneSortesSatisfaites(0), c.attendu0);
        EXPECT_EQ(analyseur.DonneSortesSatisfaites(1), c.attendu1);
    }
}

int gAppelsCondition = 0;
bool ConditionEspion(SArbre*, const RegleBinaire*, SArbre*)
{
    ++gAppelsCondition;
    return true;
}

TEST_F(Coocs, LesRelationsDonnentFonctionsEtMarques)
{
    const RegleBinaire regle = {RegleBinaire::Categories(151, 45, 0), 9, 0, 0, 0x4000, 0x2, &ConditionEspion};
    // Without a set: the condition is not called, nothing is built.
    {
        gAppelsCondition = 0;
        SArbre* h = Feuille(151, 0, 1);
        h->MetsCoocs(nullptr);
        auto* d = new (T()) DependantCoocAdmis(MotDe(45, 1, 2), T(), 0xFFFF);
        EXPECT_EQ(EssaieCooccurrences(h, d, &regle, T(), 0, nullptr), 0);
        EXPECT_EQ(gAppelsCondition, 0);
    }
    const struct {
        uint16_t sorte;
        uint16_t fonction;
        uint64_t marques;
    } cas[] = {{0, 270, 0x40}, {1, 74, 0x1}, {8, 271, 0x50}, {10, 76, 0x1}, {5, 263, 0x4}, {3, 77, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.sorte);
        gAppelsCondition = 0;
        SArbre* h = Feuille(151, 0, 1);
        auto* modele = new (T()) SCoocs(nullptr, T());
        // Two relations open, the dependant admitted under one.
        const uint16_t ouvertes = static_cast<uint16_t>((1u << c.sorte) | (1u << 15));
        h->MetsCoocs(new (T()) SCoocs(*modele, 1, 0, ouvertes, 0, 0, nullptr));
        auto* d = new (T()) DependantCoocAdmis(MotDe(45, 1, 2), T(), static_cast<uint16_t>(1u << c.sorte));
        DonneCandidatCourant()->Reinitialise();
        const int32_t avant = analyseur.DonneNbNoeuds();
        EXPECT_EQ(EssaieCooccurrences(h, d, &regle, T(), 0, nullptr), 1);
        EXPECT_EQ(gAppelsCondition, 1);
        EXPECT_EQ(analyseur.DonneNbNoeuds(), avant + 1);
    }
    for (const auto& c : cas) {
        SCOPED_TRACE(c.sorte);
        SArbre* h = Feuille(151, 0, 1);
        auto* modele = new (T()) SCoocs(nullptr, T());
        h->MetsCoocs(new (T()) SCoocs(*modele, 1, 0, static_cast<uint16_t>(1u << c.sorte), 0, 0, nullptr));
        auto* d = new (T()) DependantCoocAdmis(MotDe(45, 1, 2), T(), static_cast<uint16_t>(1u << c.sorte));
        SArbre* n = h->AttacheParCooccurrenceSelonRegle(d, c.sorte, &regle, T(), 0, 0);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->DonneFilsDeFonction(c.fonction), d);
        EXPECT_EQ(n->DonneMarques() & (c.marques | 0x4000), c.marques | 0x4000);
        // No other relation's marks.
        EXPECT_EQ(n->DonneMarques() & 0x54 & ~c.marques, 0u);
        EXPECT_NE(n->DonneMarquesEtat() & 0x2, 0u);
        // Through a relation kind of the head's set: attached by cooccurrence,
        // not by a record of a dictionary.
        EXPECT_TRUE(n->AFilsParCooccurrence());
        EXPECT_FALSE(n->AFilsParCooccurrenceDuDico());
    }
}

// An attachment through a record of a cooccurrence dictionary marks its
// entry as such, besides the cooccurrence flag.
TEST_F(Coocs, AttacheParUnEnregistrementDuDico)
{
    SArbre* h = Feuille(151, 0, 1);
    SArbre* d = Feuille(45, 1, 2);
    auto* entree = new (T()) CoocDico(nullptr);
    DonneCandidatCourant()->Reinitialise();
    SArbre* n = h->AttacheParCooccurrence(d, 74, entree, 0, 0, true, 1, &kRegle, T(), 0);
    ASSERT_NE(n, nullptr);
    ASSERT_EQ(n->DonneFilsDeFonction(74), d);
    EXPECT_TRUE(n->AFilsParCooccurrence());
    EXPECT_TRUE(n->AFilsParCooccurrenceDuDico());
    EXPECT_FALSE(h->AFilsParCooccurrenceDuDico());
}

TEST_F(Coocs, SansListeLesNoeudsSontClasses)
{
    TeteScriptee* h = Tete(151, 0, 1, 0x0003);
    h->s->construit = true;
    const int32_t avant = analyseur.DonneNbNoeuds();
    EXPECT_EQ(EssaieCooccurrences(h, Feuille(45, 1, 2), &kRegle, T(), 0, nullptr), 2);
    EXPECT_EQ(analyseur.DonneNbNoeuds(), avant + 2);
}

TEST_F(Coocs, RequetesEtAttachementsSansDonnees)
{
    auto* modele = new (T()) SCoocs(nullptr, T());
    SArbre* h = Feuille(151, 0, 1);
    SArbre* d = Feuille(45, 1, 2);
    h->MetsCoocs(new (T()) SCoocs(*modele, 1, 0, 0x0010, 0x0004, 7, nullptr));
    EXPECT_TRUE(h->ASorteCoocs(0x0010));
    EXPECT_TRUE(h->ADrapeauCoocs(0x0004));
    EXPECT_FALSE(h->ADrapeauCoocs(0x0010));
    EXPECT_EQ(h->DonneSorteCoocsEntiere(), 7);
    EXPECT_FALSE(h->ACooccurrence(45, 4, 0, false, false));  // no dictionary
    EXPECT_FALSE(d->ACooccurrence(45, 4, 0, false, false));  // no set
    // No node or no set: no search; a set without dictionary admits nothing.
    EXPECT_EQ(d->ChercheCooccurrenceAvec(nullptr, h->DonneCoocs(), 4, 45, 1, T(), 1), nullptr);
    EXPECT_EQ(d->ChercheCooccurrenceAvec(h, nullptr, 4, 45, 1, T(), 1), nullptr);
    EXPECT_EQ(d->ChercheCooccurrenceAvec(h, h->DonneCoocs(), 4, 45, 1, T(), 1), nullptr);
    EXPECT_EQ(h->AttacheParCooccurrenceSelonRegle(d, 4, &kRegle, T(), 0, 0), nullptr);
    EXPECT_EQ(h->AttacheParCooccurrence(d, 74, nullptr, 0, 0, true, 4, &kRegle, T(), 0), nullptr);
    // Children whose functions narrow no set leave it as it is.
    SArbre* gn = d->AttacheAvecFonction(Feuille(51, 2, 3), 41, T());
    EXPECT_EQ(gn->FiltreCoocsParFils(h->DonneCoocs(), T()), h->DonneCoocs());
    EXPECT_EQ(gn->FiltreCoocsParFils(nullptr, T()), nullptr);
}

// RattacheFilsDroits: the right children of a node re-attached to another
// node by its cooccurrences, from the outermost; the first child whose
// re-attachment filed nodes ends the walk.
TEST_F(Coocs, RattacheFilsDroitsSArreteAuPremierFilsQuiAjouteDesNoeuds)
{
    // Function 200 takes part in the cooccurrence re-attachments.
    static std::array<uint16_t, 300> drapeaux{};
    drapeaux[200] = 0x0002;
    static const TableDrapeauxFonctions table{drapeaux.data(), 300};
    InstalleDrapeauxFonctions(&table);

    SArbre* n = Feuille(45, 0, 1);
    SArbre* c1 = Feuille(51, 1, 2);
    SArbre* c2 = Feuille(51, 2, 3);
    n = n->AttacheAvecFonction(c1, 200, T());
    n = n->AttacheAvecFonction(c2, 200, T());
    ASSERT_TRUE(n->DonneEntrees()[1].A(typFils::kDroite));

    // Nodes found by the attempts of the kinds do not stop the walk: both
    // children are tried, the outermost first.
    TeteScriptee* o = Tete(151, 3, 4, 0x0001);
    o->s->construit = true;
    RattacheFilsDroits(n, o, &kRegle, T(), 0);
    ASSERT_EQ(o->s->tentatives.size(), 2u);
    EXPECT_EQ(o->s->tentatives[0].dependant, c2);
    EXPECT_EQ(o->s->tentatives[1].dependant, c1);
    EXPECT_EQ(o->s->rattachements.size(), 2u);

    // The outermost child's re-attachment under o's right children files a
    // node: c1 is not tried.
    TeteScriptee* o2 = Tete(151, 3, 4, 0x0001);
    o2->s->rattache = true;
    const int32_t avant = analyseur.DonneNbNoeuds();
    RattacheFilsDroits(n, o2, &kRegle, T(), 0);
    ASSERT_EQ(o2->s->rattachements.size(), 1u);
    EXPECT_EQ(o2->s->rattachements[0], c2);
    EXPECT_EQ(o2->s->tentatives.size(), 1u);
    EXPECT_GT(analyseur.DonneNbNoeuds(), avant);

    // A function without the flag is not re-attached by cooccurrence.
    drapeaux[200] = 0;
    TeteScriptee* o3 = Tete(151, 3, 4, 0x0001);
    RattacheFilsDroits(n, o3, &kRegle, T(), 0);
    EXPECT_TRUE(o3->s->tentatives.empty());
    EXPECT_TRUE(o3->s->rattachements.empty());

    // A coordination re-attaches nothing; neither does a missing node.
    RattacheFilsDroits(nullptr, o, &kRegle, T(), 0);
    EXPECT_EQ(o->s->tentatives.size(), 2u);
}

// With the engine's own table: the complements (74 the direct object, 270
// the subject among them) are re-attached by cooccurrence, the auxiliary
// (47) is not.
TEST_F(Coocs, RattacheFilsDroitsSelonLaTableDuMoteur)
{
    InstalleDrapeauxFonction();
    struct Cas {
        uint16_t fonction;
        std::size_t tentatives;
    };
    for (const Cas& c : {Cas{74, 1}, Cas{270, 1}, Cas{271, 1}, Cas{47, 0}, Cas{110, 0}}) {
        SCOPED_TRACE(c.fonction);
        SArbre* n = Feuille(45, 0, 1)->AttacheAvecFonction(Feuille(51, 1, 2), c.fonction, T());
        ASSERT_TRUE(n->DonneEntrees()[0].A(typFils::kDroite) || n->DonneEntrees()[1].A(typFils::kDroite));
        TeteScriptee* o = Tete(151, 2, 3, 0x0001);
        RattacheFilsDroits(n, o, &kRegle, T(), 0);
        EXPECT_EQ(o->s->tentatives.size(), c.tentatives);
        EXPECT_EQ(o->s->rattachements.size(), c.tentatives);
    }
}

// A node equal to the combination about to be built is found in the chart.
TEST_F(Coocs, CombinaisonExistante)
{
    SArbre* nom = Feuille(45, 1, 2);
    SArbre* adj = Feuille(51, 2, 3);
    SArbre* gn = nom->AttacheAvecFonction(adj, 41, T());  // "chat noir" 1-3
    // An artificial leaf at the head word's start taken on the left.
    SArbre* d = Feuille(53, 1, 1);
    SArbre* autreD = Feuille(53, 1, 1);
    SArbre* complet = gn->AttacheAvecFonction(d, 110, T());
    ASSERT_EQ(complet->DonneEntrees()[0].monFils, d);
    ASSERT_EQ(analyseur.InsereNoeud(complet, nullptr, false, 0, d, nullptr), 1);

    CadreCombinaison cadre;
    cadre.dependant = d;
    cadre.fin = 3;
    cadre.noyau = nom->DonneNoyau();
    cadre.fils = gn->DonneEntrees();
    cadre.nbFils = gn->DonneNbFils();
    EXPECT_TRUE(CompareCombinaison(complet, &cadre));
    cadre.poidsMin = 255;
    EXPECT_FALSE(CompareCombinaison(complet, &cadre));  // too light
    cadre.poidsMin = 0;
    cadre.fin = 2;
    EXPECT_FALSE(CompareCombinaison(complet, &cadre));  // another end
    cadre.fin = 3;
    cadre.dependant = autreD;
    EXPECT_FALSE(CompareCombinaison(complet, &cadre));  // another dependant
    cadre.dependant = d;
    cadre.nbFils = 0;
    EXPECT_FALSE(CompareCombinaison(complet, &cadre));  // another child count

    EXPECT_EQ(gn->ChercheCombinaisonExistante(gn, d, 0, 0, 0), complet);
    EXPECT_EQ(gn->ChercheCombinaisonExistante(gn, autreD, 0, 0, 0), nullptr);
    EXPECT_EQ(gn->ChercheCombinaisonExistante(gn, d, 512, 0, 0), nullptr);  // twice gn's weight wanted
    // The edge search goes down to the last right child, which has none.
    EXPECT_EQ(ChercheCombinaisonSurBord(gn, gn, d, 128, 0, 0, true), nullptr);
    EXPECT_EQ(ChercheCombinaisonExistanteGauche(nom, nom, d, 128, 0, 0), nullptr);
}

// The search of a combination ending with a dependant reads the last-child
// index of the start lists: the answer and the work counted are the walk's,
// whether the chart holds the combination or not.
TEST_F(Coocs, CombinaisonParDernierFilsCommeLeParcours)
{
    SArbre* nom = Feuille(45, 1, 2);
    SArbre* adj = Feuille(51, 2, 3);
    SArbre* autreAdj = Feuille(51, 2, 3);
    SArbre* gn = nom->AttacheAvecFonction(adj, 41, T());  // "chat noir" 1-3, the adjective last
    ASSERT_EQ(gn->DonneEntrees()[gn->DonneNbFils() - 1].monFils, adj);
    // Other nodes at the same start, some with children, before and after.
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(
            analyseur.InsereNoeud(Feuille(static_cast<uint16_t>(60 + i), 1, 2), nullptr, false, 0, nullptr, nullptr),
            1);
    ASSERT_EQ(analyseur.InsereNoeud(gn, nullptr, false, 0, adj, nullptr), 1);
    SArbre* autreGn = Feuille(45, 1, 2)->AttacheAvecFonction(autreAdj, 41, T());
    ASSERT_EQ(analyseur.InsereNoeud(autreGn, nullptr, false, 0, autreAdj, nullptr), 1);
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(
            analyseur.InsereNoeud(Feuille(static_cast<uint16_t>(70 + i), 1, 3), nullptr, false, 0, nullptr, nullptr),
            1);
    ASSERT_EQ(analyseur.DonneDebuts(1)->Grandeur, 11);

    const auto predicat = [](SArbre* n, void* c) { return CompareCombinaison(n, static_cast<CadreCombinaison*>(c)); };
    struct Cas {
        const char* nom;
        SArbre* dependant;
        int fin;
        uint32_t poidsMin;
        SArbre* trouve;
    };
    const Cas cas[] = {
        {"the group of the adjective", adj, 3, 0, gn},
        {"the other group", autreAdj, 3, 0, autreGn},
        {"another end", adj, 2, 0, nullptr},
        {"too light", adj, 3, 255, nullptr},
        {"a dependant no node ends with", nom, 3, 0, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CadreCombinaison cadre;
        cadre.dependant = c.dependant;
        cadre.fin = c.fin;
        cadre.noyau = nullptr;
        cadre.poidsMin = c.poidsMin;
        cadre.droite = true;
        const uint64_t avant = analyseur.DonneTravail();
        SArbre* parcours = analyseur.ChercheDansDebuts(1, predicat, &cadre, false);
        const uint64_t travailParcours = analyseur.DonneTravail() - avant;
        SArbre* index = analyseur.ChercheCombinaisonDansDebuts(1, predicat, &cadre, false);
        EXPECT_EQ(parcours, c.trouve);
        EXPECT_EQ(index, c.trouve);
        EXPECT_EQ(analyseur.DonneTravail() - avant - travailParcours, travailParcours);
    }

    // Nothing at a start without a list.
    CadreCombinaison cadre;
    cadre.dependant = adj;
    cadre.fin = 3;
    cadre.droite = true;
    EXPECT_EQ(analyseur.ChercheCombinaisonDansDebuts(5, predicat, &cadre, false), nullptr);
}

// The rule check hands the functions 9, 10 and 11 to the cooccurrence
// attempts and the re-attachments, which file their own nodes.
TEST_F(Coocs, LaRegleConfieLesFonctionsNeufDixEtOnze)
{
    bool condition = false;
    // 9: every open kind of the head tried on the dependant.
    TeteScriptee* h = Tete(151, 0, 1, 0x0005);
    h->s->construit = true;
    SArbre* d = Feuille(45, 1, 2);
    const RegleBinaire r9 = {RegleBinaire::Categories(151, 45, 0), 9, 1, 0, 0, 0, nullptr};
    int32_t avant = analyseur.DonneNbNoeuds();
    EXPECT_EQ(analyseur.VerifieRegle(&r9, h, d, &condition), 0);
    ASSERT_EQ(h->s->tentatives.size(), 2u);
    EXPECT_EQ(h->s->tentatives[0].sorte, 0);
    EXPECT_EQ(h->s->tentatives[1].sorte, 2);
    EXPECT_EQ(analyseur.DonneNbNoeuds(), avant + 2);

    // 11: the dependant re-attached under the head's verbal right children.
    TeteScriptee* h11 = Tete(151, 0, 1, 0);
    h11->s->rattache = true;
    const RegleBinaire r11 = {RegleBinaire::Categories(151, 45, 0), 11, 1, 0, 0, 0, nullptr};
    avant = analyseur.DonneNbNoeuds();
    EXPECT_EQ(analyseur.VerifieRegle(&r11, h11, d, &condition), 0);
    ASSERT_EQ(h11->s->rattachements.size(), 1u);
    EXPECT_EQ(h11->s->rattachements[0], d);
    EXPECT_GT(analyseur.DonneNbNoeuds(), avant);

    // 10: the head's right children re-attached to the dependant.
    static std::array<uint16_t, 300> drapeaux{};
    drapeaux[200] = 0x0002;
    static const TableDrapeauxFonctions table{drapeaux.data(), 300};
    InstalleDrapeauxFonctions(&table);
    SArbre* c = Feuille(51, 1, 2);
    SArbre* n = Feuille(45, 0, 1)->AttacheAvecFonction(c, 200, T());
    TeteScriptee* o = Tete(151, 2, 3, 0x0001);
    const RegleBinaire r10 = {RegleBinaire::Categories(45, 151, 0), 10, 1, 0, 0, 0, nullptr};
    EXPECT_EQ(analyseur.VerifieRegle(&r10, n, o, &condition), 0);
    ASSERT_EQ(o->s->tentatives.size(), 1u);
    EXPECT_EQ(o->s->tentatives[0].dependant, c);

    // Any other function is built the ordinary way.
    const RegleBinaire r41 = {RegleBinaire::Categories(45, 51, 0), 41, 1, 0, 0, 0, nullptr};
    EXPECT_EQ(analyseur.VerifieRegle(&r41, Feuille(45, 3, 4), Feuille(51, 4, 5), &condition), 1);
}

// The entry question of a search: the codes it was asked, and its answer.
struct Question {
    std::vector<uint16_t> codes;
    CoocDico* entree = nullptr;
};

CoocDico* Repond(SArbre* /*dependant*/, SArbre* /*tete*/, Mot* /*noyau*/, uint16_t code, void* donnee)
{
    auto* q = static_cast<Question*>(donnee);
    q->codes.push_back(code);
    return q->entree;
}

// A search of the dependant through the question, which answers an entry of
// its own.
RechercheCoocFils RecherchePar(SArbre* d, Question& q, Tas* tas)
{
    q.entree = new (tas) CoocDico(nullptr);
    RechercheCoocFils r;
    r.dependant = d;
    r.entree = Repond;
    r.donnee = &q;
    return r;
}

TEST_F(Coocs, CooccurrenceDeFilsParUneQuestion)
{
    TeteScriptee* h = Tete(151, 0, 1, 0);
    h->s->construit = true;
    SArbre* d = Feuille(45, 1, 2);
    Question q;
    RechercheCoocFils r = RecherchePar(d, q, T());
    r.fonction = 74;
    r.facteur = 64;

    // The entry mark set, the factor lowered by the search's, the node filed.
    DonneCandidatCourant()->Reinitialise();
    DonneCandidatCourant()->facteurPoids = 120;
    const int32_t avant = analyseur.DonneNbNoeuds();
    SArbre* n = h->ChercheCooccurrenceDeFils(&r);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(analyseur.DonneNbNoeuds(), avant + 1);
    ASSERT_EQ(h->s->attaches.size(), 1u);
    EXPECT_EQ(h->s->attaches[0].fonction, 74);
    EXPECT_EQ(h->s->attaches[0].entree, q.entree);
    EXPECT_FALSE(h->s->attaches[0].reconnue);
    EXPECT_EQ(h->s->attaches[0].facteur, 60);
    EXPECT_EQ(h->s->attaches[0].marqueEntree, 1);
    EXPECT_EQ(q.codes, std::vector<uint16_t>{0xFFFF});

    // The same node again: the one in the chart is handed back, not filed.
    DonneCandidatCourant()->Reinitialise();
    r.facteur = 128;
    EXPECT_EQ(h->ChercheCooccurrenceDeFils(&r), n);
    EXPECT_EQ(analyseur.DonneNbNoeuds(), avant + 1);
    EXPECT_EQ(h->s->attaches.back().facteur, 128);  // 128 lowers nothing

    // No entry: nothing built.
    q.entree = nullptr;
    EXPECT_EQ(h->ChercheCooccurrenceDeFils(&r), nullptr);
    EXPECT_EQ(h->s->attaches.size(), 2u);
    EXPECT_EQ(h->ChercheCooccurrenceDeFils(nullptr), nullptr);
}

TEST_F(Coocs, CooccurrenceDeFilsSousUnCode)
{
    SArbre* d = Feuille(45, 1, 2);
    Question q;
    RechercheCoocFils r = RecherchePar(d, q, T());

    // A relation the head's set does not await is not asked.
    TeteScriptee* sans = Tete(151, 0, 1, 1u << 3);
    sans->s->construit = true;
    EXPECT_EQ(sans->ChercheCooccurrenceDeFilsCode(&r, 2), nullptr);
    TeteScriptee* aucun = Tete(151, 0, 1, 0);
    EXPECT_EQ(aucun->ChercheCooccurrenceDeFilsCode(&r, 2), nullptr);
    EXPECT_TRUE(q.codes.empty());
    EXPECT_EQ(sans->ChercheCooccurrenceDeFilsCode(&r, 16), nullptr);

    // An awaited one: asked under its code, attached under its function and
    // recognised.
    TeteScriptee* h = Tete(151, 0, 1, 1u << 2);
    h->s->construit = true;
    ASSERT_NE(h->ChercheCooccurrenceDeFilsCode(&r, 2), nullptr);
    EXPECT_EQ(q.codes, std::vector<uint16_t>{2});
    ASSERT_EQ(h->s->attaches.size(), 1u);
    EXPECT_EQ(h->s->attaches[0].fonction, 45);
    EXPECT_TRUE(h->s->attaches[0].reconnue);
    EXPECT_EQ(h->s->attaches[0].sorte, 2);
}

// The other node's set is asked about this node: without a set, no answer.
TEST_F(Coocs, InterrogeLEnsembleDeLAutre)
{
    auto* modele = new (T()) SCoocs(nullptr, T());
    SArbre* avecEnsemble = Feuille(151, 0, 1);
    avecEnsemble->MetsCoocs(new (T()) SCoocs(*modele, 1, 0, 0x0004, 0, 0, nullptr));
    SArbre* sansEnsemble = Feuille(45, 1, 2);
    EXPECT_FALSE(sansEnsemble->ACooccurrenceAvec(2, nullptr, avecEnsemble, nullptr));
    EXPECT_FALSE(avecEnsemble->InterrogeCoocs(sansEnsemble, 2, 0));
    EXPECT_FALSE(avecEnsemble->InterrogeCoocs(nullptr, 2, 0));
    // A set without a dictionary has no candidate to answer.
    EXPECT_FALSE(sansEnsemble->InterrogeCoocs(avecEnsemble, 2, 0));
    EXPECT_FALSE(avecEnsemble->ACooccurrenceAvec(2, nullptr, sansEnsemble, nullptr));
    EXPECT_FALSE(avecEnsemble->ACooccurrenceAvec(2, nullptr, nullptr, nullptr));
}

}  // namespace
