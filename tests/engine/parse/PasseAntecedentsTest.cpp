// The antecedent collection and the anaphora pass as the sentence passes run
// them: the walk of the pass, the list handed to the analyser while it runs,
// the descriptions a reported analysis leaves with its cell, and the path
// copies that the pass's searches return.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/words/CellulePhrase.h"
#include "tests/engine/parse/CoordinationEssai.h"

namespace {

// What the fixture's antecedent entries saw.
struct Vu {
    SArbre* noeud;
    Mot* tete;
    bool passe;
    int profondeur;
};
struct Trace {
    std::vector<Vu> resolution;
    std::vector<SArbre*> collecte;
    std::vector<CellulePhrase*> cellules;
    std::vector<Liste*> listesAnalyseur;
};
Trace* gTrace = nullptr;

int Profondeur(const typCadreNoeud* cadre)
{
    int n = 0;
    for (const typCadreNoeud* c = cadre->monPrecedent; c != nullptr; c = c->monPrecedent) ++n;
    return n;
}

class PasseAntecedentsEssai : public BaseCoordination {
protected:
    PasseAntecedentsEssai()
    {
        gTrace = &trace;
        passes.recenseAntecedent = [](const typCadreNoeud* cadre, Liste* liste, CellulePhrase* cellule) {
            gTrace->collecte.push_back(cadre->monNoeud);
            gTrace->cellules.push_back(cellule);
            // One description per leaf, numbered by its start token.
            SArbre* n = cadre->monNoeud;
            if (n->DonneNbFils() == 0) {
                auto* a = new Antecedent(0, 45, n->DonneDebut(), 1, 1, 4, nullptr, "x", nullptr, cellule, 0);
                a->debut = n->DonneDebut();
                liste->AjouteFin(a);
            }
        };
        passes.resoutAntecedents = [](SArbre* n, const typCadreNoeud* cadre, bool passe, EnregistrementAntecedents* e) {
            gTrace->resolution.push_back(Vu{n, n->DonneNoyau(), passe, Profondeur(cadre)});
            gTrace->cellules.push_back(e->cellule);
            Analyseur* a = DonneAnalyseurCourant();
            gTrace->listesAnalyseur.push_back(a != nullptr ? a->DonneAntecedentsPhrase() : nullptr);
        };
        InstallePassesPhrase(&passes);
    }
    ~PasseAntecedentsEssai() override
    {
        InstallePassesPhrase(nullptr);
        gTrace = nullptr;
    }
    // A verb over its object, a noun with its determiner (tokens 0 to 3).
    SArbre* VerbeEtObjet() { return Regle(Feuille(151, 0, 1), Regle(Feuille(45, 2, 3), Feuille(53, 1, 2), 110), 74); }
    // A link that does not widen the head's span: its entry carries 0x100.
    SArbre* LieSansEtendue(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        candidat.Reinitialise();
        candidat.categorie = 34;
        return new (&tas) SArbre(tete, dependant, fonction, 2, false, false, false, false, &tas);
    }

    Trace trace;
    PassesPhrase passes;
};

}  // namespace

