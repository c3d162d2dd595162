#pragma once
// The undoable operation of one action on a detection: executed when it is
// made, then by each undo and redo, each time turning into its inverse
// (correct and restore, ignore and reactivate, stop signalling and
// reactivate). Its title, a verb and the detected text, never changes.

#include <cstdint>

#include "app/corrector/OperationUndo.h"
#include "base/containers/IterListe.h"
#include "base/text/UniChaine.h"

class CtrlCorrecteur;
class Souligne;

class OperationUndoCorrecteur : public OperationUndo {
public:
    // The action codes: the command bits of the actions.
    static constexpr std::uint32_t kCorriger = 8;
    static constexpr std::uint32_t kRetablir = 32;
    static constexpr std::uint32_t kIgnorer = 64;
    static constexpr std::uint32_t kNePlusSignaler = 128;
    static constexpr std::uint32_t kReactiver = 256;
    // The longest detected text shown whole in a title, in bytes.
    static constexpr int kLongueurTitre = 30;

    OperationUndoCorrecteur(CtrlCorrecteur* ctrl, Souligne* detection, std::uint32_t action, bool dansLot,
                            const IterListe& curseur);

    bool Execute() override;
    bool EstDansLot() override { return estDansLot; }
    UniChaine DonneTitre() override { return monTitre; }
    std::uint32_t DonneAction() const { return monAction; }

    // The verb of an action ("" for another code).
    static const char* Verbe(std::uint32_t action);

    // ---- Fields, in the order of the record
    UniChaine monTitre;
    CtrlCorrecteur* monCtrl;
    Souligne* maDetection;
    std::uint32_t monAction;
    bool estDansLot;
    IterListe monCurseur;
    // The last reactivation went through the profile's list.
    bool jAiPasseParLeProfil = false;

private:
    // The words of the detection, in every analysis of its sentence.
    void ChangeMotsTus(bool ajoute);
};
