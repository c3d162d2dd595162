// The exception family of the base library.

#include <gtest/gtest.h>

#include <string>

#include "base/text/Exception.h"
#include "base/text/ExceptionFmt.h"
#include "base/text/Objet.h"

namespace {

using namespace bdx::exceptions;

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// The exception is held by value as its base class, so the derived part is cut off on the way in.
// The expected texts must still come out, which means they have to live in the base and not in an
// override of the derived class.
struct CasException {
    const char* nom;
    Exception exception;
    const char* message;
    const char* explication;
};

TEST(Exceptions, ChaqueClasseDonneSonTexte)
{
    const CasException cas[] = {
        {"TableNonValide", TableNonValide(UniChaine("Version non gérée", UniChaine::kCodageUTF8)), "Table non valide",
         "Version non gérée"},
        {"PointeurInvalide", PointeurInvalide(), "Violation d'accès à la mémoire.", ""},
        {"OperationInvalide", OperationInvalide(), "L'opération est invalide", ""},
        {"IndexHorsBorne", IndexHorsBorne(12, 0, 9), "L'index est hors limite", "index=12 min=0 max=9"},
        {"LiberationObjetImpossible", LiberationObjetImpossible(),
         "Impossible de libérer l'objet dans l'espace mémoire", ""},
        {"ValeurIndefinieIterateur", ValeurIndefinieIterateur(), "Impossible d'accéder à la valeur dans l'itérateur",
         "L'itérateur doit être à la fin."},
        {"OuvertureEchouee", OuvertureEchouee(), "Ouverture échouée", ""},
    };
    for (const CasException& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Utf8(c.exception.Message()), c.message);
        EXPECT_EQ(Utf8(c.exception.Explication()), c.explication);
        // The separator is added even when the explanation is empty.
        EXPECT_EQ(Utf8(c.exception.MessageComplet()), std::string(c.message) + " : " + c.explication);
    }
}

TEST(Exceptions, MessageCompletSansExplicationFinitParLeSeparateur)
{
    const std::string complet = Utf8(OuvertureEchouee().MessageComplet());
    EXPECT_EQ(complet, "Ouverture échouée : ");
}

TEST(Exceptions, IndexHorsBorneEcritLesTroisEntiers)
{
    EXPECT_EQ(Utf8(IndexHorsBorne(-1, 0, 3).Explication()), "index=-1 min=0 max=3");
    // The smallest int is written as a subtraction, because 2147483648 does not fit in an int
    // before the minus is applied.
    EXPECT_EQ(Utf8(IndexHorsBorne(-2147483647 - 1, -5, 2147483647).Explication()),
              "index=-2147483648 min=-5 max=2147483647");
}

// Thrown by value and caught by const reference to the base, which avoids a copy and still gives
// the texts set by the derived class.
TEST(Exceptions, LancerParValeurEtAttraperParLaBase)
{
    try {
        throw TableNonValide(UniChaine("Le facteur de chargement doit être entre 0 et 1", UniChaine::kCodageUTF8));
    } catch (const Exception& e) {
        EXPECT_EQ(Utf8(e.Message()), "Table non valide");
        EXPECT_EQ(Utf8(e.Explication()), "Le facteur de chargement doit être entre 0 et 1");
    }
}

// The exception keeps a text of its own: neither a later change to the string it was built from
// nor one to the string it returned may reach it.
TEST(Exceptions, LaCopieDuMessageNAltereRien)
{
    UniChaine detail("abc", UniChaine::kCodageUTF8);
    const TableNonValide e(detail);
    detail.AjouteFin("def", UniChaine::kCodageUTF8);
    EXPECT_EQ(Utf8(e.Explication()), "abc");
    UniChaine copie = e.Explication();
    copie.AjouteFin("!", UniChaine::kCodageUTF8);
    EXPECT_EQ(Utf8(e.Explication()), "abc");
}

TEST(ExceptionFmt, FormateLeMessage)
{
    // The first argument names the encoding of the format, and the rest are inserted as printf
    // does.
    const ExceptionFmt e(UniChaine::kCodageWindowsLatin1, "UniChaine::SousChaine : laLongueur == %d", -5);
    EXPECT_STREQ(e.what(), "UniChaine::SousChaine : laLongueur == -5");
}

TEST(ExceptionFmt, DecodeLeFormatDansSonCodageEtSAttrapeCommeExceptionStandard)
{
    try {
        // "é" in Windows-1252, and a string object through %@.
        const UniChaine nom("fichier", UniChaine::kCodageUTF8);
        // The format is split after \xe9 because the c of "chec" is a hex digit and would join the
        // escape. The encoding applies to the %s argument too, where E0 is à, while what() answers
        // in UTF-8.
        throw ExceptionFmt(UniChaine::kCodageWindowsLatin1,
                           "\xe9"
                           "chec : %@ (%s)",
                           nom.DonneChaine(), "\xe0");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "échec : fichier (à)");
    }
}

// A plain Objet hashes by its address, so two live objects differ. A string hashes by its text,
// even through a reference to the base and whatever encoding it was built from; otherwise equal
// strings would miss each other in a table.
TEST(Objet, HashParAdresseOuParTexte)
{
    const bdx::Objet a;
    const bdx::Objet b;
    EXPECT_NE(a.hash(), b.hash());
    EXPECT_EQ(a.hash(), a.hash());
    const UniChaine s1("mot", UniChaine::kCodageUTF8);
    const UniChaine s2("mot", UniChaine::kCodageMacRoman);
    const bdx::Objet& o1 = s1;
    const bdx::Objet& o2 = s2;
    EXPECT_EQ(o1.hash(), o2.hash());
    bdx::Objet c;
    c.EnleveTout();  // does nothing
}

}  // namespace
