// The detection filter of the display: the statistics of a tree (order of
// the entries, ranks, neighbours, counts and proportions), the helpers of
// the conditions, the dispatch of the filtered numbers and the decision
// lists on small fixture trees.

#include "engine/diagnostics/FiltreDetections.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/diagnostics/ConditionsFiltre.h"
#include "engine/diagnostics/ListeNoeudsFiltre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

// A reading whose detection counts the test gives.
class MotFiltre : public MotMasques {
public:
    int32_t CompteDetections(bool gravesSeules) override { return gravesSeules ? graves : toutes; }
    int32_t toutes = 0;
    int32_t graves = 0;
};

class FiltreEssai : public TetesEssai {
protected:
    SArbre* Noeud(const Tete& t) { return N<MotFiltre>(t); }
    static MotFiltre* Mot_(SArbre* n) { return static_cast<MotFiltre*>(n->DonneNoyau()); }
    // The cell of the sentence, cut into tokens.
    CellulePhrase* Phrase(const char* texte)
    {
        cellule = std::make_unique<CellulePhrase>(texte, 0, nullptr, 0, 0, false, nullptr);
        cellule->DecoupeEnJetons();
        return cellule.get();
    }
    // The statistics of the tree in a new list.
    ListeNoeudsFiltre& Statistiques(SArbre* racine, uint8_t facteur = 128)
    {
        listes.push_back(std::make_unique<ListeNoeudsFiltre>());
        CalculeStatistiquesArbre(racine, listes.back().get(), cellule.get(), &facteur);
        return *listes.back();
    }
    static typNoeudFiltre* Entree(ListeNoeudsFiltre& l, SArbre* n)
    {
        return static_cast<typNoeudFiltre*>(l.TrouvePremier(EntreeEstDuNoeud, n));
    }
    static std::vector<SArbre*> Ordre(const ListeNoeudsFiltre& l)
    {
        std::vector<SArbre*> v;
        for (const Cellule* c = l.Debut; c != nullptr; c = c->suivant)
            v.push_back(static_cast<typNoeudFiltre*>(c->donnee)->monNoeud);
        return v;
    }
    // Messages of the given (number, gravity).
    Liste* Messages(const std::vector<std::pair<int, int>>& v)
    {
        auto* l = new (&tas) Liste(&tas);
        for (const auto& [numero, gravite] : v) {
            auto* m = new (&tas) typMessageDetection{};
            m->monNoMessage = static_cast<uint16_t>(numero);
            m->maGravite = static_cast<uint16_t>(gravite);
            l->AjouteFin(m);
        }
        return l;
    }
    // A chain of `nombre` nouns from token `debut` on, each the right child
    // (function 74) of the one before; the first `avecDetections` have a
    // detection. Returns the first. (The trees are built as the analyser
    // builds them: a fixture child that keeps the span is not collected.)
    SArbre* Chaine(int debut, int nombre, int avecDetections)
    {
        SArbre* suivant = nullptr;
        for (int k = nombre - 1; k >= 0; --k) {
            SArbre* n = Noeud({.categorie = 45, .debut = debut + k});
            if (k < avecDetections) Mot_(n)->toutes = 1;
            suivant = suivant != nullptr ? Reel(n, suivant, 74) : n;
        }
        return suivant;
    }
    // Two conjuncts joined by the coordinator, the second widening the span
    // as the analyser attaches it.
    Coordonnant* Coordination(SArbre* premier, SArbre* coordonnant, SArbre* second)
    {
        auto* c = new (&tas) Coordonnant(premier, coordonnant, &tas);
        DonneCandidatCourant()->Reinitialise();
        return new (&tas)
            Coordonnant(c, second, Coordonnant::kFonctionConjoint, 0, false, false, false, false, 2, &tas);
    }
    // Whether the filter keeps the node's messages, the tree's statistics
    // computed first.
    bool Retenu(SArbre* racine, SArbre* n, const std::vector<std::pair<int, int>>& messages)
    {
        return DetectionsDuNoeudSontRetenues(n, nullptr, Messages(messages), &Statistiques(racine));
    }

