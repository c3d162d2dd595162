// The checks on the root of a sentence once the rules keyed by function have
// run: the check of the first word of a sentence that ends in punctuation
// and does not open with a title, a heading or a presentative, and the
// advice on an infinitive in -er whose subject seems to be «vous».

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/VerbeEnErAvecVous.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"

namespace {

bool EstFonction51Ou135(SArbre* /*fils*/, uint16_t fonction)
{
    return fonction == fonction::incise || fonction == fonction::marqueDeListe;
}

// «Si vous est le sujet de placer, celui-ci devrait se terminer par «-ez»
// plutôt que par «-er».», an advice (gravity 0).
void SignaleVerbeEnErAvecVous(SArbre* racine)
{
    typContexte contexte;
    contexte.AjouteTexte("Si \vGvous\vg est le sujet de ");
    contexte.AjouteMot(racine->DonneNoeudDesFils(), 1);
    contexte.AjouteTexte(", celui-ci devrait se terminer par «-ez» plutôt que par «-er»."_mr);
    racine->SignaleDetection(12, 0, 131, &contexte, 149, 1, 0);
}

}  // namespace

void VerifiePhraseEntiere(SArbre* racine)
{
    if (racine == nullptr || racine->DonneNoyau() == nullptr) return;
    if (racine->DernierNoeudSatisfait(&NoeudFinitParPonctuation) && racine->DonneFilsGaucheDeFonction(231) == nullptr &&
        racine->ChercheFilsGaucheEnProfondeur(&EstFonction51Ou135) == nullptr)
        racine->VerifiePremierMot(0);
    if (EstVerbeEnErAvecVous(racine)) SignaleVerbeEnErAvecVous(racine);
}
