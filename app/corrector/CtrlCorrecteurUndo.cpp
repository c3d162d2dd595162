// The undo history of the corrector: the operations of the actions on
// detections and the lifetime rule that drops them with their sentences.

#include "app/corrector/CtrlCorrecteur.h"

#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/IAgentTexteur.h"
#include "app/corrector/IFenCorrecteur.h"
#include "app/corrector/IGestionnaireUndo.h"
#include "app/corrector/OperationUndo.h"
#include "app/corrector/OperationUndoCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/Tooltip.h"
#include "app/corrector/TraitementMultiple.h"
#include "base/containers/IterListe.h"
#include "base/containers/ListeD.h"

OperationUndo::~OperationUndo() = default;

void CtrlCorrecteur::OublieOperations()
{
    // The set is emptied even when there is no window, hence no history to clear.
    mesAffichagesAvecOperations.clear();
    if (maFenetre == nullptr) return;
    if (IGestionnaireUndo* undo = maFenetre->DonneGestionnaireUndo(); undo != nullptr) undo->VideHistorique();
}

void CtrlCorrecteur::PhraseDetruite(Affichage* affichage)
{
    if (affichage == nullptr) return;
    // A batch running over the shown sentences stops at its next slice
    // rather than reach a detection of a sentence gone.
    if (jeTraiteUnLot) jAnnuleLeLot = true;
    // One destroyed sentence drops the whole history, not just its own operations. The set is
    // emptied with it: if A and B both have operations, the end of A clears everything and the end
    // of B then finds nothing to do.
    if (mesAffichagesAvecOperations.contains(affichage)) OublieOperations();
}

// Common end of a single action, a batch and an undo or redo: underlines first, then the window,
// then the current detection, the tooltip and the commands, so that each step sees the result of
// the ones before.
void CtrlCorrecteur::ApresAction(bool reussi, bool depuisLot, bool suivant)
{
    jAiAgiSurDetection = true;
    if (depuisLot && monTexteur != nullptr) monTexteur->TermineEdition();
    ResouligneTout(nullptr, nullptr);
    if (maFenetre != nullptr) {
        // The guard covers only the two window calls; it is released before the move to another
        // detection below.
        GardeFenetre garde(*this);
        if (jePeuxRafraichirFenetre) maFenetre->RafraichirAffichage();
        maFenetre->ActualiseListeDetections();
    }
    // A successful move ends the work here: the reselection, the tooltip and the command update
    // below serve only the case where the current detection stays.
    if (reussi && suivant && VaDetectionSuivante(0)) return;
    if (depuisLot && jAiUneDetectionCourante)
        SelectionneDetection(monJetonCourant, false, false, true, false, maDetectionEstDePhrase);
    // Bit 1 is added to the kept tooltip sort, so 4 is shown again as 5.
    if (TooltipEstMontre()) AfficheTooltip(static_cast<std::uint16_t>(maSorteTooltip | 1), false, nullptr, true);
    ActualiseCommandes();
}

void CtrlCorrecteur::ApresUndoRedo()
{
    // Passing false for suivant keeps an undo or redo from moving on to the next detection.
    ApresAction(true, false, false);
}

// ---- Actions on detections

bool CtrlCorrecteur::EstEligible(const Souligne* detection, std::uint32_t action)
{
    // Correcting tests only bit 0x2, while the other three commands compare the whole state. State
    // 1 can thus be corrected or reactivated, state 2 can only be restored, and state 3 accepts
    // none of the four. Any other action is accepted for a detection that is not null.
    if (detection == nullptr) return false;
    const int sorte = detection->DonneSorte();
    const int etat = detection->DonneEtat();
    switch (action) {
        case kCmdCorriger: return sorte >= 5 && (etat & 0x2) == 0;
        case kCmdRetablir: return sorte >= 5 && etat == 2;
        case kCmdIgnorer: return etat == 0;
        case kCmdReactiver: return etat == 1;
        default: return true;
    }
}

