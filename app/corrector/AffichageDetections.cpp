// The detections shown for each word of a displayed sentence and the kind
// and state of its underline.
//
// These passes run on the display side, and also on the worker that has
// just finalised the sentence (the base controller's step after the
// analysis): one worker per display record, and the only shared data they
// read (the detection table, the settings filter) is read-only.

#include <algorithm>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorr.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "base/containers/Liste.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "settings/ActivationDetections.h"
#include "settings/PrefsEnMemoire.h"
#include "settings/Profil.h"
#include "settings/TableInfoDetections.h"

namespace {

// The bound is tested before the table is indexed; a message number outside the table counts as
// not typographic, and SorteDe gives it kind 0.
bool EstTypographique(const typMessageDetection* m)
{
    return m->monNoMessage < kNbTypesDetection && TableInfoDetections[m->monNoMessage].monDrapeauTypo;
}

int SorteDe(const typMessageDetection* m)
{
    return m->monNoMessage < kNbTypesDetection ? TableInfoDetections[m->monNoMessage].maSorte : 0;
}

bool Contient(const Liste* ensemble, std::int16_t analyse)
{
    if (ensemble == nullptr) return false;
    // The cells store the analysis index itself in the pointer field, not the address of one, so
    // the pointer is converted back to an integer and never dereferenced.
    for (const Cellule* c = ensemble->Debut; c != nullptr; c = c->suivant)
        if (reinterpret_cast<std::intptr_t>(c->donnee) == analyse) return true;
    return false;
}

// The set must not be null. Its order is kept, because ConstruitDetectionsMot treats the first
// index as the head analysis.
std::vector<std::int16_t> Indexes(const Liste* ensemble)
{
    std::vector<std::int16_t> v;
    for (const Cellule* c = ensemble->Debut; c != nullptr; c = c->suivant)
        v.push_back(static_cast<std::int16_t>(reinterpret_cast<std::intptr_t>(c->donnee)));
    return v;
}

}  // namespace

const _ReglagesRapides& Affichage::DonneReglagesRapides() const
{
    // Without a controller all four quick settings count as on. The object is static because the
    // method returns a reference to it.
    static const _ReglagesRapides kTous{1, 1, 1, 1};
    return monCtrl != nullptr ? monCtrl->mesReglagesRapides[monCtrl->monJeuReglages & 1] : kTous;
}

// Gravity 2 passes through the typography filter, any other gravity needs the alerts setting, and
// what remains must be active in the detection settings. typoMasquee is only ever set to true, so
// the caller must start it at false and can gather it over several messages.
bool Affichage::DetectionEstRetenue(const typMessageDetection* m, bool* typoMasquee,
                                    const sCorrectionMot* correction) const
{
    if (m == nullptr) return false;
    const _ReglagesRapides& r = DonneReglagesRapides();
    const std::int16_t drapeaux = correction != nullptr ? correction->mesDrapeaux : 0;
    if (m->maGravite == 2) {
        if (r.afficherAlertesTypographie == 0 && EstTypographique(m)) {
            const int sorte = SorteDe(m);
            // With typography alerts off, kinds other than 3 and 4 are always hidden, but they
            // count as masked only when the correction changes blanks inside the word.
            if (sorte != 3 && sorte != 4) {
                if ((drapeaux & sCorrectionMot::kBlancsInternesDifferent) != 0 && typoMasquee != nullptr)
                    *typoMasquee = true;
                return false;
            }
            // Kinds 3 and 4 survive the typography setting only when the correction adds a blank;
            // they then still face the settings test at the end.
            if ((drapeaux & sCorrectionMot::kBlancAjoute) == 0) {
                if (typoMasquee != nullptr) *typoMasquee = true;
                return false;
            }
        }
    } else if (r.afficherAlertes == 0) {
        return false;
    }
    return TypeAlerteEstActif(m->monNoMessage, monReglagesDetections);
}

