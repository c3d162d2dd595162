#pragma once
// What the analyser asks of the layers above it (grammar predicates, rule
// base, sentence passes) while it parses. Those layers install their answers
// at start-up; until then each missing answer is neutral: no veto, every
// test passes, no special builder, no sentence rule. Installing is atomic and
// the installed table must outlive its use.

#include <cstdint>

class Liste;
class SArbre;
class Tas;
struct RegleBinaire;

struct ServicesAnalyseur {
    // A rule veto on (node a, node b) for the rule's function; `cote` is the
    // side flag handed by the rule check. True refuses the rule.
    bool (*vetoRegle)(SArbre* a, SArbre* b, bool cote, uint16_t fonction) = nullptr;
    // Head on the right, dependant marked 0x400000: refuses when the head's
    // nodes pass this tree test.
    bool (*testeArbreTeteADroite)(SArbre* tete) = nullptr;
    // Head on the left marked 0x100000000: refuses when the dependant passes.
    bool (*testeDependantTeteAGauche)(SArbre* dependant) = nullptr;
    // The head's own build of function 54, which files its own nodes
    // (`mode`: the condition flag). The functions 9, 10 and 11 are built by
    // the analyser's cooccurrence attempts and re-attachments.
    void (*construitSpecial)(uint16_t fonction, SArbre* tete, SArbre* dependant, const RegleBinaire* regle, Tas* tas,
                             int mode) = nullptr;
    // A node that covers the sentence is an analysis of it; the sentence's
    // validity with the complete flag; a node usable in a cover.
    bool (*estAnalyseComplete)(SArbre* racine) = nullptr;
    bool (*validePhrase)(SArbre* racine, bool complete) = nullptr;
    bool (*valideArbre)(SArbre* noeud) = nullptr;
    // The sentence rules on a finished tree; detections they raise are
    // appended to `detections` (a list in the sentence pool).
    void (*appliqueReglesPhrase)(SArbre* racine, bool complete, Liste* detections) = nullptr;
    // Raises the detection of involuntarily repeated words on a leaf (the
    // last repeated one), found while the lexical stage ends.
    void (*signaleRepetition)(SArbre* feuille) = nullptr;
};

void InstalleServicesAnalyseur(const ServicesAnalyseur* services);
// The installed services (a neutral table when none).
const ServicesAnalyseur& DonneServicesAnalyseur();
