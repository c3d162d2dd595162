// The checks of the paired signs on sentences of the lexicon the build
// compiled, paired as the correction controller pairs a text
// (AppaireMarquesTexte over the whole text, then the cell's tokens), with
// the default settings: straight quotes become guillemets, second-rank
// parentheses brackets, an unclosed parenthesis is reported, correct
// typography is left alone, dashes take their direction, and the words
// written with the typographic apostrophe keep their readings. Skipped
// without the compiled lexicon.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/words/Analex.h"
#include "engine/words/AppariementMarques.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/JetonPhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesEtapesAnalex.h"
#include "engine/words/typDetection.h"
#include "tests/engine/predicates/DetectionsEssai.h"
#include "tests/engine/predicates/reel/VerificationReel.h"

namespace {

const std::string kPremierRang = "Un guillemet de premier rang doit être un guillemet français."_mr;

using essai_reel::SansVerification;

class VerificationLocaleReel : public essai_reel::VerificationReelEssai {
protected:
    // The text (Mac Roman) paired as the controller pairs it, cut into
    // tokens and run through the lexical stage.
    void AnalyseApparie(const char* texte)
    {
        analex->TerminePhrase();
        Tas tas(4096, 4096);
        Liste marques;
        AppaireMarquesTexte(&marques, &tas, texte, static_cast<int32_t>(std::strlen(texte)), 0);
        cellule = std::make_unique<CellulePhrase>(texte, 0, nullptr, 0, 0, false, nullptr);
        cellule->DecoupeEnJetons(&marques);
        analex->AnalysePhrase(cellule.get());
    }
    // The token whose text is `texte`, the n-th one (from 0); -1 when none.
    int Jeton(const char* texte, int n = 0) const
    {
        const auto longueur = static_cast<int16_t>(std::strlen(texte));
        for (int t = 0; t < cellule->monNbJetons; ++t) {
            const JetonPhrase& j = cellule->mesJetons[t];
            if (j.longueurCopie == longueur &&
                std::memcmp(cellule->monTexteJetons + j.debutCopie, texte, static_cast<std::size_t>(longueur)) == 0 &&
                n-- == 0)
                return t;
        }
        return -1;
    }
    // The retained reading of the token written `forme`, or null.
    Mot* Retenue(int jeton, const char* forme) const
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && m->DonneForme() != nullptr && std::strcmp(m->DonneForme(), forme) == 0) return m;
        return nullptr;
    }
    static std::vector<std::pair<int, std::string>> Detections(const Mot* mot)
    {
        return detections_essai::Detections(mot);
    }
    // The detections 385 to 392 of every reading of the sentence.
    int DetectionsDesSignes() const
    {
        int n = 0;
        for (int t = 0; t < cellule->monNbJetons; ++t)
            for (Mot* m : Lectures(t))
                for (const auto& d : Detections(m)) n += d.first >= 385 && d.first <= 392 ? 1 : 0;
        return n;
    }
    // The straight or curly sign replaced at the token: eliminated with code
    // 1, the reading of the form in its place carrying one detection.
    void VerifieRemplace(int jeton, const char* forme, int numero, const std::string& message, bool ouvrant)
    {
        ASSERT_GE(jeton, 0) << forme;
        Mot* corrige = Retenue(jeton, forme);
        ASSERT_NE(corrige, nullptr) << forme;
        EXPECT_EQ(corrige->EstOuvrant(), ouvrant) << forme;
        EXPECT_EQ(Detections(corrige), (std::vector<std::pair<int, std::string>>{{numero, message}})) << forme;
        int remplaces = 0;
        for (Mot* m : Lectures(jeton)) remplaces += m->DonneEtatElimination() == 1 ? 1 : 0;
        EXPECT_EQ(remplaces, 1) << forme;
    }
};

TEST_F(VerificationLocaleReel, StraightQuotesBecomeGuillemets)
{
    AnalyseApparie("Il a dit \"bonjour\" à Marie."_mr);
    const int ouvrant = Jeton("\"");
    const int fermant = Jeton("\"", 1);
    ASSERT_GE(fermant, 0);
    EXPECT_EQ(cellule->mesJetons[ouvrant].DonneImbrication(), 1);
    EXPECT_EQ(cellule->mesJetons[ouvrant].DonneEtatPaire(), JetonPhrase::kPartenaireIci);
    EXPECT_EQ(cellule->mesJetons[ouvrant].DonnePartenaire(), fermant);
    VerifieRemplace(ouvrant, "\xC7", 392, kPremierRang, true);
    VerifieRemplace(fermant, "\xC8", 392, kPremierRang, false);
}

TEST_F(VerificationLocaleReel, SecondRankParenthesesBecomeBrackets)
{
    AnalyseApparie("Il est venu (avec Marie (sa sœur)) hier."_mr);
    const std::string crochet =
        "Une parenthèse de deuxième rang doit être remplacée par un crochet. Si ce n’est pas une parenthèse de "
        "deuxième rang, vérifiez que toutes les parenthèses ouvrantes qui précèdent sont refermées."_mr;
    VerifieRemplace(Jeton("(", 1), "[", 390, crochet, true);
    VerifieRemplace(Jeton(")"), "]", 390, crochet, false);
    for (int t : {Jeton("("), Jeton(")", 1)}) {
        for (Mot* m : Lectures(t)) {
            EXPECT_TRUE(Detections(m).empty());
            EXPECT_NE(m->DonneEtatElimination(), 1);
        }
    }
    EXPECT_EQ(DetectionsDesSignes(), 2);
}

