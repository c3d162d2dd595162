// Carrying the pending edit to the host, and reading the host text again:
// the new sentences are aligned with the old ones, the cells whose text is
// unchanged keep their analyses, the analysis restarts from the first change
// and the display is rebuilt from there with the position put back.

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/AlignementBloc.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/GardeDrapeau.h"
#include "app/corrector/IAgentTexteur.h"
#include "app/corrector/IFenCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/Tooltip.h"
#include "app/corrector/TravailleurAfficheur.h"
#include "app/corrector/sBloc.h"
#include "base/containers/IterListe.h"
#include "base/containers/ListeD.h"
#include "base/containers/MarqueTas.h"
#include "base/containers/Tas.h"
#include "base/text/UniChaine.h"
#include "engine/words/CellulePhrase.h"
#include "settings/Appli.h"

namespace {

// The pool of a new delimiter list.
constexpr std::uint64_t kTasNouveauxDelimiteurs = 8192;
// The most time blocks are read around the first one: 299 ticks of 1/60 s.
constexpr std::chrono::microseconds kDureeRelecture{299 * 1000000 / 60};

// Rolls a pool back, when it goes, to where it stood when it came.
class RenduTas {
public:
    explicit RenduTas(Tas* tas) : monTas(tas)
    {
        if (monTas != nullptr) maMarque.Pose(*monTas);
    }
    ~RenduTas() { Rends(); }
    // Rolled back now, and not again.
    void Rends()
    {
        if (monTas != nullptr) monTas->RetourneAMarque(maMarque);
        monTas = nullptr;
    }
    RenduTas(const RenduTas&) = delete;
    RenduTas& operator=(const RenduTas&) = delete;

private:
    Tas* monTas;
    MarqueTas maMarque;
};

std::vector<CellulePhrase*> Cellules(const ListeD* liste)
{
    std::vector<CellulePhrase*> v;
    if (liste == nullptr) return v;
    v.reserve(liste->Grandeur);
    for (const Cellule* c = liste->Debut; c != nullptr; c = c->suivant)
        v.push_back(static_cast<CellulePhrase*>(c->donnee));
    return v;
}

std::string TexteDe(const CellulePhrase* c)
{
    return c != nullptr && c->monTexte != nullptr ? std::string(c->monTexte, static_cast<std::size_t>(c->maLongueur))
                                                  : std::string();
}

bool EstSaut(unsigned char c)
{
    return (c >= 10 && c <= 14) || c == 17;
}

}  // namespace

void CtrlCorrecteur::RedonneTravail()
{
    if (Appli* appli = Appli::DonneInstance(); appli != nullptr) {
        appli->ChoisisCorrecteurCourant();
        return;
    }
    if (DonneCtrlCourant() == this) LanceTravail(this);
}

void CtrlCorrecteur::ValideEditionEnCours()
{
    if (!jAiUneEditionEnCours || jeTraiteUnLot) return;
    if (!monTexteEstModifiable || monTexteur == nullptr) {
        // The host went or became read-only: the edit can go nowhere, and
        // a pending edit would hold the display back for good.
        jAiUneEditionEnCours = false;
        monEditionTexte.clear();
        return;
    }
    jAiUneEditionEnCours = false;
    std::string texte;
    texte.swap(monEditionTexte);
    std::vector<Affichage*> affichages;
    for (const Cellule* c = mesAffichages->Debut; c != nullptr; c = c->suivant)
        affichages.push_back(static_cast<Affichage*>(c->donnee));
    const auto n = static_cast<std::int32_t>(affichages.size());
    if (n == 0) {
        // Nothing was shown yet: the view held only what was typed, before
        // the text's first sentence, where it goes in the host (an edit
        // that reached past the view's start has nothing of the host's to
        // replace, and is not made).
        const CellulePhrase* premiere = maListePhrases != nullptr && maListePhrases->Debut != nullptr
                                            ? static_cast<const CellulePhrase*>(maListePhrases->Debut->donnee)
                                            : nullptr;
        if (premiere == nullptr || monEditionDebut != 0 || monEditionFin != 0 || texte.empty()) return;
        RemplaceDansHote(premiere->monDebut, premiere->monDebut, premiere->monDebut, texte.c_str(),
                         static_cast<std::int32_t>(texte.size()));
        return;
    }
    if (monEditionCurseurDebut < 0 || monEditionCurseurFin >= n || monEditionCurseurFin < 0) return;
    const Affichage* premier = affichages[static_cast<std::size_t>(monEditionCurseurDebut)];
    const Affichage* dernier = affichages[static_cast<std::size_t>(monEditionCurseurFin)];
    const std::int32_t debut = premier->DonnePositionHote(monEditionDebut);
    const std::int32_t fin = monEditionFin >= dernier->maPositionOrig + dernier->maLongueur && dernier->maPhrase
                                 ? dernier->maPhrase->monDebut + dernier->maPhrase->maLongueur
                                 : dernier->DonnePositionHote(monEditionFin);
    const std::int32_t finBloc =
        dernier->maPhrase != nullptr ? dernier->maPhrase->monDebut + dernier->maPhrase->maLongueur : fin;
    RemplaceDansHote(debut, fin, finBloc, texte.c_str(), static_cast<std::int32_t>(texte.size()));
}