// The pass sees the verb, then the coordination once for each conjunct, in
// entry order, standing for it (its head word is the conjunct's), each
// followed by what hangs below that conjunct; a child whose entry carries
// 0x100 is never entered.
TEST_F(PasseAntecedentsEssai, ParcoursDeLaPasseParCoordonne)
{
    SArbre* a = Feuille(45, 1, 2);
    SArbre* b = Regle(Feuille(45, 3, 4), Feuille(53, 2, 3), 110);
    Coordonnant* k = Coordination({a, b}, {157});
    ASSERT_NE(k, nullptr);
    SArbre* verbe = Regle(Feuille(151, 0, 1), k, 74);
    SArbre* cache = Feuille(35, 5, 6);
    SArbre* racine = LieSansEtendue(verbe, cache, 59);
    bool sansEtendue = false;
    for (int i = 0; i < racine->DonneNbFils(); ++i)
        if (racine->DonneEntrees()[i].monFils == cache)
            sansEtendue = racine->DonneEntrees()[i].A(typFils::kSansEtendue);
    ASSERT_TRUE(sansEtendue);
    racine->MetsPoids(60);

    std::unique_ptr<Liste> liste;
    EnregistrementAntecedents e;
    AppliqueReglesPhrase(racine, true, &liste, &e);

    ASSERT_FALSE(trace.resolution.empty());
    EXPECT_EQ(trace.resolution[0].noeud, racine);
    // The coordination's visits, in conjunct order, and where the determiner
    // of the second conjunct comes (one link below the coordination).
    std::vector<Mot*> tetesK;
    int determinant = -1;
    int secondConjoint = -1;
    for (size_t i = 0; i < trace.resolution.size(); ++i) {
        const Vu& v = trace.resolution[i];
        if (v.noeud == k) tetesK.push_back(v.tete);
        if (v.noeud == k && v.tete == b->DonneNoyau()) secondConjoint = static_cast<int>(i);
        if (v.tete->DonneCategorie() == 53) {
            determinant = static_cast<int>(i);
            EXPECT_EQ(v.profondeur, 2);
        }
    }
    // Conjuncts in entry order.
    std::vector<Mot*> attendu;
    for (int i = 0; i < k->DonneNbFils(); ++i)
        if (k->DonneEntrees()[i].maFonction == Coordonnant::kFonctionConjoint)
            attendu.push_back(k->DonneEntrees()[i].monFils->DonneNoyau());
    EXPECT_EQ(tetesK, attendu);
    EXPECT_EQ(determinant, secondConjoint + 1);
    for (const Vu& v : trace.resolution) EXPECT_NE(v.noeud, cache);
    // The walk leaves the coordination without its focus.
    EXPECT_EQ(k->DonneIndiceCoordonne(), -1);
    for (const Vu& v : trace.resolution) EXPECT_TRUE(v.passe);
    VideAntecedents(liste.get());
}

// The pass's flag is cleared on a node whose second mark word has bit 1 and
// on every node below it, not above it nor beside it; mark bit 33, which
// clears it for the other walks, does not.
TEST_F(PasseAntecedentsEssai, ConfianceEffaceeSousLaSecondeMarque2)
{
    SArbre* groupe = Regle(Feuille(45, 2, 3), Feuille(53, 1, 2), 110);
    groupe->MetsMarquesEtat(2);
    SArbre* complement = Feuille(45, 3, 4);
    complement->MetsMarques(SArbre::kMarqueSansOctet);
    SArbre* racine = Regle(Regle(Feuille(151, 0, 1), groupe, 74), complement, 57);
    racine->MetsPoids(60);
    std::unique_ptr<Liste> liste;
    AppliqueReglesPhrase(racine, true, &liste, nullptr);
    ASSERT_EQ(trace.resolution.size(), 4u);
    for (const Vu& v : trace.resolution) {
        const bool dessous = v.noeud == groupe || v.tete->DonneCategorie() == 53;
        EXPECT_EQ(v.passe, !dessous) << v.tete->DonneCategorie();
    }
    VideAntecedents(liste.get());
}

// The collection entry sees every node with the analysed cell; its
// descriptions are the list handed to the caller, and the current
// analyser's list of the sentence's antecedents while the pass runs (put
// back after it).
TEST_F(PasseAntecedentsEssai, ListeDeLaPhraseVueParLAnalyseur)
{
    SArbre* racine = VerbeEtObjet();
    CellulePhrase cellule("Il voit le chat.", 0, nullptr, 0, 0, false, nullptr);
    Analyseur analyseur;
    Liste autre;
    analyseur.MetsAntecedentsPhrase(&autre);
    Analyseur::Courant courant(&analyseur);
    std::unique_ptr<Liste> liste;
    EnregistrementAntecedents e;
    e.cellule = &cellule;
    AppliqueReglesPhrase(racine, true, &liste, &e);

    ASSERT_NE(liste, nullptr);
    // The verb's node, the noun's and the determiner's (a head word is its
    // node's own); one description, the determiner's.
    EXPECT_EQ(trace.collecte.size(), 3u);
    EXPECT_EQ(liste->Grandeur, 1);
    for (CellulePhrase* c : trace.cellules) EXPECT_EQ(c, &cellule);
    ASSERT_FALSE(trace.listesAnalyseur.empty());
    for (Liste* l : trace.listesAnalyseur) EXPECT_EQ(l, liste.get());
    EXPECT_EQ(analyseur.DonneAntecedentsPhrase(), &autre);
    VideAntecedents(liste.get());
    EXPECT_EQ(liste->Grandeur, 0);
}

