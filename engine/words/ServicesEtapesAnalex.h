#pragma once
// What the lexical stage of a sentence asks of the layers above the words
// (the syntactic analyser, the grammar predicates and the diagnostics): the
// chart that receives the readings, the search for repeated words, the local
// checks of a token, the participle checks and the continuation tests of the
// multi-word expressions. The words layer cannot include those layers: they
// install an implementation here. Until one is installed every service does
// nothing (no analyser: the chart feed and the repetition search are
// skipped; no predicates: nothing continues a locution, no token is checked).

#include <cstdint>

class Analex;
class Mot;

class ServicesEtapesAnalex {
public:
    virtual ~ServicesEtapesAnalex() = default;

    // The syntactic analyser of the calling thread (opaque here); null when
    // the thread has none.
    virtual void* DonneAnalyseurCourant() { return nullptr; }
    // The token count of an analyser's sentence, and whether it records
    // what its words are given (its sentence-rules pass).
    virtual int32_t DonneNbJetonsAnalyseur(void* /*analyseur*/) { return 0; }
    virtual bool EstEnregistrementAnalyseur(void* /*analyseur*/) { return false; }
    // Clears the analyser's flag byte of the local checks.
    virtual void EffaceDrapeauLocal(void* /*analyseur*/) {}
    // Inserts a reading as a leaf of the analyser's chart.
    virtual void AjouteFeuille(void* /*analyseur*/, Mot* /*mot*/) {}
    // The analyser's search for involuntarily repeated words.
    virtual void ChercheRepetitions(void* /*analyseur*/) {}

    // The local checks of the readings that start at a token.
    virtual void VerifieMotLocalement(Analex& /*analex*/, int32_t /*jeton*/) {}
    // The participle and verb-form checks of the diagnostics over the
    // analyser's token window.
    virtual void VerifieParticipes(Analex& /*analex*/) {}
    // Whether the word at a token must be looked up in the lexicon; the
    // position it may give is written to *position (-1: none).
    virtual bool DoitChercherMot(Analex& /*analex*/, int32_t /*jeton*/, int32_t* position)
    {
        if (position != nullptr) *position = -1;
        return true;
    }
    // Whether a reading continues the locution that a reading of category
    // `categorieDebut` begins (10, 13, 16 and 17 each have their test; 15 and
    // 54 to 59 share one).
    virtual bool ContinueLocution(uint16_t /*categorieDebut*/, Mot* /*candidat*/) { return false; }
    // The three tests of the prepositional locutions 12 and 14: a
    // preposition of category 5; a preposition of category 6 without value
    // 529; a quotation mark without mark 303.
    virtual bool EstPreposition5(Mot* /*mot*/) { return false; }
    virtual bool EstPreposition6SansValeur529(Mot* /*mot*/) { return false; }
    virtual bool EstGuillemetSansMarque303(Mot* /*mot*/) { return false; }
    // The three tests that keep a corrected verb at the start of the
    // sentence, and the exception test that keeps it too.
    virtual bool ProtegeVerbeInitial(Mot* /*mot*/) { return false; }
    virtual bool EstExceptionVerbeInitial(Mot* /*mot*/) { return false; }
    // The diagnostics are told the byte that stands before a word joined to
    // the previous one by a dash.
    virtual void NoteOctetAvantJeton(Mot* /*mot*/, unsigned char /*octet*/) {}
};

// The installed services (atomic; the object must outlive its use), or the
// neutral ones when none is installed. Never null.
void InstalleServicesEtapesAnalex(ServicesEtapesAnalex* services);
ServicesEtapesAnalex* DonneServicesEtapesAnalex();
