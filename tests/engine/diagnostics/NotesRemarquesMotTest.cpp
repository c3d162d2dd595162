// The usage notes of a word that read the label tables: the remarks of its
// traits in their presentations, the gender and number notes, the
// sense-bound notes, the homophones grouped by title and the rectified
// spelling.

#include "engine/diagnostics/NotesRemarquesMot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/text/TamponMemoire.h"
#include "engine/diagnostics/NotesUsageMot.h"
#include "tests/engine/diagnostics/NotesEssai.h"

namespace {

using notes_essai::Entree;

// Lis turns a literal description into a one-word reading, a note writer or an operation of the
// word fills a TamponMemoire from it, and Texte gives back the bytes to compare with the expected
// Mac Roman text. Most tests check the counter too, which follows the text only loosely: it can
// rise when nothing is written, or stay at 0 when a line is. A buffer or counter used for several
// calls keeps its content until the test clears it.
class NotesRemarquesMot : public notes_essai::NotesEssai {
protected:
    // The remark of trait t of a word whose only text is that remark.
    std::string Remarque(uint16_t t, const std::string& texte, bool compact, bool titresSeuls,
                         uint32_t* compte = nullptr)
    {
        // The code t serves twice, as the trait and as the key of its text, so the word has
        // nothing else from which a remark could come.
        Mot* m = Lis({"mot", 45, {T(t)}, {{t, texte}}});
        bdx::TamponMemoire s(256);
        uint32_t n = 0;
        // Only compact and titresSeuls vary in this helper; the three other switches stay false.
        EcrisRemarqueTrait(&n, m, s, t, compact, false, titresSeuls, false, false);
        if (compte != nullptr) *compte = n;
        return Texte(s);
    }
};

TEST_F(NotesRemarquesMot, ARemarkInEachPresentation)
{
    struct Cas {
        uint16_t trait;
        std::string texte;
        bool compact;
        bool titresSeuls;
        std::string attendu;
    };
    // The stored label is never shown. "SB_Remarque Se dit aussi." loses its first word, takes the
    // title «Remarque», has its initial lowered and keeps its own stop: "\vQRemarque\vq: se dit
    // aussi.\r". The compact form replaces the title with a bullet and drops the line end.
    const std::vector<Cas> cas = {
        {347, "SB_Remarque Se dit aussi.", true, false, " • se dit aussi."_mr},
        {347, "SB_Remarque Se dit aussi.", false, false, "\vQRemarque\vq: se dit aussi.\r"},
        {349, "SB_Homo Vers, vert.", false, false, "\vQHomophone de\vq: vers, vert.\r"},
        {350, "SB_Paro Conjecture.", false, false, "\vQParonyme de\vq: conjecture.\r"},
        {351, "SB_Usage Rare.", false, false, "\vQUsage\vq: rare.\r"},
        // Warnings only when titles are asked, and only they then.
        {352, "SB_Anglic Rare.", false, false, ""},
        {352, "SB_Anglic Rare.", false, true, "\vTAnglicisme\vt: rare.\r"},
        {351, "SB_Usage Rare.", false, true, ""},
        {364, "SB_Remarque Se dit aussi.", false, false, "\vQRemarque\vq: [Québec] se dit aussi.\r"_mr},
        // The initial past the style markers, accented capitals included.
        {347, "SB_Remarque \vG\u00C9t\u00E9\vg."_mr, false, false, "\vQRemarque\vq: \vG\u00E9t\u00E9\vg.\r"_mr},
        {347, "SB_Remarque \vICes\vi.", false, false, "\vQRemarque\vq: \vIces\vi.\r"},
        {347, "SB_Remarque 3 fois.", false, false, "\vQRemarque\vq: 3 fois.\r"},
        {347, "SB_Remarque dit.", false, false, "\vQRemarque\vq: dit.\r"},
        // A marker cut from its letter is not read past.
        {347, "SB_Remarque \v", false, false, "\vQRemarque\vq: \v\r"},
        // Grammatical and rectified-spelling remarks are written elsewhere.
        {347, "SB_Masculin Au masculin.", false, false, ""},
        {347, "SB_Reforme Graphie.", false, false, ""},
    };
    // The counter starts at 0 for each row, so the 1 expected below belongs to that row alone,
    // including the rows whose text is empty.
    for (const Cas& c : cas) {
        uint32_t n = 0;
        EXPECT_EQ(Remarque(c.trait, c.texte, c.compact, c.titresSeuls, &n), c.attendu) << c.texte;
        EXPECT_EQ(n, 1u) << "counted also when nothing is written";
    }
}

TEST_F(NotesRemarquesMot, RemarksOfTraitsWithoutKind)
{
    // The title of the trait, then its text (with a final stop up to 346).
    EXPECT_EQ(Remarque(354, "pour un outil", false, false), "\vQMode\vq: pour un outil\r");
    // The compact form drops the title «Mode» as it drops «Remarque», and adds no stop to a text
    // that has none.
    EXPECT_EQ(Remarque(354, "pour un outil", true, false), " • pour un outil"_mr);
    EXPECT_EQ(Remarque(354, "pour un outil", false, true), "");
    // The sigle needs trait 336.
    EXPECT_EQ(Remarque(345, "Organisation", false, false), "");
    // Trait 336 carries no text: its presence is enough to let the text of 345 through. The word
    // has two traits, so the Remarque helper cannot build it.
    Mot* sigle = Lis({"ONU", 45, {T(345), T(336)}, {{345, "Organisation"}}});
    bdx::TamponMemoire s(256);
    uint32_t n = 0;
    EcrisRemarqueTrait(&n, sigle, s, 345, false, false, false, false, false);
    EXPECT_EQ(Texte(s), "\vQSigle de\vq: Organisation.\r");
}

TEST_F(NotesRemarquesMot, TheSpellingRemarkFollowsTheSettings)
{
    Mot* m = Lis({"ognon", 45, {T(357)}, {{357, "graphie nouvelle"}}});
    bdx::TamponMemoire s(256);
    uint32_t n = 0;
    EcrisRemarqueTrait(&n, m, s, 357, true, false, false, false, false);
    EXPECT_EQ(Texte(s), "");
    // The reading is not rebuilt. Lis gave its lexeme the address of analex, so a setting changed
    // after the call to Lis is seen by the next writer.
    analex.reglages.rectification.choixRectificationOrthographe = 1;
    EcrisRemarqueTrait(&n, m, s, 357, true, false, false, false, false);
    EXPECT_EQ(Texte(s), " • graphie nouvelle"_mr);
    // Never in the full notes.
    s.Vide();
    // This call writes nothing, so without the Vide just before it the compact text of the
    // previous call would still be in the buffer.
    EcrisRemarqueTrait(&n, m, s, 357, false, false, false, false, false);
    EXPECT_EQ(Texte(s), "");
}

TEST_F(NotesRemarquesMot, GenderAndNumberAnswerTheRemarkCount)
{
    // Three of the six traits count as remarks, 347, 349 and 354, hence the answer 3 although four
    // lines are written. Trait 354 has no text and still counts; 349 counts too, but its
    // SB_Remarque text is not written here. The SB_Masculin text keeps its capital, unlike the
    // remarks written by EcrisRemarqueTrait.
    Mot* m = Lis({"gens",
                  45,
                  {T(430), T(424), T(275, 2241), T(347), T(349), T(354)},
                  {{347, "SB_Masculin Au masculin quand il précède."_mr}, {349, "SB_Remarque Autre."}}});
    bdx::TamponMemoire s(256);
    EXPECT_EQ(m->DonneNotesGenreNombre(&s), 3u);
    EXPECT_EQ(Texte(s),
              "\vQNombre inusité\vq: rare au singulier.\r\vQGenre inusité\vq: rare au féminin.\r\vQGenre\vq: "
              "au Québec, ce mot s’emploie souvent au masculin.\r\vQMasculin\vq: Au masculin quand il "
              "précède.\r"_mr);
    Mot* sans = Lis({"mot", 45, {T(426)}});
    s.Vide();
    EXPECT_EQ(sans->DonneNotesGenreNombre(&s), 0u) << "written, but no remark trait";
    EXPECT_EQ(Texte(s), "\vQNombre inusité\vq: rare au pluriel.\r"_mr);
}

TEST_F(NotesRemarquesMot, SenseNotesAndWarningRemarksAnswerOne)
{
    Mot* m = Lis({"réaliser"_mr,
                  151,
                  {T(150), T(161), T(347)},
                  {{150, "comprendre"}, {161, "se rendre compte"}, {347, "SB_Anglic Critiqué."_mr}}});
    bdx::TamponMemoire s(256);
    // Three lines come out for an answer of 1, so a caller cannot take the answer for a number of
    // lines. Traits 150 and 161 give the same sentence, the second with the [Québec] label.
    EXPECT_EQ(m->DonneNotesDeSens(&s, 0, 0, 0, 0), 1u);
    EXPECT_EQ(Texte(s),
              "\vTAnglicisme\vt: faux ami dans le sens de comprendre.\r\vTAnglicisme\vt: [Québec] faux ami "
              "dans le sens de se rendre compte.\r\vTAnglicisme\vt: critiqué.\r"_mr);
}

TEST_F(NotesRemarquesMot, HomophonesShareOneLineByTitle)
{
    // The traits are deliberately out of numeric order (81, 85, 82, 96), which shows what decides
    // the order of the forms on a shared line.
    Entree e{"vers", 45, {T(81), T(85), T(82), T(96)}, {{81, "vert"}, {85, "verre"}, {82, "verte"}, {96, "ver"}}};
    uint32_t n = 0;
    bdx::TamponMemoire s(256);
    EcrisHomophonesEtParonymes(&n, Lis(e), s);
    EXPECT_EQ(Texte(s),
              "\vQHomophone de\vq: vert, verre.\r\vQHomophone de\vq (au féminin): verte.\r\vQParonyme "
              "de\vq (au pluriel): ver.\r"_mr);
    // Four forms but three titles: the counter follows the lines, not the forms.
    EXPECT_EQ(n, 3u);
    // A word of fixed gender that may group its homophones: 82 joins the
    // first line; some forms only.
    e.traits.push_back(T(284));
    // The entry has changed, so a second reading is built from it; the first one lacks trait 284.
    notes_essai::MotNote* fixe = Lis(e);
    // MotNote starts with genreVariable true, so fixed gender has to be set by hand. The forms
    // then come out as 81, 82, 85 (vert, verte, verre), by code and not in the order in which the
    // traits were given.
    fixe->genreVariable = false;
    s.Vide();
    n = 0;
    EcrisHomophonesEtParonymes(&n, fixe, s);
    EXPECT_EQ(Texte(s),
              "\vQHomophone de\vq: vert, verte, verre (à certaines formes).\r\vQParonyme de\vq (au "
              "pluriel): ver (à certaines formes).\r"_mr);
    EXPECT_EQ(n, 2u);
}

TEST_F(NotesRemarquesMot, RectifiedSpelling)
{
    bdx::TamponMemoire s(256);
    uint32_t n = 0;
    EcrisNotesGraphieRectifiee(&n, Lis({"laisser", 45, {T(2678, 480)}, {}, 767}), s, 0, 0);
    EXPECT_EQ(Texte(s),
              "\vQRectifié\vq: Le participe passé de \vIlaisser\vi est désormais invariable devant un "
              "infinitif.\r"_mr);
    EXPECT_EQ(n, 1u);
    // A variant code outside the described ones, with a rectified form.
    s.Vide();
    n = 0;
    // The eighth field of Entree is the rectified form. LexieNote hands it out only when variant
    // 64 is asked for, so finding "ognon" in the note shows that the writer asked for that
    // variant.
    EcrisNotesGraphieRectifiee(&n, Lis({"oignon", 45, {T(2678, 600)}, {}, 0, {}, {}, "ognon"}), s, 0, 0);
    EXPECT_EQ(Texte(s),
              "\vQGraphie rectifiée\vq: la forme \vGognon\vg (qui est le plus conforme aux règles "
              "françaises) est recommandée.\r"_mr);
    // The counter ends as the number of remark traits; a rectified-spelling
    // remark is written.
    s.Vide();
    n = 0;
    // The same kind of SB_Reforme text gives nothing through EcrisRemarqueTrait. Here it follows
    // the plural note without a title and with its capital kept.
    EcrisNotesGraphieRectifiee(
        &n, Lis({"chariot", 45, {T(2678, 493), T(347), T(354)}, {{347, "SB_Reforme Avec un r."}}}), s, 0, 0);
    EXPECT_EQ(Texte(s),
              "\vQPluriel rectifié\vq: le pluriel régulier (\vGs\vg ou \vGx\vg, selon le cas) est "
              "recommandé.\rAvec un r.\r"_mr);
    EXPECT_EQ(n, 2u);
    // Trait 42: the form of the trait with the description of its variant.
    s.Vide();
    EcrisNotesGraphieRectifiee(&n, Lis({"chariot", 45, {T(2678, 475), T(42)}, {{42, "charriot"}}}), s, 0, 0);
    EXPECT_EQ(Texte(s), "\vQGraphie rectifiée\vq: \vGcharriot\vg (avec une graphie simplifiée, sans tréma).\r"_mr);
}

TEST_F(NotesRemarquesMot, TheRectifiedConjugation)
{
    bdx::TamponMemoire s(256);
    uint32_t n = 0;
    // The readings of this test share trait 1273; the value of 2678 chooses the wording. 496 gives
    // the rule for é and è, while 600 only refers to the conjugation dictionary.
    EcrisNotesGraphieRectifiee(&n, Lis({"céder"_mr, 45, {T(2678, 496), T(1273)}}), s, 0, 0);
    EXPECT_EQ(Texte(s), "\vQConjugaison rectifiée\vq: au futur et au conditionnel, \vGé\vg devient \vGè\vg.\r"_mr);
    s.Vide();
    // Mode 2 keeps the title, but as plain text after a bullet and without a line end. The compact
    // remarks, in contrast, lose their title.
    EcrisNotesGraphieRectifiee(&n, Lis({"céder"_mr, 45, {T(2678, 496), T(1273)}}), s, 2, 0);
    EXPECT_EQ(Texte(s), " • Conjugaison rectifiée: au futur et au conditionnel, \vGé\vg devient \vGè\vg."_mr);
    s.Vide();
    EcrisNotesGraphieRectifiee(&n, Lis({"céder"_mr, 45, {T(2678, 496), T(1273)}}), s, 2, 1);
    EXPECT_EQ(Texte(s), "") << "the header that shows the conjugation";
    s.Vide();
    EcrisNotesGraphieRectifiee(&n, Lis({"céder"_mr, 45, {T(2678, 600), T(1273)}}), s, 0, 0);
    EXPECT_EQ(Texte(s), "\vQConjugaison rectifiée\vq: voir le dictionnaire de conjugaison.\r"_mr);
}

}  // namespace
