// Readings tied to the fixed readings: the lexeme numbers of forms with a
// fixed number, the corrections the lexicon's walk may skip, the description
// of a coded reading, and the display order in the lexeme's case.
#include <string>
#include <vector>

#include "engine/words/TableFormesNumerotees.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/constats/AnalexConstats.h"

using constats::AnalexConstats;

namespace {

// A lexeme of the unknown-word classes (list C).
class LexieListeC : public LexieEssaiMot {
public:
    using LexieEssaiMot::LexieEssaiMot;
    bool EstDansListeC() const override { return true; }
};

class LecturesFixes : public AnalexConstats {
protected:
    // An 8-byte coded reading.
    static std::vector<uint8_t> Fiche(int32_t noLexie, uint16_t categorie, uint16_t genre = 0, uint16_t nombre = 0,
                                      uint16_t modes = 0, uint16_t temps = 0, uint16_t personnes = 0, int mode = 0)
    {
        std::vector<uint8_t> o(8, 0);
        const uint32_t n = static_cast<uint32_t>(noLexie) & 0x3FFFFF;
        o[0] = n & 0xFF;
        o[1] = (n >> 8) & 0xFF;
        o[2] = static_cast<uint8_t>(((n >> 16) & 0x3F) | ((mode & 1) << 7));
        o[3] = static_cast<uint8_t>((mode >> 1) & 1);
        const uint32_t mot4 = (genre & 3u) << 3 | (nombre & 3u) << 5 | (modes & 0x7Fu) << 7 | (temps & 0xFu) << 14 |
                              (personnes & 7u) << 18 | (categorie & 0xFFu) << 21;
        for (int i = 0; i < 4; ++i) o[static_cast<std::size_t>(4 + i)] = (mot4 >> (8 * i)) & 0xFF;
        return o;
    }
    std::string Description(Mot* mot)
    {
        char tampon[Mot::kTailleTamponTexte] = {};
        const char* d = mot->DonneDescriptionMorpho(tampon, sizeof tampon, 11);
        return d != nullptr ? d : "";
    }
    std::deque<LexieListeC> lexiesC;
};

}  // namespace

TEST_F(LecturesFixes, FormsWithAFixedNumber)
{
    EXPECT_EQ(DonneNumeroFormeNumerotee("avoir", -1), 110);
    EXPECT_EQ(DonneNumeroFormeNumerotee("AVOIR", 5), 110);
    EXPECT_EQ(DonneNumeroFormeNumerotee("zorglub", -1), 0);
    EXPECT_EQ(DonneNumeroFormeNumerotee("", 0), 0);
    EXPECT_EQ(DonneNumeroFormeNumerotee(nullptr, 3), 0);
    // Without a known-lexeme table: the lexeme of the fixed reading.
    EXPECT_EQ(DonneNoLexieFormeNumerotee("avoir", -1), 110);
}

TEST_F(LecturesFixes, ReadingOfAnUnknownClassTakesTheFormsFixedNumber)
{
    lexiesC.emplace_back(&tas, 151, std::vector<TraitLexie>{}, std::vector<SememeLexie>{}, 9017);
    Mot* verbe = NouveauMot(tas, lexiesC.back(), "avoir");
    verbe->MetsCategorie(151);
    Analex::ReporteNoLexie(verbe);
    EXPECT_EQ(verbe->DonneNoLexieMemorise(), 110);

    // With the edition's known lexemes, the known lexeme of that number.
    std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
    for (int code = 1; code < kNbLexiesConnues; ++code) numeros[static_cast<std::size_t>(code)] = 5000u + code;
    ASSERT_TRUE(ChargeTableLexiesConnues(numeros));
    Mot* autre = NouveauMot(tas, lexiesC.back(), "avoir");
    autre->MetsCategorie(151);
    Analex::ReporteNoLexie(autre);
    OublieTableLexiesConnues();
    EXPECT_EQ(autre->DonneNoLexieMemorise(), 5110);

    // A form without a fixed number, a category outside the list, a lexeme
    // outside list C: unchanged.
    Mot* inconnu = NouveauMot(tas, lexiesC.back(), "zorglub");
    inconnu->MetsCategorie(151);
    Analex::ReporteNoLexie(inconnu);
    EXPECT_EQ(inconnu->DonneNoLexieMemorise(), 9017);
    Mot* determinant = NouveauMot(tas, lexiesC.back(), "avoir");
    determinant->MetsCategorie(53);
    Analex::ReporteNoLexie(determinant);
    EXPECT_EQ(determinant->DonneNoLexieMemorise(), 9017);
    lexies.emplace_back(&tas, 151, std::vector<TraitLexie>{}, std::vector<SememeLexie>{}, 9017);
    Mot* horsListe = NouveauMot(tas, lexies.back(), "avoir");
    horsListe->MetsCategorie(151);
    Analex::ReporteNoLexie(horsListe);
    EXPECT_EQ(horsListe->DonneNoLexieMemorise(), 9017);
}

TEST_F(LecturesFixes, CorrectionsTheWalkMaySkip)
{
    Phrase("Un chta perdu .");
    Lecture(45, 0, 1, "un", 7, 1);
    Mot* verbe = Lecture(151, 0, 1, "un", 8, 1);
    ASSERT_NE(verbe, nullptr);
    // Outside a word's second look nothing is skipped.
    EXPECT_FALSE(analex.EstCorrectionSuperflue(45, 2, 12345, nullptr));
    analex.MetsEnRecup(true);
    // A closer reading of the same category at the token.
    EXPECT_TRUE(analex.EstCorrectionSuperflue(45, 2, 12345, nullptr));
    EXPECT_FALSE(analex.EstCorrectionSuperflue(45, 1, 12345, nullptr));
    EXPECT_FALSE(analex.EstCorrectionSuperflue(51, 3, 12345, nullptr));
    // A verb is skipped only beyond distance 2.
    EXPECT_FALSE(analex.EstCorrectionSuperflue(151, 2, 12345, nullptr));
    EXPECT_TRUE(analex.EstCorrectionSuperflue(151, 3, 12345, nullptr));
    // The entries of the unknown-word classes are always looked at.
    EXPECT_FALSE(analex.EstCorrectionSuperflue(45, 2, DonneCodeMotEternel(13), nullptr));
    analex.MetsEnRecup(false);
}

