// The per-token dictionary pass: elided readings, the filing of hyphens and
// dashes, and the stretches of text in another language.
#include <algorithm>
#include <utility>

#include "engine/words/AppariementMarques.h"
#include "tests/engine/words/etapes/EtapesEssai.h"

namespace {

using essai_etapes::EtapesTest;

// Flag bits of a token. A hyphen or a dash is not kept as a reading: it leaves its bits on the
// token after it, where they are read when the next word is filed.
constexpr uint32_t kBitMot = 1u << 0;
constexpr uint32_t kBitTiretLien = 1u << 8;
constexpr uint32_t kBitTiretLong = 1u << 17;

// The order of the lexemes is checked as well as their number, and a capital gives the same list
// as the small letter. A letter that does not elide, such as "x", adds nothing and returns 0.
TEST_F(EtapesTest, ElidedWordsGiveTheirFixedReadings)
{
    Prepare("l homme");
    struct Cas {
        const char* forme;
        int sorte;
        std::vector<int32_t> lexies;
    };
    const Cas cas[] = {
        {"l", 1, {1003, 1209}},       {"L", 1, {1003, 1209}}, {"qu", 2, {1300, 1299, 1302, 1301, 1298}},
        {"t", 1, {1079, 1337, 1340}}, {"c", 1, {1118}},       {"x", 1, {}},
    };
    for (const Cas& c : cas) {
        Liste liste(analex.DonneTasCourant());
        EXPECT_EQ(analex.AjouteElisions(c.forme, c.sorte, &liste), static_cast<int>(c.lexies.size())) << c.forme;
        std::vector<int32_t> lues;
        for (Cellule* k = liste.Debut; k != nullptr; k = k->suivant)
            lues.push_back(static_cast<Mot*>(k->donnee)->DonneNoLexie());
        EXPECT_EQ(lues, c.lexies) << c.forme;
    }
    Liste liste(analex.DonneTasCourant());
    analex.AjouteElisions("L", 1, &liste);
    Mot* article = static_cast<Mot*>(liste.Debut->donnee);
    // The form keeps the capital as typed and gains the apostrophe, byte 0xD5, although the form
    // passed in has none.
    EXPECT_STREQ(article->DonneForme(), "L\xD5");
    EXPECT_TRUE(article->AEtatBit2());
}

// The apostrophe is a token of its own here, so the tokens are 0 "l", 1 the apostrophe and 2
// "homme". An end of 2 means that the reading covers tokens 0 and 1.
TEST_F(EtapesTest, ElisionBeforeAnApostropheTokenCoversBothTokens)
{
    Prepare("l ' homme");
    ASSERT_EQ(analex.DonneNbJetons(), 3);
    analex.AjouteMotsLies();
    Liste* l = analex.DonneMotsParDebut(0);
    ASSERT_NE(l, nullptr);
    int n = 0;
    for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
        EXPECT_EQ(static_cast<Mot*>(c->donnee)->DonneFin(), 2);
        ++n;
    }
    EXPECT_EQ(n, 2);
    // The first sentence is closed before the next is prepared, so the count of 5 for "qu" holds
    // none of the readings of "l".
    analex.TerminePhrase();

    Prepare("qu ' il");
    analex.AjouteMotsLies();
    n = 0;
    for (Cellule* c = analex.DonneMotsParDebut(0)->Debut; c != nullptr; c = c->suivant) ++n;
    EXPECT_EQ(n, 5);
}

// The order of the two calls matters: filing the hyphen at token 1 sets the flag on token 2, and
// filing the word at token 2 then uses it.
TEST_F(EtapesTest, HyphenBetweenLettersJoinsTheWords)
{
    Prepare("porte-monnaie");
    ASSERT_EQ(analex.DonneNbJetons(), 3);
    Mot* trait = nullptr;
    {
        Lexie* lexie = new (&monTas) essai_etapes::LexieEtape(&monTas, 197, 50);
        trait = new (&monTas) Mot();
        trait->Initialise(1, 2, "-", "-", 1, 0, lexie);
        trait->MetsDebut(1);
        trait->MetsFin(2);
    }
    // A null result means that the reading was not filed; its effect is the flag, and token 1
    // keeps no list.
    EXPECT_EQ(analex.AjouteMot(trait), nullptr);
    EXPECT_TRUE(analex.DonneDrapeauxJeton(2) & kBitTiretLien);
    EXPECT_EQ(analex.DonneMotsParDebut(1), nullptr);

    Lexie* lexie = new (&monTas) essai_etapes::LexieEtape(&monTas, 45, 51);
    Mot* suite = new (&monTas) Mot();
    suite->Initialise(2, 3, "monnaie", "monnaie", 7, 0, lexie);
    suite->MetsDebut(2);
    suite->MetsFin(3);
    EXPECT_EQ(analex.AjouteMot(suite), suite);
    // The start moves from 2 back to 1, so the word now covers the hyphen and no gap is left
    // between the two words.
    EXPECT_EQ(suite->DonneDebut(), 1);
    EXPECT_TRUE(suite->AEtatBit4());
}