// Fills the slot of one choice, with errors first and alerts after them; mesNbErreurs marks the
// boundary, so 2 errors and 1 alert give three cells of which the first two are errors. EtatJeton
// depends on that order.
void Affichage::ConstruitDetectionsMot(std::int16_t jeton, const std::vector<std::int16_t>& analyses, std::int16_t rang)
{
    sChoixMot* choix = mesChoixMots != nullptr ? mesChoixMots[jeton] : nullptr;
    if (choix == nullptr || choix->mesDetections == nullptr || rang < 0 || rang >= choix->monNbChoix) return;
    Liste& liste = choix->mesDetections[rang];
    // The slot is reset before the empty test, so a choice without analyses ends with no
    // detections rather than those of the previous pass.
    liste.Vide();
    choix->mesNbErreurs[rang] = 0;
    choix->mesTypoMasquee[rang] = 0;
    if (analyses.empty()) return;
    const std::int16_t tete = analyses[0];
    const Affiche* itemTete = DonneAffiche(tete, jeton);
    const sCorrectionMot* correction = itemTete != nullptr ? itemTete->DonneCorrection() : nullptr;
    bool typo = false;
    std::vector<typMessageDetection*> vus;
    std::vector<typMessageDetection*> communs;
    std::vector<typMessageDetection*> propres;
    // This test also has an effect: it sets typo when it hides a message, so it feeds
    // mesTypoMasquee through both passes below.
    auto retenu = [&](typMessageDetection* m) { return DetectionEstRetenue(m, &typo, correction); };
    auto contient = [](const std::vector<typMessageDetection*>& v, typMessageDetection* m) {
        return std::find(v.begin(), v.end(), m) != v.end();
    };
    auto messages = [&](std::int16_t a) -> const Liste* {
        const Affiche* item = DonneAffiche(a, jeton);
        // An analysis in which no word starts at this token has no messages here, so it keeps a
        // message from being common to all.
        return item != nullptr && DebuteMot(jeton, a) ? item->DonneMessages() : nullptr;
    };
    // 1.
    if (const Liste* l = messages(tete); l != nullptr) {
        for (const Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
            auto* m = static_cast<typMessageDetection*>(c->donnee);
            if (m == nullptr || contient(vus, m) || !retenu(m)) continue;
            vus.push_back(m);
            bool commun = true;
            // Common means that the very same message object is listed by every other analysis;
            // equal but distinct messages are matched later. With a single analysis the loop does
            // not run, and each retained message is common.
            for (std::size_t k = 1; k < analyses.size() && commun; ++k) {
                const Liste* autre = messages(analyses[k]);
                bool tient = false;
                for (const Cellule* d = autre != nullptr ? autre->Debut : nullptr; d != nullptr && !tient;
                     d = d->suivant)
                    tient = d->donnee == m;
                commun = tient;
            }
            if (commun)
                communs.push_back(m);
            else if (!((m->mesIndicateurs & 0x01) != 0 && tete != monAnalyseCourante))
                propres.push_back(m);
        }
    }
    // 2.
    for (std::size_t k = 1; k < analyses.size(); ++k) {
        const Liste* l = messages(analyses[k]);
        if (l == nullptr) continue;
        // Duplicates are removed within one analysis only. The same message may enter propres once
        // per analysis, and it must, as the grouping counts these entries.
        std::vector<typMessageDetection*> ici;
        for (const Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
            auto* m = static_cast<typMessageDetection*>(c->donnee);
            if (m == nullptr || contient(ici, m)) continue;
            ici.push_back(m);
            if (!retenu(m) || contient(communs, m)) continue;
            if ((m->mesIndicateurs & 0x01) != 0 && analyses[k] != monAnalyseCourante) continue;
            propres.push_back(m);
        }
    }
    // 3-4. Groups of equal messages, graver first.
    std::vector<typMessageDetection*> erreurs;
    std::vector<typMessageDetection*> alertes;
    const _ReglagesRapides& r = DonneReglagesRapides();
    const auto m = static_cast<int>(analyses.size());
    auto groupe = [&](std::vector<typMessageDetection*>& source, bool depuisCommuns) {
        // Each round removes at least its first message, which always matches itself, so the loop
        // ends. Members are drawn from both lists, so a common message also absorbs its equals
        // from propres.
        while (!source.empty()) {
            typMessageDetection* f = source.front();
            std::vector<typMessageDetection*> membres;
            for (auto* v : {&communs, &propres}) {
                for (auto it = v->begin(); it != v->end();) {
                    if (*it == f || MessagesEgaux(*it, f)) {
                        membres.push_back(*it);
                        it = v->erase(it);
                    } else {
                        ++it;
                    }
                }
            }
            // After the sort the first member has the highest gravity, which decides for the whole
            // group; equal gravities keep the order in which they were met.
            std::stable_sort(membres.begin(), membres.end(),
                             [](const auto* a, const auto* b) { return a->maGravite > b->maGravite; });
            const int g = membres.empty() ? 0 : membres.front()->maGravite;
            const auto n = static_cast<int>(membres.size());
            std::vector<typMessageDetection*>* cible = nullptr;
            if (depuisCommuns)
                cible = g != 0 ? &erreurs : &alertes;
            else if (g != 0 && (n >= m || (f->mesIndicateurs & 0x01) != 0))
                cible = &erreurs;
            else if (g == 0 && n >= m)
                cible = &alertes;
            else if (r.afficherAlertes != 0 || (g == 2 && correction != nullptr))
                cible = &alertes;
            if (cible == nullptr) continue;
            for (auto* x : membres)
                if (!contient(*cible, x)) cible->push_back(x);
        }
    };
    // Common messages go first so that they take their equals out of propres; in the other order
    // those equals could be judged by count instead.
    groupe(communs, true);
    groupe(propres, false);
    // 5.
    for (auto* x : erreurs) liste.AjouteFin(x);
    for (auto* x : alertes) liste.AjouteFin(x);
    choix->mesNbErreurs[rang] = static_cast<std::int16_t>(erreurs.size());
    choix->mesTypoMasquee[rang] = typo ? 1 : 0;
}

