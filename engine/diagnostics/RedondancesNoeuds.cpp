/*
 * Recognises fixed redundant wordings by matching a node's head lexeme or category, the functions
 * of its children and, for some, the adjacency of the words. The rules are independent of one
 * another and keep no state; each raises at most one remark per call, either with a context
 * composed on the spot or through the shared pleonasm service. AppliqueReglesDeNoeud filters some
 * of them beforehand by lexeme or node shape, so a widened pattern may need its filter widened
 * too.
 */
#include "engine/diagnostics/RedondancesNoeuds.h"

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/MessagesCalquesConfusions.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: SArbre::ChercheFils is
// SArbre::DonneFilsSatisfaisant.

using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::Contigus;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

namespace {

// The rules' pleonasm remark on `autre`, as the three fixed pleonasms call
// it.
void SignalePleonasme(SArbre* noeud, SArbre* autre)
{
    DonneServicesReglesPhrase().SignalePleonasme(noeud, autre, 2, true, false);
}

}  // namespace

void VerifieRedondanceEnCoursDe(SArbre* n)
{
    if (!AvecNoyau(n)) return;
    SArbre* t = nullptr;
    SArbre* groupe = FilsDroit(n, fonction::complementDuSuperieur);
    // Two ways in: the node is itself one of the three lexemes with the group as its right child,
    // or it is a verb holding both as children. The caller skips plain nodes that have no such
    // right child and are not verbs, so a third way in would have to be let through there as well.
    if (NoyauEstLexie380Ou987Ou795(n) && groupe != nullptr && EstGroupe437IntroduitParLexie166Ou634(groupe)) {
        t = n;
    } else {
        if (!n->EstVerbe()) return;
        t = n->DonneFilsSatisfaisant(&NoyauEstLexie380Ou987Ou795);
        if (!AvecNoyau(t) || !n->UnFilsSatisfait(&EstGroupe437IntroduitParLexie166Ou634)) return;
    }
    typContexte contexte;
    ComposeRedondanceEnCoursDe(contexte, t, t);
    SignaleAvecValeurs(t, kRedondanceEnCoursDe, contexte);
}

void VerifieExpressionsRedondantes(SArbre* n)
{
    if (!AvecNoyau(n) || !n->EstVerbe()) return;
    SArbre* x = FilsDroit(n, 139);
    if (!EstLexie(x, lexie::premier) || !GroupeAvecDeterminant1066(x)) return;
    SArbre* y = FilsDroit(n, 57);
    // Function 52 is read only when no child 57 exists: a child 57 of another lexeme ends the
    // rule.
    if (y == nullptr) y = FilsDroit(n, 52);
    // y may still be null here, so the lexeme test has to stay ahead of the category read.
    if (!EstLexie(y, 1119) || y->DonneCategorie() != 437) return;
    SArbre* i = y->DonneIntroducteur();
    if (!EstLexie(i, lexie::enPreposition) || !Contigus(i, y)) return;
    typContexte contexte;
    ComposeExpressionsRedondantes(contexte, x, y);
    SignaleAvecValeurs(y, kExpressionsRedondantes, contexte);
}

void VerifieSensImplicite(SArbre* n)
{
    if (!AvecNoyau(n) || n->DonneCategorie() != 437) return;
    SArbre* i = n->DonneIntroducteur();
    if (!EstLexie(i, lexie::apres)) return;
    SArbre* r = FilsDroit(n, 137);
    if (!EstLexie(r, 980) && !EstLexie(r, 983)) return;
    typContexte contexte;
    ComposeSensImplicite(contexte, i, r, r, i);
    // The remark sits on the complement, the word that could be dropped, and not on «après».
    SignaleAvecValeurs(r, kSensImplicite, contexte);
}

void VerifieCertainMomentDonne(const typLien* lien)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    // Lexeme 842 is also listed in kLexiesTempsMomentServiceTot, whose filter decides whether this
    // rule is called.
    if (!EstLexie(n, 842) || n->DonneCategorie() != 391) return;
    SArbre* e = FilsGauche(n, fonction::determinant);
    // Number and gender must be exactly 1; a determiner with value 3 in either ends the rule.
    if (!ATrait(e, 1064) || e->DonneNombre() != 1 || e->DonneGenre() != 1) return;
    SArbre* r = FilsDroit(n, 137);
    if (!EstLexie(r, 619) || !Contigus(n, r)) return;
    SArbre* a = FilsGauche(n, 138);
    // With the test of r above, this requires determiner, adjective, noun and r to follow one
    // another with nothing between.
    if (!EstLexie(a, lexie::certainAdjectif) || !Contigus(e, a) || !Contigus(a, n)) return;
    typContexte contexte;
    ComposeCertainMomentDonne(contexte);
    SignaleAvecValeurs(r, kCertainMomentDonne, contexte);
}

void VerifiePleonasmeLexie528(SArbre* n)
{
    if (!EstLexie(n, 528)) return;
    SArbre* c = Fils(n, 59);
    if (EstLexie(c, 572)) SignalePleonasme(n, c);
}

void VerifiePleonasmeGroupe153(SArbre* n)
{
    if (!AvecNoyau(n) || !n->EstVerbe()) return;
    SArbre* a = FilsGauche(n, 95);
    if (!AvecNoyau(a) || a->DonneCategorie() != 153) return;
    SArbre* b = FilsGauche(n, 69);
    // As above, the second function is only a fallback: with no child 69, a child 97 of lexeme 618
    // raises the remark.
    if (b == nullptr) b = FilsGauche(n, 97);
    if (EstLexie(b, 396) || EstLexie(b, 618) || EstLexie(b, 402)) SignalePleonasme(a, b);
}

void VerifiePleonasmeCategorie167(SArbre* n)
{
    if (!EstCategorie(n, 167)) return;
    SArbre* c = FilsDroit(n, fonction::complementAdverbial);
    if (ATrait(c, 1008)) SignalePleonasme(n, c);
}
