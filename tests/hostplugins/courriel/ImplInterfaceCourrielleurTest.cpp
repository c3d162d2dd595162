// The shared part of the mail hosts: the compared text, the attachment
// mention, the recognition of quoted text and its filters.

#include <gtest/gtest.h>

#include "tests/hostplugins/courriel/CourrielEssai.h"

using essaicourriel::CourrielEssai;
using essaicourriel::U;
using essaicourriel::V;

TEST(ImplInterfaceCourrielleur, AHostOverridingNoFilterComparesItsWholeText)
{
    CourrielEssai c("courriel-1", u"Bonjour Paul,\n> Le texte cité.\nÀ jeudi.", 2);
    EXPECT_EQ(c.DonneIdentifiant(), "courriel-1");
    EXPECT_EQ(V(c.DonneTexteAComparer()), c.texte);
    EXPECT_EQ(V(c.DonneTexteDuCourrielFiltray()), c.texte);
    EXPECT_EQ(c.DonneNombrePiecesJointes(), 2);
    EXPECT_TRUE(V(c.DonneMentionPieceJointe()).empty());
    c.PrendsMentionPieceJointe(U(u"ci-joint"));
    EXPECT_EQ(V(c.DonneMentionPieceJointe()), u"ci-joint");
    c.PrendsMentionPieceJointe(U(u"en pièce jointe"));
    EXPECT_EQ(V(c.DonneMentionPieceJointe()), u"en pièce jointe");
}

TEST(ImplInterfaceCourrielleur, TheKindOfQuotedTextIsFoundByItsLinePrefix)
{
    CourrielEssai c("c", u"Bonjour,\n> cité\nFin.");
    OptionCourrielleur::eSorteTexteReportay sorte = OptionCourrielleur::eTexteReportayPrefixe;
    // Empty lists: nothing recognised, the pattern stays empty.
    EXPECT_FALSE(c.DevineSorteTexteReportay(c.DonneTexteDuCourriel(), sorte));
    EXPECT_EQ(sorte, OptionCourrielleur::eAucunTexteReportay);
    EXPECT_TRUE(V(c.DonneMotifReportay()).empty());
    EXPECT_FALSE(c.TrouveSeparateurTexteReportay(c.DonneTexteDuCourriel()));

    c.Prefixes() = {"|", ">"};
    EXPECT_TRUE(c.DevineSorteTexteReportay(c.DonneTexteDuCourriel(), sorte));
    EXPECT_EQ(sorte, OptionCourrielleur::eTexteReportayPrefixe);
    EXPECT_EQ(V(c.DonneMotifReportay()), u">");
    // A prefix only counts after a line end.
    CourrielEssai debut("d", u"> cité dès la première ligne");
    debut.Prefixes() = {">"};
    EXPECT_FALSE(debut.DevineSorteTexteReportay(debut.DonneTexteDuCourriel(), sorte));
    EXPECT_EQ(sorte, OptionCourrielleur::eAucunTexteReportay);

    c.Separateurs() = {"-----Original Message-----", "\nLe "};
    c.texte = u"Merci.\n-----Original Message-----\nFrom: a@b";
    EXPECT_TRUE(c.TrouveSeparateurTexteReportay(c.DonneTexteDuCourriel()));
    EXPECT_EQ(V(c.DonneMotifReportay()), u"-----Original Message-----");
}

TEST(ImplInterfaceCourrielleur, TheNextLineIsFoundByTheFirstLineEndOfTheListThatHits)
{
    CourrielEssai c("c");
    unsigned pos = 99;
    const UniChaine t = U(u"a\r\n> b\r> c");
    // "\n" is tried first: its hit at 2; from 3 there is no "\n>" left and
    // the "\r>" at 6 is found.
    EXPECT_TRUE(c.TrouveProchainLigne(t, U(u">"), pos, 0));
    EXPECT_EQ(pos, 2u);
    EXPECT_TRUE(c.TrouveProchainLigne(t, U(u">"), pos, 3));
    EXPECT_EQ(pos, 6u);
    // An empty prefix finds the next line end ("\n" first).
    EXPECT_TRUE(c.TrouveProchainLigne(t, UniChaine(), pos, 0));
    EXPECT_EQ(pos, 2u);
    // No hit: false, the position unchanged; a start beyond the text too.
    pos = 42;
    EXPECT_FALSE(c.TrouveProchainLigne(t, U(u"#"), pos, 0));
    EXPECT_FALSE(c.TrouveProchainLigne(t, U(u">"), pos, 1000));
    EXPECT_EQ(pos, 42u);
}

TEST(ImplInterfaceCourrielleur, TheHeaderOfAQuotedMessageIsRemoved)
{
    const struct {
        const char16_t* avant;
        const char16_t* apres;
    } cas[] = {
        // Every header line with the line end before it; the one after
        // stays.
        {u"Merci.\nFrom: Paul <paul@exemple.org>\nTo: moi@exemple.org\nSent: jeudi\nSubject: Réunion\nLe texte.",
         u"Merci.\nLe texte."},
        // A "From:" line without "@" stays; the "Sent:" line still goes.
        {u"Merci.\nFrom: Paul\nSent: jeudi\nLe texte.", u"Merci.\nFrom: Paul\nLe texte."},
        // A header on the first line (no line end before it) is kept.
        {u"From: paul@exemple.org\nLe texte.", u"From: paul@exemple.org\nLe texte."},
        // The last line: removed up to the text's end.
        {u"Merci.\nSubject: Réunion", u"Merci."},
        // With "\r\n" line ends the "\n" forms are found: the "\r" before
        // the header stays, the one ending it goes with it.
        {u"Merci.\r\nSent: jeudi\r\nLe texte.", u"Merci.\r\nLe texte."},
        {u"", u""},
        {u"\n", u"\n"},
        {u"\nSent:", u""},
    };
    for (const auto& k : cas) {
        CourrielEssai c("c", k.avant);
        UniChaine t = c.DonneTexteDuCourriel();
        c.FiltreTexteEntete(t);
        EXPECT_EQ(V(t), k.apres) << V(U(k.avant)).size();
    }
}

