/*
 * Checks the model of the tools menu: it reads its entries from a text file or falls back on
 * built-in ones, sorts them into a main list and two submenu lists, writes them back and builds
 * the host's menu. Building goes through virtual hooks, which MenuEnregistre overrides to record
 * the calls and to follow the handles until their release. Constructing a menu already reads the
 * configuration, so a test has to set up its folder and file before it creates the object.
 */
#include "settings/InfoMenuElvorin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/settings/ConfigurationTemporaire.h"

namespace {

// The version line. Accepted numbers run from 300 to 399.
const std::string kEnTete = "300\r\n";
// The fields are level, shown, short name, long name, label, group, submenu, reserved and command
// id. Group and reserved field are empty here, hence the double slashes.
const std::string kC0 = "1/oui/Correcteur/Elvorin - Correcteur/Correcteur//non//C0/\r\n";
const std::string kD0 = "1/oui/Dictionnaires/Elvorin - Dictionnaires/Dictionnaires//non//D0/\r\n";
const std::string kG0 = "1/oui/Guides/Elvorin - Guides/Guides//non//G0/\r\n";

// One hook call as the host sees it.
struct Appel {
    std::string sorte;  // "item", "popup", "separateur", "pretes"
    std::intptr_t liste = 0;
    std::string titre;
    std::string intitule;
    std::string code;
    std::int32_t position = 0;
    long commande = 0;
    bool transmis = false;
    // For a "pretes" call, the menu or element that receives the list; for an added entry, the
    // handle of that entry.
    std::intptr_t element = 0;
};

// A connector that records what it is asked to build. Handles are numbers:
// lists from 100, elements from 1000; the host menu is 1.
class MenuEnregistre : public InfoMenuElvorin {
public:
    int AjouteElementMenu(void* liste, const char* titre, const char* intitule, const char* code, std::int32_t position,
                          long commande, void*, void** element, bool transmis) override
    {
        // The handle is read through the pointer at the time of the call, so the record stays
        // valid after the element is released.
        mesAppels.push_back({"item", Num(liste), titre, intitule, code, position, commande, transmis, Num(*element)});
        return 0;
    }
    int AjouteElementMenuPopup(void* liste, const char* titre, const char* intitule, const char* code,
                               std::int32_t position, long commande, void*, void** element, bool transmis) override
    {
        mesAppels.push_back({"popup", Num(liste), titre, intitule, code, position, commande, transmis, Num(*element)});
        return 0;
    }
    int AjouteSeparateurDsMenu(void* liste, void*) override
    {
        Appel a;
        a.sorte = "separateur";
        a.liste = Num(liste);
        mesAppels.push_back(a);
        return 0;
    }
    void* CreeElementMenu() override
    {
        // A handle enters mesVivants when it is created and leaves it when it is released, so an
        // empty set at the end of a test means that nothing leaked.
        const std::intptr_t n = mesProchainElement++;
        mesVivants.insert(n);
        return reinterpret_cast<void*>(n);
    }
    void* CreeListeElementsMenu() override
    {
        const std::intptr_t n = mesProchaineListe++;
        mesVivants.insert(n);
        return reinterpret_cast<void*>(n);
    }
    long DonneElementMenuCorrespondant(const char* code) override
    {
        // A command is the entry's id plus 500: C0, D0 and G0 give 500, 501 and 512, which cannot
        // be confused with the ids themselves.
        return static_cast<long>(ConvertisCmdIdElementMenu(code)) + 500;
    }
    int PretesListeElementMenu(void* elementOuMenu, void* liste) override
    {
        Appel a;
        a.sorte = "pretes";
        a.liste = Num(liste);
        a.element = Num(elementOuMenu);
        mesAppels.push_back(a);
        return 0;
    }
    // erase returns 0 for a handle that is unknown or already released, so a double release fails
    // the test here.
    void TueListeElementsMenu(void* liste) override { EXPECT_EQ(mesVivants.erase(Num(liste)), 1u); }
    void TueElementMenu(void* element) override { EXPECT_EQ(mesVivants.erase(Num(element)), 1u); }