// The rank advances with the list of analysis sets, so set number 0 fills choice 0, and so on. The
// caller must have checked that mesChoixMots exists.
void Affichage::ChoisitDetectionsMot(std::int16_t jeton)
{
    sChoixMot* choix = mesChoixMots[jeton];
    const Liste* ensembles = mesChoixCourants != nullptr ? mesChoixCourants[jeton] : nullptr;
    if (choix == nullptr || ensembles == nullptr) return;
    std::int16_t rang = 0;
    bool trouve = false;
    for (const Cellule* c = ensembles->Debut; c != nullptr; c = c->suivant, ++rang) {
        const auto* ensemble = static_cast<const Liste*>(c->donnee);
        if (!trouve && Contient(ensemble, monAnalyseCourante)) {
            trouve = true;
            // The underline's state belongs to the choice it was set for. When another choice
            // becomes current it is reset, so that an ignored mark does not carry over; when the
            // choice is unchanged it is kept.
            if (choix->monChoixCourant != rang) {
                choix->monChoixCourant = rang;
                if (choix->monSouligne != nullptr) {
                    choix->monSouligne->MetsEtat(0);
                    choix->monSouligne->MarqueModifie();
                }
            }
        }
        // Every choice is rebuilt, not just the current one, because EtatJeton also looks at the
        // detections of the others.
        ConstruitDetectionsMot(jeton, Indexes(ensemble), rang);
    }
}

void Affichage::RecalculeDetections()
{
    if (!EstAffichable() || mesChoixMots == nullptr) return;
    const bool ambig = DonneReglagesRapides().afficherAmbiguites != 0;
    std::vector<std::int16_t> visibles;
    // With ambiguities hidden, only retained analyses count towards a word of one choice. This
    // matters beyond display, since the number of analyses is also the threshold that separates
    // errors from alerts.
    for (std::int16_t i = 0; i < monNbAnalyses; ++i)
        if (ambig || mesAnalysesAffichees[i].estRetenue != 0) visibles.push_back(i);
    for (std::int16_t t = 0; t < monNbJetons; ++t) {
        sChoixMot* choix = mesChoixMots[t];
        if (choix == nullptr) continue;
        if (choix->monNbChoix < 2)
            ConstruitDetectionsMot(t, visibles, 0);
        else
            ChoisitDetectionsMot(t);
    }
    for (std::int16_t t = 0; t < monNbJetons; ++t)
        if (DebuteMot(t)) RepositionneJetons(t);
}

