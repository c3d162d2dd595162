/*
 * Holds only the out-of-line virtual destructor of the agents' text view.
 */
#include "connectors/peers/InterfaceAgentTexteur.h"

InterfaceAgentTexteur::~InterfaceAgentTexteur() = default;
