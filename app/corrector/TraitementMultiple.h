#pragma once
// One batch of an action over several detections, run as one undo group
// in slices of the main thread: the first slice lasts at most 90 ticks,
// the later ones 15. The controller makes it; the window owns it between
// slices and ends it.

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/sDetectionMultiple.h"
#include "base/containers/IterListe.h"

class Souligne;

class TraitementMultiple {
public:
    static constexpr std::uint64_t kTicksPremiereTranche = 90;
    static constexpr std::uint64_t kTicksTranche = 15;

    // Counts the detections the action applies to, marks the batch running
    // and begins the undo group with the batch's title.
    TraitementMultiple(CtrlCorrecteur* ctrl, CtrlCorrecteur::GroupeCas groupe, std::vector<Souligne*> detections,
                       bool suivant, bool identiques, std::uint32_t action);
    TraitementMultiple(const TraitementMultiple&) = delete;
    TraitementMultiple& operator=(const TraitementMultiple&) = delete;

    // The title of a batch ("" for another action).
    static const char* Titre(std::uint32_t action, bool identiques);
    // One slice; true while detections remain.
    bool TraiteTranche();
    // Ends the batch: the controller refreshed, the group's action kept,
    // the undo group closed.
    void Termine();
    // The progress in percent.
    int DonneProgression() const { return monTotal > 0 ? static_cast<int>(mesFaits * 100LL / monTotal) : 0; }

    // ---- Fields, in the order of the record
    CtrlCorrecteur* monCtrl;
    CtrlCorrecteur::GroupeCas monGroupe;
    std::vector<Souligne*> mesDetections;
    std::size_t maPosition = 0;
    std::int32_t monTotal = 0;
    std::int32_t mesFaits = 0;
    std::uint32_t monAction;
    IterListe monCurseur;
    void* monCourant = nullptr;
    std::uint64_t monDebutTranche = 0;
    bool jAiCede = false;
    bool jeContinue = true;
    bool jeVaisAuSuivant;
    bool estCasIdentiques;
};
