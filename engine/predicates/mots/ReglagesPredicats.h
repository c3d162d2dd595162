#pragma once
// The settings that the predicates read: those of the sentence under
// analysis, the copy that the lexical analyser of the calling thread's
// analyser took when the sentence started (Analex::DonneReglages); the
// defaults of the code for a thread without an analyser (dictionary clients,
// threads other than the analysis workers) or an analyser without a block.

struct _Reglages;
class Analex;

// The lexical analyser of the calling thread's analyser, or null; given by
// the layer of the analyser (InstallePredicats).
using DonneurAnalexCourant = Analex* (*)();
void InstalleDonneurAnalexCourant(DonneurAnalexCourant donneur);

const _Reglages& DonneReglagesPredicats();
