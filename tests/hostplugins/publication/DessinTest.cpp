// The drawing plug-in over a host of the tests: its entry point's messages
// and suites, the tools menu in the host's groups and the requests its
// items send, the globals across unload and reload, and the error reports.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "hostplugins/publication/ErreursDessin.h"
#include "hostplugins/publication/InfoMenuElvorinAI.h"
#include "hostplugins/publication/ListeChaines.h"
#include "hostplugins/publication/PluginDessin.h"
#include "hostplugins/publication/RessourcesDessin.h"
#include "tests/hostplugins/publication/FauxDessin.h"
#include "tests/hostplugins/publication/RequetesOutilEssai.h"

namespace {

using essai_publication::FauxHoteDessin;
namespace fs = std::filesystem;

// A person without a tools-menu file of their own: the default menu.
class Dessin : public essai_publication::RequetesOutilEssai {
protected:
    // The base fixture runs first because monDossier is used right after. Both variables point
    // into that folder, HOME as well as XDG_CONFIG_HOME, so looking up the configuration never
    // reaches the real account of whoever runs the tests. No menu file is written here, which is
    // why a test that skips EcritMenu gets the default menu.
    void SetUp() override
    {
        RequetesOutilEssai::SetUp();
        fs::create_directories(monDossier / "config");
        setenv("XDG_CONFIG_HOME", (monDossier / "config").c_str(), 1);
        setenv("HOME", monDossier.c_str(), 1);
    }
    // The person's tools menu: the configuration file of these lines.
    static void EcritMenu(const std::vector<std::string>& lignes)
    {
        // The path comes from InfoMenuElvorin itself, so the file lands where the plug-in will
        // look for it. This must run before Demarre, since the menu is built during start-up. A
        // failed ASSERT_TRUE leaves only this helper, not the test that called it.
        char chemin[1024];
        ASSERT_TRUE(InfoMenuElvorin::DonneCheminFichierConfig(chemin, sizeof chemin));
        fs::create_directories(fs::path(chemin).parent_path());
        // Binary mode keeps the "\r\n" endings exactly as written on every platform. The loop adds
        // the closing slash to each line, so the menu tables above leave it out.
        std::ofstream f(chemin, std::ios::binary);
        f << "300\r\n";
        for (const auto& l : lignes) f << l << "/\r\n";
    }
    void TearDown() override
    {
        // A test may have installed a source whose lambda refers to its own locals. Clearing it
        // here keeps that lambda from being called once those locals are gone.
        RessourcesDessin::InstalleSource(nullptr);
        RequetesOutilEssai::TearDown();
    }
};

// Dictionaries and guides in sub-menus of the host's Edit group.
const std::vector<std::string> kMenuSousMenus = {
    "1/oui/Correcteur/Elvorin - Correcteur/Correcteur//non//C0",
    "1/oui/Dictionnaires/Elvorin - Dictionnaires/Dictionnaires//oui//D0",
    "1/oui/Guides/Elvorin - Guides/Guides//oui//G0",
    "2/oui/Synonymes/Elvorin - Synonymes/Dictionnaire de synonymes/Dictionnaires/non//D2",
    "2/oui/Antonymes/Elvorin - Antonymes/Dictionnaire des antonymes/Dictionnaires/non//D3",
    "2/oui/Locutions/Elvorin - Locutions/Dictionnaire de locutions/Dictionnaires/non//D4",
    "2/oui/Orthographe/Elvorin - Orthographe/Guide d'orthographe/Guides/non//G1",
    "2/oui/Favoris/Elvorin - Favoris/Guide des favoris/Guides/non//G12",
};
// Everything gathered in the product's own sub-menu.
const std::vector<std::string> kMenuRassemble = {
    "2/oui/Correcteur/Elvorin - Correcteur/Correcteur//non//C0",
    "2/oui/Dictionnaires/Elvorin - Dictionnaires/Dictionnaires//oui//D0",
    "2/oui/Guides/Elvorin - Guides/Guides//oui//G0",
    "3/oui/Synonymes/Elvorin - Synonymes/Dictionnaire de synonymes/Dictionnaires/non//D2",
    "3/oui/Orthographe/Elvorin - Orthographe/Guide d'orthographe/Guides/non//G1",
};

TEST_F(Dessin, StartupTakesThe144ByteGlobalsAndPutsTheDefaultMenuInTheEditGroup)
{
    FauxHoteDessin hote;
    ASSERT_EQ(hote.Demarre(), 0);
    ASSERT_NE(hote.globals, nullptr);
    // The whole vector is compared, so this checks the size and also that start-up asks the host
    // for a single block.
    EXPECT_EQ(hote.basic.tailles, std::vector<std::size_t>{144});
    auto* g = static_cast<GlobalesDessin*>(hote.globals);
    EXPECT_EQ(PluginDessin::Globales(), g);
    const auto& items = hote.basic.menus.items;
    ASSERT_EQ(items.size(), 3u);
    const char* codes[] = {"C0", "D0", "G0"};
    const char* noms[] = {"Elvorin - Correcteur", "Elvorin - Dictionnaires", "Elvorin - Guides"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i].groupe, "Edit");
        EXPECT_EQ(items[i].nomCle, noms[i]);
        EXPECT_EQ(items[i].texte, noms[i]);
        EXPECT_EQ(items[i].options, dessin::kOptionMiseAJour) << "a plain item asks for updates";
        // Poignee returns the address of the slot for an identifier, and the slot holds the handle
        // the host gave the item. Later messages are matched against these slots, so a wrong slot
        // here would open the wrong tool.
        EXPECT_EQ(*g->Poignee(codes[i]), items[i].handle);
    }
    EXPECT_TRUE(hote.basic.menus.groupes.empty());
    // A slot stays 0 when its item was not made: the default menu has neither the product's own
    // sub-menu (A0) nor the synonyms (D2).
    EXPECT_EQ(*g->Poignee("A0"), 0u);
    EXPECT_EQ(*g->Poignee("D2"), 0u);
}

