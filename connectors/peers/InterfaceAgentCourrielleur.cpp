/*
 * Gives the mail view its virtual destructor, defined out of line.
 */
#include "connectors/peers/InterfaceAgentCourrielleur.h"

InterfaceAgentCourrielleur::~InterfaceAgentCourrielleur() = default;
