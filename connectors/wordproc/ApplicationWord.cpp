/*
 * Passes the selection's code to the inherited DonneObjetPropriete, with sortie as receiver.
 */
#include "connectors/wordproc/ApplicationWord.h"

#include "connectors/wordproc/CodesWord.h"

void ApplicationWord::DonneObjetSelection(ObjetWord& sortie) const
{
    DonneObjetPropriete(word::pSelection, sortie);
}
