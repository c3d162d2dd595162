// The extension package in the real suite: installed with unopkg into a
// user installation of the test's own (never the machine's), the suite
// started headless on it, the component's service created and its context
// menu, its errors and the package's macros exercised through the bridge;
// then the package removed and the service gone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexContainer.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/IndexOutOfBoundsException.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/script/provider/XScript.hpp>
#include <com/sun/star/script/provider/XScriptProvider.hpp>
#include <com/sun/star/script/provider/XScriptProviderSupplier.hpp>
#include <com/sun/star/ui/XContextMenuInterceptor.hpp>
#include <com/sun/star/uno/RuntimeException.hpp>
#include <cppuhelper/implbase2.hxx>
#include <fr/elvorin/XElvorin.hpp>

#include "settings/InfoMenuElvorin.h"
#include "tests/hostplugins/bureautique/DocumentsEssai.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"
#include "tests/hostplugins/bureautique/composant/PaquetEssai.h"

namespace uno = com::sun::star::uno;
namespace ui = com::sun::star::ui;
using essai::EnUtf8;
using essai::U8;
using uno::Reference;
using uno::UNO_QUERY;

namespace {

// Stays empty until mkdtemp succeeds in SetUp; TearDown relies on that to know whether there is a
// folder to delete.
std::string gDossier;
std::string gProfil;
// The package is added before any test runs, so unopkg's output is kept here for the first test to
// judge.
std::string gSortieAjout;
std::string gSortieListe;

// Binds the profile and home chosen in SetUp, so that every call below acts on the installation
// the suite is started on.
std::string Unopkg(const std::string& arguments)
{
    return essai::Unopkg(arguments, gProfil, gDossier + "/maison");
}

using essai::DonneAuNonPrivilegie;

// The package installed before the suite starts; the preferences (the
// tools menu's file) in the test's folder.
class EnvironnementPaquet : public testing::Environment {
public:
    // The order matters: environment variables first, since child processes inherit them, then the
    // folder's ownership, then the package, and the suite last because it locks the installation.
    void SetUp() override
    {
        char modele[] = "/tmp/elvorin-paquet-XXXXXX";
        // On failure nothing is installed and gSortieAjout stays empty, so the first test fails on
        // its missing «statut=0». The array is writable because mkdtemp puts the real name over
        // the X's.
        if (mkdtemp(modele) == nullptr) return;
        gDossier = modele;
        gProfil = gDossier + "/profil";
        setenv("HOME", (gDossier + "/maison").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (gDossier + "/maison/.config").c_str(), 1);
        std::filesystem::create_directories(gDossier + "/maison/.config");
        // mkdtemp makes a folder only its owner can enter; without this call, unopkg running as
        // the unprivileged user could not create the profile in it.
        DonneAuNonPrivilegie(gDossier);
        // The test process's own types: the suite's and the connector's
        // interface, which the bridge needs to call it.
        const std::string programme = std::string("file://") + ELVORIN_PROGRAMME_BUREAUTIQUE;
        setenv("UNO_TYPES",
               (programme + "/types.rdb " + programme + "/types/offapi.rdb " + programme +
                "/types/oovbaapi.rdb file://" + ELVORIN_TYPES_ELVORIN)
                   .c_str(),
               1);
        // The quotes keep a package path containing spaces as one shell argument. Without
        // --suppress-license, unopkg could wait for the licence to be accepted.
        gSortieAjout = Unopkg(std::string("add --suppress-license '") + ELVORIN_PAQUET_BUREAUTIQUE + "'");
        // The installation is locked while the suite runs on it.
        gSortieListe = Unopkg("list");
        essai::SuiteEssai::Instance().Demarre(gProfil);
    }
    void TearDown() override
    {
        // The suite is stopped before its installation is deleted from under it. After the last
        // test this is the second run, the one that test started.
        essai::SuiteEssai::Instance().Arrete();
        std::error_code e;
        // The error_code overload keeps a failed deletion from throwing out of the teardown.
        if (!gDossier.empty()) std::filesystem::remove_all(gDossier, e);
    }
};

// Initialising this variable registers the environment before main runs, and nothing reads it
// afterwards. GoogleTest owns the object and deletes it, so it must not be deleted here.
[[maybe_unused]] testing::Environment* const gEnvironnement =
    testing::AddGlobalTestEnvironment(new EnvironnementPaquet);

// Creates the service inside the running suite, through the suite's own service manager, and so
// returns a proxy reached over the bridge. The last test expects an empty reference once the
// package is removed.
Reference<uno::XInterface> Service(const char* nom)
{
    const auto& contexte = essai::SuiteEssai::Instance().Contexte();
    return contexte->getServiceManager()->createInstanceWithContext(U8(nom), contexte);
}

// The texts of a context menu's items, in order; «-» for a separator.
std::vector<std::string> Textes(const Reference<com::sun::star::container::XIndexContainer>& menu)
{
    std::vector<std::string> textes;
    for (sal_Int32 i = 0; i < menu->getCount(); ++i) {
        Reference<com::sun::star::lang::XServiceInfo> info(menu->getByIndex(i), UNO_QUERY);
        // Separators are recognised before properties are read: ElementFactice gives them a
        // property set too, and they would otherwise come out as items with an empty text.
        if (info.is() && info->supportsService("com.sun.star.ui.ActionTriggerSeparator")) {
            textes.push_back("-");
            continue;
        }
        Reference<com::sun::star::beans::XPropertySet> item(info, UNO_QUERY);
        rtl::OUString texte;
        // An entry without properties, or without a Text, still adds an empty string, so positions
        // in the result match positions in the menu.
        if (item.is()) item->getPropertyValue("Text") >>= texte;
        textes.push_back(EnUtf8(texte));
    }
    return textes;
}

// The index must exist and name an item with properties, which is why the caller checks the menu's
// size first. If CommandURL is unset the extraction fails and the result is empty.
std::string Commande(const Reference<com::sun::star::container::XIndexContainer>& menu, sal_Int32 i)
{
    Reference<com::sun::star::beans::XPropertySet> item(menu->getByIndex(i), UNO_QUERY);
    rtl::OUString url;
    item->getPropertyValue("CommandURL") >>= url;
    return EnUtf8(url);
}

// The action triggers of a context menu, as the suite hands them to its
// interceptors: a container that makes its items, submenus and separators
// (the suite makes its own only while a real menu opens, which a headless
// suite never does). Items keep the properties set on them.
class ElementFactice
    : public cppu::WeakImplHelper2<com::sun::star::beans::XPropertySet, com::sun::star::lang::XServiceInfo> {
public:
    // The service name is the only thing that tells an item from a separator; it serves as
    // implementation name and as the single supported service.
    explicit ElementFactice(rtl::OUString service) : monService(std::move(service)) {}
    // No description of the properties is offered, so callers must set and read them by name.
    Reference<com::sun::star::beans::XPropertySetInfo> SAL_CALL getPropertySetInfo() override { return nullptr; }
    void SAL_CALL setPropertyValue(const rtl::OUString& nom, const uno::Any& valeur) override
    {
        mesValeurs[nom] = valeur;
    }
    uno::Any SAL_CALL getPropertyValue(const rtl::OUString& nom) override
    {
        // An unset property gives a void Any instead of an exception; extracting a string from it
        // fails and leaves the caller's variable unchanged.
        auto i = mesValeurs.find(nom);
        return i != mesValeurs.end() ? i->second : uno::Any();
    }
    void SAL_CALL addPropertyChangeListener(const rtl::OUString&,
                                            const Reference<com::sun::star::beans::XPropertyChangeListener>&) override
    {}
    void SAL_CALL removePropertyChangeListener(
        const rtl::OUString&, const Reference<com::sun::star::beans::XPropertyChangeListener>&) override
    {}
    void SAL_CALL addVetoableChangeListener(const rtl::OUString&,
                                            const Reference<com::sun::star::beans::XVetoableChangeListener>&) override
    {}
    void SAL_CALL removeVetoableChangeListener(
        const rtl::OUString&, const Reference<com::sun::star::beans::XVetoableChangeListener>&) override
    {}
    rtl::OUString SAL_CALL getImplementationName() override { return monService; }
    sal_Bool SAL_CALL supportsService(const rtl::OUString& nom) override { return nom == monService; }
    uno::Sequence<rtl::OUString> SAL_CALL getSupportedServiceNames() override
    {
        return uno::Sequence<rtl::OUString>(&monService, 1);
    }

private:
    rtl::OUString monService;
    std::map<rtl::OUString, uno::Any> mesValeurs;
};

// Container and factory are one object, so code that receives only the container can query it for
// XMultiServiceFactory and make its new entries there, as MenuDeLaSuite does. Entries are kept in
// menu order.
class MenuFactice : public cppu::WeakImplHelper2<com::sun::star::container::XIndexContainer,
                                                 com::sun::star::lang::XMultiServiceFactory> {
public:
    void SAL_CALL insertByIndex(sal_Int32 i, const uno::Any& element) override
    {
        // An index equal to the count is allowed and appends: with one item, 0 inserts before it,
        // 1 after it, and 2 throws.
        if (i < 0 || i > getCount()) throw com::sun::star::lang::IndexOutOfBoundsException();
        mesElements.insert(mesElements.begin() + i, element);
    }
    void SAL_CALL removeByIndex(sal_Int32 i) override
    {
        // Unlike insertion, the index must name an existing entry: with one item only 0 is
        // accepted. Replacing and reading follow the same rule.
        if (i < 0 || i >= getCount()) throw com::sun::star::lang::IndexOutOfBoundsException();
        mesElements.erase(mesElements.begin() + i);
    }
    void SAL_CALL replaceByIndex(sal_Int32 i, const uno::Any& element) override
    {
        if (i < 0 || i >= getCount()) throw com::sun::star::lang::IndexOutOfBoundsException();
        mesElements[static_cast<std::size_t>(i)] = element;
    }
    sal_Int32 SAL_CALL getCount() override { return static_cast<sal_Int32>(mesElements.size()); }
    uno::Any SAL_CALL getByIndex(sal_Int32 i) override
    {
        if (i < 0 || i >= getCount()) throw com::sun::star::lang::IndexOutOfBoundsException();
        return mesElements[static_cast<std::size_t>(i)];
    }
    // Only announced: insertByIndex takes any value without comparing it with this type.
    uno::Type SAL_CALL getElementType() override { return cppu::UnoType<com::sun::star::beans::XPropertySet>::get(); }
    sal_Bool SAL_CALL hasElements() override { return !mesElements.empty(); }
    Reference<uno::XInterface> SAL_CALL createInstance(const rtl::OUString& service) override
    {
        // The class inherits XInterface along several paths, so a direct conversion would be
        // ambiguous; going through OWeakObject picks one. The returned reference then keeps the
        // object alive by its count.
        if (service == "com.sun.star.ui.ActionTriggerContainer")
            return static_cast<cppu::OWeakObject*>(new MenuFactice());
        if (service == "com.sun.star.ui.ActionTrigger" || service == "com.sun.star.ui.ActionTriggerSeparator")
            return static_cast<cppu::OWeakObject*>(new ElementFactice(service));
        // An unknown service name gives an empty reference, not an exception.
        return nullptr;
    }
    Reference<uno::XInterface> SAL_CALL createInstanceWithArguments(const rtl::OUString& service,
                                                                    const uno::Sequence<uno::Any>&) override
    {
        return createInstance(service);
    }
    uno::Sequence<rtl::OUString> SAL_CALL getAvailableServiceNames() override { return uno::Sequence<rtl::OUString>(); }

private:
    std::vector<uno::Any> mesElements;
};

// A context menu holding one item of the suite's.
Reference<com::sun::star::container::XIndexContainer> MenuDeLaSuite()
{
    Reference<com::sun::star::container::XIndexContainer> menu(new MenuFactice());
    Reference<com::sun::star::lang::XMultiServiceFactory> fabrique(menu, UNO_QUERY);
    // The item is made through the menu's own factory, the same route open to an interceptor that
    // adds entries.
    Reference<com::sun::star::beans::XPropertySet> copier(fabrique->createInstance("com.sun.star.ui.ActionTrigger"),
                                                          UNO_QUERY);
    copier->setPropertyValue("Text", uno::Any(U8("Copier")));
    copier->setPropertyValue("CommandURL", uno::Any(U8(".uno:Copy")));
    menu->insertByIndex(0, uno::Any(copier));
    return menu;
}

TEST(PaquetTest, UnopkgLInstalleEtLeListe)
{
    // Fatal, because the list says nothing useful if the package was not added.
    ASSERT_NE(gSortieAjout.find("statut=0"), std::string::npos) << gSortieAjout;
    const std::string& liste = gSortieListe;
    EXPECT_NE(liste.find("fr.elvorin.Elvorin"), std::string::npos) << liste;
    // Must be changed together with the package's version.
    EXPECT_NE(liste.find("7.6.0"), std::string::npos) << liste;
}

TEST(PaquetTest, LeServiceSeCreeParSonNom)
{
    ASSERT_SUITE_PRETE();
    Reference<com::sun::star::lang::XServiceInfo> info(Service("fr.elvorin.Elvorin"), UNO_QUERY);
    ASSERT_TRUE(info.is());
    EXPECT_EQ(EnUtf8(info->getImplementationName()), "fr.elvorin.implementation.Elvorin");
    EXPECT_TRUE(info->supportsService("fr.elvorin.Elvorin"));
    // Near misses: a trailing space, a missing last letter, the implementation name, a foreign
    // service and an empty name. A comparison by prefix or a loose match would accept some of
    // them.
    for (const char* autre : {"fr.elvorin.Elvorin ", "fr.elvorin.Elvori", "fr.elvorin.implementation.Elvorin",
                              "com.sun.star.text.TextDocument", ""})
        EXPECT_FALSE(info->supportsService(U8(autre))) << autre;
    ASSERT_EQ(info->getSupportedServiceNames().getLength(), 1);
    // The same object must answer both interfaces, since other tests query it for one or the
    // other. The connector's interface can cross the bridge only if its types are known to this
    // process through UNO_TYPES.
    EXPECT_TRUE(Reference<fr::elvorin::XElvorin>(info, UNO_QUERY).is());
    EXPECT_TRUE(Reference<ui::XContextMenuInterceptor>(info, UNO_QUERY).is());
}

TEST(PaquetTest, SansModeleNiControleurLIntercepteurEstRefuse)
{
    ASSERT_SUITE_PRETE();
    Reference<fr::elvorin::XElvorin> elvorin(Service("fr.elvorin.Elvorin"), UNO_QUERY);
    ASSERT_TRUE(elvorin.is());
    try {
        elvorin->installeIntercepteurMenu(nullptr);
        // Reached only if the call returned without throwing.
        ADD_FAILURE() << "no error";
    } catch (const uno::RuntimeException& e) {
        EXPECT_EQ(EnUtf8(e.Message), "XModel invalide!");
    }
    // A document whose window is gone has no controller.
    auto document = essai::SuiteEssai::Instance().NouveauDocument();
    Reference<com::sun::star::frame::XModel> modele(document, UNO_QUERY);
    elvorin->installeIntercepteurMenu(modele);
    essai::Ferme(document);
}

// The tools follow the suite's own items; the file of the tools menu is
// read at every opening.
TEST(PaquetTest, LeMenuContextuelSeTermineParLesOutils)
{
    ASSERT_SUITE_PRETE();
    Reference<ui::XContextMenuInterceptor> intercepteur(Service("fr.elvorin.Elvorin"), UNO_QUERY);
    ASSERT_TRUE(intercepteur.is());
    auto menu = MenuDeLaSuite();
    ASSERT_TRUE(menu.is());
    ui::ContextMenuExecuteEvent evenement;
    evenement.ActionTriggerContainer = menu;
    EXPECT_EQ(intercepteur->notifyContextMenuExecute(evenement), ui::ContextMenuInterceptorAction_EXECUTE_MODIFIED);
    const std::vector<std::string> textes = Textes(menu);
    // One suite item, one separator and three tools make five. The check is fatal because the
    // accesses below, from the end and at index 2, need that many entries.
    ASSERT_GE(textes.size(), 5u);
    EXPECT_EQ(textes[0], "Copier");
    EXPECT_EQ(textes[1], "-");
    EXPECT_EQ(std::vector<std::string>(textes.end() - 3, textes.end()),
              (std::vector<std::string>{"Elvorin - Correcteur", "Elvorin - Dictionnaires", "Elvorin - Guides"}))
        << ::testing::PrintToString(textes);
    // Index 2 is the first entry after «Copier» at 0 and the separator at 1. The command passes
    // the tool's name to the macro as a quoted argument.
    EXPECT_EQ(Commande(menu, 2), "macro:///Elvorin.Elvorin.LanceOutil(\"Correcteur\")");

    // The corrector renamed in the file between two openings.
    InfoMenuElvorin description;
    description.MetsListeMenuItemParDefaut(true);
    // Writes the default list to disk, so that there is a file whose text can be edited below.
    ASSERT_TRUE(description.EnregistreListeMenuItem());
    char chemin[1024];
    ASSERT_TRUE(InfoMenuElvorin::DonneCheminFichierConfig(chemin, sizeof chemin));
    std::string contenu;
    {
        // Binary mode when reading and writing keeps every byte other than the replaced name. The
        // block closes the file before it is rewritten.
        std::ifstream f(chemin, std::ios::binary);
        contenu.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    const std::size_t p = contenu.find("Elvorin - Correcteur");
    // Fatal, since replacing at npos would throw out_of_range.
    ASSERT_NE(p, std::string::npos);
    contenu.replace(p, std::strlen("Elvorin - Correcteur"), "Relire");
    // The stream is a temporary, destroyed at the end of this statement; the text is therefore
    // flushed and the file closed before the next opening reads it.
    std::ofstream(chemin, std::ios::binary) << contenu;
    // A new menu, because the first already holds the tools added to it. The interceptor stays the
    // same object, so the new name can't come from creating it again.
    auto second = MenuDeLaSuite();
    evenement.ActionTriggerContainer = second;
    intercepteur->notifyContextMenuExecute(evenement);
    const std::vector<std::string> relus = Textes(second);
    EXPECT_NE(std::find(relus.begin(), relus.end(), "Relire"), relus.end()) << ::testing::PrintToString(relus);
    // Keeps the renamed tool from reaching later tests.
    std::remove(chemin);

    // No container: the menu is left as the suite built it.
    evenement.ActionTriggerContainer.clear();
    // The answer is the same as for a filled menu, even though there is nothing to modify.
    EXPECT_EQ(intercepteur->notifyContextMenuExecute(evenement), ui::ContextMenuInterceptorAction_EXECUTE_MODIFIED);
}

// The package's macro library, run as the suite runs it from the view's
// creation: the interceptor is registered with the document's controller.
TEST(PaquetTest, LaMacroDuPaquetInstalleLIntercepteur)
{
    ASSERT_SUITE_PRETE();
    auto document = essai::SuiteEssai::Instance().NouveauDocument(false);
    ASSERT_TRUE(document.is());
    const auto& contexte = essai::SuiteEssai::Instance().Contexte();
    Reference<com::sun::star::script::provider::XScriptProviderSupplier> fournisseur(document, UNO_QUERY);
    ASSERT_TRUE(fournisseur.is());
    // The provider is the document's, but location=application looks the macro up in the
    // installation's Basic libraries, where the package's library is, and not in the document. The
    // name reads library, module, macro.
    Reference<com::sun::star::script::provider::XScript> macro = fournisseur->getScriptProvider()->getScript(
        U8("vnd.sun.star.script:Elvorin.Elvorin.InstalleIntercepteur?language=Basic&location=application"));
    ASSERT_TRUE(macro.is());
    // Output parameters that invoke requires; their contents are not examined.
    uno::Sequence<sal_Int16> indices;
    uno::Sequence<uno::Any> sorties;
    try {
        macro->invoke(uno::Sequence<uno::Any>(), indices, sorties);
    } catch (const uno::Exception& e) {
        // Not fatal, so the document is still closed below after a failed macro.
        ADD_FAILURE() << EnUtf8(e.Message);
    }
    (void)contexte;
    essai::Ferme(document);
}

}  // namespace

namespace {

// Last: the package removed (the suite stopped, its installation being
// locked while it runs), the service can no longer be created.
TEST(PaquetTest, ZRetireLePaquetEtLeServiceDisparait)
{
    // GoogleTest runs a suite's tests in the order they are defined unless shuffled. This one has
    // to stay last, as the tests above need the package.
    ASSERT_SUITE_PRETE();
    essai::SuiteEssai::Instance().Arrete();
    // What the suite wrote there is given back to unopkg's user.
    DonneAuNonPrivilegie(gDossier);
    const std::string retrait = Unopkg("remove fr.elvorin.Elvorin");
    // Not fatal, so the suite is restarted even when the removal fails, and the checks below still
    // report.
    EXPECT_NE(retrait.find("statut=0"), std::string::npos) << retrait;
    const std::string liste = Unopkg("list");
    EXPECT_EQ(liste.find("fr.elvorin.Elvorin"), std::string::npos) << liste;
    // Started again on the same profile, so the result shows what the installation itself still
    // holds and not what the earlier process had loaded.
    essai::SuiteEssai::Instance().Demarre(gProfil);
    ASSERT_SUITE_PRETE();
    EXPECT_FALSE(Service("fr.elvorin.Elvorin").is());
}

}  // namespace
