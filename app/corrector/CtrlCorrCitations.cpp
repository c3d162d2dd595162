// The quoted passages of a corrected text, read from the delimiter records
// and from the shown sentences in which their quotation marks stand.

#include <algorithm>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorr.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/typMarquePaire.h"

namespace {

// The category of a quotation mark.
constexpr int kCategorieGuillemet = 176;

// The category of the reading that covers a token in the current analysis
// of a shown sentence (in a merged item, the reading over the token).
int CategorieJeton(const Affichage& affichage, std::int16_t jeton)
{
    if (!affichage.EstAffichable()) return 0;
    const Affiche* a = affichage.DonneAffiche(affichage.monAnalyseCourante, jeton);
    if (a == nullptr) return 0;
    const sInfoMot* info = &a->monInfo;
    if (a->EstFusionne()) {
        info = nullptr;
        for (std::int32_t k = 0; k < a->monNbMotsFusionnes && info == nullptr; ++k)
            if (a->mesMots[k].monPremierJeton <= jeton && jeton < a->mesMots[k].monJetonFin)
                info = &a->mesMots[k].monInfo;
        if (info == nullptr) return 0;
    }
    return static_cast<int>((info->mots[1] >> 21) & 0xFF);
}

// The cell whose text holds a host offset: the first one whose end lies
// beyond it, when it begins at or before it.
CellulePhrase* CelluleAPosition(const ListeD* phrases, std::int32_t position)
{
    if (phrases == nullptr) return nullptr;
    for (const Cellule* c = phrases->Debut; c != nullptr; c = c->suivant) {
        auto* cellule = static_cast<CellulePhrase*>(c->donnee);
        if (cellule == nullptr || cellule->monDebut + cellule->maLongueur <= position) continue;
        return cellule->monDebut <= position ? cellule : nullptr;
    }
    return nullptr;
}

}  // namespace

void CtrlCorr::CalculeCitations(Liste* sortie, Affichage* affichage, bool tout)
{
    if (affichage == nullptr || affichage->maPhrase == nullptr) return;
    CellulePhrase* phrase = affichage->maPhrase;
    const Liste* delimiteurs = DonneListeDelimiteurs(*phrase);
    if (delimiteurs == nullptr) return;
    const std::int32_t debut = phrase->monDebut;
    const std::int32_t fin = debut + phrase->maLongueur;
    for (const Cellule* c = delimiteurs->Debut; c != nullptr; c = c->suivant) {
        const auto* marque = static_cast<const typMarquePaire*>(c->donnee);
        if (marque == nullptr) continue;
        const std::int32_t position = marque->maPosition;
        if (position >= fin) break;
        const std::int32_t partenaire = marque->maPositionPartenaire;
        if (partenaire < 0 || position < debut || (partenaire >= position && !tout)) continue;
        CellulePhrase* autre = phrase;
        if (partenaire < debut || partenaire >= fin) {
            autre = CelluleAPosition(maListePhrases, partenaire);
            if (autre == nullptr) continue;
        } else if (partenaire >= position) {
            // A pair inside the sentence is taken from its closing mark.
            continue;
        }
        // The partner's sentence must be shown: without a window, its
        // analysis taken up by the display.
        const Affichage* affichageAutre = DonneAffichage(autre);
        if (affichageAutre == nullptr || !affichageAutre->EstAffichable()) continue;
        const int t1 = phrase->DonneJetonAPosition(position);
        const int t2 = autre->DonneJetonAPosition(partenaire);
        if (t1 < 0 || t1 >= phrase->monNbJetons || t2 < 0 || t2 >= autre->monNbJetons) continue;
        if (CategorieJeton(*affichage, static_cast<std::int16_t>(t1)) != kCategorieGuillemet ||
            CategorieJeton(*affichageAutre, static_cast<std::int16_t>(t2)) != kCategorieGuillemet)
            continue;
        std::int32_t debut1 = 0;
        std::int32_t fin1 = 0;
        std::int32_t debut2 = 0;
        std::int32_t fin2 = 0;
        affichage->DonneDebutFinMot(static_cast<std::int16_t>(t1), debut1, fin1, false);
        affichageAutre->DonneDebutFinMot(static_cast<std::int16_t>(t2), debut2, fin2, false);
        auto* plage = new sPlageCitation{std::min(fin1, debut2), std::max(fin1, debut2)};
        mesCitations->AjouteFin(plage);
        if (sortie != nullptr) sortie->AjouteFin(plage);
        CompteDetection(mesStats, kPrismeCitations);
    }
}
