#include "engine/parse/Coordonnant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/containers/TranstypageParClasse.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/LstCondCooc.h"
#include "engine/lexicon/PoidsCond.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/DrapeauxFonction.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/ServicesArbreSArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/ServicesMotsMot.h"
#include "tests/engine/lexicon/ArbreScripte.h"
#include "tests/engine/lexicon/EcrivainTablesCooc.h"
#include "tests/engine/parse/CoordinationEssai.h"

namespace {

std::vector<SArbre*> gVus;
SArbre* gCible = nullptr;
int gAppels = 0;
SArbre* gDependantVu = nullptr;

bool Note(SArbre* n)
{
    gVus.push_back(n);
    return true;
}
bool NoyauCible(SArbre* n)
{
    return n->DonneNoyau() == gCible->DonneNoyau();
}
bool Jamais(SArbre* n)
{
    gVus.push_back(n);
    return false;
}
void Rappel(const typCadreNoeud*, SArbre*, SArbre* dependant, uint8_t)
{
    ++gAppels;
    gDependantVu = dependant;
}

class CoordinationEssai : public BaseCoordination {
protected:
    CoordinationEssai()
    {
        gVus.clear();
        gAppels = 0;
        gDependantVu = nullptr;
    }
};

// ---- Construction ----

TEST_F(CoordinationEssai, NomEtConjonctionPuisSecondNom)
{
    SArbre* chat = Feuille(45, 0, 1);
    SArbre* et = Feuille(155, 1, 2);
    SArbre* chien = Feuille(45, 2, 3);
    candidat.Reinitialise();
    candidat.categorie = 570;
    RegleBinaire r3{};
    r3.fonction = 3;
    Coordonnant* c = C(chat->CombineSelonRegle(et, &r3, &tas, nullptr, 0, 0));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Fonctions(c), (std::vector<uint16_t>{2, 3}));
    EXPECT_EQ(c->DonneEntrees()[0].monFils, chat);
    EXPECT_EQ(c->DonneEntrees()[0].mesDrapeaux, 0);
    EXPECT_EQ(c->DonneNbCoordonnes(), 1);
    EXPECT_EQ(c->DonneSorteCoordination(), 2);
    EXPECT_EQ(c->DonneSortesCoordonnants(), 2);
    EXPECT_EQ(c->DonneCategorie(), 570);
    EXPECT_EQ(c->DonneCategorieAnterieure(), 45);
    EXPECT_EQ(c->DonneDebut(), 0);
    EXPECT_EQ(c->DonneFin(), 2);
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);

    Coordonnant* c2 = C(Regle(c, chien, 2));
    ASSERT_NE(c2, nullptr);
    EXPECT_EQ(Fonctions(c2), (std::vector<uint16_t>{2, 3, 2}));
    EXPECT_EQ(c2->DonneNbCoordonnes(), 2);
    EXPECT_EQ(c2->DonneCoordonneCourant(), chien);
    EXPECT_EQ(c2->DonneNoyau(), chien->DonneNoyau());
    EXPECT_EQ(c2->DonneFin(), 3);
    // The source is not changed.
    EXPECT_EQ(c->DonneNbFils(), 2);
    EXPECT_EQ(c->DonneNbCoordonnes(), 1);
}

TEST_F(CoordinationEssai, SortesDesCoordonnants)
{
    struct Cas {
        std::vector<uint16_t> coordonnants;
        uint16_t sorte, sortes;
    };
    const Cas cas[] = {
        {{184, 155}, 2, 3},        // comma then "et"
        {{157, 155}, 4096, 6},     // two different conjunctions
        {{155, 155}, 2, 2},        // the same twice
        {{184, 184}, 1, 1},        // commas only
        {{999, 155}, 4096, 2050},  // another category then "et"
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.sorte);
        Coordonnant* c = Coordination({Feuille(45, 0, 1), Feuille(45, 2, 3), Feuille(45, 4, 5)}, k.coordonnants);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->DonneNbCoordonnes(), 3);
        EXPECT_EQ(c->DonneSorteCoordination(), k.sorte);
        EXPECT_EQ(c->DonneSortesCoordonnants(), k.sortes);
    }
    const uint16_t categories[] = {184, 155, 157, 164, 168, 167, 154, 172, 173, 156, 165, 45};
    const uint16_t bits[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Coordonnant::SorteDeCoordonnant(Feuille(categories[i], 0, 1)), bits[i]);
}

TEST_F(CoordinationEssai, CoordonnantAvantSonPremierConjoint)
{
    SArbre* et = Feuille(155, 0, 1);
    SArbre* chat = Feuille(45, 1, 2);
    Coordonnant* c = C(Regle(chat, et, 3));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->DonneEntrees()[0].monFils, et);
    EXPECT_EQ(c->DonneEntrees()[1].monFils, chat);
    EXPECT_EQ(c->DonneDebut(), 0);
    EXPECT_EQ(c->DonneFin(), 2);
}

TEST_F(CoordinationEssai, PoidsEtMarquesDuPremierConjoint)
{
    Mot* m = MotDe(45, 0, 1);
    m->MetsPoids(64);
    m->MetsProprieteLexicale(0x40);
    SArbre* chat = new (&tas) SArbre(m, &tas);
    SArbre* et = Feuille(155, 1, 2);
    candidat.Reinitialise();
    candidat.facteurPoids = 64;
    RegleBinaire r{};
    r.fonction = 3;
    r.facteurPoids = 64;
    Coordonnant* c = C(chat->CombineSelonRegle(et, &r, &tas, nullptr, 0, 0));
    ASSERT_NE(c, nullptr);
    // 64 × 128 / 128, then × 64 / 128 twice.
    EXPECT_EQ(c->DonnePoids(), 16);
    EXPECT_EQ(c->DonneMarquesCoordonne(0), 0x40u);
    EXPECT_EQ(c->DonneMarques(), 0x40u);
}

TEST_F(CoordinationEssai, DependantPartageEtAuxiliaireCommun)
{
    Coordonnant* c = Coordination({Feuille(45, 1, 2), Feuille(45, 3, 4)}, {155});
    SArbre* les = Feuille(110, 0, 1);
    candidat.Reinitialise();
    candidat.categorie = 34;
    RegleBinaire r{};
    r.fonction = 110;
    Coordonnant* d = C(c->AttacheSelonRegle(les, &r, &tas, 0));
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->ADeterminantCommun());
    EXPECT_TRUE(d->ADeterminant());
    EXPECT_EQ(d->DonneFilsDeFonctionPartage(110), les);
    EXPECT_EQ(d->DonneFilsGaucheDeFonctionPartage(110), les);
    EXPECT_TRUE(d->ADependantPartageAGauche(false));
    EXPECT_FALSE(d->ADependantPartageADroite(false));
    EXPECT_EQ(d->DonneDebut(), 0);
    d->Focalise(1);
    EXPECT_TRUE(d->ADeterminant());
    d->Relache();
    EXPECT_FALSE(c->ADeterminantCommun());
    // A shared auxiliary makes the coordination verbal.
    EXPECT_FALSE(c->EstVerbe());
    Coordonnant* v = C(c->AttacheSansEtendre(Feuille(206, 0, 1), 47, &tas));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->EstFormeComposeeCommune());
    EXPECT_TRUE(v->EstVerbe());
}

TEST_F(CoordinationEssai, Refuse256eFils)
{
    Coordonnant* c = Coordination({Feuille(45, 0, 1), Feuille(45, 2, 3)}, {155});
    SArbre* n = c;
    while (n->DonneNbFils() < 255) {
        n = n->AttacheSansEtendre(Feuille(51, 4, 5), 40, &tas);
        ASSERT_NE(n, nullptr);
    }
    EXPECT_EQ(n->AttacheSansEtendre(Feuille(51, 4, 5), 40, &tas), nullptr);
    EXPECT_EQ(Regle(n, Feuille(45, 5, 6), 2), nullptr);
    EXPECT_EQ(Regle(n, Feuille(155, 5, 6), 3), nullptr);
    EXPECT_EQ(n->AttacheAvecFonction(Feuille(51, 4, 5), 40, &tas), nullptr);
}

