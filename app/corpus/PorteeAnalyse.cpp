/*
 * Records how far each sentence cell was parsed while the correction runs as usual. AjouteAnalyse
 * is the entry point: it files what it learns in mesResultats under the cell's start, then passes
 * the analysis on to CtrlCorrSimple. CompteMorceaux and DecrisMorceaux read a cover as a root with
 * its further pieces attached under function 1, while DecrisArbre walks a whole tree. monVerrou
 * guards the map, and the option flags must be set before the parse because nothing is described
 * afterwards.
 */
#include "app/corpus/PorteeAnalyse.h"

#include <cstring>

#include "app/verifie/ProgrammeVerifie.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"

std::map<std::int32_t, PorteeAnalyse::Resultat> PorteeAnalyse::DonneResultats() const
{
    // The map is copied under the lock, so the caller can walk its copy while other analyses are
    // still being filed.
    const std::lock_guard<std::mutex> verrou(monVerrou);
    return mesResultats;
}

std::int32_t PorteeAnalyse::CompteMorceaux(const SArbre* racine)
{
    if (racine == nullptr) return 0;
    // The root is itself a piece: entries with functions 1, 3 and 1 give 3.
    std::int32_t n = 1;
    const typFils* fils = racine->DonneEntrees();
    for (int i = 0; fils != nullptr && i < racine->DonneNbFils(); ++i)
        if (fils[i].maFonction == 1) ++n;
    return n;
}

std::string PorteeAnalyse::DecrisMorceaux(SArbre* racine)
{
    if (racine == nullptr) return "";
    const auto decris = [](SArbre* n, int fin) {
        return std::to_string(n->DonneDebut()) + "-" + std::to_string(fin) + " " + std::to_string(n->DonneCategorie()) +
               " " + FormeDuNoyau(n);
    };
    // The first piece is the root itself, which the others are chained to:
    // it ends where the second one starts.
    std::string suite;
    int finPremier = racine->DonneFin();
    const typFils* fils = racine->DonneEntrees();
    for (int i = 0; fils != nullptr && i < racine->DonneNbFils(); ++i) {
        SArbre* morceau = fils[i].monFils;
        if (fils[i].maFonction != 1 || morceau == nullptr) continue;
        // Only the second piece cuts the root short: a root spanning 0-7 whose second piece starts
        // at 3 is printed as 0-3.
        if (suite.empty()) finPremier = morceau->DonneDebut();
        suite += " | " + decris(morceau, morceau->DonneFin());
    }
    return decris(racine, finPremier) + suite;
}

std::string PorteeAnalyse::FormeDuNoyau(const SArbre* noeud)
{
    const Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    const char* forme = mot != nullptr ? mot->DonneForme() : nullptr;
    return forme != nullptr ? TexteMoteurEnUTF8(forme, std::strlen(forme)) : std::string("?");
}

std::string PorteeAnalyse::DecrisArbre(SArbre* noeud, int profondeur)
{
    if (noeud == nullptr) return "?";
    std::string texte = FormeDuNoyau(noeud) + "/" + std::to_string(noeud->DonneCategorie());
    // Below depth 64 a node is written without its children, which bounds the recursion.
    if (noeud->DonneNbFils() == 0 || profondeur > 64) return texte;
    texte += "[";
    const typFils* entrees = noeud->DonneEntrees();
    for (int i = 0; i < noeud->DonneNbFils(); ++i) {
        if (i > 0) texte += " ";
        texte += DecrisArbre(entrees[i].monFils, profondeur + 1) + ":" + std::to_string(entrees[i].maFonction);
    }
    return texte + "]";
}

void PorteeAnalyse::AjouteAnalyse(CellulePhrase* cellule, SArbre* racine, std::int32_t partielle, Liste* detections,
                                  std::uint8_t rapportPoids)
{
    if (cellule != nullptr) {
        // The boundaries are asked of this thread's analyser before the lock.
        std::vector<CoupuresAnalyse::Coupure> coupures;
        if (partielle != 0 && mesCoupures) {
            Analyseur* analyseur = DonneAnalyseurCourant();
            const bool budget = analyseur != nullptr && analyseur->EstBudgetTravailEpuise();
            coupures = CoupuresAnalyse::Explique(analyseur, racine, budget);
        }
        const std::lock_guard<std::mutex> verrou(monVerrou);
        // One cell may be handed several analyses: `complete` stays true once set, the piece count
        // and boundaries are those of the last cover, and the descriptions accumulate, separated
        // by " || ".
        Resultat& r = mesResultats[cellule->monDebut];
        if (partielle == 0)
            r.complete = true;
        else
            r.morceaux = CompteMorceaux(racine);
        if (partielle != 0 && mesCoupures) r.coupures = std::move(coupures);
        if (partielle != 0 && mesDescriptions)
            r.couverture += (r.couverture.empty() ? "" : " || ") + DecrisMorceaux(racine);
        if (mesArbres) r.arbre += (r.arbre.empty() ? "" : " || ") + DecrisArbre(racine);
    }
    // The base class gets every analysis, even one without a cell, after the lock is released.
    CtrlCorrSimple::AjouteAnalyse(cellule, racine, partielle, detections, rapportPoids);
}