    std::unique_ptr<CellulePhrase> cellule;
    std::vector<std::unique_ptr<ListeNoeudsFiltre>> listes;
};

// ---- Statistics of a tree ----

TEST_F(FiltreEssai, TriRangsEtVoisins)
{
    // A parent before the node that shares its head word, whatever their
    // span; then by head start.
    SArbre* feuille = Noeud({.categorie = 151, .debut = 1});
    SArbre* gauche = Noeud({.debut = 0});
    SArbre* droite = Noeud({.debut = 2});
    SArbre* memeTete = Reel(feuille, droite, 74);
    SArbre* p = Reel(Reel(new (&tas) SArbre(feuille->DonneNoyau(), &tas), memeTete, 20), gauche, 270);
    ListeNoeudsFiltre& l = Statistiques(p);
    EXPECT_EQ(Ordre(l), (std::vector<SArbre*>{gauche, p, memeTete, droite}));
    EXPECT_EQ(l.monNombreEntrees, 4);
    const typNoeudFiltre* e = Entree(l, p);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->monRang, 1);
    EXPECT_FLOAT_EQ(e->monRangRelatif, 0.25f);
    EXPECT_EQ(e->monParent, nullptr);
    EXPECT_EQ(e->monPrecedent, gauche);
    EXPECT_EQ(e->maFonctionPrecedent, 270);
    EXPECT_EQ(e->monSuivant, memeTete);
    EXPECT_EQ(e->maFonctionSuivant, 20);
    const typNoeudFiltre* d = Entree(l, droite);
    EXPECT_EQ(d->monParent, memeTete);
    EXPECT_EQ(d->maFonction, 74);
    EXPECT_EQ(d->maFonctionParent, 20);
    EXPECT_EQ(d->monPrecedent, memeTete);
    EXPECT_EQ(d->monSuivant, nullptr);
    EXPECT_EQ(d->maFonctionSuivant, 0);
    EXPECT_EQ(Entree(l, gauche)->monPrecedent, nullptr);
}

TEST_F(FiltreEssai, CoordinationAvantLesNoeudsDeSonJeton)
{
    SArbre* a = Noeud({.debut = 0});
    SArbre* et = Noeud({.categorie = 157, .debut = 1});
    SArbre* b = Noeud({.debut = 2});
    Coordonnant* co = Coordination(a, et, b);
    SArbre* verbe = Reel(Noeud({.categorie = 151, .debut = 3}), co, 270);
    ListeNoeudsFiltre& l = Statistiques(verbe);
    EXPECT_EQ(Ordre(l), (std::vector<SArbre*>{co, a, et, b, verbe}));
    // The coordination is no one's neighbour and has none.
    EXPECT_EQ(Entree(l, a)->monPrecedent, nullptr);
    EXPECT_EQ(Entree(l, co)->monSuivant, nullptr);
    EXPECT_EQ(Entree(l, b)->monSuivant, verbe);
    EXPECT_EQ(Entree(l, a)->monParent, co);
    EXPECT_EQ(Entree(l, a)->maFonction, Coordonnant::kFonctionConjoint);
    EXPECT_EQ(Entree(l, a)->maFonctionParent, 270);
    // Between coordinations the longer head first; between other nodes the
    // shorter first, before the order of creation.
    Coordonnant* longue = Coordination(Noeud({.debut = 0}), Noeud({.categorie = 157, .debut = 1}), Noeud({.debut = 4}));
    typNoeudFiltre courte{};
    courte.monNoeud = co;
    typNoeudFiltre plusLongue{};
    plusLongue.monNoeud = longue;
    plusLongue.monOrdreCreation = 1;
    EXPECT_GT(CompareNoeudsFiltre(&courte, &plusLongue), 0);
    EXPECT_LT(CompareNoeudsFiltre(&plusLongue, &courte), 0);
    SArbre* un = Noeud({.debut = 0});
    SArbre* deux = Noeud({.debut = 0});
    deux->DonneNoyau()->MetsFin(2);
    typNoeudFiltre premier{};
    premier.monNoeud = deux;
    typNoeudFiltre second{};
    second.monNoeud = un;
    second.monOrdreCreation = 1;
    EXPECT_GT(CompareNoeudsFiltre(&premier, &second), 0);
    typNoeudFiltre pareil = premier;
    pareil.monOrdreCreation = 2;
    EXPECT_LT(CompareNoeudsFiltre(&premier, &pareil), 0);
    EXPECT_EQ(CompareNoeudsFiltre(&premier, &premier), 0);
}