void Affichage::RepositionneJetons(std::int16_t jeton)
{
    if (mesDebutsJetons == nullptr || jeton < 0 || jeton >= monNbJetons) return;
    bool corrige = false;
    const std::int16_t analyse = DonneAnalyseDuMot(jeton, &corrige);
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    DonnePlageMot(jeton, premier, dernier, analyse);
    const Affiche* a = DonneAffiche(analyse, premier);
    if (a == nullptr || !a->EstFusionne()) return;
    // Each merged reading's first token at the running position, which
    // advances by the reading's corrected or original length with blanks.
    std::int32_t position = mesDebutsJetons[premier];
    // For a start of 10 and lengths 3, 4 and 2, the readings begin at 10, 13 and 17. A reading
    // whose first token lies outside the word writes nothing but still advances the position.
    for (std::int32_t k = 0; k < a->monNbMotsFusionnes; ++k) {
        const sMotAffiche& m = a->mesMots[k];
        if (m.monPremierJeton >= premier && m.monPremierJeton <= dernier)
            mesDebutsJetons[m.monPremierJeton] = static_cast<std::int16_t>(position);
        position += corrige ? m.maLongueurCorr : m.maLongueurOrig;
    }
}

// Derives the underline kind from the detections of the current choice, so RecalculeDetections
// must have run. The result is 0, 2, 3, 4, 5 or 7; kind 6 is given only by MetsAJourSouligneMot.
int Affichage::EtatJeton(std::int16_t jeton) const
{
    const sChoixMot* choix = mesChoixMots != nullptr ? mesChoixMots[jeton] : nullptr;
    if (choix == nullptr || choix->mesDetections == nullptr) return 0;
    const Liste& courant = choix->mesDetections[choix->monChoixCourant];
    // 1.
    if (courant.Grandeur == 0) {
        const bool ensembles = mesChoixCourants != nullptr && mesChoixCourants[jeton] != nullptr;
        if (ensembles)
            for (std::int16_t k = 0; k < choix->monNbChoix; ++k)
                if (k != choix->monChoixCourant && choix->mesDetections[k].Grandeur > 0) return 2;
        return 0;
    }
    const Affiche* item = DonneAffiche(monAnalyseCourante, jeton);
    const sCorrectionMot* c = item != nullptr ? item->DonneCorrection() : nullptr;
    int sorte = 0;
    if (c == nullptr) {
        // 2.
        sorte = 3;
        std::int16_t k = 0;
        // Without a correction only the error cells at the head of the list are examined, so a
        // message of gravity 2 filed among the alerts leaves the kind at 3.
        for (const Cellule* x = courant.Debut; x != nullptr && k < choix->mesNbErreurs[choix->monChoixCourant];
             x = x->suivant, ++k)
            if (static_cast<const typMessageDetection*>(x->donnee)->maGravite == 2) sorte = 4;
    } else {
        // 3.
        bool reelle = false;
        bool espacement = false;
        bool graves = false;
        // With a correction the whole list is examined, alerts included, and only gravity 2
        // matters.
        for (const Cellule* x = courant.Debut; x != nullptr; x = x->suivant) {
            const auto* m = static_cast<const typMessageDetection*>(x->donnee);
            if (m->maGravite != 2) continue;
            graves = true;
            if (!EstTypographique(m))
                reelle = true;
            else if (SorteDe(m) == 3 || SorteDe(m) == 4 ||
                     (c->mesDrapeaux & sCorrectionMot::kBlancsInternesDifferent) != 0)
                espacement = true;
        }
        if (!graves) {
            sorte = 3;
        } else if ((c->mesDrapeaux &
                    (sCorrectionMot::kBlancsApresDifferent | sCorrectionMot::kBlancsInternesDifferent)) != 0) {
            // 4.
            if (choix->mesTypoMasquee[choix->monChoixCourant] != 0)
                sorte = 4;
            else
                sorte = espacement ? 5 : reelle ? 7 : 5;
        } else {
            sorte = reelle ? 7 : 5;
        }
    }
    // 5.
    const JetonPhrase* jetons = maPhrase != nullptr ? maPhrase->mesJetons : nullptr;
    if (jetons == nullptr) return sorte;
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    DonnePlageMot(jeton, premier, dernier);
    // A break between two tokens of the word forces kind 4, whatever was found above. The last
    // token is excluded, because what follows it lies outside the word.
    for (std::int16_t t = premier; t < dernier; ++t)
        if (jetons[t].EstSuiviSaut() || jetons[t].EstSuiviAutre()) return 4;
    // 6.
    if (DonneReglagesRapides().afficherAlertesTypographie != 0 && c != nullptr) {
        const JetonPhrase& fin = jetons[dernier];
        // After the word, kind 4 applies when its last token is followed by such a break and the
        // correction would change the number or kind of blanks there, unless the correction keeps
        // the blanks.
        if ((c->mesDrapeaux & sCorrectionMot::kGardeBlancs) == 0 && (fin.EstSuiviSaut() || fin.EstSuiviAutre()) &&
            (c->mesBlancs != fin.espacesApres || c->monEspacement != fin.DonneSorteEspace()))
            return 4;
        // The same test for the blanks before the word; the first word has no preceding token,
        // hence the check on premier.
        if ((c->mesDrapeaux & sCorrectionMot::kColle) != 0 && premier > 0) {
            const JetonPhrase& avant = jetons[premier - 1];
            if ((avant.EstSuiviSaut() || avant.EstSuiviAutre()) &&
                (c->mesBlancsAvant != avant.espacesApres || c->monEspacementAvant != avant.DonneSorteEspace()))
                return 4;
        }
    }
    return sorte;
}

