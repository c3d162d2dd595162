/*
 * Runs a cascade of refusals on the pair A and B, then asks B for a positive reason to be
 * admitted, then looks at B's right children. The weighing follows these tests, so a pair they
 * refuse never reaches it. The head word's category (EstCategorie) and the node's own category
 * (DonneCategorie) are distinct readings, and both are used here.
 */
#include "engine/rules/conditions/AdmissionComparatif.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: Mot::EstEnumere529 is
// Mot::ANiveau1A4; "another reading" is one over the head word's span
// (SArbre::AAutreLectureMemeEtendue).

namespace {

using outils_noeud::ATrait;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;

// Step 9 of the cascade: whether B, by its traits, class and introducer,
// goes on to the test of its right children.
bool ComparatifAdmisParB(SArbre* a, SArbre* b, bool introduit921)
{
    // The routes are alternatives: one that fails falls through to the next, and B is refused when
    // none holds.
    if (ATrait(b, 1026) || ATrait(b, 1027)) return true;
    if (EstCategorieDeClasse(b->DonneCategorie(), 586)) {
        const Mot* mb = b->DonneNoyau();
        // Within class 586, a head word of category 156 needs more: a comma before B, and A at the
        // end or followed by a comma.
        if (!EstCategorie(b, 156)) return true;
        if (EstPrecedeDeVirgule(b) && EstEnFinOuSuiviDeVirgule(a) && mb != nullptr && !mb->ANiveau1A4()) return true;
    }
    if (introduit921 && b->DonneFilsGaucheDeFonction(148) != nullptr) return true;
    const uint16_t categorie = b->DonneCategorie();
    return (categorie == 4 || categorie == 43) && ATrait(b, 1256);
}

}  // namespace

bool AdmetComparatif(SArbre* a, SArbre* b, bool pondere)
{
    if (a == nullptr || b == nullptr) return false;
    if (EstLexie(a, 1020) || EstLexie(a, 813) || !SansMarques18F00000(a) || a->DonneCategorie() == 456) return false;
    if (a->DonneFilsDroitDeFonction(fonction::correlatifComparatif) != nullptr && EstLexie(b, lexie::non)) return false;
    if (EstLexie(b, 813) && (a->DonneCategorie() == 338 || a->DonneCategorie() == 376)) return false;
    SArbre* degre = a->DonneFilsGaucheDeFonction(216);
    // The adverb is refused just for its place: the same B elsewhere than immediately before A's
    // child 216 goes on to the tests below.
    if (EstCategorie(b, 35) && ATrait(b, 1043) && ATrait(degre, 1014) && b->EstImmediatementAvant(degre)) return false;
    if (EstCategorie405Lexie237Introduit(a) || EstPronomIndefiniATrait1431_1433_1445(a) ||
        EstComplementAdverbe35Admis(a, b))
        return false;
    if (EstCategorie(b, 173) && a->UnFilsSatisfaitAvecCode(&EstFonction19Conjonction173, 0)) return false;
    // A marked B is still accepted when a left child 148 introduces it.
    if (!SansMarques18F00000(b) && b->DonneFilsGaucheDeFonction(148) == nullptr) return false;
    if ((a->DonneCategorie() == 109 || a->DonneCategorie() == 112) && !a->SansFilsSignificatif(false)) return false;
    const bool introduit921 = b->IntroducteurEstLexie(921);
    if (!ComparatifAdmisParB(a, b, introduit921)) return false;
    // An introducer of lexeme 921 spares B the test of its right children. Without it, a child
    // handed back through `pause` still refuses B of category 35 or 4.
    if (!introduit921) {
        SArbre* pause = nullptr;
        if (!b->FonctionsFilsDroitsParmi(&pause, nullptr, false, 294)) return false;
        if (pause != nullptr && (b->DonneCategorie() == 35 || b->DonneCategorie() == 4)) return false;
    }
    if (pondere) {
        PrepareRetraitMarque80SiLexie874(a, b);
        PondereCandidat(75, a->DonneCategorie() == 286 && EstCategorieDeClasse(b->DonneCategorie(), 586));
    }
    // Trait 1026 or a left child 148 exempts B from this stricter case.
    if ((EstCategorie(b, 35) || EstCategorie(b, 21)) && ATrait(b, 1027) && !ATrait(b, 1026) &&
        b->DonneFilsGaucheDeFonction(148) == nullptr) {
        if (EstLexie(b, 419) || b->EstEnDebutDePhrase()) return false;
        // The flag itself is the condition, so an unweighted call passes through here without
        // touching the candidate.
        PondereCandidat(75, pondere);
    }
    if (!pondere) return true;
    // The answer is already settled at this point; a conjunction reading of B lowers the weight
    // but does not refuse.
    PondereCandidat(
        65, a->DonneCategorie() == 469 && lectures_noeud::AutreEtendue<&MotEstConjonction17SansTrait1223a1227>(b));
    return true;
}
