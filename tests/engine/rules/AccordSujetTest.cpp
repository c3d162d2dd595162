// The subject and verb agreement rule on fixture nodes: a verb whose head
// word has trait 1280 is never checked.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

class AccordSujet : public PremierParcoursEssai {};

// «Le chat dorment»: a plural verb of the third person after a singular
// noun subject with its article. Without the trait the rule settles the
// pair (the verb or the subject changes number); with trait 1280 on the
// verb's head word nothing is weighed, settled or raised.
TEST_F(AccordSujet, AVerbOfTrait1280IsNotChecked)
{
    for (bool trait : {false, true}) {
        SCOPED_TRACE(trait ? "trait 1280" : "no trait");
        SArbre* chat = A({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1, .personnes = 4, .forme = "chat"});
        Avec(chat, A({.categorie = 53, .debut = 0, .genre = 1, .nombre = 1, .forme = "le"}), 110);
        SArbre* v = A({.categorie = 151,
                       .traits = trait ? std::vector<TraitLexie>{T(1280)} : std::vector<TraitLexie>{},
                       .debut = 2,
                       .nombre = 2,
                       .personnes = 4,
                       .modes = 1,
                       .temps = 1,
                       .forme = "dorment"},
                      0, 0, true);
        Avec(v, chat, 270);
        v->MetsPoids(128);
        const typCadreNoeud racine{nullptr, v, 0, 0};
        const typCadreNoeud lien{&racine, chat, 270, 0};
        VerifieAccordSujet(&lien, v, chat, 1);
        const bool change = v->DonneNombre() != 2 || chat->DonneNombre() != 1 || !Numeros(v).empty() ||
                            !Numeros(chat).empty() || v->DonnePoids() != 128;
        EXPECT_EQ(change, !trait);
    }
}

}  // namespace
