// The analyser's notes on real sentences: 200 sentences of the French Debian
// Reference parsed by the analyser with its rule table and the services the
// predicate library installs, once with the node hooks of the marks of an
// attachment, of the cooccurrence updates after new marks and of the subject
// and auxiliary tests of gapped conjuncts left neutral, once with them.
// Every sentence still gets an analysis (complete or partial); the counts
// of complete analyses and of chart nodes are recorded. Skipped without the
// compiled lexicon or the reference text.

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

class NotesAnalyseurReel : public ParseReelEssai {};

TEST_F(NotesAnalyseurReel, EverySentenceStillGetsAnAnalysisWithTheNotes)
{
    std::vector<std::string> phrases = phrases_reference::Phrases();
    if (phrases.empty()) GTEST_FAIL() << "no French Debian Reference";
    if (phrases.size() > 200) phrases.resize(200);
    Analyseur::InitialiseTables();
    InstallePredicats();
    const ServicesArbreParse* installes = &DonneServicesArbreParse();
    const TestsEllipse* tests = &DonneTestsEllipse();
    static ServicesArbreParse sansNotes;
    static TestsEllipse sansVerifications;
    sansNotes = *installes;
    sansNotes.prepareMarquesSelonNoyau = nullptr;
    sansNotes.prepareMarquesSelonDependant = nullptr;
    sansNotes.ajusteCoocsSelonMarques = nullptr;
    sansVerifications = *tests;
    sansVerifications.verifieSujetEllipse = nullptr;
    sansVerifications.verifieAuxiliaireEllipse = nullptr;
    InstalleServicesArbreParse(&sansNotes);
    InstalleTestsEllipse(&sansVerifications);
    const parse_reel::Compte sans = Parse(phrases);
    InstalleServicesArbreParse(installes);
    InstalleTestsEllipse(tests);
    const parse_reel::Compte avec = Parse(phrases);
    InstalleServicesArbreParse(nullptr);
    InstalleTestsEllipse(nullptr);
    for (std::size_t i = 0; i < phrases.size(); ++i)
        EXPECT_EQ(avec.analysee[i], sans.analysee[i]) << "sentence " << i << ": " << phrases[i];
    EXPECT_EQ(avec.analysees, sans.analysees);
    RecordProperty("phrases", static_cast<int>(phrases.size()));
    RecordProperty("analysees", avec.analysees);
    RecordProperty("completes_sans_notes", sans.completes);
    RecordProperty("completes_avec_notes", avec.completes);
    RecordProperty("noeuds_sans_notes", static_cast<int>(sans.noeuds));
    RecordProperty("noeuds_avec_notes", static_cast<int>(avec.noeuds));
    RecordProperty("marques_sans_notes", static_cast<int>(sans.marques));
    RecordProperty("marques_avec_notes", static_cast<int>(avec.marques));
    std::printf(
        "%zu sentences, %d analysed; complete analyses: %d without the notes, %d with them; nodes %ld, %ld; "
        "mark bits %ld, %ld; weights %ld, %ld\n",
        phrases.size(), avec.analysees, sans.completes, avec.completes, sans.noeuds, avec.noeuds, sans.marques,
        avec.marques, sans.poids, avec.poids);
}

}  // namespace