TEST_F(CoordinationEssai, TableauDesCoocsDesConjoints)
{
    SArbre* a = Feuille(151, 0, 1);
    SArbre* b = Feuille(151, 2, 3);
    SArbre* x = Feuille(151, 4, 5);
    SCoocs* sa = new (&tas) SCoocs(nullptr, &tas);
    SCoocs* sb = new (&tas) SCoocs(nullptr, &tas);
    a->MetsCoocs(sa);
    b->MetsCoocs(sb);
    Coordonnant* c = C(Regle(a, Feuille(155, 1, 2), 3));
    ASSERT_TRUE(c->ACoocsCoordonnes());
    EXPECT_TRUE(c->PossedeCoocsCoordonnes());
    EXPECT_EQ(c->DonneCoocsCoordonne(0), sa);
    Coordonnant* c2 = C(Regle(c, b, 2));
    ASSERT_NE(c2, nullptr);
    ASSERT_TRUE(c2->ACoocsCoordonnes());
    EXPECT_EQ(c2->DonneCoocs(), c2->DonneCoocsCoordonne(1));
    // A conjunct without a set: the sets are kept, a null entry added.
    Coordonnant* c3 = C(Regle(C(Regle(c2, Feuille(184, 3, 4), 3)), x, 2));
    ASSERT_NE(c3, nullptr);
    EXPECT_EQ(c3->DonneCoocsCoordonne(2), nullptr);
    EXPECT_EQ(c3->DonneCoocs(), nullptr);
    // A shared dependant shares the array.
    Coordonnant* d = C(c2->AttacheSansEtendre(Feuille(51, 5, 6), 40, &tas));
    EXPECT_FALSE(d->PossedeCoocsCoordonnes());
    EXPECT_EQ(d->DonneCoocsCoordonne(0), c2->DonneCoocsCoordonne(0));
}

TEST_F(CoordinationEssai, CopiesDeLaCoordination)
{
    Coordonnant* c = Coordination({Feuille(45, 0, 1), Feuille(45, 2, 3), Feuille(45, 4, 5)}, {184, 155});
    Coordonnant* copie = C(c->Duplique(&tas));
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->DonneNbCoordonnes(), 3);
    EXPECT_EQ(copie->DonneSorteCoordination(), 2);
    EXPECT_EQ(Fonctions(copie), Fonctions(c));

    Coordonnant* feuille = C(c->DupliqueEnFeuille(&tas, true));
    ASSERT_NE(feuille, nullptr);
    EXPECT_EQ(feuille->DonneCategorie(), 511);
    EXPECT_EQ(feuille->DonneNbCoordonnes(), 2);
    EXPECT_EQ(Fonctions(feuille), (std::vector<uint16_t>{2, 2}));
    EXPECT_EQ(feuille->DonneEntrees()[1].monFils->DonneDebut(), 2);
    EXPECT_EQ(feuille->DonneCoordonneCourant(), feuille->DonneEntrees()[1].monFils);
    EXPECT_EQ(feuille->DonneSorteCoordination(), 1);
    EXPECT_EQ(C(c->DupliqueEnFeuille(&tas, false))->DonneNbCoordonnes(), 3);
    // A single-slot coordination has no copy without its link.
    EXPECT_EQ(C(Regle(Feuille(45, 0, 1), Feuille(155, 1, 2), 3))->DupliqueEnFeuille(&tas, true), nullptr);

    SArbre* autre = Feuille(45, 7, 9);
    Coordonnant* etendue = C(c->DupliqueSurEtendue(&tas, nullptr, autre));
    ASSERT_NE(etendue, nullptr);
    EXPECT_EQ(etendue->DonneDebut(), 7);
    EXPECT_EQ(etendue->DonneFin(), 9);
    EXPECT_EQ(Fonctions(etendue), (std::vector<uint16_t>{2, 2, 2}));
}

// The border walks ask whether a node met on a coordination's border is a
// coordination through the cast cached by virtual table: asked of plain
// nodes, coordinations, their copies and leaves of another class in every
// order, and twice over, it answers as dynamic_cast does; and a border
// test reaches through a coordination met on the border.
TEST_F(CoordinationEssai, UneCoordinationDuBordSeReconnaitCommeParLeTranstypage)
{
    SArbre* a = Feuille(45, 0, 1);
    SArbre* b = Feuille(45, 2, 3);
    Coordonnant* c = Coordination({a, b}, {155});
    SArbre* copie = c->Duplique(&tas);
    SArbre* texte = Texte(4, "mot");
    SArbre* dansGroupe = Regle(Feuille(45, 5, 6), Feuille(53, 4, 5), 110);
    SArbre* noeuds[] = {a, c, copie, texte, a, b, c, dansGroupe, texte, copie, b, dansGroupe, c};
    for (int tour = 0; tour < 2; ++tour)
        for (SArbre* n : noeuds) EXPECT_EQ(TranstypageParClasse<Coordonnant>(n), dynamic_cast<Coordonnant*>(n));
    gCible = b;
    EXPECT_TRUE(c->BordDroitSatisfait(NoyauCible));
    gCible = a;
    EXPECT_FALSE(c->BordDroitSatisfait(NoyauCible));
}

// ---- Conjuncts and shared children ----

TEST_F(CoordinationEssai, CoordonnantEtCoordonnePrecedents)
{
    SArbre* et1 = Feuille(155, 0, 1);
    SArbre* chat = Feuille(45, 1, 2);
    SArbre* et2 = Feuille(155, 2, 3);
    SArbre* chien = Feuille(45, 3, 4);
    Coordonnant* c = C(Regle(C(Regle(Regle(chat, et1, 3), et2, 3)), chien, 2));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Fonctions(c), (std::vector<uint16_t>{3, 2, 3, 2}));
    EXPECT_EQ(c->DonneCoordonnePrecedent(), nullptr);
    EXPECT_EQ(c->DonneCoordonnantPrecedent(), nullptr);
    c->Focalise(1);
    EXPECT_EQ(c->DonneCoordonnantPrecedent(), et2);
    EXPECT_EQ(c->DonneCoordonnePrecedent(), chat);
    c->Relache();
    c->Focalise(0);
    EXPECT_EQ(c->DonneCoordonnantPrecedent(), et1);
    EXPECT_EQ(c->DonneCoordonnePrecedent(), nullptr);
    c->Relache();
    EXPECT_EQ(c->DonnePremierCoordonne(), chat);
    EXPECT_EQ(c->DonneDernierCoordonne(), chien);
    EXPECT_EQ(c->DonneAvantDernierCoordonne(), chat);
    // Coordinators are no shared dependants.
    EXPECT_FALSE(c->ADependantPartageAGauche(false));
}

TEST_F(CoordinationEssai, DeterminantDansChaqueConjoint)
{
    SArbre* les = Feuille(110, 0, 1);
    SArbre* chats = Feuille(45, 1, 2);
    SArbre* chiens = Feuille(45, 3, 4);
    candidat.Reinitialise();
    candidat.categorie = 34;
    SArbre* a = new (&tas) SArbre(chats, les, 110, 0, false, false, false, false, &tas);
    SArbre* b = new (&tas) SArbre(chiens, les, 110, 0, false, false, false, false, &tas);
    Liste partenaires;
    b->MetsPartenairesPermis(&partenaires);
    Coordonnant* c = Coordination({a, b}, {155});
    ASSERT_TRUE(c->ACoordonneRestreint());
    EXPECT_EQ(c->DonneFilsGaucheCommun(110), les);
    EXPECT_EQ(c->DonneFilsDeFonctionPartage(110), les);
    EXPECT_TRUE(c->ADependantPartageAGaucheOuRestreint(false));
    // Without the restricted conjunct, or with different determiners: none.
    Coordonnant* libre =
        Coordination({a, new (&tas) SArbre(chiens, les, 110, 0, false, false, false, false, &tas)}, {155});
    EXPECT_FALSE(libre->ACoordonneRestreint());
    EXPECT_EQ(libre->DonneFilsDeFonctionPartage(110), nullptr);
    SArbre* autre = new (&tas) SArbre(chiens, Feuille(110, 2, 3), 110, 0, false, false, false, false, &tas);
    autre->MetsPartenairesPermis(&partenaires);
    EXPECT_EQ(Coordination({a, autre}, {155})->DonneFilsGaucheCommun(110), nullptr);
}

TEST_F(CoordinationEssai, PredicatsSurLesConjoints)
{
    SArbre* a = Feuille(45, 0, 1);
    SArbre* b = Feuille(45, 2, 3);
    Coordonnant* c = Coordination({a, b}, {155});
    EXPECT_TRUE(c->TousCoordonnesSatisfont(Note));
    EXPECT_EQ(gVus, (std::vector<SArbre*>{a, b}));
    gVus.clear();
    EXPECT_FALSE(c->UnCoordonneSatisfait(Jamais));
    EXPECT_EQ(gVus, (std::vector<SArbre*>{a, b}));
    gCible = a;
    EXPECT_TRUE(c->PremierCoordonneSatisfait(NoyauCible));
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
    EXPECT_FALSE(c->DernierCoordonneAMarques(~0ULL));
}

// ---- Features from the conjuncts ----

