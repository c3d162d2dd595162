#pragma once
// A wrapper of one object of the word processor: its target (the word
// processor's address, not owned), then its object specifier. A new one
// has a null target and a 'null' specifier.

#include "connectors/wordproc/OperationsWord.h"

class ObjetWord : public OperationsWord {
public:
    ObjetWord() = default;
    explicit ObjetWord(const AEDesc* cible) : maCible(cible) {}
    ObjetWord(const ObjetWord& autre) { Copie(autre); }
    ObjetWord& operator=(const ObjetWord& autre)
    {
        if (this != &autre) Copie(autre);
        return *this;
    }

    const AEDesc* DonneCible() const override { return maCible; }
    void MetsCible(const AEDesc* cible) override { maCible = cible; }
    const StAEDescriptor& DonneSpec() const override { return monSpec; }
    StAEDescriptor& DonneSpec() override { return monSpec; }

    const AEDesc* maCible = nullptr;
    StAEDescriptor monSpec;
};
