/*
 * Rules a parse node out by successive tests, cheap node reads before the scan of its children,
 * then lets the order of two left children decide.
 */
#include "engine/predicates/VerbeEnErAvecVous.h"

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

namespace {

bool AFilsDeLexie117(SArbre* noeud)
{
    SArbre* porteur = noeud->DonneNoeudDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, n = porteur->DonneNbFils(); i < n; ++i) {
        // An entry without a child, or a child without a head word, is skipped; the search goes
        // on.
        const Mot* tete = f[i].monFils != nullptr ? f[i].monFils->DonneNoyau() : nullptr;
        if (tete != nullptr && tete->EstLexie(lexie::cePronom)) return true;
    }
    return false;
}

}  // namespace

bool EstVerbeEnErAvecVous(SArbre* r)
{
    if (r == nullptr || r->DonneNoyau() == nullptr || !r->EstVerbe() || r->DonneModes() != 16) return false;
    if (r->DonneAuxiliaire() != nullptr || r->DonneIntroducteur() != nullptr) return false;
    if (!r->DonneNoyau()->EstVerbeLexieA() || !AFilsDeLexie117(r)) return false;
    SArbre* sujet = r->DonneFilsGaucheDeFonction(187);
    SArbre* fils24 = r->DonneFilsGaucheDeFonction(24);
    // Precede is reached only with both children present; one missing already accepts the node.
    return sujet == nullptr || fils24 == nullptr || !SArbre::Precede(sujet, fils24);
}
