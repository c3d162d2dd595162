#pragma once
// The diagnostics' answers to what the cooccurrence conditions and alerts of
// the lexicon ask of them: message contexts, and the mood explanations of a
// governing verb's alert on its complement, and the usage remarks of the
// alerts: whether one is signalled (RemarqueDUsageEstASignalerSelon) and
// raising it on the head word of the alert's node (SignaleRemarqueDUsage).

class ServicesRemarques;

// The record, for the diagnostics' installer (a process-wide object).
ServicesRemarques& DonneServicesRemarquesDiagnostics();
