/*
 * Picks the wording and category for a subject–verb disagreement by testing the subject's shape
 * from the most particular to the most general. SignaleDesaccordSujetVerbe tries category 125
 * first, then, when number is concerned, the tests on lexemes 277 and 234, then the correlative
 * coordination, and a match ends the call. Other subjects go through CategorieSelonSujet for the
 * category and ComposeMessage for the text; the two choices are independent and meet in the values
 * given to SignaleAvecValeurs.
 */
#include "engine/rules/DesaccordSujetVerbe.h"

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/donnees/DesaccordSujetVerbe.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: the correlative coordination
// test (EstCoordinationCoordonnantTrait1365) is
// CoordinationAFlag5EtFilsGauche3Trait1365; Mot::AAutreLectureDeCategorie
// is Mot::ExisteAutreLectureDeCategorie.

using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;

bool EstLexie153OuValeur2(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    if (m == nullptr) return false;
    if (m->EstLexie(lexie::deux)) return true;
    // The value counts only for a head of category 71: a node worth 2 with another head,
    // lexie::deux aside, is refused.
    return m->EstCategorie(71, false) && noeud->DonneValeurNombre() == 2;
}

bool Fils232EstLexie277Ou234(SArbre* noeud, bool lexie277)
{
    // One call asks for one lexeme only: a child of lexeme 234 fails when lexie277 is set, and one
    // of 277 fails when it is clear.
    return EstLexie(FilsGauche(noeud, 232), lexie277 ? 277 : 234);
}

bool NoyauEstLexie1137OuValeurUn(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr) return false;
    if (EstLexie(noeud, lexie::unNombre)) return true;
    return noeud->EstCardinal() && noeud->DonneValeurNombre() == 1;
}

bool EstUnAvecFils232Lexie277(SArbre* noeud)
{
    return NoyauEstLexie1137OuValeurUn(noeud) && Fils232EstLexie277Ou234(noeud, true);
}

bool DeterminantUnAvecFils232Lexie277(SArbre* noeud)
{
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    // The child of function 232 is looked for under the determiner, not under the node itself.
    return d != nullptr && EstDeterminantATrait1064Singulier(d) && Fils232EstLexie277Ou234(d, true);
}

namespace {

bool EstProposition(SArbre* sujet)
{
    return EstVerbalInfinitifOuCategorieArbre456_464_469_494(sujet);
}

// The category of the detection by the kind of subject; the extra byte
// becomes 8 for a coordination before a plural verb.
int32_t CategorieSelonSujet(SArbre* verbe, SArbre* sujet, uint8_t& extra)
{
    // The first match wins, so the order settles overlaps: a head of lexeme 797 that also has
    // trait 1421 gives 435, not 425. A coordination that counts as a clause is left to the tests
    // below, which reach 428 unless an earlier one matches.
    if (sujet->EstCoordination() && !EstProposition(sujet)) {
        // The only place that writes extra; in other cases it keeps the byte that came in.
        if (verbe->DonneNombre() == 2) extra = 8;
        return 427;
    }
    const Mot* tete = sujet->DonneNoyau();
    const uint16_t k = sujet->DonneCategorie();
    if (tete->EstLexie(797)) return 435;
    if (tete->EstLexie(765)) return 436;
    if (tete->EstLexie(844)) return 437;
    if (tete->ATrait(1421)) return 425;
    if (NoyauATrait2020(sujet)) return 352;
    if (tete->EstLexie(865)) return 440;
    if (k == 128) return 444;
    if (k == 122) return 431;
    if (EstProposition(sujet)) return 428;
    if (tete->EstCategorie(118, false) || tete->EstCategorie(114, false)) return 423;
    // Category 129 is not enough by itself: without another reading of category 55, the determiner
    // is tried next and 422 is what remains.
    if (k == 129 && tete->ExisteAutreLectureDeCategorie(55)) return 423;
    if (EstCategorie(FilsGauche(sujet, fonction::determinant), 55)) return 423;
    return 422;
}

// The message of the disagreement, by the kind of subject.
void ComposeMessage(typContexte& c, SArbre* verbe, SArbre* sujet, uint8_t type)
{
    SArbre* v = verbe->DonneNoeudDesFils();
    SArbre* s = sujet->DonneNoeudDesFils();
    if (EstProposition(sujet)) {
        ComposeSujetProposition(c, v);
    } else if (sujet->DonneCategorie() == 276) {
        if (sujet->DonneNombre() == 2)
            ComposeSujetExpressionMotsPluriels(c, v, s);
        else
            ComposeSujetExpression(c, v, s);
    } else {
        // Without a precision the verb agrees «avec» its subject, one blank
        // between them.
        const char* precision = type == 62 ? "en personne " : type == 55 ? "en nombre " : "";
        // Either condition gives the wording with an amount. Types 57 and 42 arrive here with an
        // empty precision, so the sentence names neither person nor number.
        if (sujet->DonneFilsDeFonction(fonction::montant) != nullptr ||
            EstNom45ATrait1703Ou2084AvecFilsGauche197(sujet))
            ComposeVerbeSAccordeAvecMontant(c, v, precision, s);
        else
            ComposeVerbeSAccordeAvec(c, v, precision, s);
    }
}

}  // namespace

