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
        if (!analex) GTEST_FAIL() << "no compiled lexicon";
    }
    void TearDown() override
    {
        if (analex) analex->TerminePhrase();
    }
    // Cuts the text into tokens and runs the lexical stage on it. The text
    // is Mac OS Roman, the lexical stage's encoding: a sentence with accents
    // is written "..."_mr (base/bytes/LitteralMacRoman.h). A UTF-8 literal
    // left as it is would be read two signs a letter («très» as «tr√®s»,
    // cut into four tokens), so it fails the test, unless the test sets
    // texteEnOctets to give such bytes on purpose.
    void Analyse(const char* texte)
    {
        if (!texteEnOctets) {
            EXPECT_FALSE(SembleUTF8(texte)) << "UTF-8 sentence: write it \"...\"_mr";
        }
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

    // Whether the text holds the UTF-8 form of a Latin-1 letter or sign
    // (0xC2 or 0xC3, then 0x80-0xBF) or of a typographic quote, dash or
    // ellipsis (0xE2 0x80): in Mac OS Roman «¬» or «√» before an accented
    // letter or a sign, or «‚Ä», which no sentence of a test holds.
    static bool SembleUTF8(const char* texte)
    {
        for (const char* t = texte; t != nullptr && *t != 0; ++t) {
            const auto a = static_cast<unsigned char>(t[0]);
            const auto b = static_cast<unsigned char>(t[1]);
            if ((a == 0xC2 || a == 0xC3) && b >= 0x80 && b <= 0xBF) return true;
            if (a == 0xE2 && b == 0x80) return true;
        }
        return false;
    }

    inline static std::unique_ptr<Analex> analex;
    bool texteEnOctets = false;
    std::unique_ptr<CellulePhrase> cellule;
};

}  // namespace essai_reel