TEST_F(Dessin, ItemsWithSubMenusGetAGroupOfTheirIdentifierWhereTheirItemsGo)
{
    // The first digit of a menu line sets its depth. At depth 1 an item goes into "Edit" under its
    // long name; deeper, it takes its short name and goes into its parent's group. For example
    // "2/oui/Synonymes/.../Dictionnaires/non//D2" names the parent Dictionnaires, whose identifier
    // is D0, hence {"D0", "Synonymes"}. In the gathered menu the depths start at 2, so an extra
    // item "Elvorin" appears in "Edit" and its group A0 takes the three main entries.
    const struct {
        const char* nom;
        const std::vector<std::string>* lignes;
        std::vector<std::pair<std::string, std::string>> items;  // group, key name
        std::vector<std::string> groupes;
    } cas[] = {
        {"sub-menus",
         &kMenuSousMenus,
         {{"Edit", "Elvorin - Correcteur"},
          {"Edit", "Elvorin - Dictionnaires"},
          {"Edit", "Elvorin - Guides"},
          {"D0", "Synonymes"},
          {"D0", "Antonymes"},
          {"D0", "Locutions"},
          {"G0", "Orthographe"},
          {"G0", "Favoris"}},
         {"D0", "G0"}},
        {"gathered",
         &kMenuRassemble,
         {{"Edit", "Elvorin"},
          {"A0", "Correcteur"},
          {"A0", "Dictionnaires"},
          {"A0", "Guides"},
          {"D0", "Synonymes"},
          {"G0", "Orthographe"}},
         {"A0", "D0", "G0"}},
    };
    for (const auto& c : cas) {
        // Each pass overwrites the same file and then starts a new host, because the menu is read
        // at start-up.
        EcritMenu(*c.lignes);
        FauxHoteDessin hote;
        ASSERT_EQ(hote.Demarre(), 0) << c.nom;
        const auto& menus = hote.basic.menus;
        // The sizes are asserted before the loop indexes both lists. Order counts too: items are
        // expected in the order of the configuration lines, each parent before its children.
        ASSERT_EQ(menus.items.size(), c.items.size()) << c.nom;
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            EXPECT_EQ(menus.items[i].groupe, c.items[i].first) << c.nom << " " << i;
            EXPECT_EQ(menus.items[i].nomCle, c.items[i].second) << c.nom << " " << i;
        }
        auto* g = static_cast<GlobalesDessin*>(hote.globals);
        ASSERT_EQ(menus.groupes.size(), c.groupes.size()) << c.nom;
        for (const auto& groupe : c.groupes) {
            // An ASSERT, since at() on the next check would throw if the group were missing.
            ASSERT_EQ(menus.groupes.count(groupe), 1u) << c.nom << " " << groupe;
            // The group hangs under the item kept in the identifier's slot,
            // which asks for no updates.
            EXPECT_EQ(menus.groupes.at(groupe), *g->Poignee(groupe.c_str())) << c.nom << " " << groupe;
        }
        // CodeDe goes from a handle back to its identifier, which is also the name of the group
        // when the item has a sub-menu. An item that owns a group must have options 0; a plain one
        // must have kOptionMiseAJour.
        for (const auto& i : menus.items)
            EXPECT_EQ(i.options, menus.groupes.count(g->CodeDe(i.handle)) ? 0u : dessin::kOptionMiseAJour)
                << c.nom << " " << i.nomCle;
    }
}

