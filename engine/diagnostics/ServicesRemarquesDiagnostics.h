#pragma once
// The diagnostics' answers to what the cooccurrence conditions and alerts of
// the lexicon ask of them: message contexts, and the mood explanations of a
// governing verb's alert on its complement. The usage remarks themselves
// (whether one is signalled, and raising it) are neutral here: none is
// signalled, none raised.

class ServicesRemarques;

// The record, for the diagnostics' installer (a process-wide object).
ServicesRemarques& DonneServicesRemarquesDiagnostics();
