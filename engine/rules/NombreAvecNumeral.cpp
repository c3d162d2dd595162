/*
 * Settles a noun's number from the value of a numeral, which is either its determiner or a
 * separate quantity beside the determiner. Both entry points take the value from
 * AccordeNombreNumeral, compare it with the noun's number mask (1 singular, 2 plural, 3 open),
 * then settle the noun or report that its fixed form is incompatible. Month names branch off
 * first, because in a date they go to the singular whatever the value is. With a separate
 * quantity, the determiner is checked after the noun and may get its own detection.
 */
#include "engine/rules/NombreAvecNumeral.h"

#include <cstdint>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/EcritureDesNombres.h"
#include "engine/rules/FormulesEtAdresses.h"
#include "engine/rules/donnees/DatesHeuresNombres.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using namespace outils_noeud;

namespace {

// Lets the caller replace the category held in the shared values; the overload below passes the
// one they already carry.
void Signale(SArbre* noeud, ValeursDetection v, int32_t categorie, typContexte& c)
{
    noeud->SignaleDetection(v.type, v.gravite, v.numero, &c, categorie, v.drapeaux, v.extra);
}

void Signale(SArbre* noeud, const ValeursDetection& v, typContexte& c)
{
    Signale(noeud, v, v.categorie, c);
}

bool EstNomDeMois(SArbre* nom)
{
    return ATraitSemantique(nom, 1711);
}

// The category of the number messages: that of lexeme 1128's, else the
// general one.
int32_t CategorieNombre(SArbre* nom)
{
    return EstLexie(nom, 1128) ? 491 : 381;
}

// A plural month name in a date: told with the wording given, then settled
// singular (an open one silently); a singular one is left alone.
void MoisAuSingulier(SArbre* nom, const ValeursDetection& v, bool auSingulier)
{
    const uint16_t b = nom->DonneNombre();
    if (b == 1) return;
    if (b == 2) {
        typContexte c;
        if (auSingulier)
            ComposeMoisAuSingulierDansDate(c);
        else
            ComposeMoisSingulierApresNumeral(c);
        Signale(nom, v, c);
    }
    AccordeEnNombre(nom, 1, false);
}

}  // namespace

void VerifieNombreAvecNumeral(SArbre* nom, SArbre* determinant, const typCadreNoeud* lien, uint8_t octet)
{
    if (!AvecNoyaux(nom, determinant)) return;
    // v is the number the numeral asks for, and 0 means that it gives none. The call comes before
    // the month branch, so it is made for month names too.
    const uint8_t v = AccordeNombreNumeral(determinant);
    const uint16_t b = nom->DonneNombre();
    const uint16_t p = ecriture_nombres::FonctionDuGouverneur(lien);
    if (EstNomDeMois(nom)) {
        SignalePremierDuMois(determinant);
        // A month is treated as part of a date if it has a right child of function 41, if its
        // governor's function is 100, or if that function is 0 and the month is not a
        // coordination. In other cases its number is left alone.
        if (FilsDroit(nom, 41) == nullptr && p != 100 && !(p == 0 && !nom->EstCoordination())) return;
        // The year is checked before the exit for a singular month, so a month already well
        // written still gets this check.
        VerifieAnneeDansDateEnTete(nom, lien, p, octet);
        if (b == 1) return;
        MoisAuSingulier(nom, kMoisSingulierApresNumeral, false);
        // The determiner goes to the singular with the month, whatever v was.
        AccordeEnNombre(determinant, 1, false);
        return;
    }
    // A determiner that gives no number (not a numeral) settles nothing.
    if (v == 0 || b == v) return;
    if (b == 3) {
        AccordeEnNombre(nom, v, false);
        return;
    }
    // After the open noun has been settled silently, only a definite singular or plural can
    // contradict the numeral; an empty mask leaves here.
    if (b != 1 && b != 2) return;
    typContexte c;
    if (v == 2) {
        // With v 2 and b 1, a noun that can vary becomes 2 and is told why. A noun whose number is
        // fixed keeps it, and the message states the incompatibility instead.
        if (nom->EstNombreVariable()) {
            AccordeEnNombre(nom, 2, false);
            const char* avant = FilsGauche(determinant, 179) != nullptr ? " jusqu\xD5\x88 " : " ";
            ComposePlurielPuisquIlYEnA(c, nom, avant, determinant);
            Signale(nom, kPlurielPuisquIlYEnA, ATrait(nom, 2010) ? 137 : CategorieNombre(nom), c);
        } else {
            ComposeNumeralPlurielNomSingulier(c, determinant, nom);
            Signale(nom, kNumeralPlurielNomSingulier, c);
        }
        return;
    }
    if (nom->EstNombreVariable()) {
        AccordeEnNombre(nom, 1, false);
        ComposeSingulierApresNumeral(c, determinant, nom, nom);
        Signale(nom, kSingulierApresNumeral, CategorieNombre(nom), c);
    } else {
        ComposeNumeralSingulierNomPluriel(c, determinant, nom);
        Signale(nom, kNumeralSingulierNomPluriel, c);
    }
}