TEST_F(Dessin, AChosenItemOpensItsToolWithVersion100AndAnItemOfNoIdentifierNothing)
{
    EcritMenu(kMenuSousMenus);
    FauxHoteDessin hote;
    ASSERT_EQ(hote.Demarre(), 0);
    // The expected request for each item: objet tells the dictionaries, guides and corrector
    // apart, and ouvrage names the work to open. The three top-level entries carry no particular
    // work, so theirs is the text "null" and not an empty string.
    const struct {
        const char* item;
        const char* objet;
        const char* ouvrage;
    } cas[] = {{"Elvorin - Correcteur", "OCor", "null"},
               {"Elvorin - Dictionnaires", "ODic", "null"},
               {"Elvorin - Guides", "OGui", "null"},
               {"Synonymes", "ODic", "TSyn"},
               {"Antonymes", "ODic", "TAnt"},
               {"Locutions", "ODic", "TLoc"},
               {"Orthographe", "OGui", "TOrt"},
               {"Favoris", "OGui", "TFav"}};
    for (const auto& c : cas) {
        requetes.clear();
        // Checked first because 0 is the value of an unused slot. Sending it would test the
        // unknown-item path instead of this item.
        ASSERT_NE(hote.Item(c.item), 0u) << c.item;
        EXPECT_EQ(hote.Choisis("AI Menu", "AI Go", hote.Item(c.item)), 0) << c.item;
        ASSERT_EQ(requetes.size(), 1u) << c.item;
        EXPECT_EQ(requetes[0].objet, c.objet) << c.item;
        EXPECT_EQ(requetes[0].ouvrage, c.ouvrage) << c.item;
        EXPECT_EQ(requetes[0].version, 100) << c.item;
        EXPECT_EQ(requetes[0].titre, "") << c.item;
        EXPECT_TRUE(requetes[0].versHote) << c.item;
    }
    requetes.clear();
    // 0 matters most here: it equals the content of every empty slot, so a plain comparison with
    // the slots would wrongly match the first unused one. The other values are handles that no
    // item of this menu has. All of them end in success, with no request and no dialog.
    for (dessin::HandleMenu autre : {0u, 0x4FFFu, 0x5100u, 0xFFFFFFFFu})
        EXPECT_EQ(hote.Choisis("AI Menu", "AI Go", autre), 0) << autre;
    EXPECT_TRUE(requetes.empty());
    EXPECT_TRUE(hote.basic.dialogues.vus.empty());
}

TEST_F(Dessin, TheProductsOwnSubMenuItemOpensNothing)
{
    EcritMenu(kMenuRassemble);
    FauxHoteDessin hote;
    ASSERT_EQ(hote.Demarre(), 0);
    // The item exists and has a slot, A0, but the command table has no tool for A0, so choosing it
    // is a success without a request. Choosing Synonymes afterwards shows that the items below it
    // still work.
    ASSERT_NE(hote.Item("Elvorin"), 0u);
    EXPECT_EQ(hote.Choisis("AI Menu", "AI Go", hote.Item("Elvorin")), 0);
    EXPECT_TRUE(requetes.empty());
    EXPECT_EQ(hote.Choisis("AI Menu", "AI Go", hote.Item("Synonymes")), 0);
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_EQ(requetes[0].ouvrage, "TSyn");
}

TEST_F(Dessin, TheCommandTableGivesEachIdentifiersTool)
{
    // D0 and G0 are the entries that reopen the last chosen dictionary or guide; the other D and G
    // codes name one fixed tool each.
    const struct {
        const char* code;
        const char* outil;
    } cas[] = {{"C0", "Correcteur"},       {"D0", "DictionnaireDernierChoisi"},
               {"D1", "Definitions"},      {"D2", "Synonymes"},
               {"D3", "Antonymes"},        {"D4", "Locutions"},
               {"D10", "Conjugaison"},     {"D11", "DictionnaireHistorique"},
               {"D12", "Illustrations"},   {"G0", "GuideDernierChoisi"},
               {"G7", "Redaction"},        {"G8", "Typographie"},
               {"G11", "GuideHistorique"}, {"G12", "Favoris"}};
    for (const auto& c : cas) EXPECT_STREQ(PluginDessin::OutilDeCommande(c.code), c.outil) << c.code;
    // Near misses, which must give null: numbers one past the end (D13, G13), a wrong case (d2), a
    // leading zero (D02) and a leading space. The comparison is on the exact text, without
    // trimming or reading the digits as a number.
    for (const char* autre : {"A0", "D13", "G13", "C1", "d2", "D02", "", " D2"})
        EXPECT_EQ(PluginDessin::OutilDeCommande(autre), nullptr) << autre;
    EXPECT_EQ(PluginDessin::OutilDeCommande(nullptr), nullptr);
}

TEST_F(Dessin, UpdateReadsTheFlagsAndChangesNothing)
{
    EcritMenu(kMenuSousMenus);
    FauxHoteDessin hote;
    ASSERT_EQ(hote.Demarre(), 0);
    const auto avant = hote.basic.menus.items.size();
    // A copy of the whole block taken before the message, so that the memcmp below catches a
    // change to any slot or other field, not just to the one for Synonymes.
    const GlobalesDessin copie = *static_cast<GlobalesDessin*>(hote.globals);
    EXPECT_EQ(hote.Choisis("AI Menu", "AI Update", hote.Item("Synonymes")), 0);
    // Counts the reads of the update flags: one message, one read.
    EXPECT_EQ(hote.basic.menus.misesAJour, 1);
    EXPECT_EQ(hote.basic.menus.items.size(), avant);
    EXPECT_EQ(std::memcmp(&copie, hote.globals, sizeof copie), 0);
    EXPECT_TRUE(requetes.empty());
}

