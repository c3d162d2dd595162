/*
 * Places, draws and erases an underline through the corrector of its sentence, and turns its
 * detection into coloured text. Positions are worked out at each call from the sentence
 * (monAffichage) and the token index (monIndex), so they follow the sentence's current data.
 * EstAJour guards the drawing and the reading of messages; EstMot chooses between a word's extent
 * and a single position. For the text, DonneTitreEtPropositions gathers the choices,
 * TitreEtPropositions builds the lines, and MarqueDifferences colours them from the alignment
 * found by Correspondances.
 */
#include "app/corrector/window/SouligneCocoa.h"

#include <algorithm>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/sChoixAffiche.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/ListeFormatee.h"
#include "app/corrector/window/UniChaineFormatee.h"
#include "app/shell/RemplisTexteAttribueDeFlux.h"
#include "base/containers/Liste.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "settings/Prefs.h"

static_assert(sizeof(SouligneCocoa) <= 24, "an underline record of the window holds in 24 bytes");

namespace {

constexpr int kGris = 1;
constexpr int kRouge = 2;
constexpr int kVert = 3;
constexpr int kBleu = 4;

int CouleurInsertion()
{
    const Prefs* prefs = Prefs::DonneInstance();
    // Green is also the answer when there are no settings.
    return prefs != nullptr && prefs->couleurSoulignes == 1 ? kBleu : kVert;
}

}  // namespace

// True only for a sentence that has a corrector, is flagged as shown and can be shown, with the
// index inside its tokens. Callers rely on it before they dereference monAffichage and
// monCorrecteur.
bool SouligneCocoa::EstAJour() const
{
    const Affichage* a = monAffichage;
    return a != nullptr && a->monCorrecteur != nullptr && (a->mesEtats & Affichage::kAffichee) != 0 &&
           a->EstAffichable() && monIndex >= 0 && monIndex < a->monNbJetons;
}

// The word's choice must point back to this very record. A token whose choice holds another
// underline, or none, is treated as a plain position.
bool SouligneCocoa::EstMot() const
{
    const Affichage* a = monAffichage;
    return a != nullptr && a->mesChoixMots != nullptr && monIndex >= 0 && monIndex < a->monNbJetons &&
           a->mesChoixMots[monIndex] != nullptr && a->mesChoixMots[monIndex]->monSouligne == this;
}

std::int32_t SouligneCocoa::DonnePosition() const
{
    const Affichage* a = monAffichage;
    // Fallbacks: 0 without a sentence, the sentence's start when the index is outside its tokens.
    if (a == nullptr || monIndex < 0 || monIndex >= a->monNbJetons) return a != nullptr ? a->maPosition : 0;
    if (EstMot()) {
        std::int32_t debut = 0;
        std::int32_t fin = 0;
        a->DonneDebutFinMot(monIndex, debut, fin, false);
        return debut;
    }
    // Token starts are relative to the sentence: a sentence at 100 with a token start of 12 gives
    // 112.
    return a->maPosition + (a->mesDebutsJetons != nullptr ? a->mesDebutsJetons[monIndex] : 0);
}

void SouligneCocoa::Efface()
{
    MetsEfface(true);
    // Kinds other than 1 stop here with only the flag set; the window's text is left alone.
    if (DonneSorte() != 1 || monAffichage == nullptr || monAffichage->monCorrecteur == nullptr) return;
    auto* fenetre = dynamic_cast<FenCorrecteur*>(monAffichage->monCorrecteur->DonneFenetre());
    if (fenetre == nullptr) return;
    const std::int32_t p = DonnePosition();
    fenetre->EffaceMarqueSouligne(this, p, p + 1);
}

void SouligneCocoa::Redessine()
{
    if (!EstAJour()) return;
    CtrlCorrecteur* ctrl = monAffichage->monCorrecteur;
    const bool mot = EstMot();
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    if (mot)
        monAffichage->DonneDebutFinMot(monIndex, debut, fin, false);
    else
        debut = fin = DonnePosition();
    // Any kind but 0 is drawn. Kind 0 is removed, by its range for a word and by its single
    // position otherwise.
    if (DonneSorte() != 0)
        ctrl->DessineSoulignementFenetre(this, debut, fin);
    else if (mot)
        ctrl->EnleveSoulignementFenetre(this, debut, fin);
    else
        ctrl->EnleveMarqueFenetre(this, debut);
}