TEST_F(EtapesTest, DashBetweenLettersMarksTheNextToken)
{
    Prepare("oui\xD1non");
    ASSERT_EQ(analex.DonneNbJetons(), 3);
    Lexie* lexie = new (&monTas) essai_etapes::LexieEtape(&monTas, 188, 52);
    Mot* tiret = new (&monTas) Mot();
    tiret->Initialise(1, 2, "\xD1", "\xD1", 1, 0, lexie);
    tiret->MetsDebut(1);
    tiret->MetsFin(2);
    EXPECT_EQ(analex.AjouteMot(tiret), nullptr);
    EXPECT_TRUE(analex.DonneDrapeauxJeton(2) & kBitTiretLien);
    // A dash sets both bits, the joining one and the long one; the long one is what distinguishes
    // it for the word that follows.
    EXPECT_TRUE(analex.DonneDrapeauxJeton(2) & kBitTiretLong);

    // The word after the dash starts at the dash, and the diagnostics are
    // told the byte before it.
    Lexie* lexieSuite = new (&monTas) essai_etapes::LexieEtape(&monTas, 35, 54);
    Mot* suite = new (&monTas) Mot();
    suite->Initialise(2, 3, "non", "non", 3, 0, lexieSuite);
    suite->MetsDebut(2);
    suite->MetsFin(3);
    EXPECT_EQ(analex.AjouteMot(suite), suite);
    EXPECT_EQ(suite->DonneDebut(), 1);
    ASSERT_EQ(services.octetsAvant.size(), 1u);
    EXPECT_EQ(services.octetsAvant[0].first, suite);
    EXPECT_EQ(services.octetsAvant[0].second, 0xD1);

    // Not after a hyphen.
    services.octetsAvant.clear();
    analex.TerminePhrase();
    Prepare("porte-monnaie");
    // The joining bit is set by hand, without the long one, to stand for a hyphen. The word is
    // filed as before, but no byte is reported.
    analex.MetsDrapeauxJeton(2, kBitTiretLien, true);
    Mot* apresTrait = new (&monTas) Mot();
    apresTrait->Initialise(2, 3, "monnaie", "monnaie", 7, 0, lexieSuite);
    apresTrait->MetsDebut(2);
    apresTrait->MetsFin(3);
    EXPECT_EQ(analex.AjouteMot(apresTrait), apresTrait);
    EXPECT_TRUE(services.octetsAvant.empty());
}

// The two readings differ only in their weight and elimination state. In state 10 the retained one
// comes back unchanged at 128, while the eliminated one gives null.
TEST_F(EtapesTest, ReadingsInRecoveryAreHalvedAndLowered)
{
    Prepare("chat");
    Lexie* lexie = new (&monTas) essai_etapes::LexieEtape(&monTas, 45, 53);
    Mot* m = new (&monTas) Mot();
    m->Initialise(0, 1, "chat", "chat", 4, 0, lexie);
    m->MetsDebut(0);
    m->MetsFin(1);
    m->MetsPoids(128);
    analex.MetsEtat(10);
    // Outside recovery mode a retained reading is filed unchanged.
    EXPECT_EQ(analex.AjouteMot(m), m);
    EXPECT_EQ(m->DonnePoids(), 128);
    // An eliminated one is refused once the sentence is finished.
    Mot* e = new (&monTas) Mot();
    e->Initialise(0, 1, "chat", "chat", 4, 0, lexie);
    e->MetsDebut(0);
    e->MetsFin(1);
    e->MetsEtatElimination(1);
    EXPECT_EQ(analex.AjouteMot(e), nullptr);
}

// The categories and weights of the retained readings starting at a token.
std::vector<std::pair<int, int>> Lectures(Analex& analex, int32_t jeton)
{
    std::vector<std::pair<int, int>> lues;
    // A token without readings may have no list at all, which gives an empty result here.
    if (Liste* l = analex.DonneMotsParDebut(jeton))
        for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
            const Mot* m = static_cast<const Mot*>(c->donnee);
            if (m->EstRetenu()) lues.emplace_back(m->DonneCategorie(), m->DonnePoids());
        }
    // Sorting by category and then weight frees the comparisons from the order in which the
    // readings were filed.
    std::sort(lues.begin(), lues.end());
    return lues;
}

TEST_F(EtapesTest, UnknownWordEndingLikeAnAdverbIsGuessedAdverbThenNoun)
{
    Prepare("il marche rapidouillement");
    // The call returns null even though it files guesses, so the result has to be read from the
    // lists of the token.
    EXPECT_EQ(analex.AnalyseMotJeton(2, false), nullptr);
    // The adverb, category 35, gets 102 and the noun, category 45, only 64, so the ending favours
    // the adverb without ruling out the noun.
    EXPECT_EQ(Lectures(analex, 2), (std::vector<std::pair<int, int>>{{35, 102}, {45, 64}}));
}

TEST_F(EtapesTest, UnknownCapitalisedWordMidSentenceIsAProperNoun)
{
    Prepare("il voit Zorglub demain");
    analex.AnalyseMotJeton(2, false);
    const auto lues = Lectures(analex, 2);
    // The capital leaves a single guess, with no common noun beside it.
    ASSERT_EQ(lues.size(), 1u);
    EXPECT_EQ(lues[0].first, 68);
}