TEST_F(Dessin, TheSuitesAreAcquiredInOrderAtTheOutermostMessageOnly)
{
    FauxHoteDessin hote;
    ASSERT_EQ(hote.Demarre(), 0);
    // The expected journal of one outermost message: "+name" for each suite in table order, then
    // "-name" in reverse order. The order of kSuites is therefore part of the behaviour, and the
    // alert test below depends on it too.
    std::vector<std::string> attendu;
    for (const auto& s : PluginDessin::kSuites) attendu.push_back(std::string("+") + s.nom);
    for (int i = PluginDessin::kNbSuites - 1; i >= 0; --i)
        attendu.push_back(std::string("-") + PluginDessin::kSuites[i].nom);
    EXPECT_EQ(hote.basic.journal, attendu);

    // The about dialog delivers a message of its own while it is up: the
    // suites are already there, and go once the outer message ends.
    hote.basic.journal.clear();
    // Starts at a value the callback must replace, so the later check for 0 also proves that the
    // inner message was really sent.
    int interieur = -1;
    hote.basic.dialogues.pendant = [&] {
        interieur = hote.Choisis("AI Menu", "AI Update", 0);
        // Counted since the journal was cleared. Had the nested message acquired the suites again,
        // the count would already exceed kNbSuites.
        EXPECT_EQ(hote.basic.Acquisitions(), PluginDessin::kNbSuites);
    };
    EXPECT_EQ(hote.Envoie("SP Interface", "About"), 0);
    EXPECT_EQ(interieur, 0);
    // The journal of two nested messages equals that of a single one. If the inner message
    // released the suites on its way out, the outer one would go on using suites it no longer
    // holds.
    EXPECT_EQ(hote.basic.journal, attendu);
    ASSERT_EQ(hote.basic.dialogues.vus.size(), 1u);
    EXPECT_EQ(hote.basic.dialogues.vus[0].ressource, 16050);
    EXPECT_EQ(hote.basic.dialogues.vus[0].nom, "About Dialog");
    EXPECT_EQ(hote.basic.menus.misesAJour, 1) << "the inner message was handled";
}

TEST_F(Dessin, ASuiteThatCannotBeAcquiredIsNamedInTheHostsAlertAndTheMessageSkipped)
{
    EcritMenu(kMenuSousMenus);
    // What the user sees depends on how far acquisition got. AI Art Suite and SP Blocks Suite are
    // refused before the suite that shows alerts is there, so nothing appears. ADM Dialog Suite
    // gives an alert but no error dialog, as that dialog needs the refused suite. AI Unicode
    // String Suite fails with the "no such suite" code, which gets an alert but is never reported
    // in a dialog. Only ADM Item Suite with -1234 meets both conditions.
    const struct {
        const char* suite;
        dessin::ASErr erreur;
        const char* alerte;  // none before the basic dialogs' suite
        bool dialogue;       // the error dialog: its suite is there and the code is reported
    } cas[] = {
        {"ADM Item Suite", -1234, "Error: -1234, suite: ADM Item Suite, version: 7!", true},
        {"AI Unicode String Suite", dessin::kSuiteIntrouvable,
         "Error: 1394689636, suite: AI Unicode String Suite, version: 1006!", false},
        {"ADM Dialog Suite", -108, "Error: -108, suite: ADM Dialog Suite, version: 10!", false},
        {"AI Art Suite", -1234, nullptr, false},
        {"SP Blocks Suite", 1, nullptr, false},
    };
    for (const auto& c : cas) {
        FauxHoteDessin hote;
        ASSERT_EQ(hote.Demarre(), 0) << c.suite;
        const dessin::HandleMenu synonymes = hote.Item("Synonymes");
        // Cleared after start-up so that the balance below covers only the refused message. The
        // refusal is set after start-up as well, because Demarre needs every suite.
        hote.basic.journal.clear();
        hote.basic.refus[c.suite] = c.erreur;
        EXPECT_EQ(hote.Choisis("AI Menu", "AI Go", synonymes), c.erreur) << c.suite;
        EXPECT_TRUE(requetes.empty()) << c.suite;
        if (c.alerte != nullptr) {
            EXPECT_EQ(hote.basic.base.alertes, std::vector<std::string>{c.alerte}) << c.suite;
        } else {
            EXPECT_TRUE(hote.basic.base.alertes.empty()) << c.suite;
        }
        EXPECT_EQ(hote.basic.dialogues.vus.size(), c.dialogue ? 1u : 0u) << c.suite;
        // Those acquired before are released; none is left.
        int solde = 0;
        // The fake host writes "+" for the refused request too, but no "-" ever follows it. A
        // balance of 1 therefore means that every suite really obtained was given back; 2 or more
        // would be a leak.
        for (const auto& j : hote.basic.journal) solde += j[0] == '+' ? 1 : -1;
        EXPECT_EQ(solde, 1) << c.suite << ": the refused one only";
        hote.basic.refus.clear();
    }
}