TEST_F(CoordinationEssai, GenreDeLaCoordination)
{
    struct Cas {
        uint16_t g1, g2, genre;
        bool partagee;
    };
    const Cas cas[] = {
        {2, 3, 3, false}, {2, 1, 1, true}, {2, 2, 2, false}, {0, 0, 2, true}, {1, 2, 1, true}, {3, 3, 3, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << k.g1 << "+" << k.g2);
        Coordonnant* c = Coordination({Feuille(45, 0, 1, k.g1), Feuille(45, 2, 3, k.g2)}, {155});
        EXPECT_EQ(c->DonneGenre(), k.genre);
        EXPECT_EQ(c->EstCoordinationPartagee(), k.partagee);
        EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
    }
}

TEST_F(CoordinationEssai, FonctionsEtMarquesDesConjoints)
{
    Coordonnant* c = Coordination({Feuille(45, 0, 1), Feuille(45, 2, 3)}, {155});
    EXPECT_TRUE(c->AFilsDeFonction(2, nullptr));
    EXPECT_TRUE(c->AFilsDeFonction(3, nullptr));
    EXPECT_FALSE(c->AFilsDeFonction(110, nullptr));
    EXPECT_FALSE(c->AMarqueEtatUnElement(~0ULL));
    EXPECT_TRUE(c->EstCompatibleAvecMarques(~0ULL));
    EXPECT_FALSE(c->EstCombinaisonValide(Feuille(151, 4, 5), nullptr, nullptr));
}

TEST_F(CoordinationEssai, FormeCanonique)
{
    char tampon[Mot::kTailleTamponTexte];
    Coordonnant* quatre = Coordination({Texte(0, "a"), Texte(2, "b"), Texte(4, "c"), Texte(6, "d")}, {184, 184, 155});
    EXPECT_STREQ(quatre->DonneFormeCanonique(tampon), "a, b, c et d");
    Coordonnant* deux = Coordination({Texte(0, "chat"), Texte(2, "chien")}, {155});
    EXPECT_STREQ(deux->DonneFormeCanonique(tampon), "chat et chien");
    // Long conjuncts: the text stops at the end of the reading buffer.
    const std::string long1(700, 'x');
    const std::string long2(700, '\x8E');  // é in Mac Roman
    Coordonnant* longue = Coordination({Texte(0, long1), Texte(2, long2)}, {155});
    std::vector<char> grand(2 * sizeof tampon, 0x55);
    longue->DonneFormeCanonique(grand.data());
    const size_t n = std::strlen(grand.data());
    EXPECT_EQ(n, sizeof tampon - 1);
    EXPECT_EQ(std::string(grand.data(), 704), long1 + " et ");
    EXPECT_EQ(grand[n - 1], '\x8E');
    EXPECT_EQ(grand[n + 1], 0x55);  // nothing written past the end
}

// ---- Per-conjunct operations ----

TEST_F(CoordinationEssai, SatisfaitSurLeSecondConjoint)
{
    SArbre* a = Feuille(45, 0, 1);
    SArbre* b = Feuille(45, 2, 3);
    b->MetsMarques(0x10);
    Coordonnant* c = Coordination({a, b}, {155});
    ASSERT_EQ(c->DonneMarquesCoordonne(1), 0x10u);
    gCible = b;
    EXPECT_TRUE(c->Satisfait(NoyauCible));
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
    EXPECT_EQ(c->DonneMarques(), 0u);
    EXPECT_EQ(c->DonneMarquesEtat(), 0u);
    EXPECT_EQ(c->DonneNoyau(), b->DonneNoyau());
    EXPECT_EQ(c->DonneMarquesCoordonne(1), 0x10u);
    gCible = Feuille(45, 5, 6);
    EXPECT_FALSE(c->Satisfait(NoyauCible));
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
}

// Every operation answered over the conjuncts under focus: true when the
// second conjunct alone satisfies, the coordination left unfocused on it.
bool NoyauCibleAvec(SArbre* n, ValeurArbre)
{
    return n->DonneNoyau() == gCible->DonneNoyau();
}
bool NoyauCibleCode(SArbre* n, uint16_t)
{
    return n->DonneNoyau() == gCible->DonneNoyau();
}
bool NoyauCibleAvecCode(SArbre* n, ValeurArbre, uint16_t)
{
    return n->DonneNoyau() == gCible->DonneNoyau();
}
bool NoyauCibleAvecCodeEtNombre(SArbre* n, ValeurArbre, uint16_t, int32_t)
{
    return n->DonneNoyau() == gCible->DonneNoyau();
}

TEST_F(CoordinationEssai, FamilleSurChaqueConjointFocalise)
{
    SArbre* a = Feuille(45, 0, 1);
    SArbre* b = Feuille(45, 2, 3);
    Coordonnant* c = Coordination({a, b}, {155});
    const std::vector<std::pair<const char*, std::function<bool(Coordonnant*)>>> operations = {
        {"Satisfait", [](Coordonnant* x) { return x->Satisfait(NoyauCible); }},
        {"SatisfaitCode", [](Coordonnant* x) { return x->SatisfaitCode(NoyauCibleCode, 1); }},
        {"SatisfaitAvec", [](Coordonnant* x) { return x->SatisfaitAvec(NoyauCibleAvec, 1); }},
        {"SatisfaitAvecBis", [](Coordonnant* x) { return x->SatisfaitAvecBis(NoyauCibleAvec, 1); }},
        {"SatisfaitAvecCode", [](Coordonnant* x) { return x->SatisfaitAvecCode(NoyauCibleAvecCode, 1, 2); }},
        {"SatisfaitAvecCodeBis", [](Coordonnant* x) { return x->SatisfaitAvecCodeBis(NoyauCibleAvecCode, 1, 2); }},
        {"SatisfaitAvecCodeEtNombre",
         [](Coordonnant* x) { return x->SatisfaitAvecCodeEtNombre(NoyauCibleAvecCodeEtNombre, 1, 2, 3); }},
        {"SatisfaitDansSousArbre", [](Coordonnant* x) { return x->SatisfaitDansSousArbre(NoyauCible); }},
        {"SatisfaitCodeDansSousArbre", [](Coordonnant* x) { return x->SatisfaitCodeDansSousArbre(NoyauCibleCode, 1); }},
        {"SatisfaitAvecDansSousArbre", [](Coordonnant* x) { return x->SatisfaitAvecDansSousArbre(NoyauCibleAvec, 1); }},
        {"SatisfaitAvecCodeDansSousArbre",
         [](Coordonnant* x) { return x->SatisfaitAvecCodeDansSousArbre(NoyauCibleAvecCode, 1, 2); }},
        {"SatisfaitAvecBisDansSousArbre",
         [](Coordonnant* x) { return x->SatisfaitAvecBisDansSousArbre(NoyauCibleAvec, 1); }},
    };
    for (const auto& [nom, operation] : operations) {
        gCible = b;
        EXPECT_TRUE(operation(c)) << nom;
        EXPECT_EQ(c->DonneIndiceCoordonne(), -1) << nom;
        EXPECT_EQ(c->DonneNoyau(), b->DonneNoyau()) << nom;
        gCible = a;
        EXPECT_TRUE(operation(c)) << nom;
        EXPECT_EQ(c->DonneNoyau(), a->DonneNoyau()) << nom << ": the walk stops at the first that holds";
        gCible = Feuille(45, 5, 6);
        EXPECT_FALSE(operation(c)) << nom;
        EXPECT_EQ(c->DonneIndiceCoordonne(), -1) << nom;
    }
    // The marks passed up are the union over the conjuncts.
    a->MetsMarques(0x80);
    b->MetsMarques(0x200);
    a->MetsMarquesEtat(0x80);
    b->MetsMarquesEtat(0x4000000);
    Coordonnant* d = Coordination({a, b}, {155});
    EXPECT_EQ(d->DonneMarquesTransmises(), 0x280u);
    EXPECT_EQ(d->DonneMarquesEtatTransmises(), 0x4000000u) << "bit 7 of the first slot is cleared by the coordinator";
}

TEST_F(CoordinationEssai, ImposeGenreEtNombre)
{
    SArbre* f = Feuille(45, 0, 1, 2);
    SArbre* e = Feuille(45, 2, 3, 3);
    Coordonnant* c = Coordination({f, e}, {155});
    c->ImposeGenre(1);
    EXPECT_EQ(f->DonneGenre(), 2);
    EXPECT_EQ(e->DonneNoyau()->DonneGenreCourant() & 1, 1);
    EXPECT_EQ(c->DonneNombreCalcule(), 0);
    c->ImposeNombreOctet(2);
    EXPECT_EQ(c->DonneNombreCalcule(), 2);
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
}

