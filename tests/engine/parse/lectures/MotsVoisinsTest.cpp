// The word tests over the readings next to a word, on readings filed in a
// lexical analyser's lists: commas, parentheses and dashes before a word, a
// comma with nothing after it, other readings at a token, locutions that
// the next reading completes, searches that start again from the reading
// they found, and the noun without a determiner.

#include <gtest/gtest.h>

#include <vector>

#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/VoisinsEtVariantes.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"

namespace {

// A reading filed in the lists, with its known lexeme and its masks.
using MotVoisin = MotMasquesLu;

using Voisins = FrontieresEssai;

// A comma, a parenthesis and a dash before a word, a comma with nothing
// after it, and the first word of the sentence.
TEST_F(Voisins, CommasParenthesesAndDashesAroundAWord)
{
    Mot* je = Lu(146, 0, 1, "je");
    Mot* virgule = Lu(184, 1, 2, ",");
    Mot* elle = Lu(146, 2, 3, "elle");
    Mot* fin = Lu(184, 4, 5, ",");
    EXPECT_FALSE(MotPrecedeDeVirguleParentheseOuTiret(je));
    EXPECT_TRUE(MotPrecedeDeVirguleParentheseOuTiret(elle));
    EXPECT_FALSE(MotPrecedeDeVirguleParentheseOuTiret(virgule));
    EXPECT_TRUE(MotEnDebutOuApresVirgule(elle));
    EXPECT_FALSE(MotEnDebutOuApresVirgule(virgule));
    // A comma that ends the sentence has no reading after it.
    EXPECT_TRUE(MotEstVirguleSansMotSuivant(fin));
    EXPECT_FALSE(MotEstVirguleSansMotSuivant(virgule));
    EXPECT_FALSE(MotEstVirguleSansMotSuivant(elle));
    EXPECT_FALSE(MotEstVirguleSansMotSuivant(nullptr));
    EXPECT_FALSE(MotPrecedeDeVirguleParentheseOuTiret(nullptr));
    // An opening parenthesis, then a dash.
    Mot* parenthese = Lu(179, 3, 4, "(");
    Mot* tiret = Lu(188, 3, 4, "-");
    (void)parenthese;
    (void)tiret;
    EXPECT_TRUE(MotPrecedeDeVirguleParentheseOuTiret(fin));
}

TEST_F(Voisins, OtherReadingsAtTheSameToken)
{
    Mot* seul = Lu(68, 0, 1, "Paris");
    Mot* nom = Lu(45, 1, 2, "marche");
    Mot* verbe = Lu(151, 1, 2, "marche");
    Mot* conjonction = Lu(172, 1, 2, "marche");
    EXPECT_TRUE(MotSansAutreLectureAuMemeJeton(seul));
    EXPECT_FALSE(MotSansAutreLectureAuMemeJeton(nom));
    EXPECT_TRUE(MotALectureDeCategorie172(nom));
    EXPECT_TRUE(MotALectureDeCategorie172(verbe));
    EXPECT_FALSE(MotALectureDeCategorie172(conjonction));
    EXPECT_FALSE(MotALectureDeCategorie172(seul));
    EXPECT_FALSE(MotSansAutreLectureAuMemeJeton(nullptr));
}

// The locution's first word by its category, and the word that completes it.
TEST_F(Voisins, LocutionsCompletedByTheNextReading)
{
    struct Cas {
        uint16_t categorie, suivant;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {12, 5, true},   {13, 5, true},    {12, 6, false},  {14, 6, true},  {15, 6, true},  {14, 5, false},
        {10, 171, true}, {10, 170, false}, {17, 170, true}, {11, 5, false}, {45, 5, false},
    };
    for (const Cas& c : cas) {
        // A new sentence for every case.
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
        Mot* premier = Lu(c.categorie, 0, 1, "grace");
        Lu(c.suivant, 1, 2, "a");
        EXPECT_EQ(SuiviDePrepositionSelonLocution(c.categorie, premier), c.attendu) << c.categorie << " " << c.suivant;
        EXPECT_EQ(MotEstDebutDeLocutionComplete(premier), c.attendu) << c.categorie << " " << c.suivant;
    }
    EXPECT_FALSE(SuiviDePrepositionSelonLocution(12, nullptr));
    EXPECT_FALSE(MotEstDebutDeLocutionComplete(nullptr));
}

TEST_F(Voisins, SecondSearchFromTheReadingFound)
{
    // "nous" then a first person plural verb two tokens after the word.
    Mot* mot = Lu(45, 0, 1, "alors");
    auto* pronom = Lu<MotVoisin>(146, 1, 2, "nous");
    pronom->personnes = 1;
    auto* verbe = Lu<MotVoisin>(151, 2, 3, "allons");
    verbe->personnes = 1;
    verbe->nombre = 2;
    EXPECT_TRUE(MotSuiviDeVerbePremierePersonnePluriel(mot));
    EXPECT_TRUE(MotSuiviDeVerbePremierePersonnePluriel(pronom));
    verbe->nombre = 1;
    EXPECT_FALSE(MotSuiviDeVerbePremierePersonnePluriel(mot));
    // A reading of traits 1280 and 1289 preceded by a pronoun 148.
    Lu(148, 2, 3, "le");
    Lu(45, 3, 4, "tel", {TraitLexie{0, 1280}, TraitLexie{0, 1289}});
    Mot* apres = Lu(45, 4, 5, "mot");
    EXPECT_TRUE(MotApresTrait1280Et1289PuisPronom148(apres));
    EXPECT_FALSE(MotApresTrait1280Et1289PuisPronom148(verbe));
    EXPECT_FALSE(MotApresTrait1280Et1289PuisPronom148(nullptr));
}

TEST_F(Voisins, NounsWithoutADeterminer)
{
    Mot* le = Lu(53, 0, 1, "le");
    Mot* chat = Lu(45, 1, 2, "chat");
    Mot* paris = Lu(45, 2, 3, "paris");
    Mot* rare = Lu(45, 3, 4, "ours", {TraitLexie{0, 2020}});
    (void)le;
    EXPECT_FALSE(MotEstNomSansDeterminant(chat));
    EXPECT_TRUE(MotEstNomSansDeterminant(paris));
    EXPECT_FALSE(MotEstNomSansDeterminant(rare));
    EXPECT_FALSE(MotEstNomSansDeterminant(le));
    EXPECT_FALSE(MotEstNomSansDeterminant(nullptr));
    // A conjunction 17 over the same span and a subordinating conjunction 170
    // after it.
    auto* x = Lu(45, 4, 5, "tant");
    EXPECT_TRUE(MotEstNomSansDeterminant(x));
    Lu(17, 4, 5, "tant");
    EXPECT_TRUE(MotEstNomSansDeterminant(x));
}

TEST_F(Voisins, NounsWithoutADeterminerBeforeAConjunction)
{
    Mot* nom = Lu(45, 0, 1, "tant");
    Lu(17, 0, 1, "tant");
    Lu(170, 1, 2, "que");
    EXPECT_FALSE(MotEstNomSansDeterminant(nom));
}

}  // namespace

