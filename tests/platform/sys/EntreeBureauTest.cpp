// Desktop entries read back whole, changed one value at a time and written
// whole; the quoting of «Exec» arguments both ways.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/sys/EntreeBureau.h"

namespace {

using plat::EntreeBureau;

// The sample holds what a parser would most easily lose on the way back: a comment, spaces around
// «=», a key it does not know, a blank line between groups. In the file itself «garde\smoi» has a
// single backslash, «\s» being the escape for a space.
const char* const kEntree =
    "# made by hand\n"
    "[Desktop Entry]\n"
    "Type=Application\n"
    "Name = Agent \n"
    "Exec=/usr/bin/agent\n"
    "X-Inconnue=garde\\smoi\n"
    "\n"
    "[Desktop Action correcteur]\n"
    "Name=Correcteur\n";

TEST(EntreeBureau, ReadBackWholeWithUnknownKeysKept)
{
    const auto e = EntreeBureau::DepuisOctets(kEntree);
    ASSERT_TRUE(e);
    // Compared byte for byte, so the spaces of «Name = Agent » must survive in the text although
    // the next check reads the value without them.
    EXPECT_EQ(e->Texte(), kEntree);
    EXPECT_EQ(e->Groupes(), (std::vector<std::string>{"Desktop Entry", "Desktop Action correcteur"}));
    ASSERT_NE(e->Valeur("Desktop Entry", "Name"), nullptr);
    EXPECT_EQ(*e->Valeur("Desktop Entry", "Name"), "Agent");
    // Valeur gives the characters as written, escape included; ValeurTexte decodes them, so
    // «garde\smoi» becomes «garde moi».
    EXPECT_EQ(*e->Valeur("Desktop Entry", "X-Inconnue"), "garde\\smoi");
    EXPECT_EQ(e->ValeurTexte("Desktop Entry", "X-Inconnue"), "garde moi");
    EXPECT_EQ(*e->Valeur("Desktop Action correcteur", "Name"), "Correcteur");
    // A missing key and a missing group both answer with a null pointer, so a caller has to test
    // it before reading through it.
    EXPECT_EQ(e->Valeur("Desktop Entry", "Icon"), nullptr);
    EXPECT_EQ(e->Valeur("Autre", "Name"), nullptr);
}

TEST(EntreeBureau, ChangingOneValueLeavesTheOtherLines)
{
    auto e = EntreeBureau::DepuisOctets(kEntree);
    ASSERT_TRUE(e);
    e->Mets("Desktop Entry", "Exec", "/opt/agent --x");
    // Hidden is a new key: its line goes after the last entry of its group and before the blank
    // line, which keeps separating the two groups.
    e->Mets("Desktop Entry", "Hidden", "false");
    e->Mets("Desktop Action correcteur", "Exec", "/opt/agent --commande 0");
    // Setting a value in a group that does not exist creates the group at the end of the text,
    // with no blank line before it.
    e->Mets("Desktop Action dictionnaire", "Name", "Dictionnaire");
    EXPECT_EQ(e->Texte(),
              "# made by hand\n[Desktop Entry]\nType=Application\nName = Agent \nExec=/opt/agent --x\n"
              "X-Inconnue=garde\\smoi\nHidden=false\n\n[Desktop Action correcteur]\nName=Correcteur\n"
              "Exec=/opt/agent --commande 0\n[Desktop Action dictionnaire]\nName=Dictionnaire\n");
    EXPECT_TRUE(e->EnleveGroupe("Desktop Action dictionnaire"));
    EXPECT_FALSE(e->AGroupe("Desktop Action dictionnaire"));
    // The result tells whether there was a group to remove, so a second removal answers false.
    EXPECT_FALSE(e->EnleveGroupe("Desktop Action dictionnaire"));
}

TEST(EntreeBureau, AKeyGivenTwiceKeepsOneLine)
{
    auto e = EntreeBureau::DepuisOctets("[Desktop Entry]\nName=a\nName=b\n");
    ASSERT_TRUE(e);
    // On reading, the last of the repeated lines wins. Setting the key then folds both lines into
    // one, otherwise an old «Name=b» could still follow the new value.
    EXPECT_EQ(*e->Valeur("Desktop Entry", "Name"), "b");
    e->Mets("Desktop Entry", "Name", "c");
    EXPECT_EQ(e->Texte(), "[Desktop Entry]\nName=c\n");
}

TEST(EntreeBureau, RefusedEntries)
{
    // Two groups of the same name refuse the whole entry, unlike a key given twice, which is
    // accepted. A value of 70000 characters is refused as well.
    EXPECT_FALSE(EntreeBureau::DepuisOctets("[Desktop Entry]\nName=a\n[Desktop Entry]\nName=b\n"));
    EXPECT_FALSE(EntreeBureau::DepuisOctets("[Desktop Entry]\nName=" + std::string(70000, 'a') + "\n"));
    // Admitted: no group at all (nothing to ask of it), a header without
    // its bracket, a line without «=».
    const auto sans = EntreeBureau::DepuisOctets("Name=x\n[Desktop Entry\nExec=y\nrien\n");
    ASSERT_TRUE(sans);
    // The header without its bracket opens no group, so «Exec=y» belongs to none and cannot be
    // asked for; it is still written back as it came.
    EXPECT_EQ(sans->Valeur("Desktop Entry", "Exec"), nullptr);
    EXPECT_EQ(sans->Texte(), "Name=x\n[Desktop Entry\nExec=y\nrien\n");
}

TEST(EntreeBureau, ExecArgumentsQuotedAndReadBack)
{
    struct Cas {
        std::string argument;
        std::string ecrit;
    };
    // Two layers of escaping add up. Quoting puts a backslash before «$», a backquote, a double
    // quote or a backslash, then the desktop file's string escape doubles each backslash. So «$»
    // is written with two backslashes before it, and one backslash becomes four. An empty argument
    // needs its quotes, or it would vanish from the line.
    for (const Cas& c : {Cas{"/usr/bin/elvorin-agent", "/usr/bin/elvorin-agent"},
                         Cas{"/home/léa/Mes applis/agent", "\"/home/léa/Mes applis/agent\""},
                         Cas{"/a/$HOME/`x`", "\"/a/\\\\$HOME/\\\\`x\\\\`\""}, Cas{"/a\\b\"c", "\"/a\\\\\\\\b\\\\\"c\""},
                         Cas{"", "\"\""}}) {
        const std::string ecrit = EntreeBureau::ArgumentExec(c.argument);
        EXPECT_EQ(ecrit, c.ecrit) << c.argument;
        // The plain arguments added behind show that reading stops at the right closing quote:
        // each case must give exactly three arguments.
        const auto lus = EntreeBureau::ArgumentsExec(ecrit + " --commande 3");
        ASSERT_TRUE(lus) << ecrit;
        EXPECT_EQ(*lus, (std::vector<std::string>{c.argument, "--commande", "3"})) << ecrit;
    }
    // A quote never closed is a failure with no list, whereas a line of spaces is a valid, empty
    // list.
    EXPECT_FALSE(EntreeBureau::ArgumentsExec("\"/bin/sh"));
    EXPECT_EQ(EntreeBureau::ArgumentsExec("  "), std::vector<std::string>{});
}

TEST(EntreeBureau, WrittenWholeAndReadFromFile)
{
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char modele[] = "/tmp/entree-bureau-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    const std::string dossier = modele;
    const std::string chemin = dossier + "/autostart/agent.desktop";
    EXPECT_FALSE(EntreeBureau::Lis(chemin));
    auto e = EntreeBureau::DepuisOctets(kEntree);
    ASSERT_TRUE(e);
    // The autostart folder does not exist yet: Ecris has to create it before writing the file.
    ASSERT_TRUE(e->Ecris(chemin));
    const auto relue = EntreeBureau::Lis(chemin);
    ASSERT_TRUE(relue);
    EXPECT_EQ(*relue, *e);
    // No temporary file is left beside it.
    int fichiers = 0;
    for (const auto& f : std::filesystem::directory_iterator(dossier + "/autostart")) {
        (void)f;
        ++fichiers;
    }
    EXPECT_EQ(fichiers, 1);
    // A folder or a file too big is no entry.
    EXPECT_FALSE(EntreeBureau::Lis(dossier));
    // One byte over the limit. The unnamed stream is destroyed at the end of the statement, so the
    // file is complete on disk before Lis opens it.
    std::ofstream(dossier + "/gros.desktop") << std::string(EntreeBureau::kTailleMaxFichier + 1, '#');
    EXPECT_FALSE(EntreeBureau::Lis(dossier + "/gros.desktop"));
    std::filesystem::remove_all(dossier);
}

}  // namespace