TEST_F(CoordinationEssai, RappelDuDependant)
{
    Coordonnant* c = Coordination({Feuille(45, 0, 1), Feuille(45, 2, 3)}, {155});
    SArbre* gouverneur = Feuille(151, 4, 5);
    c->AppelleRappelDependant(nullptr, 40, Rappel, gouverneur, 0);
    EXPECT_EQ(gAppels, 2);
    static uint16_t drapeaux[41] = {};
    drapeaux[40] = 0x0004;
    static const TableDrapeauxFonctions table{drapeaux, 41};
    InstalleDrapeauxFonctions(&table);
    gAppels = 0;
    c->AppelleRappelDependant(nullptr, 40, Rappel, gouverneur, 0);
    EXPECT_EQ(gAppels, 1);
    EXPECT_EQ(gDependantVu, c);
    EXPECT_EQ(DonneDrapeauxFonction(41), 0);
    // A shared child of a flagged function: every conjunct in turn governs it.
    SArbre* partage = Feuille(51, 5, 6);
    gAppels = 0;
    c->AppelleRappelPartage(nullptr, partage, 40, Rappel, 0);
    EXPECT_EQ(gAppels, 2);
    EXPECT_EQ(gDependantVu, partage);
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
    gAppels = 0;
    c->AppelleRappelPartage(nullptr, partage, 41, Rappel, 0);
    EXPECT_EQ(gAppels, 1);
}

// With the engine's own table, the auxiliary (47) takes a coordinated
// dependant whole and a coordinated governor conjunct by conjunct (a shared
// child of function 47 is governed by every conjunct in turn); a direct
// object (74), without the flag, the reverse.
TEST_F(CoordinationEssai, RappelDuDependantSelonLaTableDuMoteur)
{
    InstalleDrapeauxFonction();
    Coordonnant* c = Coordination({Feuille(45, 0, 1), Feuille(45, 2, 3)}, {155});
    SArbre* gouverneur = Feuille(151, 4, 5);
    gAppels = 0;
    c->AppelleRappelDependant(nullptr, 47, Rappel, gouverneur, 0);
    EXPECT_EQ(gAppels, 1);
    EXPECT_EQ(gDependantVu, c);
    gAppels = 0;
    c->AppelleRappelDependant(nullptr, 74, Rappel, gouverneur, 0);
    EXPECT_EQ(gAppels, 2);
    SArbre* partage = Feuille(51, 5, 6);
    gAppels = 0;
    c->AppelleRappelPartage(nullptr, partage, 47, Rappel, 0);
    EXPECT_EQ(gAppels, 2);
    EXPECT_EQ(gDependantVu, partage);
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
    gAppels = 0;
    c->AppelleRappelPartage(nullptr, partage, 74, Rappel, 0);
    EXPECT_EQ(gAppels, 1);
}

// ---- Child searches ----

TEST_F(CoordinationEssai, RecherchesDeFils)
{
    SArbre* b = Feuille(45, 2, 3);
    SArbre* objetB = Feuille(51, 3, 4);
    candidat.Reinitialise();
    candidat.categorie = 34;
    SArbre* bo = new (&tas) SArbre(b, objetB, 40, 0, false, false, false, false, &tas);
    Coordonnant* c = Coordination({Feuille(45, 0, 1), bo}, {155});
    // No shared child of function 40: the last conjunct's.
    EXPECT_EQ(c->DonneFilsDeFonction(40), objetB);
    EXPECT_EQ(c->DonneFilsDroitDeFonction(40), objetB);
    gVus.clear();
    EXPECT_FALSE(c->UnFilsGaucheSatisfait(Jamais));
    EXPECT_TRUE(gVus.empty());
    // The last node: the last conjunct's, then a trailing shared child's.
    EXPECT_EQ(c->DonneDernierNoeud(), objetB);
    SArbre* pause = Feuille(184, 4, 5);
    SArbre* apres = Feuille(51, 5, 6);
    candidat.Reinitialise();
    candidat.categorie = 34;
    SArbre* queue = new (&tas) SArbre(apres, pause, 294, 0, false, false, false, false, &tas);
    RegleBinaire r{};
    r.fonction = 41;
    Coordonnant* d = C(c->AttacheSelonRegle(queue, &r, &tas, 0));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->DonneDernierNoeud(), queue->DonneDernierNoeud());
    EXPECT_NE(d->DonneDernierNoeud(), objetB);
    EXPECT_EQ(d->DonneFilsDeFonction(41), queue);
    EXPECT_EQ(d->DonneFilsDroitDeFonction(41), queue);
    EXPECT_EQ(d->DonneFilsGaucheDeFonction(41), nullptr);
    EXPECT_TRUE(d->ADependantPartageADroite(false));
    EXPECT_EQ(d->DonneDernierFilsDroitSiFonction(41), queue);
    EXPECT_EQ(d->DonneDernierFilsDroitSiFonction(40), nullptr);
}

}  // namespace

namespace {

bool EstCategorie51(SArbre* n)
{
    return n->DonneCategorie() == 51;
}

TEST_F(CoordinationEssai, FilsSansEtendueDuSecondConjoint)
{
    SArbre* b = Feuille(45, 2, 3);
    SArbre* collee = Feuille(51, 3, 4);
    candidat.Reinitialise();
    candidat.categorie = 34;
    SArbre* bc = new (&tas) SArbre(b, collee, 40, 3, false, false, false, false, &tas);
    Coordonnant* c = Coordination({Feuille(45, 0, 1), bc}, {155});
    EXPECT_EQ(c->DonneFilsSansEtendue(), collee);
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
    EXPECT_EQ(c->DonneMarques(), 0u);
}

TEST_F(CoordinationEssai, PausesEtFonctionsDesFilsPartages)
{
    Coordonnant* c = Coordination({Feuille(45, 1, 2), Feuille(45, 3, 4)}, {155});
    SArbre* virgule = Feuille(184, 4, 5);
    Coordonnant* d = C(c->AttacheSansEtendre(virgule, 294, &tas));
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->ADependantPartageADroite(false));
    EXPECT_FALSE(d->ADependantPartageADroite(true));
    SArbre* fils = nullptr;
    bool marque = true;
    // The comma is passed over with sansPauses; each conjunct (no child) agrees.
    EXPECT_TRUE(d->FonctionsFilsParmi(&fils, &marque, true, 40));
    EXPECT_FALSE(d->FonctionsFilsParmi(&fils, &marque, false, 40));
    EXPECT_TRUE(d->FonctionsFilsParmi(&fils, &marque, false, 294, 40));
    EXPECT_EQ(fils, virgule);
    EXPECT_FALSE(marque);
    EXPECT_EQ(d->DonneIndiceCoordonne(), -1);
}

TEST_F(CoordinationEssai, MarquesDUnFilsDeTete)
{
    Coordonnant* c = Coordination({Feuille(45, 1, 2), Feuille(45, 3, 4)}, {155});
    SArbre* les = Feuille(110, 0, 1);
    candidat.Reinitialise();
    candidat.categorie = 34;
    candidat.octetMarqueEntree = 1;
    Coordonnant* d = C(new (&tas) Coordonnant(c, les, 110, 1, true, false, false, false, 2, &tas));
    bool marque = false, sansEtendue = false, parCooc = false;
    EXPECT_EQ(d->DonneFilsGaucheDeFonctionEtMarques(110, &marque, &sansEtendue, &parCooc), les);
    EXPECT_TRUE(marque);
    EXPECT_TRUE(sansEtendue);
    EXPECT_TRUE(parCooc);
    EXPECT_TRUE(d->EstFilsMarque(les));
}

TEST_F(CoordinationEssai, AuxiliaireDeTeteDesVerbes)
{
    Coordonnant* c = Coordination({Feuille(205, 1, 2), Feuille(205, 3, 4)}, {155});
    const int32_t codes[] = {999};
    EXPECT_FALSE(c->CategoriesFilsGauchesVerbeParmiV(1, codes));
    Coordonnant* v = C(c->AttacheSansEtendre(Feuille(206, 0, 1), 47, &tas));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->CategoriesFilsGauchesVerbeParmiV(1, codes));
}

TEST_F(CoordinationEssai, MarchesMixtes)
{
    SArbre* b = Feuille(45, 3, 4);
    SArbre* objet = Feuille(51, 4, 5);
    candidat.Reinitialise();
    candidat.categorie = 34;
    SArbre* bo = new (&tas) SArbre(b, objet, 40, 0, false, false, false, false, &tas);
    Coordonnant* c = Coordination({Feuille(45, 1, 2), bo}, {155});
    EXPECT_TRUE(c->UnFilsSatisfaitDansSousArbre(EstCategorie51));
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
    EXPECT_EQ(c->ChercheDescendantDeFonction(40), objet);
    EXPECT_EQ(c->ChercheDescendantDeFonction(3)->DonneCategorie(), 155);
    EXPECT_EQ(c->ChercheDescendantDeFonction(41), nullptr);
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
    Coordonnant* seul = Coordination({Feuille(45, 1, 2), Feuille(45, 3, 4)}, {155});
    EXPECT_FALSE(seul->UnFilsSatisfaitDansSousArbre(EstCategorie51));
}