    static std::intptr_t Num(void* p) { return reinterpret_cast<std::intptr_t>(p); }

    // The added items (plain and submenus), in order.
    std::vector<Appel> Elements() const
    {
        // Separators and "pretes" calls are left out, since they would shift the indexes that the
        // tests use.
        std::vector<Appel> v;
        for (const Appel& a : mesAppels)
            if (a.sorte == "item" || a.sorte == "popup") v.push_back(a);
        return v;
    }

    std::vector<Appel> mesAppels;
    std::set<std::intptr_t> mesVivants;
    std::intptr_t mesProchainElement = 1000;
    std::intptr_t mesProchaineListe = 100;
};

// A number outside the ranges used for lists and elements; the recorder compares it and never
// dereferences it.
void* const kMenuHote = reinterpret_cast<void*>(1);
// The lists in their order of creation.
constexpr std::intptr_t kListePrincipale = 100;
// These numbers depend on the order in which the lists are created. The product list takes 101
// even when the menu is not gathered, because the dictionaries list is 102 in those tests as well.
constexpr std::intptr_t kListeProduit = 101;
constexpr std::intptr_t kListeDictionnaires = 102;
constexpr std::intptr_t kListeGuides = 103;

TEST(InfoMenuElvorin, SansFichierLaListeParDefaut)
{
    ConfigurationTemporaire conf;
    MenuEnregistre menu;
    // 27 is the three headings C0, D0 and G0 plus twelve dictionaries and twelve guides.
    ASSERT_EQ(menu.mesElementsParDefaut.size(), 27u);
    EXPECT_EQ(menu.mesElements.size(), 27u);
    EXPECT_FALSE(menu.monMenuRassemble);
    EXPECT_EQ(menu.monModeDictionnaires, 1);
    EXPECT_EQ(menu.monModeGuides, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(menu.mesElements[i].monNiveau, 1);
        EXPECT_TRUE(menu.mesElements[i].estAffiche);
    }
    EXPECT_EQ(menu.maListePrincipale, (std::vector<idElementMenuElvorin>{0, 1, 12}));
    // This is the order of display, not of ids: 11 stands between 6 and 7, and 23 before 10.
    EXPECT_EQ(menu.maListeDictionnaires, (std::vector<idElementMenuElvorin>{2, 3, 4, 5, 6, 11, 7, 8, 9, 23, 10, 24}));
    EXPECT_EQ(menu.maListeGuides.size(), 12u);
    EXPECT_EQ(menu.DonneNomLongCorrecteur(), "Elvorin - Correcteur");
    // The texts are Mac Roman.
    EXPECT_STREQ(menu.mesElements[3].monNomCourt,
                 "D\x8E"
                 "finitions");
    // The literal is split after the escape because a hexadecimal escape takes in all the hex
    // digits that follow: the "a" of "analogies" would become part of it, as would the "f" of
    // "finitions" above.
    EXPECT_STREQ(menu.mesElements[10].monIntitule,
                 "Dictionnaire d\xD5"
                 "analogies");

    menu.maPositionDepart = 7;
    // The last argument comes back as transmis in the added elements; the second one permits
    // submenus inside submenus.
    menu.AjouteElementsMenuElvorin(kMenuHote, false, true);
    ASSERT_GE(menu.mesAppels.size(), 2u);
    // The main list is attached to the host menu, handle 1, before it receives anything, and a
    // separator comes ahead of the entries.
    EXPECT_EQ(menu.mesAppels[0].sorte, "pretes");
    EXPECT_EQ(menu.mesAppels[0].element, 1);
    EXPECT_EQ(menu.mesAppels[1].sorte, "separateur");
    EXPECT_EQ(menu.mesAppels[1].liste, kListePrincipale);
    const std::vector<Appel> elements = menu.Elements();
    ASSERT_EQ(elements.size(), 3u);
    const char* titres[] = {"Elvorin - Correcteur", "Elvorin - Dictionnaires", "Elvorin - Guides"};
    const char* codes[] = {"C0", "D0", "G0"};
    const long commandes[] = {500, 501, 512};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(elements[i].sorte, "item");
        EXPECT_EQ(elements[i].liste, kListePrincipale);
        EXPECT_EQ(elements[i].titre, titres[i]);
        EXPECT_EQ(elements[i].code, codes[i]);
        // Positions count on from maPositionDepart, here 7, 8 and 9. The separator was added first
        // but does not use one up.
        EXPECT_EQ(elements[i].position, 7 + i);
        EXPECT_EQ(elements[i].commande, commandes[i]);
        EXPECT_TRUE(elements[i].transmis);
    }
    EXPECT_EQ(elements[1].intitule, "Dictionnaires");
    EXPECT_TRUE(menu.mesVivants.empty());  // every handle released
}

