// The rules on the element compared to (238: the neutral agreement of a
// few compared words, «préférer … que») and on the word that «vers»
// modifies (16: a word of exactness or of approximation).

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/rules/AccordAdjectifNom.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/donnees/AccordAdjectifs.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::DeClasse;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;

namespace {

// «tel», «nécessaire»-like compared words take the neutral masculine
// singular.
void AccordeAuNeutre(SArbre* d)
{
    // Bit 1 of each mask stands for the singular or the masculine. If either is lacking, the
    // service changes the word and a report follows only when something changed. If both are
    // present, a mask of 3 is merely narrowed to 1: number 3 with gender 1 narrows the number
    // alone, and nothing is reported here.
    if ((d->DonneNombre() & 1) == 0 || (d->DonneGenre() & 1) == 0) {
        bool genreChange = false;
        bool nombreChange = false;
        DonneServicesReglesPhrase().RendsSingulierMasculin(d, genreChange, nombreChange);
        if (genreChange || nombreChange) SignaleNeutreConstructionImpersonnelle(d);
        return;
    }
    if (d->DonneNombre() == 3) AccordeEnNombre(d, 1, false);
    if (d->DonneGenre() == 3) AccordeEnGenre(d, 1, false);
}

void SignalePreferer(SArbre* noeud, const ValeursDetection& v, void (*compose)(typContexte&))
{
    typContexte c;
    compose(c);
    SignaleAvecValeurs(noeud, v, c);
}

}  // namespace

void VerifieComparaison(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyau(gouverneur) || !AvecNoyau(dependant)) return;
    // A dependant of class 632 is settled here and returns, so the tests on «préférer» below see
    // only the other dependants.
    if (DeClasse(dependant, 632)) {
        if (ATrait(dependant, 1290) || EstLexie(dependant, 973) || EstLexie(dependant, lexie::necessaire)) {
            AccordeAuNeutre(dependant);
        } else {
            // The call needs this output flag, but its result is not used here.
            bool signale = false;
            VerifieAccordElementsComparaison(dependant, gouverneur, lien, signale);
        }
        return;
    }
    if (!EstLexie(gouverneur, lexie::preferer)) return;
    SArbre* complement = Fils(gouverneur, fonction::objetDirect);
    if (!AvecNoyau(complement)) return;
    // An object that is not a verb is reported on «préférer» itself, and only when it is of class
    // 633.
    if (!complement->EstVerbe()) {
        if (DeClasse(complement, 633)) SignalePreferer(gouverneur, kPrefererQue, &ComposePrefererQue);
        return;
    }
    // The modes of the object must be exactly 16, with no other reading left. The dependant must
    // be a verb too, either of category 424 whatever its modes, or of category 151 with modes
    // exactly 16.
    const uint16_t categorie = dependant->DonneCategorie();
    if (complement->DonneModes() != 16 || !dependant->EstVerbe() ||
        !(categorie == 424 || (categorie == 151 && dependant->DonneModes() == 16)))
        return;
    // The report goes on the correlative, so without one at the right nothing is said.
    if (SArbre* r = FilsDroit(gouverneur, fonction::correlatifComparatif); AvecNoyau(r))
        SignalePreferer(r, kPrefererQueInfinitif, &ComposePrefererQueInfinitif);
}

void VerifieVers(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyau(gouverneur) || !AvecNoyau(dependant) || !gouverneur->IntroducteurEstLexie(lexie::vers)) return;
    typContexte c;
    // Exactness is tested first: a word bearing both traits gets that message alone.
    if (ATrait(dependant, 1021)) {
        ComposeVersExactitude(c, dependant->DonneNoeudDesFils());
        SignaleAvecValeurs(dependant, kVersExactitude, c);
    } else if (ATrait(dependant, 1295)) {
        ComposeVersApproximation(c, dependant->DonneNoeudDesFils());
        SignaleAvecValeurs(dependant, kVersApproximation, c);
    }
}
