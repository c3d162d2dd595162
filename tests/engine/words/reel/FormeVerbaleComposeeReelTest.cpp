// The verb of an expression written for a person with its pronouns and
// negation, on verbs of the lexicon compiled from the dictionary: the order
// of the pronouns before the verb and after an affirmative imperative, the
// elisions, the negation, the imperative in «s» before «y», the given form
// when the conjugation gives none, and a text that does not fit. Skipped
// without the compiled lexicon.

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/words/Analex.h"
#include "engine/words/FormeVerbaleComposee.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

using namespace forme_verbale;

class FormeVerbaleComposeeReel : public essai_reel::PhraseReelEssai {
protected:
    // The retained reading of the form of the category, analysed alone.
    Mot* Lecture(const char* forme, uint16_t categorie)
    {
        Liste* l = analex->AnalyseForme(forme, static_cast<int>(std::char_traits<char>::length(forme)), false, false,
                                        true, false, false, false, 0, analex->DonneTasRequetes(), nullptr, 0);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            auto* m = static_cast<Mot*>(c->donnee);
            if (m != nullptr && m->EstRetenu() && m->DonneCategorie() == categorie) return m;
        }
        return nullptr;
    }
    std::string Compose(Mot* mot, const char* forme, int32_t personne, uint32_t drapeaux, int32_t capacite = 200)
    {
        char sortie[200] = "xxx";
        int32_t longueur = -1;
        ComposeFormeVerbale(personne, drapeaux, mot != nullptr ? mot->DonneNoLexie() : 0, 0, mot, forme,
                            static_cast<int32_t>(std::char_traits<char>::length(forme)), sortie, capacite, &longueur,
                            analex.get());
        EXPECT_EQ(longueur, static_cast<int32_t>(std::char_traits<char>::length(sortie)));
        return sortie;
    }
};

TEST_F(FormeVerbaleComposeeReel, PronounsNegationAndImperatives)
{
    Mot* donner = Lecture("donner", 151);
    Mot* aller = Lecture("aller", 151);
    Mot* aimer = Lecture("aimer", 151);
    ASSERT_NE(donner, nullptr);
    ASSERT_NE(aller, nullptr);
    ASSERT_NE(aimer, nullptr);
    const struct {
        Mot* mot;
        const char* forme;
        int32_t personne;
        uint32_t drapeaux;
        std::string attendu;
    } cas[] = {
        {donner, "donner", 48, kLe | kReflechi, "donne-le-toi"},
        {donner, "donner", 48, kEn | kReflechi,
         "donne-t\xD5"
         "en"},
        {donner, "donner", 48, kLa, "donne-la"},
        {donner, "donner", 50, kLe | kReflechi, "donnez-le-vous"},
        {aller, "aller", 48, kY, "vas-y"},
        {aller, "aller", 48, kY | kEn, "vas-yen"},
        {aimer, "aimer", 0, kNe | kPas | kLe,
         "ne l\xD5"
         "aime pas"},
        {aimer, "aimer", 0, kNe | kPlus,
         "n\xD5"
         "aime plus"},
        {aimer, "aimer", 0, kReflechi | kEn,
         "m\xD5"
         "en aime"},
        {donner, "donner", 2, kReflechi | kLe | kNe | kRien, "ne se le donne rien"},
        {donner, "donner", 48, kNe | kPas | kLe, "ne le donne pas"},
        {donner, "donner", 45, 0,
         "donn\x8E"
         "e"},
        {donner, "donner", 45, kLe, ""},
        {donner, "donner", 44, kNe, ""},
    };
    for (const auto& c : cas) EXPECT_EQ(Compose(c.mot, c.forme, c.personne, c.drapeaux), c.attendu) << c.attendu;
}

// Without a word the reading comes from the form and the lexeme number; a
// word that is no verb keeps the given form; a text that does not fit is
// not written.
TEST_F(FormeVerbaleComposeeReel, GivenFormAndBoundedBuffer)
{
    Mot* donner = Lecture("donner", 151);
    ASSERT_NE(donner, nullptr);
    char sortie[200];
    int32_t longueur = -1;
    ComposeFormeVerbale(48, kLe | kReflechi, donner->DonneNoLexie(), 0, nullptr, "donner", 6, sortie, sizeof sortie,
                        &longueur, analex.get());
    EXPECT_EQ(std::string(sortie), "donne-le-toi");
    Mot* nom = Lecture("table", 45);
    ASSERT_NE(nom, nullptr);
    EXPECT_EQ(Compose(nom, "table", 0, kNe | kPas), "ne table pas");
    EXPECT_EQ(Compose(donner, "donner", 48, kLe | kReflechi, 12), "");
    EXPECT_EQ(Compose(donner, "donner", 48, kLe | kReflechi, 13), "donne-le-toi");
    ComposeFormeVerbale(0, 0, 0, 0, nullptr, nullptr, 0, nullptr, 0, &longueur, nullptr);
    EXPECT_EQ(longueur, 0);
}

TEST(IndexPersonnePronom, PersonCodes)
{
    const std::pair<int32_t, int> cas[] = {{0, 0},  {5, 5},  {7, 1},  {41, 5}, {42, 2}, {45, 2}, {46, 5},
                                           {47, 5}, {48, 1}, {49, 3}, {50, 4}, {51, 3}, {-1, 0}};
    for (const auto& [code, index] : cas) EXPECT_EQ(IndexPersonnePronom(code), index) << code;
}

}  // namespace
