// The usage notes of words on the compiled lexicon, as the query interface
// gives them: written by the diagnostics the engine's start-up installs,
// made HTML; the notes part of a verb form's guide articles, also on notes
// a test's own writer gives.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/text/TamponMemoire.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/lexicon/ServicesArticles.h"
#include "engine/words/ServicesDiagnosticsMot.h"
#include "guides/DonneesGuides.h"
#include "guides/GuidesRegles.h"
#include "tests/dictionaries/reel/LexiqueReel.h"
#include "tests/engine/words/DiagnosticsMotNeutres.h"

namespace {

using lexique_reel::U;
using lexique_reel::Utf8;
using MotResultat = InterfaceAnalex::MotResultat;

class RemarquesReel : public lexique_reel::EssaiArticles {
protected:
    static void SetUpTestSuite()
    {
        EssaiArticles::SetUpTestSuite();
        InstalleDiagnosticsMot();
    }
    static void TearDownTestSuite() { RetireDiagnosticsMot(); }
};

TEST_F(RemarquesReel, AVerbsNotesAsAVerbArticleShowsThem)
{
    auto manger = Cherche("manger");
    ASSERT_NE(manger->leMot, nullptr);
    UniChaine s;
    int nb = -1;
    monInterface.DonneRemarquesVerbe(*manger, s, &nb);
    const std::string t = Utf8(s);
    EXPECT_NE(t.find(">Type</etiquette>"), std::string::npos) << t;
    EXPECT_NE(t.find("v. tr. dir. ou intr."), std::string::npos) << t;
    EXPECT_GE(nb, 0);
    // A noun has no verb notes, and «chat» no other note.
    auto chat = Cherche("chat");
    for (auto f : {&InterfaceAnalex::DonneRemarquesVerbe, &InterfaceAnalex::DonneRemarques,
                   &InterfaceAnalex::DonneRemarquesCourtes}) {
        UniChaine n = U("x");
        int c = -1;
        (monInterface.*f)(*chat, n, &c);
        EXPECT_TRUE(n.EstVide()) << Utf8(n);
        EXPECT_EQ(c, 0);
    }
}

TEST_F(RemarquesReel, TheGuideArticlesOfAVerbFormHoldItsCompactNotes)
{
    InstalleGuidesTable();
    for (const char* forme : {"mange", "manger"}) {
        auto r = Cherche(forme);
        UniChaine s = U("avant");
        int nb = -1;
        // With «avoir» (option a), the participle's agreement, then the link
        // to the guides' article on the verbs conjugated with «avoir».
        monInterface.DonneArticlesGuides(*r, s, &nb, true, false, true);
        EXPECT_EQ(Utf8(s),
                  "<texte>Le participe passé conjugué avec «\u00a0avoir\u00a0» s’accorde avec le COD "
                  "placé à gauche.</texte><article id=\"texodico:guides_466\">" +
                      TitreArticleGuidePourRegle(466) + "</article>\n")
            << forme;
        EXPECT_FALSE(TitreArticleGuidePourRegle(466).empty());
        EXPECT_EQ(nb, 1) << forme;
    }
    InstalleServicesGuides(nullptr);
    // Not a verb form, or no reading: nothing.
    for (const char* texte : {"chat", "zibroulette"}) {
        auto r = Cherche(texte);
        UniChaine s = U("avant");
        int nb = -1;
        monInterface.DonneArticlesGuides(*r, s, &nb, true, false, true);
        EXPECT_TRUE(s.EstVide()) << texte;
        EXPECT_EQ(nb, 0) << texte;
    }
}

TEST_F(RemarquesReel, NoReadingNoNotes)
{
    auto r = Cherche("zibroulette");
    ASSERT_EQ(r->leMot, nullptr);
    UniChaine s = U("x");
    int nb = -1;
    monInterface.DonneRemarques(*r, s, &nb);
    EXPECT_TRUE(s.EstVide());
    EXPECT_EQ(nb, 0);
    // Nor without the diagnostics that write them.
    RetireDiagnosticsMot();
    auto manger = Cherche("manger");
    s = U("x");
    monInterface.DonneRemarquesVerbe(*manger, s, &nb);
    EXPECT_TRUE(s.EstVide());
    EXPECT_EQ(nb, 0);
    InstalleDiagnosticsMot();
}

// A writer of notes of a test: the error notes of every word are the text
// given, counted as two notes.
class NotesEssai : public DiagnosticsMotNeutres {
public:
    explicit NotesEssai(std::string texte) : monTexte(std::move(texte)) {}
    uint32_t EcrisNotesUsage(Mot*, bdx::TamponMemoire& sortie, SorteNotes sorte, const DemandeNotes&) override
    {
        if (sorte != SorteNotes::kErreur) return 0;
        sortie.Ecris(monTexte.c_str());
        return 2;
    }
    std::string monTexte;
};

TEST_F(RemarquesReel, TheGuideNotesAreCutAtEachBlankLineWithoutTheirOpeningBullet)
{
    struct Cas {
        const char* ecrit;  // Mac Roman styled text
        const char* attendu;
    };
    for (const Cas& c : {
             Cas{"\xA5  Une.\r\rDeux.", "<texte>Une.</texte><texte>Deux.</texte>"},
             Cas{" \xCA\xA5\xCA"
                 "Une.\r\r\r\rDeux.\r\r",
                 "<texte>Une.</texte><texte>Deux.</texte>"},
             // One bullet only is taken off.
             Cas{"\xA5 \xA5 Une.", "<texte>\xe2\x80\xa2 Une.</texte>"},
         }) {
        NotesEssai notes(c.ecrit);
        InstalleServicesDiagnosticsMot(&notes);
        auto r = Cherche("mange");
        UniChaine s;
        int nb = -1;
        monInterface.DonneArticlesGuides(*r, s, &nb, false, false, false);
        InstalleDiagnosticsMot();
        EXPECT_EQ(Utf8(s), c.attendu) << c.ecrit;
        EXPECT_EQ(nb, 2);
    }
}

}  // namespace
