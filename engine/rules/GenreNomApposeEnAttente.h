#pragma once
// Stand-in for the check of a noun apposed to a noun that names an animal
// (the gender of the young's name), whose body is not written yet: it
// settles and raises nothing.

class SArbre;

// B is a noun apposed to the noun A.
void VerifieGenreNomApposeEnAttente(SArbre* a, SArbre* b);