TEST(ImplInterfaceCourrielleur, QuotedLinesAreRemovedByTheirPattern)
{
    CourrielEssai c("c");
    c.MetsMotif(u">");
    const struct {
        const char16_t* avant;
        const char16_t* indentay;
        const char16_t* prefix;
    } cas[] = {
        {u"Bonjour,\n> cité 1\n> cité 2\nÀ jeudi.", u"Bonjour,\nÀ jeudi.", u"Bonjour,\nÀ jeudi."},
        {u"Bonjour,\n> cité", u"Bonjour,", u"Bonjour,"},
        {u"Rien de cité.", u"Rien de cité.", u"Rien de cité."},
        // A text that is nothing but a quoted line is left as it is.
        {u"\n> cité", u"\n> cité", u"\n> cité"},
        // "\r" line ends: the indented filter only knows "\n".
        {u"Bonjour,\r> cité\rFin.", u"Bonjour,\r> cité\rFin.", u"Bonjour,\rFin."},
        {u"Bonjour,\r\n> cité\r\nFin.", u"Bonjour,\nFin.", u"Bonjour,\r\nFin."},
    };
    for (const auto& k : cas) {
        UniChaine a = U(k.avant), b = U(k.avant);
        c.FiltreTexteLigneIndentay(a);
        c.FiltreTexteLigneChainePrefix(b);
        EXPECT_EQ(V(a), k.indentay) << V(U(k.avant)).size();
        EXPECT_EQ(V(b), k.prefix) << V(U(k.avant)).size();
    }
}

TEST(ImplInterfaceCourrielleur, TheTextIsCutAtTheSeparator)
{
    CourrielEssai c("c");
    UniChaine t = U(u"Merci.\n-- \nLa signature");
    c.FiltreTexteSeparay(t);  // no pattern: unchanged
    EXPECT_EQ(V(t), u"Merci.\n-- \nLa signature");
    c.MetsMotif(u"-- ");
    c.FiltreTexteSeparay(t);
    EXPECT_EQ(V(t), u"Merci.");
    UniChaine debut = U(u"-- \ntout est cité");
    c.FiltreTexteSeparay(debut);
    EXPECT_EQ(V(debut), u"");
}

TEST(ImplInterfaceCourrielleur, TheIncludedBlockAndItsLinesAreRemoved)
{
    CourrielEssai c("c");
    UniChaine t = U(u"Bonjour,\ncité un\ncité deux\nFin.");
    c.FiltreTexteReportayInclus(t);  // no block: unchanged
    EXPECT_EQ(V(t), u"Bonjour,\ncité un\ncité deux\nFin.");
    c.MetsTexteInclus(u"cité un\ncité deux");
    c.FiltreTexteReportayInclus(t);
    EXPECT_EQ(V(t), u"Bonjour,\n\nFin.");
    // The block not whole: its lines, each where it comes next.
    UniChaine u = U(u"Bonjour,\n> cité un\nmot\n> cité deux\nFin.");
    c.FiltreTexteReportayInclus(u);
    EXPECT_EQ(V(u), u"Bonjour,\n> \nmot\n> \nFin.");
}

TEST(ImplInterfaceCourrielleur, AnIndentedReplyIsRecognisedByItsAttributionAndItsIndentedLines)
{
    const struct {
        const char16_t* texte;
        bool reconnu;
        const char16_t* motif;
    } cas[] = {
        // A reply whose quote is set in by a tab, then by four spaces.
        {u"Merci, c'est noté.\nLe 2 mars, Paul a écrit :\n\tLa réunion est reportée.\n\tÀ jeudi.\nClaire", true, u"\t"},
        {u"D'accord.\r\nPaul a écrit :\r\n    Le rapport est prêt.\r\n    Je l'envoie demain.\r\n", true, u"    "},
        // A paragraph's indent is no quote.
        {u"Bonjour,\n  Je vous écris au sujet du contrat.\nCordialement", false, u""},
        // Indented lines without an attribution before them.
        {u"Voici la liste\n\tpommes\n\tpoires\n", false, u""},
        // An attribution followed by lines indented differently.
        {u"Paul a écrit :\n\tLa réunion est reportée.\n  À jeudi.", false, u""},
        // One indented line after the attribution.
        {u"Paul a écrit :\n\tLa réunion est reportée.\nMerci.", false, u""},
        {u"", false, u""},
    };
    for (const auto& k : cas) {
        CourrielEssai c("c");
        EXPECT_EQ(c.TrouveIndentationTexteReportay(U(k.texte)), k.reconnu) << V(U(k.texte)).size();
        EXPECT_EQ(V(c.DonneMotifReportay()), k.motif);
    }
    // What it recognises is what the indented filter takes out.
    CourrielEssai c("c");
    UniChaine t = U(u"Merci.\nPaul a écrit :\n\tLa réunion est reportée.\n\tÀ jeudi.\nClaire");
    ASSERT_TRUE(c.TrouveIndentationTexteReportay(t));
    c.FiltreTexteLigneIndentay(t);
    EXPECT_EQ(V(t), u"Merci.\nPaul a écrit :\nClaire");
}