void CtrlCorrecteur::RemplaceDansHote(std::int32_t debut, std::int32_t fin, std::int32_t /*finBloc*/, const char* texte,
                                      std::int32_t longueur)
{
    if (!monTexteEstModifiable || jeTraiteUnLot || monTexteur == nullptr) return;
    // The position becomes a free range.
    jAiUneDetectionCourante = false;
    monJetonCourant = -1;
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->DonneSelection(maSelectionDebut, maSelectionFin);
    }
    if (fin < debut || !monTexteur->RemplacePlage(debut, fin, texte, longueur)) {
        SignaleCorrectionImpossible(false);
        const std::int32_t premiere = std::max(monEditionCurseurDebut, 0);
        if (!RelisTexte(true, nullptr, false, false, false) && premiere < monNbAffichages) {
            // The host kept its text: the window shows it again in place of
            // the text typed.
            sPositionsRelecture positions;
            positions.indexCourant = monIndexAffichage;
            ReconstruisAffichage(premiere, positions, false);
        }
        RedonneTravail();
        return;
    }
    RelisTexte(false, nullptr, false, true, true);
    RedonneTravail();
}

bool CtrlCorrecteur::PhraseInchangee(const Affichage* affichage, std::int32_t /*index*/)
{
    if (monTexteur == nullptr || affichage == nullptr || affichage->maPhrase == nullptr ||
        affichage->monTexte == nullptr)
        return false;
    // The shown text (its tokens, blanks and end) against the host's from
    // the sentence's start.
    const CellulePhrase* cellule = affichage->maPhrase;
    const std::int32_t longueur = affichage->maLongueur;
    const std::u16string copie = monTexteur->DonneTexteCopie(cellule->monDebut, cellule->monDebut + longueur);
    if (static_cast<std::int32_t>(copie.size()) != longueur) return false;
    const UniChaine u(copie.data(), static_cast<int>(copie.size()));
    const char* hote = u.PreteCStringPourAnalyseur();
    if (hote == nullptr) return longueur == 0;
    for (std::int32_t i = 0; i < longueur; ++i) {
        const auto a = static_cast<unsigned char>(affichage->monTexte[i]);
        const auto b = static_cast<unsigned char>(hote[i]);
        if (b == 0) return false;
        if (a != b && !(EstSaut(a) && EstSaut(b))) return false;
    }
    // The next sentence starts right after it.
    for (const Cellule* c = maListePhrases->Debut; c != nullptr; c = c->suivant) {
        if (c->donnee != cellule) continue;
        if (c->suivant == nullptr) return true;
        const auto* suivante = static_cast<const CellulePhrase*>(c->suivant->donnee);
        return suivante->monDebut == cellule->monDebut + longueur;
    }
    return true;
}

