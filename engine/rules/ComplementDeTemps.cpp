// A time complement (function 268): the comma after it when it opens the
// clause, and its familiar or redundant forms («matin» for «ce matin», «des
// fois», «à chaque fois», a demonstrative doubled by an adjective of the
// same meaning, the plural of lexeme 338).

#include <cstdint>

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesForces.h"
#include "engine/rules/PleonasmesAdverbe.h"
#include "engine/rules/RedondancesEtExpressions.h"
#include "engine/rules/VirgulesComplements.h"
#include "engine/rules/donnees/VocatifsAppositionsRelatives.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using namespace outils_noeud;

namespace {

constexpr int kMotLe = 3;
constexpr uint16_t kFormeDeterminant = 53;

// The determiner `det` ends where the head word of `n` begins.
bool DeterminantJuxtapose(SArbre* det, SArbre* n)
{
    return det != nullptr && det->DonneFin() == n->DonneDebutNoyau();
}

// «matin», «soir» used alone as a time adverb.
void SignaleNomCommeAdverbe(SArbre* m, uint8_t passe)
{
    if (!(passe != 0 || ForceOuFrancophoneHabilete0(false))) return;
    if (!(EstLexie(m, 453) || EstLexie(m, 422)) || !m->SansFilsSignificatif(true)) return;
    typContexte c;
    ComposeTempsNomCommeAdverbe(c, m, m);
    SignaleAvecValeurs(m, kTempsNomCommeAdverbe, c);
}

// The preposition P of a time expression of node category 344: the note on
// «à chaque fois», or the preposition to delete.
void SignalePrepositionDeTrop(SArbre* d)
{
    SArbre* p = FilsGauche(d, 224);
    if (d->DonneCategorie() != 344 || !AvecNoyau(p)) return;
    // An absent determiner is no «chaque».
    SArbre* det = FilsGauche(d, fonction::determinant);
    const bool chaque = EstLexie(det, 510);
    if (chaque && FilsGauche(d, fonction::quantifieur) != nullptr) return;
    typContexte c;
    if (EstLexie(d, lexie::fois) && chaque && DeterminantJuxtapose(det, d)) {
        ComposeTempsAChaqueFois(c);
        SignaleAvecValeurs(p, kTempsAChaqueFois, c);
        return;
    }
    p->MarqueMotsSuperflus();
    ComposeTempsPrepositionDeTrop(c, d);
    SignaleAvecValeursListe3(p, kTempsPrepositionDeTrop, c);
}

// «ce matin même»-like doubles: a singular demonstrative with an adjective
// of the same meaning (lexeme 150 or 996) as D's only other child.
void SignaleDemonstratifRedouble(SArbre* d)
{
    SArbre* dt = FilsGauche(d, fonction::determinant);
    if (!AvecNoyau(dt) || !dt->DonneNoyau()->ATrait(1068) || dt->DonneNombre() != 1) return;
    if (!d->FonctionsFilsParmi(nullptr, nullptr, true, 137, fonction::determinant)) return;
    SArbre* x = Fils(d, 137);
    if (!AvecNoyau(x) || !NoyauEstLexie150Ou996(x)) return;
    typContexte c;
    if (ATraitSemantique(d, 1664)) {
        dt->MarqueMotsSuperflus();
        ComposeTempsDemonstratifSupprime(c, d, x, dt, x);
        SignaleAvecValeurs(d, kTempsDemonstratifSupprime, c);
        return;
    }
    if (Mot* le = dt->DonneNoyau()->RemplaceParMotEternel(kMotLe, kFormeDeterminant)) dt->MetsNoyau(le);
    ComposeTempsDemonstratifRemplace(c, d, x, dt, x);
    SignaleAvecValeurs(dt, kTempsDemonstratifRemplace, c);
}

bool DeterminantPluriel(SArbre* det, uint16_t trait)
{
    return ATrait(det, trait) && det->DonneNombre() == 2;
}

// The plural of lexeme 338 made singular, but in the expressions that
// keep it.
void SinguliseLexie338(SArbre* d)
{
    if (!PermetReglesNiveau1Strict() || !EstLexie(d, lexie::temps) || d->DonneNombre() != 2) return;
    SArbre* det = FilsGauche(d, fonction::determinant);
    SArbre* epithete = FilsGauche(d, 138);
    if (DeterminantPluriel(det, 1068) && (EstLexie(FilsDroit(d, 204), 520) || EstLexie(epithete, lexie::dernier) ||
                                          EstLexie(FilsDroit(d, 137), lexie::dernier)))
        return;
    if (DeterminantPluriel(det, 1066) &&
        (EstLexie(epithete, lexie::premier) || EstLexie(epithete, lexie::dernier) || DeCategorie(epithete, {75})))
        return;
    AccordeEnNombre(d, 1, false);
}

}  // namespace

void VerifieComplementDeTemps(const typCadreNoeud* lien, SArbre* g, SArbre* d, uint8_t passe)
{
    if (!AvecNoyaux(g, d) || lien == nullptr) return;
    if (g->EstVerbe() && SArbre::Precede(d, g)) SignaleVirguleApresComplementInitial(g, d, lien);
    if (AvecNoyau(lien->monNoeud)) SignaleNomCommeAdverbe(lien->monNoeud, passe);
    SArbre* det = FilsGauche(d, fonction::determinant);
    if (EstLexie(d, lexie::fois) && det != nullptr && EstDeterminantATrait1064EtNombre(det, 2) &&
        DeterminantJuxtapose(det, d) && d->SansFilsDroit(false)) {
        typContexte c;
        ComposeTempsDesFois(c);
        SignaleAvecValeurs(d, kTempsDesFois, c);
    }
    if (EstLexie(d, lexie::fois)) {
        SArbre* x = FilsDroit(d, 85);
        if (x != nullptr && EstComplementChiffreTrait548(x)) SignaleDeterminant510AvecNomPluriel(x);
    } else {
        SignaleDeterminant510AvecNomPluriel(d);
    }
    SignalePrepositionDeTrop(d);
    VerifiePleonasmeAdverbe(g, lien);
    SignaleDemonstratifRedouble(d);
    SinguliseLexie338(d);
}
