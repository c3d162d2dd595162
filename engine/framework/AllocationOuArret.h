#pragma once
// Allocation of the framework's plain C module: malloc and realloc that stop
// the program when memory runs out, and the matching frees.

#include <cstddef>

// malloc (taille); without memory writes "Fatal error allocating %d bytes"
// (no line end) to the standard error and aborts.
void* AlloueOuArrete(std::size_t taille);
// realloc (bloc, taille), stopping the same way.
void* RealloueOuArrete(void* bloc, std::size_t taille);
// free when the pointer is not null.
void LibereSiNonNul(void* bloc);
// Frees the string *chaine (when the address and the string are not null)
// and sets *chaine to null, so that a second call frees nothing.
void LibereChaine(char** chaine);