TEST_F(Dessin, AHandlersErrorIsReportedWithItsMessageAndNumber)
{
    FauxHoteDessin hote;
    // The host refuses the memory block. The error goes back unchanged, no globals are set and no
    // menu item is made, but the suites are already acquired, so the error dialog can still be
    // shown.
    hote.basic.refusBloc = -108;
    EXPECT_EQ(hote.Demarre(), -108);
    EXPECT_EQ(hote.globals, nullptr);
    ASSERT_EQ(hote.basic.dialogues.vus.size(), 1u);
    const auto& vu = hote.basic.dialogues.vus[0];
    EXPECT_EQ(vu.ressource, 16051);
    EXPECT_EQ(vu.nom, "Error Dialog");
    // Item 2 of the dialog receives the message and item 3 the number.
    EXPECT_EQ(vu.textes, (std::vector<std::pair<int, std::string>>{
                             {2, "La mémoire est insuffisante pour terminer l’opération."}, {3, "-108"}}));
    EXPECT_TRUE(hote.basic.menus.items.empty());

    // A code of the host the list does not hold: the list's last message.
    hote.basic.dialogues.vus.clear();
    // This code does not fit in 16 bits, so the number is shown as its four bytes: 0x21 '!', 0x42
    // 'B', 0x75 'u', 0x66 'f'.
    hote.basic.refusBloc = 0x21427566;  // '!Buf'
    EXPECT_EQ(hote.Demarre(), 0x21427566);
    ASSERT_EQ(hote.basic.dialogues.vus.size(), 1u);
    EXPECT_EQ(hote.basic.dialogues.vus[0].textes,
              (std::vector<std::pair<int, std::string>>{
                  {2, "Une erreur inattendue est survenue dans le module Elvorin."}, {3, "!Buf"}}));
    // 1 and the host's "no such suite" are never reported.
    hote.basic.dialogues.vus.clear();
    // Both codes still go back to the host as the result; only the dialog is left out.
    for (dessin::ASErr e : {1, dessin::kSuiteIntrouvable}) {
        hote.basic.refusBloc = e;
        EXPECT_EQ(hote.Demarre(), e);
    }
    EXPECT_TRUE(hote.basic.dialogues.vus.empty());
}

TEST_F(Dessin, TheGlobalsAndTheirHandlesOutliveUnloadAndReload)
{
    EcritMenu(kMenuSousMenus);
    FauxHoteDessin hote;
    ASSERT_EQ(hote.Demarre(), 0);
    void* bloc = hote.globals;
    const dessin::HandleMenu synonymes = hote.Item("Synonymes");
    // Emptied by hand so that the check after "Unload" proves the plug-in wrote the pointer back,
    // rather than finding the value left from start-up.
    hote.globals = nullptr;
    EXPECT_EQ(hote.Envoie("SP Access", "Unload"), 0);
    EXPECT_EQ(hote.globals, bloc) << "given back to the host";
    EXPECT_EQ(PluginDessin::Globales(), nullptr);
    // Between unload and reload the plug-in holds no globals, so a chosen item is a success
    // without effect, not an error.
    EXPECT_EQ(hote.Choisis("AI Menu", "AI Go", synonymes), 0);
    EXPECT_TRUE(requetes.empty()) << "unloaded: nothing to compare with";
    EXPECT_EQ(hote.Envoie("SP Access", "Reload"), 0);
    EXPECT_EQ(PluginDessin::Globales(), bloc);
    // The handle read before the unload still opens its tool: the block itself was kept, so its
    // slots kept their values. "Reload" takes the block back from the host's message and does not
    // build the menu again.
    EXPECT_EQ(hote.Choisis("AI Menu", "AI Go", synonymes), 0);
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_EQ(requetes[0].ouvrage, "TSyn");

    // Unlike "Unload", "Shutdown" frees the block, so the pointer must be cleared on both sides,
    // in the host and in the plug-in.
    EXPECT_EQ(hote.Envoie("SP Interface", "Shutdown"), 0);
    EXPECT_EQ(hote.globals, nullptr);
    EXPECT_EQ(PluginDessin::Globales(), nullptr);
    EXPECT_EQ(hote.basic.blocs, 0) << "the block is freed";
}

TEST_F(Dessin, MessagesItDoesNotKnowOrCannotReadDoNothing)
{
    FauxHoteDessin hote;
    // Before "Startup": no globals, no item to compare with.
    EXPECT_EQ(hote.Choisis("AI Menu", "AI Go", 0x5000), 0);
    // Caller and selector must both match exactly. "AI Gone" begins like a known selector, {"AI
    // Tool", "AI Go"} pairs a known selector with another caller, and "sp interface" differs only
    // in case.
    const struct {
        const char* appelant;
        const char* selecteur;
    } inconnus[] = {
        {"SP Interface", "Restart"}, {"AI Menu", "AI Gone"}, {"AI Tool", "AI Go"}, {"SP Access", "Flush"}, {"", ""},
        {"sp interface", "Startup"}};
    for (const auto& m : inconnus) EXPECT_EQ(hote.Envoie(m.appelant, m.selecteur), 0) << m.appelant;
    EXPECT_EQ(hote.globals, nullptr);
    EXPECT_TRUE(hote.basic.tailles.empty());
    EXPECT_TRUE(hote.basic.menus.items.empty());
    int solde = 0;
    // Suites may be acquired before the message is recognised, so an unknown message must give
    // back as many as it took.
    for (const auto& j : hote.basic.journal) solde += j[0] == '+' ? 1 : -1;
    EXPECT_EQ(solde, 0) << "every suite acquired is released";

    // Without a basic suite there is nothing to acquire suites from, nor any way to show an alert
    // or a dialog. The returned code is the only sign of the error.
    dessin::MessagePlugin sansBasic;
    EXPECT_EQ(PluginMain("SP Interface", "Startup", &sansBasic), dessin::kParametreIncorrect);
    EXPECT_EQ(PluginMain(nullptr, "Startup", &sansBasic), dessin::kParametreIncorrect);
    EXPECT_EQ(PluginMain("SP Interface", nullptr, &sansBasic), dessin::kParametreIncorrect);
    EXPECT_EQ(PluginMain("SP Interface", "Startup", nullptr), dessin::kParametreIncorrect);
    EXPECT_EQ(sansBasic.globals, nullptr);
    EXPECT_TRUE(requetes.empty());
    EXPECT_TRUE(hote.basic.dialogues.vus.empty());
}

