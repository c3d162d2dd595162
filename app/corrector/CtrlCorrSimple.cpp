#include "app/corrector/CtrlCorrSimple.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "base/io/Fichier.h"
#include "base/text/UniChemin.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/words/AppariementMarques.h"
#include "engine/words/ArretAnalyse.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/JetonPhrase.h"
#include "engine/words/LongueurMotLue.h"
#include "engine/words/Segmentation.h"
#include "engine/words/typMarquePaire.h"
#include "platform/sys/Memoire.h"
#include "platform/sys/Processeurs.h"
#include "settings/PrefsTemp.h"

CtrlCorrSimple::CtrlCorrSimple() : monInterfaceAnalex(std::make_unique<InterfaceAnalex>())
{
    if (monInterfaceAnalex->DonneAnalex() == nullptr)
        throw std::runtime_error("the lexicon could not be opened: no analysis is possible");
}

CtrlCorrSimple::~CtrlCorrSimple()
{
    if (DonneCtrlCourant() == this) {
        LanceTravail(nullptr);
        AttendsTravailleursInactifs();
    }
}

Analex* CtrlCorrSimple::DonneAnalex()
{
    return monInterfaceAnalex->DonneAnalex();
}

void CtrlCorrSimple::DecoupePhrases(const char* texte, Liste& liste)
{
    DecoupePhrases(texte, texte != nullptr ? static_cast<std::int32_t>(std::strlen(texte)) : 0, liste);
}

void CtrlCorrSimple::DecoupePhrases(const char* texte, std::int32_t n, Liste& liste)
{
    monDecoupeur.mesPhrasesCoupees.clear();
    NouvelleListeDelimiteurs();
    if (texte == nullptr || n <= 0) return;
    AppaireMarquesTexte(mesDelimiteurs, monTasDelimiteurs, texte, n, 0);
    std::int32_t position = 0;
    CellulePhrase* precedente = nullptr;
    DecoupeSuite(texte, n, position, precedente, 0, liste);
}

DecoupeurPhrases::Coupe CtrlCorrSimple::CoupePhrase(const char* texte, std::int32_t n, std::int32_t& position)
{
    return monDecoupeur.CoupePhrase(DonneAnalex(), texte, n, position);
}

void CtrlCorrSimple::AjouteCoupe(const char* texte, std::int32_t base, std::int32_t position,
                                 const DecoupeurPhrases::Coupe& c, CellulePhrase*& precedente, Liste& liste)
{
    monDecoupeur.AjouteCoupe(texte, base, position, c, precedente, liste, [this](CellulePhrase& cellule) {
        // In a stream the cell is cut into tokens here, on the thread that
        // pairs the marks: the marks it reads change as the text comes.
        if (mesMarquesFlux == nullptr) return;
        cellule.DecoupeEnJetons(mesMarquesFlux);
        NoteMotsTropLongs(cellule);
        NoteMarquesIgnorees(cellule);
    });
}

void CtrlCorrSimple::NoteMarquesIgnorees(const CellulePhrase& cellule)
{
    if (monAppariementFlux == nullptr) return;
    std::vector<std::int32_t>& ignorees = monAppariementFlux->DonneMarquesIgnorees();
    const std::int32_t fin = cellule.monDebut + cellule.maLongueur;
    // The marks before the cell lie between sentences: no sentence to name.
    auto i = ignorees.begin();
    while (i != ignorees.end() && *i < cellule.monDebut) ++i;
    const bool dedans = i != ignorees.end() && *i < fin;
    while (i != ignorees.end() && *i < fin) ++i;
    ignorees.erase(ignorees.begin(), i);
    if (dedans) mesPhrasesMarquesIgnorees.push_back(cellule.monDebut);
}

void CtrlCorrSimple::NoteMotsTropLongs(const CellulePhrase& cellule)
{
    if (cellule.mesJetons == nullptr) return;
    for (std::int16_t t = 0; t < cellule.monNbJetons; ++t) {
        const JetonPhrase& j = cellule.mesJetons[t];
        if (j.longueur < kLongueurMotLue) continue;
        // A word: letters and digits (the blanks and signs make tokens of
        // their own).
        const char premier = cellule.monTexte[j.debut];
        if (kTableCarsMacRoman[static_cast<unsigned char>(premier)].classe >= 7) continue;
        mesMotsTropLongs.push_back(cellule.monDebut + j.debut);
    }
}

