// The text a reading covers as written in its sentence, and the length of a
// token.
#include <string>

#include "tests/engine/words/constats/AnalexConstats.h"

using constats::AnalexConstats;

namespace {

class TexteMot : public AnalexConstats {
protected:
    static std::string Texte(const Mot* mot)
    {
        int32_t n = -1;
        const char* t = DonneTexteMot(mot, &n);
        return t != nullptr && n >= 0 ? std::string(t, static_cast<std::size_t>(n)) : std::string("<null>");
    }
};

TEST_F(TexteMot, ReadingTextIsTheSentenceAsWrittenOverItsTokens)
{
    Phrase("Nous  voyons Pierre ici.");
    // The written text, not the reading's form; the spaces inside a span are
    // those of the sentence.
    EXPECT_EQ(Texte(Lecture(45, 2, 3, "pierre")), "Pierre");
    EXPECT_EQ(Texte(Lecture(45, 0, 2, "nous voyons")), "Nous  voyons");
    EXPECT_EQ(Texte(Lecture(45, 2, 4, "x")), "Pierre ici");
    // A reading outside the sentence's tokens falls back to its form.
    EXPECT_EQ(Texte(Lecture(45, 7, 8, "ailleurs")), "ailleurs");
    int32_t n = 5;
    EXPECT_EQ(DonneTexteMot(nullptr, &n), nullptr);
    EXPECT_EQ(n, 0);
}

TEST_F(TexteMot, TokenLengthsAndTokensTheSentenceDoesNotHave)
{
    Phrase("Nous voyons Pierre ici.");
    const struct {
        int32_t jeton;
        int32_t longueur;
    } cas[] = {{0, 4}, {1, 6}, {2, 6}, {3, 3}, {4, 1}, {5, 0}, {-1, 0}, {1000, 0}};
    for (const auto& c : cas) EXPECT_EQ(DonneLongueurJeton(&analex, c.jeton), c.longueur) << c.jeton;
    EXPECT_EQ(DonneLongueurJeton(nullptr, 0), 0);
}

}  // namespace