TEST_F(Dessin, AHostThatAnswersSuccessWithoutASuiteOrABlockIsRefused)
{
    {
        FauxHoteDessin hote;
        // The host reports success but hands over a null pointer. This counts as "no such suite":
        // the alert names the suite, and the start-up stops before any block is requested, which
        // the empty tailles below confirms.
        hote.basic.suites["ADM Icon Suite"].objet = nullptr;
        EXPECT_EQ(hote.Demarre(), dessin::kSuiteIntrouvable);
        EXPECT_EQ(hote.basic.base.alertes,
                  std::vector<std::string>{"Error: 1394689636, suite: ADM Icon Suite, version: 1!"});
        EXPECT_EQ(hote.globals, nullptr);
        EXPECT_TRUE(hote.basic.tailles.empty());
    }
    {
        // The same case for memory: AllocateBlock answers success with a null block. The plug-in
        // must test the pointer as well as the result, or it would write its globals through null.
        struct SansBloc : essai_publication::FauxBasic {
            dessin::ASErr AllocateBlock(std::size_t, void** bloc) override
            {
                *bloc = nullptr;
                return dessin::kSansErreur;
            }
        } basic;
        dessin::MessagePlugin m;
        m.basic = &basic;
        EXPECT_EQ(PluginMain("SP Interface", "Startup", &m), dessin::kParametreIncorrect);
        EXPECT_EQ(m.globals, nullptr);
        ASSERT_EQ(basic.dialogues.vus.size(), 1u);
        // Entry 1 of textes is the number field. kParametreIncorrect is too large for a 16-bit
        // number, so it is shown as the four characters PARM.
        EXPECT_EQ(basic.dialogues.vus[0].textes.at(1).second, "PARM");
    }
}

TEST_F(Dessin, AnErrorListWithAnOddCountOrAnEmptyCodeGivesItsLastMessage)
{
    // The list is pairs of code and message, and its last message serves every code not found. In
    // the first case "-108" ends the list without a message, so it is no pair. In the second the
    // empty code closes the list, so the real "-108" entry after it is never reached. Both fall
    // back to "introuvable".
    const struct {
        const char* nom;
        std::vector<std::string> chaines;
        const char* message;
    } cas[] = {
        {"an odd count", {"-43", "introuvable", "-108"}, "introuvable"},
        {"an empty code", {"-43", "introuvable", "", "cachee", "-108", "memoire"}, "introuvable"},
        {"no strings", {}, ""},
    };
    for (const auto& c : cas) {
        const auto octets = ListeChaines::Encode(c.chaines);
        // The lambda keeps a reference to octets, which lives for one pass only. Each pass
        // installs its own source before starting a host, and TearDown removes the last one.
        RessourcesDessin::InstalleSource(
            [&](std::int16_t numero) { return numero == 16050 ? octets : std::vector<std::uint8_t>{}; });
        FauxHoteDessin hote;
        hote.basic.refusBloc = -108;
        EXPECT_EQ(hote.Demarre(), -108) << c.nom;
        ASSERT_EQ(hote.basic.dialogues.vus.size(), 1u) << c.nom;
        EXPECT_EQ(hote.basic.dialogues.vus[0].textes,
                  (std::vector<std::pair<int, std::string>>{{2, c.message}, {3, "-108"}}))
            << c.nom;
    }
}

TEST_F(Dessin, AHostThatThrowsGetsAnErrorAndItsSuitesBack)
{
    // The menu suite throws: the items are not made, the start-up goes on.
    struct MenusQuiLevent : essai_publication::FauxMenusDessin {
        dessin::ASErr AddMenuItem(const char*, const char*, const unsigned char*, std::uint32_t,
                                  dessin::HandleMenu*) override
        {
            throw std::runtime_error("menu plein");
        }
    } menus;
    FauxHoteDessin hote;
    // The cast stores the address of the SuiteMenuAI part, the interface through which the plug-in
    // calls this object.
    hote.basic.suites["AI Menu Suite"].objet = static_cast<dessin::SuiteMenuAI*>(&menus);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(hote.Demarre(), 0);
    std::string erreurs = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(erreurs.find("InfoMenuElvorinAI : menu plein"), std::string::npos) << erreurs;
    // The slot keeps its 0, so a later message cannot match an item that was never made.
    EXPECT_EQ(*static_cast<GlobalesDessin*>(hote.globals)->Poignee("C0"), 0u);

    // The dialog suite throws while the about box shows: the message ends
    // with an error, its suites released, and the next one is handled.
    hote.basic.dialogues.pendant = [] { throw std::runtime_error("dialogue introuvable"); };
    hote.basic.journal.clear();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(hote.Envoie("SP Interface", "About"), dessin::kParametreIncorrect);
    erreurs = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(erreurs.find("PluginMain interrompu : dialogue introuvable"), std::string::npos) << erreurs;
    int solde = 0;
    for (const auto& j : hote.basic.journal) solde += j[0] == '+' ? 1 : -1;
    EXPECT_EQ(solde, 0);
    hote.basic.dialogues.pendant = nullptr;
    hote.basic.journal.clear();
    EXPECT_EQ(hote.Envoie("SP Interface", "About"), 0);
    // The suites are acquired only when the nesting count is 0. Had the exception left it at 1,
    // this message would count as an inner one and acquire nothing.
    EXPECT_EQ(hote.basic.Acquisitions(), PluginDessin::kNbSuites) << "the nesting count went back to 0";
}