TEST(InfoMenuElvorin, VersionDuFichier)
{
    struct Cas {
        const char* version;
        bool accepte;
    };
    const std::string d2 = "1/oui/Synonymes/Elvorin - Synonymes/Dictionnaire de synonymes/Dictionnaires/non//D2/\r\n";
    for (const Cas& c : {Cas{"299", false}, Cas{"400", false}, Cas{"300", true}, Cas{"399", true}, Cas{"abc", false},
                         Cas{"", false}}) {
        // Each case gets a fresh folder whose file has four entries: 4 elements mean that the file
        // was read, 27 that the defaults were taken.
        ConfigurationTemporaire conf;
        conf.EcrisConfig(std::string(c.version) + "\r\n" + kC0 + kD0 + kG0 + d2);
        MenuEnregistre menu;
        EXPECT_EQ(menu.MetsListeMenuItem(), c.accepte) << c.version;
        MenuEnregistre lu;
        EXPECT_EQ(lu.mesElements.size(), c.accepte ? 4u : 27u) << c.version;
    }
}

TEST(InfoMenuElvorin, FichierSansD0OuG0)
{
    ConfigurationTemporaire conf;
    conf.EcrisConfig(kEnTete + kC0 + kD0);
    MenuEnregistre menu;
    // Without G0 the file is refused as a whole, including its valid C0 and D0, and the defaults
    // take its place.
    EXPECT_EQ(menu.mesElements.size(), 27u);
    EXPECT_EQ(menu.monModeGuides, 1);
    // An id outside the table counts as G0.
    conf.EcrisConfig(kEnTete + kC0 + kD0 + "1/oui/Courriel/Elvorin - Courriel/Courriel//non//C1/\r\n");
    MenuEnregistre autre;
    // ConvertisCmdIdElementMenu answers 12, the id of G0, for C1. That fills the place of the
    // absent G0, and the file is accepted with its three lines.
    EXPECT_EQ(autre.mesElements.size(), 3u);
}

TEST(InfoMenuElvorin, EcritureEtRelecture)
{
    ConfigurationTemporaire conf;
    MenuEnregistre menu;
    ASSERT_TRUE(menu.EnregistreListeMenuItem());
    const std::string texte = conf.LisConfig();
    ASSERT_EQ(texte.substr(0, kEnTete.size() + kC0.size()), kEnTete + kC0);
    // Every line ends with "/" CR LF.
    std::size_t debut = kEnTete.size();
    int lignes = 0;
    while (debut < texte.size()) {
        const std::size_t fin = texte.find("\r\n", debut);
        ASSERT_NE(fin, std::string::npos);
        // The closing slash matters for reading: without it, a CR at the end of the line would
        // become part of the command id.
        EXPECT_EQ(texte[fin - 1], '/');
        debut = fin + 2;
        ++lignes;
    }
    EXPECT_EQ(lignes, 27);
    MenuEnregistre relu;
    EXPECT_TRUE(relu.MetsListeMenuItem());
    // Equality with the defaults covers the accented texts too, which have to come back from the
    // file unchanged.
    EXPECT_EQ(relu.mesElements, menu.mesElementsParDefaut);
    // Only the configuration file remains in the folder (no temporary file).
    int fichiers = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(conf.DossierPreferences())) ++fichiers;
    EXPECT_EQ(fichiers, 1);
}

