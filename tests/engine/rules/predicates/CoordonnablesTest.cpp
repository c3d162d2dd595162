// Which nodes may be conjuncts: the test by the node's category, asked of
// every category against the test written with its lists of codes.

#include "engine/rules/predicates/Coordonnables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "engine/parse/SArbre.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsGauche;
using outils_noeud::Parmi;

// The test as it was written, its categories in lists walked one by one.
bool PeutEtreCoordonneParListes(SArbre* noeud, bool strict)
{
    // Refused before the head word and the category are read from the node.
    if (noeud == nullptr) return false;
    const Mot* mot = noeud->DonneNoyau();
    const uint16_t c = noeud->DonneCategorie();
    if (EstLexie(noeud, lexie::celui)) return true;
    if (DeClasse(noeud, 633) || DeClasse(noeud, 632) || DeClasse(noeud, 638) || DeClasse(noeud, 585)) return true;
    if (EstCategorie(noeud, 21)) return true;
    if (DeClasse(noeud, 634) || DeClasse(noeud, 636)) return true;
    // A node without a head word passes here: only a head word that carries mark 315 keeps class
    // 642 out.
    if (DeClasse(noeud, 642) && (mot == nullptr || !mot->EstMarque315())) return true;
    if (DeClasse(noeud, 622)) return true;
    if (DeClasse(noeud, 604) && !DeClasse(noeud, 615)) return true;
    if (Parmi(c, {1,   4,   12,  14,  36,  41,  63,  64,  70,  71,  100, 112, 224, 230,
                  287, 291, 319, 370, 372, 384, 390, 403, 405, 420, 424, 427, 469}))
        return true;
    // The only place where strict counts: these eight categories are conjuncts only in the loose
    // reading. The tests above have already returned true whatever strict is.
    if (Parmi(c, {53, 94, 108, 131, 133, 148, 512, 528})) return !strict;
    if (c == 205) return false;
    if (c == 273) {
        SArbre* k = FilsGauche(noeud, 143);
        // The left child 143 must be of category 120 before its own left child 234 is looked for.
        return EstCategorie(k, 120) && FilsGauche(k, 234) != nullptr;
    }
    return c == 151;
}

// Adds nothing to its base but a suite name, which must not also occur under
// tests/engine/predicates (see DossiersPredicats).
class Coordonnables : public TetesEssai {};

TEST_F(Coordonnables, EveryCategoryIsAConjunctAsByTheListsOfCodes)
{
    int acceptes = 0;
    for (uint16_t categorie = 0; categorie < 1100; ++categorie) {
        for (uint16_t motCategorie : {45, 151, 21}) {
            for (int lexie : {0, static_cast<int>(lexie::celui)}) {
                SArbre* n = N({.categorie = motCategorie, .lexie = lexie, .categorieArbre = categorie});
                // Category 0 is set again on the built node, so this case does not depend on how N
                // treats a zero categorieArbre.
                if (categorie == 0) n->MetsCategorie(0);
                for (bool strict : {false, true}) {
                    const bool attendu = PeutEtreCoordonneParListes(n, strict);
                    EXPECT_EQ(PeutEtreCoordonne(n, strict), attendu)
                        << categorie << " " << motCategorie << " " << lexie << " " << strict;
                    acceptes += attendu ? 1 : 0;
                }
            }
        }
    }
    // Both answers are met.
    EXPECT_GT(acceptes, 0);
    // 1100 categories by 3 word categories, 2 lexemes and 2 values of strict make 13200 checks.
    // The half with lexie::celui is accepted throughout, so this bound holds only if some node of
    // lexeme 0 is refused.
    EXPECT_LT(acceptes, 1100 * 3 * 2 * 2);
    // A group 273 whose left complement 143 has a head word 120 with a left
    // 234.
    SArbre* k = Avec(N({.categorie = 120, .debut = 1}), F(45, 0), 234, 1);
    // The nodes of the loop have no children, so the accepting side of the 273 branch needs this
    // one, built with its children at tokens 0 and 1 before the head at 2.
    SArbre* groupe = Avec(N({.categorie = 45, .debut = 2, .categorieArbre = 273}), k, 143, 1);
    for (bool strict : {false, true}) {
        // Stated outright, since the comparison below would also pass if both tests refused the
        // group.
        EXPECT_TRUE(PeutEtreCoordonne(groupe, strict));
        EXPECT_EQ(PeutEtreCoordonne(groupe, strict), PeutEtreCoordonneParListes(groupe, strict));
    }
}

}  // namespace
