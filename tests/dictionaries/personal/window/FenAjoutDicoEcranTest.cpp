// The bridge's copies of the window's texts into the logic's buffers: a
// text that does not fit, or holds a character outside Mac Roman, leaves
// the buffer empty and nothing is written past it; its members of several
// steps: a block's four forms, the file panels' answers, the refresh flag.

#include "dictionaries/personal/window/FenAjoutDicoEcran.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/personal/window/FenDicoPerso.h"
#include "dictionaries/personal/window/ProprietesMotsDicoU.h"
#include "dictionaries/personal/window/TextFieldNouveauMot.h"
#include "platform/ui/PanneauFichier.h"

TEST(FenAjoutDicoEcran, TextsIntoTheLogicsBuffer)
{
    struct Cas {
        std::string texte;
        std::size_t taille;
        std::string attendu;  // Mac Roman
    };
    const std::string a199(199, 'a');
    const std::vector<Cas> cas = {
        {"zibroulette", 200, "zibroulette"},
        {"\xC3\xA9t\xC3\xA9", 200, "\x8Et\x8E"},  // «été»: é is 0x8E in Mac Roman
        {"\xE2\x82\xAC", 200, "\xDB"},            // the euro sign is Mac Roman's 0xDB
        {"\xE4\xB8\xAD", 200, ""},                // a Chinese character: none
        {"\xF0\x9F\x98\x80 mot", 200, ""},        // an emoji: none
        {a199, 200, a199},                        // 199 bytes and the NUL fit
        {std::string(200, 'a'), 200, ""},         // 200 do not
        {std::string(250, 'a'), 200, ""},
        {std::string("ab\0cd", 5), 200, ""},  // NUL inside
        {"abc", 3, ""},
        {"abc", 4, "abc"},
    };
    for (const Cas& c : cas) {
        std::vector<char> tampon(c.taille + 8, '\x55');
        tampon[0] = 'x';
        FenAjoutDicoEcran::CopieMacRoman(c.texte, tampon.data(), c.taille);
        EXPECT_EQ(std::string(tampon.data()), c.attendu) << c.texte.size();
        // Nothing past the buffer.
        for (std::size_t i = c.taille; i < tampon.size(); ++i) ASSERT_EQ(tampon[i], '\x55');
    }
}

TEST(FenAjoutDicoEcran, TheNewWordTrimmedAndAFormTooLongLeavesItEmpty)
{
    FenAjoutDicoEcran pont;
    pont.DonneFenetre().entreeNouvMot().TexteEditeNatif(" \tzibroulettes \n", 0, 0);
    char tampon[200] = "x";
    pont.DonneTexteVedette(tampon, sizeof tampon);
    EXPECT_STREQ(tampon, "zibroulettes");
    pont.AfficheMorpho(1, std::string(250, 'a').c_str(), true);
    std::strcpy(tampon, "x");
    pont.DonneMorphoFiltree(1, tampon, sizeof tampon);
    EXPECT_STREQ(tampon, "");
    pont.AfficheMorpho(2, "zibroulette", true);
    pont.DonneMorphoFiltree(2, tampon, sizeof tampon);
    EXPECT_STREQ(tampon, "zibroulette");
}

TEST(FenAjoutDicoEcran, TheFourFormsOfABlockAndAnEmptySecondField)
{
    FenAjoutDicoEcran pont;
    ProprietesMotsDicoU& p = pont.DonneFenetre().proprietes();
    p.afficheMorpho(1, "avant", true);
    char bloc[4 * FenAjoutDicoEcran::kTailleChampMorpho] = {};
    std::strcpy(bloc, "zib");
    std::strcpy(bloc + 400, "zibe");
    // The last field fills its 200 bytes: read up to there, never past.
    std::memset(bloc + 600, 'e', FenAjoutDicoEcran::kTailleChampMorpho);
    pont.AfficheLes4Morpho(bloc, true);
    EXPECT_EQ(p.champMorpho(0).texte(), "zib");
    EXPECT_EQ(p.champMorpho(1).texte(), "") << "the masculine plural emptied";
    EXPECT_EQ(p.iconeMorpho(1).Etat(), plat::ui::EtatControle::Allume) << "its button on: an absent form";
    EXPECT_EQ(p.checkMorpho(true).Etat(), plat::ui::EtatControle::Eteint);
    EXPECT_EQ(p.champMorpho(2).texte(), "zibe");
    EXPECT_EQ(p.champMorpho(3).texte(), std::string(200, 'e'));
    EXPECT_EQ(p.checkMorpho(false).Etat(), plat::ui::EtatControle::Allume);
    pont.AfficheLes4Morpho(nullptr, true);
    EXPECT_EQ(p.champMorpho(0).texte(), "zib");
}

