/*
 * Returns at once without reading or changing either node, so null pointers are accepted.
 */
#include "engine/rules/EmploiBeaucoupEnAttente.h"

void SignaleEmploiBeaucoupEnAttente(SArbre* /*modifie*/, SArbre* /*adverbe*/) {}
