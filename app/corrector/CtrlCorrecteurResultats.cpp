// The display of the analysed sentences in the window, in text order and in
// slices of a few ticks, and the stops of the analysis and of the
// correction.

#include <algorithm>
#include <climits>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/IAgentTexteur.h"
#include "app/corrector/IFenCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/TravailleurAfficheur.h"
#include "base/containers/IterListe.h"
#include "base/containers/ListeD.h"
#include "engine/words/CellulePhrase.h"
#include "settings/Prefs.h"

void CtrlCorrecteur::AfficheResultats(bool bloquant, std::int32_t n)
{
    if (jeTraiteUnLot || jAiUneEditionEnCours) return;
    if (TraiteEchecEnAttente()) return;
    const std::uint64_t debut = monHorloge();
    std::int32_t recus = 0;
    while (maPhraseAAfficher != nullptr) {
        CellulePhrase* cellule = maPhraseAAfficher;
        if (bloquant) cellule->AttendsAnalyse();
        bool analysee = false;
        const std::uint8_t etat = cellule->PrendsAnalyseeBis(analysee);
        if (etat != 0) {
            AfficheResultat(cellule, bloquant);
            ++recus;
        } else if (!bloquant && !analysee) {
            // Its worker posts again once it is done.
            CalculeCommandes();
            AjusteRetard();
            return;
        } else if (bloquant) {
            ++recus;
        }
        ++monNbPhrasesAffichees;
        void* suivante = nullptr;
        if (!monCurseurAffiche->Suivant(&suivante)) suivante = nullptr;
        maPhraseAAfficher = static_cast<CellulePhrase*>(suivante);
        if (bloquant && recus >= n) break;
        if (!bloquant && monHorloge() - debut > kTicksTranche) break;
    }
    CalculeCommandes();
    AjusteRetard();
    if (maPhraseAAfficher != nullptr) {
        TravailleurAfficheur::Signale();
        return;
    }
    // Every cell is shown: the cursor stays past the last one, so that the
    // corrector has no more work.
    monNbPhrasesAffichees = static_cast<std::int32_t>(maListePhrases->Grandeur);
    if (!bloquant) FinAnalyse(true);
}

std::int32_t CtrlCorrecteur::DonneRetard() const
{
    return std::max(0, DonneNbPhrasesDistribuees() - monNbPhrasesAffichees);
}

void CtrlCorrecteur::AjusteRetard()
{
    AjusteSuspension(DonneRetard());
}

Affichage* CtrlCorrecteur::DernierAffichage() const
{
    return mesAffichages->Fin != nullptr ? static_cast<Affichage*>(mesAffichages->Fin->donnee) : nullptr;
}

std::vector<Souligne*> CtrlCorrecteur::SoulignesDe(const Affichage* affichage)
{
    std::vector<Souligne*> soulignes;
    if (affichage != nullptr) affichage->CollecteSoulignes(soulignes);
    return soulignes;
}

void CtrlCorrecteur::AfficheResultat(CellulePhrase* cellule, bool bloquant)
{
    Affichage* affichage = DonneAffichage(cellule);
    if (affichage == nullptr) return;
    const bool nouvelle = (affichage->mesEtats & Affichage::kAffichee) == 0;
    if (nouvelle) {
        const Affichage* dernier = DernierAffichage();
        affichage->maPosition = dernier != nullptr ? dernier->maPosition + dernier->maLongueur : 0;
        affichage->maPositionOrig = affichage->maPosition;
    }
    if (affichage->EstAffichable()) affichage->AfficheApresAnalyse(!bloquant);
    if (nouvelle)
        AjouteAffichage(affichage, bloquant);
    else
        MetsAJourAffichage(affichage, bloquant);
}

