// When the corrector's window comes back (the host link resumed, a host
// document that went reported once, the host text read again, the host's
// selection put on the current detection), and the re-analyses after a
// settings or a personal-dictionary change.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/GardeDrapeau.h"
#include "app/corrector/IAgentTexteur.h"
#include "app/corrector/IFenCorrecteur.h"
#include "base/bytes/ComparaisonsPliees.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "engine/words/CellulePhrase.h"
#include "settings/Appli.h"

namespace {

std::string Plie(const char* texte, std::size_t longueur)
{
    std::string t(texte, longueur);
    PlieEnPlace(t.data(), static_cast<std::int32_t>(t.size()));
    return t;
}

// The sentence holds one of the numbers or one of the spellings.
bool PhraseConcernee(const Affichage* affichage, const Liste* mots, const std::vector<std::string>& graphies)
{
    if (affichage == nullptr) return false;
    if (mots != nullptr && mots->Grandeur > 0) {
        Liste numeros;
        affichage->CollecteNumeros(&numeros);
        for (const Cellule* c = numeros.Debut; c != nullptr; c = c->suivant)
            for (const Cellule* m = mots->Debut; m != nullptr; m = m->suivant)
                if (m->donnee == c->donnee) return true;
    }
    if (graphies.empty() || affichage->maPhrase == nullptr || affichage->maPhrase->monTexte == nullptr) return false;
    const CellulePhrase* cellule = affichage->maPhrase;
    const std::string texte = Plie(cellule->monTexte, static_cast<std::size_t>(cellule->maLongueur));
    for (const std::string& g : graphies)
        if (!g.empty() && texte.find(g) != std::string::npos) return true;
    return false;
}

}  // namespace

void CtrlCorrecteur::FenetreDevientPrincipale()
{
    ValideEditionEnCours();
    if (gApplicationSuspendue.load(std::memory_order_acquire) || jeSuisEnPreparation || jeTraiteUnLot ||
        ourFermetureEnCours.load(std::memory_order_acquire))
        return;
    Reprends();
}

bool CtrlCorrecteur::Reprends()
{
    if (jeTraiteUnLot) return true;
    bool repris = true;
    // 1.
    if (monTexteur != nullptr) {
        if (monTexteur->Reprends(IAgentTexteur::kModuleCorrecteur)) {
            monTexteEstModifiable = !monTexteur->EstEnLectureSeule();
            if (maFenetre != nullptr) {
                GardeFenetre garde(*this);
                maFenetre->MetsEditable(monTexteEstModifiable);
            }
            if (jeDoisRelireAuRetour || monTexteur->EstDansApplication()) {
                RelisTexte(jeDoisRelireAuRetour, nullptr, false, false, false);
                jeDoisRelireAuRetour = false;
            }
        } else {
            repris = false;
            if (Appli* appli = Appli::DonneInstance(); appli != nullptr) appli->OublieTexteur(monTexteur);
            // Without the application (or when it did not know the agent),
            // the corrector forgets it itself.
            if (monTexteur != nullptr) OublieTexteur();
        }
    }
    // 2. The document went: said once, unless the documents are reviewed
    // at quit or the corrector was detached.
    if (jAiUnDocument && monTexteur == nullptr) {
        jAiUnDocument = false;
        if (!RevueDocumentsEnCours.load(std::memory_order_acquire) && maSorteTexteur != 0 && maFenetre != nullptr) {
            GardeFenetre garde(*this);
            maFenetre->AfficheAlerteTranslucide(UniChaine("Document original fermé", UniChaine::kCodageUTF8),
                                                UniChaine());
        }
    }
    // 3.
    CalculeCommandes();
    // 4. The host's selection follows the current detection, else the
    // selection of the shown text.
    if (monTexteEstModifiable && monTexteur != nullptr) {
        Affichage* courant = DonneAffichageCourant();
        if (courant != nullptr && jAiUneDetectionCourante && monJetonCourant >= 0 && courant->maPhrase != nullptr) {
            std::int32_t debut = 0;
            std::int32_t fin = 0;
            courant->DonneDebutFinMot(monJetonCourant, debut, fin, false);
            const CellulePhrase* c = courant->maPhrase;
            monTexteur->SelectionneDansCopie(courant->DonnePositionHote(debut), courant->DonnePositionHote(fin),
                                             c->monDebut + c->maLongueur);
        } else if (Affichage* a = TrouveAffichage(maSelectionDebut); a != nullptr && a->maPhrase != nullptr) {
            Affichage* b = TrouveAffichage(maSelectionFin);
            if (b == nullptr) b = a;
            const CellulePhrase* c = b->maPhrase != nullptr ? b->maPhrase : a->maPhrase;
            monTexteur->SelectionneDansCopie(a->DonnePositionHote(maSelectionDebut),
                                             b->DonnePositionHote(maSelectionFin), c->monDebut + c->maLongueur);
        }
    }
    // 5.
    if (Appli* appli = Appli::DonneInstance(); appli != nullptr) appli->ChoisisCorrecteurCourant();
    return repris;
}