bool CtrlCorrecteur::RelisTexte(bool force, sPositionsRelecture* positions, bool parPlage, bool blocSeul,
                                bool forceEncore)
{
    if (jeSuisEnRelecture) return false;
    GardeDrapeau garde(jeSuisEnRelecture);
    sPositionsRelecture parDefaut;
    if (positions == nullptr) positions = &parDefaut;
    if (monTexteur == nullptr) return false;
    if (!force && !forceEncore && !monTexteur->TexteModifieDepuisSynchro()) return false;

    // A new delimiter list in a new pool.
    auto tas = std::make_unique<Tas>(kTasNouveauxDelimiteurs, kTasNouveauxDelimiteurs);
    Liste* delimiteurs = new (tas.get()) Liste(tas.get());
    // The sentences read, in text order, across the blocks.
    ListeD lues;
    auto libereLues = [&lues] {
        while (lues.Grandeur > 0) delete static_cast<CellulePhrase*>(lues.EnlevePremier());
    };
    // The block records go back to the pool of blocks once read.
    RenduTas renduBlocs(monTasBlocs);
    Liste blocs;
    // A block's cells join those read, before or after them; a block's
    // first cell was cut without the sentence before it, which is now
    // known.
    auto prends = [&lues](const sBloc* bloc, std::int16_t sens) {
        if (sens < 0) {
            auto* suivante = lues.Debut != nullptr ? static_cast<CellulePhrase*>(lues.Debut->donnee) : nullptr;
            for (std::int32_t i = bloc->nbCellules - 1; i >= 0; --i) lues.AjouteDebut(bloc->cellules[i]);
            if (suivante != nullptr) suivante->NoteFinPhrasePrecedente(bloc->cellules[bloc->nbCellules - 1]);
        } else {
            const auto* precedente =
                lues.Fin != nullptr ? static_cast<const CellulePhrase*>(lues.Fin->donnee) : nullptr;
            for (std::int32_t i = 0; i < bloc->nbCellules; ++i) lues.AjouteFin(bloc->cellules[i]);
            if (precedente != nullptr) bloc->cellules[0]->NoteFinPhrasePrecedente(precedente);
        }
    };
    // 2. The first block, around the analysed zone. An agent that reads no
    // block gives the whole zone at once: nothing else is read.
    sBloc* bloc = nullptr;
    bool texteEntier = false;
    if (!LisBloc(monTexteur, &blocs, &bloc, 0, false, delimiteurs, tas.get(), &texteEntier)) {
        renduBlocs.Rends();
        tas.reset();
        Desactive();
        return false;
    }
    prends(bloc, 0);
    // The first block's sentences among those read.
    std::int32_t premierDuBloc = 0;
    const std::int32_t nbDuBloc = bloc->nbCellules;
    // 1. The old texts, once the workers stopped: they write some of the
    // fields of the cells compared here.
    const bool avaitTravail = ATravailEnCours();
    if (avaitTravail) {
        ArreteStatsRepetitions();
        ArreteAnalyse();
    }
    const std::vector<CellulePhrase*> anciennes = Cellules(maListePhrases);
    std::vector<std::string> textesAnciens;
    std::vector<std::int32_t> debutsAnciens;
    for (const CellulePhrase* c : anciennes) {
        textesAnciens.push_back(TexteDe(c));
        debutsAnciens.push_back(c->monDebut);
    }
    // Which ends of the old zone are looked for. The host's kind says it
    // first: its start for kinds 2 and 3, its end for kinds 3 and 4. The
    // agent's zone then: one that runs from the start of the analysis
    // (modes 1 and 4) starts where the first block does; one that ends
    // before the end of the text (modes 3 and 4) has its end looked for,
    // else the first block would add the sentences it reads past the zone.
    // An end not looked for is that of the sentences read.
    const std::int16_t sorte = monTexteur->DonneSorteTexteur();
    const std::uint8_t modeZone = monTexteur->DonneModeZone();
    const bool debutPris = texteEntier || (sorte != 2 && sorte != 3) || modeZone == 1 || modeZone == 4;
    const bool finPrise = texteEntier || (sorte != 3 && sorte != 4 && modeZone != 3 && modeZone != 4);
    // 3. The sentences read so far aligned with the old ones.
    std::vector<CellulePhrase*> lus;
    std::vector<std::string> textesNouveaux;
    std::vector<std::int32_t> debutsNouveaux;
    std::optional<AlignementBloc> alignementLu;
    auto aligne = [&] {
        alignementLu.reset();
        lus = Cellules(&lues);
        textesNouveaux.clear();
        debutsNouveaux.clear();
        for (const CellulePhrase* c : lus) {
            textesNouveaux.push_back(TexteDe(c));
            debutsNouveaux.push_back(c->monDebut);
        }
        alignementLu.emplace(textesAnciens, debutsAnciens, textesNouveaux, debutsNouveaux);
        alignementLu->Aligne(debutPris, finPrise);
    };
    aligne();
    // 4. Blocks before the first one until the old zone's start is found,
    // after it until its end is, each aligned as it comes, for a while at
    // most (without old sentences there is nothing to find).
    if (!blocSeul && !texteEntier && !anciennes.empty()) {
        const auto limite = std::chrono::steady_clock::now() + kDureeRelecture;
        bool avant = true;
        bool apres = true;
        while (std::chrono::steady_clock::now() < limite) {
            const bool chercheDebut = avant && !alignementLu->debutTrouve;
            const bool chercheFin = apres && !alignementLu->finTrouvee;
            if (!chercheDebut && !chercheFin) break;
            bool nouveau = false;
            if (chercheDebut) {
                if (LisBloc(monTexteur, &blocs, &bloc, -1, false, delimiteurs, tas.get())) {
                    premierDuBloc += bloc->nbCellules;
                    prends(bloc, -1);
                    nouveau = true;
                } else {
                    avant = false;
                }
            }
            if (chercheFin) {
                if (LisBloc(monTexteur, &blocs, &bloc, 1, false, delimiteurs, tas.get())) {
                    prends(bloc, 1);
                    nouveau = true;
                } else {
                    apres = false;
                }
            }
            if (nouveau) aligne();
        }
    }
    const AlignementBloc& alignement = *alignementLu;
    // 5. The zone among the sentences read: from its start found (the first
    // block's first sentence when not found) to its end found (the first
    // block's last one when not found).
    const auto nLus = static_cast<std::int32_t>(lus.size());
    std::int32_t debutZone = premierDuBloc;
    if (debutPris)
        debutZone = 0;
    else if (alignement.debutTrouve && alignement.monDebutZone >= 0)
        debutZone = alignement.monDebutZone;
    std::int32_t finZone = premierDuBloc + nbDuBloc - 1;
    if (finPrise)
        finZone = nLus - 1;
    else if (alignement.finTrouvee && alignement.maFinZone >= 0)
        finZone = alignement.maFinZone;
    debutZone = std::clamp(debutZone, 0, nLus - 1);
    finZone = std::clamp(finZone, debutZone, nLus - 1);
    // The sentences read outside the zone are dropped.
    const std::vector<CellulePhrase*> nouvelles(lus.begin() + debutZone, lus.begin() + finZone + 1);
    std::vector<std::int32_t> correspondance(alignement.maCorrespondance.begin() + debutZone,
                                             alignement.maCorrespondance.begin() + finZone + 1);
    if (debutZone > 0 || finZone < nLus - 1) {
        while (lues.Grandeur > 0) lues.EnlevePremier();
        for (std::int32_t j = 0; j < nLus; ++j) {
            if (j < debutZone || j > finZone)
                delete lus[static_cast<std::size_t>(j)];
            else
                lues.AjouteFin(lus[static_cast<std::size_t>(j)]);
        }
    }
    // The marks of the blocks were paired block by block, over the text
    // read around the zone too: the zone's own are paired again over the
    // zone alone, as its whole reading pairs them (unless the zone is all
    // of a single block).
    const bool zoneEstLeBloc = blocs.Grandeur == 1 && debutZone == 0 && finZone == nLus - 1;
    if (!texteEntier && !zoneEstLeBloc) {
        auto tasZone = std::make_unique<Tas>(kTasNouveauxDelimiteurs, kTasNouveauxDelimiteurs);
        Liste* marquesZone = new (tasZone.get()) Liste(tasZone.get());
        const CellulePhrase* derniere = nouvelles.back();
        if (monTexteur->AppaireMarquesZone(marquesZone, tasZone.get(), nouvelles.front()->monDebut,
                                           derniere->monDebut + derniere->maLongueur)) {
            tas = std::move(tasZone);
            delimiteurs = marquesZone;
        }
    }
    const auto nAnciens = static_cast<std::int32_t>(anciennes.size());
    const auto nNouveaux = static_cast<std::int32_t>(nouvelles.size());
    // The zone is cut as the whole-zone reading cuts it: its first sentence
    // follows none; the end of a zone that stops before the end of the text
    // was read up to the zone's end only, so the blanks after its last
    // sentence are its old ones.
    nouvelles.front()->NoteFinPhrasePrecedente(nullptr);
    const bool finBornee = !finPrise;
    auto finGardee = [&](std::int32_t j) { return finBornee && j == nNouveaux - 1; };

    // The merge, planned: the old cell each new sentence reuses.
    std::vector<std::int32_t> reprise(static_cast<std::size_t>(nNouveaux), -1);
    std::vector<bool> aReanalyser(static_cast<std::size_t>(nNouveaux), false);
    std::vector<bool> gardee(static_cast<std::size_t>(nAnciens), false);
    std::int32_t premiereModif = -1;
    auto note = [&premiereModif](std::int32_t j) {
        if (premiereModif < 0 || j < premiereModif) premiereModif = j;
    };
    std::int32_t prochaine = 0;
    for (std::int32_t j = 0; j < nNouveaux; ++j) {
        const std::int32_t m = alignement.estFiable ? correspondance[static_cast<std::size_t>(j)] : -1;
        CellulePhrase* ancienne = m >= prochaine && m < nAnciens ? anciennes[static_cast<std::size_t>(m)] : nullptr;
        if (ancienne == nullptr) {
            note(j);
            continue;
        }
        if (m > prochaine) note(j);
        reprise[static_cast<std::size_t>(j)] = m;
        gardee[static_cast<std::size_t>(m)] = true;
        prochaine = m + 1;
        const CellulePhrase* lue = nouvelles[static_cast<std::size_t>(j)];
        const bool finChangee = !finGardee(j) && (lue->mesEspacesApres != ancienne->mesEspacesApres ||
                                                  lue->mesSautsApres != ancienne->mesSautsApres ||
                                                  lue->estSuiviAutre != ancienne->estSuiviAutre);
        if (finChangee || lue->maSorteFinPrecedente != ancienne->maSorteFinPrecedente ||
            lue->estDebutDeLigne != ancienne->estDebutDeLigne) {
            aReanalyser[static_cast<std::size_t>(j)] = true;
            note(j);
        }
    }
    if (prochaine < nAnciens) note(nNouveaux);

    // Where the old current and last sentences go.
    const std::int32_t courant = monNbAffichages > 0 ? monIndexAffichage : -1;
    std::int32_t nouveauCourant = -1;
    std::int32_t derniereCorrespondance = -1;
    std::int32_t sonAncienne = -1;
    for (std::int32_t j = 0; j < nNouveaux; ++j) {
        const std::int32_t m = reprise[static_cast<std::size_t>(j)];
        if (m < 0) continue;
        if (m == courant) nouveauCourant = j;
        if (m <= courant) {
            derniereCorrespondance = j;
            sonAncienne = m;
        }
    }
    positions->introuvable = false;
    if (courant >= 0 && nouveauCourant < 0 && nNouveaux > 0) {
        const std::int32_t estime =
            derniereCorrespondance >= 0 ? derniereCorrespondance + (courant - sonAncienne) : courant;
        // The search runs among the sentences read, within the zone.
        const std::int32_t semblable = alignement.ChercheSemblable(
            courant, std::clamp(estime, 0, nNouveaux - 1) + debutZone, debutZone, finZone, true);
        nouveauCourant = semblable >= 0 ? semblable - debutZone : -1;
        if (nouveauCourant < 0) {
            positions->introuvable = true;
            nouveauCourant = std::clamp(estime, 0, nNouveaux - 1);
        }
    }
    positions->indexCourant = nouveauCourant;
    if (nouveauCourant >= 0 && courant >= 0 && courant < nAnciens)
        positions->decalage = nouvelles[static_cast<std::size_t>(nouveauCourant)]->monDebut -
                              anciennes[static_cast<std::size_t>(courant)]->monDebut;
    positions->indexDernier = std::max(positions->indexDernier, nNouveaux - 1);

    if (premiereModif < 0) {
        // Nothing changed: the old cells take the offsets read.
        for (std::int32_t j = 0; j < nNouveaux; ++j)
            anciennes[static_cast<std::size_t>(reprise[static_cast<std::size_t>(j)])]->monDebut =
                nouvelles[static_cast<std::size_t>(j)]->monDebut;
        libereLues();
        // 6. The agent in step with the cells.
        monTexteur->DefinisZoneSelonPhrases(maListePhrases);
        if (avaitTravail) RedonneTravail();
        return false;
    }

    // The analysis stops before any cell changes.
    std::int32_t arret = 0;
    ArreteAPartirDe(arret, premiereModif);
    jeRelisLeTexte = true;
    CoupeAffichage(std::min(monNbAffichages, premiereModif), true);
    jeRelisLeTexte = true;
    jAiUneEditionEnCours = false;
    monEditionTexte.clear();

    // The new list of cells.
    std::vector<CellulePhrase*> aReinitialiser;
    monMutex.Verrouille();
    while (maListePhrases->Grandeur > 0) maListePhrases->EnlevePremier();
    while (lues.Grandeur > 0) lues.EnlevePremier();
    monMutex.Deverrouille();
    for (std::int32_t i = 0; i < nAnciens; ++i)
        if (!gardee[static_cast<std::size_t>(i)]) delete anciennes[static_cast<std::size_t>(i)];
    for (std::int32_t j = 0; j < nNouveaux; ++j) {
        CellulePhrase* lue = nouvelles[static_cast<std::size_t>(j)];
        const std::int32_t m = reprise[static_cast<std::size_t>(j)];
        CellulePhrase* cellule = lue;
        if (m >= 0) {
            cellule = anciennes[static_cast<std::size_t>(m)];
            cellule->monDebut = lue->monDebut;
            const bool marques = cellule->AppliqueMarques(delimiteurs);
            bool change = false;
            if (!finGardee(j))
                cellule->MetsAJourFin(lue->mesEspacesApres, lue->mesSautsApres, lue->estSuiviAutre, &change);
            cellule->maSorteFinPrecedente = lue->maSorteFinPrecedente;
            cellule->estDebutDeLigne = lue->estDebutDeLigne;
            delete lue;
            if (aReanalyser[static_cast<std::size_t>(j)] || marques) {
                aReinitialiser.push_back(cellule);
                if (j < premiereModif) premiereModif = j;
            }
        }
        maListePhrases->AjouteFin(cellule);
    }
    // The new delimiters replace the old ones.
    delete monTasDelimiteurs;
    monTasDelimiteurs = tas.release();
    mesDelimiteurs = delimiteurs;
    monNbPhrases = static_cast<std::int32_t>(maListePhrases->Grandeur);
    jeRelisLeTexte = false;
    // 6. The agent in step with the new cells.
    monTexteur->DefinisZoneSelonPhrases(maListePhrases);
    // A cell whose marks or break changed is analysed again, once its
    // display is cut (resetting it deletes its display record).
    if (monNbAffichages > premiereModif) CoupeAffichage(premiereModif, true);
    for (CellulePhrase* cellule : aReinitialiser) cellule->Reinitialise(true, delimiteurs);
    ReconstruisAffichage(premiereModif, *positions, parPlage, true);
    // The text changed: what the undo history would undo is no longer there.
    OublieOperations();
    RedonneTravail();
    return true;
}

