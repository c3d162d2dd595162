#pragma once
// The illustrations work (the visual dictionary) in its slot of the
// dictionaries window, until the visual dictionary installs its own
// controller: it counts no illustration while the visual data are absent
// (the query interface gives none), names its results by that count, and
// keeps the plates of the states it restores so that the window's view
// finds them.

#include <cstdint>

#include "dictionaries/window/CtrlDictionnaires.h"

class CtrlIllustrations : public CtrlDictionnaires {
public:
    explicit CtrlIllustrations(CtrlOuvrages* ctrlOuvrages);
    ~CtrlIllustrations() override;

    // «Aucune illustration», «Illustration», «Illustrations» (0, 1, more or
    // not counted).
    UniChaine DonneTitreResultats(std::int32_t nb) override;
    UniChaine DonneTexteResultat(UniChaine mot, bool gras) override;
    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override;
    // No plate: this slot's count until the visual dictionary's controller
    // replaces it.
    void CompteResultats() override;
    bool CalculeResultats() override;
    void ChangeMot(const Fiche* resultat, const UniChaine& texte) override;
    // A state with the plates shown.
    EtatAbstrait* CreeEtat() override;
    // The plates of an illustrations state; the window is told in every
    // case.
    void RestaureEtat(const EtatAbstrait* etat) override;

    std::int32_t DonneNoPlanche() const { return monNoPlanche; }
    std::int32_t DonneNoPlancheSecondaire() const { return monNoPlancheSecondaire; }

protected:
    std::int32_t monNoPlanche = 0;
    std::int32_t monNoPlancheSecondaire = 0;
};