TEST(MenuDessin, TheHandleSlotsAreFoundByExactIdentifier)
{
    GlobalesDessin g{};
    // Code and Poignee must be inverses over all the slots. The values 100 + i are distinct and
    // not 0, so each slot can be recognised afterwards.
    for (int i = 0; i < GlobalesDessin::kNbPoignees; ++i) {
        ASSERT_EQ(g.Poignee(GlobalesDessin::Code(i)), &g.poignees[i]) << i;
        g.poignees[i] = 100 + i;
    }
    for (const char* autre : {"A1", "C1", "D13", "G13", "a0", "D", "", "D1 ", "G01"})
        EXPECT_EQ(g.Poignee(autre), nullptr) << autre;
    EXPECT_EQ(g.Poignee(nullptr), nullptr);
    // The slots run A0, C0, then D0 to D12, then G0 to G12. Index 4 is therefore D2, and G12 below
    // is 2 + 13 + 12 = 27, the last one. Changing this order would change the meaning of blocks
    // the host already keeps.
    EXPECT_STREQ(g.CodeDe(100 + 4), "D2");
    EXPECT_EQ(g.CodeDe(0), nullptr);
    EXPECT_EQ(g.CodeDe(99), nullptr);
    InfoMenuElvorinAI menu(&g, nullptr);
    // The result is the address of the slot as an integer, not the handle stored in it; an unknown
    // identifier gives 0.
    EXPECT_EQ(menu.DonneElementMenuCorrespondant("G12"), reinterpret_cast<long>(&g.poignees[27]));
    EXPECT_EQ(menu.DonneElementMenuCorrespondant("G13"), 0);
    EXPECT_EQ(menu.CreeElementMenu(), nullptr);
}

TEST(MenuDessin, ANameOfMoreThan255BytesGivesNoText)
{
    // The host's text starts with one byte for its length, which is why the size is always the
    // text plus 1. A name of 255 bytes still fits; at 256 the result is an empty text, a single 0
    // byte, and not a shortened name.
    const struct {
        std::size_t longueur;
        std::size_t texte;
    } cas[] = {{0, 0}, {1, 1}, {255, 255}, {256, 0}, {1000, 0}};
    for (const auto& c : cas) {
        const std::string nom(c.longueur, 'e');
        const std::string t = InfoMenuElvorinAI::TexteHote(nom.c_str());
        ASSERT_EQ(t.size(), c.texte + 1) << c.longueur;
        EXPECT_EQ(static_cast<unsigned char>(t[0]), c.texte) << c.longueur;
    }
    GlobalesDessin g{};
    essai_publication::FauxMenusDessin menus;
    InfoMenuElvorinAI menu(&g, &menus);
    const std::string long_(300, 'x');
    void* element = nullptr;
    // The name is too long, yet the item is made, with an empty text. The null parent sends it to
    // "Edit", and D5 is slot 2 + 5 = 7. The handle comes back as the value of the element pointer,
    // which must not be dereferenced.
    menu.AjouteElementMenu(nullptr, long_.c_str(), "", "D5", 0, 0, nullptr, &element, false);
    ASSERT_EQ(menus.items.size(), 1u);
    EXPECT_EQ(menus.items[0].texte, "");
    EXPECT_EQ(menus.items[0].groupe, "Edit");
    EXPECT_EQ(g.poignees[7], menus.items[0].handle);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(element), menus.items[0].handle);
    // An identifier without a slot makes no item.
    menu.AjouteElementMenu(nullptr, "Autre", "", "X9", 0, 0, nullptr, &element, false);
    menu.AjouteElementMenuPopup(nullptr, "Autre", "", "D13", 0, 0, nullptr, &element, false);
    EXPECT_EQ(menus.items.size(), 1u);
    EXPECT_TRUE(menus.groupes.empty());
}

TEST(ErreursDessin, ACodeIsFoundAsA16BitNumberOrAsFourCharacters)
{
    const ListeChaines liste(ListeChaines::Encode(
        {"-108", "memoire", "PARM", "parametre", "12.9", "douze", "ab", "court", "-39", "fin", "0", "autre"}));
    // A code matches if its low 16 bits equal the number in the list: 65428 is 65536 - 108, and
    // 0x7FF94 ends in the same 0xFF94. Otherwise its four bytes are compared with the text, padded
    // with spaces: "ab" is 0x61622020, not 0x61620000. "12.9" is cut to 12, so 13 is not found and
    // takes the last message.
    const struct {
        dessin::ASErr erreur;
        const char* message;
    } cas[] = {
        {-108, "memoire"},
        {65428, "memoire"},  // the same 16 bits
        {0x10000 - 108 + 0x70000, "memoire"},
        {0x5041524D, "parametre"},
        {12, "douze"},  // taken toward zero
        {13, "autre"},
        {0x61622020, "court"},  // the missing characters are spaces
        {0x61620000, "autre"},
        {-39, "fin"},
        {-40, "autre"},
        {0x53214664, "autre"},
    };
    for (const auto& c : cas) EXPECT_EQ(ErreursDessin::Message(liste, c.erreur), c.message) << c.erreur;
}

