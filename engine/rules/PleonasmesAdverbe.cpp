/*
 * Takes a governor and its dependant through an ordered chain of tests, where a test that claims
 * the pair usually ends the chain even if it then raises nothing. Repetition comes first, then
 * pairs of lexemes, then shared traits, and possibility last, so moving a test changes which
 * message a pair gets. The two functions for trait 1453 apply one of these tests to nodes found
 * elsewhere in the tree and report through the same helper.
 */
#include "engine/rules/PleonasmesAdverbe.h"

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/donnees/ComplementsEtRepetitions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using namespace outils_noeud;

namespace {

void Pleonasme(SArbre* g, SArbre* d, int gravite)
{
    // The last two arguments are the ones the pair table fills from `sens` and `inverse`. They are
    // fixed here, so a caller turns the message round only by swapping g and d.
    DonneServicesReglesPhrase().SignalePleonasme(g, d, gravite, true, false);
}

bool TraitsCommuns(SArbre* g, SArbre* d, uint16_t trait)
{
    return ATrait(g, trait) && ATrait(d, trait);
}

// Two words that both say a repetition: step final whether it raises or not.
void SignaleRepetitionRedondante(SArbre* g, SArbre* d, bool groupe)
{
    // A group skips the category test, while a single word must be of category 35.
    if (!(d->DonneCategorie() == 35 || groupe)) return;
    // «demeurer» counts as a repetition only when it has a subject attribute; trait 1451 is enough
    // by itself.
    if (!(ATrait(g, 1451) || (EstLexie(g, lexie::demeurer) && Fils(g, fonction::attributDuSujet) != nullptr))) return;
    typContexte c;
    if (groupe) {
        ComposeRepetitionRedondanteGroupe(c, g->DonneNoeudDesFils(), d->DonneNoeudDesFils());
        SignaleAvecValeurs(g, kRepetitionRedondanteGroupe, c);
    } else {
        ComposeRepetitionRedondante(c, g->DonneNoeudDesFils(), d->DonneNoeudDesFils());
        SignaleAvecValeurs(g, kRepetitionRedondante, c);
    }
}

// A past participle of constraint with a complement that says it again.
void VerifieContrainte(SArbre* g, SArbre* d)
{
    SArbre* x = nullptr;
    // A dependant of category 109 is judged by its child of function 223 alone. The lexeme test
    // below is not tried for it, even when nothing was raised.
    if (EstCategorie(d, 109)) {
        if (d->FonctionsFilsParmi(&x, nullptr, false, 223) && ATrait(x, 2124)) SignaleRedondanceContrainte(g, x, false);
        return;
    }
    if (EstLexie(d, 719) && d->FonctionsFilsParmi(&x, nullptr, false, 223, fonction::determinant) && EstLexie(x, 555))
        SignaleRedondanceContrainte(g, d, true);
}

// A time complement between the governor and the dependant, determined by
// one of the listed determiners, lifts the pleonasm of trait 2123.
bool TempsDetermineEntreDeux(SArbre* g, SArbre* d)
{
    SArbre* q = FilsDroit(g, fonction::complementDeTemps);
    // Position matters: in the order g, q, d the complement can lift the pleonasm, but in the
    // order g, d, q it cannot.
    if (!AvecNoyau(q) || !SArbre::Precede(g, q) || !SArbre::Precede(q, d)) return false;
    SArbre* det = FilsGauche(q, fonction::determinant);
    return AvecNoyau(det) && (NoyauEstLexie307Ou961OuCategorieDeClasse583(det) || ATrait(det, 1064));
}

void SignaleAdverbePleonasme(SArbre* g, SArbre* d)
{
    typContexte c;
    const void* nd = d->DonneNoeudDesFils();
    // Lexeme 554 as governor takes the pronominal message. In both cases the dependant fills two
    // places of the message and carries the detection.
    if (EstLexie(g, 554)) {
        ComposeAdverbePleonasmePronominal(c, g->DonneNoeudDesFils(), nd, nd);
        SignaleAvecValeurs(d, kAdverbePleonasmePronominal, c);
    } else {
        ComposeAdverbePleonasme(c, g->DonneNoeudDesFils(), nd, nd);
        SignaleAvecValeurs(d, kAdverbePleonasme, c);
    }
}

void VerifiePossibilite(SArbre* g, SArbre* d)
{
    SArbre* p = Fils(g, fonction::attributDuSujet);
    // A subject attribute of trait 2034 is reported in place of the governor, whatever the
    // governor's lexeme. Without one, only «pouvoir» goes further.
    if (ATrait(p, 2034)) {
        SignaleRedondancePossibilite(p, d, false);
        return;
    }
    if (!EstLexie(g, lexie::pouvoir)) return;
    // Lexeme 276 ahead of «pouvoir» is accepted when the subject stands to the right of the verb,
    // as in the order of «peut-il».
    if (EstLexie(d, 276) && SArbre::Precede(d, g) && FilsDroit(g, fonction::sujet) != nullptr) return;
    SignaleRedondancePossibilite(g, d, true);
}

}  // namespace

