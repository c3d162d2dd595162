#pragma once
// What the analyser asks of the layers above it (grammar predicates, rule
// base, sentence passes) while it parses. Those layers install their answers
// at start-up; until then each missing answer is neutral: no veto, every
// test passes, no special builder, no sentence rule, no weighing. Installing is atomic and
// the installed table must outlive its use.

#include <cstdint>

class Liste;
class SArbre;
class Tas;
struct RegleBinaire;

// The bit of vetosPermettantPaire's answer that lets the check keep it.
inline constexpr uint8_t kVetosPaireGardable = 0x80;

struct ServicesAnalyseur {
    // The vetoes of the rule check, asked in this order for a rule of
    // function f and head-on-the-left flag t; true refuses the rule:
    // (head, dependant, f, t) before the mark test,
    bool (*rattachementInterdit)(SArbre* tete, SArbre* dependant, uint16_t fonction, bool teteAGauche) = nullptr;
    // then (dependant, head, f, t),
    bool (*rattachementInterditPourDependant)(SArbre* dependant, SArbre* tete, uint16_t fonction,
                                              bool teteAGauche) = nullptr;
    // after the mark test (head, dependant, f, not t: the dependant on the
    // left),
    bool (*rattachementInterditApresPrepositionInverse)(SArbre* tete, SArbre* dependant, uint16_t fonction,
                                                        bool dependantAGauche) = nullptr;
    // Of a pair whose dependant is no coordination, asked before them (head,
    // dependant, t): the bits of the three vetoes above that let the pair
    // through under every function (1 the first, 2 the second, 4 the third),
    // and of the pronoun veto below (8, which reads the nodes' categories
    // and the head's marks), which the check then leaves out (the last one
    // unless a completion of step 5 ran); it only reads, as the coordination
    // and mark tests between the vetoes do (of a coordination head, whose
    // word and marks follow the conjunct it shows, the second and third bits
    // read the category alone). With kVetosPaireGardable too when the
    // answer read no fact of a word the analysis's memo does not hold: the
    // same nodes get it again while the memo loses none of the facts it
    // holds (MemoFaitsMots::DonnePertes), and the check keeps it for the
    // pair's other rules.
    uint8_t (*vetosPermettantPaire)(SArbre* tete, SArbre* dependant, bool teteAGauche) = nullptr;
    // and, for f other than 9, before the rule's condition (head, dependant,
    // t, f).
    bool (*rattachementInterditPronomIndefini)(SArbre* tete, SArbre* dependant, bool teteAGauche,
                                               uint16_t fonction) = nullptr;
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
    // After a rule's condition has held and before its node is built: may
    // weigh the candidate by the dependant, for the function the rule gives
    // it. Not installed: nothing weighed.
    void (*pondereSelonDependant)(uint16_t fonction, SArbre* tete, SArbre* dependant) = nullptr;
};

void InstalleServicesAnalyseur(const ServicesAnalyseur* services);
// The installed services (a neutral table when none).
const ServicesAnalyseur& DonneServicesAnalyseur();
