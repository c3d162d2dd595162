// The message the mail plug-ins hand to the check: the values it was made
// with, its compared text the raw text, and nothing read from the host at
// the check's start.

#include "hostplugins/mail/ImplMailInterfaceCourrielleur.h"

#include <gtest/gtest.h>

namespace {

UniChaine U(const std::u16string& s)
{
    return UniChaine(s.data(), static_cast<int>(s.size()));
}

TEST(ImplMailInterfaceCourrielleur, HoldsWhatItWasMadeWith)
{
    const std::u16string texte = u"Bonjour,\n> Paul a écrit :\n> ci-joint le devis";
    ImplMailInterfaceCourrielleur c("Mail-12-7f00ée", U(texte), 2);
    EXPECT_EQ(c.DonneIdentifiant(), "Mail-12-7f00ée");
    EXPECT_EQ(c.DonneNombrePiecesJointes(), 2);
    EXPECT_EQ(c.DonneTexteDuCourriel().Vue(), texte);
    // The compared text is the raw text, quoted lines included.
    EXPECT_EQ(c.DonneTexteAComparer().Vue(), texte);
    c.InitialiseInterfaceCourriel();
    EXPECT_EQ(c.DonneTexteDuCourriel().Vue(), texte);
    c.PrendsMentionPieceJointe(U(u"ci-joint"));
    EXPECT_EQ(c.DonneMentionPieceJointe().Vue(), u"ci-joint");
}

TEST(ImplMailInterfaceCourrielleur, MadeEmptyHasNoTextAndNoAttachment)
{
    const ImplMailInterfaceCourrielleur c;
    EXPECT_EQ(c.DonneIdentifiant(), "");
    EXPECT_TRUE(c.DonneTexteDuCourriel().EstVide());
    EXPECT_TRUE(c.DonneTexteAComparer().EstVide());
    EXPECT_EQ(c.DonneNombrePiecesJointes(), 0);
}

}  // namespace
