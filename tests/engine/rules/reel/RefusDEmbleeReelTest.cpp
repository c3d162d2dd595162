// The first tests of rule conditions asked alone (RefusDEmbleeRegle): on
// every pair of neighbouring nodes of real sentences' charts that the rule
// loop asks them of (two plain nodes, the dependant without mark 45), a
// test that refuses reads only (the candidate as it was, no work counted)
// and its condition refuses too, leaving the candidate as it was; and the
// rule loop that asks them before the rules' checks builds the same chart,
// node for node with its weight, and the same complete analyses as the loop
// without them, with the same work counted.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/rules/BaseRegles.h"
#include "engine/rules/admissions/AdmissionsDeLaBase.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/AdmissionComparatif.h"
#include "engine/rules/conditions/ConditionsAdverbes.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"
#include "engine/words/Analex.h"
#include "tests/engine/parse/EtatsCandidat.h"
#include "tests/engine/rules/reel/AnalysesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

// The condition of function 123 (ConditionsAdverbes.cpp).
bool ConditionFonction123(SArbre* tete, SArbre* dependant);

namespace {

// Sentences whose pairs meet the rules of those conditions: enumerations
// and sentences opened by a number, infinitives after a preposition or a
// noun, addresses (alone and coordinated), elements put forward, sentences
// opened by a conjunction, and plain prose.
const char* const kPhrases[] = {
    "Premièrement, il faut installer le paquet."_mr,
    "1. Ouvrez le terminal, puis tapez la commande."_mr,
    "Deux, trois ou quatre fichiers seront créés."_mr,
    "Pour installer le système, il suffit de lancer le programme."_mr,
    "Avant de partir, pensez à fermer la porte."_mr,
    "Paul, viens ici !"_mr,
    "Cher ami, merci pour ta lettre."_mr,
    "Pierre et Marie, venez manger !"_mr,
    "Venez, Pierre et Marie, le repas est prêt."_mr,
    "Vous autres, partez tout de suite."_mr,
    "Partir, c’est mourir un peu."_mr,
    "C’est lui que je veux voir, et non son frère."_mr,
    "C’est le moment de choisir."_mr,
    "Mais il est temps de partir."_mr,
    "Et pourtant, le livre et le cahier sont là."_mr,
    "Des livres, il en a lu les trois."_mr,
    "Il a vu les deux, les trois autres sont partis."_mr,
    "Étant malade, il est resté chez lui."_mr,
    "Ayant fini son travail, il est parti."_mr,
    "Lire un livre, voilà ce qu’il aime."_mr,
    "C’est à vous de choisir le mot de passe."_mr,
    "Le prix, environ vingt euros, est raisonnable."_mr,
    "Trois cents personnes, environ, sont venues."_mr,
    "Si cela se produit, essayez simplement de faire un clic-droit sur le fond d’écran."_mr,
    "Bien que les livres de didacticiels et de documentation soient utiles, vous devrez pratiquer vous-même."_mr,
    "L’auteur, Osamu Aoki, remercie tous ceux qui ont aidé à rendre possible ce document."_mr,
    "Heureusement, le programme fonctionne aussi sous Linux."_mr,
    "Le paquet est probablement déjà installé, mais vérifiez quand même."_mr,
};

// The pairs the rule loop asks the first tests of: two plain nodes, the
// dependant without mark 45.
bool PaireDemandee(SArbre* tete, SArbre* dependant)
{
    return !tete->PeutEtreCoordination() && !dependant->PeutEtreCoordination() &&
           (dependant->DonneMarques() & (uint64_t{1} << 45)) == 0;
}

void InstalleTable(bool avecRefusDEmblee)
{
    InstalleReglesBinaires(DonneReglesBinairesGenerees(), DonneConditionsEnAttente(),
                           avecRefusDEmblee ? DonneRefusDEmbleeReglesGenerees() : nullptr);
    ConstruisListesReglesParPaire();
}

struct Comptes {
    int refus = 0;
    int passes = 0;
};

TEST_F(AnalysesReelEssai, TheFirstTestOfAConditionRefusesOnlyWhereTheConditionRefusesWithNothingWritten)
{
    base_regles_essai::BaseReglesInstallee base;
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    const RefusDEmbleeRegle* tests = DonneRefusDEmbleeReglesGenerees();
    ASSERT_NE(tests, nullptr);
    // One rule a condition that has a first test (several conditions may
    // share one).
    struct Essai {
        RefusDEmbleeRegle test;
        const RegleBinaire* regle;
        const char* nom;
    };
    std::map<ConditionRegle, Essai> essais;
    for (std::size_t i = 0; i < nb; ++i)
        if (tests[i] != nullptr) {
            EXPECT_NE(regles[i].fonction, 2);
            EXPECT_FALSE(regles[i].fonction == 9 && regles[i].AVerificationPoids());
            essais.emplace(regles[i].condition, Essai{tests[i], &regles[i], DonneNomsReglesBinaires()[i].condition});
        }
    EXPECT_EQ(essais.size(), 43u);
    std::map<ConditionRegle, Comptes> comptes;
    for (const char* phrase : kPhrases) {
        AnalyseEtLis(phrase, [&](Analyseur& analyseur, int jetons) {
            CandidatArbre* candidat = DonneCandidatCourant();
            ChaquePaireVoisine(analyseur, jetons, [&](SArbre* tete, SArbre* autre) {
                const bool demandee = PaireDemandee(tete, autre);
                for (const auto& [condition, essai] : essais) {
                    const RefusDEmbleeRegle test = essai.test;
                    const RegleBinaire* regle = essai.regle;
                    // A coordinated address lets its first test through.
                    if (!demandee) {
                        if (!test(tete, autre)) ++comptes[condition].passes;
                        continue;
                    }
                    candidat->Reinitialise();
                    const EtatCandidat avant = *candidat;
                    const uint64_t travail = analyseur.DonneTravail();
                    const bool refuse = test(tete, autre);
                    EXPECT_TRUE(MemesEtats(*candidat, avant));
                    EXPECT_EQ(analyseur.DonneTravail(), travail);
                    if (!refuse) {
                        ++comptes[condition].passes;
                        continue;
                    }
                    ++comptes[condition].refus;
                    const bool accepte = regle->condition(tete, regle, autre);
                    EXPECT_FALSE(accepte) << phrase << " " << tete->DonneDebut() << "-" << tete->DonneFin() << "/"
                                          << tete->DonneCategorie() << " " << autre->DonneDebut() << "-"
                                          << autre->DonneFin() << "/" << autre->DonneCategorie();
                    EXPECT_TRUE(MemesEtats(*candidat, avant));
                    EXPECT_EQ(analyseur.DonneTravail(), travail);
                }
            });
            candidat->Reinitialise();
        });
    }
    // Every test refuses some pairs and lets others through, but those of
    // conditions that no pair of these sentences passes: the incidental
    // clause of function 134 and the noun of semantic trait 1664 (their tests
    // are their whole conditions), the present participle of lexeme 185, the
    // verb before lexeme 510 and the verb right after a word of trait 2681
    // (whose dependants these sentences lack), the adverb's cooccurrence
    // condition, which refuses every pair, and the real subject after «il
    // en», whose «en» no sentence here holds under function 263 or as an
    // object (WithTheTestOfARealSubject... below); the juxtaposed nouns and adverbs
    // of lexemes 1087 and 1086, 1135 and 732, 763 or trait 1011, the noun
    // with a marked complement 36, and the adverb of trait 1026 or 1027
    // without children under function 19, the nouns of traits 2079, 1183
    // and 1185 and of lexemes 583 and 690, whose words these sentences lack
    // (the hand-made cases of their conditions' tests let them through).
    const std::set<std::string> sansPasse = {"Cond134IncidenteVerbe",
                                             "Cond43NomSemantique1664",
                                             "Cond206ParticipePresentLexie185",
                                             "Cond72VerbeDeterminant510",
                                             "Cond222VerbeDevantNom",
                                             "ConditionCoocDependant35",
                                             "Cond273SujetReel",
                                             "Cond36NomLexie1087Nom",
                                             "Cond37NomComplementMarque36",
                                             "Cond38NomAvecVirguleAdverbe",
                                             "Cond38GroupeNomAdverbe1011",
                                             "ConditionFonction19A",
                                             "Cond40NomTrait2079Nom",
                                             "Cond36NomTrait1183Nom1185",
                                             "Cond36NomLexie583Nom1711"};
    // The conditions of an element put in relief have for first test the
    // walk of the taking-up pronoun below the verb (two subtrees without a
    // coordination): with the rule base's test of that pronoun installed it
    // refuses the pairs whose verb takes up nothing, checked above to be
    // refused by their conditions too. The real subject's first test is
    // the refusal without the verb test of a real subject, which the rule
    // base installs: it lets every pair through (its answers are still
    // checked above).
    const std::set<std::string> sansRefus = {"Cond273SujetReel"};
    for (const auto& [condition, essai] : essais) {
        if (sansRefus.count(essai.nom) == 0) {
            EXPECT_GT(comptes[condition].refus, 0) << essai.nom;
        } else {
            EXPECT_EQ(comptes[condition].refus, 0) << essai.nom;
        }
        if (sansPasse.count(essai.nom) == 0) {
            EXPECT_GT(comptes[condition].passes, 0) << essai.nom;
        }
    }
}

TEST_F(AnalysesReelEssai, WithTheTestOfARealSubjectInstalledItsFirstTestLetsAVerbThrough)
{
    base_regles_essai::BaseReglesInstallee base;
    const char* phrase = "Il est arrivé un malheur."_mr;
    int verbes = 0;
    AnalyseEtLis(phrase, [&](Analyseur& analyseur, int jetons) {
        ChaquePaireVoisine(analyseur, jetons, [&](SArbre* tete, SArbre* autre) {
            if (!tete->EstVerbe()) return;
            ++verbes;
            // The rule base installs the test: its first test lets the
            // verb through.
            EXPECT_FALSE(Cond273SujetReelRefuseDEmblee(tete, autre));
            // None installed: every verb refused, as VerbeAdmetSujetReel
            // refuses it.
            InstalleAdmissionsEnAttente(nullptr);
            EXPECT_TRUE(Cond273SujetReelRefuseDEmblee(tete, autre));
            EXPECT_FALSE(VerbeAdmetSujetReel(tete));
            AdmissionsEnAttente admissions;
            admissions.verbeAdmetSujetReel = [](SArbre*) { return true; };
            InstalleAdmissionsEnAttente(&admissions);
            EXPECT_FALSE(Cond273SujetReelRefuseDEmblee(tete, autre));
            InstalleAdmissionsEnAttente(DonneAdmissionsDeLaBase());
        });
    });
    EXPECT_GT(verbes, 0);
    EXPECT_TRUE(Cond273SujetReelRefuseDEmblee(nullptr, nullptr));
}

// The head of function 123's condition refused by its first test (a node of
// class 627 whose head word is no measure word) is refused by
// NoeudAdmisPourFonction123, and the condition's steps before it, asked on
// the same pair, refuse or go on leaving the candidate as it was and
// reading no reading list (the analysis counts the readings its searches
// read). Quantities, measures and times of day, coordinated nouns and
// complements.
TEST_F(AnalysesReelEssai, TheFunction123HeadRefusedAtOnceIsRefusedByItsQuantityGateAfterStepsThatOnlyRead)
{
    base_regles_essai::BaseReglesInstallee base;
    const char* const phrases[] = {
        "Trois kilos de pommes, environ, suffiront."_mr,
        "Le train part à huit heures dix, comme prévu."_mr,
        "La moitié du gâteau, ensuite, a disparu."_mr,
        "Le chat et le chien du voisin, heureusement, dorment."_mr,
        "Les livres de la bibliothèque, pourtant, sont rangés."_mr,
        "Deux tiers des fichiers, hier, ont été supprimés."_mr,
        "Le mot « root » signifie soit « utilisateur root », soit « répertoire root »."_mr,
    };
    int refus = 0;
    int passes = 0;
    int noms = 0;
    for (const char* phrase : phrases) {
        AnalyseEtLis(phrase, [&](Analyseur& analyseur, int jetons) {
            CandidatArbre* candidat = DonneCandidatCourant();
            ChaquePaireVoisine(analyseur, jetons, [&](SArbre* tete, SArbre* autre) {
                candidat->Reinitialise();
                const EtatCandidat avant = *candidat;
                const uint64_t lues = Analex::DonneLecturesLues();
                if (!ConditionFonction123RefuseDEmblee(tete, autre)) {
                    ++passes;
                    if (tete->DonneNoyau() != nullptr && tete->DonneCategorie() == 45) ++noms;
                    return;
                }
                if (tete->DonneNoyau() == nullptr || autre->DonneNoyau() == nullptr) return;
                ++refus;
                SCOPED_TRACE(phrase);
                EXPECT_FALSE(tete->PeutEtreCoordination());
                EXPECT_FALSE(autre->PeutEtreCoordination());
                EXPECT_FALSE(EstNoeudAdmettantAdjectif(tete, autre));
                EstComplementDeNomAdmis(tete, autre, true);
                AdmetComparatif(autre, tete, false);
                EXPECT_FALSE(NoeudAdmisPourFonction123(tete));
                EXPECT_FALSE(ConditionFonction123(tete, autre));
                EXPECT_TRUE(MemesEtats(*candidat, avant));
                EXPECT_EQ(Analex::DonneLecturesLues(), lues);
            });
            candidat->Reinitialise();
        });
    }
    EXPECT_GT(refus, 0);
    EXPECT_GT(passes, 0);
    // Nouns among them (under a coordination, before a dependant 407, or
    // with a coordinated child).
    EXPECT_GT(noms, 0);
}

TEST_F(AnalysesReelEssai, RulesRefusedByTheFirstTestOfTheirConditionGiveTheSameChart)
{
    base_regles_essai::BaseReglesInstallee base;
    uint64_t refuseesDEmblee = 0;
    for (const char* phrase : kPhrases) {
        SCOPED_TRACE(phrase);
        InstalleTable(false);
        std::vector<std::string> noeuds, analyses;
        uint64_t travail = 0;
        AnalyseEtLis(phrase, [&](Analyseur& analyseur, int) {
            EXPECT_EQ(analyseur.DonneNbReglesRefuseesDEmblee(), 0u);
            travail = analyseur.DonneTravail();
        });
        noeuds = Noeuds(phrase, true);
        analyses = Analyses(phrase);
        InstalleTable(true);
        // The steps left out count no work: the budget is spent the same.
        AnalyseEtLis(phrase, [&](Analyseur& analyseur, int) {
            refuseesDEmblee += analyseur.DonneNbReglesRefuseesDEmblee();
            EXPECT_EQ(analyseur.DonneTravail(), travail);
        });
        EXPECT_EQ(Noeuds(phrase, true), noeuds);
        EXPECT_EQ(Analyses(phrase), analyses);
        EXPECT_FALSE(noeuds.empty());
    }
    // Some of the sentences' rules were refused so.
    EXPECT_GT(refuseesDEmblee, 0u);
}

}  // namespace