TEST(ErreursDessin, TheListEndsAtAnEmptyCodeOrALastCodeWithoutMessage)
{
    // The fallback is the message of the last complete pair before the end, or an empty string
    // when there is none. A code that is found keeps its own message even if that is empty.
    // "1e300" must be rejected as out of range: converted carelessly it could become 0 and return
    // "grand" for the code 0.
    const struct {
        const char* nom;
        std::vector<std::string> chaines;
        dessin::ASErr erreur;
        const char* message;
    } cas[] = {
        {"an empty code ends the list", {"-1", "un", "-2", "deux", "", "ignore", "-3", "trois"}, -3, "deux"},
        {"an odd count", {"-1", "un", "-2", "deux", "-3"}, -3, "deux"},
        {"one code alone", {"-3"}, -3, ""},
        {"empty", {}, -3, ""},
        {"an empty first code", {"", "un"}, -3, ""},
        {"an empty message is the message", {"-1", "", "0", "autre"}, -1, ""},
        {"a number too large for any code", {"1e300", "grand", "0", "autre"}, 0, "autre"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ErreursDessin::Message(ListeChaines(ListeChaines::Encode(c.chaines)), c.erreur), c.message) << c.nom;
}

TEST(ErreursDessin, TheNumberIsDecimalWhenItFitsIn16BitsElseFourCharacters)
{
    // Both 40000 and -40000 stay decimal, although neither fits a signed 16-bit number. 0x10000 is
    // one above 65535, so its bytes 0, 1, 0, 0 are shown as characters, and none of them is
    // printable.
    const struct {
        dessin::ASErr erreur;
        const char* texte;
    } cas[] = {{-108, "-108"},       {0, "0"},
               {40000, "40000"},     {-40000, "-40000"},
               {0x5041524D, "PARM"}, {0x21427566, "!Buf"},
               {0x00010000, "????"}, {0x53214664, "S!Fd"}};
    // A byte outside printable ASCII shows as '?'.
    for (const auto& c : cas) EXPECT_EQ(ErreursDessin::Numero(c.erreur), c.texte) << c.erreur;
}

TEST(ErreursDessin, TheBuiltInListEndsWithTheMessageOfEveryOtherCode)
{
    const ListeChaines liste(RessourcesDessin::ListeIntegree(16050));
    // At least one pair and an even count: an odd one would leave a final code without message.
    // Chaine counts from 1, so Chaine(Compte()) is the last message, the one an unknown code must
    // give.
    ASSERT_GE(liste.Compte(), 2u);
    EXPECT_EQ(liste.Compte() % 2, 0u);
    EXPECT_EQ(ErreursDessin::Message(liste, 0x7A7A7A7A), liste.Chaine(liste.Compte()));
    EXPECT_TRUE(RessourcesDessin::ListeIntegree(16051).empty());
}

TEST(ListeChaines, AListIsReadWithinItsBytes)
{
    // The bytes are a count on two bytes, high byte first, then each string as a length byte and
    // its characters. The reader believes neither the count nor the lengths beyond the data: {0,
    // 9, ...} with two strings gives two, and a string announced as 5 bytes with 1 left is dropped
    // whole, not shortened.
    const struct {
        const char* nom;
        std::vector<std::uint8_t> octets;
        std::vector<std::string> chaines;
    } cas[] = {
        {"two strings", {0, 2, 2, 'a', 'b', 1, 'c'}, {"ab", "c"}},
        {"a count beyond the strings", {0, 9, 2, 'a', 'b', 1, 'c'}, {"ab", "c"}},
        {"a string cut by the end", {0, 2, 2, 'a', 'b', 5, 'c'}, {"ab"}},
        {"bytes after the last counted string", {0, 1, 1, 'a', 1, 'b'}, {"a"}},
        {"an empty string", {0, 2, 0, 1, 'z'}, {"", "z"}},
        {"no count", {7}, {}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cas) {
        const ListeChaines l(c.octets);
        ASSERT_EQ(l.Compte(), c.chaines.size()) << c.nom;
        for (std::size_t i = 0; i < c.chaines.size(); ++i) EXPECT_EQ(l.Chaine(i + 1), c.chaines[i]) << c.nom;
        // Strings are numbered from 1. Number 0 and the one after the last give an empty string
        // rather than an error, so a caller must use Compte to tell a missing string from an empty
        // one.
        EXPECT_EQ(l.Chaine(0), "") << c.nom;
        EXPECT_EQ(l.Chaine(c.chaines.size() + 1), "") << c.nom;
    }
    // A null pointer gives an empty list even when the stated size is not 0.
    EXPECT_EQ(ListeChaines(nullptr, 10).Compte(), 0u);
    const std::string long_(300, 'q');
    // Encode cuts a long string to the 255 bytes its length byte can express, whereas TexteHote
    // gives no text at all for such a name.
    EXPECT_EQ(ListeChaines(ListeChaines::Encode({long_})).Chaine(1).size(), 255u);
}

}  // namespace
