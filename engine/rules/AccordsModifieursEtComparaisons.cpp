// The rules keyed by function that make a modifier agree with the word it
// modifies or the subject it stands for: an emphatic word and its repeated
// form (291), «tous» before a numeral (289), the attribute of an elliptic
// construction (279), the words that share the number of the construction
// above them (253), the correlative «que les autres» (242), a postposed
// modifier (225) and the neutral form in comparisons of degree (25). Each
// raises its message only when a check changed something, unless said.

#include "engine/rules/AccordsModifieursEtComparaisons.h"

#include <cstdint>

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/OutilsReprises.h"
#include "engine/rules/donnees/AccordsReprises.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/contexte/typContexte.h"

using outils_noeud::AvecNoyau;
using outils_noeud::AvecNoyaux;
using outils_noeud::DeCategorie;
using outils_noeud::DeClasse;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_reprises::Designe;
using outils_reprises::FonctionDuGouverneur;
using outils_reprises::GenresPuisNombres;
using outils_reprises::GouverneurDuGouverneur;
using outils_reprises::NombresPuisGenres;
using outils_reprises::ValeurAuDessusDeCinq;

void VerifieAccordInsistanceUnicite(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant,
                                    uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    SArbre* c = FilsDroit(dependant, 91);
    // Without this child the whole rule is skipped, including the check of the dependant further
    // down.
    if (!AvecNoyau(c)) return;
    // The child and then the dependant are each compared with the governor, and each may raise its
    // own message. The dependant is checked for gender only.
    if (GenresPuisNombres(c, gouverneur, true)) {
        typContexte contexte;
        ComposeDeuxMotsMemeGenreEtNombre(contexte, Designe(c), Designe(gouverneur));
        SignaleAvecValeurs(c, kDeuxMotsMemeGenreEtNombre, contexte);
    }
    bool genre = false;
    VerifieGenresCompatibles(dependant, gouverneur, true, genre);
    if (!genre) return;
    typContexte contexte;
    ComposeInsistanceDeuxOccurrencesGenre(contexte, Designe(dependant));
    SignaleAvecValeurs(dependant, kInsistanceDeuxOccurrencesGenre, contexte);
}

void SignaleTournureNumeraleSoutenue(SArbre* modifieur, SArbre* numeral)
{
    // Nothing is tested here; the caller decides when the message applies. Both words are handed
    // over twice, in alternation, for the message's four places.
    typContexte contexte;
    ComposeTournureNumeraleSoutenue(contexte, Designe(modifieur), Designe(numeral), Designe(modifieur),
                                    Designe(numeral));
    SignaleAvecValeurs(numeral, kTournureNumeraleSoutenue, contexte);
}

void SignaleNumeralSuperieurACinq(SArbre* numeral, uint8_t gravite)
{
    if (!ValeurAuDessusDeCinq(numeral)) return;
    // The gravity is changed on a local copy, so the shared detection values stay as they are for
    // other callers.
    ValeursDetection v = kNumeralSuperieurACinq;
    v.gravite = gravite;
    typContexte contexte;
    ComposeNumeralSuperieurACinq(contexte);
    SignaleAvecValeurs(numeral, v, contexte);
}

void VerifieTournureAvecNumeral(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant) || FonctionDuGouverneur(lien) == 283) return;
    // The governor is made plural before the comparison because the dependant is then checked
    // against it. In the other order the dependant could be matched to a number the governor no
    // longer has.
    AccordeEnNombre(gouverneur, 2, true);
    if (GenresPuisNombres(dependant, gouverneur, true)) {
        typContexte contexte;
        ComposeModifieNumeralAuPluriel(contexte, Designe(dependant), Designe(gouverneur));
        SignaleAvecValeurs(dependant, kModifieNumeralAuPluriel, contexte);
    }
    // The two closing calls do not depend on a change above. This one is still filtered by the
    // numeral's value, while the last is raised each time this point is reached.
    SignaleNumeralSuperieurACinq(gouverneur, kNumeralSuperieurACinq.gravite);
    SignaleTournureNumeraleSoutenue(dependant, gouverneur);
}

void VerifieAttributElliptique(const typCadreNoeud* lien, SArbre* /*gouverneur*/, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyau(dependant)) return;
    const CheminParcours chemin(lien);
    // The agreement is with the subject found from the link, not with the governor, which this
    // rule does not use. Without a subject there is nothing to compare.
    SArbre* sujet = DonneSujetDuLien(chemin.DonneMaillon());
    if (!AvecNoyau(sujet)) return;
    if (NombresPuisGenres(dependant, sujet, false)) SignaleAccordGenreNombreAvecMot(sujet, dependant, lien);
    // The child of function 277 is checked against the same subject, whether or not the dependant
    // needed a change, so one call can raise two messages.
    SArbre* x = FilsDroit(dependant, 277);
    if (!AvecNoyau(x) || !NombresPuisGenres(x, sujet, false)) return;
    typContexte contexte;
    ComposeAttributElliptiqueSousEntendu(contexte, Designe(x), Designe(sujet));
    SignaleAvecValeurs(x, kAttributElliptiqueSousEntendu, contexte);
}

