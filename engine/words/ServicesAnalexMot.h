#pragma once
// What a word reading asks, while it is initialised, of the lexical analyser
// that made its Lexie: the analyser implements this beside the services it
// gives the lexeme records, and a reading finds it through its Lexie. A
// reading whose Lexie has no such analyser is initialised as in the
// analyser's no-text mode.

#include <cstdint>

class Lexie;
class Liste;
class Mot;
class Tas;
struct _Reglages;

class ServicesAnalexMot {
public:
    virtual ~ServicesAnalexMot() = default;

    // Whether the analyser works without a sentence text (single forms).
    virtual bool EstSansTexte() const = 0;
    // Whether the first character of a token is a capital letter.
    virtual bool JetonCommenceParMajuscule(int32_t jeton) const = 0;
    // The two form codes kept for a token (the last token of a word).
    virtual void DonneCodesForme(int32_t jeton, uint8_t& codeA, uint8_t& codeB) const = 0;
    // The case mode of a span of tokens.
    virtual uint8_t DonneCasse(int32_t debut, int32_t fin) const = 0;
    // The analyser's current mode (13: case kept as in the lexicon).
    virtual int DonneMode() const = 0;
    // The case step: rewrites the reading's written form in its case mode;
    // `majusculeInitiale` tells whether the first token begins with a
    // capital.
    virtual void AppliqueCasse(Mot* mot, bool majusculeInitiale) = 0;
    // Records a freshly initialised reading.
    virtual void EnregistreMot(Mot* mot) = 0;
    // The settings that the analysis follows; null for none.
    virtual const _Reglages* DonneReglages() const = 0;

    // Token queries of the sentence (the analyser's own answers replace
    // these defaults, which are those of an analyser without a sentence).
    // Whether a line break, or skipped (masked) material, follows token i.
    virtual bool ASautApresJeton(int32_t /*i*/) const { return false; }
    virtual bool ASautMasqueApresJeton(int32_t /*i*/) const { return false; }
    // The white-space characters after token i and the kind of the first
    // one (0 ordinary, 1 non-breaking, 2 narrow).
    virtual int DonneEspacesJeton(int32_t /*i*/) const { return 0; }
    virtual int DonneSorteEspaceJeton(int32_t /*i*/) const { return 0; }
    // The pairing role of token i (JetonPhrase: 0 opening, 1 neither, 2
    // closing).
    virtual int DonneRoleJeton(int32_t /*i*/) const { return 1; }
    // Whether the correction controller of the sentence can write a thin
    // space into its host.
    virtual bool EspaceFineDisponible() const { return false; }
    // The kind of the spaces between tokens a and n - 1: 0 non-breaking, 1
    // blank, 2 the byte 5, 3 none, 4 mixed.
    virtual int DonneSorteEspaces(int32_t /*a*/, int32_t /*n*/) const { return 3; }
    // The kind of end of the previous sentence.
    virtual int DonneSorteFinPrecedente() const { return 3; }
    // The readings of a form (the single-form analysis, exact, in the given
    // pool, which is not emptied); null when none can be given.
    virtual Liste* DonneLecturesForme(const char* /*forme*/, int /*longueur*/, Tas* /*tas*/) { return nullptr; }
};

// The services of the analyser that made a Lexie; null when it has none or
// its analyser does not give them.
ServicesAnalexMot* DonneServicesAnalexMot(const Lexie* lexie);
