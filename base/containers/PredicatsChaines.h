#pragma once
// Predicates for lists of C strings (a null string counts as empty).

// True when the two strings are equal.
bool EgalChaines(void* a, void* b);
// True when a sorts before b or equals it (strcmp <= 0): an order for
// Liste::TrieParInsertion and Liste::TrieABulles.
bool OrdreChaines(void* a, void* b);
