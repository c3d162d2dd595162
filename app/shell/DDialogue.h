#pragma once
// Alert vocabulary of the application shell and its table of stored alert
// messages.

#include <cstdint>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "base/text/UniChaine.h"

// The application's name of the alert vocabulary (levels, kinds, buttons and
// their default button) and its table of stored messages.
class DDialogue : public TypesDialogue {
public:
    // The table of stored alert messages, indexed by message number; null
    // until InstalleTableAlertes (the application does it when it starts).
    static const std::vector<UniChaine>* gPtrChAlerte_tblCh;

    // Installs the built-in table of stored messages (built once per process).
    static void InstalleTableAlertes();

    // The stored message of a number: entry 0 for a negative number, the
    // empty text for a number beyond the table or when no table is set.
    static UniChaine MessageStocke(int numero);
};
