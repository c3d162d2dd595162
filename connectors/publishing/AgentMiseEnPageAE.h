#pragma once
// The base of the publishing agents that address their host by its process
// with events on object specifiers (the page-layout and box-chain
// programs): the host's address, the document's specifier, the selected
// object's and the flag of the selection sub-mode (the correction started
// on a selection and works on that object alone), with the set-up step,
// the specifiers and the operations they make the same way. A host that
// answers slowly gets a longer time-out for the base's own events: the
// value given at construction (ticks; 0 keeps the toolkit's).

#include <cstdint>
#include <string>

#include "connectors/core/StAEDescriptor.h"
#include "connectors/publishing/AgentMiseEnPage.h"
#include "platform/appleevents/CodesAE.h"

class AgentMiseEnPageAE : public AgentMiseEnPage {
public:
    AgentMiseEnPageAE(std::uint8_t sorte, std::int32_t delaiHote);
    ~AgentMiseEnPageAE() override;

    // Their hosts take a correction written as it is detected.
    bool AccepteCorrectionDetection() const override { return true; }
    // Brings the host to the front ("misc"/"actv").
    void RetourneAuTexteur() override;
    // Replaces the host's selection by the word.
    void RemplaceMot(const UniChaine& mot) override;

    StAEDescriptor monAdresse;
    StAEDescriptor monDocument;
    StAEDescriptor maSelection;
    StAEDescriptor maSelectionInitiale;
    bool jeCorrigeLaSelection = false;

protected:
    bool TravailleSurObjetSeul() const override { return jeCorrigeLaSelection; }

    // Stores the process, builds monAdresse and gives the document's name
    // (at most 255 bytes; none: empty) to the base; answers that name.
    std::string ConnaisHote(const plat::ProcessSerialNumber& psn, const char* nom);

    // The null container: the application itself.
    static const AEDesc& Application();
    // Object i (from 1) of a class in a container.
    static AEDesc Index(long i, plat::OSType classe, const AEDesc& conteneur);
    // Every object of a class in a container.
    static AEDesc Tous(plat::OSType classe, const AEDesc& conteneur);
    // The 'long' key of a specifier; throws when it is of another type.
    static long CleEntiere(const AEDesc& cle);

private:
    std::int32_t monDelaiHote;
};
