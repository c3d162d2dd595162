// The gender and number agreement of an element with a noun on fixture
// nodes: what it accepts, refuses and weighs, by the masks of the element,
// the noun and the following node.

#include "engine/predicates/PoidsAccordPronoms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

class PoidsAccordPronoms : public TetesEssai {
protected:
    PoidsAccordPronoms() : candidat(DonneCandidatCourant()) { candidat->Reinitialise(); }

    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
    CandidatArbre* candidat;
};

struct GenreNombre {
    uint16_t genre, nombre;
};

TEST_F(PoidsAccordPronoms, TheMasksOfTheThreeNodesDecide)
{
    const uint8_t p90 = PoidsPondere(128, 90), p95 = PoidsPondere(128, 95);
    struct Cas {
        const char* quoi;
        GenreNombre p, n, v;
        bool strict;
        bool attendu;
        uint8_t poids;
    } cas[] = {
        // G and N false, H true, T false.
        {"a feminine element against everything but v: refused", {2, 1}, {1, 2}, {2, 1}, false, false, 128},
        {"a plural element against everything but v: refused", {1, 2}, {2, 1}, {1, 2}, false, false, 128},
        {"a masculine singular element against everything but v: 90", {1, 1}, {2, 2}, {1, 1}, false, true, p90},
        {"the same, strict and unlinked: refused", {1, 1}, {2, 2}, {1, 1}, true, false, 128},
        // G and N true.
        {"agreeing with the noun, not with v", {1, 1}, {1, 1}, {2, 2}, false, true, 128},
        {"agreeing with both", {1, 1}, {1, 1}, {1, 1}, false, true, 128},
        // G true, N false, H true, T false: a plural element weighs 95.
        {"the noun's gender, v's number", {1, 2}, {1, 1}, {1, 2}, false, true, p95},
        {"the noun's gender, v's number, strict and unlinked", {1, 2}, {1, 1}, {1, 2}, true, false, 128},
        // G true, N false, H false: accepted.
        {"the noun's gender, no number in common", {1, 1}, {1, 2}, {2, 2}, false, true, 128},
        // Nothing in common with the noun, nor v's gender: 95.
        {"a feminine plural against masculine singulars", {2, 2}, {1, 1}, {1, 1}, false, true, p95},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        SArbre* p = N({.categorie = 51, .debut = 1, .genre = c.p.genre, .nombre = c.p.nombre});
        SArbre* n = N({.debut = 0, .genre = c.n.genre, .nombre = c.n.nombre});
        SArbre* v = N({.debut = 2, .genre = c.v.genre, .nombre = c.v.nombre});
        EXPECT_EQ(AccordGenreNombreAdmisOuPondere(p, n, v, c.strict), c.attendu);
        EXPECT_EQ(candidat->facteurPoids, c.poids);
    }
}

TEST_F(PoidsAccordPronoms, AVerbalOrExemptNodeIsNeverRefused)
{
    // An element sharing nothing with the noun and its masks with v:
    // refused when v is a plain node.
    auto p = [&] { return N({.categorie = 51, .debut = 1, .genre = 2, .nombre = 2}); };
    auto n = [&] { return N({.debut = 0, .genre = 1, .nombre = 1}); };
    struct Cas {
        const char* quoi;
        tetes_essai::Tete v;
    } cas[] = {
        {"a verb", {.categorie = 151, .debut = 2, .genre = 2, .nombre = 2}},
        {"node category 404", {.debut = 2, .genre = 2, .nombre = 2, .categorieArbre = 404}},
        {"node category 250", {.debut = 2, .genre = 2, .nombre = 2, .categorieArbre = 250}},
        {"an interjection", {.categorie = 1, .debut = 2, .genre = 2, .nombre = 2}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        for (bool strict : {false, true}) {
            candidat->Reinitialise();
            EXPECT_TRUE(AccordGenreNombreAdmisOuPondere(p(), n(), N(c.v), strict));
            EXPECT_EQ(candidat->facteurPoids, 128);
        }
    }
    EXPECT_FALSE(AccordGenreNombreAdmisOuPondere(p(), n(), N({.debut = 2, .genre = 2, .nombre = 2}), false));
    EXPECT_FALSE(AccordGenreNombreAdmisOuPondere(nullptr, n(), N({.categorie = 151}), false));
    EXPECT_FALSE(AccordGenreNombreAdmisOuPondere(p(), n(), nullptr, false));
}

TEST_F(PoidsAccordPronoms, TheSettlingNodeReplacesANounOfBothGenders)
{
    // A noun of both genders settled feminine by s: a masculine element no
    // longer shares its gender.
    SArbre* p = N({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1});
    SArbre* n = N({.debut = 0, .genre = 3, .nombre = 1});
    SArbre* v = N({.debut = 2, .genre = 1, .nombre = 1});
    EXPECT_TRUE(AccordGenreNombreAdmisOuPondere(p, n, v, false));
    EXPECT_EQ(candidat->facteurPoids, 128);
    candidat->Reinitialise();
    // G false, N true, H true, T false: G differs from N, not strict, a
    // noun of both genders: 90.
    EXPECT_TRUE(AccordGenreNombreAdmisOuPondere(p, n, v, false, N({.genre = 2, .nombre = 1})));
    EXPECT_EQ(candidat->facteurPoids, PoidsPondere(128, 90));
}

// A lexeme of the gender code given, whose lemma is its written form.
class LexieGenree : public LexieEssaiMot {
public:
    LexieGenree(Tas* tas, int genre, const char* lemme) : LexieEssaiMot(tas, 51), monGenre(genre), monLemme(lemme)
    {
        maForme = monLemme.data();
    }
    int DonneGenre() const override { return monGenre; }

private:
    int monGenre;
    std::string monLemme;
};

// G false and N true, H true and T false, not strict, the noun of one gender
// and one number: the element is accepted as it is when its form stays the
// same between its own pair and the noun's, at 95 when it changes; an
// element without morphology never changes.
TEST_F(PoidsAccordPronoms, AnElementWhoseFormChangesWeighs95)
{
    const uint8_t p95 = PoidsPondere(128, 95);
    const struct {
        const char* quoi;
        int genreLexie;
        const char* lemme;
        uint8_t poids;
    } cas[] = {
        {"an epicene adjective", 0, "jeune", 128},
        {"a feminine that sounds the same", 20, "noir", 128},
        {"a feminine that changes", 20, "petit", p95},
        {"a masculine only", 21, "grand", p95},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        LexieGenree lexie(&tas, c.genreLexie, c.lemme);
        auto* mot = new (&tas) Mot_AvecMorpho();
        mot->InitialiseAvecMorpho(1, 2, c.lemme, c.lemme, static_cast<int32_t>(std::strlen(c.lemme)), 0, &lexie, 1, 1);
        auto* p = new (&tas) SArbre(mot, &tas);
        SArbre* n = N({.debut = 0, .genre = 2, .nombre = 1});
        SArbre* v = N({.debut = 2, .genre = 1, .nombre = 1});
        EXPECT_TRUE(AccordGenreNombreAdmisOuPondere(p, n, v, false));
        EXPECT_EQ(candidat->facteurPoids, c.poids);
    }
    candidat->Reinitialise();
    EXPECT_TRUE(AccordGenreNombreAdmisOuPondere(N({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1}),
                                                N({.debut = 0, .genre = 2, .nombre = 1}),
                                                N({.debut = 2, .genre = 1, .nombre = 1}), false));
    EXPECT_EQ(candidat->facteurPoids, 128);
}

}  // namespace
