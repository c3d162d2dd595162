// The notes blocks of a definitions article from an engine reading: the
// three blocks share out the diagnostics' note writers, so a note is
// written in one block only. Readings whose traits and texts the test
// gives (the compiled lexicon records no inflection or error trait).

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "dictionaries/articles/LectureAnnexesMot.h"
#include "dictionaries/articles/XMLConvertisseurDefinitions.h"
#include "dictionaries/articles/XMLGenerateurDefinitions.h"
#include "tests/engine/diagnostics/NotesEssai.h"

namespace {

using notes_essai::Entree;

class LectureAnnexesNotes : public notes_essai::NotesEssai {};

// An erroneous one-word form: its error note goes to the forms to avoid,
// nowhere else.
TEST_F(LectureAnnexesNotes, AnErrorNoteGoesToTheFormsToAvoid)
{
    LectureAnnexesMot lecture(Lis({"parceque", 30, {T(58)}, {{58, "parce que"}}, 265}));
    const std::string proscrites = lecture.EcrisNotesProscrites(false);
    EXPECT_EQ(proscrites,
              "\vTErreur —\vt \vIParceque\vi (en un mot) est fautif. La forme correcte est \vIparce que\vi ou "
              "parfois \vIpar ce que\vi.\r"_mr);
    EXPECT_EQ(lecture.EcrisNotesProscrites(true), proscrites);
    EXPECT_EQ(lecture.EcrisNotesEntree(false).find("fautif"), std::string::npos);
    EXPECT_EQ(lecture.EcrisNotesFlexion(), "");
}

// A rare number and a grammatical remark go to the inflection; the entry's
// usage notes do not repeat the remark.
TEST_F(LectureAnnexesNotes, GenderAndNumberNotesGoToTheInflection)
{
    LectureAnnexesMot lecture(
        Lis({"gens", 45, {T(430), T(347)}, {{347, "SB_Masculin Au masculin quand il précède."_mr}}}));
    EXPECT_EQ(lecture.EcrisNotesFlexion(),
              "\vQNombre inusité\vq: rare au singulier.\r\vQMasculin\vq: Au masculin quand il précède.\r"_mr);
    EXPECT_EQ(lecture.EcrisNotesEntree(false).find("précède"_mr), std::string::npos);
    EXPECT_EQ(lecture.EcrisNotesProscrites(false), "");
}

// The entry's notes: the usage notes, then the sense notes; the registers
// are left out when the entry holds notes of its own (the code indicator).
TEST_F(LectureAnnexesNotes, TheEntryHasItsUsageAndSenseNotes)
{
    LectureAnnexesMot lecture(Lis({"troupeau", 45, {T(55), T(150)}, {{55, "bête"_mr}, {150, "comprendre"}}}));
    const std::string notes = lecture.EcrisNotesEntree(false);
    const std::size_t element = notes.find("\vQÉlément\vq: bête.\r"_mr);
    EXPECT_NE(element, std::string::npos) << notes;
    const std::size_t sens = notes.find("comprendre");
    EXPECT_NE(sens, std::string::npos) << notes;
    EXPECT_LT(element, sens);
    EXPECT_EQ(lecture.EcrisNotesFlexion(), "");
    EXPECT_EQ(lecture.EcrisNotesProscrites(false), "");
    // A register note, only without the indicator.
    LectureAnnexesMot quebec(Lis({"char", 45, {T(136)}}));
    EXPECT_NE(quebec.EcrisNotesEntree(false).find("\vQEmploi\vq: Québécisme."_mr), std::string::npos);
    EXPECT_EQ(quebec.EcrisNotesEntree(true).find("Emploi"), std::string::npos);
}

// The converter files each block's notes in its list.
TEST_F(LectureAnnexesNotes, TheConverterFilesEachBlock)
{
    Mot* mot = Lis({"gens", 45, {T(430), T(58)}, {{58, "gent"}}});
    XMLGenerateurDefinitions g;
    g.mesAnnexesEnAttente = true;
    XMLConvertisseurDefinitions c(nullptr, false, false);
    c.ConvertisAnnexes(mot, UniChaine("gens", UniChaine::kCodageUTF8), nullptr, nullptr, nullptr, &g);
    EXPECT_TRUE(g.mesNotesEntree.empty());
    ASSERT_EQ(g.mesNotesFlexion.size(), 1u);
    ASSERT_EQ(g.mesNotesProscrites.size(), 1u);
    EXPECT_TRUE(g.monAnnexeTrouvee);
}

}  // namespace
