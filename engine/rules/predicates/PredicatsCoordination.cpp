#include "engine/rules/predicates/PredicatsCoordination.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/words/Mot.h"

bool RienApresDernierCoordonne(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (!noeud->EstCoordination()) return true;
    return !static_cast<const Coordonnant*>(noeud)->ADependantPartageADroite(false);
}

bool EstCoordinationSansMarqueurOuFils160(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (noeud->EstCoordination()) return RienApresDernierCoordonne(noeud);
    return noeud->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 160);
}

namespace {

// The head word is a past participle (category 205) of a verbal node whose
// right child of function 12 is of category 536.
bool EstParticipeAvecCoordonne536(SArbre* noeud, const SArbre* coordonne)
{
    const Mot* mot = noeud->DonneNoyau();
    return coordonne != nullptr && coordonne->DonneCategorie() == 536 && mot != nullptr && mot->EstCategorie(205) &&
           noeud->EstVerbe();
}

}  // namespace

bool ADependant10OuParticipeCoordonne536(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (noeud->EstCoordination()) {
        if (RienApresDernierCoordonne(noeud) || noeud->DonneFilsGaucheDeFonction(10) != nullptr) return true;
        return EstParticipeAvecCoordonne536(noeud, noeud->DonneFilsDroitDeFonction(12));
    }
    // A plain node: one pass over its entries, the left ones from the left
    // end (a child of function 10 answers), the right ones from the right
    // end (all of function 160, ignorable ones apart, answer; the first of
    // function 12 is kept for the participle).
    const typFils* f = noeud->DonneEntrees();
    const int n = noeud->DonneNbFils();
    int gauche = 0;
    for (; gauche < n && f[gauche].A(typFils::kGauche); ++gauche)
        if (f[gauche].maFonction == 10) return true;
    bool tous160 = true;
    const SArbre* coordonne = nullptr;
    for (int i = n - 1; i >= gauche && f[i].A(typFils::kDroite); --i) {
        if (f[i].maFonction != 160 && !f[i].A(typFils::kIgnorable)) tous160 = false;
        if (coordonne == nullptr && f[i].maFonction == 12) coordonne = f[i].monFils;
    }
    return tous160 || EstParticipeAvecCoordonne536(noeud, coordonne);
}
