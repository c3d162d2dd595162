// The conditions of an element put in relief without a test of the
// taking-up pronoun: their common test refuses at its last step, and a pair
// without a coordination below either node is refused at once. Against every
// step run (a test of the pronoun installed that refuses every node, which
// the common test asks last) on every ordered pair of neighbouring nodes of
// the chart of real sentences analysed with the generated rule table, the
// fast answer first: the same answer, the same mark byte of the entry (the
// only candidate state the rule loop reads after a refusal), the nodes of
// both subtrees left as every step leaves them (a walk through a
// coordination leaves it showing its last conjunct's head word), and for
// the pairs refused at once, left as they were. Then the same chart, head
// words and marks included, and the same analyses for the sentences.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/AnalysesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

// Sentences of the corpus whose pairs run the conditions to their last
// step, detached elements at the start and at the end, and coordinated
// subjects and complements.
const char* const kPhrases[] = {
    "Pour vous aider à vous lancer en douceur, je vais développer quelques points fondamentaux."_mr,
    "L’auteur, Osamu Aoki, remercie tous ceux qui ont aidé à rendre possible ce document."_mr,
    "Bien que les livres de didacticiels et de documentation soient utiles, vous devrez pratiquer vous-même."_mr,
    "Ce peut être une bonne idée de lire quelques documentations."_mr,
    "Vous pourrez utiliser ce document pour actualiser vos connaissances."_mr,
    "Cependant, apprendre à utiliser toutes ses possibilités n’est pas si facile."_mr,
    "Ces fichiers et répertoires peuvent être répartis sur plusieurs périphériques."_mr,
    "D’un autre côté, vous ne devriez pas confier de tels privilèges à quelqu’un d’autre."_mr,
    "Je le connais bien, ce garçon."_mr,
    "Le chat, le chien et les oiseaux dorment."_mr,
    "Les renseignements « To » et « From » de l’en-tête sont affiché par le client de messagerie (même s’ils "
    "sont généralement identiques à ceux de l’enveloppe, ce n’est pas toujours le cas)."_mr,
};

int gReprisesDemandees = 0;

// Every node refused: the answer the common test gets without a test.
bool NeReprendPas(SArbre*, SArbre*, uint16_t)
{
    ++gReprisesDemandees;
    return false;
}

using Condition = bool (*)(SArbre*, SArbre*);

const Condition kConditions[] = {
    &Cond129MiseEnEvidenceProposition, &Cond129MiseEnEvidenceNom,     &Cond129MiseEnEvidence514,
    &Cond129MiseEnEvidenceGroupe,      &Cond129MiseEnEvidenceVerbale,
};

// What the steps of a condition could change of a node: marks, head word,
// cooccurrences, weight, children.
using EtatNoeud = std::tuple<SArbre*, uint64_t, uint64_t, const Mot*, const void*, uint8_t, int>;

void EtatSousArbre(SArbre* n, std::vector<EtatNoeud>& etats)
{
    etats.emplace_back(n, n->DonneMarques(), n->DonneMarquesEtat(), n->DonneNoyau(), n->DonneCoocs(), n->DonnePoids(),
                       n->DonneNbFils());
    const typFils* fils = n->DonneEntrees();
    for (int i = 0; i < n->DonneNbFils(); ++i)
        if (fils[i].monFils != nullptr) EtatSousArbre(fils[i].monFils, etats);
}

bool SansCoordination(SArbre* n)
{
    if (n->PeutEtreCoordination()) return false;
    const typFils* fils = n->DonneEntrees();
    for (int i = 0; i < n->DonneNbFils(); ++i)
        if (fils[i].monFils != nullptr && !SansCoordination(fils[i].monFils)) return false;
    return true;
}

struct Comptes {
    int paires = 0;
    int refuseesAussitot = 0;
};

class MiseEnEvidenceSansReprise : public AnalysesReelEssai {
protected:
    void TearDown() override
    {
        InstalleAdmissionsEnAttente(nullptr);
        AnalysesReelEssai::TearDown();
    }