namespace {

// The pre-parse tests that ask about another reading over the word's
// tokens, at its token, or the reading before or after it.
TEST_F(Voisins, PreParseTestsOnOtherReadingsAndNeighbours)
{
    // "marchant": a masculine singular noun with a present participle at the
    // same token.
    auto* nom = Lu<MotVoisin>(45, 0, 1, "marchant");
    nom->genre = 1;
    nom->nombre = 1;
    auto* participe = Lu<MotVoisin>(151, 0, 1, "marchant");
    participe->modes = 32;
    EXPECT_TRUE(MotEstNomMasculinSingulierNonRareAvecParticipePresent(nom));
    EXPECT_TRUE(MotEstNomOuAdjectifMasculinAvecLectureParticipePresent(nom));
    EXPECT_TRUE(MotEstVerbeOuParticipeFrequentAvecNom(participe));
    EXPECT_FALSE(MotEstVerbeOuParticipeFrequentAvecNom(nom));
    participe->modes = 16;
    EXPECT_FALSE(MotEstNomMasculinSingulierNonRareAvecParticipePresent(nom));
    // An infinitive after a personal pronoun.
    auto* pronom = Lu<MotVoisin>(150, 1, 2, "le");
    auto* infinitif = Lu<MotVoisin>(151, 2, 3, "voir");
    infinitif->modes = 16;
    EXPECT_TRUE(MotEstInfinitifHorsSorteOuPronomSuivi(pronom));
    EXPECT_TRUE(MotEstInfinitifHorsSorteOuPronomSuivi(infinitif));
    EXPECT_FALSE(MotEstInfinitifHorsSorteOuPronomSuivi(nom));
    // A prefix before a verb.
    Mot* prefixe = Lu(2, 1, 2, "re");
    EXPECT_TRUE(MotEstPronomVerbeOuPrefixeSuiviVerbe(prefixe));
    EXPECT_FALSE(MotEstPronomVerbeOuPrefixeSuiviVerbe(Lu(2, 3, 4, "re")));
    // A masculine determiner before an opening quote.
    auto* le = Lu<MotVoisin>(53, 3, 4, "le", {TraitLexie{0, 1066}});
    le->genre = 1;
    Mot* guillemet = Lu(176, 4, 5, "\xC7");
    EXPECT_TRUE(MotEstDeterminantMasculinOuPreposition(le));
    EXPECT_TRUE(MotEstGuillemetOuvrant(guillemet));
    EXPECT_TRUE(MotEstDeterminantMasculinOuApresGuillemet(guillemet));
    EXPECT_FALSE(MotEstDeterminantMasculinOuApresGuillemet(prefixe));
}

}  // namespace
