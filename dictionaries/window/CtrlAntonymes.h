#pragma once
// The antonyms work: the antonyms article of the consulted word.

#include "dictionaries/window/CtrlSynonymesAntonymes.h"

class CtrlAntonymes : public CtrlSynonymesAntonymes {
public:
    CtrlAntonymes(CtrlOuvrages* ctrlOuvrages, CtrlDictionnaires* ctrlDefinitions);

    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override;
    // The sense word, its number and the form to highlight.
    EtatAbstrait* CreeEtat() override;
    void RestaureEtat(const EtatAbstrait* etat) override;
};
