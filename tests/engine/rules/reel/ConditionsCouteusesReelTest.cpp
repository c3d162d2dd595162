// The costliest rule conditions made cheaper, against the code they replace,
// on every pair of neighbouring nodes of the chart of real sentences analysed with the
// generated rule table: the same answer for every pair, and for a pair
// accepted the same candidate state (weight, marks, flags). A refused pair's
// candidate state is cleared by the rule loop before the next rule; only the
// mark byte of the entry is read after a refusal, and it is compared too.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ApostrophesEtReprises.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/conditions/SujetsEtIntroducteurs.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Analex.h"
#include "tests/engine/parse/EtatsCandidat.h"
#include "tests/engine/rules/reel/AnalysesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

// Sentences of the corpus and addresses, commas, coordinations.
const char* const kPhrases[] = {
    "Paul, viens ici !"_mr,
    "Mes amis, je vous remercie de votre aide."_mr,
    "Cher ami, merci pour ta lettre."_mr,
    "Vous autres, partez tout de suite."_mr,
    "Allez, les enfants, au lit !"_mr,
    "Madame, votre voiture est prête."_mr,
    "Le chat, le chien et les oiseaux dorment."_mr,
    "Il charge le noyau, les modules et les pilotes."_mr,
    "Avec ce paquet, les partitions sont créées."_mr,
    "Ne donnez jamais le mot de passe de l’administrateur à d’autres personnes."_mr,
    "Cependant, apprendre à utiliser toutes ses possibilités n’est pas si facile."_mr,
    "L’auteur, Osamu Aoki, remercie tous ceux qui ont aidé à rendre possible ce document."_mr,
    "Si cela se produit, essayez simplement de faire un clic-droit sur le fond d’écran."_mr,
    "Bien que les livres de didacticiels et de documentation soient utiles, vous devrez pratiquer vous-même."_mr,
    "Vous êtes maintenant sous l’interpréteur de commandes."_mr,
    "Pierre, Marie, venez manger !"_mr,
    "Toi, tu restes ici, et vous, vous partez."_mr,
    "Écoute, Jean, ce n’est pas grave."_mr,
    "Jean, ferme la porte."_mr,
    "Mon ami, tu as raison."_mr,
    "Monsieur le président, vous avez la parole."_mr,
    "Mesdames et messieurs, bonsoir."_mr,
    "Cher Paul, je te remercie."_mr,
    "Vous, sortez d’ici !"_mr,
    "Eh toi, viens ici."_mr,
    "Tu viendras, toi ?"_mr,
    "Merci, docteur."_mr,
    "Bonjour, madame Dupont."_mr,
};

// The same sentences as UTF-8 bytes the lexical stage reads as Mac OS Roman:
// their odd signs take categories real text seldom gives next to a comma,
// and some of them the apostrophe accepts, which the sentences above never
// get (the corpus's 33,551 trials are all refused).
const char* const kOctets[] = {
    "Paul, viens ici !",
    "Mes amis, je vous remercie de votre aide.",
    "Cher ami, merci pour ta lettre.",
    "Vous autres, partez tout de suite.",
    "Allez, les enfants, au lit !",
    "Madame, votre voiture est prête.",
    "Le chat, le chien et les oiseaux dorment.",
    "Il charge le noyau, les modules et les pilotes.",
    "Avec ce paquet, les partitions sont créées.",
    "Ne donnez jamais le mot de passe de l’administrateur à d’autres personnes.",
    "Cependant, apprendre à utiliser toutes ses possibilités n’est pas si facile.",
    "L’auteur, Osamu Aoki, remercie tous ceux qui ont aidé à rendre possible ce document.",
    "Si cela se produit, essayez simplement de faire un clic-droit sur le fond d’écran.",
    "Bien que les livres de didacticiels et de documentation soient utiles, vous devrez pratiquer vous-même.",
    "Vous êtes maintenant sous l’interpréteur de commandes.",
    "Pierre, Marie, venez manger !",
    "Toi, tu restes ici, et vous, vous partez.",
    "Écoute, Jean, ce n’est pas grave.",
    "Jean, ferme la porte.",
    "Mon ami, tu as raison.",
    "Monsieur le président, vous avez la parole.",
    "Mesdames et messieurs, bonsoir.",
    "Cher Paul, je te remercie.",
    "Vous, sortez d’ici !",
    "Eh toi, viens ici.",
    "Tu viendras, toi ?",
    "Merci, docteur.",
    "Bonjour, madame Dupont.",
};