bool Affichage::AccepteParProfil(std::int16_t jeton) const
{
    // The writing profile's words not to signal, when the corrector has it.
    const Profil* profil = monCorrecteur != nullptr ? CtrlCorrecteur::DonneProfilPartage() : nullptr;
    if (profil == nullptr || profil->DonneMotsTus().empty()) return false;
    const Affiche* item = DonneAffiche(monAnalyseCourante, jeton);
    if (item == nullptr) return false;
    auto tu = [profil](const sInfoMot& info) {
        const auto magnitude = static_cast<std::int32_t>(info.mots[0] & 0x3FFFFF);
        const std::int32_t n = (info.mots[0] & (1u << 22)) != 0 ? -magnitude : magnitude;
        // A number of 0 never matches, so a reading without a lexicon number cannot be silenced.
        return n != 0 && profil->EstMotTu(n);
    };
    if (!item->EstFusionne()) return tu(item->monInfo);
    // One silenced reading is enough to accept the whole merged word.
    for (std::int32_t m = 0; m < item->monNbMotsFusionnes; ++m)
        if (tu(item->mesMots[m].monInfo)) return true;
    return false;
}

void Affichage::MetsAJourSouligneMot(std::int16_t jeton)
{
    sChoixMot* choix = mesChoixMots[jeton];
    if (choix == nullptr || choix->monSouligne == nullptr) return;
    Souligne* s = choix->monSouligne;
    int k = EtatJeton(jeton);
    // The old state must be read before MetsEtat overwrites it. Only state 1, ignored, is carried
    // over; states 2 and 3 are worked out again each time.
    const bool ignore = s->DonneEtat() == 1;
    const bool applique = choix->monChoixCourant == choix->monChoixApplique;
    int etat = ignore ? 1 : 0;
    // Kind 5 is handled like 7 while there is nothing to choose between or no choice has been
    // applied. With two choices, choice 1 applied and choice 0 current, the next branch turns 5
    // into 7; with choice 0 applied and current, it stays 5 with state 2.
    if (k == 7 || (k == 5 && (choix->monNbChoix < 2 || choix->monChoixApplique == -1))) {
        etat = applique ? 2 : ignore ? 1 : 0;
    } else if (k == 5) {
        if (applique) {
            etat = 2;
        } else {
            k = 7;
        }
    } else {
        // The value that marks an applied correction depends on the number of choices: -2 for a
        // single choice, anything but -1 for several. Such a word takes kind 6 in place of the
        // kind found by EtatJeton.
        const bool corrige = (choix->monNbChoix < 2 && choix->monChoixApplique == -2) ||
                             (choix->monNbChoix >= 2 && choix->monChoixApplique != -1);
        if (corrige) {
            k = 6;
            if (applique) etat = 2;
        } else if (k == 3) {
            // A word the profile accepts, or, when unknown proper nouns are
            // to be flagged only once, one met earlier in the text and not
            // yet underlined: accepted or ignored at once. Unless ignored
            // words stay marked, such a word of one choice loses its
            // underline.
            const _Reglages& r = DonnePrefsEnVigueur().mesReglages;
            bool accepte = false;
            if (AccepteParProfil(jeton)) {
                etat = 3;
                accepte = true;
            } else if (!ignore && (mesEtats & kSoulignesCalcules) == 0 &&
                       r.majuscules.alerterMotsInconnusEnMajusculePremiereFois != 0 && EstDetection317(jeton) &&
                       monCtrl != nullptr && !monCtrl->EstPremiereOccurrence(this, jeton)) {
                etat = 1;
                accepte = true;
            }
            if (accepte && r.motsTus.marquerMotsIgnores == 0 && choix->monNbChoix < 2) k = 0;
        }
    }
    s->MetsSorte(k);
    s->MetsEtat(etat);
}