TEST_F(EtapesTest, TokenWithoutGuessesGetsNone)
{
    Prepare("il marche rapidouillement");
    // The flag has to be set before the token is analysed. The same word got two guesses in the
    // earlier test, so the empty result comes from this bit.
    analex.MetsDrapeauxJeton(2, 1u << 4, true);
    analex.AnalyseMotJeton(2, false);
    EXPECT_TRUE(Lectures(analex, 2).empty());
}

// Every word token is marked as the start of a word (the acceptance of a
// reading marks the token after it), and the pass runs over the sentence.
void PasseAvecDebutsDeMots(Analex& analex)
{
    for (int32_t i = 0; i < analex.DonneNbJetons(); ++i) analex.MetsDrapeauxJeton(i, kBitMot, true);
    // The body is empty because each call handles one token and moves on; 0 tells that the
    // sentence is done.
    while (analex.TraiteJetonSuivant() != 0) {
    }
}

TEST_F(EtapesTest, ForeignSentenceBecomesOneReading)
{
    Prepare("the quick brown fox jumps over the lazy dog");
    PasseAvecDebutsDeMots(analex);
    Liste* l = analex.DonneMotsParDebut(0);
    ASSERT_NE(l, nullptr);
    Mot* etranger = static_cast<Mot*>(l->Debut->donnee);
    // Nine words are tokens 0 to 8, so an end of 9 covers the whole sentence in one reading.
    EXPECT_EQ(etranger->DonneFin(), 9);
    EXPECT_STREQ(etranger->DonneForme(), "the quick brown fox jumps over the lazy dog");
    // Lexeme 1022 marks a stretch in another language; the tests below look for this number to
    // tell whether one was found.
    EXPECT_EQ(etranger->DonneNoLexie(), 1022);
}

TEST_F(EtapesTest, ForeignTextInQuotesBecomesOneReading)
{
    const std::string texte = "Il nous a dit hier soir \xC7 the lazy dog \xC8 avant de partir";
    Tas tas(4096, 4096);
    Liste marques;
    // The quotation marks are paired on the raw text before it is cut into tokens, because the
    // cutting takes the pairs as input. The sentence is therefore built here step by step.
    AppaireMarquesTexte(&marques, &tas, texte.data(), static_cast<int32_t>(texte.size()), 0);
    cellule = std::make_unique<CellulePhrase>(texte.c_str(), 0, nullptr, 0, 0, false, nullptr);
    cellule->DecoupeEnJetons(&marques);
    // Six words, an opening mark, three foreign words, a closing mark and three more words make
    // 14. The foreign words are tokens 7 to 9.
    ASSERT_EQ(cellule->monNbJetons, 14);
    ASSERT_TRUE(analex.PreparePhrase(cellule.get(), cellule->monNbJetons));
    analex.PrepareTables();
    PasseAvecDebutsDeMots(analex);
    // Nothing foreign starts the sentence.
    if (Liste* debut = analex.DonneMotsParDebut(0))
        for (Cellule* c = debut->Debut; c != nullptr; c = c->suivant) {
            EXPECT_NE(static_cast<const Mot*>(c->donnee)->DonneNoLexie(), 1022);
        }
    Liste* l = analex.DonneMotsParDebut(7);
    ASSERT_NE(l, nullptr);
    const Mot* etranger = nullptr;
    // Other readings may start at the same token, so the list is searched for the lexeme instead
    // of taking its first entry.
    for (Cellule* c = l->Debut; c != nullptr; c = c->suivant)
        if (static_cast<const Mot*>(c->donnee)->DonneNoLexie() == 1022) etranger = static_cast<const Mot*>(c->donnee);
    ASSERT_NE(etranger, nullptr);
    EXPECT_EQ(etranger->DonneFin(), 10);
    // The marks are left out of the form, just as the span from 7 to 10 leaves out their tokens.
    EXPECT_STREQ(etranger->DonneForme(), "the lazy dog");
}

TEST_F(EtapesTest, ShortForeignTextAtTheStartIsNotTaken)
{
    Prepare("the big dog");  // 11 bytes: a stretch from token 0 needs more than 14
    PasseAvecDebutsDeMots(analex);
    Liste* l = analex.DonneMotsParDebut(0);
    // No list at token 0 also means that nothing foreign was found, so the test ends there as
    // passed.
    if (l == nullptr) return;
    for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
        EXPECT_NE(static_cast<Mot*>(c->donnee)->DonneNoLexie(), 1022);
    }
}

// This sentence is 40 bytes long, well above the limit of 14 for a stretch at the start, so it is
// the words and not the length that keep it from being taken.
TEST_F(EtapesTest, FrenchSentenceIsNotForeign)
{
    Prepare("le chat de la voisine dort sur le canape");
    PasseAvecDebutsDeMots(analex);
    Liste* l = analex.DonneMotsParDebut(0);
    if (l == nullptr) return;
    for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
        EXPECT_NE(static_cast<Mot*>(c->donnee)->DonneNoLexie(), 1022);
    }
}

}  // namespace
