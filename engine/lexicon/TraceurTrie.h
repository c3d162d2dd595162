#pragma once
// The trace object of the trie walk: one process-wide object, made on the
// first walk that asks for it and freed when the engine shuts down. Its
// notifications take the walk's arguments and do nothing.

#include <cstdint>

class TraceurTrie {
public:
    void EntreNiveau(int /*niveau*/, unsigned char /*caractere*/) const {}
    void SortNiveau(int /*niveau*/) const {}
    void EntreNoeudLexie(std::int32_t /*position*/) const {}
    void SortNoeudLexie(std::int32_t /*position*/) const {}
    void Etape(std::int32_t /*position*/) const {}
};
static_assert(sizeof(TraceurTrie) == 1);

// The trace object, made on the first call (once, whatever the threads).
const TraceurTrie* DonneTraceurTrie();
// Frees it (at the engine's shutdown, no walk left); the next call makes
// another.
void LibereTraceurTrie();
// Whether it exists.
bool TraceurTrieExiste();