void VerifiePleonasmeAdverbe(SArbre* g, const typCadreNoeud* lien)
{
    // A null link becomes a null dependant, which the next test turns away together with verbal
    // dependants.
    SArbre* d = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyaux(g, d) || d->EstVerbe()) return;
    // Repetition.
    if (ATrait(d, 1451)) {
        SignaleRepetitionRedondante(g, d, false);
        return;
    }
    if (EstLexie696AvecOrdinal(d, true)) {
        SignaleRepetitionRedondante(g, d, true);
        return;
    }
    // The pairs, in order.
    if (EstLexie(g, lexie::pouvoir) && EstLexie(d, 674)) return Pleonasme(g, d, 2);
    // Raised at gravity 0, where the two neighbouring pairs use 2.
    if ((EstLexie(g, lexie::devoir) || EstLexie(g, 1038) || EstLexie(g, lexie::falloir)) && EstLexie(d, 894))
        return Pleonasme(g, d, 0);
    if (EstLexie(g, lexie::preferer) && EstLexie(d, 1164)) return Pleonasme(g, d, 2);
    // Such a governor is handed over for good: the shared traits below are not compared, even if
    // the constraint check finds nothing.
    if (ATrait(g, 2124) && EstCategorie(g, 208)) return VerifieContrainte(g, d);
    if (TraitsCommuns(g, d, 1453)) return Pleonasme(g, d, 2);
    if (TraitsCommuns(g, d, 2123)) {
        // A lifted pleonasm still ends the chain, so traits 1448 and 1450 get no second chance on
        // this pair.
        if (!TempsDetermineEntreDeux(g, d)) Pleonasme(g, d, 2);
        return;
    }
    if (TraitsCommuns(g, d, 1448) || TraitsCommuns(g, d, 1450)) return Pleonasme(g, d, 2);
    // Lexeme 554 needs a child of function 263 to qualify, whereas lexeme 1089 qualifies alone.
    if ((EstLexie(g, 1089) || (EstLexie(g, 554) && Fils(g, 263) != nullptr)) && (EstLexie(d, 1068) || ATrait(d, 1052)))
        return SignaleAdverbePleonasme(g, d);
    if (ATrait(d, 2034)) VerifiePossibilite(g, d);
}

void SignaleRedondanceTrait1453(SArbre* a, SArbre* b)
{
    SArbre* p = Fils(a, 59);
    if (ATrait(p, 1453) && ATrait(b, 1453)) Pleonasme(b, p, 2);
}

void VerifieRedondanceTrait1453DuLien(const typCadreNoeud* lien)
{
    // Both upper links must exist. In a chain dependant, middle, verb, the middle node is skipped
    // and the verb is the one examined.
    if (lien == nullptr || lien->monPrecedent == nullptr || lien->monPrecedent->monPrecedent == nullptr) return;
    SArbre* haut = lien->monPrecedent->monPrecedent->monNoeud;
    if (haut != nullptr && haut->EstVerbe()) SignaleRedondanceTrait1453(haut, lien->monNoeud);
}
