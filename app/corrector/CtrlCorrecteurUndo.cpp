// The undo history of the corrector: the operations of the actions on
// detections and the lifetime rule that drops them with their sentences.

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/IAgentTexteur.h"
#include "app/corrector/IFenCorrecteur.h"
#include "app/corrector/IGestionnaireUndo.h"
#include "app/corrector/OperationUndo.h"
#include "app/corrector/Tooltip.h"

OperationUndo::~OperationUndo() = default;

void CtrlCorrecteur::OublieOperations()
{
    mesAffichagesAvecOperations.clear();
    if (maFenetre == nullptr) return;
    if (IGestionnaireUndo* undo = maFenetre->DonneGestionnaireUndo(); undo != nullptr) undo->EnleveOperations();
}

void CtrlCorrecteur::PhraseDetruite(Affichage* affichage)
{
    if (affichage != nullptr && mesAffichagesAvecOperations.contains(affichage)) OublieOperations();
}

void CtrlCorrecteur::ApresAction(bool reussi, bool depuisLot, bool suivant)
{
    jAiAgiSurDetection = true;
    if (depuisLot && monTexteur != nullptr) monTexteur->TermineEdition();
    ResouligneTout(nullptr, nullptr);
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        if (jePeuxRafraichirFenetre) maFenetre->RafraichirAffichage();
        maFenetre->ActualiseListeDetections();
    }
    if (reussi && suivant && VaDetectionSuivante(0)) return;
    if (depuisLot && jAiUneDetectionCourante)
        SelectionneDetection(monJetonCourant, false, false, true, false, maDetectionEstDePhrase);
    if (TooltipEstMontre()) AfficheTooltip(static_cast<std::uint16_t>(maSorteTooltip | 1), false, nullptr, true);
    ActualiseCommandes();
}

void CtrlCorrecteur::ApresUndoRedo()
{
    ApresAction(true, false, false);
}
