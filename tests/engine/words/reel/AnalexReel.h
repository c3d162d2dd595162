#pragma once
// An analyser on the lexicon the build compiled ($ELVORIN_DATA, else the
// folder the test program was configured with), shared by the real-data test
// programs. Null when no compiled lexicon is there, so the tests skip; a
// lexicon that is there but does not open is a test failure.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"

namespace essai_reel {

inline std::unique_ptr<Analex> OuvreAnalexReel(bool avecLexiesConnues)
{
    const char* env = std::getenv("ELVORIN_DATA");
    const std::string donnees = env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
    if (!std::ifstream(donnees + "/Zaduzodu.psi").good()) return nullptr;
    MetsDossierLexique(donnees);
    InitialiseTablesHuff();
    if (avecLexiesConnues) ChargeTableLexiesConnuesInstallee();
    Analex::InstalleConstructeurMotsEternelsDepuisTable();
    auto analex = std::make_unique<Analex>();
    if (!analex->Initialise()) {
        ADD_FAILURE() << "analyser not ready on " << donnees;
        return nullptr;
    }
    return analex;
}

// Whether that lexicon was compiled with the cities (the notice of their
// package lies beside it; not with ELVORIN_SANS_VILLES=ON).
inline bool LexiqueAvecVilles()
{
    const char* env = std::getenv("ELVORIN_DATA");
    const std::string donnees = env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
    return std::ifstream(donnees + "/Zaduzodu.villes.notice").good();
}

// A test suite that analyses sentences on that lexicon: one analyser for
// the suite, skipped without the compiled lexicon.
class PhraseReelEssai : public ::testing::Test {
protected:
    static void SetUpTestSuite() { analex = OuvreAnalexReel(true); }
    static void TearDownTestSuite() { analex.reset(); }
    void SetUp() override
    {
        if (!analex) GTEST_SKIP() << "no compiled lexicon";
    }
    void TearDown() override
    {
        if (analex) analex->TerminePhrase();
    }
    // Cuts the text into tokens and runs the lexical stage on it.
    void Analyse(const char* texte)
    {
        analex->TerminePhrase();
        cellule = std::make_unique<CellulePhrase>(texte, 0, nullptr, 0, 0, false, nullptr);
        Liste marques;
        cellule->DecoupeEnJetons(&marques);
        analex->AnalysePhrase(cellule.get());
    }

    // Every reading that starts at the token, retained or not.
    std::vector<Mot*> Lectures(int jeton) const
    {
        std::vector<Mot*> mots;
        Liste* l = jeton >= 0 ? analex->DonneMotsParDebut(jeton) : nullptr;
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
            mots.push_back(static_cast<Mot*>(c->donnee));
        return mots;
    }
    int NbJetons() const { return cellule->monNbJetons; }

    inline static std::unique_ptr<Analex> analex;
    std::unique_ptr<CellulePhrase> cellule;
};

}  // namespace essai_reel