using Condition = std::function<bool(SArbre*, SArbre*)>;

struct Comptes {
    int paires = 0;
    int acceptees = 0;
};

class ConditionsCouteusesReel : public AnalysesReelEssai {
protected:
    // Every ordered pair of neighbouring nodes of the chart of each sentence,
    // asked of both conditions from a fresh candidate.
    Comptes Compare(const Condition& nouvelle, const Condition& ancienne)
    {
        Comptes comptes = Compare(nouvelle, ancienne, kPhrases);
        texteEnOctets = true;
        const Comptes octets = Compare(nouvelle, ancienne, kOctets);
        texteEnOctets = false;
        comptes.paires += octets.paires;
        comptes.acceptees += octets.acceptees;
        return comptes;
    }

    template <size_t N>
    Comptes Compare(const Condition& nouvelle, const Condition& ancienne, const char* const (&phrases)[N])
    {
        base_regles_essai::BaseReglesInstallee base;
        Comptes comptes;
        for (const char* phrase : phrases) {
            AnalyseEtLis(phrase, [&](Analyseur& analyseur, int jetons) {
                CandidatArbre* candidat = DonneCandidatCourant();
                ChaquePaireVoisine(analyseur, jetons, [&](SArbre* tete, SArbre* autre) {
                    candidat->Reinitialise();
                    const bool avant = ancienne(tete, autre);
                    const EtatCandidat etatAvant = *candidat;
                    candidat->Reinitialise();
                    const bool apres = nouvelle(tete, autre);
                    const EtatCandidat etatApres = *candidat;
                    ++comptes.paires;
                    if (avant) ++comptes.acceptees;
                    const bool memes = apres == avant && (!avant || MemesEtats(etatApres, etatAvant)) &&
                                       etatApres.octetMarqueEntree == etatAvant.octetMarqueEntree;
                    if (!memes)
                        ADD_FAILURE() << phrase << " " << tete->DonneDebut() << "-" << tete->DonneFin() << "/"
                                      << tete->DonneCategorie() << " " << autre->DonneDebut() << "-"
                                      << autre->DonneFin() << "/" << autre->DonneCategorie() << ": " << apres
                                      << " instead of " << avant;
                });
                candidat->Reinitialise();
            });
        }
        return comptes;
    }

    // A condition asked with its old path (`ancienChemin` false while it
    // runs) and its new one, as Compare does, and for every pair the same
    // readings read both ways; `lectures` counts the pairs whose old path
    // read any.
    Comptes CompareLecturesLues(bool (*condition)(SArbre*, SArbre*), void (*ancienChemin)(bool), int& lectures)
    {
        uint64_t luesAvant = 0;
        lectures = 0;
        return Compare(
            [&](SArbre* t, SArbre* a) {
                const uint64_t debut = Analex::DonneLecturesLues();
                const bool reponse = condition(t, a);
                EXPECT_EQ(Analex::DonneLecturesLues() - debut, luesAvant);
                return reponse;
            },
            [&](SArbre* t, SArbre* a) {
                ancienChemin(false);
                const uint64_t debut = Analex::DonneLecturesLues();
                const bool reponse = condition(t, a);
                luesAvant = Analex::DonneLecturesLues() - debut;
                if (luesAvant != 0) ++lectures;
                ancienChemin(true);
                return reponse;
            });
    }
};