// A pass that throws (here the resolution, then the rules of functions run
// again after a change) leaves the analyser on its own list and the thread
// without a current pass list, for the caller deletes the sentence's list.
TEST_F(PasseAntecedentsEssai, ListesRemisesQuandLaPasseLance)
{
    struct Cas {
        bool resolutionLance;
        bool reglesLancent;
    };
    for (const Cas& cas : {Cas{true, false}, Cas{false, true}}) {
        SCOPED_TRACE(cas.resolutionLance ? "resolution" : "regles");
        if (cas.resolutionLance) {
            passes.resoutAntecedents = [](SArbre*, const typCadreNoeud*, bool, EnregistrementAntecedents*) {
                throw std::runtime_error("passe");
            };
            passes.reglesDeFonctions1 = nullptr;
        } else {
            passes.resoutAntecedents = [](SArbre*, const typCadreNoeud*, bool, EnregistrementAntecedents* e) {
                e->change = true;
            };
            // The first call (before the pass) passes; the second throws.
            passes.reglesDeFonctions1 = [](SArbre*, const uint8_t*, bool) {
                if (DonneAnaphoresPasseCourante() != nullptr) throw std::runtime_error("regles");
            };
        }
        SArbre* racine = VerbeEtObjet();
        Analyseur analyseur;
        Liste autre;
        analyseur.MetsAntecedentsPhrase(&autre);
        Analyseur::Courant courant(&analyseur);
        std::unique_ptr<Liste> liste;
        EnregistrementAntecedents e;
        EXPECT_THROW(AppliqueReglesPhrase(racine, true, &liste, &e), std::runtime_error);
        EXPECT_EQ(analyseur.DonneAntecedentsPhrase(), &autre);
        EXPECT_EQ(DonneAnaphoresPasseCourante(), nullptr);
        VideAntecedents(liste.get());
    }
}

// The collection step without an entry, a frame or a list does nothing.
TEST_F(PasseAntecedentsEssai, CollecteNeutre)
{
    SArbre* n = Feuille(45, 0, 1);
    const typCadreNoeud cadre{nullptr, n, 0, 0};
    Liste liste;
    RecenseAnaphoresNoeud(&cadre, nullptr, nullptr);
    RecenseAnaphoresNoeud(nullptr, &liste, nullptr);
    EXPECT_TRUE(trace.collecte.empty());
    InstallePassesPhrase(nullptr);
    RecenseAnaphoresNoeud(&cadre, &liste, nullptr);
    EXPECT_EQ(liste.Grandeur, 0);
}

// An analysis run for the analyser keeps its descriptions on the thread; a
// report hands copies of them to the cell once (an equal description is
// kept once), and the next analysis drops what was left.
TEST_F(PasseAntecedentsEssai, DescriptionsRemisesALaCellule)
{
    CellulePhrase cellule("Le chat voit le chien.", 0, nullptr, 0, 0, false, nullptr);
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    auto phrase = [&] { return Regle(VerbeEtObjet(), Feuille(45, 3, 4), 57); };
    // Two leaves without children: the determiner and the complement.
    AppliqueReglesAnalyse(phrase(), true, nullptr);
    EXPECT_EQ(DonneNbAntecedentsAnalyse(), 2);
    RemetAntecedentsAnalyse(&cellule);
    EXPECT_EQ(cellule.DonneNbAntecedents(), 2);
    EXPECT_EQ(DonneNbAntecedentsAnalyse(), 0);
    RemetAntecedentsAnalyse(&cellule);
    EXPECT_EQ(cellule.DonneNbAntecedents(), 2);

    // The same sentence again: every description equal to a kept one.
    AppliqueReglesAnalyse(phrase(), true, nullptr);
    RemetAntecedentsAnalyse(&cellule);
    EXPECT_EQ(cellule.DonneNbAntecedents(), 2);
    std::vector<uint32_t> noMots;
    cellule.ParcoursAntecedents(
        [](IAntecedentCellule& a, void* donnee) {
            const auto& d = static_cast<const Antecedent&>(a);
            EXPECT_STREQ(d.texte, "x");
            static_cast<std::vector<uint32_t>*>(donnee)->push_back(d.noMot);
        },
        &noMots);
    EXPECT_EQ(noMots, (std::vector<uint32_t>{1, 3}));

    // An analysis not reported leaves nothing.
    AppliqueReglesAnalyse(phrase(), true, nullptr);
    AppliqueReglesAnalyse(Feuille(45, 0, 1), true, nullptr);
    EXPECT_EQ(DonneNbAntecedentsAnalyse(), 1);
    RemetAntecedentsAnalyse(nullptr);
    EXPECT_EQ(DonneNbAntecedentsAnalyse(), 0);
}

