/*
 * Stores the identifier, moved in, that DonneIdentifiant later hands out.
 */
#include "connectors/peers/InterfaceTexteur.h"

#include <utility>

InterfaceTexteur::InterfaceTexteur(std::string identifiant) : monIdentifiant(std::move(identifiant)) {}

InterfaceTexteur::~InterfaceTexteur() = default;