std::uint32_t SouligneCocoa::DonneNoMessage() const
{
    if (DonneSorte() == 1 || !EstAJour() || !EstMot()) return 0;
    const sChoixMot* choix = monAffichage->mesChoixMots[monIndex];
    // Only the first detection of the current choice is read. A missing list, an empty one or a
    // null entry all give 0.
    const Liste* l = choix->DonneDetections(choix->monChoixCourant);
    const auto* m =
        l != nullptr && l->Debut != nullptr ? static_cast<const typMessageDetection*>(l->Debut->donnee) : nullptr;
    return m != nullptr ? m->monNoMessage : 0;
}

std::uint16_t SouligneCocoa::DonneCategorie() const
{
    if (DonneSorte() == 1 || !EstAJour() || !EstMot()) return 0;
    const sChoixMot* choix = monAffichage->mesChoixMots[monIndex];
    // Same path as DonneNoMessage, so the number and the category come from the same message.
    const Liste* l = choix->DonneDetections(choix->monChoixCourant);
    const auto* m =
        l != nullptr && l->Debut != nullptr ? static_cast<const typMessageDetection*>(l->Debut->donnee) : nullptr;
    return m != nullptr ? m->maCategorie : 0;
}

void SouligneCocoa::DonneTitreEtPropositions(UniChaineFormatee& titre, ListeFormatee& liste, int& preferee) const
{
    UniChaine texteTitre;
    std::vector<sProposition> props;
    if (monAffichage != nullptr && EstAJour()) {
        if (DonneSorte() == 1) {
            monAffichage->DonneContexteMot(texteTitre, monIndex);
        } else {
            std::int16_t nb = 0;
            sChoixAffiche* choix = nullptr;
            // Fills nb, the array and the title text; the array is then this function's to
            // release.
            monAffichage->DonneChoixCorrection(monIndex, nb, choix, texteTitre);
            for (std::int16_t i = 0; i < nb; ++i) {
                // A correction: marked so, or (the labels of the correction
                // choices carry no kind) a label other than the text.
                const bool correction =
                    choix[i].maSorte == 3 ||
                    (choix[i].maSorte == 0 && !choix[i].monLibelle.EstVide() && choix[i].monLibelle != texteTitre);
                if (!correction) continue;
                sProposition p;
                p.texte = choix[i].monLibelle;
                // The message's markup read: a menu line shows its text.
                p.alternatif = UniChaine(
                    TexteAttribueDeMessage(choix[i].mesClasses.PreteCString(UniChaine::kCodageUTF8)).Texte().c_str(),
                    UniChaine::kCodageUTF8);
                p.preferee = choix[i].estCourant != 0;
                p.entiere = choix[i].estAutreMot != 0;
                props.push_back(std::move(p));
            }
            // choix must not be read past this point. When no array was given, delete[] on null
            // does nothing.
            delete[] choix;
        }
    }
    // Also reached when the sentence is not up to date: the title text and the proposals are then
    // empty, yet a kind 1 still gets its fixed line.
    TitreEtPropositions(DonneSorte(), texteTitre, props, titre, liste, preferee);
}

