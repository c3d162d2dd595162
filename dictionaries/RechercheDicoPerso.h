#pragma once
// The searches of the user's personal dictionary, through a lexical analyser
// of its own (its lexicon opens the personal dictionary's store) and a pool
// of its own.
//
// Recherche is the proposal search: synchronous, it lowers the text, asks
// the lexicon for every personal word that begins with it and hands the best
// monNombre records to the receiver before it returns, also when there is
// none (no store, no such word, a store being opened or reloaded: the walk
// never waits for the store's writer). ChercheMot and ChercheMotif are the
// joker-pattern searches of the personal words.
//
// Texts go to the engine in Mac OS Roman, at most kTailleTexte - 1 bytes:
// a longer text is cut after its last character that fits whole.
//
// Everything runs on the caller's thread; the analyser and the pool are
// this search's alone.

#include <cstdint>
#include <memory>

#include "base/io/OptionsAutomate.h"
#include "dictionaries/RechercheDico.h"

class Analex;
class Mot;
class Tas;

namespace bdx {

class RechercheDicoPerso : public RechercheDico {
public:
    // The engine's buffer of a searched text, its terminator included.
    static constexpr unsigned kTailleTexte = 200;

    RechercheDicoPerso(ReceveurRechercheDico* receveur, int nombre);
    ~RechercheDicoPerso() override;

    // Whether the analyser opened its lexicon (without it every search finds
    // nothing; the receiver is still called).
    bool EstOuvert() const { return monAnalex != nullptr; }

    void Recherche(const UniChaine& texte, uint32_t categorieFavorisee) override;
    // The records of the personal words that match: "{w}"
    // (more than the two braces) the words that differ from w at one
    // position at most, each lexeme once; otherwise the text as a joker
    // pattern when it holds a joker, else as a form. At most max records
    // (0: no bound).
    void ChercheMot(const UniChaine& motif, ListeInfoPourFormeDico& sortie, uint32_t drapeaux, uint32_t max) override;
    // The same lookup, the text always read as a joker pattern.
    void ChercheMotif(const UniChaine& motif, ListeInfoPourFormeDico& sortie, uint32_t drapeaux, uint32_t max);
    // The records of the personal words written with the letters of the
    // text as given (its jokers «?», «&», «#» each one letter more, any, a
    // vowel, a consonant), through the engine's anagram request: each
    // personal word is tested against the anagram pool, so the store keeps
    // no key of sorted letters. From the options: accents ignored (0x02),
    // separators (0x10), proper nouns (0x40), up to two letters more
    // (nbAjoutsPermis) or fewer (nbSuppressionsPermises). At most max
    // records (0: no bound); a text without a letter finds nothing.
    void ChercheAnagrammes(const UniChaine& texte, ListeInfoPourFormeDico& sortie, const OptionsAutomate& options,
                           uint32_t max);

    // The record of an engine reading, marked as a personal-dictionary
    // record (booleens 0x800).
    static InfoPourFormeDico FormeDeMot(Mot& mot);
    // The engine's option bits of a pattern search from the search flags:
    // bit 0 from 0x02 (accents ignored), bit 1 from 0x20, bit 2 from 0x10,
    // bit 5 from 0x40.
    static uint8_t OptionsMoteur(uint32_t drapeaux);
    // The engine's option bits of an anagram request: those of OptionsMoteur
    // for accents (bit 0), separators (bit 2) and proper nouns (bit 5), bit 3
    // for letters more, bit 4 for letters fewer.
    static uint8_t OptionsMoteurAnagrammes(const OptionsAutomate& options);
    // The text lowered, in Mac OS Roman, into a buffer of kTailleTexte bytes
    // (cut after the last whole character that fits); its length.
    static int TexteMoteur(const UniChaine& texte, char (&tampon)[kTailleTexte]);

private:
    // The lookup of modes 1 (pattern or form) and 2 (pattern), in `tas`.
    void ChercheFormes(const UniChaine& motif, ListeInfoPourFormeDico& sortie, uint32_t drapeaux, uint32_t max,
                       int mode, Tas* tas);

    std::unique_ptr<Analex> monAnalex;
    std::unique_ptr<Tas> monTas;
};

}  // namespace bdx
