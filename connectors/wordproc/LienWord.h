#pragma once
// The link to the word processor: its address (first by the signature
// 'MSWD'), the serial number of its process and a name.

#include "base/text/UniChaine.h"
#include "connectors/core/UtilAE.h"

class LienWord {
public:
    LienWord();
    // Keeps the serial number, addresses the process by it and copies the
    // name. Throws the error of the address.
    void MetsProcessus(const ProcessSerialNumber& psn, const UniChaine& nom);
    // Brings the process to the front.
    void MetsAuPremierPlan() const;

    StAEDescriptor monAdresse;
    ProcessSerialNumber monPSN{};
    UniChaine monNom;
};