TEST_F(CoordinationEssai, MarquesComposeesParConjoint)
{
    SArbre* a = Feuille(45, 1, 2);
    SArbre* b = Feuille(45, 3, 4);
    a->MetsMarques(0x1);
    b->MetsMarques(0x2);
    Coordonnant* c = Coordination({a, b}, {155});
    candidat.Reinitialise();
    candidat.categorie = 34;
    candidat.marquesAAjouter = 0x100;
    RegleBinaire r{};
    r.fonction = 40;
    Coordonnant* d = C(c->AttacheSelonRegle(Feuille(51, 4, 5), &r, &tas, 0));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->DonneMarquesCoordonne(0), 0x101u);
    EXPECT_EQ(d->DonneMarquesCoordonne(1), 0x102u);
    EXPECT_EQ(d->DonneIndiceCoordonne(), -1);
    EXPECT_EQ(c->DonneIndiceCoordonne(), -1);
    EXPECT_EQ(d->DonneMarques(), 0u);
    // The source's slots are unchanged.
    EXPECT_EQ(c->DonneMarquesCoordonne(0), 0x1u);
}

bool EstDeterminant53(SArbre* n)
{
    return n->DonneCategorie() == 53;
}
bool EstGuillemet176(SArbre* n)
{
    return n->DonneCategorie() == 176;
}
bool MemeCategorieQue(SArbre* n, SArbre* autre)
{
    return n->DonneCategorie() == autre->DonneCategorie();
}
bool NomSiOption(SArbre* n, bool option)
{
    return option && n->DonneCategorie() == 45;
}

// "L A et Bd Bh R": a shared determiner L (110) before the conjuncts A and
// B (B with a determiner of its own), a shared dependant R (40) after them.
TEST_F(CoordinationEssai, RecherchesAuxDeuxNiveaux)
{
    SArbre* l = Feuille(53, 0, 1);
    SArbre* a = Feuille(45, 1, 2);
    SArbre* bd = Feuille(53, 3, 4);
    candidat.Reinitialise();
    candidat.categorie = 34;
    SArbre* b = new (&tas) SArbre(Feuille(45, 4, 5), bd, 110, 0, false, false, false, false, &tas);
    SArbre* r = Feuille(176, 5, 6);
    Coordonnant* c = Coordination({a, b}, {155});
    RegleBinaire regle{};
    regle.fonction = 110;
    candidat.Reinitialise();
    candidat.categorie = 34;
    Coordonnant* d = C(c->AttacheSelonRegle(l, &regle, &tas, 0));
    regle.fonction = 40;
    candidat.Reinitialise();
    candidat.categorie = 34;
    Coordonnant* e = C(d->AttacheSelonRegle(r, &regle, &tas, 0));
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(Fonctions(e), (std::vector<uint16_t>{110, 2, 3, 2, 40}));

    // Shared children first, then the current conjunct (B).
    EXPECT_EQ(e->DonneFilsDeFonction(110), l);
    EXPECT_EQ(e->DonneFilsDeFonction(40), r);
    EXPECT_EQ(e->DonneFilsGaucheDeFonction(110), l);
    EXPECT_EQ(e->DonneFilsDroitDeFonction(40), r);
    EXPECT_EQ(e->DonneFilsDroitDeFonction(110), nullptr);
    const int32_t codes[] = {40};
    EXPECT_EQ(e->DonneFilsParmiV(1, codes), r);
    EXPECT_EQ(e->DonneDernierFilsDroitSiFonction(40), r);
    EXPECT_EQ(e->DonneDernierFilsDroitSiFonction(41), nullptr);
    EXPECT_EQ(e->DonneFilsGaucheDeFonctionPartage(110), l);
    EXPECT_EQ(e->DonneIntroducteurPartage(), nullptr);
    EXPECT_TRUE(e->ADependantPartageAGauche(false));
    EXPECT_TRUE(e->ADependantPartageADroite(false));
    // Without the shared determiner, the current conjunct's own.
    EXPECT_EQ(c->DonneFilsDeFonction(110), bd);
    EXPECT_EQ(e->DonneIndiceCoordonne(), -1);

    // One-level tests: shared children only while unfocused.
    EXPECT_TRUE(e->UnFilsSatisfait(EstDeterminant53));
    EXPECT_TRUE(e->UnFilsGaucheSatisfait(EstDeterminant53));
    EXPECT_FALSE(e->UnFilsDroitSatisfait(EstDeterminant53));
    EXPECT_TRUE(e->UnFilsDroitSatisfait(EstGuillemet176));
    EXPECT_FALSE(c->UnFilsSatisfait(EstDeterminant53)) << "B's determiner is not looked at";
    EXPECT_EQ(e->DonneFilsSatisfaisant(EstGuillemet176), r);
    EXPECT_EQ(e->DonneFilsGaucheSatisfaisant(EstDeterminant53), l);
    EXPECT_EQ(e->DonneFilsDroitSatisfaisant(EstDeterminant53), nullptr);

    // Edges: the coordination's own first and last entries.
    EXPECT_EQ(e->DonnePremierNoeud(), l);
    EXPECT_EQ(e->DonneDernierNoeud(), r);
    EXPECT_EQ(c->DonneDernierNoeud(), b->DonneDernierNoeud());
    EXPECT_TRUE(e->BordGaucheSatisfait(EstDeterminant53));
    EXPECT_TRUE(e->BordDroitSatisfait(EstGuillemet176));
    EXPECT_FALSE(e->BordDroitSatisfait(EstDeterminant53));
    EXPECT_EQ(e->DonneIndiceCoordonne(), -1);

    // Predicates on the conjuncts themselves.
    SArbre* nom = Feuille(45, 9, 10);
    EXPECT_TRUE(e->UnCoordonneSatisfaitAvec(MemeCategorieQue, nom));
    EXPECT_TRUE(e->TousCoordonnesSatisfontAvec(MemeCategorieQue, nom));
    EXPECT_FALSE(e->TousCoordonnesSatisfontAvec(MemeCategorieQue, l));
    EXPECT_TRUE(e->UnCoordonneSatisfaitOption(NomSiOption, true));
    EXPECT_FALSE(e->UnCoordonneSatisfaitOption(NomSiOption, false));
    // Focused on its first conjunct, the coordination also asks its shared
    // children: the shared determiner answers for A, which has none.
    EXPECT_TRUE(e->PremierCoordonneOuDescendantSatisfait(EstDeterminant53));
    EXPECT_FALSE(c->PremierCoordonneOuDescendantSatisfait(EstDeterminant53)) << "A has no determiner";
    Coordonnant* bEnTete = Coordination({b, Feuille(45, 6, 7)}, {155});
    EXPECT_TRUE(bEnTete->PremierCoordonneOuDescendantSatisfait(EstDeterminant53));
    EXPECT_FALSE(bEnTete->PremierCoordonneSatisfait(EstDeterminant53));
    EXPECT_EQ(bEnTete->DonneIndiceCoordonne(), -1);
}

TEST_F(CoordinationEssai, CadresDeRechercheDesConjointsEtDesFilsPartages)
{
    SArbre* a = Feuille(45, 1, 2);
    SArbre* detA = Feuille(53, 0, 1);
    SArbre* groupeA = new (&tas) SArbre(a, detA, 110, 0, false, false, false, false, &tas);
    SArbre* b = Feuille(45, 3, 4);
    Coordonnant* c = Coordination({groupeA, b}, {155});
    SArbre* partage = Feuille(51, 4, 5);
    Coordonnant* d = C(c->AttacheSansEtendre(partage, 40, &tas));
    ASSERT_NE(d, nullptr);
    SArbre* et = d->DonneEntrees()[1].monFils;
    Liste liste;
    int enregistrement = 0;
    CadreRecherche* propre = d->CreeCadreRecherche(&liste, nullptr, 5, &enregistrement, 1, 2, &tas);
    ASSERT_NE(propre, nullptr);
    std::vector<CadreRecherche*> cadres;
    liste.PourChaque(
        [](void* v, void* x) {
            static_cast<std::vector<CadreRecherche*>*>(x)->push_back(static_cast<CadreRecherche*>(v));
        },
        &cadres);
    // The coordination first; each conjunct with its children; the
    // coordinator; the span-keeping shared child is passed over.
    ASSERT_EQ(cadres.size(), 5u);
    EXPECT_EQ(cadres[0], propre);
    const SArbre* noeuds[] = {d, groupeA, detA, et, b};
    const SArbre* parents[] = {nullptr, d, d, d, d};
    for (size_t i = 0; i < cadres.size(); ++i) {
        EXPECT_EQ(cadres[i]->noeud, noeuds[i]) << i;
        EXPECT_EQ(cadres[i]->parent, parents[i]) << i;
        EXPECT_EQ(cadres[i]->donnee, 5);
        EXPECT_EQ(cadres[i]->codeB, 2);
    }
    EXPECT_EQ(d->DonneIndiceCoordonne(), -1);
    // A widening shared child is visited, with the coordination as parent.
    RegleBinaire r{};
    r.fonction = 40;
    candidat.Reinitialise();
    candidat.categorie = 34;
    Coordonnant* e = C(c->AttacheSelonRegle(partage, &r, &tas, 0));
    Liste autre;
    e->CreeCadreRecherche(&autre, nullptr, 0, nullptr, 0, 0, &tas);
    CadreRecherche* dernier = static_cast<CadreRecherche*>(autre.DonneDernier());
    EXPECT_EQ(dernier->noeud, partage);
    EXPECT_EQ(dernier->parent, e);
}

