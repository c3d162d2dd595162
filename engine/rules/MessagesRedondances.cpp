// The shared redundancy, mood and style messages
// (AccordsEtMessagesPartages.h).

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/donnees/TextesRedondances.h"
#include "engine/words/contexte/typContexte.h"

namespace {

using outils_noeud::AvecNoyau;
using outils_noeud::AvecNoyaux;

// n must have passed AvecNoyau or AvecNoyaux, since it is dereferenced here.
const void* D(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

}  // namespace

void SignaleRedondancePossibilite(SArbre* a, SArbre* b, bool doute)
{
    if (!AvecNoyaux(a, b)) return;
    typContexte contexte;
    // The doubtful case has its own text and its own catalogue entry; both are raised on b and
    // cite b before a.
    if (doute) {
        ComposePossibiliteRedondanteDouteuse(contexte, D(b), D(a));
        SignaleAvecValeurs(b, kPossibiliteRedondanteDouteuse, contexte);
    } else {
        ComposePossibiliteRedondante(contexte, D(b), D(a));
        SignaleAvecValeurs(b, kPossibiliteRedondante, contexte);
    }
}

void SignaleRedondanceContrainte(SArbre* a, SArbre* b, bool groupe)
{
    if (!AvecNoyaux(a, b)) return;
    typContexte contexte;
    // A group is reported whatever the category of b. Otherwise b must be of category 4, and the
    // function ends in silence if it is not.
    if (groupe) {
        ComposeContrainteRedondanteGroupe(contexte, D(a), D(b));
        SignaleAvecValeurs(a, kContrainteRedondanteGroupe, contexte);
        return;
    }
    if (!outils_noeud::EstCategorie(b, 4)) return;
    ComposeContrainteRedondante(contexte, D(a), D(b));
    SignaleAvecValeurs(a, kContrainteRedondante, contexte);
}

void SignaleCouleurRedondante(SArbre* a, SArbre* b)
{
    if (!AvecNoyaux(a, b)) return;
    typContexte contexte;
    // The text cites b on both sides of a, but a is the node the message is raised on.
    ComposeCouleurRedondante(contexte, D(b), D(a), D(b));
    SignaleAvecValeurs(a, kCouleurRedondante, contexte);
}

void SignaleAutantDevantAdjectif(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    typContexte contexte;
    // The text is fixed and cites no word; the node only tells where the message is raised.
    ComposeAutantDevantAdjectif(contexte);
    SignaleAvecValeurs(noeud, kAutantDevantAdjectif, contexte);
}