void SouligneCocoa::TitreEtPropositions(int sorte, const UniChaine& texteTitre, const std::vector<sProposition>& props,
                                        UniChaineFormatee& titre, ListeFormatee& liste, int& preferee)
{
    preferee = 0;
    if (sorte == 1) {
        titre = UniChaineFormatee(texteTitre, kGris, false);
        liste.AjouteFin(UniChaineFormatee("Analyse partielle", UniChaine::kCodageUTF8, -1, kGris, true));
        return;
    }
    // Kinds up to 3, other than the mark handled above, start in grey, higher ones in colour 0;
    // the differences are coloured over that.
    const int couleur = sorte <= 3 ? kGris : 0;
    titre = UniChaineFormatee(texteTitre, couleur, false);
    if (props.empty()) return;
    // A first proposal without text stands for the whole detection: its message becomes the only
    // line and the later proposals are ignored.
    if (props.front().texte.EstVide()) {
        liste.AjouteFin(UniChaineFormatee(props.front().alternatif, couleur, true));
        return;
    }
    for (std::size_t j = 0; j < props.size(); ++j) {
        UniChaineFormatee ligne(props[j].texte, couleur, false);
        // A lone proposal marks the title even if not preferred. Among several only the preferred
        // ones do; if none is, the title stays unmarked and preferee stays 0, and if two are, the
        // last one gives the index.
        const bool marque = props.size() == 1 || props[j].preferee;
        MarqueDifferences(texteTitre, props[j].texte, props[j].entiere, titre, ligne, marque);
        liste.AjouteFin(ligne);
        if (marque) preferee = static_cast<int>(j);
    }
}

// Aligns two texts by a longest common subsequence, comparing UTF-16 units exactly, so case and
// accents count. From "chat" to "chats" the result is 0, 1, 2, 3, -1. Time and memory grow with
// the product of the lengths.
std::vector<int> SouligneCocoa::Correspondances(std::u16string_view a, std::u16string_view b)
{
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    // Lengths of the longest common subsequences of the suffixes.
    std::vector<int> l((n + 1) * (m + 1), 0);
    auto L = [&](std::size_t i, std::size_t j) -> int& { return l[i * (m + 1) + j]; };
    // Filled from the ends backwards, because each cell needs the ones after it; the extra row and
    // column of zeros stand for empty suffixes. The test i-- > 0 keeps the unsigned indices from
    // wrapping inside the body.
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            L(i, j) = a[i] == b[j] ? L(i + 1, j + 1) + 1 : std::max(L(i + 1, j), L(i, j + 1));
    // Units of b that the walk skips or never reaches keep -1, hence count as new.
    std::vector<int> index(m, -1);
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n && j < m) {
        if (a[i] == b[j]) {
            index[j] = static_cast<int>(i);
            ++i;
            ++j;
        } else if (L(i + 1, j) >= L(i, j + 1)) {
            // On a tie the unit of a is skipped first. Either way keeps the length, but this fixes
            // which units are matched.
            ++i;
        } else {
            ++j;
        }
    }
    return index;
}

void SouligneCocoa::MarqueDifferences(const UniChaine& source, const UniChaine& proposition, bool entiere,
                                      UniChaineFormatee& titre, UniChaineFormatee& ligne, bool marque)
{
    const int insertion = CouleurInsertion();
    if (entiere) {
        if (marque) titre.Colorie(kRouge);
        ligne.Colorie(insertion);
        return;
    }
    const std::u16string_view s = source.Vue();
    const std::u16string_view p = proposition.Vue();
    const std::vector<int> index = Correspondances(s, p);
    if (marque) {
        // c is the first source unit not yet accounted for; a gap before the next matched index d
        // was dropped. From "chats" to "chat", c ends at 4 and the tail from 4 to 5 turns red.
        int c = 0;
        for (int d : index) {
            if (d < 0) continue;
            if (c < d) titre.ColorieIntervalle(kRouge, c, d);
            c = d + 1;
        }
        if (c < static_cast<int>(s.size())) titre.ColorieIntervalle(kRouge, c, static_cast<int>(s.size()));
    }
    int debut = -1;
    // Goes one step past the last unit so that a run reaching the end is closed too: from "chat"
    // to "chats" it opens at 4 and is coloured at j = 5.
    for (int j = 0; j <= static_cast<int>(index.size()); ++j) {
        const bool nouveau = j < static_cast<int>(index.size()) && index[static_cast<std::size_t>(j)] < 0;
        if (nouveau && debut < 0) debut = j;
        if (!nouveau && debut >= 0) {
            ligne.ColorieIntervalle(insertion, debut, j);
            debut = -1;
        }
    }
}
