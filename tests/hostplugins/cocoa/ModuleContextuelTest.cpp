// The module's examination, commands and context-menu hook over a host
// window of the model: the modes, the items and their commands, the
// request each command sends, the floating bar's item, the window title's
// cut, and the hook's items gone once the menu closed.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/shell/CtrlApp.h"
#include "app/shell/DTextView.h"
#include "hostplugins/cocoa/CommandesModule.h"
#include "hostplugins/cocoa/InfoMenuElvorinMC.h"
#include "hostplugins/cocoa/ModuleCMPlugin.h"
#include "hostplugins/cocoa/ModuleContextuel.h"
#include "hostplugins/cocoa/TexoInterfaceTexteur.h"
#include "hostplugins/cocoa/VueDocumentMiseEnPage.h"
#include "platform/appleevents/CoercionsAE.h"
#include "platform/defaults/DomainePreferences.h"
#include "platform/plugins/RegistreFabriques.h"
#include "platform/plugins/UUIDPlugin.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"
#include "platform/ui/StockageTexte.h"
#include "platform/ui/VueTexte.h"
#include "tests/hostplugins/cocoa/FauxDocumentMiseEnPage.h"
#include "tests/settings/ConfigurationTemporaire.h"

namespace {

using plat::CodeQuatreCar;
using plat::DescripteurAE;

// The two markers make a failed comparison say whether the parameter was missing or could not be
// turned into UTF-8.
std::string Texte(const DescripteurAE* d)
{
    if (d == nullptr) return "<absent>";
    DescripteurAE u;
    if (plat::CoercionsAE::Coerce(*d, plat::typeUTF8Text, u) != 0) return "<illisible>";
    return std::string(u.Donnees().begin(), u.Donnees().end());
}

std::string Nom(const DescripteurAE& item)
{
    return Texte(item.Parametre(InfoMenuElvorinMC::kNom));
}

// A missing or malformed command gives 0xFFFFFFFF and not 0, because 0 is what a separator item
// really carries.
std::uint32_t Commande(const DescripteurAE& item)
{
    const DescripteurAE* c = item.Parametre(InfoMenuElvorinMC::kCommande);
    if (c == nullptr || c->Donnees().size() != 4) return 0xFFFFFFFF;
    return plat::CodeDesDonnees(c->Donnees());
}

// Gives 0 for an absent parameter or one that is not four bytes long, which differs from the
// four-character codes the tests expect.
std::uint32_t Code(const DescripteurAE* d)
{
    if (d == nullptr || d->Donnees().size() != 4) return 0;
    const auto& o = d->Donnees();
    return plat::CodeDesDonnees(o);
}

// A key window of the model whose first responder is a text view.
class Module : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenetre = std::make_unique<plat::ui::Fenetre>(plat::ui::Rect{0, 0, 400, 200});
        auto t = std::make_unique<DTextView>(plat::ui::Rect{0, 0, 400, 200});
        // Taken before the move below hands the view to the window; vue is borrowed and ends with
        // fenetre.
        vue = t.get();
        // 28 characters but 29 bytes in UTF-8, since è takes two; the tests compare textLength()
        // with 28. The word 19ème begins after 15 characters and is 5 long, hence the selection
        // (15, 5) used below.
        vue->Stockage().Remplace(0, 0, "Il a perdu son 19ème carnet.");
        fenetre->MetsVueContenu(std::move(t));
        fenetre->MetsTitre("Notes");
        fenetre->OrdonneDevant();
        fenetre->DevientCle();
        fenetre->PrendsPremierRepondeur(vue);
        EtatModule& etat = EtatModule::Donne();
        // These functions replace real sending and capture the fixture, while the state is reached
        // through a static accessor. TearDown() therefore calls Reinitialise() while the fixture
        // is still alive.
        etat.envoieRequete = [this](const DescripteurAE& e) {
            requetes.push_back(e);
            return plat::OSErr(0);
        };
        etat.envoieAgent = [this](const DescripteurAE& e) {
            agent.push_back(e);
            return plat::OSErr(0);
        };
        etat.dossierPreferences = [this] { return configuration.DossierPreferences(); };
        etat.infoHote = [this](const std::string& cle) -> std::optional<std::string> {
            // Two ways to have no answer: no host information at all, or information without this
            // key. The examination treats them differently, as the test on hosts without text
            // shows.
            if (!avecInfo) return std::nullopt;
            auto it = info.find(cle);
            if (it == info.end()) return std::nullopt;
            return it->second;
        };
    }
    void TearDown() override
    {
        // The adapter is let go while the window and the view it serves still exist; the window
        // comes last.
        EtatModule::Donne().OublieAdaptateur();
        EtatModule::Donne().Reinitialise();
        fenetre.reset();
    }
    std::int32_t Examine(const DescripteurAE* contexte = nullptr)
    {
        // Starts from an empty list each time, so nothing is left from an earlier examination.
        // Pointers obtained from Item() before this call must not be used after it.
        liste = DescripteurAE::Liste();
        return ExamineContext(instance, contexte, liste);
    }
    const DescripteurAE* Item(const std::string& nom, const DescripteurAE* dans = nullptr)
    {
        for (const auto& [k, item] : (dans != nullptr ? *dans : liste).Elements()) {
            (void)k;
            // Matches the beginning of the name, so "Elvorin - Correcteur" also finds the item
            // ending in "(document entier)". Tests that care about the suffix compare Nom() as
            // well. A submenu is searched only when it is passed as dans.
            if (Nom(item).rfind(nom, 0) == 0) return &item;
        }
        return nullptr;
    }

    ConfigurationTemporaire configuration;
    std::unique_ptr<plat::ui::Fenetre> fenetre;
    DTextView* vue = nullptr;
    EtatInstanceCM instance;
    DescripteurAE liste;
    std::vector<DescripteurAE> requetes;
    std::vector<DescripteurAE> agent;
    bool avecInfo = true;
    std::map<std::string, std::string> info{{"CFBundleIdentifier", "org.exemple.hote"}, {"CFBundleSignature", "HoCo"}};
};