void CtrlCorrSimple::NoteMotsNonVerifies(const CellulePhrase& cellule, const Affichage& affichage)
{
    if (cellule.mesJetons == nullptr || cellule.monTexte == nullptr || affichage.mesAnalysesAffichees == nullptr)
        return;
    const std::int16_t n = std::min(cellule.monNbJetons, affichage.monNbJetons);
    for (std::int16_t t = 0; t < n; ++t) {
        const std::int16_t analyse = affichage.DonneAnalyseDuMot(t, nullptr);
        if (analyse < 0 || analyse >= affichage.monNbAnalyses) continue;
        Affiche* const* items = affichage.mesAnalysesAffichees[analyse].mesAffiches;
        // A word's tokens share its item: each word once, from its first
        // token.
        if (items == nullptr || items[t] == nullptr || (t > 0 && items[t - 1] == items[t]) ||
            items[t]->monInfo.DonneCategorie() != kCategorieIdentifiant)
            continue;
        // Its text, the blanks after it left out: letters and digits, both,
        // and nothing else (an address has its signs).
        bool lettre = false;
        bool chiffre = false;
        bool autre = false;
        bool blanc = false;
        for (std::int16_t u = t; u < n && items[u] == items[t] && !autre; ++u) {
            const JetonPhrase& j = cellule.mesJetons[u];
            for (std::int32_t i = 0; i < j.longueur && !autre; ++i) {
                const unsigned char c = static_cast<unsigned char>(cellule.monTexte[j.debut + i]);
                const unsigned char classe = kTableCarsMacRoman[c].classe;
                if (classe == kClasseBlanc) {
                    blanc = true;
                    continue;
                }
                autre = blanc || classe > kClasseChiffre || (classe > kClasseMajVoyelle && classe < kClasseChiffre);
                lettre |= classe <= kClasseMajVoyelle;
                chiffre |= classe == kClasseChiffre;
            }
        }
        if (lettre && chiffre && !autre) ++monNbMotsNonVerifies;
    }
}

void CtrlCorrSimple::DecoupeSuite(const char* texte, std::int32_t n, std::int32_t& position, CellulePhrase*& precedente,
                                  std::int32_t nombre, Liste& liste)
{
    monDecoupeur.DecoupeSuite(DonneAnalex(), texte, n, position, precedente, nombre, liste);
}

void CtrlCorrSimple::CorrigeListe(Liste& liste)
{
    PrefsTemp reglages;
    // The controller's list takes the cells over; the caller's list only
    // gives them up, so no cell has two owners.
    EnlevePhrases();
    while (liste.Grandeur > 0) AjoutePhrase(static_cast<CellulePhrase*>(liste.EnlevePremier()));
    LanceAnalyse();
    AttendsFinAnalyse();
    if (DonneCtrlCourant() == this) LanceTravail(nullptr);
    PlaceAffichages();
}

void CtrlCorrSimple::PlaceAffichages()
{
    std::int32_t position = 0;
    for (const Cellule* c = maListePhrases->Debut; c != nullptr; c = c->suivant) {
        Affichage* affichage = DonneAffichage(static_cast<CellulePhrase*>(c->donnee));
        if (affichage == nullptr) continue;
        affichage->maPosition = position;
        affichage->maPositionOrig = position;
        position += affichage->maLongueur;
    }
}

std::int32_t CtrlCorrSimple::CorrigeTexte(const char* texte)
{
    return CorrigeTexte(texte, texte != nullptr ? static_cast<std::int32_t>(std::strlen(texte)) : 0);
}

std::int32_t CtrlCorrSimple::CorrigeTexte(const char* texte, std::int32_t longueur)
{
    Liste locale;
    try {
        DecoupePhrases(texte, longueur, locale);
    } catch (...) {
        while (locale.Grandeur > 0) delete static_cast<CellulePhrase*>(locale.EnlevePremier());
        throw;
    }
    const auto nb = static_cast<std::int32_t>(locale.Grandeur);
    CorrigeListe(locale);
    return nb;
}

