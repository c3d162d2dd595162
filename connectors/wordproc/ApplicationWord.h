#pragma once
// The word processor's application object: its specifier (the null
// descriptor, so that the properties built from it have no container),
// then its target.

#include "connectors/wordproc/ObjetWord.h"

class ApplicationWord : public OperationsWord {
public:
    ApplicationWord() = default;
    explicit ApplicationWord(const AEDesc* cible) : maCible(cible) {}

    const AEDesc* DonneCible() const override { return maCible; }
    void MetsCible(const AEDesc* cible) override { maCible = cible; }
    const StAEDescriptor& DonneSpec() const override { return monSpec; }
    StAEDescriptor& DonneSpec() override { return monSpec; }

    // The selection: property 'sele' of the application.
    void DonneObjetSelection(ObjetWord& sortie) const;

    StAEDescriptor monSpec;
    const AEDesc* maCible = nullptr;
};
