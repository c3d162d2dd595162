// The usage notes of words read by the lexical stage on the compiled
// lexicon: a verb reading answers with the notes of a verb (its type line,
// the agreement of its participle), a noun reading with the general notes
// and no type line. Skipped without the compiled files.

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/text/TamponMemoire.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_Verbe.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class NotesUsageReel : public essai_reel::PhraseReelEssai {
protected:
    static void SetUpTestSuite()
    {
        PhraseReelEssai::SetUpTestSuite();
        InstalleDiagnosticsMot();
    }
    Mot* Lecture(int jeton, bool verbe)
    {
        for (Mot* m : Lectures(jeton))
            if ((dynamic_cast<Mot_Verbe*>(m) != nullptr) == verbe && (verbe || m->DonneCategorie() == 45)) return m;
        return nullptr;
    }
    static std::string Texte(const bdx::TamponMemoire& t)
    {
        return std::string(reinterpret_cast<const char*>(t.DonneDonnees()), static_cast<std::size_t>(t.DonneTaille()));
    }
};

TEST_F(NotesUsageReel, AVerbReadingWritesTheNotesOfAVerb)
{
    Analyse("Le chat mange.");
    Mot* verbe = Lecture(2, true);
    ASSERT_NE(verbe, nullptr);
    bdx::TamponMemoire t(256);
    EXPECT_EQ(verbe->DonneTypeVerbe(&t), 0u);
    EXPECT_EQ(Texte(t).rfind("verbe ", 0), 0u) << Texte(t);
    t.Vide();
    // With «avoir»: the agreement of the participle, which only a verb's
    // notes write.
    verbe->DonneNotesDUsage(&t, false, 0, 1, 0);
    EXPECT_NE(Texte(t).find("Le participe passé"_mr), std::string::npos) << Texte(t);
}

TEST_F(NotesUsageReel, ANounReadingHasNoTypeLine)
{
    Analyse("Le chat mange.");
    Mot* nom = Lecture(1, false);
    ASSERT_NE(nom, nullptr);
    bdx::TamponMemoire t(256);
    EXPECT_EQ(nom->DonneTypeVerbe(&t), 0u);
    EXPECT_EQ(t.DonneTaille(), 0);
    nom->DonneNotesDUsage(&t, false, 0, 1, 0);
    EXPECT_EQ(Texte(t).find("Le participe passé"_mr), std::string::npos) << Texte(t);
}

}  // namespace