std::int32_t CtrlCorrSimple::CorrigeEtCollecte(const char* texte, std::vector<Souligne*>& detections)
{
    return CorrigeEtCollecte(texte, texte != nullptr ? static_cast<std::int32_t>(std::strlen(texte)) : 0, detections);
}

std::int32_t CtrlCorrSimple::CorrigeEtCollecte(const char* texte, std::int32_t longueur,
                                               std::vector<Souligne*>& detections)
{
    const std::int32_t nb = CorrigeTexte(texte, longueur);
    CollecteSoulignes(detections);
    return nb;
}

void CtrlCorrSimple::CollecteSoulignes(std::vector<Souligne*>& detections)
{
    IterListe it(maListePhrases);
    void* v = nullptr;
    while (it.Suivant(&v)) {
        Affichage* affichage = DonneAffichage(static_cast<CellulePhrase*>(v));
        if (affichage != nullptr) affichage->CollecteSoulignes(detections);
    }
}

void CtrlCorrSimple::ApresAnalysePhrase(CellulePhrase* cellule)
{
    CtrlCorr::ApresAnalysePhrase(cellule);
    if (cellule == nullptr) return;
    monMutex.Verrouille();
    if (monFluxEnCours) {
        mesPhrasesFinies.insert(cellule);
        maCondFlux.ReveilTous();
    }
    monMutex.Deverrouille();
}

std::vector<const CellulePhrase*> CtrlCorrSimple::DonnePhrasesAvant(const CellulePhrase* cellule) const
{
    monMutex.Verrouille();
    if (!monFluxEnCours) {
        monMutex.Deverrouille();
        return CtrlCorr::DonnePhrasesAvant(cellule);
    }
    // The list holds the stream's cells in text order: the last
    // kPhrasesGardees before `cellule`.
    std::vector<const CellulePhrase*> avant;
    for (const Cellule* c = maListePhrases->Debut; c != nullptr && c->donnee != cellule; c = c->suivant)
        avant.push_back(static_cast<const CellulePhrase*>(c->donnee));
    monMutex.Deverrouille();
    if (avant.size() > static_cast<std::size_t>(kPhrasesGardees))
        avant.erase(avant.begin(), avant.end() - kPhrasesGardees);
    return avant;
}

bool CtrlCorrSimple::EstDernierePhrase(const CellulePhrase* cellule) const
{
    monMutex.Verrouille();
    const bool enCoupe = monFluxEnCours;
    const bool derniere = cellule != nullptr && cellule == maDerniereDuFlux;
    monMutex.Deverrouille();
    return enCoupe ? derniere : CtrlCorr::EstDernierePhrase(cellule);
}

void CtrlCorrSimple::AjoutePhrasesEnFlux(Liste& lot, bool finDuTexte, std::deque<CellulePhrase*>& aRapporter)
{
    monMutex.Verrouille();
    const bool toutDistribue = maPhraseADistribuer == nullptr;
    bool premiere = true;
    while (lot.Grandeur > 0) {
        auto* cellule = static_cast<CellulePhrase*>(lot.EnlevePremier());
        maListePhrases->AjouteFin(cellule);
        if (finDuTexte && lot.Grandeur == 0) maDerniereDuFlux = cellule;
        aRapporter.push_back(cellule);
        if (premiere && toutDistribue) {
            // As after RecommenceDistribution: the cursor's first step is
            // done and it stands on the cell to hand out.
            *monCurseur = IterListe(maListePhrases, false);
            void* v = nullptr;
            monCurseur->Suivant(&v);
            maPhraseADistribuer = cellule;
        }
        premiere = false;
    }
    monNbPhrases = static_cast<std::int32_t>(maListePhrases->Grandeur);
    monMutex.Deverrouille();
}