TEST(CommandesModule, KeysAndIndexesFollowTheTable)
{
    // The index comes from the table and not from the digits of the key: D4 gives 3 here, while D2
    // gives 4 in the tools menu test.
    EXPECT_EQ(module_cm::CommandeDeCle("C0"), module_cm::kBaseCommande);
    EXPECT_EQ(module_cm::CommandeDeCle("D4"), module_cm::kBaseCommande + 3);
    EXPECT_EQ(module_cm::CommandeDeCle("G12"), module_cm::kBaseCommande + 26);
    // An unknown key, one in the wrong case, an empty one and null all give 0, which is therefore
    // no command.
    for (const char* c : {"", "C1", "g1", "D13", "A0"}) EXPECT_EQ(module_cm::CommandeDeCle(c), 0u) << c;
    EXPECT_EQ(module_cm::CommandeDeCle(nullptr), 0u);
    EXPECT_EQ(module_cm::IndexDeCommande(module_cm::kBaseCommande + 19), 19);
    EXPECT_EQ(module_cm::Entree(19).outil, CodeQuatreCar("TTyp"));
    // Offset 27 is the last one accepted. Offset 28, like the value just below the base, falls
    // back to kIndexRepli.
    EXPECT_EQ(module_cm::IndexDeCommande(module_cm::kBaseCommande + 27), 27);
    EXPECT_EQ(module_cm::Entree(27).module, 0u);
    for (std::uint32_t c : {0u, module_cm::kBaseCommande - 1, module_cm::kBaseCommande + 28, 0xFFFFFFFFu})
        EXPECT_EQ(module_cm::IndexDeCommande(c), module_cm::kIndexRepli) << c;
}

// The items of the configured tools menu: records with a name and a
// command; a submenu has a list and no command.
TEST_F(Module, TheToolsMenuFillsTheItemList)
{
    // The first field of a line is the item's level. The Synonymes line has level 2 and names
    // Dictionnaires in its sixth field, so it is expected inside that submenu and not in the main
    // list.
    configuration.EcrisConfig(
        "300\r\n1/oui/Correcteur/Elvorin - Correcteur/Correcteur//non//C0/\r\n"
        "1/oui/Dictionnaires/Elvorin - Dictionnaires/Dictionnaires//oui//D0/\r\n"
        "2/oui/Synonymes/Synonymes/Synonymes/Dictionnaires/non//D2/\r\n"
        "1/oui/Guides/Elvorin - Guides/Guides//non//G0/\r\n");
    vue->MetsSelection(15, 5);
    ASSERT_EQ(Examine(), 0);
    EXPECT_EQ(instance.mode, 3);
    const DescripteurAE* correcteur = Item("Elvorin - Correcteur");
    ASSERT_NE(correcteur, nullptr);
    EXPECT_EQ(Nom(*correcteur), "Elvorin - Correcteur");
    EXPECT_EQ(Commande(*correcteur), module_cm::kBaseCommande);
    const DescripteurAE* dictionnaires = Item("Elvorin - Dictionnaires");
    ASSERT_NE(dictionnaires, nullptr);
    // A submenu item has to lack the command parameter altogether; a command of 0 would not pass
    // this check.
    EXPECT_EQ(dictionnaires->Parametre(InfoMenuElvorinMC::kCommande), nullptr);
    const DescripteurAE* sous = dictionnaires->Parametre(InfoMenuElvorinMC::kSousMenu);
    ASSERT_NE(sous, nullptr);
    ASSERT_TRUE(sous->EstListe());
    const DescripteurAE* synonymes = Item("Synonymes", sous);
    ASSERT_NE(synonymes, nullptr);
    EXPECT_EQ(Commande(*synonymes), module_cm::kBaseCommande + 4);
    // The order of the menu: the submenu keeps its place before the guides.
    ASSERT_GE(liste.Compte(), 3);
    EXPECT_EQ(Nom(*liste.Item(1)), "Elvorin - Correcteur");
    EXPECT_EQ(Nom(*liste.Item(2)), "Elvorin - Dictionnaires");
    EXPECT_EQ(Nom(*liste.Item(3)), "Elvorin - Guides");
}