    // Each condition on every ordered pair of neighbouring nodes of each
    // sentence's chart, every step run, then without the pronoun's test.
    Comptes Compare()
    {
        base_regles_essai::BaseReglesInstallee base;
        Comptes comptes;
        for (const char* phrase : kPhrases) {
            AnalyseEtLis(phrase, [&](Analyseur& analyseur, int jetons) {
                CandidatArbre* candidat = DonneCandidatCourant();
                ChaquePaireVoisine(analyseur, jetons, [&](SArbre* tete, SArbre* autre) {
                    const bool aussitot = SansCoordination(tete) && SansCoordination(autre);
                    for (Condition condition : kConditions) {
                        // The condition without the pronoun's test
                        // first, then with every step from the state it
                        // left: every step again leaves the nodes as
                        // they are when the first call ran them too.
                        std::vector<EtatNoeud> avant, rapides, complets;
                        EtatSousArbre(tete, avant);
                        EtatSousArbre(autre, avant);
                        InstalleAdmissionsEnAttente(nullptr);
                        candidat->Reinitialise();
                        const bool rapide = condition(tete, autre);
                        const uint8_t octetRapide = candidat->octetMarqueEntree;
                        EtatSousArbre(tete, rapides);
                        EtatSousArbre(autre, rapides);
                        InstalleAdmissionsEnAttente(&admissions);
                        candidat->Reinitialise();
                        const bool complet = condition(tete, autre);
                        EtatSousArbre(tete, complets);
                        EtatSousArbre(autre, complets);
                        ++comptes.paires;
                        if (aussitot) ++comptes.refuseesAussitot;
                        if (rapide != complet || candidat->octetMarqueEntree != octetRapide || complets != rapides ||
                            (aussitot && rapides != avant))
                            ADD_FAILURE()
                                << phrase << " " << tete->DonneDebut() << "-" << tete->DonneFin() << "/"
                                << tete->DonneCategorie() << " " << autre->DonneDebut() << "-" << autre->DonneFin()
                                << "/" << autre->DonneCategorie() << ": " << rapide << " instead of " << complet;
                    }
                });
                candidat->Reinitialise();
            });
        }
        return comptes;
    }

    // Every node of the chart and every complete analysis once the sentence
    // is analysed, with what later stages read of it: its weight, its head
    // word's form and its marks.
    std::vector<std::string> Etats(const char* phrase)
    {
        std::vector<std::string> textes;
        auto note = [&textes](SArbre* n) {
            const Mot* noyau = n->DonneNoyau();
            textes.push_back(std::to_string(n->DonneDebut()) + "-" + std::to_string(n->DonneFin()) + " " +
                             analyses_reel::TexteNoeud(n) + " " + std::to_string(n->DonnePoids()) + " " +
                             (noyau != nullptr ? noyau->DonneForme() : "-") + " " + std::to_string(n->DonneMarques()) +
                             " " + std::to_string(n->DonneMarquesEtat()));
        };
        AnalyseEtLis(phrase, [&](Analyseur& analyseur, int jetons) {
            for (int j = 0; j < jetons; ++j) {
                Liste* debuts = analyseur.DonneDebuts(j);
                for (Cellule* c = debuts != nullptr ? debuts->Debut : nullptr; c != nullptr; c = c->suivant)
                    note(static_cast<SArbre*>(c->donnee));
            }
            Liste* completes = analyseur.DonneAnalysesCompletes();
            for (Cellule* c = completes != nullptr ? completes->Debut : nullptr; c != nullptr; c = c->suivant)
                note(static_cast<SArbre*>(c->donnee));
        });
        return textes;
    }

    AdmissionsEnAttente admissions{.estPronomRepriseDe = &NeReprendPas};
};

TEST_F(MiseEnEvidenceSansReprise, PairsOfRealSentencesGetTheAnswerOfEveryStep)
{
    gReprisesDemandees = 0;
    const Comptes comptes = Compare();
    EXPECT_GT(comptes.paires, 5000);
    // Most pairs are refused at once; some have a coordination below.
    EXPECT_GT(comptes.refuseesAussitot, comptes.paires / 2);
    EXPECT_LT(comptes.refuseesAussitot, comptes.paires);
    // Every step ran up to the pronoun's test for some of them.
    EXPECT_GT(gReprisesDemandees, 100);
}

TEST_F(MiseEnEvidenceSansReprise, TheChartIsTheOneOfEveryStep)
{
    base_regles_essai::BaseReglesInstallee base;
    for (const char* phrase : kPhrases) {
        SCOPED_TRACE(phrase);
        gReprisesDemandees = 0;
        InstalleAdmissionsEnAttente(&admissions);
        const std::vector<std::string> etats = Etats(phrase);
        const std::vector<std::string> analyses = Analyses(phrase);
        InstalleAdmissionsEnAttente(nullptr);
        EXPECT_EQ(Etats(phrase), etats);
        EXPECT_EQ(Analyses(phrase), analyses);
        EXPECT_FALSE(etats.empty());
    }
}

}  // namespace