namespace {

// A text wholly in memory, as a stream complete from the start.
class TexteEnFluxFixe final : public TexteEnFlux {
public:
    TexteEnFluxFixe(const char* texte, std::int32_t longueur) : monTexte(texte), maLongueur(longueur) {}
    bool LisSuite() override { return false; }
    bool EstComplet() const override { return true; }
    const char* Octets() const override { return monTexte; }
    std::int32_t Base() const override { return 0; }
    std::int32_t Longueur() const override { return maLongueur; }
    void Oublie(std::int32_t) override {}

private:
    const char* monTexte;
    std::int32_t maLongueur;
};

}  // namespace

std::int32_t CtrlCorrSimple::CorrigeEnFlux(const char* texte, std::int32_t n, std::int32_t enVol,
                                           const RapportLot& rapporte)
{
    TexteEnFluxFixe fixe(texte, texte == nullptr ? 0 : std::max(n, 0));
    return CorrigeEnFlux(fixe, enVol, rapporte);
}

Liste* CtrlCorrSimple::DonneListeDelimiteurs(const CellulePhrase& cellule)
{
    if (mesMarquesFlux != nullptr) return mesMarquesFlux;
    return CtrlCorr::DonneListeDelimiteurs(cellule);
}

std::int32_t CtrlCorrSimple::CorrigeEnFlux(TexteEnFlux& source, std::int32_t enVol, const RapportLot& rapporte)
{
    monDecoupeur.mesPhrasesCoupees.clear();
    mesMotsTropLongs.clear();
    mesPhrasesMarquesIgnorees.clear();
    monNbMotsNonVerifies = 0;
    monFluxArrete = false;
    NouvelleListeDelimiteurs();
    EnlevePhrases();
    // Nothing to cut: the text is empty once read.
    bool complet = source.EstComplet();
    while (source.Longueur() == 0 && !complet)
        if (!source.LisSuite()) complet = true;
    if (source.Longueur() == 0) return 0;
    enVol = std::max<std::int32_t>(enVol, 1);
    PrefsTemp reglages;
    CtrlCorr* const precedent = DonneCtrlCourant();
    // The stream's marks, paired as the text comes; the cells read them as
    // they are made.
    Liste marques;
    AppariementMarques appariement(&marques, nullptr);
    // One worker first, alone on the first sentence so that the first
    // report comes as soon as can be; the others once it is made, or once
    // the first sentence has kept the report waiting a while.
    AgrandisTravailleurs(1);
    bool tousLesTravailleurs = false;
    const auto agrandis = [&] {
        if (tousLesTravailleurs) return;
        tousLesTravailleurs = true;
        AgrandisTravailleurs(plat::NbProcesseurs());
    };
    monMutex.Verrouille();
    monFluxEnCours = true;
    mesPhrasesFinies.clear();
    maDerniereDuFlux = nullptr;
    monMutex.Deverrouille();
    mesMarquesFlux = &marques;
    monAppariementFlux = &appariement;
    // However this ends, the workers are done with this controller's cells
    // before anything deletes them.
    struct Fin {
        CtrlCorrSimple& ctrl;
        CtrlCorr* precedent;
        ~Fin()
        {
            // Stopped: nothing more is handed out and the analyses under way
            // end at their next step; the stop flag is lowered once no
            // worker serves this controller.
            if (ctrl.monFluxArrete) {
                ctrl.monMutex.Verrouille();
                ctrl.maPhraseADistribuer = nullptr;
                ctrl.monMutex.Deverrouille();
                ctrl.ArreteTravailleurs();
            }
            FinisTravail(precedent);
            if (ctrl.monFluxArrete) ctrl.RelanceTravailleurs();
            if (DonneCtrlCourant() == &ctrl) LanceTravail(nullptr);
            ctrl.monMutex.Verrouille();
            ctrl.monFluxEnCours = false;
            ctrl.mesPhrasesFinies.clear();
            ctrl.maDerniereDuFlux = nullptr;
            ctrl.monMutex.Deverrouille();
            ctrl.mesMarquesFlux = nullptr;
            ctrl.monAppariementFlux = nullptr;
        }
    } fin{*this, precedent};

    // The line ends of the window read so far (offsets of the text), for
    // the look-ahead and look-back of the cut.
    std::deque<std::int32_t> sauts;
    std::int32_t vus = source.Base();
    const auto fenetre = [&] { return source.Base() + source.Longueur(); };
    // What the window holds is paired and its line ends noted.
    const auto prends = [&] {
        const char* t = source.Octets();
        const std::int32_t base = source.Base();
        const std::int32_t n = source.Longueur();
        for (std::int32_t i = std::max(vus, base) - base; i < n; ++i)
            if (segmentation::EstControleLigne(t[i])) sauts.push_back(base + i);
        vus = base + n;
        const std::int32_t jusqua = complet ? n : std::max(0, n - kAvanceMarquesFlux);
        appariement.Avance(t, t + n, t + jusqua, base);
    };
    // Whether the text around a sentence that ends before `suite` is there
    // as far as its cut and its marks look: the cut then gives what it gives
    // on the whole text.
    const auto pret = [&](std::int32_t suite) {
        if (complet) return true;
        if (fenetre() - suite < kAvanceFlux) return false;
        if (appariement.DonneSuite() - suite < AppariementMarques::kReculMax) return false;
        // Lines and open marks are waited for as far as kReculLignesFlux
        // bytes: the memory held stays bounded on a text of long lines or
        // with a mark left open.
        if (fenetre() - suite < kReculLignesFlux) {
            const auto apres = std::lower_bound(sauts.begin(), sauts.end(), suite);
            if (sauts.end() - apres < kLignesFlux) return false;
            if (appariement.PremiereMarqueModifiable() < suite) return false;
        }
        // Something visible follows: the sentence is not the text's last.
        return !DecoupeurPhrases::FinDuTexte(source.Octets(), source.Longueur(), suite - source.Base());
    };
    prends();
    // The text before `atteinte` (the first sentence not reported), and
    // before what the next cuts look back at, is read no more. (At most
    // kReculLignesFlux bytes of whole lines.)
    std::int32_t position = source.Base();
    const auto oublie = [&](std::int32_t atteinte) {
        std::int32_t garde = std::min(atteinte, position - kReculFlux);
        const auto avant = std::lower_bound(sauts.begin(), sauts.end(), position);
        garde = avant - sauts.begin() >= kLignesFlux ? std::min(garde, *(avant - kLignesFlux)) : source.Base();
        garde = std::max(garde, std::min(atteinte, position - kReculLignesFlux));
        if (garde > source.Base()) {
            source.Oublie(garde);
            while (!sauts.empty() && sauts.front() < source.Base()) sauts.pop_front();
        }
    };

    std::deque<CellulePhrase*> aRapporter;
    CellulePhrase* precedente = nullptr;
    std::int32_t total = 0;
    std::int32_t gardees = 0;
    std::int64_t liberees = 0;
    // Each display's position in the corrector's text, as PlaceAffichages
    // gives them: the shown sentences laid end to end.
    std::int32_t positionAffichage = 0;
    std::vector<Souligne*> detections;
    const auto resteACouper = [&] { return !complet || position < fenetre(); };
    while (resteACouper() || !aRapporter.empty()) {
        // Sentences cut ahead, a few at a time, while fewer than `enVol`
        // wait for their report.
        if (resteACouper() && static_cast<std::int32_t>(aRapporter.size()) < enVol) {
            Liste lot;
            // A long run of blanks was let go in this lot: the sentences cut
            // before it are reported before more is read.
            bool blancsSautes = false;
            try {
                const std::int32_t nombre =
                    std::min<std::int32_t>(16, enVol - static_cast<std::int32_t>(aRapporter.size()));
                for (std::int32_t phrases = 0; phrases < nombre && resteACouper();) {
                    const std::int32_t depart = position;
                    DecoupeurPhrases::Coupe c;
                    bool blancs = false;
                    for (;;) {
                        std::int32_t suite = position - source.Base();
                        c = CoupePhrase(source.Octets(), source.Longueur(), suite);
                        suite += source.Base();
                        if (pret(suite)) {
                            position = suite;
                            break;
                        }
                        // A run of blanks (spaces, line ends, 0 bytes) of
                        // more than kBlancsLongs bytes after the sentence,
                        // or with no sentence before it, up to the window's
                        // end: the sentence ends there, and the next cut
                        // starts kAvanceFlux bytes short of the window's
                        // end, so that the run is read once and let go as
                        // it is read. Nothing before the run pairs with a
                        // mark after it: the open marks are dropped as the
                        // next opening mark would drop them.
                        const std::int32_t apres = c.longueur > 0 ? c.debut + c.longueur : position - source.Base();
                        if (!complet && source.Longueur() - apres > kBlancsLongs &&
                            DecoupeurPhrases::FinDuTexte(source.Octets(), source.Longueur(), apres)) {
                            position = fenetre() - kAvanceFlux;
                            appariement.OublieOuvertesAvant(fenetre());
                            blancs = true;
                            break;
                        }
                        // More text first; the cut is made again on it.
                        if (!source.LisSuite()) complet = true;
                        prends();
                    }
                    if (blancs && c.longueur < 1) {
                        const std::int32_t atteinte =
                            lot.Grandeur > 0     ? static_cast<const CellulePhrase*>(lot.Debut->donnee)->monDebut
                            : aRapporter.empty() ? position
                                                 : aRapporter.front()->monDebut;
                        oublie(atteinte);
                    }
                    blancsSautes = blancsSautes || blancs;
                    if (c.longueur < 1) {
                        if (blancs && (lot.Grandeur > 0 || !aRapporter.empty())) break;
                        continue;
                    }
                    ++phrases;
                    AjouteCoupe(source.Octets(), source.Base(), position - source.Base(), c, precedente, lot);
                    // The marks before the next sentence's reach are read
                    // no more.
                    appariement.OublieAvant(depart - AppariementMarques::kReculMax - 1);
                    if (blancs) break;
                }
            } catch (...) {
                while (lot.Grandeur > 0) delete static_cast<CellulePhrase*>(lot.EnlevePremier());
                throw;
            }
            if (lot.Grandeur > 0) {
                AjoutePhrasesEnFlux(lot,
                                    complet && DecoupeurPhrases::FinDuTexte(source.Octets(), source.Longueur(),
                                                                            position - source.Base()),
                                    aRapporter);
                LanceTravail(this);
            }
            // Cut on while the first sentence waiting is not done.
            if (resteACouper() && static_cast<std::int32_t>(aRapporter.size()) < enVol && !aRapporter.empty() &&
                !blancsSautes) {
                monMutex.Verrouille();
                const bool finie = mesPhrasesFinies.count(aRapporter.front()) != 0;
                monMutex.Deverrouille();
                if (!finie) continue;
            }
        }
        if (aRapporter.empty()) continue;
        // The first sentences done, in text order.
        std::int32_t nb = 0;
        detections.clear();
        monMutex.Verrouille();
        // A stop of the workers is seen within a tenth of a second: nobody
        // wakes this wait then.
        while (mesPhrasesFinies.count(aRapporter.front()) == 0 && !gArretAnalyse.load(std::memory_order_acquire)) {
            maCondFlux.AttendsTemps(monMutex, 0.1f);
            // The pool's lock is never taken under the hand-out lock.
            if (!tousLesTravailleurs && mesPhrasesFinies.count(aRapporter.front()) == 0) {
                monMutex.Deverrouille();
                agrandis();
                monMutex.Verrouille();
            }
        }
        while (!aRapporter.empty() && mesPhrasesFinies.erase(aRapporter.front()) != 0) {
            CellulePhrase* cellule = aRapporter.front();
            aRapporter.pop_front();
            monMutex.Deverrouille();
            if (Affichage* affichage = DonneAffichage(cellule); affichage != nullptr) {
                affichage->maPosition = positionAffichage;
                affichage->maPositionOrig = positionAffichage;
                positionAffichage += affichage->maLongueur;
                affichage->CollecteSoulignes(detections);
                NoteMotsNonVerifies(*cellule, *affichage);
            }
            ++nb;
            monMutex.Verrouille();
        }
        monMutex.Deverrouille();
        if (nb == 0) break;  // stopped
        total += nb;
        gardees += nb;
        const std::int32_t atteinte = aRapporter.empty() ? position : aRapporter.front()->monDebut;
        rapporte(detections, nb, atteinte);
        if (monFluxArrete) break;
        agrandis();
        oublie(atteinte);
        // The cells reported long enough ago go.
        while (gardees > kPhrasesGardees) {
            monMutex.Verrouille();
            auto* cellule = static_cast<CellulePhrase*>(maListePhrases->EnlevePremier());
            monNbPhrases = static_cast<std::int32_t>(maListePhrases->Grandeur);
            monMutex.Deverrouille();
            // The sentences that took their antecedents from it keep their
            // analyses: reset, a sentence after it would lose its report and
            // the one after that wait for it for ever.
            if (cellule != nullptr) cellule->DetacheDesDependantes();
            delete cellule;
            --gardees;
            // The workers allocate and free by turns in their own heap
            // arenas: their free pages go back to the system now and then,
            // or the resident memory creeps up over a long text.
            if (++liberees % kPhrasesEntreRestitutions == 0) plat::RendMemoireLibre();
        }
    }
    return total;
}

