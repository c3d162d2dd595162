// The window side of a shown sentence's underlines and styles: drawing,
// states, the refresh sequences and the text's style runs, all through the
// corrector controller (nothing without one).

#include <cstdint>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "base/containers/Liste.h"

namespace {

// The bit of the lexeme property that draws a word in style 1.
constexpr std::uint32_t kProprieteStyle1 = 1u << 25;

// Cells without data are skipped, and a null list is an empty one. The link to the next cell is
// read after f returns, so f must not delete the cell it is called for.
template <typename F>
void PourChaqueMarque(const Liste* marques, F f)
{
    if (marques == nullptr) return;
    for (const Cellule* c = marques->Debut; c != nullptr; c = c->suivant)
        if (auto* s = static_cast<Souligne*>(c->donnee); s != nullptr) f(s);
}

}  // namespace

// Two passes: the word underlines, found through the choices records of the tokens, then the marks
// that belong to the sentence itself. A token without a choices record or without an underline is
// passed over.
void Affichage::RedessineSoulignements()
{
    if (monCorrecteur == nullptr || !EstAffichable()) return;
    ActualiseSeparation(nullptr);
    for (std::int16_t t = 0; t < monNbJetons; ++t) {
        const sChoixMot* choix = mesChoixMots != nullptr ? mesChoixMots[t] : nullptr;
        if (choix == nullptr || choix->monSouligne == nullptr) continue;
        std::int32_t debut = 0;
        std::int32_t fin = 0;
        DonneDebutFinMot(t, debut, fin, false);
        if (choix->monSouligne->DonneSorte() != 0) {
            monCorrecteur->DessineSoulignementFenetre(choix->monSouligne, debut, fin);
        } else {
            // Kind 0 has nothing to draw, but the removal is still asked for, so that an underline
            // drawn under an earlier kind does not stay. Its tooltip is dropped with it.
            monCorrecteur->EnleveSoulignementFenetre(choix->monSouligne, debut, fin);
            monCorrecteur->OublieTooltipDe(this, t);
        }
    }
    const bool hiatus = DonneReglagesRapides().afficherHiatus != 0;
    PourChaqueMarque(mesSoulignesPhrase, [&](Souligne* s) {
        const std::int16_t t = s->DonneIndex();
        // A mark can stand after the last token, so the index may equal monNbJetons: with 5
        // tokens, entry 5 of mesDebutsJetons is read. Without the table, or with an index out of
        // range, the mark falls at the start of the sentence.
        const std::int32_t debut =
            maPosition + (mesDebutsJetons != nullptr && t >= 0 && t <= monNbJetons ? mesDebutsJetons[t] : 0);
        // A mark is a point, not a stretch of text, so its start and end are the same position.
        if (hiatus) {
            monCorrecteur->DessineSoulignementFenetre(s, debut, debut);
        } else {
            monCorrecteur->EnleveMarqueFenetre(s, debut);
            monCorrecteur->OublieTooltipDe(this, t);
        }
    });
}

// Works on the underline objects alone and needs no controller. The drawing itself takes a
// separate call to RedessineSoulignements.
void Affichage::MarqueARedessiner()
{
    if (!EstAffichable()) return;
    for (std::int16_t t = 0; t < monNbJetons; ++t)
        if (mesChoixMots != nullptr && mesChoixMots[t] != nullptr && mesChoixMots[t]->monSouligne != nullptr)
            mesChoixMots[t]->monSouligne->MarqueModifie();
    PourChaqueMarque(mesSoulignesPhrase, [](Souligne* s) { s->MarqueModifie(); });
}

void Affichage::ReinitialiseSoulignes()
{
    if (!EstAffichable()) return;
    for (std::int16_t t = 0; t < monNbJetons; ++t)
        if (mesChoixMots != nullptr && mesChoixMots[t] != nullptr && mesChoixMots[t]->monSouligne != nullptr)
            mesChoixMots[t]->monSouligne->ReinitialiseAffichage();
    PourChaqueMarque(mesSoulignesPhrase, [](Souligne* s) { s->ReinitialiseAffichage(); });
}

// A token out of range, or one without an underline, is ignored silently. The state itself is
// passed on unchecked.
void Affichage::MetsEtatSouligne(std::int16_t jeton, int etat)
{
    if (!EstAffichable() || mesChoixMots == nullptr || jeton < 0 || jeton >= monNbJetons) return;
    if (sChoixMot* choix = mesChoixMots[jeton]; choix != nullptr && choix->monSouligne != nullptr)
        choix->monSouligne->MetsEtat(etat);
}

void Affichage::MetsEtatMarques(int etat)
{
    if (!EstAffichable()) return;
    PourChaqueMarque(mesSoulignesPhrase, [etat](Souligne* s) { s->MetsEtat(etat); });
}

// Copies the controller's inspection filter to the underline of one word. Without a controller the
// filter is set to false, not left as it was.
void Affichage::ActualiseSoulignement(std::int16_t jeton)
{
    if (!EstAffichable() || mesChoixMots == nullptr || jeton < 0 || jeton >= monNbJetons) return;
    const bool filtre = monCorrecteur != nullptr && monCorrecteur->FiltreInspectionActif();
    if (sChoixMot* choix = mesChoixMots[jeton]; choix != nullptr && choix->monSouligne != nullptr)
        choix->monSouligne->MetsFiltreInspection(filtre);
}