TEST(InfoMenuElvorin, EcritureDesListesModifiees)
{
    ConfigurationTemporaire conf;
    MenuEnregistre menu;
    // Synonyms moved to the host menu, guides in a submenu.
    menu.maListePrincipale.push_back(4);
    // Index 2 of the default list is id 4, the one just added to the main list. Taking it out
    // makes this a move, so the file still has 27 entries.
    menu.maListeDictionnaires.erase(menu.maListeDictionnaires.begin() + 2);
    menu.monSousMenuGuides = true;
    ASSERT_TRUE(menu.EnregistreListeMenuItem());

    MenuEnregistre relu;
    ASSERT_EQ(relu.mesElements.size(), 27u);
    // Entries of the main list are written first, so D2 now comes fourth, right after C0, D0 and
    // G0.
    EXPECT_STREQ(relu.mesElements[3].monCodeCommande, "D2");
    EXPECT_EQ(relu.mesElements[3].monNiveau, 1);
    EXPECT_TRUE(relu.mesElements[3].estAffiche);
    EXPECT_TRUE(relu.mesElements[2].estSousMenu);  // G0
    EXPECT_EQ(relu.maListePrincipale, (std::vector<idElementMenuElvorin>{0, 1, 12, 4}));
    EXPECT_TRUE(relu.monSousMenuGuides);
    EXPECT_EQ(relu.monModeGuides, 1);

    relu.AjouteElementsMenuElvorin(kMenuHote, false, false);
    const std::vector<Appel> elements = relu.Elements();
    // Corrector, dictionaries, guides (a submenu), synonyms, then the twelve
    // guides in the guides submenu.
    ASSERT_EQ(elements.size(), 16u);
    // Dictionaries are still a plain item, so the dictionaries left in their list are not added: 4
    // main entries + 12 guides = 16.
    EXPECT_EQ(elements[2].sorte, "popup");
    EXPECT_EQ(elements[2].titre, "Elvorin - Guides");
    EXPECT_EQ(elements[3].titre, "Elvorin - Synonymes");
    EXPECT_EQ(elements[3].liste, kListePrincipale);
    EXPECT_EQ(elements[3].position, 3);
    EXPECT_EQ(elements[4].liste, kListeGuides);
    EXPECT_EQ(elements[4].titre, "Orthographe");
    // Positions start again in each list: 0 to 3 in the main one, then 0 to 11 for the guides.
    EXPECT_EQ(elements[4].position, 0);
    EXPECT_EQ(elements[15].position, 11);
    EXPECT_TRUE(relu.mesVivants.empty());
}

TEST(InfoMenuElvorin, EcritureImpossible)
{
    ConfigurationTemporaire conf;
    MenuEnregistre menu;
    // A folder stands where the file should be: it cannot be replaced.
    std::filesystem::create_directories(conf.CheminConfig());
    EXPECT_FALSE(menu.EnregistreListeMenuItem());
    EXPECT_EQ(menu.mesElements.size(), 27u);  // the current list is rebuilt anyway
    int fichiers = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(conf.DossierPreferences())) ++fichiers;
    EXPECT_EQ(fichiers, 1);  // no temporary file left behind
    // Reading a folder finds nothing usable.
    MenuEnregistre relu;
    EXPECT_FALSE(relu.MetsListeMenuItem());
}