std::unique_ptr<InterfaceAnalexAbs::MotResultat> CtrlCorrSimple::AnalyseMotA(const UniChaine& texte,
                                                                             std::int32_t position)
{
    // The engine's 8-bit view: one byte per character, so the position
    // holds in it.
    int n = 0;
    std::unique_ptr<char[]> octets(texte.CreeCStringPourAnalyseur(n));
    monDecoupeur.mesPhrasesCoupees.clear();
    NouvelleListeDelimiteurs();
    if (octets == nullptr || n <= 0 || position < 0 || position >= n) return nullptr;
    AppaireMarquesTexte(mesDelimiteurs, monTasDelimiteurs, octets.get(), n, 0);
    std::int32_t suite = 0;
    DecoupeurPhrases::Coupe coupe;
    bool trouvee = false;
    while (suite < n) {
        coupe = CoupePhrase(octets.get(), n, suite);
        if (coupe.longueur < 1) continue;
        if (coupe.debut + coupe.longueur > position) {
            trouvee = true;
            break;
        }
    }
    if (!trouvee || position < coupe.debut) return nullptr;
    Liste locale;
    CellulePhrase* precedente = nullptr;
    try {
        AjouteCoupe(octets.get(), 0, suite, coupe, precedente, locale);
    } catch (...) {
        while (locale.Grandeur > 0) delete static_cast<CellulePhrase*>(locale.EnlevePremier());
        throw;
    }
    CorrigeListe(locale);
    std::unique_ptr<InterfaceAnalexAbs::MotResultat> resultat;
    // A sentence too long for the analyser is several cells: the one that
    // holds the position answers.
    for (const Cellule* c = maListePhrases->Debut; c != nullptr && resultat == nullptr; c = c->suivant) {
        const auto* cellule = static_cast<const CellulePhrase*>(c->donnee);
        const Affichage* affichage = DonneAffichage(cellule);
        if (affichage == nullptr || !cellule->EstAnalysee()) continue;
        const std::int32_t decalage = position - cellule->monDebut;
        if (decalage < 0 || decalage >= affichage->maLongueur) continue;
        resultat.reset(affichage->DonneMotResultat(affichage->maPosition + decalage, monInterfaceAnalex.get()));
    }
    EnlevePhrases();
    return resultat;
}

std::int32_t CtrlCorrSimple::CorrigeFichier(const std::string& chemin)
{
    bdx::Fichier fichier(UniChemin(chemin.c_str()), 2);
    long taille = 0;
    std::unique_ptr<char[]> texte(fichier.DonneToutLeTexte(&taille));
    const auto n = static_cast<std::int32_t>(std::clamp<long>(taille, 0, INT32_MAX));
    // A 0 byte of the file reads as a blank: the text after it is checked too.
    std::replace(texte.get(), texte.get() + n, '\0', ' ');
    return CorrigeTexte(texte.get(), n);
}