TEST_F(CoordinationEssai, MarquesComposeesDepuisLInstantaneDeChaqueConjoint)
{
    SArbre* a = Feuille(45, 1, 2);
    SArbre* b = Feuille(45, 3, 4);
    a->MetsMarques(0x1);
    b->MetsMarques(0x2);
    Coordonnant* c = Coordination({a, b}, {155});
    // Every further conjunct makes room for one snapshot per conjunct.
    ASSERT_GE(candidat.DonneNbCandidatsSauves(), 2u);
    // What each conjunct's check of the rule left.
    candidat.Reinitialise();
    candidat.categorie = 34;
    candidat.marquesAAjouter = 0x100;
    candidat.marquesEtatAAjouter = 0x1000;
    SauveCandidat(candidat.DonneCandidatSauve(0));
    candidat.marquesAAjouter = 0x200;
    candidat.marquesEtatAAjouter = 0x2000;
    SauveCandidat(candidat.DonneCandidatSauve(1));
    candidat.marquesAAjouter = 0x400;
    candidat.marquesEtatAAjouter = 0;
    RegleBinaire r{};
    r.fonction = 40;

    // With the byte set, each conjunct gets back its own snapshot first.
    Coordonnant* d = C(c->AttacheSelonRegle(Feuille(51, 4, 5), &r, &tas, 1));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->DonneMarquesCoordonne(0), 0x101u);
    EXPECT_EQ(d->DonneMarquesCoordonne(1), 0x202u);
    EXPECT_EQ(d->DonneMarquesEtatCoordonne(0), 0x1000u);
    EXPECT_EQ(d->DonneMarquesEtatCoordonne(1), 0x2000u);
    EXPECT_EQ(d->DonneIndiceCoordonne(), -1);

    // Without it, the candidate state as it is serves every conjunct.
    candidat.marquesAAjouter = 0x400;
    candidat.marquesEtatAAjouter = 0;
    Coordonnant* e = C(c->AttacheSelonRegle(Feuille(51, 4, 5), &r, &tas, 0));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->DonneMarquesCoordonne(0), 0x401u);
    EXPECT_EQ(e->DonneMarquesCoordonne(1), 0x402u);

    // A coordination with more conjuncts than snapshots keeps the state as
    // it is for the conjuncts that have none.
    candidat.AlloueCandidatsSauves(1);
    candidat.marquesAAjouter = 0x800;
    SauveCandidat(candidat.DonneCandidatSauve(0));
    Coordonnant* f = C(c->AttacheSelonRegle(Feuille(51, 4, 5), &r, &tas, 1));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->DonneMarquesCoordonne(0), 0x801u);
    EXPECT_EQ(f->DonneMarquesCoordonne(1), 0x802u);
}

TEST_F(CoordinationEssai, CategorieAnterieureDuCandidat)
{
    SArbre* a = Feuille(45, 0, 1);
    Coordonnant* c = C(Regle(a, Feuille(155, 1, 2), 3));
    EXPECT_EQ(c->DonneCategorieAnterieure(), 45);
    RegleBinaire r{};

    // A further conjunct takes the head's earlier category of the candidate.
    candidat.Reinitialise();
    candidat.categorie = 34;
    candidat.categorieTete = 77;
    r.fonction = 2;
    Coordonnant* c2 = C(c->CombineSelonRegle(Feuille(45, 2, 3), &r, &tas, nullptr, 0, 0));
    ASSERT_NE(c2, nullptr);
    EXPECT_EQ(c2->DonneCategorieAnterieure(), 77);

    // A further coordinator keeps the combining builder's, unless the new
    // category is 570.
    candidat.Reinitialise();
    candidat.categorie = 34;
    candidat.categorieTete = 88;
    r.fonction = 3;
    Coordonnant* c3 = C(c2->CombineSelonRegle(Feuille(184, 3, 4), &r, &tas, nullptr, 0, 0));
    ASSERT_NE(c3, nullptr);
    EXPECT_EQ(c3->DonneCategorieAnterieure(), 77);
    candidat.Reinitialise();
    candidat.categorie = 570;
    candidat.categorieTete = 88;
    Coordonnant* c4 = C(c2->CombineSelonRegle(Feuille(184, 3, 4), &r, &tas, nullptr, 0, 0));
    ASSERT_NE(c4, nullptr);
    EXPECT_EQ(c4->DonneCategorie(), 570);
    EXPECT_EQ(c4->DonneCategorieAnterieure(), 88);

    // A dependant of the whole keeps it too.
    candidat.Reinitialise();
    candidat.categorie = 34;
    candidat.categorieTete = 99;
    r.fonction = 40;
    Coordonnant* c5 = C(c2->CombineSelonRegle(Feuille(51, 3, 4), &r, &tas, nullptr, 0, 0));
    ASSERT_NE(c5, nullptr);
    EXPECT_EQ(c5->DonneCategorieAnterieure(), 77);

    // Three conjuncts: room for three snapshots.
    Coordination({Feuille(45, 0, 1), Feuille(45, 2, 3), Feuille(45, 4, 5)}, {184, 155});
    EXPECT_GE(candidat.DonneNbCandidatsSauves(), 3u);
}

// Cooccurrence sets over dictionaries of our own: each entry admits relation
// 0 and the relation of its key.
class CoocsDesConjoints : public CoordinationEssai {
protected:
    // One entry per key of `cles`.
    void Ensemble(std::initializer_list<uint8_t> cles)
    {
        // Relation lists start past the reserved offsets.
        if (listes.empty()) ecrivain.Remplis(EcrivainTablesCooc::T::kRelations, 40);
        std::vector<EcrivainTablesCooc::Record> records;
        for (uint8_t cle : cles) {
            const uint32_t cond = ecrivain.ListeSorte4({{2536, 0}});
            records.push_back(EcrivainTablesCooc::Entree(ecrivain.ListeRelations({{cle, cond}}), 6));
        }
        const uint32_t liste = ecrivain.ListeRecords(records);
        listes.push_back(liste);
    }
    // The sets, built once every list is written and the tables installed.
    std::vector<SCoocs*> Construis()
    {
        installees = std::make_unique<TablesCoocInstallees>(ecrivain);
        std::vector<SCoocs*> ensembles;
        for (uint32_t liste : listes)
            ensembles.push_back(new (&tas) SCoocs(CoocDico::ConstruisCoocDico(nullptr, &tas, 1, liste, 0, 0, 0), &tas));
        return ensembles;
    }
    SArbre* Verbe(int debut, SCoocs* coocs)
    {
        SArbre* v = Feuille(151, debut, debut + 1);
        v->MetsCoocs(coocs);
        return v;
    }

    EcrivainTablesCooc ecrivain;
    std::vector<uint32_t> listes;
    std::unique_ptr<TablesCoocInstallees> installees;
};

TEST_F(CoocsDesConjoints, SortesPermisesDesEnsembles)
{
    Ensemble({3});
    Ensemble({3, 5});
    const std::vector<SCoocs*> e = Construis();
    EXPECT_EQ(DonneSortesPermisesCoocs(e[0]), (1u << 0) | (1u << 2));
    EXPECT_EQ(DonneSortesPermisesCoocs(e[1]), (1u << 0) | (1u << 2) | (1u << 4));
    EXPECT_EQ(DonneSortesPermisesCoocs(nullptr), 0u);
    // Keeping kinds 0 and 2 drops the entry that awaits relation 4.
    SCoocs* copie = e[1]->Duplique(&tas);
    RestreintSortesCoocs(copie, (1u << 0) | (1u << 2));
    EXPECT_EQ(copie->DonnePossibles(), 1u);
    EXPECT_EQ(DonneSortesPermisesCoocs(copie), (1u << 0) | (1u << 2));
    // Kinds 0 and 2 satisfied: the first entry is complete.
    MarqueSortesSatisfaitesCoocs(copie, (1u << 0) | (1u << 2));
    EXPECT_EQ(copie->DonnePossibles(), 0u);
    EXPECT_EQ(copie->DonneSatisfaits(), 1u);
    EXPECT_EQ(DonneSortesPermisesCoocs(copie), 0u);
    // The shared set is untouched.
    EXPECT_EQ(e[1]->DonnePossibles(), 3u);
}

