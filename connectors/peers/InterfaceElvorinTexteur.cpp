/*
 * Holds only the mirror's virtual destructor; its operations belong to implementations.
 */
#include "connectors/peers/InterfaceElvorinTexteur.h"

InterfaceElvorinTexteur::~InterfaceElvorinTexteur() = default;