// No selection: the whole document (mode 4, then 3), the corrector's item
// marked; its request names the connection and the title, with no words.
TEST_F(Module, TheCorrectorOnAViewWithoutSelectionIsTheWholeDocument)
{
    // A caret with no length, in the middle of the text: the position must not matter, only that
    // nothing is selected.
    vue->MetsSelection(4, 0);
    ASSERT_EQ(Examine(), 0);
    EXPECT_EQ(instance.mode, 3);
    const DescripteurAE* correcteur = Item("Elvorin - Correcteur");
    ASSERT_NE(correcteur, nullptr);
    // Item() would accept the name with or without the suffix, so the whole name is compared here.
    EXPECT_EQ(Nom(*correcteur), "Elvorin - Correcteur (document entier)");
    // Copied now, since PostMenuCleanup() at the end of the test empties the registered name.
    const std::string nom = EtatModule::Donne().nomEnregistre;
    ASSERT_EQ(nom.size(), 56u);
    ASSERT_EQ(HandleSelection(instance, nullptr, module_cm::kBaseCommande), 0);
    ASSERT_EQ(requetes.size(), 1u);
    const DescripteurAE& r = requetes[0];
    EXPECT_EQ(r.ClasseEvenement(), CodeQuatreCar("TexQ"));
    EXPECT_EQ(r.IdEvenement(), CodeQuatreCar("Modu"));
    EXPECT_EQ(Code(r.Parametre(plat::keyDirectObject)), CodeQuatreCar("OCor"));
    // The corrector is opened without a particular tool, and the parameter is present with the
    // code null instead of being left out. Commands for a tool put the tool's code here, such as
    // TOrt in the next test.
    EXPECT_EQ(Code(r.Parametre(CodeQuatreCar("Ouvr"))), CodeQuatreCar("null"));
    EXPECT_EQ(Texte(r.Parametre(CodeQuatreCar("txtr"))), nom);
    EXPECT_EQ(Texte(r.Parametre(CodeQuatreCar("titr"))), "Notes");
    EXPECT_EQ(r.Parametre(CodeQuatreCar("mot ")), nullptr);
    const DescripteurAE* version = r.Parametre(CodeQuatreCar("Vers"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(plat::CodeDesDonnees(version->Donnees()), 316u);
    // The served text answers under its name until the next examination.
    EXPECT_NE(EtatModule::Donne().adaptateurCourant, nullptr);
    EXPECT_EQ(EtatModule::Donne().adaptateurCourant->textLength(), 28);
    // Cleaning up after the menu withdraws the name, so a request that uses it has to be sent
    // before this call.
    PostMenuCleanup(instance);
    EXPECT_TRUE(EtatModule::Donne().nomEnregistre.empty());
}

// A selection in a served text: the request names the connection (the
// application reads the selection through it), no words.
TEST_F(Module, ASelectionInAServedTextSendsItsConnection)
{
    vue->MetsSelection(15, 5);
    DescripteurAE contexte = ModuleCMPlugin::ContexteDe(vue);
    ASSERT_EQ(contexte.Type(), plat::typeUnicodeText);
    ASSERT_EQ(Examine(&contexte), 0);
    EXPECT_EQ(instance.mode, 3);
    EXPECT_EQ(Nom(*Item("Elvorin - Correcteur")), "Elvorin - Correcteur");
    // The entry at offset 13 has the module OGui and the tool TOrt; the request carries the first
    // as its direct object and the second under Ouvr.
    ASSERT_EQ(HandleSelection(instance, &contexte, module_cm::kBaseCommande + 13), 0);
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_EQ(Code(requetes[0].Parametre(plat::keyDirectObject)), CodeQuatreCar("OGui"));
    EXPECT_EQ(Code(requetes[0].Parametre(CodeQuatreCar("Ouvr"))), CodeQuatreCar("TOrt"));
    EXPECT_EQ(requetes[0].Parametre(CodeQuatreCar("mot ")), nullptr);
    EXPECT_EQ(Texte(requetes[0].Parametre(CodeQuatreCar("txtr"))), EtatModule::Donne().nomEnregistre);
}

// A text view of the model that cannot be served (not the application's
// text view): only its selected words.
class VueMots : public plat::ui::Vue, public plat::ui::VueTexte {
public:
    // The selection of this view is counted in bytes: 19ème starts at byte 3 and takes 6, because
    // è is two bytes. The test selects (3, 6) for that reason.
    VueMots() : plat::ui::Vue(plat::ui::Rect{0, 0, 100, 20}) { monStockage.Remplace(0, 0, "un 19ème carnet"); }
    plat::ui::VueTexte* CommeVueTexte() override { return this; }
    plat::ui::StockageTexte& StockageVue() override { return monStockage; }
    plat::ui::Police PoliceTexte() const override { return {}; }
    plat::ui::Taille MargeTexte() const override { return {}; }
    long DebutSelectionOctets() const override { return debut; }
    long LongueurSelectionOctets() const override { return longueur; }
    void MetsSelectionOctets(long d, long l) override
    {
        debut = d;
        longueur = l;
    }
    bool TapeTexte(const std::string&) override { return false; }
    bool ToucheTexte(const plat::ui::EvenementClavier&) override { return false; }
    bool SourisTexte(const plat::ui::EvenementSouris&) override { return false; }
    long debut = 0;
    long longueur = 0;

private:
    plat::ui::StockageTexte monStockage;
};

TEST_F(Module, AViewThatCanOnlyHandItsWordsSendsThemWithTheHostsNumber)
{
    auto& mots = fenetre->VueContenu().AjouteNouvelle<VueMots>();
    fenetre->PrendsPremierRepondeur(&mots);
    // The view has text but no selection yet, and without a served text there is nothing to offer.
    EXPECT_EQ(Examine(), kStatutAucunElement);
    mots.MetsSelectionOctets(3, 6);
    DescripteurAE contexte = ModuleCMPlugin::ContexteDe(&mots);
    ASSERT_EQ(Examine(&contexte), 0);
    EXPECT_EQ(instance.mode, 2);
    // Mode 2 adds its items without the separator that comes first in mode 1.
    EXPECT_EQ(Item("-"), nullptr);
    EXPECT_TRUE(EtatModule::Donne().nomEnregistre.empty());
    ASSERT_EQ(HandleSelection(instance, &contexte, module_cm::kBaseCommande + 4), 0);
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_EQ(Code(requetes[0].Parametre(CodeQuatreCar("Ouvr"))), CodeQuatreCar("TSyn"));
    EXPECT_EQ(Texte(requetes[0].Parametre(CodeQuatreCar("mot "))), "19ème");
    const DescripteurAE* hote = requetes[0].Parametre(CodeQuatreCar("txtr"));
    ASSERT_NE(hote, nullptr);
    // With no served text to name, txtr carries the host's process number; its type tells the two
    // cases apart.
    EXPECT_EQ(hote->Type(), plat::typeProcessSerialNumber);
    EXPECT_EQ(requetes[0].Parametre(CodeQuatreCar("titr")), nullptr);
    // Without context, the selection is read from the view.
    ASSERT_EQ(HandleSelection(instance, nullptr, module_cm::kBaseCommande + 4), 0);
    ASSERT_EQ(requetes.size(), 2u);
    EXPECT_EQ(Texte(requetes[1].Parametre(CodeQuatreCar("mot "))), "19ème");
}

// The vended adapter is forgotten when it shuts down (its view's window
// closed, or the application dropped the text); its name stays registered
// until the next examination, answering failures.
TEST_F(Module, TheCurrentAdapterIsForgottenWhenItShutsDown)
{
    vue->MetsSelection(0, 0);
    ASSERT_EQ(Examine(), 0);
    EtatModule& etat = EtatModule::Donne();
    TexoProtoTexteur* courant = etat.adaptateurCourant;
    ASSERT_NE(courant, nullptr);
    courant->texteurMeurt();
    EXPECT_EQ(etat.adaptateurCourant, nullptr);
    // The adapter object is still there and can be called after its death; it answers -1 for the
    // length. Only adaptateurCourant has been emptied.
    EXPECT_EQ(courant->textLength(), -1);
    // The next examination vends a new one.
    ASSERT_EQ(Examine(), 0);
    ASSERT_NE(etat.adaptateurCourant, nullptr);
    EXPECT_EQ(etat.adaptateurCourant->textLength(), 28);
    fenetre->PrendsPremierRepondeur(nullptr);
    fenetre->Ferme();
    // adaptateurVendu goes on holding the adapter after adaptateurCourant is cleared, which is why
    // the dead text can still be asked.
    EXPECT_EQ(etat.adaptateurVendu->textLength(), -1);
    EXPECT_EQ(etat.adaptateurCourant, nullptr);
}

TEST_F(Module, WithoutTextOrKeyWindowTheModuleAddsNothing)
{
    // A key window whose responder is no text view, and a context without
    // text from a host no list names.
    auto autre = std::make_unique<plat::ui::Vue>(plat::ui::Rect{0, 0, 10, 10});
    fenetre->PrendsPremierRepondeur(nullptr);
    EXPECT_EQ(Examine(), kStatutAucunElement);
    EXPECT_EQ(instance.mode, 0);
    EXPECT_EQ(liste.Compte(), 0);
    DescripteurAE mots = DescripteurAE::Texte(plat::typeUTF8Text, "carnet");
    // The fixture's default signature HoCo is not on the list, so the same words that succeed
    // below give no item here.
    EXPECT_EQ(Examine(&mots), kStatutAucunElement);
    // A host of the list: the words alone, after a separator.
    info["CFBundleSignature"] = "BLTO";
    ASSERT_EQ(Examine(&mots), 0);
    EXPECT_EQ(instance.mode, 1);
    ASSERT_GE(liste.Compte(), 2);
    EXPECT_EQ(Nom(*liste.Item(1)), "-");
    EXPECT_EQ(Commande(*liste.Item(1)), 0u);
    // In mode 1 the words come from the context alone. Without one the command fails, and nothing
    // may be sent.
    EXPECT_EQ(HandleSelection(instance, nullptr, module_cm::kBaseCommande), kStatutSansContexte);
    EXPECT_TRUE(requetes.empty());
    // An office host of another version, and no host information at all.
    info["CFBundleSignature"] = "MSWD";
    // For this signature the version decides as well: 16.2 is refused and 14.7 accepted.
    info["CFBundleShortVersionString"] = "16.2";
    EXPECT_EQ(Examine(&mots), kStatutAucunElement);
    info["CFBundleShortVersionString"] = "14.7";
    EXPECT_EQ(Examine(&mots), 0);
    // No information at all is not the same as an unlisted host: the words are then accepted, in
    // mode 1.
    avecInfo = false;
    EXPECT_EQ(Examine(&mots), 0);
    EXPECT_EQ(instance.mode, 1);
    // A context is given, but a list is not text, so it counts for nothing.
    DescripteurAE liste2 = DescripteurAE::Liste();
    EXPECT_EQ(Examine(&liste2), kStatutAucunElement);
    // No key window.
    fenetre->PrendsPremierRepondeur(vue);
    fenetre->Ferme();
    EXPECT_EQ(Examine(), kStatutAucunElement);
}

TEST_F(Module, TheFloatingBarItemNeedsTheAgentsKey)
{
    vue->MetsSelection(15, 5);
    ASSERT_EQ(Examine(), 0);
    // The preference has not been written yet, and without it neither form of the item may appear.
    EXPECT_EQ(Item("Afficher la barre"), nullptr);
    EXPECT_EQ(Item("Masquer la barre"), nullptr);
    {
        plat::DomainePreferences prefs(CtrlApp::kIdentifiantAgent, configuration.DossierPreferences());
        // The key ends in the host's bundle identifier, the one the fixture puts in info; with
        // another identifier the item would not be found. Synchronise() has to write the value
        // before the next examination reads it.
        prefs.Mets("VisibleDans org.exemple.hote", plat::ValeurPref::Booleen(true));
        prefs.Synchronise();
    }
    ASSERT_EQ(Examine(), 0);
    // The value true means the bar is visible, so the item offers to hide it.
    const DescripteurAE* barre = Item("Masquer la barre Elvorin");
    ASSERT_NE(barre, nullptr);
    EXPECT_EQ(Commande(*barre), module_cm::kCommandeBarre);
    // The command turns the stored value to false and sends the agent one aevt/rapp event, the
    // standard reopen event. It does not go through the channel of the tools' requests, which
    // stays empty.
    ASSERT_EQ(HandleSelection(instance, nullptr, module_cm::kCommandeBarre), 0);
    ASSERT_EQ(agent.size(), 1u);
    EXPECT_EQ(agent[0].ClasseEvenement(), CodeQuatreCar("aevt"));
    EXPECT_EQ(agent[0].IdEvenement(), CodeQuatreCar("rapp"));
    EXPECT_TRUE(requetes.empty());
    // A second domain object over the same folder, so that the value is read from what was written
    // and not from the object used above.
    plat::DomainePreferences relu(CtrlApp::kIdentifiantAgent, configuration.DossierPreferences());
    relu.Synchronise();
    ASSERT_NE(relu.Donne("VisibleDans org.exemple.hote"), nullptr);
    EXPECT_FALSE(relu.Donne("VisibleDans org.exemple.hote")->DonneBooleen());
    ASSERT_EQ(Examine(), 0);
    EXPECT_NE(Item("Afficher la barre Elvorin"), nullptr);
}

TEST(TitrePourRequete, ALongTitleIsCutAtACharacterAndEndsInAnEllipsis)
{
    EXPECT_EQ(TitrePourRequete("Notes"), "Notes");
    // 64 bytes is the longest title left whole.
    EXPECT_EQ(TitrePourRequete(std::string(64, 'a')), std::string(64, 'a'));
    const std::string cent(100, 'b');
    // The ellipsis takes three bytes in UTF-8, so 61 letters and the ellipsis make exactly 64.
    EXPECT_EQ(TitrePourRequete(cent), std::string(61, 'b') + "…");
    std::string accents;
    for (int i = 0; i < 50; ++i) accents += "é";
    const std::string coupe = TitrePourRequete(accents);
    EXPECT_LE(coupe.size(), 64u);
    // Fifty é are 100 bytes. A cut at 61 would split the thirty-first é, so it moves back to 60,
    // which leaves 30 whole letters and 63 bytes with the ellipsis.
    EXPECT_EQ(coupe, std::string(accents, 0, 60) + "…");
}

TEST_F(Module, AWindowTitleOf100CharactersArrivesCut)
{
    // The same cut as above, now followed from the window's title to the parameter in the request.
    fenetre->MetsTitre(std::string(100, 't'));
    vue->MetsSelection(0, 0);
    ASSERT_EQ(Examine(), 0);
    ASSERT_EQ(HandleSelection(instance, nullptr, module_cm::kBaseCommande), 0);
    ASSERT_EQ(requetes.size(), 1u);
    const std::string titre = Texte(requetes[0].Parametre(CodeQuatreCar("titr")));
    EXPECT_LE(titre.size(), 64u);
    EXPECT_EQ(titre, std::string(61, 't') + "…");
}

// The plug-in: its factory, one instance, its interface.
TEST(ModuleCMPlugin, TheFactoryMakesOneInstanceOfItsType)
{
    const auto type = plat::UUIDPlugin::Lis(module_cm::kTypeCM)->Octets();
    // The interface's identifier is valid but is not the type, and the factory answers null
    // instead of an object.
    EXPECT_EQ(TexoCMPlugInFactory(nullptr, plat::UUIDPlugin::Lis(module_cm::kInterfaceCM)->Octets()), nullptr);
    void* a = TexoCMPlugInFactory(nullptr, type);
    ASSERT_NE(a, nullptr);
    void* b = TexoCMPlugInFactory(nullptr, type);
    // Asking twice gives the same pointer, yet each call takes a reference that must be given
    // back.
    EXPECT_EQ(a, b);
    // The object begins with a pointer to its table of functions, as in COM, so the opaque pointer
    // is read as a pointer to that pointer.
    const auto* t = *static_cast<const TableCMPlugin* const*>(a);
    void* i = nullptr;
    EXPECT_EQ(t->demandeInterface(a, plat::UUIDPlugin::Lis(module_cm::kTypeCM)->Octets(), &i),
              module_cm::kSansInterface);
    // A refused interface leaves the output null.
    EXPECT_EQ(i, nullptr);
    ASSERT_EQ(t->demandeInterface(a, plat::UUIDPlugin::Lis(module_cm::kInterfaceCM)->Octets(), &i), 0);
    EXPECT_EQ(i, a);
    // Three references are open: two from the factory and one from the accepted interface request.
    // The releases therefore return 2, 1 and 0.
    EXPECT_EQ(t->retireReference(a), 2u);
    EXPECT_EQ(t->retireReference(a), 1u);
    EXPECT_EQ(t->retireReference(a), 0u);
    void* c = TexoCMPlugInFactory(nullptr, type);
    ASSERT_NE(c, nullptr);
    // After the count reached zero the factory can still give an object. Releasing it at once
    // returns 0, which proves it began with a single reference and leaves none for later tests.
    EXPECT_EQ((*static_cast<const TableCMPlugin* const*>(c))->retireReference(c), 0u);
}

// The hook over a context menu of the model.
class Crochet : public Module {
protected:
    void SetUp() override
    {
        // The base comes first, so the state already has its test functions when the module is
        // loaded.
        Module::SetUp();
        ModuleCMPlugin::load();
        ASSERT_TRUE(ModuleCMPlugin::CrochetInstalle());
    }
    static std::vector<std::string> Titres(const plat::ui::Menu& m)
    {
        std::vector<std::string> t;
        for (const auto& e : m.Elements()) t.push_back(e->Titre());
        return t;
    }
};

TEST_F(Crochet, AnEmptyMenuGetsTheToolsWithoutALeadingSeparatorAndLosesThemAfter)
{
    plat::ui::Menu menu;
    std::vector<std::string> montres;
    // The function stands for showing the menu. The added items exist only while it runs, so it
    // copies their titles instead of keeping pointers to them.
    ModuleCMPlugin::PopUpContextMenu(menu, *vue, [&](plat::ui::Menu& m) { montres = Titres(m); });
    ASSERT_FALSE(montres.empty());
    // The separator parts the tools from the host's own items; with none there it would stand
    // alone at the top.
    EXPECT_NE(montres.front(), "-");
    EXPECT_EQ(montres.front(), "Elvorin - Correcteur (document entier)");
    EXPECT_TRUE(menu.Elements().empty());
}

TEST_F(Crochet, TheToolsComeAfterASeparatorAndAChosenOneSendsItsRequest)
{
    plat::ui::Menu menu;
    menu.AjouteElement("Copier");
    menu.AjouteElement("Coller");
    vue->MetsSelection(0, 0);
    ModuleCMPlugin::PopUpContextMenu(menu, *vue, [&](plat::ui::Menu& m) {
        ASSERT_GE(m.Elements().size(), 4u);
        EXPECT_EQ(m.Elements()[2]->Titre(), "-");
        // Positions 0 and 1 are the host's items and 2 is the separator, so the first tool is at
        // 3.
        plat::ui::ElementMenu& correcteur = *m.Elements()[3];
        EXPECT_EQ(correcteur.Titre(), "Elvorin - Correcteur (document entier)");
        // The tag carries the command number, and choosing the item leads from it to the request
        // checked below.
        EXPECT_EQ(correcteur.Tag(), static_cast<long>(module_cm::kBaseCommande));
        correcteur.Choisis();
    });
    // Only the added items are taken out; the host's own stay, in their order.
    EXPECT_EQ(Titres(menu), (std::vector<std::string>{"Copier", "Coller"}));
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_EQ(Code(requetes[0].Parametre(plat::keyDirectObject)), CodeQuatreCar("OCor"));
    EXPECT_EQ(requetes[0].Parametre(CodeQuatreCar("mot ")), nullptr);
}

TEST_F(Crochet, TheItemsGoAlsoWhenAnActionThrows)
{
    plat::ui::Menu menu;
    menu.AjouteElement("Copier");
    // Replaces the fixture's recorder, so that the failure happens while the chosen command is
    // being sent.
    EtatModule::Donne().envoieRequete = [](const DescripteurAE&) -> plat::OSErr { throw std::runtime_error("envoi"); };
    EXPECT_THROW(ModuleCMPlugin::PopUpContextMenu(menu, *vue,
                                                  [&](plat::ui::Menu& m) {
                                                      // With one host item the separator is at 1 and the
                                                      // corrector at 2. If the sending error does not come
                                                      // out of Choisis(), the throw on the next line still
                                                      // leaves the menu by an exception; either way the
                                                      // items must go.
                                                      m.Elements()[2]->Choisis();
                                                      throw std::runtime_error("menu");
                                                  }),
                 std::runtime_error);
    EXPECT_EQ(Titres(menu), (std::vector<std::string>{"Copier"}));
}

// Items of any form: without a name or a command they are left out.
TEST_F(Crochet, ItemsWithoutNameOrCommandAreLeftOut)
{
    DescripteurAE liste = DescripteurAE::Liste();
    DescripteurAE sansNom = DescripteurAE::Enregistrement();
    sansNom.MetsParametre(InfoMenuElvorinMC::kCommande, DescripteurAE::Entier32(5));
    DescripteurAE sansCommande = DescripteurAE::Enregistrement();
    sansCommande.MetsParametre(InfoMenuElvorinMC::kNom, DescripteurAE::Texte(plat::typeUTF8Text, "Rien"));
    DescripteurAE nomNumerique = DescripteurAE::Enregistrement();
    // A name that is there but is a number is refused like a missing one.
    nomNumerique.MetsParametre(InfoMenuElvorinMC::kNom, DescripteurAE::Entier32(3));
    std::u16string nom;
    EXPECT_FALSE(InfoMenuElvorinMC::NomItem(sansNom, nom));
    EXPECT_FALSE(InfoMenuElvorinMC::NomItem(nomNumerique, nom));
    // Not a record at all, so there is no parameter to look for.
    EXPECT_FALSE(InfoMenuElvorinMC::NomItem(DescripteurAE::Entier32(1), nom));
    // NomItem() judges the name alone, so the absent command does not matter to it.
    EXPECT_TRUE(InfoMenuElvorinMC::NomItem(sansCommande, nom));
    EXPECT_EQ(nom, u"Rien");
}

// No selection: no context, and the examination decides alone (the whole
// document of the served view).
TEST_F(Crochet, AViewWithoutSelectionGivesAnEmptyContext)
{
    vue->MetsSelection(3, 0);
    EXPECT_EQ(ModuleCMPlugin::ContexteDe(vue).Type(), CodeQuatreCar("null"));
    // A null view is accepted and gives the same empty context as a view without a selection.
    EXPECT_EQ(ModuleCMPlugin::ContexteDe(nullptr).Type(), CodeQuatreCar("null"));
    vue->MetsSelection(0, 2);
    DescripteurAE c = ModuleCMPlugin::ContexteDe(vue);
    EXPECT_EQ(c.Type(), plat::typeUnicodeText);
    EXPECT_EQ(Texte(&c), "Il");
}

TEST_F(Crochet, ACommandWithoutMenuReturnsTheExaminationsStatus)
{
    vue->MetsSelection(0, 0);
    // Runs the examination and the command in one call, with no menu to show; the status returned
    // is 0 and one request has gone out.
    EXPECT_EQ(ModuleCMPlugin::handleCMCommandWithoutMenu(static_cast<long>(module_cm::kBaseCommande)), 0);
    EXPECT_EQ(requetes.size(), 1u);
    fenetre->PrendsPremierRepondeur(nullptr);
    EXPECT_EQ(ModuleCMPlugin::handleCMCommandWithoutMenu(static_cast<long>(module_cm::kBaseCommande)),
              kStatutAucunElement);
    // Still one: when the examination finds nothing, the command is not sent.
    EXPECT_EQ(requetes.size(), 1u);
}

// The module opened registers its factory with the plug-in mechanism, by
// which it is found and made: the one instance, counted while it lives.
TEST_F(Crochet, TheModulesFactoryIsFoundThroughThePluginMechanism)
{
    const plat::UUIDPlugin type = *plat::UUIDPlugin::Lis(module_cm::kTypeCM);
    const plat::UUIDPlugin fabrique = *plat::UUIDPlugin::Lis(module_cm::kFabriqueCM);
    const auto fabriques = plat::RegistreFabriques::FabriquesPourType(type);
    // load() runs in the SetUp() of each test of this fixture, so one entry here also means that
    // loading again does not register the factory twice.
    ASSERT_EQ(fabriques.size(), 1u);
    EXPECT_TRUE(fabriques[0] == fabrique);
    EXPECT_EQ(plat::RegistreFabriques::FonctionExportee(module_cm::kFonctionFabriqueCM), &TexoCMPlugInFactory);
    // Instances are counted, not references: the module's own one gives 1, and the count is still
    // 1 while a second holder has the same object below.
    EXPECT_EQ(plat::RegistreFabriques::NombreInstances(fabrique), 1);
    // Not withdrawn while the module holds its instance.
    EXPECT_FALSE(plat::RegistreFabriques::RetireFabrique(fabrique));
    {
        // autre gives its reference back at the end of the inner block, so the last count sees the
        // module as the holder again.
        plat::InterfaceTenue autre = plat::RegistreFabriques::CreeInstance(fabrique, type);
        ASSERT_TRUE(autre);
        EXPECT_EQ(autre.Donne(), ModuleCMPlugin::sharedInstance()->cmInterface());
        EXPECT_EQ(plat::RegistreFabriques::NombreInstances(fabrique), 1);
    }
    EXPECT_EQ(plat::RegistreFabriques::NombreInstances(fabrique), 1);
    // Of another type it makes none.
    EXPECT_FALSE(plat::RegistreFabriques::CreeInstance(fabrique, *plat::UUIDPlugin::Lis(module_cm::kInterfaceCM)));
}

TEST_F(Crochet, TheServicesQuestionsGetTheServedNameAndTheTitle)
{
    vue->MetsSelection(0, 0);
    std::int32_t version = 0;
    // Starts at 9 so that the 0 expected later must have been written by the call.
    std::uint32_t outil = 9;
    char id[80];
    char titre[80];
    plat::ui::Menu menu;
    ModuleCMPlugin::PopUpContextMenu(menu, *vue, [&](plat::ui::Menu&) {
        // Asked while the menu is up, in the same examination that registered the served name; the
        // checks on the copied buffers can wait until it has closed.
        ASSERT_EQ(ModuleCMPlugin::infosPourServicesOuvrage(&outil, &version, id, titre, sizeof id), 0);
    });
    EXPECT_EQ(version, 316);
    EXPECT_EQ(outil, 0u);
    EXPECT_EQ(std::strlen(id), 56u);
    EXPECT_STREQ(titre, "Notes");
    char court[8];
    // Each null output is skipped, so a caller may ask for the title alone.
    ASSERT_EQ(ModuleCMPlugin::infosPourServicesOuvrage(nullptr, nullptr, nullptr, court, sizeof court), 0);
    EXPECT_STREQ(court, "Notes");
    fenetre->MetsTitre("Mes notes de voyage");
    ASSERT_EQ(ModuleCMPlugin::infosPourServicesOuvrage(nullptr, nullptr, nullptr, court, sizeof court), 0);
    // The size includes the final zero: a buffer of 8 receives 7 characters. "Notes" fitted whole
    // in the same buffer.
    EXPECT_STREQ(court, "Mes not");
}

// A page-layout document's view as the key window's first responder: the
// document's boxes served as one text, the whole document while nothing is
// selected in it.
class VueDocument : public plat::ui::Vue, public VueDocumentMiseEnPage {
public:
    VueDocument() : plat::ui::Vue(plat::ui::Rect{0, 0, 100, 100}) {}
    // Null until a test sets document, which gives the case of a page-layout view with no document
    // behind it.
    std::shared_ptr<DocumentMiseEnPage> DocumentDeLaVue() override { return document; }
    std::shared_ptr<faux::Document> document;
};

TEST_F(Module, APageLayoutDocumentIsServedAsOneTextOfItsBoxes)
{
    auto& canevas = fenetre->VueContenu().AjouteNouvelle<VueDocument>();
    canevas.document = std::make_shared<faux::Document>();
    auto premiere = canevas.document->AjouteBoite(u"ab");
    canevas.document->AjouteBoite(u"cde");
    // Adding a box creates its controller, but the document's order of boxes is set here by the
    // test.
    canevas.document->boites = {faux::Document::ObjetControleur(premiere),
                                faux::Document::ObjetControleur(canevas.document->controleurs[1])};
    fenetre->PrendsPremierRepondeur(&canevas);

    // Nothing selected: the whole document, under the module's name.
    ASSERT_EQ(Examine(), 0);
    EXPECT_EQ(instance.mode, 3);
    EXPECT_EQ(Nom(*Item("Elvorin - Correcteur")), "Elvorin - Correcteur (document entier)");
    EXPECT_EQ(EtatModule::Donne().nomEnregistre.size(), 56u);
    ASSERT_EQ(HandleSelection(instance, nullptr, module_cm::kBaseCommande), 0);
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_EQ(Texte(requetes[0].Parametre(CodeQuatreCar("txtr"))), EtatModule::Donne().nomEnregistre);
    // The command listed the boxes: each box and its separator.
    TexoProtoTexteur* courant = EtatModule::Donne().adaptateurCourant;
    ASSERT_NE(courant, nullptr);
    // Two characters and a separator, then three and a separator, make 7; the last box has its
    // separator too.
    EXPECT_EQ(courant->textLength(), 7);
    std::u16string texte;
    ASSERT_TRUE(courant->textRangeFrom(0, 7, texte));
    EXPECT_EQ(texte, u"ab\rcde\r");

    // A text in editing with a selection: that box only, no suffix.
    premiere->selection = {{0, 1}};
    canevas.document->repondeur = premiere;
    canevas.document->repondeurSelection = true;
    ASSERT_EQ(Examine(), 0);
    EXPECT_EQ(instance.mode, 3);
    EXPECT_EQ(Nom(*Item("Elvorin - Correcteur")), "Elvorin - Correcteur");
    ASSERT_EQ(HandleSelection(instance, nullptr, module_cm::kBaseCommande), 0);
    ASSERT_NE(EtatModule::Donne().adaptateurCourant, nullptr);
    // The selection covers one character, but the length is 3: the whole box "ab" and its
    // separator are served, and the selection only chooses the box.
    EXPECT_EQ(EtatModule::Donne().adaptateurCourant->textLength(), 3);

    // Its adapter shut down (the canvas left its window): forgotten.
    canevas.document->enFenetre = false;
    // Changing the field tells the adapter nothing by itself. It notices when asked for its
    // length, answers -1 and is then forgotten, so this line has to come before the next.
    EXPECT_EQ(EtatModule::Donne().adaptateurCourant->textLength(), -1);
    EXPECT_EQ(EtatModule::Donne().adaptateurCourant, nullptr);
}

TEST_F(Module, APageLayoutViewWithoutDocumentOnlyHandsItsWords)
{
    auto& canevas = fenetre->VueContenu().AjouteNouvelle<VueDocument>();
    fenetre->PrendsPremierRepondeur(&canevas);
    // Returns 0 although there is nothing to read, unlike the view of words without a selection,
    // which gives kStatutAucunElement. No name is registered and no adapter kept.
    ASSERT_EQ(Examine(), 0);
    EXPECT_EQ(instance.mode, 2);
    EXPECT_TRUE(EtatModule::Donne().nomEnregistre.empty());
    EXPECT_EQ(EtatModule::Donne().adaptateurCourant, nullptr);
}

}  // namespace
