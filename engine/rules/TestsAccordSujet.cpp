/*
 * Answers yes-or-no questions about parse nodes from the categories, agreement values, moods and
 * tenses recorded on a node, its head word and its children. Two answers build on others in the
 * file: the search for lexeme 642 passes its candidate to the matching test, and the value-one
 * test reuses the cardinal test. Numbers, moods and tenses are sets of bits, so a comparison with
 * & accepts a form that is still ambiguous, while one with == requires that exact set.
 */
#include "engine/rules/TestsAccordSujet.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"

namespace {

uint16_t CategorieMot(SArbre* n)
{
    // A null node or a missing head word gives 0, so the callers can compare with a nonzero
    // category without checking the head first.
    const Mot* m = n != nullptr ? n->DonneNoyau() : nullptr;
    return m != nullptr ? m->DonneCategorie() : 0;
}

}  // namespace

bool EstCoordinationInfinitifs(SArbre* noeud, int minimum)
{
    if (noeud == nullptr || !noeud->EstCoordination() || !noeud->EstCoordinationDeSorte4()) return false;
    if (!noeud->EstVerbe() || (noeud->DonneModes() & 16) == 0) return false;
    // The cast relies on the EstCoordination test above, so that test must stay ahead of it.
    return static_cast<const Coordonnant*>(noeud)->DonneNbCoordonnes() >= minimum;
}

bool EstComplementIntroduitParLexie642(SArbre* noeud)
{
    if (noeud == nullptr || noeud->DonneCategorie() != 407 || CategorieMot(noeud) != 109) return false;
    // Number 1 still passes when persons is exactly 4 and gender exactly 2; with persons 5 the
    // same node fails, because the second form compares whole values.
    const bool nombre = (noeud->DonneNombre() & 2) != 0 || (noeud->DonnePersonnes() == 4 && noeud->DonneGenre() == 2);
    if (!nombre) return false;
    SArbre* introducteur = noeud->DonneFilsDeFonction(223);
    return introducteur != nullptr && introducteur->DonneNoyau() != nullptr &&
           introducteur->DonneNoyau()->EstLexie(642);
}

SArbre* ChercheComplementIntroduitParLexie642(SArbre* noeud)
{
    if (noeud == nullptr) return nullptr;
    SArbre* c = nullptr;
    // The order is a priority and the first child present ends the search. If the child of
    // function 85 then fails the test below, the answer is null even when a child of function 108
    // would have passed.
    for (uint16_t f : {85, 108, 106}) {
        c = noeud->DonneFilsDroitDeFonction(f);
        if (c != nullptr) break;
    }
    return EstComplementIntroduitParLexie642(c) ? c : nullptr;
}

bool EstCategorie129NombreIndetermine(SArbre* noeud)
{
    return noeud != nullptr && CategorieMot(noeud) == 129 && noeud->DonneNombre() == 3;
}

bool EstQuantiteAvecNomQuantifie(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* complement = nullptr;
    return EstQuantiteAvecComplement(noeud, &complement, nullptr, false, false) && complement != nullptr;
}

bool EstCardinalHorsLexie1137(SArbre* noeud)
{
    if (noeud == nullptr || !noeud->EstCardinal()) return false;
    const Mot* m = noeud->DonneNoyau();
    if (m == nullptr || m->EstLexie(1137)) return false;
    const uint16_t c = m->DonneCategorie();
    if (c == 70) return false;
    // A missing value matters for category 71 alone; cardinals of the remaining categories pass
    // without one.
    return c != 71 || noeud->DonneValeurNombre() != SArbre::kSansValeur;
}

bool EstSansFilsHorsPauses(SArbre* noeud, bool pauses)
{
    if (noeud == nullptr) return false;
    const typFils* entrees = noeud->DonneEntrees();
    for (int i = 0; entrees != nullptr && i < noeud->DonneNbFils(); ++i) {
        const typFils* e = &entrees[i];
        // The mask covers both flags, so either one is enough to skip the entry. A node without an
        // entry array skips the loop and counts as childless.
        if ((e->mesDrapeaux & 0x300) != 0) continue;
        if (pauses && (e->maFonction == 294 || e->maFonction == 295)) continue;
        return false;
    }
    return true;
}

bool EstCategorie176AvantVirguleFinale(SArbre* o, SArbre* a)
{
    if (o == nullptr || a == nullptr || o->DonneCategorie() != 176) return false;
    SArbre* dernier = a->DonneDernierNoeud();
    if (dernier == nullptr || CategorieMot(dernier) != 184) return false;
    return o->EstImmediatementAvant(dernier);
}

bool EstModeConditionnelAttendu(SArbre* proposition)
{
    if (proposition == nullptr) return false;
    const uint16_t modes = proposition->DonneModes();
    // Modes 5 with tense 2 fails here but passes two lines below, since bit 1 is set. Modes 1 with
    // tense 3 fails throughout, whereas modes 2 with tense 3 passes the last line.
    if (modes == 4) return true;
    const uint16_t temps = proposition->DonneTemps();
    if ((modes & 1) != 0 && temps == 2) return true;
    return (modes & 2) != 0 && (temps & 1) != 0;
}

bool EstTempsVerbalDistinctif(SArbre* noeud)
{
    if (noeud == nullptr || !MotEstVerbeConjugue(noeud->DonneNoyau())) return false;
    const uint16_t modes = noeud->DonneModes();
    const uint16_t temps = noeud->DonneTemps();
    // Mood and tense are masked independently: modes 3 with tense 2 passes here, while modes 1
    // with tense 2 fails all three lines.
    if ((modes & 2) != 0 && (temps & 2) != 0) return true;
    if ((modes & 1) != 0 && (temps & 12) != 0) return true;
    return (modes & 1) != 0 && (temps & 1) != 0;
}

bool EstLexie541PasseSimpleApresComplement(SArbre* noeud)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr || !noeud->DonneNoyau()->EstLexie(541)) return false;
    if (noeud->DonneAuxiliaire() != nullptr) return false;
    // Whole values are compared, so a form that could also be another mood, tense, number or
    // person is refused.
    if (noeud->DonneModes() != 1 || noeud->DonneTemps() != 8 || noeud->DonneNombre() != 1 ||
        noeud->DonnePersonnes() != 1)
        return false;
    const typFils* entrees = noeud->DonneEntrees();
    for (int i = 0; entrees != nullptr && i < noeud->DonneNbFils(); ++i) {
        const typFils* e = &entrees[i];
        if (e->monFils == nullptr) continue;
        SArbre* f = e->monFils;
        // With the head starting at 5, a child spanning 3 to 5 passes and one spanning 3 to 4 does
        // not, because a gap remains.
        if (f->DonneDebut() < noeud->DonneDebutNoyau() && MotEstCategorie150(f) &&
            f->DonneFin() == noeud->DonneDebutNoyau())
            return true;
    }
    return false;
}

bool MotEstLexie249_250_882_365_366_1167(const Mot* mot)
{
    if (mot == nullptr) return false;
    for (uint16_t l : {249, 250, 882, 365, 366, 1167})
        if (mot->EstLexie(l)) return true;
    return false;
}

bool NoyauEstLexie1137OuValeurUn(SArbre* noeud)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr) return false;
    // This must be asked separately, since the cardinal test below refuses lexeme 1137.
    if (noeud->DonneNoyau()->EstLexie(1137)) return true;
    return EstCardinalHorsLexie1137(noeud) && noeud->DonneValeurNombre() == 1;
}
