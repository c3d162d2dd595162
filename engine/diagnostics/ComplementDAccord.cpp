/*
 * Answers false for any node, null included, without reading it.
 */
#include "engine/diagnostics/ComplementDAccord.h"

bool AComplementDAccord(SArbre* /*noeud*/)
{
    return false;
}
