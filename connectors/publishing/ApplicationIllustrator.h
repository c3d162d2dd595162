#pragma once
// The drawing program's process: its serial number and the target address
// built from it (empty when it cannot be made).

#include "connectors/core/StAEDescriptor.h"
#include "connectors/core/UtilAE.h"

struct ApplicationIllustrator {
    void Initialise(const plat::ProcessSerialNumber& psn)
    {
        monPSN = psn;
        try {
            UtilAE::CreeAdresseClient(psn, monAdresse);
        } catch (...) {
            monAdresse.Vide();
        }
    }

    plat::ProcessSerialNumber monPSN{0, 0};
    StAEDescriptor monAdresse;
};