bool CtrlCorrecteur::ExecuteAction(Souligne* detection, std::uint32_t action, bool dansLot, const IterListe& curseur)
{
    if (detection == nullptr) return false;
    // In a batch an ineligible detection is skipped and reported as a success, so it does not
    // count as a failure. Outside a batch eligibility is not tested here.
    if (dansLot && !EstEligible(detection, action)) return true;
    // The sentence is noted before the operation exists, so that PhraseDetruite knows to drop the
    // history when the sentence goes.
    if (Affichage* a = detection->DonneAffichage(); a != nullptr) mesAffichagesAvecOperations.insert(a);
    auto* operation = new OperationUndoCorrecteur(this, detection, action, dansLot, curseur);
    const bool resultat = operation->Execute();
    IGestionnaireUndo* undo = maFenetre != nullptr ? maFenetre->DonneGestionnaireUndo() : nullptr;
    // The operation is recorded whatever Execute returned. The undo manager takes it over; without
    // a manager it is deleted here, and the action cannot be undone.
    if (undo != nullptr)
        undo->EnregistreOperation(operation);
    else
        delete operation;
    return resultat;
}

void CtrlCorrecteur::AppliqueAction(bool suivant, bool identiques, std::uint32_t action)
{
    if (jeTraiteUnLot || jeRelisLeTexte) return;
    if (!monTexteEstModifiable && (action == kCmdCorriger || action == kCmdRetablir)) return;
    // The pending edit is validated before the selection and the current detection are read, so
    // the lookups below see the state it leaves.
    ValideEditionEnCours();
    // Two or more selected detections take precedence over the current one and run as a batch
    // without a group, never moving on afterwards. A selection of one falls through to the current
    // detection.
    if (maSelectionMultiple.size() >= 2) {
        LanceTraitementMultiple(mesCasIdentiques.end(), maSelectionMultiple, false, false, action);
        return;
    }
    if (!jAiUneDetectionCourante) return;
    Affichage* a = DonneAffichageCourant();
    Souligne* u = SouligneDe(a, monJetonCourant, maDetectionEstDePhrase);
    if (u == nullptr) return;
    if (identiques && u->DonneNbDetectionsMultiples() > 1) {
        // The detections of the group, in text order; a partial analysis
        // has none.
        GroupeCas groupe = GroupeDe(u);
        std::vector<Souligne*> cas;
        CollecteCas(groupe, cas);
        LanceTraitementMultiple(groupe, cas, suivant, true, action);
        return;
    }
    const bool reussi = ExecuteAction(u, action, false, *monCurseurAffichage);
    ApresAction(reussi, false, suivant);
}

void CtrlCorrecteur::LanceTraitementMultiple(GroupeCas groupe, const std::vector<Souligne*>& detections, bool suivant,
                                             bool identiques, std::uint32_t action)
{
    if (detections.empty()) return;
    if (TooltipEstMontre()) CacheTooltip();
    auto* lot = new TraitementMultiple(this, groupe, detections, suivant, identiques, action);
    // A true answer means slices remain: the window then takes the batch and drives it, and it
    // must not be deleted here. Otherwise the batch is finished and freed at once.
    if (lot->TraiteTranche() && maFenetre != nullptr) {
        maFenetre->CommenceDetectionsMultiples(lot);
        return;
    }
    lot->Termine();
    delete lot;
}

void CtrlCorrecteur::RefiltreTout()
{
    if (mesAffichages == nullptr) return;
    // The detection counts are emptied before the walk, so that those of the previous filter do
    // not stay in the statistics.
    mesStats.VideDetections();
    for (Cellule* c = mesAffichages->Debut; c != nullptr; c = c->suivant) {
        auto* a = static_cast<Affichage*>(c->donnee);
        if (a == nullptr || !a->EstAffichable()) continue;
        a->MetsAJourSoulignes(false);
        a->RedessineSoulignements();
    }
    if (TooltipEstMontre() && monTooltip != nullptr) AfficheTooltip(monTooltip->mesDrapeaux, true, nullptr, true);
}
