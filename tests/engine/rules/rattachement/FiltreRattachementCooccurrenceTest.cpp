// The general filter of a cooccurrence attachment on fixture nodes: its
// early refusals, the relations without a block of their own, the weights
// of the head's shape, and the seam it answers once installed.

#include "engine/rules/rattachement/FiltreRattachementCooccurrence.h"

#include <gtest/gtest.h>

#include "engine/lexicon/SCoocs.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ReglesArbrePredicats.h"
#include "tests/engine/rules/predicates/CandidatTetesEssai.h"

namespace {

TraitLexie Tr(uint16_t code)
{
    return TraitLexie{0, code};
}

class FiltreCooc : public CandidatTetesEssai {
protected:
    struct Reponse {
        bool accepte;
        int poids;
    };
    Reponse Filtre(int relation, SArbre* tete, SArbre* dependant)
    {
        CandidatArbre* c = Frais();
        const bool r = FiltreRattachementCooccurrence(static_cast<uint16_t>(relation), tete, dependant);
        return {r, c->facteurPoids};
    }
    // A conjugated verb at token 1 (indicative present, third person
    // singular unless said).
    SArbre* Verbe(uint16_t modes = 1, int lexie = 0, int debut = 1)
    {
        return N({.categorie = 151,
                  .lexie = lexie,
                  .debut = debut,
                  .nombre = 1,
                  .personnes = 4,
                  .modes = modes,
                  .temps = 1});
    }
    SArbre* Nom(int debut) { return N({.categorie = 45, .debut = debut, .genre = 1, .nombre = 1, .personnes = 4}); }
    // The node's cooccurrence set with the relations already filled.
    SArbre* Remplies(SArbre* n, uint16_t remplies)
    {
        auto* modele = new (&tas) SCoocs(nullptr, &tas);
        n->MetsCoocs(new (&tas) SCoocs(*modele, 0, 0, 0, remplies, 0, nullptr));
        return n;
    }
    // A verb right of the head with `mots` words in all (the verb and its
    // right children), under function 57.
    SArbre* AvecVerbeFinal(SArbre* tete, int mots, uint16_t remplies)
    {
        SArbre* v = N({.categorie = 151, .debut = 2, .modes = 1});
        for (int i = 1; i < mots; ++i) v = Reel(v, F(45, 2 + i), 85);
        Remplies(v, remplies);
        return Avec(tete, v, 57, 2);
    }
    Analyseur::Courant courant{&analyseur};
};

constexpr uint64_t kInapte = 0x100000000000ull;

}  // namespace

// Relation 0 with an imperative head (mood exactly 8) is refused first; a
// head that is also another mood goes on to take its subject.
TEST_F(FiltreCooc, AnImperativeHeadTakesNoSubject)
{
    EXPECT_FALSE(Filtre(0, Verbe(8), Nom(0)).accepte);
    EXPECT_TRUE(Filtre(0, Verbe(9), Nom(0)).accepte);
    // The imperative's other relations are not refused for it.
    EXPECT_TRUE(Filtre(1, Verbe(8), Nom(2)).accepte);
}

// A dependant marked unsuitable is refused for every relation, except 1 and
// 8 under a head of trait 2165, and then without a weight.
TEST_F(FiltreCooc, AnUnsuitableDependant)
{
    for (int r = 0; r < 16; ++r) {
        SArbre* d = N({.categorie = 45, .debut = 2, .marques = kInapte});
        EXPECT_FALSE(Filtre(r, Verbe(), d).accepte) << "relation " << r;
    }
    SArbre* tete = N({.categorie = 151, .traits = {Tr(2165)}, .debut = 1, .modes = 1});
    SArbre* d = N({.categorie = 45, .debut = 2, .marques = kInapte});
    const Reponse objet = Filtre(1, tete, d);
    EXPECT_TRUE(objet.accepte);
    EXPECT_EQ(objet.poids, 128);
    EXPECT_EQ(Filtre(8, tete, d).poids, 128);
    EXPECT_FALSE(Filtre(2, tete, d).accepte);
    // The doubtful mark alone weighs a head of trait 2165 at 85 %.
    SArbre* douteux = N({.categorie = 45, .debut = 2, .marques = 0x200000000000ull});
    EXPECT_EQ(Filtre(6, tete, douteux).poids, 108);
}