TEST_F(CoocsDesConjoints, ConjointAuxSortesDisjointesRefuse)
{
    Ensemble({3});
    Ensemble({5});
    const std::vector<SCoocs*> e = Construis();
    Coordonnant* c = C(Regle(Verbe(0, e[0]), Feuille(155, 1, 2), 3));
    ASSERT_NE(c, nullptr);
    // Only kind 0 in common: narrowing empties the first conjunct's set.
    EXPECT_EQ(Regle(c, Verbe(2, e[1]), 2), nullptr);
    EXPECT_EQ(e[0]->DonnePossibles(), 1u) << "the shared sets are never narrowed in place";
}

TEST_F(CoocsDesConjoints, ConjointAuxSortesPlusLargesRestreint)
{
    Ensemble({3});
    Ensemble({3, 5});
    Ensemble({3});
    const std::vector<SCoocs*> e = Construis();
    Coordonnant* c = C(Regle(Verbe(0, e[0]), Feuille(155, 1, 2), 3));
    Coordonnant* c2 = C(Regle(c, Verbe(2, e[1]), 2));
    ASSERT_NE(c2, nullptr);
    // The first conjunct's kinds hold the common ones: its set is kept, the
    // new one is a narrowed copy.
    EXPECT_EQ(c2->DonneCoocsCoordonne(0), e[0]);
    SCoocs* second = c2->DonneCoocsCoordonne(1);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, e[1]);
    EXPECT_EQ(second->DonnePossibles(), 1u);
    EXPECT_EQ(DonneSortesPermisesCoocs(second), (1u << 0) | (1u << 2));
    EXPECT_EQ(e[1]->DonnePossibles(), 3u);
    // The same kinds: nothing to narrow, every set kept as it is.
    Coordonnant* c3 = C(Regle(C(Regle(c2, Feuille(184, 3, 4), 3)), Verbe(4, e[2]), 2));
    ASSERT_NE(c3, nullptr);
    EXPECT_EQ(c3->DonneCoocsCoordonne(2), e[2]);
    EXPECT_EQ(c3->DonneCoocsCoordonne(1), second);
}

TEST_F(CoocsDesConjoints, ConditionsSurChaqueConjointJusquAuPremierEchec)
{
    // Weight A halved, then the node must be feminine.
    const uint32_t liste = ecrivain.ListeSorte5({{2312, 64}, {2244, 0}});
    installees = std::make_unique<TablesCoocInstallees>(ecrivain);
    // The evaluation needs every service of the lexicon's node interface:
    // the scripted ones, then the tree node's and the words' own.
    ArbreScripte services;
    InstalleServicesArbreSArbre();
    InstalleServicesMotsMot();
    LstCondCooc conditions(liste, 4);
    SArbre* tete = Feuille(151, 0, 1);
    auto evalue = [&](Coordonnant* c, PoidsCond& poids) {
        uint8_t arret = 0;
        return c->EvalueConditions(conditions, tete, nullptr, &arret, 2, &poids);
    };

    // Every conjunct holds: the records are merged into the caller's.
    SArbre* elle = Feuille(45, 1, 2, 2);
    SArbre* lune = Feuille(45, 3, 4, 2);
    Coordonnant* feminines = Coordination({elle, lune}, {155});
    PoidsCond poids;
    poids.monPoidsA = 100;
    EXPECT_TRUE(evalue(feminines, poids));
    EXPECT_EQ(poids.monPoidsA, 50);
    EXPECT_EQ(feminines->DonneIndiceCoordonne(), -1);
    EXPECT_EQ(feminines->DonneNoyau(), lune->DonneNoyau());

    // The second of three fails: the walk stops there (the head word is the
    // last one visited) and the caller's record is untouched.
    SArbre* soleil = Feuille(45, 3, 4, 1);
    SArbre* etoile = Feuille(45, 5, 6, 2);
    Coordonnant* melee = Coordination({Feuille(45, 1, 2, 2), soleil, etoile}, {184, 155});
    PoidsCond intact;
    intact.monPoidsA = 100;
    intact.maValeur = 7;
    EXPECT_FALSE(evalue(melee, intact));
    EXPECT_EQ(intact.monPoidsA, 100);
    EXPECT_EQ(intact.maValeur, 7u);
    EXPECT_EQ(melee->DonneIndiceCoordonne(), -1);
    EXPECT_EQ(melee->DonneNoyau(), soleil->DonneNoyau());
    EXPECT_EQ(melee->DonneMarques(), 0u);

    // The first fails: nothing further is asked.
    Coordonnant* masculinEnTete = Coordination({Feuille(45, 1, 2, 1), Feuille(45, 3, 4, 2)}, {155});
    SArbre* premier = masculinEnTete->DonnePremierCoordonne();
    EXPECT_FALSE(evalue(masculinEnTete, intact));
    EXPECT_EQ(masculinEnTete->DonneNoyau(), premier->DonneNoyau());
    EXPECT_EQ(intact.monPoidsA, 100);
}

// ---- Overrides of the cooccurrence narrowing and of the chart search ----

// A conjunct whose own narrowing is scripted: it notes the set it is given
// and answers `reponse` (the given set when null and `rendDonne`).
class ConjointFiltreur : public SArbre {
public:
    ConjointFiltreur(Mot* mot, Tas* tas) : SArbre(mot, tas) {}
    SCoocs* FiltreCoocsParFils(SCoocs* coocs, Tas* /*tas*/) override
    {
        ++appels;
        recu = coocs;
        return rendDonne ? coocs : reponse;
    }
    int appels = 0;
    SCoocs* recu = nullptr;
    SCoocs* reponse = nullptr;
    bool rendDonne = true;
};

TEST_F(CoordinationEssai, FiltreCoocsParFilsPartagesPuisConjointCourant)
{
    auto* dernier = new (&tas) ConjointFiltreur(MotDe(45, 3, 4), &tas);
    Coordonnant* k = Coordination({Feuille(45, 1, 2), dernier}, {155});
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->DonneCoordonneCourant(), dernier);
    // A shared dependant on the left and one on the right.
    auto* partage =
        C(C(k->AttacheAvecFonction(Feuille(35, 0, 1), 23, &tas))->AttacheAvecFonction(Feuille(35, 4, 5), 60, &tas));
    ASSERT_NE(partage, nullptr);
    auto* modele = new (&tas) SCoocs(nullptr, &tas);
    auto* ensemble = new (&tas) SCoocs(*modele, 1, 0, 0x0003, 0, 0, nullptr);
    auto* reduit = new (&tas) SCoocs(*modele, 1, 0, 0x0001, 0, 0, nullptr);

    // The shared children's functions narrow nothing here: the current
    // conjunct gets the set and its answer is the coordination's.
    EXPECT_EQ(partage->FiltreCoocsParFils(ensemble, &tas), ensemble);
    EXPECT_EQ(dernier->recu, ensemble);
    dernier->rendDonne = false;
    dernier->reponse = reduit;
    EXPECT_EQ(partage->FiltreCoocsParFils(ensemble, &tas), reduit);
    // An emptied conjunct set answers null.
    dernier->reponse = nullptr;
    EXPECT_EQ(partage->FiltreCoocsParFils(ensemble, &tas), nullptr);
    // An empty set answers null at once: the conjunct is not asked.
    const int appels = dernier->appels;
    EXPECT_EQ(partage->FiltreCoocsParFils(nullptr, &tas), nullptr);
    EXPECT_EQ(dernier->appels, appels);
}

class ControleurSilencieux : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

// The chart of an analyser in a sentence, the fixture's candidate kept.
class CoordinationTableau : public CoordinationEssai {
protected:
    CoordinationTableau() : courant(&analyseur)
    {
        Analyseur::InitialiseTables();
        EXPECT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 8));
        InstalleCandidatCourant(&candidat);
    }
    ~CoordinationTableau() override { analyseur.TerminePhrase(); }

    Analyseur analyseur;
    ControleurSilencieux controleur;
    Analyseur::Courant courant;
};

