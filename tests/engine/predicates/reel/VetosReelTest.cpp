// The vetoes of the rule check on real sentences: 201 sentences of the
// French Debian Reference parsed by the analyser with its rule table and the
// services the predicate library installs, once without its four vetoes and
// once with them.
// Every sentence still gets an analysis (complete or partial); the counts of
// complete analyses are recorded. The reference text comes from the Debian
// package the set-up installs: both tests fail without it.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/PhrasesReference.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesAnalyseur.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/VetosRattachement.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "tests/engine/predicates/ServicesSansVetos.h"
#include "tests/engine/predicates/reel/ComparaisonVetos.h"
#include "tests/engine/predicates/reel/ParseReel.h"

namespace {

class VetosReel : public ParseReelEssai {};

// The dependant's and the after-preposition vetoes, asked by the rule check
// of the analyser on every pair of the first 200 sentences, answer by their
// short tests as by every step in order, on plain nodes and coordinations,
// and the nodes' state after them is what every step leaves.
TEST_F(VetosReel, TheShortTestsAnswerAsEveryStepOnThePairsOfRealSentences)
{
    std::vector<std::string> phrases = phrases_reference::Phrases();
    // The sentences come from the Debian package the set-up installs.
    ASSERT_FALSE(phrases.empty()) << "no French Debian Reference";
    if (phrases.size() > 200) phrases.resize(200);
    Analyseur::InitialiseTables();
    InstallePredicats();
    static ServicesAnalyseur compares;
    compares = comparaison_vetos::AvecVetosCompares(DonneServicesAnalyseur());
    comparaison_vetos::Comparaisons& comptes = comparaison_vetos::gComparaisons;
    comptes.Remets();
    InstalleServicesAnalyseur(&compares);
    Parse(phrases);
    InstalleServicesAnalyseur(nullptr);
    EXPECT_EQ(comptes.differences.load(), 0);
    EXPECT_EQ(comptes.etatsDifferents.load(), 0);
    // The vetoes let through by a pair of plain nodes under every function
    // refuse under none of the functions of the rules tried.
    EXPECT_EQ(comptes.permisFaux.load(), 0);
    EXPECT_GT(comptes.permisVerifies.load(), 500);
    // (The analyser's own rule table: about 2,000 calls, none refused; the
    // rule base's pairs are compared by VetosCourtsBaseReglesTest.)
    EXPECT_GT(comptes.appels.load(), 1000);
    EXPECT_GT(comptes.coordinations.load(), 100);
    std::printf(
        "%ld veto calls (%ld with a coordination), %ld refusals; %ld pairs asked which vetoes let them "
        "through, %ld answers checked\n",
        comptes.appels.load(), comptes.coordinations.load(), comptes.refus.load(), comptes.permisDemandes.load(),
        comptes.permisVerifies.load());
}

TEST_F(VetosReel, EverySentenceStillGetsAnAnalysisWithTheRealVetoes)
{
    std::vector<std::string> phrases = phrases_reference::Phrases();
    ASSERT_FALSE(phrases.empty()) << "no French Debian Reference";
    if (phrases.size() > 200) phrases.resize(200);
    // A line of the reference further on where a veto refuses a rule: the
    // first 200 give the same chart either way since a number in figures
    // no longer gets spelling readings, which the vetoes refused.
    phrases.push_back(
        "touches de curseur et la touche Entr\x8E"
        "e :");
    Analyseur::InitialiseTables();
    // The installed services, and the same without the four vetoes.
    InstallePredicats();
    const ServicesAnalyseur* installes = &DonneServicesAnalyseur();
    static ServicesAnalyseur sansVetos;
    sansVetos = SansVetos(*installes);
    InstalleServicesAnalyseur(&sansVetos);
    const parse_reel::Compte sans = Parse(phrases);
    InstalleServicesAnalyseur(installes);
    const parse_reel::Compte avec = Parse(phrases);
    InstalleServicesAnalyseur(nullptr);
    for (std::size_t i = 0; i < phrases.size(); ++i)
        EXPECT_EQ(avec.analysee[i], sans.analysee[i]) << "sentence " << i << ": " << phrases[i];
    EXPECT_EQ(avec.analysees, sans.analysees);
    RecordProperty("phrases", static_cast<int>(phrases.size()));
    RecordProperty("analysees", avec.analysees);
    RecordProperty("completes_sans_vetos", sans.completes);
    RecordProperty("completes_avec_vetos", avec.completes);
    // The vetoes refuse rules: the chart holds fewer nodes.
    EXPECT_LT(avec.noeuds, sans.noeuds);
    RecordProperty("noeuds_sans_vetos", static_cast<int>(sans.noeuds));
    RecordProperty("noeuds_avec_vetos", static_cast<int>(avec.noeuds));
    std::printf("%zu sentences, %d analysed; complete analyses: %d without the vetoes, %d with them; nodes %ld, %ld\n",
                phrases.size(), avec.analysees, sans.completes, avec.completes, sans.noeuds, avec.noeuds);
}

}  // namespace