TEST_F(ConditionsCouteusesReel, TheApostropheAsksTheDependantsCategoryFirst)
{
    const Comptes comptes = Compare([](SArbre* t, SArbre* a) { return ConditionApostrophe(t, a); },
                                    [](SArbre* t, SArbre* a) { return VerifieApostropheVerbale(t, a, false); });
    EXPECT_GT(comptes.paires, 10000);
    EXPECT_GT(comptes.acceptees, 0) << comptes.paires;
}

// The apostrophe's three conditions with the noun dependants that the test
// of category 303 refuses at its step 6 refused before its steps, and with
// every step asked: the same answers, the same candidate state for a pair
// accepted, and for every pair the same readings read (the steps left out
// read no reading list).
TEST_F(ConditionsCouteusesReel, ANounRefusedBeforeTheStepsOfTheTest303ReadsTheSameReadings)
{
    using Fonction = bool (*)(SArbre*, SArbre*);
    const uint64_t refus = DonneNbNomsRefusesAvantEtapes303();
    for (Fonction condition : {&ConditionApostrophe, &ConditionApostropheNominale, &ConditionApostropheParticipe}) {
        int lectures = 0;
        const Comptes comptes = CompareLecturesLues(condition, &MetsNomRefuseAvantEtapes303, lectures);
        EXPECT_GT(comptes.paires, 10000);
        EXPECT_GT(lectures, 0);
    }
    EXPECT_GT(DonneNbNomsRefusesAvantEtapes303() - refus, 1000u);
}

// The real subject's head test before its weights and after them: the same
// answers, the same candidate state for a pair accepted, and for every pair
// the same readings read.
TEST_F(ConditionsCouteusesReel, TheRealSubjectsHeadTestFirstReadsTheSameReadings)
{
    const uint64_t refus = DonneNbSujetsReelsRefusesAvantPoids();
    int lectures = 0;
    const Comptes comptes = CompareLecturesLues(&ConditionSujetReel, &MetsSujetReelRefuseAvantPoids, lectures);
    EXPECT_GT(comptes.paires, 10000);
    EXPECT_GT(lectures, 0);
    EXPECT_GT(DonneNbSujetsReelsRefusesAvantPoids() - refus, 1000u);
}

// The conditions of an element put in relief with the walk of the
// taking-up pronoun asked first for two subtrees without a coordination,
// and with every step asked before it: the same answers, the same candidate
// state for a pair accepted. The readings read may differ (the steps left
// out search the readings around the verb, the walk around the element).
TEST_F(ConditionsCouteusesReel, AnElementPutInReliefWithoutATakingUpPronounIsRefusedBeforeTheSteps)
{
    using Fonction = bool (*)(SArbre*, SArbre*);
    const uint64_t refus = DonneNbMisesEnEvidenceRefuseesSansRepriseTrouvee();
    int paires = 0;
    int acceptees = 0;
    for (Fonction condition : {&Cond129MiseEnEvidenceProposition, &Cond129MiseEnEvidenceNom, &Cond129MiseEnEvidence514,
                               &Cond129MiseEnEvidenceGroupe, &Cond129MiseEnEvidenceVerbale}) {
        const Comptes comptes = Compare([condition](SArbre* t, SArbre* a) { return condition(t, a); },
                                        [condition](SArbre* t, SArbre* a) {
                                            MetsMiseEnEvidenceRefuseeSansRepriseTrouvee(false);
                                            const bool reponse = condition(t, a);
                                            MetsMiseEnEvidenceRefuseeSansRepriseTrouvee(true);
                                            return reponse;
                                        });
        paires += comptes.paires;
        acceptees += comptes.acceptees;
    }
    EXPECT_GT(paires, 50000);
    EXPECT_GT(acceptees, 0) << paires;
    EXPECT_GT(DonneNbMisesEnEvidenceRefuseesSansRepriseTrouvee() - refus, 10000u);
}

}  // namespace
