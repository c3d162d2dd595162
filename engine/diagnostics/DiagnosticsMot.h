#pragma once
// Installs, once for the process, the diagnostics' answers to what a word
// reading asks of them (the messages of its detections, their validity, mask
// and count), the writer of designated words of the message contexts, the
// usage remarks and message texts that the lexicon's readers ask
// (ServicesRemarques, ServicesDiagnostics) and the description of a node's
// syntactic function that the trees' walk calls.
// Safe to call from any thread, any number of times.

void InstalleDiagnosticsMot();