TEST(InfoMenuElvorin, AnalyseDUneLigne)
{
    struct Cas {
        const char* ligne;
        bool ok;
        const char* code;
        std::int32_t niveau;
    };
    // The level is read from leading spaces, a sign and digits up to the first other character: "
    // -3x" gives -3 and "zz" gives 0. What was read before a failure is kept, so "1/oui/a" fails
    // but has level 1. Without a closing slash the CR stays in the id, as in the fifth case.
    const Cas cas[] = {
        {"1/oui/a/b/c/d/non/e/C0", true, "C0", 1},
        {"1/oui/a/b/c/d/non/e/C0/", true, "C0", 1},
        {"1/oui/a/b/c/d/non/e/", false, "", 1},  // empty id after the eighth "/"
        {"1/oui/a/b/c/d/non/e//", true, "", 1},  // empty id followed by "/"
        {"1/oui/a/b/c/d/non/e/C0\r", true, "C0\r", 1},
        {"1/oui/a/b/c/d/non/e/C0/\r", true, "C0", 1},
        {"  -3x/oui/a/b/c/d/non/e/G1", true, "G1", -3},
        {"zz/oui/a/b/c/d/non/e/G1", true, "G1", 0},
        {"1/oui/a", false, "", 1},
        {"", false, "", 0},
    };
    for (const Cas& c : cas) {
        // Starts as the opposite of the expected answer, so a call that did not set it would fail
        // the check.
        bool ok = !c.ok;
        const InfoElementMenuElvorin e = InfoMenuElvorin::CreeInfoElementMenu(c.ligne, ok);
        EXPECT_EQ(ok, c.ok) << c.ligne;
        EXPECT_STREQ(e.monCodeCommande, c.code) << c.ligne;
        EXPECT_EQ(e.monNiveau, c.niveau) << c.ligne;
    }
    bool ok = false;
    InfoElementMenuElvorin e = InfoMenuElvorin::CreeInfoElementMenu("2/Oui/court/long/int/Guides/oui/res/G3", ok);
    EXPECT_FALSE(e.estAffiche);  // only "oui" exactly
    EXPECT_TRUE(e.estSousMenu);
    EXPECT_STREQ(e.monNomCourt, "court");
    EXPECT_STREQ(e.monNomLong, "long");
    EXPECT_STREQ(e.monIntitule, "int");
    EXPECT_STREQ(e.monGroupe, "Guides");
    EXPECT_STREQ(e.monChampReserve, "res");
    // The parser accepts an empty id when a slash follows it; the id is then resolved like an
    // unknown one, to 12.
    EXPECT_EQ(InfoMenuElvorin::ConvertisCmdIdElementMenu(
                  InfoMenuElvorin::CreeInfoElementMenu("1/oui/a/b/c/d/non/e//", ok).monCodeCommande),
              12);

    // Fields longer than 255 bytes are cut.
    const std::string long300(300, 'x');
    // Cutting a field must not shift the next one: the 45 extra bytes are dropped up to the slash,
    // and the long name is still "b".
    e = InfoMenuElvorin::CreeInfoElementMenu(("1/oui/" + long300 + "/b/c/d/non/e/" + long300 + "/").c_str(), ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(std::string(e.monNomCourt), std::string(255, 'x'));
    EXPECT_EQ(std::string(e.monCodeCommande), std::string(255, 'x'));
    EXPECT_STREQ(e.monNomLong, "b");
}

TEST(InfoMenuElvorin, LignesTropLonguesEtLignesVides)
{
    ConfigurationTemporaire conf;
    // A line longer than 1,023 bytes: its first 1,023 bytes are taken as a
    // line (here its command id is cut to 255 bytes), then reading ends.
    const std::string longue = "2/oui/a/b/c/Guides/non//" + std::string(1100, 'y') + "/\r\n";
    conf.EcrisConfig(kEnTete + kC0 + kD0 + kG0 + longue + kC0);
    MenuEnregistre menu;
    ASSERT_EQ(menu.mesElements.size(), 4u);
    EXPECT_EQ(std::string(menu.mesElements[3].monCodeCommande), std::string(255, 'y'));
    // A long line that no longer parses once cut is skipped.
    conf.EcrisConfig(kEnTete + kC0 + kD0 + kG0 + "2/oui/" + std::string(1100, 'y') + "/b/c/Guides/non//G3/\r\n");
    // The cut leaves "2/oui/" and 1017 y's without another slash, so too few fields remain and
    // only the three headings are kept.
    MenuEnregistre coupe;
    EXPECT_EQ(coupe.mesElements.size(), 3u);

    // An empty line ends the list; a line that does not parse is skipped.
    conf.EcrisConfig(kEnTete + kC0 + "nonsense\r\n" + kD0 + kG0 + "\r\n" + kC0);
    // "nonsense" does not stop the reading, since D0 and G0 after it are taken; the C0 behind the
    // empty line is not, so the count is 3.
    MenuEnregistre autre;
    EXPECT_EQ(autre.mesElements.size(), 3u);
}

TEST(InfoMenuElvorin, CodesEtNomsDesCommandes)
{
    struct Cas {
        const char* code;
        int id;
        const char* outil;
    };
    // Id and tool name are looked up separately: C1 has a name of its own but shares id 12 with
    // the unknown codes. Case matters, so "c0" is unknown, and an unknown code falls back on G0 in
    // both lookups.
    const Cas cas[] = {
        {"C0", 0, "Correcteur"},
        {"C1", 12, "CorrecteurAutomatiqueCourriel"},
        {"D0", 1, "DictionnaireDernierChoisi"},
        {"D4", 3, "Locutions"},
        {"D2", 4, "Synonymes"},
        {"D10", 11, "Conjugaison"},
        {"G0", 12, "GuideDernierChoisi"},
        {"G8", 19, "Typographie"},
        {"G7", 20, "Redaction"},
        {"D11", 23, "DictionnaireHistorique"},
        {"G12", 26, "Favoris"},
        {"c0", 12, "GuideDernierChoisi"},
        {"", 12, "GuideDernierChoisi"},
        {"D13", 12, "GuideDernierChoisi"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(InfoMenuElvorin::ConvertisCmdIdElementMenu(c.code), c.id) << c.code;
        EXPECT_STREQ(InfoMenuElvorin::DonneNomCmdElementMenu(c.code), c.outil) << c.code;
    }
}

TEST(InfoMenuElvorin, IdInconnuCommeSecondeEntreeDesGuides)
{
    ConfigurationTemporaire conf;
    conf.EcrisConfig(kEnTete + kC0 + kD0 + kG0 + "1/oui/Courriel/Elvorin - Courriel/Courriel//non//C1/\r\n");
    MenuEnregistre menu;
    menu.AjouteElementsMenuElvorin(kMenuHote, false, false);
    const std::vector<Appel> elements = menu.Elements();
    ASSERT_EQ(elements.size(), 4u);
    // The C1 line went into the main list as id 12. Building looks entries up by id and finds G0,
    // so the guides appear twice and the texts of the C1 line are not shown.
    EXPECT_EQ(elements[3].titre, "Elvorin - Guides");
    EXPECT_EQ(elements[3].code, "G0");
    EXPECT_EQ(elements[3].position, 3);
    EXPECT_TRUE(menu.mesVivants.empty());
}

TEST(InfoMenuElvorin, SousMenuSansDictionnairesNApparaitPas)
{
    ConfigurationTemporaire conf;
    conf.EcrisConfig(kEnTete + kC0 + "1/oui/Dictionnaires/Elvorin - Dictionnaires/Dictionnaires//oui//D0/\r\n" + kG0);
    MenuEnregistre menu;
    // D0 is marked as a submenu but no dictionary line follows, which gives mode 0. Its heading is
    // then left out of the menu instead of opening on an empty list.
    EXPECT_EQ(menu.monModeDictionnaires, 0);
    menu.AjouteElementsMenuElvorin(kMenuHote, false, false);
    const std::vector<Appel> elements = menu.Elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].code, "C0");
    EXPECT_EQ(elements[1].code, "G0");
}

