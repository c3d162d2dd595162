// The agent's records: the 50-entry lists and their eviction, the texts
// keyed without case but read back only under an equal identifier.

#include <gtest/gtest.h>

#include <string>

#include "agent/RegistreCorrections.h"

namespace {

UniChaine U(const std::string& s)
{
    return UniChaine(s.c_str(), UniChaine::kCodageUTF8);
}

std::string Utf8(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

TEST(RegistreCorrections, TheFiftyFirstMailEvictsTheFirst)
{
    RegistreCorrections r;
    // Fifty entries fill the list without pushing any out; m-1 is still there afterwards.
    for (int i = 1; i <= 50; ++i) r.EnregistreCourriel(U("m-" + std::to_string(i)));
    EXPECT_EQ(r.NbCourrielsTraites(), 50u);
    EXPECT_TRUE(r.CourrielTraite(U("m-1")));
    // The oldest entry leaves to make room, so m-2 becomes the next in line and the count stays at
    // 50.
    r.EnregistreCourriel(U("m-51"));
    EXPECT_FALSE(r.CourrielTraite(U("m-1")));
    EXPECT_TRUE(r.CourrielTraite(U("m-2")));
    EXPECT_TRUE(r.CourrielTraite(U("m-51")));
    EXPECT_EQ(r.NbCourrielsTraites(), 50u);
}

TEST(RegistreCorrections, AMailRegisteredTwiceIsKeptOnce)
{
    RegistreCorrections r;
    r.EnregistreCourriel(U("m-1"));
    // In a list that is not full, a repeated identifier changes nothing: no second entry and no
    // eviction.
    r.EnregistreCourriel(U("m-1"));
    EXPECT_EQ(r.NbCourrielsTraites(), 1u);
    EXPECT_FALSE(r.CourrielTraite(U("M-1"))) << "the lists compare exactly";
}

TEST(RegistreCorrections, AFullListStillLosesItsOldestForAPresentIdentifier)
{
    RegistreCorrections r;
    for (int i = 1; i <= 50; ++i) r.EnregistreCorrection(U("t-" + std::to_string(i)), U("texte " + std::to_string(i)));
    // The list is full when t-30 comes again, so t-1 leaves although no room is needed. Nothing is
    // then added, since t-30 is already present, and 50 becomes 49. The text of t-30 is still
    // replaced.
    r.EnregistreCorrection(U("t-30"), U("nouveau"));
    EXPECT_FALSE(r.CorrectionDemandee(U("t-1")));
    EXPECT_EQ(r.TexteDerniereCorrection(U("t-1")).Longueur(), 0) << "its text left with it";
    EXPECT_TRUE(r.CorrectionDemandee(U("t-30")));
    EXPECT_EQ(Utf8(r.TexteDerniereCorrection(U("t-30"))), "nouveau");
    EXPECT_EQ(r.NbCorrectionsDemandees(), 49u);
    EXPECT_EQ(r.NbTextes(), 49u);
    // The same rule for the mails.
    for (int i = 1; i <= 50; ++i) r.EnregistreCourriel(U("m-" + std::to_string(i)));
    // Even the newest entry, given again, costs the list its oldest.
    r.EnregistreCourriel(U("m-50"));
    EXPECT_FALSE(r.CourrielTraite(U("m-1")));
    EXPECT_EQ(r.NbCourrielsTraites(), 49u);
}

TEST(RegistreCorrections, UnregisteringTakesTheIdentifierOutOfBothListsAndItsText)
{
    RegistreCorrections r;
    r.EnregistreCorrection(U("id-1"), U("Le texte."));
    r.EnregistreCourriel(U("id-1"));
    r.EnregistreCourriel(U("id-2"));
    r.DesenregistreCorrection(U("id-1"));
    EXPECT_FALSE(r.CorrectionDemandee(U("id-1")));
    EXPECT_FALSE(r.CourrielTraite(U("id-1")));
    EXPECT_TRUE(r.CourrielTraite(U("id-2")));
    EXPECT_EQ(r.NbTextes(), 0u);
    // An identifier found nowhere leaves the records as they were, so id-2 is still counted.
    r.DesenregistreCorrection(U("inconnu"));
    EXPECT_EQ(r.NbCourrielsTraites(), 1u);
}

TEST(RegistreCorrections, IdentifiersDifferingByCaseShareOneTextUnderTheFirstKey)
{
    RegistreCorrections r;
    r.EnregistreCorrection(U("ABC"), U("texte 1"));
    // The search for a text ignores case and finds the entry "ABC"; its text is replaced but its
    // key keeps the first spelling. Reading then compares the identifier with that key exactly, so
    // "ABC" gets "texte 2" and "abc", though registered last, gets nothing.
    r.EnregistreCorrection(U("abc"), U("texte 2"));
    EXPECT_EQ(r.NbTextes(), 1u);
    EXPECT_EQ(Utf8(r.CleTexte(U("abc"))), "ABC");
    EXPECT_EQ(Utf8(r.TexteDerniereCorrection(U("ABC"))), "texte 2");
    EXPECT_EQ(r.TexteDerniereCorrection(U("abc")).Longueur(), 0) << "read back only under an equal key";
    EXPECT_EQ(r.NbCorrectionsDemandees(), 2u) << "two identifiers for the list";
}

TEST(RegistreCorrections, AnUnknownIdentifierHasAnEmptyText)
{
    RegistreCorrections r;
    EXPECT_EQ(r.TexteDerniereCorrection(U("rien")).Longueur(), 0);
    EXPECT_FALSE(r.CorrectionDemandee(U("rien")));
    // The empty identifier is not taken as present when nobody has registered it.
    EXPECT_FALSE(r.CourrielTraite(U("")));
}

}  // namespace