// The combination of a dependant D with "L X et Y" (L a shared leading
// child) is sought at L's start (D in L's place), then at X's start (D
// before the whole), never further right.
TEST_F(CoordinationTableau, CombinaisonExistanteParDebutsDesFilsDeTete)
{
    Coordonnant* xy = Coordination({Feuille(45, 1, 2), Feuille(45, 3, 4)}, {155});
    ASSERT_NE(xy, nullptr);
    SArbre* l = Feuille(35, 0, 1);
    auto* k = C(xy->AttacheAvecFonction(l, 23, &tas));
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->DonneEntrees()[0].monFils, l);

    // Artificial leaves at the positions searched, each taken on the left
    // of "X et Y" and filed in the chart.
    struct Cas {
        int position;
        bool trouve;
    };
    for (const Cas& cas : {Cas{0, true}, Cas{1, true}, Cas{3, false}}) {
        SCOPED_TRACE(cas.position);
        SArbre* d = Feuille(53, cas.position, cas.position);
        SArbre* existant = xy->AttacheAvecFonction(d, 110, &tas);
        ASSERT_NE(existant, nullptr);
        ASSERT_EQ(existant->DonneEntrees()[0].monFils, d);
        ASSERT_EQ(analyseur.InsereNoeud(existant, nullptr, false, 0, d, nullptr), 1);
        EXPECT_EQ(k->ChercheCombinaisonExistante(k, d, 0, 0, 0), cas.trouve ? existant : nullptr);
        // The weight asked is the coordination's times the factor.
        EXPECT_EQ(k->ChercheCombinaisonExistante(k, d, 512, 0, 0), nullptr);
    }
    // Another dependant: nothing.
    EXPECT_EQ(k->ChercheCombinaisonExistante(k, Feuille(53, 0, 0), 0, 0, 0), nullptr);
}

}  // namespace

// The child searches read the entries of the node that DonneNoeudDesFils
// answers without its virtual call when the node is no coordination: every
// way a coordination is built must say so, focused on each conjunct or not.
TEST_F(CoordinationEssai, PorteurDesFilsCommeLeNoeudDesFils)
{
    SArbre* chat = Feuille(45, 1, 2);
    SArbre* chien = Feuille(45, 3, 4);
    Coordonnant* c = C(Regle(C(Regle(Regle(chat, Feuille(155, 0, 1), 3), Feuille(155, 2, 3), 3)), chien, 2));
    ASSERT_NE(c, nullptr);
    Coordonnant* trois = Coordination({Feuille(45, 0, 1), Feuille(45, 2, 3), Feuille(45, 4, 5)}, {184, 155});
    std::vector<Coordonnant*> coordinations{c,
                                            trois,
                                            C(trois->Duplique(&tas)),
                                            C(trois->DupliqueEnFeuille(&tas, true)),
                                            C(trois->DupliqueEnFeuille(&tas, false)),
                                            C(trois->DupliqueSurEtendue(&tas, nullptr, Feuille(45, 7, 9))),
                                            C(c->AttacheSansEtendre(Feuille(51, 4, 5), 40, &tas))};
    candidat.Reinitialise();
    candidat.categorie = 34;
    coordinations.push_back(
        C(new (&tas) Coordonnant(trois, Feuille(110, 0, 1), 110, 1, true, false, false, false, 2, &tas)));
    for (Coordonnant* k : coordinations) {
        ASSERT_NE(k, nullptr);
        for (int i = -1; i < k->DonneNbCoordonnes(); ++i) {
            if (i >= 0) k->Focalise(i);
            EXPECT_EQ(k->PorteurDesFils(), k->DonneNoeudDesFils()) << i;
            EXPECT_EQ(k->DonneFilsDeFonction(2), k->DonneNoeudDesFils()->DonneFilsDeFonction(2)) << i;
            // The inline searches and marks hand a coordination to its overrides.
            for (const uint16_t f : {2, 3, 40, 110}) {
                EXPECT_EQ(k->DonneFilsDeFonction(f), k->DonneFilsDeFonctionCoordination(f)) << f;
                EXPECT_EQ(k->DonneFilsGaucheDeFonction(f), k->DonneFilsGaucheDeFonctionCoordination(f)) << f;
                EXPECT_EQ(k->DonneFilsDroitDeFonction(f), k->DonneFilsDroitDeFonctionCoordination(f)) << f;
            }
            EXPECT_EQ(k->DonneIntroducteur(), k->DonneIntroducteurCoordination());
            for (const uint64_t m : {uint64_t{1}, uint64_t{0x20}, uint64_t{0x40}, ~uint64_t{0}}) {
                EXPECT_EQ(k->AMarque(m), k->AMarqueCoordination(m));
                EXPECT_EQ(k->AMarqueEtat(m), k->AMarqueEtatCoordination(m));
            }
            if (i >= 0) k->Relache();
        }
    }
    // A plain node reads its own entries.
    SArbre* simple = Regle(chat, Feuille(51, 2, 3), 40);
    ASSERT_NE(simple, nullptr);
    simple->MetsMarques(0x21);
    for (SArbre* n : {chat, simple, simple->Duplique(&tas)}) {
        EXPECT_EQ(n->PorteurDesFils(), n);
        for (const uint64_t m : {uint64_t{1}, uint64_t{0x20}, uint64_t{0x40}}) {
            EXPECT_EQ(n->AMarque(m), (n->DonneMarques() & m) != 0);
            EXPECT_EQ(n->AMarqueEtat(m), (n->DonneMarquesEtat() & m) != 0);
        }
    }
}

namespace {

// The scans of a coordination's own entries read, for a search on the left,
// the entries before its first conjunct, for one on the right those after
// its last, and for a search on either side every entry but the conjuncts;
// none found, the current conjunct answers. The searches against that walk,
// written out over the entries, with shared children on both sides, for every
// focus.
SArbre* FilsAttendu(Coordonnant* k, uint16_t f, int cote)
{
    const typFils* e = k->DonneEntrees();
    const int n = k->DonneNbFils();
    int premiere = 0;
    while (premiere < n && e[premiere].maFonction != 2) ++premiere;
    int derniere = n - 1;
    while (derniere >= 0 && e[derniere].maFonction != 2) --derniere;
    if (cote == 0) {
        for (int i = 0; i < n; ++i)
            if (e[i].maFonction != 2 && e[i].maFonction == f) return e[i].monFils;
    } else if (cote < 0) {
        for (int i = 0; i < premiere; ++i)
            if (e[i].maFonction == f) return e[i].monFils;
    } else {
        for (int i = n - 1; i > derniere; --i)
            if (e[i].maFonction == f) return e[i].monFils;
    }
    SArbre* courant = k->DonneCoordonneCourant();
    if (courant == nullptr) return nullptr;
    if (cote == 0) return courant->DonneFilsDeFonction(f);
    return cote < 0 ? courant->DonneFilsGaucheDeFonction(f) : courant->DonneFilsDroitDeFonction(f);
}

TEST_F(CoordinationEssai, PorteesDesRecherchesDeFilsPartages)
{
    SArbre* b = Feuille(45, 3, 4);
    SArbre* objetB = Feuille(51, 4, 5);
    candidat.Reinitialise();
    candidat.categorie = 34;
    SArbre* bo = new (&tas) SArbre(b, objetB, 40, 0, false, false, false, false, &tas);
    Coordonnant* c = Coordination({Feuille(45, 1, 2), bo}, {155});
    ASSERT_NE(c, nullptr);
    // A shared child on the left, then two on the right.
    candidat.Reinitialise();
    candidat.categorie = 34;
    SArbre* les = Feuille(110, 0, 1);
    Coordonnant* d = C(new (&tas) Coordonnant(c, les, 110, 1, true, false, false, false, 2, &tas));
    ASSERT_NE(d, nullptr);
    SArbre* pause = Feuille(184, 5, 6);
    Coordonnant* e = C(d->AttacheSansEtendre(pause, 294, &tas));
    ASSERT_NE(e, nullptr);
    SArbre* apres = Feuille(51, 6, 7);
    RegleBinaire r{};
    r.fonction = 41;
    Coordonnant* g = C(e->AttacheSelonRegle(apres, &r, &tas, 0));
    ASSERT_NE(g, nullptr);
    int vus = 0;
    for (Coordonnant* k : {c, d, e, g}) {
        for (int i = -1; i < k->DonneNbCoordonnes(); ++i) {
            if (i >= 0) k->Focalise(i);
            for (const uint16_t f : {2, 3, 24, 40, 41, 110, 155, 294}) {
                EXPECT_EQ(k->DonneFilsDeFonctionCoordination(f), FilsAttendu(k, f, 0)) << f << " " << i;
                EXPECT_EQ(k->DonneFilsGaucheDeFonctionCoordination(f), FilsAttendu(k, f, -1)) << f << " " << i;
                EXPECT_EQ(k->DonneFilsDroitDeFonctionCoordination(f), FilsAttendu(k, f, 1)) << f << " " << i;
                vus += FilsAttendu(k, f, 0) != nullptr;
            }
            if (i >= 0) k->Relache();
        }
    }
    // The walk found the shared children and the conjuncts' own.
    EXPECT_GT(vus, 0);
    EXPECT_EQ(g->DonneFilsGaucheDeFonctionCoordination(110), les);
    EXPECT_EQ(g->DonneFilsDroitDeFonctionCoordination(41), apres);
    EXPECT_EQ(g->DonneFilsDroitDeFonctionCoordination(294), pause);
    EXPECT_EQ(g->DonneFilsGaucheDeFonctionCoordination(41), nullptr);
}

}  // namespace
