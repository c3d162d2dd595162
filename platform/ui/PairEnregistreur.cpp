/*
 * Appends one line per change to a journal shared by the factory and its peers, so lines keep call
 * order.
 */
#include "platform/ui/PairEnregistreur.h"

#include "platform/ui/ObjetUI.h"

namespace plat::ui {

void PairEnregistreur::Change(const ObjetUI& objet, const EvenementPair& evenement)
{
    journal_->push_back(objet.Identifiant() + " " + DecrisEvenement(evenement));
}

std::unique_ptr<Pair> FabriqueEnregistreuse::CreePair(const ObjetUI&)
{
    return std::make_unique<PairEnregistreur>(journal_);
}

}  // namespace plat::ui