// Reads the kind stored in the underline, so MetsAJourSoulignes must have run first.
// blancsDifferents is optional and stays false on each return before the blanks are compared,
// including the one for several choices.
bool Affichage::ChoixAffichable(const sChoixMot* choix, std::int16_t jeton, bool* blancsDifferents) const
{
    if (blancsDifferents != nullptr) *blancsDifferents = false;
    if (choix == nullptr) return false;
    if (choix->monNbChoix > 1 || choix->monChoixApplique == -2) return true;
    const Affiche* item = DonneAffiche(monAnalyseCourante, jeton);
    const sCorrectionMot* c = item != nullptr ? item->DonneCorrection() : nullptr;
    const int sorte = choix->monSouligne != nullptr ? choix->monSouligne->DonneSorte() : 0;
    if (sorte < 4 || c == nullptr) return false;
    if (blancsDifferents != nullptr) *blancsDifferents = (c->mesDrapeaux & sCorrectionMot::kBlancsApresDifferent) != 0;
    // When kind 4 comes with changed blanks, the choice is shown only if no typographic detection
    // was masked for it.
    if (sorte == 4 &&
        (c->mesDrapeaux & (sCorrectionMot::kBlancsApresDifferent | sCorrectionMot::kBlancsInternesDifferent)) != 0)
        return choix->mesTypoMasquee[choix->monChoixCourant] == 0;
    return true;
}

void Affichage::MetsAJourSoulignes(bool rafraichit)
{
    if (!EstAffichable() || mesChoixMots == nullptr) return;
    for (std::int16_t t = 0; t < monNbJetons; ++t) {
        sChoixMot* choix = mesChoixMots[t];
        if (choix == nullptr) continue;
        if (DebuteMot(t)) {
            MetsAJourSouligneMot(t);
            if (monCorrecteur != nullptr) EnregistreCleDetection(t, rafraichit);
        } else if (choix->monSouligne != nullptr) {
            // A token that no longer starts a word may still hold an underline from an earlier
            // choice of analysis; it is cleared and withdrawn from the corrector's identical
            // cases.
            choix->monSouligne->MetsSorte(0);
            if (monCorrecteur != nullptr && choix->maCleDetection != nullptr)
                monCorrecteur->RetireCasIdentique(*static_cast<void**>(choix->maCleDetection), choix->monSouligne,
                                                  rafraichit);
        }
    }
    // Set after the loop on purpose: MetsAJourSouligneMot tests this flag before looking for an
    // earlier occurrence, so setting it sooner would turn that test off for the words still to
    // come.
    mesEtats |= kSoulignesCalcules;
}

// The order matters: RecalculeDetections fills the lists and the current choice that
// MetsAJourSoulignes then reads, and it works itself on the choices as ActualiseChoix leaves them.
void Affichage::AfficheApresAnalyse(bool rafraichit)
{
    ActualiseChoix();
    RecalculeDetections();
    MetsAJourSoulignes(rafraichit);
}
