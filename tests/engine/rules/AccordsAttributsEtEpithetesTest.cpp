// A modifier or an attribute against the word it goes with, on fixture
// trees: a word modified through a determiner, the ends of an interval,
// mutual agreement, an adjective value, an exclamation, a logical
// attribute, «seul» meaning «seulement» and the real subject's test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/typDetection.h"
#include "tests/engine/predicates/accord/MotAccord.h"
#include "tests/engine/rules/LienFinalEssai.h"
#include "tests/engine/rules/ReprisesEssai.h"

namespace {

using V = std::vector<int>;

// A word with agreement values and other readings over its span.
class MotAccordEtLectures : public MotAccordDe<MotAutresLectures> {};

class AccordsAttributsEtEpithetes : public ReprisesEssai {};

// Without a determiner on the dependant nothing happens, whatever the
// numbers; with one, the dependant then the governor take its number, and
// the governor the dependant's gender, each told.
TEST_F(AccordsAttributsEtEpithetes, AWordModifiedThroughADeterminer)
{
    SArbre* g = Mot(45, 2, 1, 2);
    SArbre* d = Mot(45, 1, 2, 1);
    VerifieAccordModifiePar(nullptr, g, d, 0);
    EXPECT_TRUE(Numeros(g).empty());
    EXPECT_TRUE(Numeros(d).empty());
    EXPECT_EQ(Accord(g)->nombre, 2);

    SArbre* det = A({.categorie = 61, .debut = 0, .genre = 2, .nombre = 1}, 0, 0, false);
    Avec(d, det, 110, 1);
    VerifieAccordModifiePar(nullptr, g, d, 0);
    EXPECT_TRUE(Numeros(d).empty());
    ASSERT_EQ(Numeros(g), (V{27, 14}));
    EXPECT_EQ(Texte(g), "\x07\x01 doit être singulier puisqu’il est modifié par \x07\x05."_mr);
    EXPECT_EQ(detections_essai::Detections(g->DonneNoyau(), 1)[1].second,
              "\x07\x01 doit être féminin puisqu’il est modifié par \x07\x05."_mr);
    EXPECT_EQ(Premiere(g)->maCategorie, 409);
    EXPECT_EQ(Accord(g)->nombre, 1);
    EXPECT_EQ(Accord(g)->genre, 2);
}

// The second end of an interval agrees with the first only under an
// attribute link (45) of a governor of node category 365.
TEST_F(AccordsAttributsEtEpithetes, TheEndsOfAnInterval)
{
    for (const uint16_t fonction : {45, 74}) {
        SCOPED_TRACE(fonction);
        SArbre* g = Mot(45, 0, 2, 2, 0, true, 365);
        SArbre* d = Mot(45, 2, 1, 1);
        const typCadreNoeud racine{nullptr, F(151, 3), 0, 0};
        const typCadreNoeud cadreG{&racine, g, fonction, 0};
        const typCadreNoeud cadreD{&cadreG, d, 128, 0};
        VerifieAccordExtremitesIntervalle(&cadreD, g, d, 0);
        if (fonction == 74) {
            EXPECT_TRUE(Numeros(d).empty());
            continue;
        }
        ASSERT_EQ(Numeros(d), V{70});
        EXPECT_EQ(Premiere(d)->maCategorie, 346);
        EXPECT_EQ(Texte(d), "\x07\x06 et \x07\x06 doivent être du même genre et du même nombre."_mr);
    }
}

// Mutual agreement corrects the governor's number but the dependant's
// gender.
TEST_F(AccordsAttributsEtEpithetes, MutualAgreement)
{
    SArbre* g = Mot(45, 0, 1, 1);
    SArbre* d = Mot(45, 1, 1, 2);
    SArbre* dFixe = A({.categorie = 45, .debut = 1, .genre = 1, .nombre = 2}, 0, 0, false);
    VerifieAccordMutuel114(nullptr, g, dFixe, 0);
    EXPECT_EQ(Numeros(g), V{27});
    EXPECT_EQ(Accord(g)->nombre, 2);
    EXPECT_EQ(Accord(g)->genre, 1);
    EXPECT_TRUE(Numeros(dFixe).empty());

    SArbre* gFixe = A({.categorie = 45, .debut = 0, .genre = 2, .nombre = 2}, 0, 0, false);
    VerifieAccordMutuel114(nullptr, gFixe, d, 0);
    EXPECT_TRUE(Numeros(gFixe).empty());
    EXPECT_EQ(Numeros(d), V{14});
    EXPECT_EQ(Accord(d)->genre, 2);
}

// «aucun» after the noun agrees with it (70, category 384).
TEST_F(AccordsAttributsEtEpithetes, AnAdjectiveValue)
{
    SArbre* raison = A({.categorie = 45, .debut = 1, .genre = 2, .nombre = 1}, 0, 0, false);
    SArbre* aucun = Mot(63, 2, 1, 1);
    VerifieAccordValeurAdjectif(nullptr, raison, aucun, 2);
    ASSERT_EQ(Numeros(aucun), V{70});
    EXPECT_EQ(Premiere(aucun)->maCategorie, 384);
    EXPECT_EQ(Accord(aucun)->genre, 2);
    EXPECT_EQ(Texte(aucun),
              "Quand on le place après le nom, \x07\x01 a une valeur d’adjectif; il s’accorde donc en genre et en "
              "nombre avec \x07\x01."_mr);
    SArbre* aucune = Mot(63, 2, 2, 1);
    VerifieAccordValeurAdjectif(nullptr, raison, aucune, 2);
    EXPECT_TRUE(Numeros(aucune).empty());
}

// An epithet of an exclamation: gravity 0 and the imperative text when it
// may be read as an imperative and no comma follows; gravity 2 otherwise;
// nothing when it agrees.
TEST_F(AccordsAttributsEtEpithetes, AnEpithetInAnExclamation)
{
    struct Cas {
        const char* quoi;
        bool imperatif;
        bool virgule;
        uint8_t gravite;
    } cas[] = {
        {"no imperative reading", false, false, 2},
        {"an imperative reading", true, false, 0},
        {"an imperative reading before a comma", true, true, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* g = A({.categorie = 45, .debut = 0, .genre = 1, .nombre = 2}, 0, 0, false);
        SArbre* d = N<MotAccordEtLectures>({.categorie = 51, .debut = 1, .genre = 2, .nombre = 1});
        if (c.virgule) d->MetsMarques(0x100000);
        if (c.imperatif) {
            SArbre* verbe = N({.categorie = 151, .debut = 1, .modes = 8});
            static_cast<MotAccordEtLectures*>(d->DonneNoyau())->AjouteAutre(verbe->DonneNoyau());
        }
        VerifieAccordEpitheteExclamation(nullptr, g, d, 0);
        ASSERT_EQ(Numeros(d), V{70});
        EXPECT_EQ(Premiere(d)->maGravite, c.gravite);
        EXPECT_EQ(Premiere(d)->maCategorie, 482);
        if (c.gravite == 0) {
            EXPECT_EQ(Texte(d),
                      "S’il ne s’agit pas d’un ordre (verbe à l’impératif), mais plutôt d’une exclamation, alors "
                      "\x07\x11 doit s’accorder avec \x07\x06 ou doit rester invariable."_mr);
        }
    }
    SArbre* g = A({.categorie = 45, .debut = 0, .genre = 1, .nombre = 2}, 0, 0, false);
    SArbre* d = Mot(51, 1, 1, 2);
    VerifieAccordEpitheteExclamation(nullptr, g, d, 0);
    EXPECT_TRUE(Numeros(d).empty());
}

// The logical attribute agrees with the governor's features for agreement,
// except under lexeme 711.
TEST_F(AccordsAttributsEtEpithetes, ALogicalAttribute)
{
    for (const int lexie : {0, 711}) {
        SCOPED_TRACE(lexie);
        SArbre* g = A({.categorie = 45, .lexie = lexie, .debut = 0, .genre = 2, .nombre = 2}, 2, 2, false);
        SArbre* d = A({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1}, 1, 1, true);
        VerifieAccordAttributLogique(nullptr, g, d, 0);
        EXPECT_EQ(Numeros(d), lexie == 0 ? V{70} : V{});
        if (lexie == 0) {
            EXPECT_EQ(Premiere(d)->maCategorie, 378);
        }
    }
}

// «seul» meaning «seulement»: 70 of category 346, 348 for a coordination of
// kind 4, 349 for one of kind 8; nothing under an amount of money marked
// 0x400.
TEST_F(AccordsAttributsEtEpithetes, SeulMeaningSeulement)
{
    SArbre* mere = A({.categorie = 45, .debut = 1, .genre = 2, .nombre = 1}, 0, 0, false);
    SArbre* seul = Mot(51, 0, 1, 1);
    VerifieAccordSensSeulement(nullptr, mere, seul, 0);
    ASSERT_EQ(Numeros(seul), V{70});
    EXPECT_EQ(Premiere(seul)->maCategorie, 346);
    EXPECT_EQ(Accord(seul)->genre, 2);
    EXPECT_EQ(Texte(seul),
              "Bien qu’il ait ici le sens de l’adverbe «seulement», \x07\x06 reste un adjectif et s’accorde avec "
              "\x07\x06, qu’il modifie."_mr);

    for (const uint16_t sorte : {157, 164}) {
        SCOPED_TRACE(sorte);
        SArbre* a = A({.categorie = 45, .debut = 1, .genre = 2, .nombre = 1}, 0, 0, false);
        SArbre* b = A({.categorie = 45, .debut = 3, .genre = 2, .nombre = 1}, 0, 0, false);
        SArbre* coordination = noeuds_essai::CoordinationConstruite(tas, a, F(sorte, 2), b);
        SArbre* s = Mot(51, 0, 1, 1);
        VerifieAccordSensSeulement(nullptr, coordination, s, 0);
        ASSERT_EQ(Numeros(s), V{70});
        EXPECT_EQ(Premiere(s)->maCategorie, sorte == 157 ? 348 : 349);
    }

    SArbre* somme = A({.categorie = 45, .debut = 1, .genre = 2, .nombre = 1}, 0, 0, false);
    somme->MetsMarques(0x400);
    Avec(somme, F(71, 2), 184, 2);
    SArbre* s = Mot(51, 0, 1, 1);
    VerifieAccordSensSeulement(nullptr, somme, s, 0);
    EXPECT_TRUE(Numeros(s).empty());
}

// The real subject's entry settles nothing and raises nothing.
TEST_F(AccordsAttributsEtEpithetes, TheRealSubjectOnlyTests)
{
    SArbre* g = Mot(151, 0, 3, 3, 557);
    SArbre* d = Mot(45, 1, 2, 2);
    TesteSujetReelLexie557(nullptr, g, d, 0);
    EXPECT_TRUE(Numeros(g).empty());
    EXPECT_TRUE(Numeros(d).empty());
    EXPECT_EQ(Accord(g)->nombreAccord, 0);
    EXPECT_EQ(Accord(d)->genreAccord, 0);
}

}  // namespace