TEST(InfoMenuElvorin, SousMenuDesDictionnaires)
{
    ConfigurationTemporaire conf;
    conf.EcrisConfig(kEnTete + kC0 + "1/oui/Dictionnaires/Elvorin - Dictionnaires/Dictionnaires//oui//D0/\r\n" + kG0 +
                     "2/oui/Synonymes/Elvorin - Synonymes/Dict. syn./Dictionnaires/oui//D2/\r\n" +
                     "2/non/Antonymes/Elvorin - Antonymes/Dict. ant./Dictionnaires/non//D3/\r\n");
    // D2 is itself marked as a submenu: it becomes a popup when nested submenus are permitted and
    // a plain item when they are not.
    for (bool sousMenusPermis : {false, true}) {
        MenuEnregistre menu;
        EXPECT_EQ(menu.monModeDictionnaires, 1);
        EXPECT_TRUE(menu.monSousMenuDictionnaires);
        // D3, id 5, is not shown but keeps its place in the list. Hiding takes effect when the
        // menu is built, which adds four elements: C0, D0, G0 and D2.
        EXPECT_EQ(menu.maListeDictionnaires, (std::vector<idElementMenuElvorin>{4, 5}));
        menu.maPositionDepartSousMenus = 2;
        menu.AjouteElementsMenuElvorin(kMenuHote, sousMenusPermis, false);
        const std::vector<Appel> elements = menu.Elements();
        ASSERT_EQ(elements.size(), 4u);
        EXPECT_EQ(elements[1].sorte, "popup");
        EXPECT_EQ(elements[3].sorte, sousMenusPermis ? "popup" : "item");
        EXPECT_EQ(elements[3].liste, kListeDictionnaires);
        EXPECT_EQ(elements[3].titre, "Synonymes");
        EXPECT_EQ(elements[3].intitule, "Dict. syn.");
        // The first entry of the submenu starts at maPositionDepartSousMenus, here 2, and not at
        // 0.
        EXPECT_EQ(elements[3].position, 2);
        EXPECT_TRUE(menu.mesVivants.empty());
    }
}

