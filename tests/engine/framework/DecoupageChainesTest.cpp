/*
 * Checks the splitting, joining, counting and copying of C strings, with an eye to who frees what.
 * The splitters return arrays of pointers ended by a null, which Pieces copies into a vector so
 * that the contents can be compared apart from the memory. Some of these arrays are one block and
 * need a single free, while others hold separately allocated pieces that must be freed before the
 * array. Prends does the same job for functions that return one allocated string.
 */
#include "engine/framework/DecoupageChaines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/framework/AllocationOuArret.h"

namespace {

// Relies on the closing null pointer to stop. The strings are copied, so the result stays valid
// after the pieces are freed.
std::vector<std::string> Pieces(char** pieces)
{
    std::vector<std::string> v;
    for (char** p = pieces; *p != nullptr; ++p) v.emplace_back(*p);
    return v;
}

// Takes ownership of the string: it is copied, then released with std::free, so the argument must
// come from the malloc family and must not be used afterwards.
std::string Prends(char* texte)
{
    std::string s = texte;
    std::free(texte);
    return s;
}

// Counts the gaps between words, not the blanks: in "  a  b " the two inner spaces make one gap,
// and the blanks at either end count for nothing.
TEST(DecoupageChaines, CompteSeparationsMots)
{
    struct Cas {
        const char* texte;
        int attendu;
    };
    for (const Cas& c : {Cas{"  a  b ", 1}, Cas{"", 0}, Cas{"a", 0}, Cas{"   ", 0}, Cas{"a b c", 2}, Cas{"\ta\t\tb", 1},
                         Cas{"un,deux", 0}})
        EXPECT_EQ(CompteSeparationsMots(c.texte), c.attendu) << '"' << c.texte << '"';
}

TEST(DecoupageChaines, EspaceCaracteres)
{
    EXPECT_EQ(Prends(EspaceCaracteres("")), "");
    EXPECT_EQ(Prends(EspaceCaracteres("a")), "a");
    EXPECT_EQ(Prends(EspaceCaracteres("abc")), "a b c");
}

TEST(DecoupageChaines, DecoupeParCaractereSauteLesMorceauxVides)
{
    struct Cas {
        const char* texte;
        char c;
        std::vector<std::string> attendu;
    };
    const Cas cas[] = {
        {",a,,b,", ',', {"a", "b"}}, {"a/b/c", '/', {"a", "b", "c"}}, {"", ',', {}}, {",,,", ',', {}},
        {"sans", ',', {"sans"}},
    };
    for (const Cas& c : cas) {
        char** pieces = DecoupeParCaractere(c.texte, c.c);
        EXPECT_EQ(Pieces(pieces), c.attendu) << c.texte;
        // One block: freeing the array frees the pieces.
        LibereSiNonNul(static_cast<void*>(pieces));
    }
}

// The pieces are cut in the function's own block, so a constant string can be passed.
TEST(DecoupageChaines, DecoupeParCaractereLaisseLaChaineIntacte)
{
    const std::string source = "x;y";
    char** pieces = DecoupeParCaractere(source.c_str(), ';');
    EXPECT_EQ(source, "x;y");
    EXPECT_EQ(Pieces(pieces), (std::vector<std::string>{"x", "y"}));
    std::free(static_cast<void*>(pieces));
}

TEST(DecoupageChaines, DecoupeEnMotsCopieChaqueMot)
{
    char texte[] = " \t le  chat\tdort ";
    char** mots = DecoupeEnMots(texte);
    EXPECT_EQ(Pieces(mots), (std::vector<std::string>{"le", "chat", "dort"}));
    // Each word is its own copy.
    for (char** m = mots; *m != nullptr; ++m) {
        // The word must lie outside the bounds of the source array. It is then freed alone, which
        // would be wrong for a pointer into a shared block.
        EXPECT_TRUE(*m < texte || *m >= texte + sizeof texte);
        std::free(*m);
    }
    std::free(static_cast<void*>(mots));
}

TEST(DecoupageChaines, DecoupeEnMotsCopiesDansUnSeulBloc)
{
    char** mots = DecoupeEnMotsCopies("  un deux\t\ttrois");
    EXPECT_EQ(Pieces(mots), (std::vector<std::string>{"un", "deux", "trois"}));
    std::free(static_cast<void*>(mots));
    char** vide = DecoupeEnMotsCopies(" \t ");
    // A text made of blanks gives an array that holds only the closing null, not a null array, and
    // it still has to be freed.
    EXPECT_EQ(vide[0], nullptr);
    std::free(static_cast<void*>(vide));
}

TEST(DecoupageChaines, DecoupeEnCaracteres)
{
    char** c = DecoupeEnCaracteres("abc");
    EXPECT_EQ(Pieces(c), (std::vector<std::string>{"a", "b", "c"}));
    // Here each character is its own allocation; the array goes last because the loop reads the
    // pointers from it.
    for (char** p = c; *p != nullptr; ++p) std::free(*p);
    std::free(static_cast<void*>(c));
}

TEST(DecoupageChaines, JointuresEtSeparateur)
{
    EXPECT_EQ(Prends(JoinsAvecCaractere("a", '-', "b")), "a-b");
    EXPECT_EQ(Prends(JoinsAvecEspace("bon", "jour")), "bon jour");
    EXPECT_EQ(Prends(JoinsAvecEspace("", "")), " ");

    char texte[] = "nom/valeur/reste";
    // This must come before the cut: CoupeAuSeparateur ends the string at the first '/' in place,
    // after which no separator is left to find.
    EXPECT_STREQ(DonneApresSeparateur(texte), "valeur/reste");
    EXPECT_EQ(CoupeAuSeparateur(texte), texte);
    EXPECT_STREQ(texte, "nom");
    char sans[] = "rien";
    EXPECT_EQ(DonneApresSeparateur(sans), nullptr);
    EXPECT_STREQ(CoupeAuSeparateur(sans), "rien");
}

TEST(DecoupageChaines, Comptes)
{
    EXPECT_EQ(CompteCaractere("banane", 'a'), 2);
    EXPECT_EQ(CompteCaractere("", 'a'), 0);
    EXPECT_EQ(CompteEspaces(" a b  "), 4);
    struct Cas {
        const char* texte;
        int attendu;
    };
    // Space, tab and line feed are blank for this function, but a carriage return is not, so "\r"
    // counts as content.
    for (const Cas& c : {Cas{"", 0}, Cas{" \t\n", 0}, Cas{" x ", 1}, Cas{"\r", 1}})
        EXPECT_EQ(ContientNonBlanc(c.texte), c.attendu) << '"' << c.texte << '"';
}

TEST(DecoupageChaines, DupliqueEtLibereChaine)
{
    const char source[] = "texte";
    char* copie = DupliqueChaine(source);
    EXPECT_STREQ(copie, "texte");
    EXPECT_NE(copie, source);
    // The address of the pointer is passed so that it can be set to null, which makes the second
    // call harmless.
    LibereChaine(&copie);
    EXPECT_EQ(copie, nullptr);
    // A second free of the same pointer frees nothing.
    LibereChaine(&copie);
    LibereChaine(nullptr);
}

}  // namespace