void CtrlCorrecteur::ReanalyseMots(Liste* mots, Liste* graphies)
{
    // 1.
    if (jeTraiteUnLot || maListePhrases == nullptr || maListePhrases->Grandeur == 0) return;
    const bool motsVides = mots == nullptr || mots->Grandeur == 0;
    const bool graphiesVides = graphies == nullptr || graphies->Grandeur == 0;
    if (motsVides && graphiesVides && (mots != nullptr || graphies != nullptr)) return;
    const bool tout = mots == nullptr && graphies == nullptr;
    std::vector<std::string> pliees;
    for (const Cellule* c = graphies != nullptr ? graphies->Debut : nullptr; c != nullptr; c = c->suivant) {
        const auto* g = static_cast<const char*>(c->donnee);
        if (g != nullptr) pliees.push_back(Plie(g, std::strlen(g)));
    }
    // 2.
    GardeDrapeau garde(jeRelisLeTexte);
    const bool avaitTravail = ATravailEnCours();
    ArreteAnalyse();
    // 3. The concerned sentences are found first; the display is cut
    // before the first of them, then they are reset.
    std::vector<CellulePhrase*> concernees;
    std::int32_t premiere = -1;
    std::int32_t derniere = -1;
    std::int32_t i = 0;
    for (const Cellule* c = maListePhrases->Debut; c != nullptr; c = c->suivant, ++i) {
        auto* cellule = static_cast<CellulePhrase*>(c->donnee);
        const Affichage* a = DonneAffichage(cellule);
        if (cellule->EstAnalysee() && (tout || PhraseConcernee(a, mots, pliees))) {
            if (premiere < 0) {
                premiere = i;
                ArreteStatsRepetitions();
                ArreteAnalyse();
            }
            concernees.push_back(cellule);
        } else if (a != nullptr && (a->mesEtats & Affichage::kAffichee) != 0) {
            derniere = i;
        }
    }
    // 4. Nothing concerned: an analysis under way goes on.
    if (premiere < 0) {
        if (avaitTravail) RedonneTravail();
        return;
    }
    CoupeAffichage(std::min(monNbAffichages, premiere));
    jeRelisLeTexte = true;
    for (CellulePhrase* cellule : concernees) cellule->Reinitialise(true, mesDelimiteurs);
    // 5.
    sPositionsRelecture positions;
    positions.indexCourant = monIndexAffichage;
    positions.indexDernier = derniere;
    ReconstruisAffichage(premiere, positions, false);
    RedonneTravail();
}

void CtrlCorrecteur::Reanalyse(bool relire, bool toutes, bool /*inutilise*/, bool option, std::int16_t mode)
{
    // 1.
    if (maListePhrases == nullptr || maListePhrases->Grandeur == 0 || jeTraiteUnLot) return;
    // 2.
    ValideEditionEnCours();
    GardeDrapeau garde(jeRelisLeTexte);
    try {
        ArreteAnalyse();
        // 3.
        std::int32_t derniere = monNbAffichages - 1;
        std::int32_t premiere = -1;
        const bool depuisCourante = mode == static_cast<std::int16_t>(kRepriseDepuisPhraseCourante);
        std::vector<CellulePhrase*> aReinitialiser;
        // 4.
        if (toutes) {
            ArreteStatsRepetitions();
            const Affichage* courant = DonneAffichageCourant();
            if (depuisCourante && courant != nullptr) {
                std::int32_t i = 0;
                bool trouve = false;
                for (const Cellule* c = maListePhrases->Debut; c != nullptr; c = c->suivant, ++i) {
                    auto* cellule = static_cast<CellulePhrase*>(c->donnee);
                    if (cellule == courant->maPhrase) {
                        trouve = true;
                        premiere = i;
                        derniere = i - 1;
                    }
                    if (trouve) aReinitialiser.push_back(cellule);
                }
            } else {
                for (const Cellule* c = maListePhrases->Debut; c != nullptr; c = c->suivant)
                    aReinitialiser.push_back(static_cast<CellulePhrase*>(c->donnee));
                premiere = 0;
                derniere = -1;
            }
        }
        if (premiere >= 0) {
            CoupeAffichage(std::min(monNbAffichages, premiere));
            jeRelisLeTexte = true;
            for (CellulePhrase* cellule : aReinitialiser) cellule->Reinitialise(true, mesDelimiteurs);
        }
        // 5.
        sPositionsRelecture positions;
        // 6.
        if (relire || option) {
            const std::int32_t courant = monIndexAffichage;
            RelisTexte(true, &positions, option, false, false);
            if (positions.indexCourant < 0) positions.indexCourant = courant;
            if (toutes) positions.indexDernier = depuisCourante ? positions.indexCourant - 1 : -1;
        } else {
            positions.indexDernier = derniere;
            positions.indexCourant = monIndexAffichage;
        }
        // 7.
        ReconstruisAffichage(0, positions, option);
    } catch (...) {
        // The corrector stays as it is.
    }
    RedonneTravail();
}