TEST(InfoMenuElvorin, MenuRassemble)
{
    ConfigurationTemporaire conf;
    // C0 at level 2 makes the menu gathered: a single product entry holds the rest, and the other
    // levels go one step deeper, so D2 needs level 3 to stand under D0.
    conf.EcrisConfig(kEnTete + "2/oui/Correcteur/Elvorin - Correcteur/Correcteur//non//C0/\r\n" +
                     "2/oui/Dictionnaires/Elvorin - Dictionnaires/Dictionnaires//oui//D0/\r\n" +
                     "2/oui/Guides/Elvorin - Guides/Guides//non//G0/\r\n" +
                     "3/oui/Synonymes/Elvorin - Synonymes/Dict. syn./Dictionnaires/non//D2/\r\n" +
                     "2/oui/Orthographe/Elvorin - Orthographe/Guide/Guides/non//G1/\r\n");
    MenuEnregistre menu;
    EXPECT_TRUE(menu.monMenuRassemble);
    EXPECT_EQ(menu.monModeDictionnaires, 2);
    EXPECT_EQ(menu.monModeGuides, 2);  // G0 is not a submenu: its own level
    // Orthographe, id 13, is at level 2 like the headings and so joins the main list, while
    // Synonymes at level 3 goes to the dictionaries.
    EXPECT_EQ(menu.maListePrincipale, (std::vector<idElementMenuElvorin>{0, 1, 12, 13}));
    EXPECT_EQ(menu.maListeDictionnaires, (std::vector<idElementMenuElvorin>{4}));
    menu.maPositionDepart = 5;
    menu.AjouteElementsMenuElvorin(kMenuHote, false, false);
    const std::vector<Appel> elements = menu.Elements();
    ASSERT_EQ(elements.size(), 6u);
    EXPECT_EQ(elements[0].sorte, "popup");
    EXPECT_EQ(elements[0].titre, "Elvorin");
    EXPECT_EQ(elements[0].code, "A0");
    // The product entry has the plain command 12. Had it gone through
    // DonneElementMenuCorrespondant, which does not know A0, it would have been 12 + 500 = 512.
    EXPECT_EQ(elements[0].commande, 12);
    EXPECT_EQ(elements[0].position, 5);
    EXPECT_EQ(elements[1].liste, kListeProduit);
    // Inside the product entry the short names are used, since the long ones would repeat the
    // product's name.
    EXPECT_EQ(elements[1].titre, "Correcteur");
    EXPECT_EQ(elements[2].titre, "Dictionnaires");
    EXPECT_EQ(elements[2].sorte, "popup");
    EXPECT_EQ(elements[3].titre, "Guides");
    EXPECT_EQ(elements[3].liste, kListeProduit);
    EXPECT_EQ(elements[4].liste, kListeDictionnaires);
    EXPECT_EQ(elements[4].titre, "Synonymes");
    EXPECT_EQ(elements[5].liste, kListeProduit);  // level 2 guide: the product submenu
    EXPECT_EQ(elements[5].titre, "Orthographe");
    // Added after the contents of the dictionaries submenu, yet its position is its rank in the
    // product list, after 0, 1 and 2. maPositionDepart moved only the product entry itself.
    EXPECT_EQ(elements[5].position, 3);
    EXPECT_TRUE(menu.mesVivants.empty());
}

