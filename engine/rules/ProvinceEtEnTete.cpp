// The fixed layouts of addresses and letters: a province written after a
// town (function 292: between parentheses, in its long form) and the
// presentative that opens a heading (function 231: no punctuation after
// it, «Objet» rather than «Sujet», and the capitals of the heading).

#include <cstdint>

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/EcritureDesNombres.h"
#include "engine/rules/MajusculesPresentatif.h"
#include "engine/rules/donnees/VocatifsAppositionsRelatives.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using namespace outils_noeud;

namespace {

constexpr int kMotObjet = 251;
constexpr uint16_t kFormeNom = 45;

bool EstSymbole(SArbre* n)
{
    return ATrait(n, 346);
}

}  // namespace

// The province D is judged first on its parentheses, then on its written form; the town G comes
// last, for its own abbreviation only. The three tests are independent, so one address can raise
// several detections.
void VerifieNomDeProvince(const typCadreNoeud* lien, SArbre* g, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyaux(g, d)) return;
    const bool entreParentheses = FilsGauche(d, 203) != nullptr;
    const bool symbole = EstSymbole(d);
    // A link whose preceding frame has function 101 needs no parentheses; without a preceding
    // frame there is no such exemption.
    const bool sousFonction101 =
        lien != nullptr && lien->monPrecedent != nullptr && lien->monPrecedent->maFonction == 101;
    // A symbol without parentheses raises nothing here, since the next test raises the symbol
    // itself.
    if (!entreParentheses && !symbole && !sousFonction101) {
        typContexte c;
        ComposeProvinceAdresseParentheses(c);
        SignaleAvecValeurs(d, kProvinceAdresseParentheses, c);
    }
    if (ecriture_nombres::EstAbregee(d) || symbole) {
        typContexte c;
        // The symbol is tested first, so a D that is both abbreviated and a symbol gets the symbol
        // message alone.
        if (symbole) {
            ComposeProvinceAdresseSymbole(c, d);
            SignaleAvecValeurs(d, kProvinceAdresseSymbole, c);
        } else {
            ComposeProvinceAdresseAbregee(c, d);
            SignaleAvecValeurs(d, kProvinceAdresseAbregee, c);
        }
        // A symbol between parentheses gets this second detection on top of the symbol's own, from
        // a fresh context.
        if (symbole && entreParentheses) {
            typContexte s;
            ComposeProvinceAdresseSymboleSansParentheses(s, d);
            SignaleAvecValeurs(d, kProvinceAdresseSymboleSansParentheses, s);
        }
    }
    if (ecriture_nombres::EstAbregee(g)) {
        typContexte c;
        ComposeProvinceAdresseAbregee(c, g);
        SignaleAvecValeurs(g, kProvinceAdresseAbregee, c);
    }
}

void VerifiePresentatifEnTete(const typCadreNoeud* /*lien*/, SArbre* g, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyau(d)) return;
    if (EstCategorie(d, 49)) {
        SArbre* o = FilsDroit(d, 125);
        if (AvecNoyau(o)) {
            o->MarqueASupprimer();
            typContexte c;
            ComposeEnTetePonctuationPresentatif(c);
            SignaleAvecValeursListe2(o, kEnTetePonctuationPresentatif, c);
        }
    } else {
        if (EstLexie(d, lexie::sujet) && d->FonctionsFilsParmi(nullptr, nullptr, false, 125) && d->DonneDebut() == 0) {
            // When no replacement word comes back, the node keeps its head word.
            if (Mot* objet = d->DonneNoyau()->RemplaceParMotEternel(kMotObjet, kFormeNom)) d->MetsNoyau(objet);
            typContexte c;
            ComposeEnTeteObjetPlutotQueSujet(c);
            SignaleAvecValeurs(d, kEnTeteObjetPlutotQueSujet, c);
        }
        // Comes after the replacement, so that the capital is checked on the head word the node
        // has now.
        VerifieMajusculePresentatif(d);
    }
    // Both branches reach this step. G is tested only here, because the entry test covers D alone.
    if (ATrait(d, 1204) && !d->FinitParVirgule() && g != nullptr) VerifieMajusculeElementPresente(g, d);
}