void CtrlCorrecteur::ReconstruisAffichage(std::int32_t premiere, const sPositionsRelecture& positions,
                                          bool /*parPlage*/, bool garderTexte)
{
    const std::int32_t ancienJeton = monJetonCourant;
    const bool avaitDetection = jAiUneDetectionCourante;
    if (monNbAffichages > premiere) CoupeAffichage(std::max(premiere, 0), garderTexte);
    // The cells from the first change are shown again in order: those that
    // kept their analysis at once, the others once analysed again.
    std::int32_t i = 0;
    for (const Cellule* c = maListePhrases->Debut; c != nullptr; c = c->suivant, ++i) {
        if (i < premiere) continue;
        auto* cellule = static_cast<CellulePhrase*>(c->donnee);
        Affichage* affichage = DonneAffichage(cellule);
        if (affichage == nullptr || !cellule->EstAnalysee()) continue;
        affichage->mesEtats &= static_cast<std::uint16_t>(
            ~(Affichage::kAffichee | Affichage::kDebutParagraphe | Affichage::kAttributsEffaces));
        cellule->MetsAnalyseeBis(2);
    }
    // The position by sentence, put back once that sentence is shown.
    monIndexARetablir = std::min(positions.indexCourant, monNbPhrases - 1);
    monJetonARetablir = avaitDetection && !positions.introuvable ? ancienJeton : -1;
    jAiUneDetectionCourante = false;
    monJetonCourant = -1;
    RecommenceDistribution();
    // The sentences that kept their analyses are shown without waiting for
    // the workers; the display stops at the first cell to analyse again and
    // goes on as its result comes.
    if (monIndexARetablir >= 0 && monIndexARetablir < monNbAffichages)
        RetablisPositionEnAttente(nullptr, monIndexARetablir);
    AfficheResultats(false, 0);
    CalculeCommandes();
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->RafraichisToi();
    }
    TravailleurAfficheur::Signale();
}