void SignaleDesaccordSujetVerbe(SArbre* verbe, SArbre* sujet, uint8_t type, uint16_t extra)
{
    // The helpers below use both heads without testing them again, so this must stay first.
    if (Noyau(verbe) == nullptr || Noyau(sujet) == nullptr) return;
    const auto octet = static_cast<uint8_t>(extra & 0xFF);
    // Type 62 concerns the person alone and skips the tests on lexemes 277 and 234.
    const bool nombre = type == 55 || type == 57;

    // Handled before types are filtered, so this report carries whatever type the caller gave.
    if (EstCategorie(sujet, 125)) {
        typContexte c;
        ComposeVerbeSingulierApresInterrogatif(c);
        ValeursDetection v = kVerbeSingulierApresInterrogatif;
        v.type = type;
        v.extra = octet;
        SignaleAvecValeurs(verbe, v, c);
        return;
    }

    if (nombre) {
        // The determiner is tried before the subject's own head, and the boolean passed on tells
        // them apart: false through the determiner, true when the subject itself matched.
        if (DeterminantUnAvecFils232Lexie277(sujet)) {
            SignaleSingulierMalgrePluriel(verbe, sujet, false, type);
            return;
        }
        if (EstUnAvecFils232Lexie277(sujet)) {
            SignaleSingulierMalgrePluriel(verbe, sujet, true, type);
            return;
        }
        SArbre* d = FilsGauche(sujet, fonction::determinant);
        if (EstLexie153OuValeur2(d) && Fils232EstLexie277Ou234(d, false)) {
            SignalePlurielMalgreSingulier(verbe, sujet, false, type);
            return;
        }
        if (EstLexie153OuValeur2(sujet) && Fils232EstLexie277Ou234(sujet, false)) {
            SignalePlurielMalgreSingulier(verbe, sujet, true, type);
            return;
        }
    }

    // This also precedes the filter on types, and the table values go out unchanged: neither type
    // nor octet is put into them.
    if (CoordinationAFlag5EtFilsGauche3Trait1365(sujet)) {
        typContexte c;
        ComposeSujetCorrelatif(c);
        SignaleAvecValeurs(verbe, kSujetCorrelatif, c);
        return;
    }

    if (type != 42 && type != 55 && type != 57 && type != 62) return;
    // A copy, because CategorieSelonSujet may replace it: with octet 1 and a coordination before a
    // plural verb, 8 is reported.
    uint8_t extraDetection = octet;
    const int32_t categorie = CategorieSelonSujet(verbe, sujet, extraDetection);
    typContexte c;
    ComposeMessage(c, verbe, sujet, type);
    ValeursDetection v = kVerbeSAccordeAvec;
    v.categorie = categorie;
    v.extra = extraDetection;
    switch (type) {
        // The whole structure is replaced here, not adjusted, which is why categorie has to be
        // given again.
        case 42: v = {57, 2, 43, categorie, 1, 0}; break;
        case 55:
            v.type = 55;
            v.numero = 27;
            break;
        case 57:
            v.type = 57;
            v.numero = 65;
            break;
        // Reached by type 62 only, since the filter above lets through 42, 55, 57 and 62.
        default:
            v.type = 62;
            v.numero = 43;
            break;
    }
    SignaleAvecValeurs(verbe, v, c);
}
