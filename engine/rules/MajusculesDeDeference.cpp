/*
 * Judges the capital, the abbreviation and the comma of words by which a text addresses its
 * reader. The check of an abbreviated title hands a word that lacks its capital to the case rule,
 * which first matches the companion to A and then, if asked, raises the deference note on one of
 * the two. The word flag kCasseTraitee tells later passes that a word was dealt with. The rule for
 * the address complement stands apart and works on its own node only.
 */
#include "engine/rules/MajusculesDeDeference.h"

#include <cstdint>

#include "engine/diagnostics/NombresEtUnites.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/SelectionMajuscules.h"
#include "engine/rules/donnees/MajusculesDeference.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

using namespace outils_noeud;

namespace {

// The word flag that tells the later passes the case was dealt with.
constexpr uint64_t kCasseTraitee = 16;

// The head word lacks its capital: a lower-case initial that its position
// does not explain (Mot::CommenceParMinusculeEnTete).
bool ManqueMajuscule(SArbre* noeud)
{
    return AvecNoyau(noeud) && noeud->DonneNoyau()->CommenceParMinusculeEnTete();
}

}  // namespace

void SignaleMajusculeDeDeference(SArbre* a, SArbre* b, bool capitaleA, bool capitaleB, bool surA)
{
    if (!AvecNoyau(a) || (capitaleA && ATrait(a, 2020))) return;
    const char* personnes = a->DonneNombre() == 1 ? "cette personne" : "ces personnes";
    SArbre* t = surA ? a : b;
    if (!AvecNoyau(t)) return;
    const bool capitale = surA ? capitaleA : capitaleB;
    typContexte c;
    if (capitale)
        ComposeDeferenceAvecMajuscule(c, t->DonneNoeudDesFils(), personnes);
    else
        ComposeDeferenceSansMajuscule(c, t->DonneNoeudDesFils(), personnes);
    SignaleAvecValeurs(t, kDeferenceAvecMajuscule, c);
}

void VerifieCasseSelonDeference(SArbre* a, bool note)
{
    if (!AvecNoyau(a) || !ATrait(a, 1177)) return;
    SArbre* b = FilsDroit(a, 40);
    if (!AvecNoyau(b)) b = nullptr;
    const bool ca = AMajusculeQuiCompte(a);
    const bool ma = ManqueMajuscule(a);
    const bool cb = b != nullptr && AMajusculeQuiCompte(b);
    if (b != nullptr) {
        const bool mb = ManqueMajuscule(b);
        uint16_t numero = 0;
        // A with a capital and B in lower case give 348, and B is set to a capital; A in lower
        // case and B with a capital give 347, and B is set to lower case. Two words written alike
        // leave 0, and nothing is raised.
        if (!ca || !mb) {
            if (ma && cb) numero = ca ? 348 : 347;
        } else {
            numero = 348;
        }
        if (numero != 0 && NoyauATrait1112(b)) {
            b->DonneNoyau()->MetsMajusculeInitiale(ca);
            ValeursDetection v = kCasseDuCompagnon;
            v.numero = numero;
            typContexte c;
            ComposeCasseDuCompagnon(c, b->DonneNoeudDesFils(), a->DonneNoeudDesFils());
            SignaleAvecValeurs(b, v, c);
        }
        // Set even when the two agree or B lacks trait 1112, because B has been judged either way.
        b->MetsIndicateurs(kCasseTraitee, true);
    }
    if (!note) return;
    // A carries the note when its own case tells something. Otherwise B carries it, and A's
    // capital is passed as absent, so trait 2020 cannot silence the note.
    if (ma || ca)
        SignaleMajusculeDeDeference(a, b, ca, cb, true);
    else if (b != nullptr)
        SignaleMajusculeDeDeference(a, b, false, cb, false);
    a->MetsIndicateurs(kCasseTraitee, true);
}

void VerifieFormeAbregeeAdresseeAuLecteur(SArbre* a, bool note)
{
    if (!AvecNoyau(a)) return;
    // The case rule tests trait 1177 itself, so a title without it gets no case remark but can
    // still get the long-form one.
    if (ManqueMajuscule(a)) VerifieCasseSelonDeference(a, note);
    if (NoyauEstAbreviation(a)) {
        typContexte c;
        ComposeFormeLongueAuLecteur(c, a->DonneNoeudDesFils());
        SignaleAvecValeurs(a, kFormeLongueAuLecteur, c);
    }
}

void VerifieComplementAdresse(const typCadreNoeud* /*lien*/, SArbre* /*g*/, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyau(d)) return;
    if (EstCategorie(d, 193)) {
        typContexte c;
        ComposeAppartementPlutotQueSymbole(c, d->DonneNoeudDesFils());
        SignaleAvecValeurs(d, kAppartementPlutotQueSymbole, c);
    } else if (NoyauEstAbreviation(d)) {
        typContexte c;
        ComposeAppartementFormeLongue(c, d->DonneNoeudDesFils());
        SignaleAvecValeurs(d, kAppartementFormeLongue, c);
    }
    const _Reglages& r = DonneReglagesPredicats();
    const uint8_t alerte = r.ponctuation.alerterVirgulesManquantes;
    // Level 2 or more asks for the comma in any region, level 1 only in region 3: level 1 with
    // region 2 raises nothing.
    if ((alerte >= 2 || (alerte == 1 && r.auteur.region == 3)) && PeutRecevoirVirguleAvant(d))
        DonneServicesReglesPhrase().SignaleVirgulesRequises(d, true, false, 363, 703, 15, 2);
}
