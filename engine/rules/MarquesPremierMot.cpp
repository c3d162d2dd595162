/*
 * Tests whether the node of a frame fits its subject, pronoun and complements, answering true to
 * accept it and false to refuse it. Some tests also leave traces: they set mark bits on the
 * pronoun or subject they accepted, or call AbaisseRacine on a frame that they still let through.
 * The subject comes from DonneSujetDuCadre, and VerifieMarque3 and VerifieMarque4 are entry points
 * to the more general pronoun and subject tests. Except in VerifieSujetVerbe, the frame is
 * dereferenced without a check and must not be null.
 */
#include "engine/rules/MarquesPremierMot.h"

#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/PredicatsValidation.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

// The bit is added to those already present: a pronoun marked 0x4 and then 0x8 carries 0xC.
void AjouteMarque(SArbre* n, uint64_t marque)
{
    n->MetsMarques(n->DonneMarques() | marque);
}

using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;

// An auxiliary, a pronoun of EstCategorie108Ou146A150: the pronoun tests do
// not apply.
bool SansTestPronom(SArbre* n)
{
    // A node without a head word also answers true, which makes the calling tests accept it.
    const Mot* w = n->DonneNoyau();
    return w == nullptr || w->EstCategorie(206) || w->EstCategorie108Ou146A150();
}

}  // namespace

bool VerifieMarque1(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    // The restriction concerns lexeme 995 alone, which needs both a masculine subject of lexeme
    // 200 and a right child under function 272.
    if (!EstLexie(n, 995)) return true;
    SArbre* s = DonneSujetDuCadre(n, f);
    return s != nullptr && NoyauEstLexie200Masculin(s) && n->DonneFilsDroitDeFonction(272) != nullptr;
}

bool VerifieMarque2(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    Mot* w = n->DonneNoyau();
    if (w == nullptr || SansTestPronom(n) || w->EstCategorie(208) || n->DonneCategorie() == 68) return true;
    // A node under function 0 with no children is accepted without a pronoun, unless its word has
    // a nonzero level, starts with a capital and has a head code other than 2.
    if (f->maFonction == 0 && n->DonneNoeudDesFils()->DonneNbFils() == 0 &&
        (w->DonneNiveau() == 0 || !w->FormeCommenceParMajuscule() || n->DonneCodeNoyau() == 2))
        return true;
    SArbre* c = n->DonneFilsSatisfaisant(NoyauEstPronomPersonnel108);
    // Here a missing pronoun refuses the node, whereas VerifieSujetPronomPersonnel accepts it.
    if (c == nullptr) return false;
    if (w->EstLexie(lexie::vouloir) && n->DonneModes() == 8) return false;
    SArbre* s = DonneSujetDuCadre(n, f);
    if (!VerifieAccordPronom108(s, n, c)) return false;
    AjouteMarque(c, 0x4);
    if ((c->DonnePersonnes() & 4) != 0) return true;
    SArbre* auxiliaire = n->DonneAuxiliaire();
    if (auxiliaire == nullptr || !EstLexie(auxiliaire, lexie::avoir)) return true;
    // With the auxiliary «avoir», agreement between subject, verb and pronoun calls AbaisseRacine
    // but does not refuse the frame.
    if (AccordPersonneSujetVerbe(s, n, c, false)) AbaisseRacine(f, 80);
    return true;
}

bool VerifieSujetPronomPersonnel(const typCadreNoeud* f, bool pondere)
{
    SArbre* n = f->monNoeud;
    if (SansTestPronom(n) || n->DonneCategorie() == 205) return true;
    SArbre* c = n->DonneFilsSatisfaisant(NoyauEstPronomPersonnel108);
    if (c == nullptr) return true;
    if (!AccordPersonneSujetVerbe(DonneSujetDuCadre(n, f), n, c, pondere)) return false;
    AjouteMarque(c, 0x8);
    return true;
}

bool VerifieMarque3(const typCadreNoeud* f)
{
    return VerifieSujetPronomPersonnel(f, false);
}

bool VerifieSujetVerbe(const typCadreNoeud* f, SArbre* n)
{
    if (n == nullptr) return false;
    if (n->EstVerbe()) {
        if (n->DonneFilsDeFonction(139) != nullptr || n->DonneFilsDeFonction(285) != nullptr) return false;
        SArbre* s = DonneSujetDuCadre(n, f);
        if (s == nullptr) return true;
        // An inadmissible subject is still accepted for «falloir» when it is lexeme 274 and the
        // verb has left children under both 262 and 263.
        if (!EstSujetAdmis(s, n) &&
            !(EstLexie(n, lexie::falloir) && EstLexie(s, 274) && n->DonneFilsGaucheDeFonction(262) != nullptr &&
              n->DonneFilsGaucheDeFonction(263) != nullptr))
            return false;
        // Without a frame the verdict is the same, but the subject is not marked.
        if (f != nullptr) AjouteMarque(s, 0x10);
        return true;
    }
    if (f == nullptr) return false;
    if (n->DonneCategorie() == 205) {
        AbaisseRacine(f, 60);
        return true;
    }
    // A node that is not a verb must itself be the subject, and is tested against the node of the
    // preceding frame.
    return f->maFonction == fonction::sujet && f->monPrecedent != nullptr &&
           EstSujetAdmis(n, f->monPrecedent->monNoeud);
}

bool VerifieMarque4(const typCadreNoeud* f)
{
    return VerifieSujetVerbe(f, f->monNoeud);
}

bool VerifieMarque12(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    SArbre* a = n->DonneFilsGaucheDeFonction(fonction::sujet);
    SArbre* b = n->DonneFilsApresVerbe(fonction::sujet);
    SArbre* g = n->DonneFilsApresVerbe(258);
    // A child under 258 after the verb counts with a subject on the left, or as «tu» with
    // «falloir». Failing that, a subject of category 113 or 122 must follow the verb: with a left
    // subject but neither g nor b, the answer is false.
    const bool repris = g != nullptr && (a != nullptr || (EstLexie(g, lexie::tu) && EstLexie(n, lexie::falloir)));
    if (!repris && (b == nullptr || !(EstCategorie(b, 113) || EstCategorie(b, 122)))) return false;
    if (EstLexie(n, 439) && g == nullptr) {
        if (n->DonneFilsDeFonction(77) != nullptr) return true;
        SArbre* o = n->DonneFilsDeFonction(fonction::objetDirect);
        if (o != nullptr && (o->DonneCategorie() == 343 || o->DonneCategorie() == 424 || o->DonneCategorie() == 469))
            AbaisseRacine(f, 75);
    }
    // Compatibility adds a condition, as the last node must then pass its test; an incompatible
    // pair is accepted outright.
    if (SujetEtComplementCompatibles(a, n, g)) return n->DernierNoeudSatisfait(NoyauEstPoint180Trait1233);
    return true;
}

bool VerifieMarque16(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    // Either bit is enough to refuse a verb: marks 0x1010 keep 0x1000 under the mask and give
    // false.
    return !n->EstVerbe() || (n->DonneMarques() & (0x1000 | 0x4000)) == 0;
}

bool RefuseMarque19(const typCadreNoeud*)
{
    return false;
}

bool VerifieMarque39(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    // The head word is tried first, then its other readings of the same extent; one success
    // suffices.
    return MotAIndicateur40(n->DonneNoyau(), nullptr) || n->AAutreLectureMemeEtendue(MotAIndicateur40, nullptr);
}