TEST_F(VerificationLocaleReel, AnUnclosedParenthesisIsReported)
{
    AnalyseApparie("Il est parti (sans rien dire.");
    Mot* parenthese = Retenue(Jeton("("), "(");
    ASSERT_NE(parenthese, nullptr);
    EXPECT_TRUE(parenthese->EstOuvrant());
    EXPECT_EQ(
        Detections(parenthese),
        (std::vector<std::pair<int, std::string>>{{388, "La parenthèse ouvrante ne semble pas être refermée."_mr}}));
    EXPECT_EQ(DetectionsDesSignes(), 1);
}

TEST_F(VerificationLocaleReel, CorrectTypographyIsLeftAlone)
{
    for (const char* texte : {"Il a dit « bonjour » à Marie."_mr, "Elle a répondu : « Il m’a dit “non” hier. »"_mr,
                              "Il est venu (avec Marie) hier."}) {
        AnalyseApparie(texte);
        EXPECT_EQ(DetectionsDesSignes(), 0) << texte;
        for (int t = 0; t < cellule->monNbJetons; ++t)
            for (Mot* m : Lectures(t)) {
                if (m->DonneCategorie() >= 176 && m->DonneCategorie() <= 179) {
                    EXPECT_NE(m->DonneEtatElimination(), 1) << texte << " " << t;
                }
            }
    }
    // The guillemets open and close by their lexeme.
    AnalyseApparie("Il a dit « bonjour » à Marie."_mr);
    ASSERT_NE(Retenue(Jeton("\xC7"), "\xC7"), nullptr);
    EXPECT_TRUE(Retenue(Jeton("\xC7"), "\xC7")->EstOuvrant());
    ASSERT_NE(Retenue(Jeton("\xC8"), "\xC8"), nullptr);
    EXPECT_FALSE(Retenue(Jeton("\xC8"), "\xC8")->EstOuvrant());
}

TEST_F(VerificationLocaleReel, DashesOpenThenClose)
{
    AnalyseApparie("Le train – qui était en retard – est arrivé."_mr);
    Mot* premier = Retenue(Jeton("\xD0"), "\xD0");
    Mot* second = Retenue(Jeton("\xD0", 1), "\xD0");
    ASSERT_NE(premier, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(premier->DonneCategorie(), 188);
    EXPECT_TRUE(premier->EstOuvrant());
    EXPECT_FALSE(second->EstOuvrant());
    EXPECT_EQ(DetectionsDesSignes(), 0);
    EXPECT_TRUE(Detections(premier).empty());
    EXPECT_TRUE(Detections(second).empty());
}

// The typographic apostrophe is also a quote sign: the words written with
// it (and with the straight one) have the readings they have without the
// checks of the positions, none replaced. (The selection rules may still
// set readings aside or weigh them: the elided determiner before a noun
// loses its pronoun reading, below.)
TEST_F(VerificationLocaleReel, WordsWithAnApostropheKeepTheirReadings)
{
    // Token, end, category, lexeme, replaced.
    using Lecture = std::tuple<int, int, uint16_t, int32_t, bool>;
    const auto apostrophe = [this](int jeton) {
        const std::string texte(analex->DonneTexteJeton(jeton), static_cast<std::size_t>(analex->LongueurJeton(jeton)));
        return texte.find_first_of("'\xD5") != std::string::npos;
    };
    const auto lectures = [&] {
        std::vector<Lecture> v;
        for (int t = 0; t < cellule->monNbJetons; ++t)
            for (Mot* m : Lectures(t)) {
                bool ecrite = false;
                for (int j = t; j < m->DonneFin(); ++j) ecrite = ecrite || apostrophe(j);
                if (ecrite)
                    v.emplace_back(t, m->DonneFin(), m->DonneCategorie(), m->DonneNoLexie(),
                                   m->DonneEtatElimination() == 1);
            }
        return v;
    };
    static SansVerification sans;
    ServicesEtapesAnalex* avec = DonneServicesEtapesAnalex();
    for (const char* texte : {"Il m’a dit non."_mr, "Il voit l’arbre."_mr, "Il voit l'arbre.", "Il m'a vu."}) {
        InstalleServicesEtapesAnalex(&sans);
        AnalyseApparie(texte);
        const std::vector<Lecture> sansVerification = lectures();
        InstalleServicesEtapesAnalex(avec);
        AnalyseApparie(texte);
        EXPECT_FALSE(sansVerification.empty()) << texte;
        EXPECT_EQ(lectures(), sansVerification) << texte;
        EXPECT_EQ(DetectionsDesSignes(), 0) << texte;
    }
    // «l'» before the noun: a determiner, its pronoun reading set aside
    // (after «veut», which has no imperative reading, neither its own nor a
    // variant one: after the imperative variant of «voit» the pronoun may
    // stand).
    AnalyseApparie("Il veut l'arbre.");
    bool determinant = false;
    for (Mot* m : Lectures(2)) {
        if (m->DonneCategorie() == 53) determinant = m->DonneEtatElimination() == 0;
        if (m->DonneCategorie() == 148) {
            EXPECT_EQ(m->DonneEtatElimination(), 2);
        }
    }
    EXPECT_TRUE(determinant);
}

}  // namespace
