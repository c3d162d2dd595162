#pragma once
// The complete analyses that the analyser gives of a sentence of the
// compiled lexicon with the installed rule table, each as text: the head
// word's form, "/" and the node's category, then its children in order in
// parentheses, each with ":" and its function; a leaf is its form alone.
// After the root, a space and the root's weight: "chat/511(Le:110) 128".

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/reel/FeuillesReel.h"
#include "tests/engine/rules/reel/TexteNoeud.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace analyses_reel {

// A short cut of the analyser turned off (`Mets(false)`) for a scope and
// turned on again when it ends, whatever happens.
template <void (*Mets)(bool)>
class SansRaccourci {
public:
    SansRaccourci() { Mets(false); }
    ~SansRaccourci() { Mets(true); }
    SansRaccourci(const SansRaccourci&) = delete;
    SansRaccourci& operator=(const SansRaccourci&) = delete;
};

class ControleurMuet : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

}  // namespace analyses_reel

class AnalysesReelEssai : public essai_reel::PhraseReelEssai {
protected:
    // Every complete analysis of the sentence, in the analyser's order.
    std::vector<std::string> Analyses(const char* phrase)
    {
        std::vector<std::string> textes;
        AnalyseEtLis(phrase, [&](Analyseur& analyseur, int /*jetons*/) {
            Liste* completes = analyseur.DonneAnalysesCompletes();
            for (Cellule* c = completes != nullptr ? completes->Debut : nullptr; c != nullptr; c = c->suivant) {
                auto* n = static_cast<SArbre*>(c->donnee);
                textes.push_back(analyses_reel::TexteNoeud(n) + " " + std::to_string(n->DonnePoids()));
            }
        });
        return textes;
    }

    // Every node of the analyser's chart once the sentence is analysed, by
    // its first token: its span ("0-3 "), then the node as text, then, when
    // asked, a space and its weight.
    std::vector<std::string> Noeuds(const char* phrase, bool avecPoids = false)
    {
        std::vector<std::string> textes;
        AnalyseEtLis(phrase, [&](Analyseur& analyseur, int jetons) {
            for (int j = 0; j < jetons; ++j) {
                Liste* debuts = analyseur.DonneDebuts(j);
                for (Cellule* c = debuts != nullptr ? debuts->Debut : nullptr; c != nullptr; c = c->suivant) {
                    auto* n = static_cast<SArbre*>(c->donnee);
                    std::string texte = std::to_string(n->DonneDebut()) + "-" + std::to_string(n->DonneFin()) + " " +
                                        analyses_reel::TexteNoeud(n);
                    if (avecPoids) texte += " " + std::to_string(n->DonnePoids());
                    textes.push_back(texte);
                }
            }
        });
        return textes;
    }

    // Every ordered pair of neighbouring nodes of the analysed chart, as the
    // analyser pairs them: for each node (the head), the nodes that start
    // where it ends, then those that end where it starts.
    template <typename SurPaire>
    static void ChaquePaireVoisine(Analyseur& analyseur, int jetons, SurPaire surPaire)
    {
        // The nodes by their first token and by the token after their last.
        std::vector<std::vector<SArbre*>> parDebut(jetons + 1), parFin(jetons + 1);
        std::vector<SArbre*> noeuds;
        for (int j = 0; j < jetons; ++j) {
            Liste* debuts = analyseur.DonneDebuts(j);
            for (Cellule* c = debuts != nullptr ? debuts->Debut : nullptr; c != nullptr; c = c->suivant) {
                auto* n = static_cast<SArbre*>(c->donnee);
                noeuds.push_back(n);
                if (n->DonneDebut() <= jetons) parDebut[n->DonneDebut()].push_back(n);
                if (n->DonneFin() <= jetons) parFin[n->DonneFin()].push_back(n);
            }
        }
        for (SArbre* tete : noeuds) {
            std::vector<SArbre*> voisins;
            if (tete->DonneFin() <= jetons) voisins = parDebut[tete->DonneFin()];
            if (tete->DonneDebut() <= jetons)
                voisins.insert(voisins.end(), parFin[tete->DonneDebut()].begin(), parFin[tete->DonneDebut()].end());
            for (SArbre* autre : voisins) surPaire(tete, autre);
        }
    }

    // Analyses each sentence with a short cut of the analyser off, then on
    // (`mets(bool)`), and expects the same chart, node for node with its
    // weight, and the same complete analyses; `compte()` counts the short
    // cut's uses, which must not move while it is off. Returns the uses
    // counted while it is on; `avecAnalyses`: the sentences that have
    // complete analyses. The short cut is left on, whatever happens.
    template <typename Mets, typename Compte>
    uint64_t MemesAnalysesSansEtAvec(const std::vector<const char*>& phrases, Mets mets, Compte compte,
                                     int& avecAnalyses)
    {
        struct Retabli {
            Mets& mets;
            ~Retabli() { mets(true); }
        } retabli{mets};
        uint64_t comptes = 0;
        avecAnalyses = 0;
        for (const char* phrase : phrases) {
            SCOPED_TRACE(phrase);
            mets(false);
            const uint64_t avant = compte();
            const std::vector<std::string> noeuds = Noeuds(phrase, true);
            const std::vector<std::string> analyses = Analyses(phrase);
            EXPECT_EQ(compte(), avant);
            mets(true);
            const uint64_t debut = compte();
            EXPECT_EQ(Noeuds(phrase, true), noeuds);
            EXPECT_EQ(Analyses(phrase), analyses);
            comptes += compte() - debut;
            EXPECT_FALSE(noeuds.empty());
            if (!analyses.empty()) ++avecAnalyses;
        }
        return comptes;
    }

    // The rules refused without their check (Analyseur::DonneNbReglesSansIssue)
    // by the analyses of the fixture so far.
    uint64_t DonneNbReglesSansIssue() const { return monNbReglesSansIssue; }

private:
    uint64_t monNbReglesSansIssue = 0;

    // The analysis budget, counted in work as for the check program: under
    // the default limit in time, a sentence that reaches it would give a
    // chart that grows with the machine's speed, a different one each time.
    static constexpr uint64_t kBudgetTravail = 2000000;

protected:
    // Analyses the sentence and hands the analyser to `lis` before the
    // sentence is ended.
    template <typename Lecteur>
    void AnalyseEtLis(const char* phrase, Lecteur lis)
    {
        struct Budget {
            uint64_t precedent = Analyseur::DonneBudgetTravail();
            Budget() { Analyseur::MetsBudgetTravail(kBudgetTravail); }
            ~Budget() { Analyseur::MetsBudgetTravail(precedent); }
            Budget(const Budget&) = delete;
            Budget& operator=(const Budget&) = delete;
        } budget;
        Analyseur::InitialiseTables();
        Analyseur analyseur;
        Analyseur::Courant courant(&analyseur);
        Analyse(phrase);
        const int jetons = cellule->monNbJetons;
        if (jetons <= 0 || jetons >= Analyseur::kNbPositions) return;
        analyses_reel::ControleurMuet controleur;
        EXPECT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), jetons));
        feuilles_reel::AjouteFeuillesRetenues(analyseur, *analex, jetons);
        analyseur.Analyse();
        monNbReglesSansIssue += analyseur.DonneNbReglesSansIssue();
        lis(analyseur, jetons);
        analyseur.TerminePhrase();
    }
};