bool CtrlCorrecteur::RetablisPositionEnAttente(Affichage* /*affichage*/, std::int32_t index)
{
    if (monIndexARetablir < 0) return false;
    if (index < monIndexARetablir) return true;
    const std::int16_t jeton = monJetonARetablir;
    monIndexARetablir = -1;
    monJetonARetablir = -1;
    PlaceCurseurAffichage(index);
    Affichage* a = DonneAffichageCourant();
    if (a == nullptr) return true;
    std::int16_t premier = -1;
    bool surMarque = false;
    if (!a->EstAffichable()) {
        MontreSelection(a->maPosition, a->maPosition, true, false, a->maPosition, a->maPosition + a->maLongueur);
    } else if (jeton >= 0) {
        // The old token, within the sentence.
        SelectionneDetection(std::min<std::int16_t>(jeton, static_cast<std::int16_t>(a->monNbJetons - 1)), false, false,
                             true, false, false);
    } else if (a->SouligneSuivant(premier, surMarque, false)) {
        SelectionneDetection(premier, false, false, true, false, surMarque);
    } else {
        MontreSelection(a->maPosition, a->maPosition, true, false, a->maPosition, a->maPosition + a->maLongueur);
    }
    return true;
}

void CtrlCorrecteur::CoupeAffichage(std::int32_t n, bool garderTexte)
{
    // The region's last sentence did not grow with the text typed in it:
    // when it is the last one shown, the window holds that much more.
    const bool dernierEdite = monDecalageEdition != 0 && monEditionCurseurFin == monNbAffichages - 1;
    const std::int32_t reste = dernierEdite ? monDecalageEdition : 0;
    // Nothing keeps a record of the sentences that go.
    std::set<const Affichage*> otes;
    std::int32_t i = 0;
    for (const Cellule* c = mesAffichages->Debut; c != nullptr; c = c->suivant, ++i)
        if (i >= n) otes.insert(static_cast<const Affichage*>(c->donnee));
    if (!otes.empty()) {
        if (monTooltip != nullptr && otes.count(monTooltip->monAffichage) > 0)
            OublieTooltipDe(monTooltip->monAffichage, -1);
        for (auto it = mesCasIdentiques.begin(); it != mesCasIdentiques.end();) {
            for (auto m = it->second.begin(); m != it->second.end();)
                m = otes.count((*m)->DonneAffichage()) > 0 ? it->second.erase(m) : std::next(m);
            it = it->second.empty() ? mesCasIdentiques.erase(it) : std::next(it);
        }
        if (otes.count(monAffichageSurligneDebut) > 0 || otes.count(monAffichageSurligneFin) > 0) {
            monAffichageSurligneDebut = nullptr;
            monAffichageSurligneFin = nullptr;
        }
    }
    TronqueAffichage(n, true, garderTexte);
    // Kept, the text typed past the last sentence stays with the rest.
    if (reste > 0 && !garderTexte && maFenetre != nullptr) {
        const Affichage* dernier =
            mesAffichages->Fin != nullptr ? static_cast<const Affichage*>(mesAffichages->Fin->donnee) : nullptr;
        const std::int32_t fin = dernier != nullptr ? dernier->maPosition + dernier->maLongueur : 0;
        GardeFenetre garde(*this);
        maFenetre->RemplaceTexte(fin, fin + reste, UniChaine());
    }
    monDecalageEdition = 0;
}