TEST_F(FiltreEssai, ComptesEtProportions)
{
    // A root without descendant: no node, proportion 0.
    SArbre* seul = Noeud({.categorie = 151});
    seul->MetsPoids(200);
    ListeNoeudsFiltre& a = Statistiques(seul, 64);
    EXPECT_EQ(a.monNombreEntrees, 1);
    EXPECT_EQ(a.monNombreNoeuds, 0);
    EXPECT_EQ(a.maProportionFonction1, 0.0f);
    EXPECT_EQ(a.monPoidsRacine, 100);
    EXPECT_EQ(a.maRacine, seul);
    EXPECT_EQ(PoidsDuNoeud(&a, seul), 100);
    // The root's weight times the factor is kept to 8 bits: 200 x 200 / 128
    // is 312.
    EXPECT_EQ(Statistiques(seul, 200).monPoidsRacine, 312 & 0xFF);
    // Detections, placeholder lexemes (known lexeme 9) and entries of
    // function 1.
    SArbre* sujet = Noeud({.lexie = 9, .debut = 0});
    SArbre* objet = Noeud({.lexie = 20, .debut = 2});
    SArbre* autre = Noeud({.lexie = 17, .debut = 3});
    Mot_(objet)->toutes = 2;
    objet->MetsPoids(90);
    SArbre* racine = Reel(Reel(Reel(Noeud({.categorie = 151, .debut = 1}), autre, 74), objet, 1), sujet, 270);
    ListeNoeudsFiltre& b = Statistiques(racine);
    EXPECT_EQ(b.monNombreEntrees, 4);
    EXPECT_EQ(b.monNombreNoeuds, 3);
    EXPECT_EQ(b.monNombreFonction1, 1);
    EXPECT_EQ(b.maProportionFonction1, 1.0f / 3.0f);
    EXPECT_EQ(b.monNombreAvecDetections, 1);
    EXPECT_EQ(b.maProportionAvecDetections, 0.25f);
    EXPECT_EQ(b.monNombrePresumes, 2);
    EXPECT_EQ(b.maProportionPresumes, 0.5f);
    EXPECT_EQ(PoidsDuNoeud(&b, objet), 90);
    // Without root or list nothing is done.
    ListeNoeudsFiltre vide;
    EXPECT_EQ(CalculeStatistiquesArbre(nullptr, &vide, nullptr, nullptr), 0.0f);
    EXPECT_EQ(vide.Grandeur, 0);
    EXPECT_EQ(CalculeStatistiquesArbre(racine, nullptr, nullptr, nullptr), 0.0f);
    // A list made with new is destroyed with its entries.
    auto* faite = new ListeNoeudsFiltre;
    CalculeStatistiquesArbre(racine, faite, nullptr, nullptr);
    EXPECT_EQ(faite->monPoidsRacine, racine->DonnePoids());
    DetruisListeNoeudsFiltre(faite);
}