// The words are updated whatever the settings, the sentence marks only while the hiatus display is
// on. While it is off the marks keep their last filter value, so this must be called again once it
// is turned on.
void Affichage::ActualiseSoulignements()
{
    if (!EstAffichable()) return;
    for (std::int16_t t = 0; t < monNbJetons; ++t) ActualiseSoulignement(t);
    if (DonneReglagesRapides().afficherHiatus == 0) return;
    const bool filtre = monCorrecteur != nullptr && monCorrecteur->FiltreInspectionActif();
    PourChaqueMarque(mesSoulignesPhrase, [filtre](Souligne* s) { s->MetsFiltreInspection(filtre); });
}

// The first two flags outrank the third: with either set, etats changes nothing. With all three
// false, only the redraw is done.
void Affichage::Rafraichit(bool recalcule, bool nouveauxChoix, bool etats)
{
    if (recalcule || nouveauxChoix) {
        if (EstAffichable()) {
            // The choices come first, because the detections are then computed again from the new
            // state. New choices imply this computation even when recalcule is false.
            if (nouveauxChoix) ActualiseChoix();
            RecalculeDetections();
        }
        MetsAJourSoulignes(false);
    } else if (etats) {
        MetsAJourSoulignes(false);
    }
    RedessineSoulignements();
}

// The index is stored first, without a range check and even on a sentence that is not displayable,
// so that the steps after it work on the new analysis. With sansRedessin the window keeps its old
// drawing until the caller redraws.
void Affichage::ChangeAnalyse(std::int16_t index, bool sansRedessin)
{
    monAnalyseCourante = index;
    if (EstAffichable()) RecalculeDetections();
    MetsAJourSoulignes(true);
    if (!sansRedessin) RedessineSoulignements();
}

int Affichage::StyleMot(std::int16_t jeton) const
{
    const Affiche* item = DonneAffiche(-1, jeton);
    if (item == nullptr) return 2;
    // A merged item takes the style of its first word. The count is tested before mesMots[0] is
    // read, so a merged item without words falls back on its own summary.
    const sInfoMot& info =
        item->EstFusionne() && item->monNbMotsFusionnes > 0 ? item->mesMots[0].monInfo : item->monInfo;
    return (info.mots[1] & kProprieteStyle1) != 0 ? 1 : 2;
}

namespace {

// Calls f(start, length, style) for each run of words of one style of the
// sentence; `style` gives the style of the word at a token.
template <typename S, typename F>
void PourChaquePlage(const Affichage& a, S style, F f)
{
    if (a.monNbJetons <= 0 || a.mesDebutsJetons == nullptr) {
        // Without tokens the whole text is one run in style 1, not the 2 that StyleMot gives for a
        // missing item. The length can be 0 here, which is why callers test it.
        f(0, static_cast<std::int32_t>(a.maLongueur), 1);
        return;
    }
    // The first run starts at 0 whatever mesDebutsJetons[0] holds, so the runs cover the text
    // without a gap. For word starts 0, 4, 9, 12 with styles 2, 2, 1, 1 and a length of 15, f gets
    // (0, 9, 2) and then (9, 6, 1).
    std::int32_t debut = 0;
    int courant = style(0);
    for (std::int16_t t = 1; t < a.monNbJetons; ++t) {
        // A token inside a word cannot open a run: it follows the style of the word it belongs to.
        if (!a.DebuteMot(t)) continue;
        const int s = style(t);
        if (s == courant) continue;
        const std::int32_t d = a.mesDebutsJetons[t];
        f(debut, d - debut, courant);
        debut = d;
        courant = s;
    }
    f(debut, static_cast<std::int32_t>(a.maLongueur) - debut, courant);
}

}  // namespace

void Affichage::StyleTexte()
{
    if (monCorrecteur == nullptr || monTexte == nullptr) return;
    if (!EstAffichable()) {
        monCorrecteur->AjouteTexteFenetre(monTexte, maLongueur, monCorrecteur->StylePhrase(this));
        return;
    }
    // The runs follow one another from 0 to maLongueur, so the pieces added in this order make up
    // the whole text.
    PourChaquePlage(
        *this, [this](std::int16_t t) { return StyleMot(t); },
        [this](std::int32_t debut, std::int32_t longueur, int style) {
            if (longueur > 0) monCorrecteur->AjouteTexteFenetre(monTexte + debut, longueur, style);
        });
    // The underlines are placed by position in the window, so they are redrawn only once all the
    // text has been added.
    RedessineSoulignements();
}

// Restyles text that is already in the window: unlike StyleTexte it does not read monTexte, shifts
// each run by maPosition and leaves the underlines alone.
void Affichage::StyleTexteParPlages()
{
    if (monCorrecteur == nullptr) return;
    if (!EstAffichable()) {
        monCorrecteur->RafraichisTexteFenetre(maPosition, maLongueur, monCorrecteur->StylePhrase(this));
        return;
    }
    PourChaquePlage(
        *this, [this](std::int16_t t) { return StyleMot(t); },
        [this](std::int32_t debut, std::int32_t longueur, int style) {
            if (longueur > 0)
                monCorrecteur->RafraichisTexteFenetre(maPosition + debut, static_cast<std::int16_t>(longueur), style);
        });
}
