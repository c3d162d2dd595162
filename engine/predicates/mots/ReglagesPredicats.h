#pragma once
// The settings that the predicates read: those of the sentence under
// analysis, the copy that the lexical analyser of the calling thread's
// analyser took when the sentence started (Analex::DonneReglages); the
// defaults of the code for a thread without an analyser (dictionary clients,
// threads other than the analysis workers) or an analyser without a block.

#include <cstdint>

struct _Reglages;
class Analex;

// The lexical analyser of the calling thread's analyser, or null; given by
// the layer of the analyser (InstallePredicats).
using DonneurAnalexCourant = Analex* (*)();
void InstalleDonneurAnalexCourant(DonneurAnalexCourant donneur);

const _Reglages& DonneReglagesPredicats();

// A stretch of work on one thread during which the answer of
// DonneReglagesPredicats cannot change: the thread's analyser, its lexical
// analyser and the settings that one took for the sentence stay the same,
// and no giver is installed (an analysis's sentence rules and its report).
// The settings are looked up once when the stretch starts and handed out
// from a per-thread slot until it ends; the slot is then put back as it
// was, so that stretches nest. Another thread is not concerned.
class ReglagesPredicatsFixes {
public:
    ReglagesPredicatsFixes();
    ~ReglagesPredicatsFixes();
    ReglagesPredicatsFixes(const ReglagesPredicatsFixes&) = delete;
    ReglagesPredicatsFixes& operator=(const ReglagesPredicatsFixes&) = delete;

private:
    const _Reglages* monPrecedent;
};

// Off (on by default), a stretch keeps nothing and every call looks the
// settings up, as before stretches existed: the comparisons of the tests.
void MetsReglagesPredicatsFixes(bool oui);
// The calls of this thread answered from a stretch's slot so far.
uint64_t DonneNbReglagesPredicatsFixes();