TEST_F(FiltreEssai, NoeudSansMotNoyau)
{
    // A node that has lost its head word is collected and sorted without its
    // tokens, has no text, and keeps its detections.
    Phrase("Le chat dort.");
    SArbre* vide = Noeud({.debut = 1});
    SArbre* racine = Reel(Noeud({.categorie = 151, .debut = 2}), vide, 270);
    racine = Reel(racine, Noeud({.debut = 0}), 10);
    vide->MetsNoyau(nullptr);
    ListeNoeudsFiltre& l = Statistiques(racine);
    EXPECT_EQ(l.monNombreEntrees, 3);
    ASSERT_NE(Entree(l, vide), nullptr);
    EXPECT_EQ(LongueurTexteNoyau(vide, cellule.get()), 0);
    EXPECT_EQ(CompareFormeEtTexte(vide, cellule.get()), 0);
    EXPECT_TRUE(DetectionsDuNoeudSontRetenues(vide, nullptr, Messages({{140, 2}}), &l));
    // Its neighbours' conditions read it as a node without word.
    for (const int numero : {48, 55, 71, 131, 134, 140, 145, 301})
        DetectionsDuNoeudSontRetenues(racine, nullptr, Messages({{numero, 2}}), &l);
}

TEST_F(FiltreEssai, AuxiliaireDansLesTroisEntreesSuivantes)
{
    SArbre* auxiliaire = Noeud({.categorie = 206, .debut = 4});
    SArbre* premier =
        Reel(Noeud({.debut = 1}), Reel(Noeud({.debut = 2}), Reel(Noeud({.debut = 3}), auxiliaire, 74), 74), 74);
    SArbre* racine = Reel(Noeud({.categorie = 151, .debut = 0}), premier, 74);
    ListeNoeudsFiltre& l = Statistiques(racine);
    // The auxiliary is the third entry after `premier`, the fourth after the
    // root.
    EXPECT_TRUE(AuxiliaireSuitDeTrois(&l, Entree(l, premier)));
    EXPECT_FALSE(AuxiliaireSuitDeTrois(&l, Entree(l, racine)));
    EXPECT_FALSE(AuxiliaireSuitDeTrois(&l, Entree(l, auxiliaire)));
    EXPECT_FALSE(AuxiliaireSuitDeTrois(&l, nullptr));
}

// ---- Texts of the head words ----

TEST_F(FiltreEssai, LongueurEtComparaisonDuTexte)
{
    CellulePhrase* c = Phrase("Le Chat dort.");
    ASSERT_GE(c->monNbJetons, 4);
    SArbre* n = Noeud({.debut = 1, .forme = "chat"});
    MotFiltre* m = Mot_(n);
    EXPECT_EQ(LongueurTexteNoyau(n, c), 4);
    EXPECT_EQ(LongueurTexteNoyau(Noeud({.debut = 9}), c), 0);
    EXPECT_EQ(LongueurTexteNoyau(n, nullptr), 0);
    // Without word flag F the form is not compared.
    EXPECT_FALSE(EstNoyauComparable(n));
    EXPECT_EQ(CompareFormeEtTexte(n, c), 0);
    m->MetsMarqueF(true);
    EXPECT_TRUE(EstNoyauComparable(n));
    EXPECT_EQ(CompareFormeEtTexte(n, c), 0x2000);  // the capital is the text's
    struct Cas {
        const char* forme;
        uint8_t codeEspace;
        uint8_t codeNombre;
        int32_t attendu;
    };
    const Cas cas[] = {
        {"Chat", 0, 0, 0},       // no spacing recorded
        {"chats", 0, 0, 1},      // letters differ
        {"Chat", 0, 1, 0},       // one space, of the ordinary kind
        {"Chat", 0, 2, 0x4000},  // two spaces where the text has one
        {"Chat", 0, 3, 0},       // any count
        {"Chat", 1, 1, 0x4000},  // a non-breaking space
    };
    for (const Cas& k : cas) {
        m->MetsFormes(k.forme, k.forme, 0);
        m->MetsCodesForme(k.codeEspace, k.codeNombre);
        EXPECT_EQ(CompareFormeEtTexte(n, c), k.attendu) << k.forme << " " << int(k.codeNombre);
    }
    m->MetsIndicateurs(0x40000, true);
    EXPECT_FALSE(EstNoyauComparable(n));
    EXPECT_EQ(CompareFormeEtTexte(n, c), 0);
    EXPECT_EQ(CompareFormeEtTexte(nullptr, c), 0);
}

