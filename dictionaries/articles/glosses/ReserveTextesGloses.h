#pragma once
// The pool of explicit gloss texts: texts ended by a zero byte, addressed by
// the byte offset of their first character; the lexicon's data stores such
// offsets (the explicit-gloss conditions, the verbs' relation records). Its
// first byte is a zero, so offset 0 is the empty text.
//
// The built-in pool is that empty text alone: the lexicon's sources hold no
// explicit gloss, so its data names no other offset. A pool written beside
// the lexicon by the same run of its compiler is installed in its place.

#include <cstdint>
#include <vector>

class ReserveTextesGloses {
public:
    // The pool of the empty text alone.
    ReserveTextesGloses();
    // A pool of the given bytes. Throws std::invalid_argument when they do
    // not begin with a zero byte (offset 0 must be the empty text, and the
    // offsets are kept as the data stores them).
    explicit ReserveTextesGloses(std::vector<char> octets);

    // The text at a byte offset; "" for an offset outside the pool or a
    // text that runs to the pool's end without its zero byte.
    const char* DonneTexte(uint32_t decalage) const;
    uint32_t DonneTaille() const { return static_cast<uint32_t>(mesOctets.size()); }

private:
    std::vector<char> mesOctets;
};

// The pool the glosses read: the installed one, else the built-in one.
const ReserveTextesGloses& DonneReserveTextesGloses();
// Installs a pool (null: back to the built-in one); it must outlive its use.
// Installed at start-up, before any gloss is asked for.
void InstalleReserveTextesGloses(const ReserveTextesGloses* reserve);