void CtrlCorrecteur::AjouteAffichage(Affichage* affichage, bool bloquant)
{
    // The repetition thread walks the list without a lock.
    ArreteStatsRepetitions();
    const Affichage* precedent = DernierAffichage();
    if (precedent == nullptr || (precedent->mesEtats & Affichage::kSuiviSaut) != 0)
        affichage->mesEtats |= Affichage::kDebutParagraphe;
    mesAffichages->AjouteFin(affichage);
    NoteAffichagesChanges();
    ++monNbAffichages;
    if (monNbAffichages == 1) {
        monIndexAffichage = 0;
        *monCurseurAffichage = IterListe(mesAffichages);
        void* v = nullptr;
        monCurseurAffichage->Suivant(&v);
    }
    affichage->mesEtats |= Affichage::kAffichee;
    // The styled text, then its underlines.
    affichage->StyleTexte();
    // The actions chosen for whole groups reach their new cases.
    affichage->AppliqueActionsGroupe();
    AjouteStatistiquesAffichage(affichage);
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->AjouteDetectionsDansListe(SoulignesDe(affichage), true, nullptr);
    }
    // Every sentence shown again: what is left of the text kept for them
    // was the host's no longer.
    if (monNbAffichages >= monNbPhrases && maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->OteTexteEnAttente();
    }
    if (RetablisPositionEnAttente(affichage, monNbAffichages - 1)) return;
    if (!bloquant && !jAiUneDetectionCourante && !jeSelectionneLeTexte && maSelectionMultiple.size() < 2)
        ChoisisPremiereDetection(affichage, monNbAffichages - 1);
}

void CtrlCorrecteur::MetsAJourAffichage(Affichage* affichage, bool bloquant)
{
    affichage->StyleTexteParPlages();
    affichage->RedessineSoulignements();
    Souligne* precedente = nullptr;
    for (const Cellule* c = mesAffichages->Debut; c != nullptr && c->donnee != affichage; c = c->suivant) {
        const std::vector<Souligne*> s = SoulignesDe(static_cast<const Affichage*>(c->donnee));
        if (!s.empty()) precedente = s.back();
    }
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->AjouteDetectionsDansListe(SoulignesDe(affichage), false, precedente);
    }
    if (!bloquant && !jAiUneDetectionCourante && !jeSelectionneLeTexte && maSelectionMultiple.size() < 2) {
        std::int32_t index = 0;
        for (const Cellule* c = mesAffichages->Debut; c != nullptr && c->donnee != affichage; c = c->suivant) ++index;
        ChoisisPremiereDetection(affichage, index);
    }
}

void CtrlCorrecteur::ChoisisPremiereDetection(Affichage* affichage, std::int32_t index)
{
    std::int16_t jeton = -1;
    bool surMarque = false;
    if (affichage == nullptr || !affichage->SouligneSuivant(jeton, surMarque, false)) return;
    monIndexAffichage = index;
    *monCurseurAffichage = IterListe(mesAffichages);
    void* v = nullptr;
    while (monCurseurAffichage->Suivant(&v) && v != affichage) {
    }
    jAiUneDetectionCourante = true;
    maDetectionEstDePhrase = surMarque;
    monJetonCourant = jeton;
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    if (surMarque) {
        debut = affichage->maPosition + (affichage->mesDebutsJetons != nullptr ? affichage->mesDebutsJetons[jeton] : 0);
        fin = debut;
    } else {
        affichage->DonneDebutFinMot(jeton, debut, fin, false);
    }
    MontreSelection(debut, fin, true, false, affichage->maPosition, affichage->maPosition + affichage->maLongueur);
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->SelectionneDetectionDansListe(affichage->DonneSouligne(jeton, !surMarque, surMarque));
    if (!jAiActiveLeTexte) {
        jAiActiveLeTexte = true;
        maFenetre->ActiveTexte();
    }
    // The settings' tooltip mode 4 shows the tooltip of the detection at
    // once.
    if (const Prefs* prefs = Prefs::DonneInstance(); prefs != nullptr && prefs->delaiTooltip == kTooltipImmediat)
        AfficheTooltip(1, false, nullptr, false);
}

// ---- Stops

void CtrlCorrecteur::ArreteAnalyse()
{
    if (!RestePhrasesADistribuer() && maPhraseAAfficher == nullptr) return;
    ArreteTravailleurs();
    if (DonneCtrlCourant() == this)
        AttendsTravailleursInactifs();
    else
        AttendsTravailleursHorsDe(this);
    RecommenceDistribution();
}

void CtrlCorrecteur::ArreteAPartirDe(std::int32_t& variable, std::int32_t index)
{
    variable = std::max(index, 0);
    ArreteStatsRepetitions();
    ArreteAnalyse();
}

