/*
 * Defines a check that leaves both nodes unchanged and reports nothing.
 */
#include "engine/rules/GenreNomApposeEnAttente.h"

void VerifieGenreNomApposeEnAttente(SArbre* /*a*/, SArbre* /*b*/) {}