TEST(FenAjoutDicoEcran, TheFileChosenToSaveGivesItsFolderAndItsWholeName)
{
    FenAjoutDicoEcran pont;
    struct Cas {
        std::optional<std::string> reponse;
        bool choisi;
        std::string dossier, nom;
    };
    const std::string longNom = std::string(300, 'n') + ".txt";
    const std::vector<Cas> cas = {
        {"/mots.txt", true, "/", "mots.txt"},
        {"/tmp/un dossier/\xC3\xA9t\xC3\xA9 \xE4\xB8\xAD.txt", true, "/tmp/un dossier",
         "\xC3\xA9t\xC3\xA9 \xE4\xB8\xAD.txt"},
        {"/tmp/" + longNom, true, "/tmp", longNom},
        {"/tmp/dossier/", false, "x", "x"},
        {std::nullopt, false, "x", "x"},
    };
    for (const Cas& c : cas) {
        auto ancien = plat::ui::PanneauFichier::MetsRepondeur(
            [&](const plat::ui::PanneauFichier::Demande& d, plat::ui::PanneauFichier::Completion fin) {
                EXPECT_EQ(d.sorte, plat::ui::PanneauFichier::Sorte::Enregistrer);
                EXPECT_EQ(d.nom, "Dictionnaire personnel.txt");
                fin(c.reponse);
            });
        std::string dossier = "x", nom = "x";
        UniChaine::eCodage codage = UniChaine::kCodageMacRoman;
        EXPECT_EQ(pont.DemandeFichierPourEnregistrer(dossier, nom, codage), c.choisi) << c.reponse.value_or("-");
        EXPECT_EQ(dossier, c.dossier);
        EXPECT_EQ(nom, c.nom);
        EXPECT_EQ(codage, c.choisi ? UniChaine::kCodageUTF8 : UniChaine::kCodageMacRoman);
        plat::ui::PanneauFichier::MetsRepondeur(ancien);
    }
    // To open: the path as chosen, or nothing.
    for (const std::optional<std::string>& reponse :
         {std::optional<std::string>("/tmp/mots.txt"), std::optional<std::string>()}) {
        auto ancien = plat::ui::PanneauFichier::MetsRepondeur(
            [&](const plat::ui::PanneauFichier::Demande& d, plat::ui::PanneauFichier::Completion fin) {
                EXPECT_EQ(d.sorte, plat::ui::PanneauFichier::Sorte::Ouvrir);
                fin(reponse);
            });
        std::string chemin = "x";
        EXPECT_EQ(pont.DemandeFichierPourOuvrir(chemin), reponse.has_value());
        EXPECT_EQ(chemin, reponse.value_or("x"));
        plat::ui::PanneauFichier::MetsRepondeur(ancien);
    }
}

TEST(FenAjoutDicoEcran, AKindsOptionsShownAndAskedKeepTheBitsThePanelDoesNotShow)
{
    FenAjoutDicoEcran pont;
    ProprietesMotsDicoU& p = pont.DonneFenetre().proprietes();
    // A noun of a person with a social function whose key is aspirated
    // (0x80, a bit of the preparation no box shows).
    pont.AfficheCateg(4, true);
    pont.AfficheAttributs(4, 0x00C8);
    EXPECT_TRUE(p.donneCheck(7));
    EXPECT_TRUE(p.donneCheck(9));
    EXPECT_FALSE(p.donneCheck(6));
    EXPECT_EQ(pont.DonneAttributs(4, 0x00C8), 0x00C8);
    // «personne» unticked: no social function either; the aspirated bit kept.
    p.eteintCheck(7);
    EXPECT_EQ(pont.DonneAttributs(4, 0x00C8), 0x0080);
    // A proper noun's town, with the low bits of its B1 the panel does not
    // show; a verb has no options, its bits come back whole.
    pont.AfficheCateg(5, true);
    pont.AfficheAttributs(5, 0x8720);
    EXPECT_TRUE(p.donneCheck(0));
    EXPECT_EQ(pont.DonneAttributs(5, 0x8720), 0x8720);
    p.eteintCheck(0);
    EXPECT_EQ(pont.DonneAttributs(5, 0x8720), 0x0720);
    EXPECT_EQ(pont.DonneAttributs(7, 0x1234), 0x1234);
    EXPECT_EQ(pont.DonneAttributs(0, 0x1234), 0x1234);
}

TEST(FenAjoutDicoEcran, TheRefreshFlagShowsOrHidesTheOptions)
{
    FenAjoutDicoEcran pont;
    EXPECT_TRUE(pont.DonneRafraichir()) << "true once made";
    plat::ui::Vue* options = pont.DonneFenetre().proprietes().check(17)->SuperVue();
    pont.RafraichisAttributs(false);
    EXPECT_FALSE(pont.DonneRafraichir());
    EXPECT_TRUE(options->EstCachee());
    pont.RafraichisAttributs(true);
    EXPECT_FALSE(options->EstCachee());
}