void CtrlCorrecteur::ArreteCorrection()
{
    if (RestePhrasesADistribuer() || maPhraseAAfficher != nullptr) {
        const bool relis = jeRelisLeTexte;
        jeRelisLeTexte = true;
        ArreteStatsRepetitions();
        ArreteAnalyse();
        monMutex.Verrouille();
        maPhraseADistribuer = nullptr;
        monMutex.Deverrouille();
        jeRelisLeTexte = relis;
        FinAnalyse(false);
    }
    // The cells are kept up to the last sentence shown.
    const Affichage* dernier = DernierAffichage();
    const CellulePhrase* derniere = dernier != nullptr ? dernier->maPhrase : nullptr;
    monMutex.Verrouille();
    while (maListePhrases->Fin != nullptr && maListePhrases->Fin->donnee != derniere)
        delete static_cast<CellulePhrase*>(maListePhrases->EnleveDernier());
    monMutex.Deverrouille();
    *monCurseurAffiche = IterListe(maListePhrases);
    maPhraseAAfficher = nullptr;
    monNbPhrases = static_cast<std::int32_t>(maListePhrases->Grandeur);
    monNbPhrasesAffichees = monNbPhrases;
    if (monTexteur != nullptr)
        monTexteur->MetsFinZoneAnalysee(derniere != nullptr ? derniere->monDebut + derniere->maLongueur : 0);
    TronqueEtRafraichis(monNbPhrases);
    // The sentences not shown again are no longer checked: their kept text
    // goes with them.
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->OteTexteEnAttente();
    }
}

void CtrlCorrecteur::Annule()
{
    if (jeTraiteUnLot) {
        jAnnuleLeLot = true;
        return;
    }
    ValideEditionEnCours();
    ArreteCorrection();
}

void CtrlCorrecteur::TronqueAffichage(std::int32_t n, bool garde, bool garderTexte)
{
    if (monNbAffichages < n) return;
    ArreteStatsRepetitions();
    maSelectionMultiple.clear();
    const bool rafraichis = jePeuxRafraichirFenetre;
    jePeuxRafraichirFenetre = false;
    std::int32_t fin = 0;
    std::int32_t total = 0;
    std::vector<Souligne*> otes;
    bool courantOte = false;
    {
        GardeFenetre gardeFenetre(*this);
        VideStatistiques(true);
        std::int32_t i = 0;
        for (const Cellule* c = mesAffichages->Debut; c != nullptr; c = c->suivant, ++i) {
            const auto* a = static_cast<const Affichage*>(c->donnee);
            total = a->maPosition + a->maLongueur;
            if (i < n) {
                fin = total;
            } else {
                a->CollecteSoulignes(otes);
                if (i == monIndexAffichage) courantOte = true;
            }
        }
        if (maFenetre != nullptr) {
            if (garderTexte)
                maFenetre->GardeTexteEnAttente(fin);
            else
                maFenetre->RemplaceTexte(fin, total, UniChaine());
            maFenetre->EnleveSoulignements(fin, total);
            if (!otes.empty()) maFenetre->OteDetectionsDansListe(&otes);
        }
        while (monNbAffichages > n) {
            mesAffichages->EnleveDernier();
            NoteAffichagesChanges();
            --monNbAffichages;
        }
        jeRelisLeTexte = false;
    }
    if (courantOte) {
        monIndexAffichage = 0;
        *monCurseurAffichage = IterListe(mesAffichages);
        void* v = nullptr;
        monCurseurAffichage->Suivant(&v);
        jAiUneDetectionCourante = false;
        monJetonCourant = -1;
    }
    CalculeCommandes();
    jePeuxRafraichirFenetre = rafraichis;
    if (!garde && jePeuxRafraichirFenetre && maFenetre != nullptr) {
        GardeFenetre gardeFenetre(*this);
        maFenetre->RafraichisToi();
    }
}

void CtrlCorrecteur::TronqueEtRafraichis(std::int32_t n)
{
    if (n < monNbAffichages) TronqueAffichage(n, false);
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->MetsImpressionActive(true);
}

void CtrlCorrecteur::Suspends()
{
    ValideEditionEnCours();
    jeSuisSuspendu = true;
}

void CtrlCorrecteur::ReglagesChanges(bool /*affichageChange*/, bool /*refiltre*/, bool redessine)
{
    ValideEditionEnCours();
    if (!redessine) return;
    for (const Cellule* c = mesAffichages->Debut; c != nullptr; c = c->suivant) {
        auto* a = static_cast<Affichage*>(c->donnee);
        a->RedessineSoulignements();
        a->MarqueARedessiner();
    }
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->RafraichisListeDetections();
}
