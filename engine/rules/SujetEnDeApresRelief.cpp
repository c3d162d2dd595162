/*
 * Tests whether the subject the parse chose is really the subject, or whether a noun group set out
 * before it, or a detached «tout», shows otherwise. One function finds the group in relief that
 * leads up to a subject in «de», and its result can be handed to the second, which lets the
 * attribute's agreement choose between the two. The third works on the subject alone, reading the
 * words before it. Nothing here changes the tree.
 */
#include "engine/rules/SujetEnDeApresRelief.h"

#include <cstdint>

#include "engine/parse/SArbre.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

constexpr uint16_t kFonctionRelief = 129;

// Gender and number are bit sets, and one shared bit in each is enough: number 3 agrees with 1 and
// with 2, but 1 and 2 do not agree.
bool AccordeAvec(SArbre* x, SArbre* g)
{
    return (x->DonneGenre() & g->DonneGenre()) != 0 && (x->DonneNombre() & g->DonneNombre()) != 0;
}

}  // namespace

// From the end of R to the start of S only complements that a
// preposition introduces, children of P, follow each other («Les fichiers
// à l’intérieur du dossier ne sont pas visibles.»); no comma, no other word.
bool SeulementDesComplementsEntre(SArbre* p, SArbre* r, SArbre* s)
{
    // fin advances from child to child. If R ends at 3, a child covers 3 to 6 and S starts at 6,
    // the result is true; a token no child covers leaves fin short of S.
    int fin = r->DonneFin();
    const typFils* f = p->DonneEntrees();
    for (int i = 0; i < p->DonneNbFils() && fin < s->DonneDebut(); ++i) {
        SArbre* c = f[i].monFils;
        if (c == nullptr || c == p || c->DonneDebut() != fin) continue;
        if (c->DonneFin() > s->DonneDebut() || c->DonneIntroducteur() == nullptr) return false;
        fin = c->DonneFin();
    }
    return fin == s->DonneDebut();
}

SArbre* GroupeEnReliefColleAuSujetEnDe(SArbre* v, SArbre* n, SArbre* s)
{
    if (v == nullptr || s == nullptr) return nullptr;
    SArbre* p = v;
    SArbre* relief = v->DonneFilsGaucheDeFonction(kFonctionRelief);
    if (relief == nullptr && n != nullptr) {
        // p follows the node that holds the relief, since the complements in between are sought
        // among that node's children.
        p = n;
        relief = n->DonneFilsGaucheDeFonction(kFonctionRelief);
    }
    if (relief == nullptr || relief->DonneFin() > s->DonneDebut()) return nullptr;
    if (!outils_noeud::FinitOuCommence(relief, s) && !SeulementDesComplementsEntre(p, relief, s)) return nullptr;
    SArbre* premier = s->DonnePremierNoeud();
    const Mot* de = premier != nullptr ? premier->DonneNoyau() : nullptr;
    if (de == nullptr ||
        !(de->EstForme("de") || de->EstForme("d’") || de->EstForme("d'") || de->EstForme("du") || de->EstForme("des")))
        return nullptr;
    return relief;
}

bool AttributDesigneLeGroupeEnRelief(SArbre* v, SArbre* r, SArbre* s)
{
    if (v == nullptr || r == nullptr || s == nullptr) return false;
    SArbre* x = v->DonneFilsDeFonction(fonction::attributDuSujet);
    if (x == nullptr || x->DonneNoyau() == nullptr || x->EstCoordination()) return false;
    return AccordeAvec(x, r) && !AccordeAvec(x, s);
}

bool SujetApresToutDetache(SArbre* s)
{
    SArbre* premier = s->DonnePremierNoeud();
    const Mot* determinant = premier != nullptr ? premier->DonneNoyau() : nullptr;
    if (determinant == nullptr || determinant->DonneCategorie() != 53) return false;
    const Mot* tout = determinant->ChercheMotPrecedent(
        [](Mot* m, void*) {
            return m->DonneCategorie() == 129 &&
                   (m->EstForme("tout") || m->EstForme("toute") || m->EstForme("tous") || m->EstForme("toutes"));
        },
        nullptr);
    // A singular «tout» (1) before a plural subject (2) shares no bit and is refused.
    if (tout == nullptr || (tout->DonneNombre() & s->DonneNombre()) == 0) return false;
    // This second search starts from «tout», not from the determiner, so the verb has to come
    // before «tout».
    return tout->ChercheMotPrecedent([](Mot* m, void*) { return m->DonneCategorie() == 151; }, nullptr) != nullptr;
}