// A path copy keeps its own parent chain: the links of a walk's frames, and
// more links pushed below them.
TEST_F(PasseAntecedentsEssai, CopieDeChemin)
{
    SArbre* r = Feuille(151, 0, 1);
    SArbre* o = Feuille(45, 1, 2);
    const typCadreNoeud racine{nullptr, r, 0, 0};
    const typCadreNoeud fils{&racine, o, 74, 0x1000};
    CheminParcours chemin(&fils);
    ASSERT_EQ(chemin.DonneLongueur(), 2);
    const MaillonParcours* m = chemin.DonneMaillon();
    EXPECT_EQ(m->noeud, o);
    EXPECT_EQ(m->fonction, 74);
    EXPECT_EQ(m->drapeaux, 0x1000);
    ASSERT_NE(m->parent, nullptr);
    EXPECT_EQ(m->parent->noeud, r);
    EXPECT_EQ(m->parent->parent, nullptr);
    for (int i = 0; i < 40; ++i) chemin.Empile(o, static_cast<uint16_t>(i), 0);
    int n = 0;
    for (const MaillonParcours* l = chemin.DonneMaillon(); l != nullptr; l = l->parent) ++n;
    EXPECT_EQ(n, 42);
    const CheminParcours copie(chemin.DonneMaillon());
    chemin = CheminParcours();
    EXPECT_TRUE(chemin.EstVide());
    EXPECT_EQ(copie.DonneMaillon()->fonction, 39);
    EXPECT_EQ(copie.DonneLongueur(), 42);
}

// The search from the root: the path of a node as the walks hand it; a
// conjunct, and what hangs below it, through a link of the coordination's
// function whose node is the conjunct; a node outside the tree or under a
// 0x100 entry: no path.
TEST_F(PasseAntecedentsEssai, CheminDepuisLaRacine)
{
    SArbre* a = Feuille(45, 1, 2);
    SArbre* det = Feuille(53, 2, 3);
    SArbre* b = Regle(Feuille(45, 3, 4), det, 110);
    Coordonnant* k = Coordination({a, b}, {157});
    ASSERT_NE(k, nullptr);
    SArbre* cache = Feuille(35, 5, 6);
    SArbre* racine = LieSansEtendue(Regle(Feuille(151, 0, 1), k, 74), cache, 59);
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    const CheminParcours depart(&cadre);

    struct Cas {
        SArbre* cible;
        bool trouve;
        int longueur;
        uint16_t fonction;
        SArbre* parent;
    };
    for (const Cas& c :
         {Cas{racine, true, 1, 0, nullptr}, Cas{k, true, 2, 74, racine}, Cas{b, true, 2, 74, racine},
          Cas{det, true, 3, 110, b}, Cas{cache, false, 0, 0, nullptr}, Cas{Feuille(45, 8, 9), false, 0, 0, nullptr}}) {
        CheminParcours chemin;
        EXPECT_EQ(ChercheChemin(c.cible, depart.DonneMaillon(), &chemin), c.trouve) << c.longueur;
        EXPECT_EQ(chemin.DonneLongueur(), c.longueur);
        if (!c.trouve) continue;
        EXPECT_EQ(chemin.DonneMaillon()->noeud, c.cible);
        EXPECT_EQ(chemin.DonneMaillon()->fonction, c.fonction);
        const MaillonParcours* p = chemin.DonneMaillon()->parent;
        EXPECT_EQ(p != nullptr ? p->noeud : nullptr, c.parent);
    }
    CheminParcours vide;
    EXPECT_FALSE(ChercheChemin(nullptr, depart.DonneMaillon(), &vide));
    EXPECT_FALSE(ChercheChemin(a, nullptr, &vide));
}