TEST_F(LecturesFixes, BeforeItsStructuresTheAnalyserKeepsOneCategory)
{
    Analex brut;
    EXPECT_TRUE(brut.EstCorrectionSuperflue(45, 1, 1, nullptr));
    EXPECT_FALSE(brut.EstCorrectionSuperflue(0, 1, 1, nullptr));
}

TEST_F(LecturesFixes, CodedReadingOfAnUnknownWordClass)
{
    // Fixed reading 13 is the common noun of unknown words (lexeme 9013).
    const auto nom = Fiche(9013, 45, 2, 1, 0, 0, 0, 2);
    const char* d = analex.DecritLectureCodee("zorglub,", nom.data(), 11, nullptr, true);
    ASSERT_NE(d, nullptr);
    Mot* attendu = analex.DonneMotEternel(13, nullptr);
    ASSERT_NE(attendu, nullptr);
    attendu->MetsGenreCourant(2);
    attendu->MetsNombreCourant(1);
    EXPECT_EQ(std::string(d), Description(attendu));
    EXPECT_FALSE(std::string(d).empty());
    EXPECT_EQ(analex.DonneMode(), 2);

    // Fixed reading 17 is a verb of unknown words (lexeme 9017).
    const auto verbe = Fiche(9017, 151, 0, 0, 1, 1, 4);
    d = analex.DecritLectureCodee("zorglubons", verbe.data(), 11, nullptr, true);
    ASSERT_NE(d, nullptr);
    Mot* attenduVerbe = analex.DonneMotEternel(17, nullptr);
    attenduVerbe->MetsCategorie(151);
    attenduVerbe->MetsMorphoVerbe(1, 1, 4);
    EXPECT_EQ(std::string(d), Description(attenduVerbe));
}

TEST_F(LecturesFixes, CodedReadingOfNoLexemeIsEmpty)
{
    const auto rien = Fiche(424242, 45);
    const char* d = analex.DecritLectureCodee("zorglub", rien.data(), 11, nullptr, true);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d, "");
    EXPECT_STREQ(analex.DecritLectureCodee("zorglub", nullptr, 11, nullptr, true), "");
}

TEST_F(LecturesFixes, DisplayOrderInTheLexemesCase)
{
    lexies.emplace_back(&tas, 45);
    Mot* commun = NouveauMot(tas, lexies.back(), "CHAT");
    lexies.emplace_back(&tas, 68);
    lexies.back().MetsCasse(6);
    Mot* propre = NouveauMot(tas, lexies.back(), "CHAT");
    lexies.emplace_back(&tas, 74);
    Mot* ordinal = NouveauMot(tas, lexies.back(), "CHAT");
    for (Mot* m : {commun, propre, ordinal}) {
        Liste liste(&tas);
        liste.AjouteFin(m);
        analex.OrdonneLectures(&liste, "chat", -1, true);
    }
    char tampon[64];
    EXPECT_STREQ(commun->DonneFormeInitiale(tampon, sizeof tampon), "chat");
    EXPECT_STREQ(commun->DonneForme(), "chat");
    EXPECT_STREQ(propre->DonneForme(), "Chat");
    EXPECT_STREQ(ordinal->DonneFormeInitiale(tampon, sizeof tampon), "CHAT");

    // Without the flag nothing changes.
    lexies.emplace_back(&tas, 45);
    Mot* garde = NouveauMot(tas, lexies.back(), "CHAT");
    Liste liste(&tas);
    liste.AjouteFin(garde);
    analex.OrdonneLectures(&liste, "chat", -1, false);
    EXPECT_STREQ(garde->DonneFormeInitiale(tampon, sizeof tampon), "CHAT");
}

// A fixed reading without an entry never stands in as the fallback «objet»:
// the elided «j'» (fixed reading 202, absent from this table) adds no
// reading, and the missing number is logged once; «l'» keeps its two. A
// number outside 1 to 369 still gives the fallback reading.
TEST_F(LecturesFixes, MissingFixedReadingAddsNoReadingAndIsLoggedOnce)
{
    Phrase("j ai");
    Liste j(analex.DonneTasCourant());
    testing::internal::CaptureStderr();
    EXPECT_EQ(analex.AjouteElisions("j", 1, &j), 0);
    EXPECT_EQ(analex.AjouteElisions("j", 1, &j), 0);
    EXPECT_EQ(analex.DonneMotEternel(202, nullptr), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Mot eternel 202 sans entree\n");
    EXPECT_EQ(j.Grandeur, 0);
    Liste l(analex.DonneTasCourant());
    EXPECT_EQ(analex.AjouteElisions("l", 1, &l), 2);

    EXPECT_EQ(analex.DonneEntreeMotEternel(202), nullptr);
    EXPECT_EQ(DonneNoLexieMotEternel(202), 0);
    EXPECT_EQ(DonneCodeMotEternel(202), 0);
    for (int n : {0, 512}) {
        Mot* repli = analex.DonneMotEternel(n, nullptr);
        ASSERT_NE(repli, nullptr) << n;
        EXPECT_EQ(repli->DonneNoLexie(), 251) << n;
    }
}