// A personal pronoun never takes the subject relation by this route.
TEST_F(FiltreCooc, APersonalPronounIsNoSubjectHere)
{
    for (uint16_t c : {108, 146, 147, 148, 149, 150}) {
        SArbre* pronom = N({.categorie = c, .debut = 0, .nombre = 1, .personnes = 4});
        EXPECT_FALSE(Filtre(0, Verbe(), pronom).accepte) << c;
    }
    EXPECT_TRUE(Filtre(0, Verbe(), N({.categorie = 113, .debut = 0, .nombre = 1, .personnes = 4})).accepte);
}

// The real subject: refused for a dependant of category 369 and for a head
// that has one already.
TEST_F(FiltreCooc, TheRealSubject)
{
    SArbre* d369 = N({.categorie = 45, .debut = 2, .categorieArbre = 369});
    EXPECT_FALSE(Filtre(8, Verbe(), d369).accepte);
    SArbre* tete = Avec(Verbe(), F(45, 3), 272, 2);
    EXPECT_FALSE(Filtre(8, tete, Nom(2)).accepte);
    // The same child 272 closes relation 9 at stage 1.
    EXPECT_FALSE(Filtre(9, Avec(Verbe(), F(45, 3), 272, 2), Nom(2)).accepte);
}

// The attribute before the head passes once the first stages pass; after
// it, the head's right subject decides.
TEST_F(FiltreCooc, TheAttributeByPlaceAndRightSubject)
{
    EXPECT_TRUE(Filtre(2, Verbe(), N({.categorie = 51, .debut = 0})).accepte);
    EXPECT_TRUE(Filtre(2, Verbe(), N({.categorie = 51, .debut = 2})).accepte);
    struct Cas {
        uint16_t sujet;
        bool accepte;
    } cas[] = {{113, true}, {122, true}, {45, false}};
    for (const Cas& c : cas) {
        SArbre* tete = Avec(Verbe(), F(c.sujet, 4), 270, 2);
        EXPECT_EQ(Filtre(2, tete, N({.categorie = 51, .debut = 2})).accepte, c.accepte) << c.sujet;
    }
}

// Relations 3 to 7 and 9 to 15 have no block of their own; a relation above
// 15 is refused.
TEST_F(FiltreCooc, TheRelationsWithoutABlock)
{
    for (int r : {3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}) {
        const Reponse rep = Filtre(r, Verbe(), Nom(2));
        EXPECT_TRUE(rep.accepte) << r;
        EXPECT_EQ(rep.poids, 128) << r;
    }
    EXPECT_FALSE(Filtre(16, Verbe(), Nom(2)).accepte);
    EXPECT_FALSE(Filtre(0xFFFF, Verbe(), Nom(2)).accepte);
    EXPECT_FALSE(Filtre(1, nullptr, Nom(2)).accepte);
    EXPECT_FALSE(Filtre(1, Verbe(), nullptr).accepte);
}

// A head of category 551 weighs 75 % at the placement stage.
TEST_F(FiltreCooc, AHeadOfCategory551)
{
    SArbre* tete = N({.categorie = 151, .debut = 1, .modes = 1, .categorieArbre = 551});
    const Reponse rep = Filtre(6, tete, Nom(2));
    EXPECT_TRUE(rep.accepte);
    EXPECT_EQ(rep.poids, 96);
}

// A trailing verbal child of the head: 90 % twice, 90 % more for more than
// 8 words, and 85 % when it has not taken the relations 0x504 itself; under
// relation 6 the second step is not taken.
TEST_F(FiltreCooc, ATrailingVerbalChild)
{
    struct Cas {
        int relation;
        int mots;
        uint16_t remplies;
        int poids;
    } cas[] = {
        {1, 9, 0, 77},       // 115, 103, 92, then 77
        {1, 9, 0x504, 92},   // the last step not taken
        {1, 4, 0x504, 103},  // nor the one of the long child
        {6, 9, 0, 103},      // 115, then 103
    };
    for (const Cas& c : cas) {
        SArbre* tete = AvecVerbeFinal(Verbe(1, 0, 1), c.mots, c.remplies);
        const Reponse rep = Filtre(c.relation, tete, Nom(20));
        EXPECT_TRUE(rep.accepte) << c.relation << " " << c.mots;
        EXPECT_EQ(rep.poids, c.poids) << c.relation << " " << c.mots;
    }
}

