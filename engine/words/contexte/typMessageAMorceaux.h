#pragma once
// A diagnostic message with long segments, packed in one block of a pool: the
// 8-bit text (NUL-ended), in which each byte 8 marks the place of one segment,
// followed by the pointers to the segments in the order of the markers. The
// block is 8 bytes for the text pointer and 8 for each segment; the segments are
// shared, never copied.
//
// A record built here always holds at least as many segment pointers as its
// text has markers: a marker without a segment of its own gets a null segment,
// which expands to nothing.

#include <cstdint>

class Liste;
class Tas;

struct typMessageAMorceaux {
    static constexpr char kMarqueMorceau = 8;

    char* monTexte;
    // The segment pointers follow monTexte in the block.
    char** DonneMorceaux() { return reinterpret_cast<char**>(this + 1); }
    char* const* DonneMorceaux() const { return reinterpret_cast<char* const*>(this + 1); }

    // The number of bytes 8 in the text (0 for a null record or text).
    static int CompteMorceaux(const typMessageAMorceaux* message);
    // Same number of segments, same text bytes, and the same segment pointers in
    // the same order.
    static bool EstEgal(const typMessageAMorceaux* a, const typMessageAMorceaux* b);
    // The memory the record needs with its text: the text's length + 1
    // rounded up to 4 (4 for a null text), + 16 + 8 per segment beyond the
    // first.
    static int DonneTaille(const typMessageAMorceaux* message);
    // Copies the text into the pool and the first `nbMorceaux` segment pointers
    // of the source into the destination's block.
    static void CopieDans(typMessageAMorceaux* destination, const typMessageAMorceaux* source, int nbMorceaux,
                          Tas* tas);
    // A copy of the record in a block of its own in the pool.
    static typMessageAMorceaux* Duplique(const typMessageAMorceaux* message, Tas* tas);
    // Fills a block: with a prefix record, the text is the prefix's text,
    // "; " and the text, and the prefix's first `nbMorceauxPrefixe` segments come
    // first; then the values of the list (text pointers) in order. The
    // destination's block must hold every segment given and every marker of
    // the joined text.
    static void Construis(typMessageAMorceaux* destination, Liste* morceaux, const char* texte, Tas* tas,
                          const typMessageAMorceaux* prefixe, int nbMorceauxPrefixe);
    // A new record in the pool from the first `nbMorceaux` values of the list
    // (null: none), the text and the optional prefix.
    static typMessageAMorceaux* Cree(Liste* morceaux, int nbMorceaux, const char* texte, Tas* tas,
                                     const typMessageAMorceaux* prefixe);
    // The expanded text in the pool: each byte 8 replaced by its segment.
    static char* DonneTexteComplet(const typMessageAMorceaux* message, Tas* tas);
};

static_assert(sizeof(typMessageAMorceaux) == 8, "the text pointer alone; the segments follow it");
