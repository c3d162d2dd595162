// The rules keyed by function on the number of the words around pronouns
// and distributives: a pronoun that shows there are several persons or
// things, the complement of function 177, the complement of a pronoun or a
// numeral where «parmi» is implied («deux de mes amis», «certains des
// élèves»), and an adjective after a distributive word.

#include <cstdint>

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/predicates/mots/ReglagesForces.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/donnees/UsageEtIntroducteurs.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using namespace outils_noeud;

namespace {

const void* Designe(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

bool EstLexie882Ou1167(SArbre* n)
{
    return EstLexie(n, lexie::nousTonique) || EstLexie(n, lexie::vousTonique);
}

// The determiner of the noun, or of one of the conjuncts of a
// coordination, is a possessive (trait 1072 of value 32).
bool DeterminantPossessifDansUnConjoint(SArbre* d)
{
    // For a coordination, one conjunct with a possessive determiner is enough. Conjuncts are
    // numbered from 1, hence the inclusive bound of the loop.
    Coordonnant* c = CommeCoordination(d);
    if (c == nullptr) return DeterminantATrait1072Valeur32(d);
    for (int i = 1; i <= c->DonneNbCoordonnes(); ++i)
        if (DeterminantATrait1072Valeur32(c->DonneNiemeCoordonne(i))) return true;
    return false;
}

// The complement whose plural the pronoun or numeral implies: a personal
// or demonstrative pronoun, or a noun determined by a possessive.
bool ComplementAuPlurielImplique(SArbre* d)
{
    // Category 407 with 109 or 120 qualifies without looking at determiners. Category 412, or 407
    // with 45, also needs the possessive, so a noun without one does not have its plural implied.
    const uint16_t k = d->DonneCategorie();
    if (k == 407 && (EstCategorie(d, 109) || EstCategorie(d, 120))) return true;
    return (k == 412 || (k == 407 && EstCategorie(d, 45))) && DeterminantPossessifDansUnConjoint(d);
}

}  // namespace

void VerifiePlurielImpliqueParPronom(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant,
                                     uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    bool genreChange = false;
    // Gender is handled before number and raises its own detection, so one pair of words may be
    // reported for both.
    VerifieGenresCompatibles(dependant, gouverneur, false, genreChange);
    if (genreChange) SignaleDesaccord(dependant, gouverneur, 1, 14, 37, 402);
    typContexte c;
    // These two pronouns go through ImposePlurielNecessaire. Any other governor is changed and
    // reported only when it is definitely singular; an open one (3) is left as it is.
    if (EstLexie882Ou1167(gouverneur)) {
        ImposePlurielNecessaire(gouverneur, 402);
    } else if (gouverneur->DonneNombre() == 1) {
        AccordeEnNombre(gouverneur, 2, false);
        ComposePronomImposePluriel(c, Designe(dependant), Designe(gouverneur));
        SignaleAvecValeurs(gouverneur, kPronomImposePluriel, c);
    }
    // Stricter than the test on the governor: anything other than a definite plural is settled and
    // reported, so a dependant at 3 gets the message too.
    if (dependant->DonneNombre() != 2) {
        AccordeEnNombre(dependant, 2, false);
        typContexte c2;
        ComposePronomToujoursPluriel(c2, Designe(dependant));
        SignaleAvecValeurs(dependant, kPronomToujoursPluriel, c2);
    }
}

void VerifieAccordAvecComplement177(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant,
                                    uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    // False for the two pronouns tested by the helper; the same value is passed to both the number
    // check and the gender check below.
    const bool propres = !EstLexie882Ou1167(gouverneur);
    bool nombreChange = false;
    bool pronomPluriel = false;
    for (uint16_t l : {365, 366, 1167, 1168, 249, 250, 882, 883})
        if (EstLexie(gouverneur, l)) pronomPluriel = true;
    // Before this adjective the listed pronouns are taken as plural, so the plural is imposed on
    // the governor instead of comparing the two words. A singular adjective then goes from 1 to 2
    // and counts as a number change; an open one is left open.
    if (pronomPluriel && EstLexie(dependant, lexie::autreAdjectif)) {
        ImposePlurielNecessaire(gouverneur, 402);
        if (dependant->DonneNombre() == 1) {
            AccordeEnNombre(dependant, 2, false);
            nombreChange = true;
        }
    } else {
        VerifieAccordEnNombre(dependant, gouverneur, propres, nombreChange);
    }
    bool genreChange = false;
    VerifieGenresCompatibles(dependant, gouverneur, propres, genreChange);
    // One detection covers both features. When both changed, it is raised as a gender
    // disagreement, since gender is tested first.
    if (genreChange || nombreChange) SignaleDesaccord(dependant, gouverneur, genreChange ? 1 : 0, 70, 40, 402);
}

void VerifiePlurielParmi(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    // These governors are left out before anything is settled, so neither word changes for them.
    if (EstCategorie(gouverneur, 121) || gouverneur->EstOrdinal() || EstLexie(gouverneur, 944) ||
        EstLexie(gouverneur, 1018))
        return;
    const bool numeral = EstCategorie(gouverneur, 69);
    if (numeral) {
        SArbre* determinant = FilsGauche(dependant, fonction::determinant);
        // A numeral needs a complement whose determiner admits the plural: a determiner at 1 gives
        // 1 & 2 = 0 and ends the rule, while 2 or 3 goes on.
        if (determinant != nullptr && (determinant->DonneNombre() & 2) == 0) return;
        if (determinant == nullptr && EstCategorie(dependant, 68)) return;
        if (FilsGauche(gouverneur, 234) != nullptr) return;
    }
    if (!DeClasse(dependant, 636)) return;
    // Done before the branches below, so a plural cardinal without a determiner is settled
    // whichever path follows.
    if (gouverneur->EstCardinalPluriel() && !gouverneur->ADeterminant()) AccordeEnNombre(gouverneur, 2, true);
    // Other governors take their gender from the complement once it has no singular reading.
    // Before a definite singular, only a category 129 governor of undetermined number is settled:
    // to 2 if the complement has the qualified semantic trait, otherwise to 1. An open complement
    // (3) changes nothing.
    if (!numeral && !EstCategorie(gouverneur, 71) && !EstCategorie(gouverneur, 134)) {
        const uint16_t n = dependant->DonneNombre();
        if ((n & 1) == 0) {
            AccordeGenreEtSignale(gouverneur, dependant, lien);
        } else if (n == 1 && EstCategorie129NombreIndetermine(gouverneur)) {
            const bool plusieurs = Noyau(dependant)->ATraitSemantiqueQualifie(10191, 0);
            AccordeEnNombre(gouverneur, plusieurs ? 2 : 1, false);
        }
        return;
    }
    // The masks must share a gender before the number is explained: 1 and 3 share the masculine,
    // whereas 1 and 2 share nothing and go straight to the gender agreement at the end.
    if ((dependant->DonneGenre() & gouverneur->DonneGenre()) != 0) {
        if (!ComplementAuPlurielImplique(dependant)) {
            AccordeGenreEtSignale(gouverneur, dependant, lien);
            return;
        }
        // A complement already plural is left unexplained: the message
        // would ask for the number it has.
        if (dependant->DonneNombre() != 2) {
            // A complement of fixed number keeps its form but still gets the message; one that can
            // vary is made plural first.
            if (dependant->EstNombreVariable()) AccordeEnNombre(dependant, 2, false);
            typContexte c;
            ComposePlurielSousEntenduParmi(c, Designe(dependant), Designe(gouverneur));
            SignaleAvecValeurs(dependant, kPlurielSousEntenduParmi, c);
        }
    }
    AccordeGenreEtSignale(gouverneur, dependant, lien);
}

void VerifieSingulierDistributif(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant, uint8_t passe)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    // This suggestion depends only on the dependant and the rule level, so it comes before the
    // category filter and can be raised even when the agreement checks below do not run.
    if (ForceOuPermetReglesNiveau1(passe != 0) && EstLexie(dependant, 510)) SignaleRemplacerParChacun(dependant);
    if (!EstCategorie(gouverneur, 51) && !EstCategorie(gouverneur, 208)) return;
    const uint16_t genre = gouverneur->DonneGenre();
    // Only a governor of definite gender can impose it: with the governor at 2 and the dependant
    // at 1 the masks share nothing, and the dependant becomes 2. Gender thus passes from governor
    // to dependant, whereas the number below is corrected on the governor.
    if ((dependant->DonneGenre() & genre) == 0 && (genre == 1 || genre == 2)) {
        AccordeEnGenre(dependant, static_cast<uint8_t>(genre), false);
        SignaleDesaccord(dependant, gouverneur, 1, 14, 37, 346);
    }
    // The positions require the governor to start at or after the end of the dependant. A governor
    // placed before it keeps its plural, and an open one (3) is not touched.
    if (gouverneur->DonneDebutNoyau() >= dependant->DonneFinNoyau() && gouverneur->DonneNombre() == 2) {
        AccordeEnNombre(gouverneur, 1, false);
        typContexte c;
        ComposeSingulierApresDistributif(c, Designe(dependant), Designe(gouverneur));
        SignaleAvecValeurs(gouverneur, kSingulierApresDistributif, c);
    }
}
