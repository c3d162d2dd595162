// The underline records of the corrector window: their state at birth, the
// setters that redraw, and the title and proposal lines with the
// characters a proposal drops or adds coloured.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/corrector/window/ListeFormatee.h"
#include "app/corrector/window/SouligneCocoa.h"
#include "app/corrector/window/UniChaineFormatee.h"
#include "platform/ui/TexteAttribue.h"

namespace {

UniChaine U(const char* t)
{
    return UniChaine(t, UniChaine::kCodageUTF8);
}

// The colour number of each character of a formatted text (0 none, -1 an
// other colour).
std::vector<int> Couleurs(const UniChaineFormatee& t)
{
    std::vector<int> v;
    // Held in a local so that the reference taken from it on the next line stays valid during the
    // loop.
    const auto chaine = t.DonneChaine();
    const std::string& s = chaine->Texte();
    for (long i = 0; i < static_cast<long>(s.size()); ++i) {
        // Skips the UTF-8 continuation bytes, so the result has one entry per character: an
        // accented letter stored in two bytes counts once.
        if ((static_cast<unsigned char>(s[static_cast<std::size_t>(i)]) & 0xC0) == 0x80) continue;
        const auto& c = chaine->AttributsA(i).Attributs().premierPlan;
        // Starts at -1 for a coloured character and is replaced when the colour matches one of the
        // numbers 0 to 4. A character explicitly given colour 0 therefore reads the same as one
        // with no colour.
        int n = c.has_value() ? -1 : 0;
        for (int k = 0; k <= 4 && c.has_value(); ++k)
            if (*c == UniChaineFormatee::DonneCouleur(k)) n = k;
        v.push_back(n);
    }
    return v;
}

bool Italique(const UniChaineFormatee& t)
{
    const auto chaine = t.DonneChaine();
    // Judges the whole text by its first character; a missing font counts as not italic.
    const auto& p = chaine->AttributsA(0).Attributs().police;
    return p.has_value() && p->italique;
}

// A record that counts its redraws.
class SouligneCompte : public SouligneCocoa {
public:
    using SouligneCocoa::SouligneCocoa;
    // Does not call the base version, so nothing is drawn: the count shows which setters ask for a
    // redraw.
    void Redessine() override { ++redessins; }
    int redessins = 0;
};

TEST(SouligneCocoa, ANewRecordIsListedAndErasedWithCountAndStateZero)
{
    // The arguments are the kind, the sentence and the index; the sentence may be null.
    const SouligneCocoa s(7, nullptr, 3);
    EXPECT_TRUE(s.EstListe());
    EXPECT_TRUE(s.EstEfface());
    EXPECT_FALSE(s.EstModifie());
    EXPECT_FALSE(s.EstSurligneTemporairement());
    EXPECT_EQ(s.DonneNbDetectionsMultiples(), 0u);
    EXPECT_EQ(s.DonneEtat(), 0);
    EXPECT_EQ(s.DonneSorte(), 7);
    EXPECT_EQ(s.DonneIndex(), 3);
    EXPECT_FALSE(s.DonneAccent());
}

TEST(SouligneCocoa, TheCurrentStateNeitherMarksNorRedrawsANewOneDoesBoth)
{
    SouligneCompte s(7, nullptr, 0);
    // 0 is already the state of a new record, so this assignment changes nothing.
    s.MetsEtat(0);
    EXPECT_FALSE(s.EstModifie());
    EXPECT_EQ(s.redessins, 0);
    s.MetsEtat(2);
    EXPECT_TRUE(s.EstModifie());
    EXPECT_EQ(s.redessins, 1);
    // Clears the mark left by the state change, so that the next check sees the effect of the
    // accent alone.
    s.OublieModification();
    // The accent redraws without marking; the list flags only store.
    s.MetsAccent(true);
    EXPECT_FALSE(s.EstModifie());
    EXPECT_EQ(s.redessins, 2);
    s.MetsListe(false);
    s.MetsNbDetectionsMultiples(4);
    // Still 2: neither of the two preceding setters asked for a redraw.
    EXPECT_EQ(s.redessins, 2);
    EXPECT_EQ(s.DonneNbDetectionsMultiples(), 4u);
}

TEST(SouligneCocoa, ARecordWithoutSentenceDrawsNothing)
{
    SouligneCocoa s(7, nullptr, 0);
    // Redrawing and erasing must both cope with the null sentence, and the message number and
    // category then read as 0.
    s.Redessine();
    s.Efface();
    EXPECT_TRUE(s.EstEfface());
    EXPECT_EQ(s.DonneNoMessage(), 0u);
    EXPECT_EQ(s.DonneCategorie(), 0u);
}

TEST(SouligneCocoa, OneProposalAlwaysMarksTheTitle)
{
    UniChaineFormatee titre;
    ListeFormatee liste;
    int preferee = -1;
    SouligneCocoa::TitreEtPropositions(7, U("abc"), {{U("ac"), U(""), false, false}}, titre, liste, preferee);
    // The proposal is not flagged as preferred, yet being the only one it is chosen and marks the
    // title.
    EXPECT_EQ(preferee, 0);
    ASSERT_EQ(liste.Grandeur(), 1);
    // «abc» → «ac»: the title's «b» is red.
    EXPECT_EQ(Couleurs(titre), (std::vector<int>{0, 2, 0}));
    EXPECT_EQ(Couleurs(liste.Premier()), (std::vector<int>{0, 0}));
}

TEST(SouligneCocoa, TwoProposalsNeitherPreferredLeaveTheTitleUnmarked)
{
    UniChaineFormatee titre;
    ListeFormatee liste;
    int preferee = -1;
    SouligneCocoa::TitreEtPropositions(7, U("abc"), {{U("ac"), U(""), false, false}, {U("ab"), U(""), false, false}},
                                       titre, liste, preferee);
    // With no flag set the index falls back to 0, but that fallback is not enough to mark the
    // title, which would show the differences of one proposal among several.
    EXPECT_EQ(preferee, 0);
    ASSERT_EQ(liste.Grandeur(), 2);
    EXPECT_EQ(Couleurs(titre), (std::vector<int>{0, 0, 0}));
}

TEST(SouligneCocoa, ThePreferredProposalMarksAndIsTheLastMarked)
{
    UniChaineFormatee titre;
    ListeFormatee liste;
    int preferee = -1;
    SouligneCocoa::TitreEtPropositions(7, U("abc"), {{U("xbc"), U(""), false, false}, {U("ab"), U(""), true, false}},
                                       titre, liste, preferee);
    EXPECT_EQ(preferee, 1);
    // Against "xbc" the title would have its first letter marked, against "ab" its last. Only the
    // last is coloured, so no trace of the first proposal remains.
    EXPECT_EQ(Couleurs(titre), (std::vector<int>{0, 0, 2}));
}

TEST(SouligneCocoa, AnInsertedLetterIsTheOnlyOneColouredInTheLine)
{
    // Colour 3 marks added characters, here in the middle, at the end and at the start. The last
    // case only removes letters: "19" and the final "e" are common to both texts, so its line
    // keeps no colour at all.
    const struct {
        const char* source;
        const char* proposition;
        std::vector<int> ligne;
    } cas[] = {
        {"abc", "abxc", {0, 0, 3, 0}},
        {"abc", "abcxy", {0, 0, 0, 3, 3}},
        {"abc", "xyabc", {3, 3, 0, 0, 0}},
        {"19ème", "19e", {0, 0, 0}},
    };
    for (const auto& c : cas) {
        UniChaineFormatee titre(U(c.source), 0, false);
        UniChaineFormatee ligne(U(c.proposition), 0, false);
        // The last argument is false, which leaves the title alone; only the proposal's line may
        // change.
        SouligneCocoa::MarqueDifferences(U(c.source), U(c.proposition), false, titre, ligne, false);
        EXPECT_EQ(Couleurs(ligne), c.ligne) << c.proposition;
        // Unmarked: the title keeps its colours.
        EXPECT_EQ(Couleurs(titre), std::vector<int>(static_cast<std::size_t>(U(c.source).Longueur()), 0))
            << c.proposition;
    }
}

TEST(SouligneCocoa, AWholeReplacementColoursTheWholeLineAndWithMarkTheTitle)
{
    UniChaineFormatee titre(U("pm"), 0, false);
    UniChaineFormatee ligne(U("h"), 0, false);
    // The third argument marks a whole replacement: every character of the line takes colour 3
    // and, as marking is on, every character of the title takes colour 2.
    SouligneCocoa::MarqueDifferences(U("pm"), U("h"), true, titre, ligne, true);
    EXPECT_EQ(Couleurs(titre), (std::vector<int>{2, 2}));
    EXPECT_EQ(Couleurs(ligne), (std::vector<int>{3}));
}

TEST(SouligneCocoa, AnEmptyFirstProposalGivesOneItalicLineOfItsAlternative)
{
    UniChaineFormatee titre;
    ListeFormatee liste;
    int preferee = -1;
    SouligneCocoa::TitreEtPropositions(4, U("mot"),
                                       {{U(""), U("autre texte"), false, false}, {U("mots"), U(""), true, false}},
                                       titre, liste, preferee);
    // The empty first proposal decides for the whole list: the second one is not listed even
    // though it is flagged as preferred, and the preferred index is 0.
    ASSERT_EQ(liste.Grandeur(), 1);
    EXPECT_EQ(liste.Premier().Texte(), "autre texte");
    EXPECT_TRUE(Italique(liste.Premier()));
    EXPECT_EQ(preferee, 0);
}

TEST(SouligneCocoa, AMarkGivesItsDescriptionInGreyAndOnePartialAnalysisLine)
{
    UniChaineFormatee titre;
    ListeFormatee liste;
    int preferee = -1;
    SouligneCocoa::TitreEtPropositions(1, U("avant | mot"), {{U("x"), U(""), true, false}}, titre, liste, preferee);
    // All 11 characters of the description take colour 1, the separator and spaces included. The
    // proposal "x" does not appear in the list, although it is flagged as preferred.
    EXPECT_EQ(Couleurs(titre), std::vector<int>(11, 1));
    ASSERT_EQ(liste.Grandeur(), 1);
    EXPECT_EQ(liste.Premier().Texte(), "Analyse partielle");
    EXPECT_TRUE(Italique(liste.Premier()));
    EXPECT_EQ(Couleurs(liste.Premier()), std::vector<int>(17, 1));
}

TEST(UniChaineFormatee, ColouringACopyLeavesTheOriginalUnchanged)
{
    UniChaineFormatee original(U("abc"), 0, false);
    UniChaineFormatee copie(original);
    // Copying shares the string itself; a separate one is made when either side is about to change
    // it.
    EXPECT_EQ(copie.DonneChaine().get(), original.DonneChaine().get());
    copie.ColorieIntervalle(2, 0, 2);
    // The interval from 0 to 2 covers the first two characters and leaves the third alone.
    EXPECT_EQ(Couleurs(copie), (std::vector<int>{2, 2, 0}));
    EXPECT_EQ(Couleurs(original), (std::vector<int>{0, 0, 0}));
    // The original, no longer owning its string, copies it too.
    original.Colorie(4);
    EXPECT_EQ(Couleurs(copie), (std::vector<int>{2, 2, 0}));
    EXPECT_EQ(Couleurs(original), (std::vector<int>{4, 4, 4}));
}

TEST(UniChaineFormatee, AnEmptyOneGivesAnEmptyStringAndColoursWithinItsLength)
{
    UniChaineFormatee vide;
    ASSERT_NE(vide.DonneChaine(), nullptr);
    EXPECT_EQ(vide.Longueur(), 0);
    // The interval reaches past the end of an empty text, so it must be cut to the text's length
    // and must not lengthen it.
    vide.ColorieIntervalle(2, 0, 5);
    EXPECT_EQ(vide.Longueur(), 0);
    // A length of -1 has the constructor find the end of the text itself. The five bytes make four
    // characters, all given colour 3.
    const UniChaineFormatee c("caf\xc3\xa9", UniChaine::kCodageUTF8, -1, 3, false);
    EXPECT_EQ(c.Longueur(), 4);
    EXPECT_EQ(Couleurs(c), (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(UniChaineFormatee::DonneCouleur(0), (plat::ui::Couleur{0, 0, 0, 1}));
    EXPECT_EQ(UniChaineFormatee::DonneCouleur(2), (plat::ui::Couleur{0.93, 0, 0, 1}));
}

}  // namespace
