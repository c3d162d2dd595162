#pragma once
// The tests of the agreement rules that the settlement and the anaphora
// tests ask: whether a determiner is a unit determiner, whether a subject
// and its verb or a participle and its pronoun disagree, and the explanation
// that a disagreement message receives for its second node. The agreement
// rules install them; until then each answers neutrally (no unit
// determiner, no error, no explanation).

#include <cstdint>

class SArbre;
class typContexte;

struct ServicesReglesAccord {
    bool (*determinantUnitaire)(SArbre* determinant) = nullptr;
    // True when the check found an error.
    bool (*accordSujetVerbeFautif)(SArbre* sujet, SArbre* verbe) = nullptr;
    // Run over the auxiliary's subtree with the participle, the pronoun
    // placed before it and the participle's complement of function 76 (or
    // null); true when the check found an error.
    bool (*accordParticipeFautif)(SArbre* auxiliaire, SArbre* participe, SArbre* pronom, SArbre* complement) = nullptr;
    // Appends the explanation chosen by the byte for the second node.
    void (*expliqueDesaccord)(typContexte* contexte, SArbre* second, uint8_t octet) = nullptr;
};

// Installs the tests (null: the neutral table again); they must outlive
// every analysis.
void InstalleServicesReglesAccord(const ServicesReglesAccord* services);
// The installed tests (a neutral table when none).
const ServicesReglesAccord& DonneServicesReglesAccord();

// The installed tests, neutral when absent.
bool DeterminantUnitaire(SArbre* determinant);
bool AccordSujetVerbeFautif(SArbre* sujet, SArbre* verbe);
bool AccordParticipeFautif(SArbre* auxiliaire, SArbre* participe, SArbre* pronom, SArbre* complement);
void ExpliqueDesaccord(typContexte* contexte, SArbre* second, uint8_t octet);
