// The rules keyed by function on the agreement of a modifier or an
// attribute with the word it goes with: a word modified through a
// determiner (170, 195), the two ends of an interval (128), mutual agreement
// (114), a word after the noun that takes the value of an adjective (8), a
// detached epithet in an exclamation (155), the logical attribute of an
// implied «être» (280), «seul» meaning «seulement» (265), and the real
// subject (272), which only tests its governor.

#include <cstdint>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/OutilsReprises.h"
#include "engine/rules/donnees/AccordsReprises.h"
#include "engine/rules/donnees/DeterminantNom.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using outils_noeud::AMarque;
using outils_noeud::AvecNoyau;
using outils_noeud::AvecNoyaux;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsGauche;
using outils_reprises::Designe;
using outils_reprises::FonctionDuGouverneur;
using outils_reprises::GenresPuisNombres;
using outils_reprises::NombresPuisGenres;

namespace {

// A comma follows the node (its mark word).
constexpr uint64_t kVirguleSuit = 0x100000;
// The node flag under which an amount or a measure is not agreed with.
constexpr uint64_t kMarqueMontant = 0x0400;

}  // namespace

void VerifieAccordModifiePar(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    // The number is checked before the gender, and both nodes are measured against the dependent's
    // determiner, so without a determiner that has a head word even the gender goes unchecked.
    if (!AvecNoyaux(gouverneur, dependant)) return;
    SArbre* det = FilsGauche(dependant, fonction::determinant);
    if (!AvecNoyau(det)) return;
    bool change = false;
    // This call comes first because it can settle the determiner: with a plural dependent (2) and
    // a determiner of both numbers (3), the determiner is put in the plural, and the governor is
    // then compared with 2. When the dependent cannot vary, VerifieAccordEnNombre raises its own
    // message and leaves `change` false, so no second report follows.
    VerifieAccordEnNombre(dependant, det, true, change);
    if (change) SignaleDesaccord(dependant, det, 0, 27, 55, 381);
    VerifieAccordEnNombre(gouverneur, det, true, change);
    if (change) {
        typContexte contexte;
        ComposeModifieParDeterminantNombre(contexte, Designe(gouverneur),
                                           det->DonneNombre() == 1 ? "singulier" : "pluriel", Designe(dependant));
        SignaleAvecValeurs(gouverneur, kModifieParDeterminantNombre, contexte);
    }
    // The gender is compared with the dependent itself; the determiner serves for the number
    // alone.
    VerifieGenresCompatibles(gouverneur, dependant, true, change);
    if (!change) return;
    typContexte contexte;
    // The gender is read after the check, so the text names the one the governor has by then.
    ComposeModifieParDeterminantGenre(contexte, Designe(gouverneur),
                                      gouverneur->DonneGenre() == 2 ? "féminin"_mr : "masculin", Designe(dependant));
    SignaleAvecValeurs(gouverneur, kModifieParDeterminantGenre, contexte);
}

void VerifieAccordExtremitesIntervalle(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant,
                                       uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    // The rule is limited to a governor of category 365 whose own link has function 45; other
    // function-128 links are left without a message.
    if (gouverneur->DonneCategorie() != 365 || FonctionDuGouverneur(lien) != 45) return;
    if (!NombresPuisGenres(dependant, gouverneur, true)) return;
    typContexte contexte;
    ComposeNomMemeGenreNombre(contexte, Designe(dependant), Designe(gouverneur));
    // The 346 goes where the rule for «seul» passes its category, and so is given apart from the
    // values of the message.
    SignaleAvecValeurs(dependant, kNomMemeGenreNombre, 346, contexte);
}

void VerifieAccordMutuel114(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    bool change = false;
    // The two checks run in opposite directions. For the number the governor is the node that gets
    // corrected: a variable singular governor with a plural dependent is put in the plural and
    // reported. For the gender the dependent comes first and carries the report.
    VerifieAccordEnNombre(gouverneur, dependant, true, change);
    // A governor that is both singular and plural (3) takes the dependent's number with `change`
    // left false, so nothing is reported for it.
    if (change) SignaleDesaccord(gouverneur, dependant, 0, 27, 55, 381);
    VerifieGenresCompatibles(dependant, gouverneur, true, change);
    if (change) SignaleDesaccord(dependant, gouverneur, 1, 14, 37, 381);
}