TEST(InfoMenuElvorin, NiveauxEtModes)
{
    struct Cas {
        int correcteur, d2, g2, d3, g3;
        bool rassemble;
        int modeD, modeG;
    };
    // The menu is gathered when the corrector is at level 2 or when a level 3 entry exists, even
    // with the corrector at level 1. A group's mode is 1 if it has level 2 entries in a menu that
    // is not gathered, 2 if it has level 3 entries in a gathered one, and 0 otherwise.
    const Cas cas[] = {
        {1, 1, 1, 0, 0, false, 1, 1}, {1, 0, 0, 0, 0, false, 0, 0}, {1, 1, 0, 1, 0, true, 2, 0},
        {1, 1, 0, 0, 1, true, 0, 2},  {2, 1, 1, 0, 0, true, 0, 0},
    };
    ConfigurationTemporaire conf;
    InfoMenuElvorin menu;
    for (const Cas& c : cas) {
        menu.MetsMenusNiveaux(c.correcteur, c.d2, c.g2, c.d3, c.g3);
        EXPECT_EQ(menu.monMenuRassemble, c.rassemble);
        EXPECT_EQ(menu.monModeDictionnaires, c.modeD);
        EXPECT_EQ(menu.monModeGuides, c.modeG);
    }
    // The counters add up over successive calls, so they have to start at 0. D0 and G0 are at
    // level 1 and do not count among the 12 dictionaries and 12 guides.
    int niveau = 0, d2 = 0, g2 = 0, d3 = 0, g3 = 0;
    for (const InfoElementMenuElvorin& e : menu.mesElementsParDefaut)
        InfoMenuElvorin::ComptabiliseNbElementsParNiveau(e, niveau, d2, g2, d3, g3);
    EXPECT_EQ(niveau, 1);
    EXPECT_EQ(d2, 12);
    EXPECT_EQ(g2, 12);
    EXPECT_EQ(d3 + g3, 0);
}

TEST(InfoMenuElvorin, ElementsEtChemin)
{
    ConfigurationTemporaire conf;
    InfoMenuElvorin menu;
    InfoElementMenuElvorin e;
    InfoElementMenuElvorin::MetsChamp(e.monNomCourt, "garde");
    InfoElementMenuElvorin f = e;
    // No entry has id 200. The output keeps what the caller passed in, so only the returned value
    // tells that nothing was found.
    EXPECT_FALSE(menu.DonneElementMenu(200, f));
    EXPECT_STREQ(f.monNomCourt, "garde");  // unchanged
    EXPECT_TRUE(menu.DonneElementMenuParDefaut(23, f));
    EXPECT_STREQ(f.monCodeCommande, "D11");
    // Without a C0 entry the corrector's long name is an empty string.
    menu.mesElements.clear();
    EXPECT_EQ(menu.DonneNomLongCorrecteur(), "");

    char chemin[1024];
    ASSERT_TRUE(InfoMenuElvorin::DonneCheminFichierConfig(chemin, sizeof chemin));
    EXPECT_EQ(std::string(chemin), conf.CheminConfig());
    // Eight bytes cannot hold the path. The "x" put there beforehand shows that a failed call
    // empties the buffer and does not leave the old text or a cut path in it.
    char court[8] = "x";
    EXPECT_FALSE(InfoMenuElvorin::DonneCheminFichierConfig(court, sizeof court));
    EXPECT_STREQ(court, "");

    // Copies are independent.
    InfoMenuElvorin copie = menu;
    copie.maListePrincipale.push_back(3);
    EXPECT_NE(copie.maListePrincipale.size(), menu.maListePrincipale.size());
}

}  // namespace
