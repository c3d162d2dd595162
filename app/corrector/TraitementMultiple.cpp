/*
 * Runs one action over a list of detections in slices bounded by time. The constructor marks the
 * controller as running a batch and opens the undo group. TraiteTranche is then called for as long
 * as it returns true, and Termine clears the marks and closes the group. Setting the controller's
 * jAnnuleLeLot stops the work before the next detection.
 */
#include "app/corrector/TraitementMultiple.h"

#include <utility>

#include "app/corrector/IFenCorrecteur.h"
#include "app/corrector/IGestionnaireUndo.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/TravailleurAfficheur.h"
#include "base/containers/ListeD.h"

const char* TraitementMultiple::Titre(std::uint32_t action, bool identiques)
{
    switch (action) {
        case 8: return identiques ? "Corriger cas identiques" : "Corriger plusieurs cas";
        case 32: return identiques ? "Rétablir cas identiques" : "Rétablir plusieurs cas";
        case 64: return identiques ? "Ignorer cas identiques" : "Ignorer plusieurs cas";
        case 256: return identiques ? "Réactiver cas identiques" : "Réactiver plusieurs cas";
        default: return "";
    }
}

TraitementMultiple::TraitementMultiple(CtrlCorrecteur* ctrl, CtrlCorrecteur::GroupeCas groupe,
                                       std::vector<Souligne*> detections, bool suivant, bool identiques,
                                       std::uint32_t action)
    : monCtrl(ctrl),
      monGroupe(groupe),
      mesDetections(std::move(detections)),
      monAction(action),
      monCurseur(ctrl->mesAffichages),
      jeVaisAuSuivant(suivant),
      estCasIdentiques(identiques)
{
    monDebutTranche = monCtrl->DonneTicks();
    // This total is the divisor of DonneProgression, and TraiteTranche applies the same test to
    // count what is done: 3 out of 8 gives 37 percent.
    for (const Souligne* s : mesDetections)
        if (s != nullptr && CtrlCorrecteur::EstEligible(s, action)) ++monTotal;
    monCtrl->jeTraiteUnLot = true;
    monCtrl->jAnnuleLeLot = false;
    if (IFenCorrecteur* f = monCtrl->DonneFenetre(); f != nullptr)
        if (IGestionnaireUndo* undo = f->DonneGestionnaireUndo(); undo != nullptr)
            undo->DebuteGroupe(UniChaine(Titre(action, identiques), UniChaine::kCodageUTF8));
}

bool TraitementMultiple::TraiteTranche()
{
    if (monCtrl->jAnnuleLeLot) return false;
    const bool rafraichis = monCtrl->jePeuxRafraichirFenetre;
    // The window refresh is held off during the slice, and the value found on entry is put back at
    // the end.
    monCtrl->jePeuxRafraichirFenetre = false;
    bool reste = false;
    while (maPosition < mesDetections.size() && !monCtrl->jAnnuleLeLot) {
        Souligne* s = mesDetections[maPosition];
        if (s != nullptr) {
            // The detections are in text order: the cursor only moves on.
            Affichage* phrase = s->DonneAffichage();
            // The search moves a copy of the cursor, kept only when the sentence is found, so a
            // missing sentence does not use up the list for the detections that follow. A second
            // detection in the same sentence takes no step.
            IterListe essai = monCurseur;
            void* v = monCourant;
            while (v != phrase && essai.Suivant(&v)) {
            }
            if (v == phrase) {
                monCurseur = essai;
                monCourant = v;
            }
            // Read before the action runs, so that the count rests on the state the detection had
            // beforehand.
            const bool eligible = CtrlCorrecteur::EstEligible(s, monAction);
            jeContinue = monCtrl->ExecuteAction(s, monAction, true, monCurseur);
            if (eligible) ++mesFaits;
        }
        ++maPosition;
        // The clock is read after a detection is handled, so a slice that starts late still
        // advances by one. A refusal to continue leaves reste false, which ends the batch.
        if (!jeContinue || maPosition >= mesDetections.size()) break;
        const std::uint64_t limite = jAiCede ? kTicksTranche : kTicksPremiereTranche;
        if (monCtrl->DonneTicks() - monDebutTranche > limite) {
            reste = true;
            break;
        }
    }
    monCtrl->jePeuxRafraichirFenetre = rafraichis;
    monDebutTranche = monCtrl->DonneTicks();
    if (reste) jAiCede = true;
    return reste;
}

void TraitementMultiple::Termine()
{
    // Saved before the flag is cleared, because the test on the group below still needs it.
    const bool annule = monCtrl->jAnnuleLeLot;
    monCtrl->jAnnuleLeLot = false;
    monCtrl->jeTraiteUnLot = false;
    monCtrl->ApresAction(jeContinue, true, jeVaisAuSuivant);
    if (estCasIdentiques && jeContinue && !annule && monGroupe != monCtrl->mesCasIdentiques.end())
        monGroupe->first.action = monAction;
    if (IFenCorrecteur* f = monCtrl->DonneFenetre(); f != nullptr)
        if (IGestionnaireUndo* undo = f->DonneGestionnaireUndo(); undo != nullptr) undo->TermineGroupe();
    if (jAiCede) TravailleurAfficheur::Signale();
}
