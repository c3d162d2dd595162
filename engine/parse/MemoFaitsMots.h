#pragma once

// Facts of a word kept for one analysis. The attachment vetoes ask, for every
// rule check, the same lexical questions of the words of the pair (traits
// and lexemes of the word's lexeme entry): an analysis keeps their answers
// under the word, and the vetoes read them back.
//
// What is kept under a word must be a function of what the entry checks: the
// word's lexeme entry (its traits and number, read only during an analysis;
// a word gets its entry when it is made and keeps it) and the word's
// category, part of the key with the word's address.
// The words asked of are those of the chart's nodes, which live in the
// sentence's pool or in the analyser's for the whole analysis; the analyser
// forgets every entry when it empties its tables (at the start and at the
// end of each analysis), so no entry outlives the word it was kept for.

#include <array>
#include <cstddef>
#include <cstdint>

class Mot;

class MemoFaitsMots {
public:
    // The facts kept under the word of that category, false when there are
    // none.
    bool Cherche(const Mot* mot, uint16_t categorie, uint32_t* faits) const
    {
        const Entree& e = mesEntrees[Place(mot)];
        if (e.mot != mot || e.etiquette != Etiquette(categorie)) return false;
        *faits = e.faits;
        return true;
    }

    void Garde(const Mot* mot, uint16_t categorie, uint32_t faits)
    {
        Entree& e = mesEntrees[Place(mot)];
        const uint64_t etiquette = Etiquette(categorie);
        if ((e.etiquette >> 16) == maGeneration && (e.mot != mot || e.etiquette != etiquette)) ++mesPertes;
        e = Entree{mot, etiquette, faits};
    }

    // The count of the facts the memo ceased to hold (another word's put in
    // their place, or every entry forgotten): while it stays the same, every
    // fact held is held still.
    uint32_t DonnePertes() const { return mesPertes; }

    // Forgets every entry (a new generation; the table is wiped only when
    // the count wraps).
    void Vide()
    {
        ++mesPertes;
        if (++maGeneration == 0) {
            mesEntrees.fill(Entree{});
            maGeneration = 1;
        }
    }

    static constexpr std::size_t kTaille = 1024;

private:
    struct Entree {
        const Mot* mot = nullptr;
        // The generation and the category (0 for no entry: generations
        // start at 1).
        uint64_t etiquette = 0;
        uint32_t faits = 0;
    };

    uint64_t Etiquette(uint16_t categorie) const { return static_cast<uint64_t>(maGeneration) << 16 | categorie; }

    // A word takes more than 32 bytes: the bits above its fifth tell the
    // words apart.
    static std::size_t Place(const Mot* mot) { return (reinterpret_cast<std::uintptr_t>(mot) >> 5) & (kTaille - 1); }

    std::array<Entree, kTaille> mesEntrees{};
    uint32_t maGeneration = 1;
    uint32_t mesPertes = 0;
};

namespace detail_memo_faits_mots {
// Per thread: a sentence is analysed on one thread, by one analyser.
extern constinit thread_local MemoFaitsMots* tMemoCourant;
}  // namespace detail_memo_faits_mots

// The memo of the analysis whose rule checks run on this thread, nullptr
// outside them (the vetoes then answer without it). Inline: the vetoes ask
// it for every rule check.
inline MemoFaitsMots* DonneMemoFaitsMotsCourant()
{
    return detail_memo_faits_mots::tMemoCourant;
}

// Makes a memo the current one for its lifetime, the previous one back after
// (inline: the analyser makes one for every list of rules it tries on a
// pair, about 3 for every pair).
class MemoFaitsMotsCourant {
public:
    explicit MemoFaitsMotsCourant(MemoFaitsMots* memo) : monPrecedent(detail_memo_faits_mots::tMemoCourant)
    {
        detail_memo_faits_mots::tMemoCourant = memo;
    }
    ~MemoFaitsMotsCourant() { detail_memo_faits_mots::tMemoCourant = monPrecedent; }
    MemoFaitsMotsCourant(const MemoFaitsMotsCourant&) = delete;
    MemoFaitsMotsCourant& operator=(const MemoFaitsMotsCourant&) = delete;

private:
    MemoFaitsMots* monPrecedent;
};