void VerifieAccordValeurAdjectif(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant,
                                 uint8_t /*passe*/)
{
    // One message covers number and gender together, so a word wrong in both is reported once.
    if (!AvecNoyaux(gouverneur, dependant) || !NombresPuisGenres(dependant, gouverneur, true)) return;
    typContexte contexte;
    ComposeValeurAdjectifApresNom(contexte, Designe(dependant), Designe(gouverneur));
    SignaleAvecValeurs(dependant, kValeurAdjectifApresNom, contexte);
}

void VerifieAccordEpitheteExclamation(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant,
                                      uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    // Both flags must start false: VerifieAccordGenreNombre returns without writing them when the
    // dependent's gender and number both include the value 1.
    bool nombre = false;
    bool genre = false;
    VerifieAccordGenreNombre(dependant, gouverneur, nombre, genre);
    if (!nombre && !genre) return;
    typContexte contexte;
    // The message that also offers an order needs an imperative reading of the same word and no
    // comma after it. With a comma, or without that reading, only the epithet message is given.
    if (!dependant->AAutreLectureMemeEtendue(&Rappel<MotEstVerbeImperatif>, nullptr) ||
        AMarque(dependant, kVirguleSuit)) {
        ComposeEpitheteExclamationAccord(contexte, Designe(dependant), Designe(gouverneur));
        SignaleAvecValeurs(dependant, kEpitheteExclamationAccord, contexte);
        return;
    }
    ComposeEpitheteExclamationOuOrdre(contexte, Designe(dependant), Designe(gouverneur));
    SignaleAvecValeurs(dependant, kEpitheteExclamationOuOrdre, contexte);
}

void VerifieAccordAttributLogique(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant,
                                  uint8_t /*passe*/)
{
    // The exemption of «gens» stands before the comparison, so that such a governor ends the rule
    // with no message.
    if (!AvecNoyaux(gouverneur, dependant) || EstLexie(gouverneur, lexie::gens)) return;
    if (!NombresPuisGenres(dependant, gouverneur, false)) return;
    typContexte contexte;
    ComposeAttributLogiqueSousEntendu(contexte, Designe(dependant), Designe(gouverneur));
    SignaleAvecValeurs(dependant, kAttributLogiqueSousEntendu, contexte);
}

void VerifieAccordSensSeulement(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    if (EstLexie(dependant, 813) || EstLexie(gouverneur, lexie::gens)) return;
    // The mark alone does not exempt: the governor also needs an amount child or has to pass the
    // noun test. A marked governor with neither is still checked.
    if (AMarque(gouverneur, kMarqueMontant) &&
        (Fils(gouverneur, fonction::montant) != nullptr || EstNom45ATrait1703Ou2084AvecFilsGauche197(gouverneur)))
        return;
    // Gender is handled before number here, the reverse of the rules above that use
    // NombresPuisGenres.
    if (!GenresPuisNombres(dependant, gouverneur, true)) return;
    int32_t categorie = kAdjectifSensSeulement.categorie;
    // The message keeps its usual category unless the governor is a coordination of sort 4 (348)
    // or sort 8 (349). Sort 4 is tested first, and a coordination of another sort keeps the
    // default.
    if (gouverneur->EstCoordination()) {
        if (gouverneur->EstCoordinationDeSorte4())
            categorie = 348;
        else if (gouverneur->EstCoordinationDeSorte8())
            categorie = 349;
    }
    typContexte contexte;
    ComposeAdjectifSensSeulement(contexte, Designe(dependant), Designe(gouverneur));
    SignaleAvecValeurs(dependant, kAdjectifSensSeulement, categorie, contexte);
}

// Takes the same parameters as the other rules, yet no governor makes it raise a message.
void TesteSujetReelLexie557(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* /*dependant*/, uint8_t /*passe*/)
{
    // The entry only asks whether its governor is the lexeme; nothing hangs
    // on the answer.
    static_cast<void>(EstLexie(gouverneur, lexie::convenir));
}