void VerifieMemeNombreQueGouverneur(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    if (gouverneur->DonneCategorie() != 270 || !DeCategorie(dependant, {112, 335})) return;
    bool nombre = false;
    // Their own numbers are compared, not those for agreement. An open number is filled in without
    // setting the flag, so no message follows.
    VerifieAccordEnNombre(dependant, gouverneur, true, nombre);
    if (!nombre) return;
    // The check was made against the direct governor, but the message names the node above it when
    // that one has a head word. The direct governor is only the fallback.
    SArbre* r = GouverneurDuGouverneur(lien);
    if (!AvecNoyau(r)) r = gouverneur;
    typContexte contexte;
    ComposeMemeNombreQueGouverneur(contexte, Designe(dependant), Designe(r));
    SignaleAvecValeurs(dependant, kMemeNombreQueGouverneur, contexte);
}

void VerifieCorrelatifQueLesAutres(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant) || dependant->DonneCategorie() != 288) return;
    SArbre* c = FilsGauche(dependant, 171);
    if (!AvecNoyau(c)) return;
    // Only a governor of this class brings in the subject checks. The number check at the end
    // applies to the other governors too.
    if (DeClasse(gouverneur, 632)) {
        const CheminParcours chemin(lien);
        SArbre* sujet = DonneSujetDuLien(chemin.DonneMaillon());
        // The governor stands in when no subject is found, so both checks below have a node with a
        // head word to compare with.
        if (!AvecNoyau(sujet)) sujet = gouverneur;
        bool genre = false;
        VerifieGenresCompatibles(c, sujet, true, genre);
        if (genre) {
            typContexte contexte;
            ComposeCorrelatifGenreAvecSujet(contexte, Designe(c), Designe(sujet));
            SignaleAvecValeurs(c, kCorrelatifGenreAvecSujet, contexte);
        }
        SArbre* x = FilsGauche(gouverneur, 182);
        // This check is independent of the one on c: either, both or neither may raise a message.
        if (AvecNoyau(x) && x->DonneCategorie() == 63 && GenresPuisNombres(x, sujet, true)) {
            typContexte contexte;
            ComposeCorrelatifGenreNombreAvecSujet(contexte, Designe(x), Designe(sujet));
            SignaleAvecValeurs(x, kCorrelatifGenreNombreAvecSujet, contexte);
        }
    }
    // Only a governor that is strictly singular is reported; one at 2 or 3 leaves here. The
    // governor's number is not altered, and the message does not depend on the checks above.
    if (gouverneur->DonneNombre() != 1) return;
    typContexte contexte;
    ComposeCorrelatifQueLesAutresPluriel(contexte, Designe(c), Designe(gouverneur));
    SignaleAvecValeurs(gouverneur, kCorrelatifQueLesAutresPluriel, contexte);
}

void VerifieAccordPostpose(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant) || dependant->DonneCategorie() != 43) return;
    // The dependant is the one that yields, and the message is raised only when the comparison
    // reports a change.
    if (!NombresPuisGenres(dependant, gouverneur, false)) return;
    typContexte contexte;
    ComposeAccordModifieurPostpose(contexte, Designe(dependant), Designe(gouverneur));
    SignaleAvecValeurs(dependant, kAccordModifieurPostpose, contexte);
}

void VerifieAccordDansComparaison(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* /*dependant*/,
                                  uint8_t /*passe*/)
{
    SArbre* x = FilsGauche(gouverneur, 119);
    // A form already at gender 1 and number 1 is accepted whatever stands above it. An open gender
    // is not enough: 3 with number 1 goes on.
    if (!AvecNoyau(x) || (x->DonneGenre() == 1 && x->DonneNombre() == 1)) return;
    SArbre* r = GouverneurDuGouverneur(lien);
    // With such a node above, the form has to agree with it rather than be neutral. The branch
    // returns even when nothing changed, so that the neutral form below is not imposed on a form
    // that already agrees.
    if (AvecNoyau(r) && (DeCategorie(r, {208, 51}) || EstVerbalAvecMarque2(r))) {
        if (!GenresPuisNombres(x, r, true)) return;
        typContexte contexte;
        ComposeComparaisonEtresDifferents(contexte, Designe(x), Designe(r));
        SignaleAvecValeurs(x, kComparaisonEtresDifferents, contexte);
        return;
    }
    // The neutral form is imposed without asking whether the word varies. The test at the top has
    // ruled out a form already masculine singular, so the message needs no change flag.
    AccordeEnGenre(x, 1, false);
    AccordeEnNombre(x, 1, false);
    typContexte contexte;
    ComposeComparaisonDeDegreNeutre(contexte, Designe(x));
    SignaleAvecValeurs(x, kComparaisonDeDegreNeutre, contexte);
}