void VerifieNombreAvecQuantite(SArbre* nom, SArbre* determinant, SArbre* quantite, const typCadreNoeud* lien,
                               uint8_t octet)
{
    if (!AvecNoyaux(nom, determinant) || !AvecNoyau(quantite)) return;
    // Both numbers are read before any settling. The tests on b and bd further down depend on
    // these first values, since the noun may have changed by then.
    const uint16_t b = nom->DonneNombre();
    const uint16_t bd = determinant->DonneNombre();
    if (EstNomDeMois(nom) || EstLexie565AvecQuantiteEtDeterminant(nom)) {
        SignalePremierDuMois(quantite);
        const uint16_t p = ecriture_nombres::FonctionDuGouverneur(lien);
        bool coordination4 = false;
        // The service is asked only for function 0 outside a coordination; functions 100, 268 and
        // 270 are enough by themselves to take the month as a date.
        if (p == 100 || p == 268 || p == 270 ||
            (p == 0 && !nom->EstCoordination() &&
             DonneServicesReglesPhrase().DeterminantCardinalPluriel(determinant, quantite, coordination4))) {
            VerifieAnneeDansDateEnTete(nom, lien, p, octet);
            MoisAuSingulier(nom, kMoisSingulierApresNumeral, false);
        } else if (FilsDroit(nom, 41) != nullptr || FilsGauche(nom, 234) != nullptr ||
                   FilsGauche(nom, 138) != nullptr || bd == 1) {
            MoisAuSingulier(nom, kMoisAuSingulierDansDate, true);
        } else if (b == 2) {
            // With no sign of a date around it, a plural month gets only a conditional note and
            // stays plural.
            typContexte c;
            ComposeMoisSingulierSiDate(c, nom);
            Signale(nom, kMoisSingulierSiDate, c);
        }
        // A plural determiner also governs an ordinal placed before the month: with bd 2 and an
        // ordinal at 1, the ordinal becomes 2 and is reported. An open ordinal (3) is left as it
        // is.
        SArbre* ordinal = bd == 2 ? FilsGauche(nom, 234) : nullptr;
        if (AvecNoyau(ordinal) && ordinal->DonneNombre() == 1) {
            AccordeEnNombre(ordinal, 2, false);
            typContexte c;
            ComposeOrdinalSelonQuantite(c, ordinal, determinant, quantite, nom);
            Signale(ordinal, kOrdinalSelonQuantite, c);
        }
        return;
    }
    // A quantity that gives no number (0) settles nothing; a singular one
    // settles the noun without the plural's message.
    const uint8_t v = AccordeNombreNumeral(quantite);
    int32_t categorie = CategorieNombre(nom);
    if (nom->EstNombreVariable()) {
        if (ATrait(nom, 2010)) categorie = 137;
        if (v != 0) AccordeEnNombre(nom, v, false);
        // b is the number from before the line above. A noun at 1 with v 2 is now 2, yet still
        // gets its message; an open one (3) was settled silently.
        if (v == 2 && b == 1) {
            typContexte c;
            const char* avant = FilsGauche(quantite, 179) != nullptr ? " une possibilit\x8E de " : " ";
            ComposePlurielPuisquIlYEnA(c, nom, avant, quantite);
            Signale(nom, kPlurielPuisquIlYEnA, categorie, c);
        }
    }
    if (v == 0 || !determinant->EstNombreVariable() || bd == v) return;
    // This determiner keeps its number before a singular quantity; only a plural one can change
    // it.
    if (v == 1 && EstLexie(determinant, lexie::quelqueDeterminant)) return;
    AccordeEnNombre(determinant, v, false);
    if (v == 2 && NoyauATrait1166OuEstFraction(nom) && !EstLexie(nom, 841) &&
        (ATrait(determinant, 1066) || ATrait(determinant, 1072))) {
        typContexte c;
        ComposeDeterminantPlurielALEcrit(c, quantite, nom, determinant);
        Signale(determinant, kDeterminantPlurielALEcrit, categorie, c);
        return;
    }
    // The general disagreement covers what the more precise wording above does not, including
    // every change to the singular.
    SignaleDesaccord(determinant, nom, 0, 27, 55, 381);
}