// ---- The dispatch ----

TEST_F(FiltreEssai, DetectionGraveDeSorte1GardeLeNoeud)
{
    // A root alone: number 140 hides (no previous node, no parent), number
    // 301 keeps (no child).
    SArbre* racine = Noeud({.categorie = 151});
    ListeNoeudsFiltre& l = Statistiques(racine);
    std::array<InfoTypeDetection, kNbTypesDetection> table = TableInfoDetections;
    table[200].maSorte = 1;
    table[201].maSorte = 1;
    table[201].monOctetApresSorte = 1;
    struct Cas {
        std::vector<std::pair<int, int>> messages;
        bool attendu;
    };
    const Cas cas[] = {
        {{{140, 2}}, false},
        {{{301, 2}}, true},
        {{{301, 2}, {140, 2}}, false},  // either test failing hides all
        {{{140, 2}, {301, 2}}, false},
        {{{200, 2}, {140, 2}}, true},           // grave, kind 1: the node keeps all
        {{{140, 2}, {200, 2}}, false},          // after the first filtered number
        {{{200, 1}, {140, 2}}, false},          // not grave
        {{{201, 2}, {140, 2}}, false},          // the byte after the kind is 1
        {{{0, 2}, {600, 2}, {140, 2}}, false},  // outside 1-505: no row read
        {{{200, 2}}, true},
        {{}, true},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(DetectionsDuNoeudSontRetenuesSelon(racine, nullptr, Messages(k.messages), &l, table), k.attendu)
            << k.messages.size() << " " << (k.messages.empty() ? 0 : k.messages[0].first);
    // The table of the program has no row of kind 1.
    EXPECT_FALSE(DetectionsDuNoeudSontRetenues(racine, nullptr, Messages({{200, 2}, {140, 2}}), &l));
    // No messages, a node without entry, no list: kept.
    EXPECT_TRUE(DetectionsDuNoeudSontRetenues(racine, nullptr, nullptr, &l));
    EXPECT_TRUE(DetectionsDuNoeudSontRetenues(Noeud({}), nullptr, Messages({{140, 2}}), &l));
    EXPECT_TRUE(DetectionsDuNoeudSontRetenues(racine, nullptr, Messages({{140, 2}}), nullptr));
}

TEST_F(FiltreEssai, AccordDuSujet)
{
    // «Il parle bas.»: the verb at token 1, its subject before, an adverb
    // after.
    Phrase("Il parle bas .");
    auto arbre = [&](uint16_t categorieSujet, const Tete& verbe, uint8_t poids, SArbre** apres) {
        *apres = Noeud({.categorie = 35, .debut = 2});
        SArbre* v = Reel(Reel(Noeud(verbe), *apres, 74), Noeud({.categorie = categorieSujet, .debut = 0}), 270);
        v->MetsPoids(poids);
        return v;
    };
    SArbre* apres = nullptr;
    // A subject of node category 113 keeps the node without the condition,
    // which trait 1226 makes hide.
    const Tete avec1226{.categorie = 151, .traits = {T(1226)}, .debut = 1};
    SArbre* v = arbre(113, avec1226, 128, &apres);
    EXPECT_TRUE(Retenu(v, v, {{48, 1}}));
    v = arbre(68, avec1226, 128, &apres);
    EXPECT_FALSE(Retenu(v, v, {{48, 1}}));
    EXPECT_FALSE(ConditionFiltreSujet(Entree(*listes.back(), v), listes.back().get()));
    // A present participle keeps unless its gender code has 1.
    v = arbre(68, {.categorie = 151, .debut = 1, .modes = 32}, 128, &apres);
    Mot_(v)->MetsGenreCourant(2);
    EXPECT_TRUE(Retenu(v, v, {{49, 1}}));
    Mot_(v)->MetsGenreCourant(1);
    EXPECT_FALSE(Retenu(v, v, {{49, 1}}));
    // Rule 7: weight 76, a form whose letters differ from the text, no first
    // person, neither trait 1282 nor 1279, a next entry of three letters.
    struct Cas {
        const char* quoi;
        uint8_t poids;
        bool marqueF;
        std::vector<TraitLexie> traits;
        uint16_t personnesApres;
        bool attendu;
    };
    const Cas cas[] = {
        {"hidden", 76, true, {}, 0, false},
        {"heavier", 77, true, {}, 0, true},
        {"form not compared", 76, false, {}, 0, true},
        {"trait 1279", 76, true, {T(1279)}, 0, true},
        {"next word first person", 76, true, {}, 1, true},
    };
    for (const Cas& k : cas) {
        v = arbre(68, {.categorie = 151, .traits = k.traits, .debut = 1, .forme = "parlent"}, k.poids, &apres);
        Mot_(v)->MetsPersonnesCourantes(4);
        Mot_(v)->MetsMarqueF(k.marqueF);
        Mot_(apres)->MetsPersonnesCourantes(k.personnesApres);
        EXPECT_EQ(Retenu(v, v, {{50, 2}}), k.attendu) << k.quoi;
    }
}

TEST_F(FiltreEssai, ProportionsEnSimplePrecision)
{
    // 140, rule 1.2: the first entry of the tree, its next entry a subject.
    auto arbre140 = [&](int avecDetections, SArbre** n) {
        *n = Noeud({.debut = 0});
        Mot_(*n)->toutes = 1;
        SArbre* racine = Reel(Noeud({.categorie = 151, .debut = 2}), Chaine(3, 27, avecDetections - 1), 74);
        return Reel(Reel(racine, Noeud({.debut = 1}), 270), *n, 10);
    };
    SArbre* n = nullptr;
    SArbre* racine = arbre140(7, &n);
    EXPECT_FALSE(Retenu(racine, n, {{140, 2}}));
    const ListeNoeudsFiltre& sept = *listes.back();
    ASSERT_EQ(sept.monNombreEntrees, 30);
    EXPECT_EQ(sept.maProportionAvecDetections, 7.0f / 30.0f);
    EXPECT_GT(static_cast<double>(sept.maProportionAvecDetections), 0.233333);
    racine = arbre140(6, &n);
    EXPECT_TRUE(Retenu(racine, n, {{140, 2}}));

    // Adjectives, rule 6.2: 7 of 27 is above 0.259259, 7 of 28 is not.
    auto arbreAdjectif = [&](int entrees, SArbre** adjectif) {
        *adjectif = Noeud({.categorie = 51, .debut = 0});
        Mot_(*adjectif)->toutes = 1;
        SArbre* suivant = Noeud({.debut = 1});
        Mot_(suivant)->MetsNombreCourant(2);
        SArbre* r = Reel(Noeud({.categorie = 151, .debut = 2}), Chaine(3, entrees - 3, 6), 74);
        return Reel(Reel(r, suivant, 270), *adjectif, 10);
    };
    SArbre* adjectif = nullptr;
    racine = arbreAdjectif(27, &adjectif);
    EXPECT_FALSE(Retenu(racine, adjectif, {{71, 2}}));
    EXPECT_EQ(listes.back()->maProportionAvecDetections, 7.0f / 27.0f);
    racine = arbreAdjectif(28, &adjectif);
    EXPECT_TRUE(Retenu(racine, adjectif, {{72, 2}}));

    // 140, rule 10: after a bracket, 1 of 8 is exactly 0.125 and fails.
    auto arbreParenthese = [&](int avecDetections, SArbre** noeud) {
        SArbre* feuille = Noeud({.debut = 2});
        Mot_(feuille)->toutes = 1;
        *noeud = Reel(feuille, Chaine(3, 5, avecDetections - 1), 74);
        SArbre* r = Reel(Noeud({.categorie = 151, .debut = 0}), *noeud, 74);
        return Reel(r, Noeud({.categorie = 179, .debut = 1}), 51);
    };
    racine = arbreParenthese(1, &n);
    EXPECT_FALSE(Retenu(racine, n, {{140, 2}}));
    EXPECT_EQ(listes.back()->maProportionAvecDetections, 0.125f);
    racine = arbreParenthese(2, &n);
    EXPECT_TRUE(Retenu(racine, n, {{140, 2}}));
}

TEST_F(FiltreEssai, Condition131SansEntreeSuivante)
{
    // The last entry: every test on the next entry is false, so rule 16
    // hides unless an earlier rule decides.
    struct Cas {
        const char* quoi;
        std::vector<TraitLexie> traits;
        uint8_t poidsRacine;
        uint16_t categorieApres;  // 0: no next entry
        bool attendu;
    };
    const Cas cas[] = {
        {"rule 16", {}, 40, 0, false},
        {"rule 4, trait 1330", {T(1330)}, 40, 0, true},
        {"rule 3, heavy root", {}, 61, 0, true},
        {"a next adverb 21", {}, 40, 21, true},
    };
    for (const Cas& k : cas) {
        SArbre* r = Noeud({.categorie = 151, .debut = 0});
        SArbre* n = Noeud({.traits = k.traits, .debut = 1});
        Mot_(n)->toutes = 1;
        if (k.categorieApres != 0) r = Reel(r, Noeud({.categorie = k.categorieApres, .debut = 2}), 30);
        r = Reel(r, n, 10);
        r->MetsPoids(k.poidsRacine);
        EXPECT_EQ(Retenu(r, n, {{131, 2}}), k.attendu) << k.quoi;
    }
}

TEST_F(FiltreEssai, ConditionCategorieParCategorieDeNoeud)
{
    struct Cas {
        uint16_t categorie;
        bool attendu;
    };
    // The named categories hide, every other keeps (above 503 too); 151 by
    // the proportion (here 1 of 2), 420 by the entries (here 2).
    const Cas cas[] = {{68, false},  {269, false}, {503, false}, {504, true}, {600, true},
                       {1000, true}, {45, true},   {151, true},  {420, false}};
    for (const Cas& k : cas) {
        SArbre* n = Noeud({.debut = 1, .categorieArbre = k.categorie});
        n->MetsPoids(100);
        Mot_(n)->toutes = 1;
        SArbre* r = Reel(Noeud({.categorie = 151, .debut = 0}), n, 10);
        EXPECT_EQ(Retenu(r, n, {{145, 2}}), k.attendu) << k.categorie;
    }
    // Heavier than 111: kept before the categories are read.
    SArbre* n = Noeud({.debut = 1, .categorieArbre = 68});
    n->MetsPoids(112);
    SArbre* r = Reel(Noeud({.categorie = 151, .debut = 0}), n, 10);
    EXPECT_TRUE(Retenu(r, n, {{146, 2}}));
}

TEST_F(FiltreEssai, Condition301SelonLaLongueurDuPrecedent)
{
    // A corrected-form word without children whose parent hangs under
    // function 85: hidden when the previous node's head text has two
    // characters.
    struct Cas {
        const char* phrase;
        bool attendu;
    };
    const Cas cas[] = {{"Le a mot.", true}, {"Le ab mot.", false}, {"Le abc mot.", true}};
    for (const Cas& k : cas) {
        Phrase(k.phrase);
        SArbre* n = Noeud({.debut = 2});
        Mot_(n)->MarqueFormeCorrigee(false);
        SArbre* pa = Reel(Noeud({.debut = 1}), n, 20);
        pa->MetsPoids(100);
        SArbre* g = Reel(Noeud({.categorie = 151, .debut = 0}), pa, 85);
        EXPECT_EQ(Retenu(g, n, {{301, 2}}), k.attendu) << k.phrase;
    }
}

}  // namespace
