#pragma once
// The agent of a document of the copy editor: the layout program's agent,
// which also keeps the front window's view mode. Corrections are selected
// in the layout view: the window switches to it at the first selection of
// a correction and goes back to the view it had when the corrector
// closes.

#include "connectors/publishing/TexteurInDesign.h"

class TexteurInCopy : public TexteurInDesign {
public:
    static constexpr std::uint8_t kCodeTexteur = 39;
    static constexpr plat::OSType kVueMiseEnPage = plat::CodeQuatreCar("eLay");

    TexteurInCopy();
    ~TexteurInCopy() override;

    bool InitPourCorrecteur() override;
    void InitPourOutils() override;
    // When the corrector closes: the window's first view back.
    void EnregistreCorrection() override;
    void EnregistreCorrection(bool enregistre) override;
    void ReprendsPourCorrecteur() override;
    void SynchronisePositions() override;
    void Suspends() override;
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t reference) override;

    // The front window's view mode, kept in monModeVue; the error reaches
    // the caller.
    plat::OSType LisModeVue();
    // Sets the front window's view mode; monModeVue unchanged on an error.
    void MetsModeVue(plat::OSType mode);

    plat::OSType monModeVueInitial = 0;
    plat::OSType monModeVue = 0;
};
