#include "hostplugins/cocoa/ClientSaisieTexte.h"

ClientSaisieTexte::~ClientSaisieTexte() = default;