// A head of lexeme 189 under relation 2 takes an adjective whose children
// are all modifiers (23), and refuses one with a child of another function.
TEST_F(FiltreCooc, TheAdjectiveAttributeOfLexeme189)
{
    auto adjectif = [&]() { return N({.categorie = 51, .debut = 3}); };
    EXPECT_TRUE(Filtre(2, Verbe(1, 189), adjectif()).accepte);
    EXPECT_TRUE(Filtre(2, Verbe(1, 189), Avec(adjectif(), F(35, 2), 23, 1)).accepte);
    EXPECT_FALSE(Filtre(2, Verbe(1, 189), Avec(adjectif(), F(45, 4), 85, 2)).accepte);
    // A noun attribute is not decided there.
    EXPECT_TRUE(Filtre(2, Verbe(1, 189), Nom(3)).accepte);
}

// The callbacks the filter hands to the searches.
TEST_F(FiltreCooc, TheCallbacks)
{
    EXPECT_TRUE(NoeudEstVerbe(Verbe()));
    EXPECT_FALSE(NoeudEstVerbe(Nom(0)));
    EXPECT_TRUE(NoeudEstFormeVerbaleComposee(N({.categorie = 151, .marques = 0x800})));
    EXPECT_FALSE(NoeudEstFormeVerbaleComposee(Verbe()));
    EXPECT_TRUE(MotEstCategorie108A150(F(108)->DonneNoyau(), nullptr));
    EXPECT_TRUE(MotEstCategorie108A150(F(150)->DonneNoyau(), nullptr));
    EXPECT_FALSE(MotEstCategorie108A150(F(151)->DonneNoyau(), nullptr));
    EXPECT_TRUE(MotEstInfinitifHorsNiveau1a5(Verbe(16)->DonneNoyau(), nullptr));
    EXPECT_FALSE(MotEstInfinitifHorsNiveau1a5(Verbe(17)->DonneNoyau(), nullptr));
    EXPECT_FALSE(MotEstInfinitifHorsNiveau1a5(N({.categorie = 151, .modes = 16, .sorte = 3})->DonneNoyau(), nullptr));
    // No flag word is read past the 300 functions.
    SArbre* c420 = N({.categorie = 45, .categorieArbre = 420});
    EXPECT_FALSE(EstCategorieArbre420_424_436AFonctionDrapeau2(c420, 300));
    EXPECT_FALSE(EstCategorieArbre420_424_436AFonctionDrapeau2(c420, 0xFFFF));
    EXPECT_FALSE(EstCategorieArbre420_424_436AFonctionDrapeau2(Nom(0), 74));
    EXPECT_TRUE(NoyauEstLexie337MarqueB(N({.categorie = 35, .lexie = 337, .marquesMot = 4})));
    EXPECT_FALSE(NoyauEstLexie337MarqueB(N({.categorie = 35, .lexie = 337})));
    SArbre* verbe = Verbe(1, 0, 3);
    SArbre* adverbe = N({.categorie = 35, .lexie = 826, .debut = 1});
    EXPECT_TRUE(EstLexie826DeFonction52Avant(adverbe, reinterpret_cast<intptr_t>(verbe), 52));
    EXPECT_FALSE(EstLexie826DeFonction52Avant(adverbe, reinterpret_cast<intptr_t>(verbe), 23));
    EXPECT_FALSE(EstLexie826DeFonction52Avant(adverbe, reinterpret_cast<intptr_t>(Verbe(1, 0, 0)), 52));
    SArbre* long8 = N({.categorie = 151, .debut = 0});
    for (int i = 1; i < 8; ++i) long8 = Reel(long8, F(45, i), 85);
    EXPECT_FALSE(NoeudPlusDe8Mots(long8));
    SArbre* long9 = Reel(long8, F(45, 8), 85);
    EXPECT_TRUE(NoeudPlusDe8Mots(long9));
    long9->MetsMarques(0x800000);
    EXPECT_FALSE(NoeudPlusDe8Mots(long9));
}

// The seam of the lexicon answers through the filter once installed, in its
// own order (relation, dependant, head), and refuses without it.
TEST_F(FiltreCooc, TheSeamAnswersThroughTheFilter)
{
    ReglesArbrePredicats& seam = DonneReglesArbrePredicats();
    InstalleFiltreRattachement(nullptr);
    EXPECT_FALSE(seam.PredicatRattachement(0, Nom(0), Verbe()));
    InstalleFiltreRattachementCooccurrence();
    EXPECT_TRUE(seam.PredicatRattachement(0, Nom(0), Verbe()));
    EXPECT_FALSE(seam.PredicatRattachement(0, Nom(0), Verbe(8)));
    EXPECT_FALSE(seam.PredicatRattachement(16, Nom(0), Verbe()));
    EXPECT_FALSE(seam.PredicatRattachement(-1, Nom(0), Verbe()));
    InstalleFiltreRattachement(nullptr);
}
