// The weight of an epithet link that reads the other readings of the
// sentence, on hand-written sentences: a noun without determiner that may
// also be an uncorrected adverb, and an epithet that may also be the
// lexeme 763 before a node of category 420.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/PonderationsDeterminantEpithete.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

class PonderationEpitheteLectures : public NoeudsLecturesEssai {
protected:
    // The weight of `g` once the link of `d` under it is weighed, `g` at
    // weight 128 first; whether the link was rejected goes to `rejette`.
    int PoidsApres(SArbre* g, SArbre* d, bool& rejette)
    {
        g->MetsPoids(128);
        typCadreNoeud haut{nullptr, g, 0, 0};
        typCadreNoeud lien{&haut, d, 137, 0};
        rejette = false;
        PondereLienEpithete(&lien, g, d, true, rejette);
        return g->DonnePoids();
    }
};

// «bien blanches»: the noun «bien» (masculine singular, no determiner)
// with a plural feminine epithet. An adverb reading of trait 374 of the
// same word halves the link's weight, unless the lexical stage marked its
// form corrected; without the trait, or when the pair agrees, nothing is
// weighed.
TEST_F(PonderationEpitheteLectures, ANounThatMayBeAnAdverbOfTrait374)
{
    enum class Autre { Aucune, Adverbe374, AdverbeSansTrait, Adverbe374Corrige };
    struct Cas {
        const char* nom;
        Autre autre;
        bool accorde;
        int poids;
    };
    const Cas cas[] = {
        {"no other reading", Autre::Aucune, false, 128},
        {"adverb of trait 374", Autre::Adverbe374, false, 64},
        {"adverb without the trait", Autre::AdverbeSansTrait, false, 128},
        {"adverb of trait 374, corrected", Autre::Adverbe374Corrige, false, 128},
        {"adverb of trait 374, agreeing pair", Autre::Adverbe374, true, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<LectureEcrite> l = {{.debut = 0, .categorie = 45, .forme = "bien", .genre = 1, .nombre = 1}};
        if (c.autre != Autre::Aucune)
            l.push_back({.debut = 0,
                         .categorie = 35,
                         .forme = "bien",
                         .traits = c.autre == Autre::AdverbeSansTrait ? std::vector<TraitLexie>{}
                                                                      : std::vector<TraitLexie>{T(374)}});
        l.push_back({.debut = 1,
                     .categorie = 51,
                     .forme = "blanches",
                     .genre = static_cast<uint16_t>(c.accorde ? 1 : 2),
                     .nombre = static_cast<uint16_t>(c.accorde ? 1 : 2)});
        const std::vector<MotPhrase*> m = Phrase(l);
        if (c.autre == Autre::Adverbe374Corrige) m[1]->MarqueFormeCorrigee(false);
        SArbre* g = Noeud(m[0]);
        SArbre* d = Noeud(m.back());
        bool rejette = true;
        EXPECT_EQ(PoidsApres(g, d, rejette), c.poids);
        EXPECT_FALSE(rejette);
    }
}

// «chat noirs X»: an epithet that may also be the lexeme 763, whose first
// right child opens on a node of category 420, or with the noun's right
// child of function 87 of category 420 right after the epithet: each halves
// the link's weight, both quarter it; without the reading of lexeme 763
// neither is weighed.
TEST_F(PonderationEpitheteLectures, ANodeOfCategory420AfterAnEpithetThatMayBeLexeme763)
{
    struct Cas {
        const char* nom;
        bool lexie763;
        bool sousEpithete;
        bool sousNom87;
        int poids;
    };
    const Cas cas[] = {
        {"under the epithet", true, true, false, 64},
        {"under the noun as function 87", true, false, true, 64},
        {"both", true, true, true, 32},
        {"neither", true, false, false, 128},
        {"both, no reading of lexeme 763", false, true, true, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<LectureEcrite> l = {
            {.debut = 0, .categorie = 45, .forme = "chat", .genre = 1, .nombre = 1},
            {.debut = 1, .categorie = 51, .forme = "noirs", .genre = 1, .nombre = 2},
        };
        if (c.lexie763) l.push_back({.debut = 1, .categorie = 35, .forme = "noirs", .lexie = 763});
        l.push_back({.debut = 2, .categorie = 45, .forme = "jour"});
        const std::vector<MotPhrase*> m = Phrase(l);
        SArbre* g = Noeud(m[0]);
        SArbre* d = Noeud(m[1]);
        if (c.sousEpithete) d = Attache(d, Noeud(m.back(), 420), 82);
        if (c.sousNom87) g = Attache(g, Noeud(m.back(), 420), 87);
        bool rejette = true;
        EXPECT_EQ(PoidsApres(g, d, rejette), c.poids);
        EXPECT_FALSE(rejette);
    }
}

}  // namespace
