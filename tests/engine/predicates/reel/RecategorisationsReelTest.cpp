// The work on new leaves and the implicit subject of a verb at the sentence
// start on real sentences: 200 sentences of the French Debian Reference
// parsed by the analyser with its rule table and the node hooks the
// predicate library installs, once without those two hooks and once with
// them. Every sentence still gets an analysis (complete or partial); the
// counts of complete analyses and of chart nodes are recorded. Skipped
// without the compiled lexicon or the reference text.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/PhrasesReference.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "tests/engine/predicates/reel/ParseReel.h"

namespace {

class RecategorisationsReel : public ParseReelEssai {};

TEST_F(RecategorisationsReel, EverySentenceStillGetsAnAnalysisWithTheLeafAndSubjectHooks)
{
    std::vector<std::string> phrases = phrases_reference::Phrases();
    if (phrases.empty()) GTEST_FAIL() << "no French Debian Reference";
    if (phrases.size() > 200) phrases.resize(200);
    Analyseur::InitialiseTables();
    InstallePredicats();
    const ServicesArbreParse* installes = &DonneServicesArbreParse();
    static ServicesArbreParse sans;
    sans = *installes;
    sans.traiteNouvelleFeuille = nullptr;
    sans.demandeSujetImplicite = nullptr;
    InstalleServicesArbreParse(&sans);
    const parse_reel::Compte avant = Parse(phrases);
    InstalleServicesArbreParse(installes);
    const parse_reel::Compte apres = Parse(phrases);
    InstalleServicesArbreParse(nullptr);
    for (std::size_t i = 0; i < phrases.size(); ++i)
        EXPECT_EQ(apres.analysee[i], avant.analysee[i]) << "sentence " << i << ": " << phrases[i];
    EXPECT_EQ(apres.analysees, static_cast<int>(phrases.size()));
    RecordProperty("phrases", static_cast<int>(phrases.size()));
    RecordProperty("completes_sans", avant.completes);
    RecordProperty("completes_avec", apres.completes);
    RecordProperty("noeuds_sans", static_cast<int>(avant.noeuds));
    RecordProperty("noeuds_avec", static_cast<int>(apres.noeuds));
    std::printf(
        "%zu sentences, %d analysed; complete analyses %d without the hooks, %d with them (partial %d, %d); "
        "nodes %ld, %ld\n",
        phrases.size(), apres.analysees, avant.completes, apres.completes, avant.analysees - avant.completes,
        apres.analysees - apres.completes, avant.noeuds, apres.noeuds);
}

}  // namespace
