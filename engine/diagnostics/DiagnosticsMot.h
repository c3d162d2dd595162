#pragma once
// Installs for the process the diagnostics' answers to what a word
// reading asks of them (the messages of its detections, their validity, mask
// and count), the writer of designated words of the message contexts, the
// usage remarks and message texts that the lexicon's readers ask
// (ServicesRemarques, ServicesDiagnostics) and the description of a node's
// syntactic function that the trees' walk calls. The records are built
// once; a later call installs the same again. Safe to call from any thread,
// any number of times.

void InstalleDiagnosticsMot();

// Takes back what InstalleDiagnosticsMot installs: each of those services
// answers neutrally again until the next installation (a program whose
// parts need the neutral services after others installed these, such as a
// test program between its suites).
void RetireDiagnosticsMot();
