/*
 * Refuses an apposition through a chain of early exits: the first test that holds answers true,
 * and no later one can undo it. The tests that compare B with A come first and are skipped when A
 * is null; the rest read only B, its children and its head word.
 */
#include "engine/rules/conditions/AppositionApresPause.h"

#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: SArbre::BordDroitSatisfaitAvecOption
// is SArbre::BordDroitSatisfaitAvecNoeudEtCode (the option as its byte),
// Mot::AAutreLectureLexie Mot::ExisteLectureDeLexie (the word's own reading
// counts); "another reading" is one over the head word's span.

namespace {

using outils_noeud::ATrait;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;

// X of A's right edge takes B as its noun complement (the option set).
bool PrendComplementDeNom(SArbre* x, SArbre* b, uint8_t /*option*/)
{
    // The option byte is ignored: true is passed whatever RefuseAppositionApresPause hands to the
    // edge search.
    return EstComplementDeNomAdmis(x, b, true);
}

}  // namespace

bool DeterminantEstCardinalNonChiffre(SArbre* noeud)
{
    return noeud != nullptr && EstCardinalNonChiffreSans1137(noeud->DonneFilsGaucheDeFonction(fonction::determinant));
}

bool RefuseAppositionApresPause(SArbre* a, SArbre* b, bool virgule)
{
    if (b == nullptr) return false;
    const Mot* mb = b->DonneNoyau();
    // A B without a head word is not refused either, so false does not prove that B is usable; the
    // tests below dereference `mb` freely.
    if (mb == nullptr) return false;
    if (a != nullptr) {
        if (SArbre::Precede(a, b) && a->BordDroitSatisfaitAvecNoeudEtCode(&PrendComplementDeNom, b, 1, false))
            return true;
        if (b->DonneCategorie() == 109 && !EstCategorie(a, 1)) return true;
        if (b->DonneCategorie() == 68 && (b->AMarque(0x100000) || b->DernierNoeudSatisfait(&NoyauEstVirgule) ||
                                          !b->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 194)))
            return true;
        // With `virgule` false the word after B is not looked up, and only mark 0x100000 can
        // fulfil the first half.
        if ((b->AMarque(0x100000) || (virgule && lectures_noeud::Apres<&MotEstVirgule>(b))) && b->EstEnFinDePhrase() &&
            a->DonneCategorie() != 1 && a->DonneCategorie() != 35)
            return true;
    }
    if (mb->ExisteLectureDeLexie(lexie::etre) || mb->EstLexie(1020) || DeterminantEstCardinalNonChiffre(b) ||
        b->DonneFilsDeFonction(fonction::montant) != nullptr || EstNom45ATrait1703Ou2084AvecFilsGauche197(b))
        return true;
    for (uint16_t f : {290, 232, 189, 259})
        if (b->DonneFilsGaucheDeFonction(f) != nullptr) return true;
    // The side counts: a child 39 refuses on B's right, while on its left it passes both loops.
    for (uint16_t f : {206, 39, 248})
        if (b->DonneFilsDroitDeFonction(f) != nullptr) return true;
    if (mb->ATrait(1207) && b->DonneFilsDroitDeFonction(193) == nullptr) return true;
    // Lexeme «cher» is only spared this refusal; the last two tests still apply to it.
    if (b->DonneCategorie() == 51 && !mb->EstLexie(lexie::cher)) return true;
    if (EstNomPropre68Trait1218(b)) return true;
    return lectures_noeud::AutreEtendue<&MotSemantique1783SansIndicateurs>(b);
}
