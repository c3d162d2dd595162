/*
 * Adds Elvorin's entries to the suite's context menus and starts the tool asked for. Once
 * registered on a document's controller, the object is called for each context menu; it keeps the
 * menu's root container, lets the menu be filled through untyped handles, then drops both. The
 * create, add and attach methods share that state and are therefore valid only during such a call.
 */
#include "hostplugins/bureautique/composant/ElvorinImpl.h"

#include <cstdio>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/ui/XContextMenuInterception.hpp>
#include <com/sun/star/uno/RuntimeException.hpp>

#include "hostplugins/bureautique/RequeteOutil.h"
#include "hostplugins/bureautique/composant/EtatComposant.h"

namespace uno = com::sun::star::uno;
namespace ui = com::sun::star::ui;
using uno::Reference;
using uno::UNO_QUERY;

namespace quorel {

namespace {

// The titles are Mac Roman bytes, so accented letters need this conversion: 0x8E becomes "é". A
// null title gives an empty string.
rtl::OUString DeMacRoman(const char* texte)
{
    return texte != nullptr ? rtl::OUString(texte, static_cast<sal_Int32>(std::char_traits<char>::length(texte)),
                                            RTL_TEXTENCODING_APPLE_ROMAN)
                            : rtl::OUString();
}

}  // namespace

ElvorinImpl::ElvorinImpl() = default;

ElvorinImpl::~ElvorinImpl() = default;

void ElvorinImpl::reserveUn() {}

void ElvorinImpl::reserveDeux() {}

// Goes from model to controller to interception interface, and raises a RuntimeException at the
// first one missing.
void ElvorinImpl::installeIntercepteurMenu(const Reference<com::sun::star::frame::XModel>& modele)
{
    if (!modele.is()) throw uno::RuntimeException("XModel invalide!", static_cast<cppu::OWeakObject*>(this));
    Reference<com::sun::star::frame::XController> controleur = modele->getCurrentController();
    if (!controleur.is()) throw uno::RuntimeException("XController invalide!", modele);
    Reference<ui::XContextMenuInterception> interception(controleur, UNO_QUERY);
    if (!interception.is()) throw uno::RuntimeException("XContextMenuInterception invalide!", controleur);
    interception->registerContextMenuInterceptor(this);
}

void ElvorinImpl::lanceOutil(const Reference<com::sun::star::lang::XServiceInfo>& document, const rtl::OUString& outil)
{
    // The tool's name is copied by length, as UTF-16 units on both sides.
    RequeteOutil::Lance(
        EtatComposant::Contexte(), document,
        std::u16string(reinterpret_cast<const char16_t*>(outil.getStr()), static_cast<std::size_t>(outil.getLength())),
        EtatComposant::ResultatDetection());
}

rtl::OUString ElvorinImpl::getImplementationName()
{
    return rtl::OUString::createFromAscii(kNomImplementation);
}

sal_Bool ElvorinImpl::supportsService(const rtl::OUString& nom)
{
    return nom.equalsAscii(kNomService);
}

uno::Sequence<rtl::OUString> ElvorinImpl::getSupportedServiceNames()
{
    uno::Sequence<rtl::OUString> noms(1);
    noms[0] = rtl::OUString::createFromAscii(kNomService);
    return noms;
}

void ElvorinImpl::initialize(const uno::Sequence<uno::Any>&) {}

ui::ContextMenuInterceptorAction ElvorinImpl::notifyContextMenuExecute(const ui::ContextMenuExecuteEvent& evenement)
{
    // Kept in a member because CreeDeLaRacine needs it to create entries while the menu is being
    // filled.
    monConteneurRacine = evenement.ActionTriggerContainer;
    // Tells the suite to show the menu with the changes made to it; after a failure IGNORED lets
    // the suite carry on without this interceptor.
    ui::ContextMenuInterceptorAction action = ui::ContextMenuInterceptorAction_EXECUTE_MODIFIED;
    try {
        MetsAJourListeMenuItem();
        if (monConteneurRacine.is()) {
            Poignee* racine = Nouvelle(monConteneurRacine, true);
            AjouteElementsMenuElvorin(racine, true, false);
        }
    } catch (const uno::Exception& e) {
        std::fprintf(stderr, "Elvorin : le menu contextuel n'a pas pu être complété : %s\n",
                     rtl::OUStringToOString(e.Message, RTL_TEXTENCODING_UTF8).getStr());
        action = ui::ContextMenuInterceptorAction_IGNORED;
    } catch (...) {
        std::fprintf(stderr, "Elvorin : le menu contextuel n'a pas pu être complété\n");
        action = ui::ContextMenuInterceptorAction_IGNORED;
    }
    // Done after success and failure alike. Every handle given out during the build is invalid
    // from here on, and the suite's menu objects are no longer held.
    mesPoignees.clear();
    monConteneurRacine.clear();
    return action;
}

ElvorinImpl::Poignee* ElvorinImpl::Nouvelle(const Reference<uno::XInterface>& objet, bool racine)
{
    // Each handle has its own allocation, so the raw pointers given out stay valid when the vector
    // grows.
    mesPoignees.push_back(std::make_unique<Poignee>(Poignee{objet, racine}));
    return mesPoignees.back().get();
}

void ElvorinImpl::Libere(void* poignee)
{
    // The handle's object is released; the handle itself lives until the
    // menu is built (a list bound to the root may still be named).
    auto* p = static_cast<Poignee*>(poignee);
    // A root handle keeps its container, since several handles may stand for the root during one
    // build.
    if (p != nullptr && !p->racine) p->objet.clear();
}

Reference<uno::XInterface> ElvorinImpl::CreeDeLaRacine(const char* service)
{
    // The menu's container is also the factory for the entries and submenus that go into it.
    Reference<com::sun::star::lang::XMultiServiceFactory> fabrique(monConteneurRacine, UNO_QUERY);
    if (!fabrique.is())
        throw uno::RuntimeException("XMultiServiceFactory invalide!", static_cast<cppu::OWeakObject*>(this));
    return fabrique->createInstance(rtl::OUString::createFromAscii(service));
}

std::string ElvorinImpl::UrlMacro(const char* codeCommande)
{
    char url[512];
    // Builds the macro's URL with the command's name as its quoted argument, in the form
    // macro("name"); snprintf keeps it within the buffer.
    std::snprintf(url, sizeof url, "%s%s%s%s", kMacroLanceOutil, "(\"",
                  InfoMenuElvorin::DonneNomCmdElementMenu(codeCommande), "\")");
    return url;
}

int ElvorinImpl::AjouteElementMenu(void* liste, const char* titre, const char*, const char* codeCommande, std::int32_t,
                                   long, void*, void** element, bool)
{
    auto* l = static_cast<Poignee*>(liste);
    auto* e = element != nullptr ? static_cast<Poignee*>(*element) : nullptr;
    // A null handle, or one whose object was already released, adds nothing and gives 0, so an
    // element must be added before TueElementMenu is called on it.
    if (l == nullptr || e == nullptr) return 0;
    Reference<com::sun::star::beans::XPropertySet> proprietes(e->objet, UNO_QUERY);
    Reference<com::sun::star::container::XIndexContainer> conteneur(l->objet, UNO_QUERY);
    if (!proprietes.is() || !conteneur.is()) return 0;
    proprietes->setPropertyValue("Text", uno::Any(DeMacRoman(titre)));
    proprietes->setPropertyValue("CommandURL",
                                 uno::Any(rtl::OUString::createFromAscii(UrlMacro(codeCommande).c_str())));
    // Inserting at the current count appends: with three entries present, the new one gets index
    // 3. The container then holds its own reference, and the handle can be released.
    conteneur->insertByIndex(conteneur->getCount(), uno::Any(proprietes));
    return 1;
}

int ElvorinImpl::AjouteElementMenuPopup(void* liste, const char* titre, const char* intitule, const char* codeCommande,
                                        std::int32_t position, long commandeHote, void* menu, void** element,
                                        bool transmis)
{
    return AjouteElementMenu(liste, titre, intitule, codeCommande, position, commandeHote, menu, element, transmis);
}

int ElvorinImpl::AjouteSeparateurDsMenu(void* liste, void*)
{
    auto* l = static_cast<Poignee*>(liste);
    // The separator is created by the list it goes into, not by the root. A null or released list
    // raises an exception here, where AjouteElementMenu would return 0.
    Reference<com::sun::star::container::XIndexContainer> conteneur(l != nullptr ? l->objet : nullptr, UNO_QUERY);
    Reference<com::sun::star::lang::XMultiServiceFactory> fabrique(conteneur, UNO_QUERY);
    if (!fabrique.is())
        throw uno::RuntimeException("XMultiServiceFactory invalide!", static_cast<cppu::OWeakObject*>(this));
    Reference<com::sun::star::beans::XPropertySet> separateur(
        fabrique->createInstance("com.sun.star.ui.ActionTriggerSeparator"), UNO_QUERY);
    if (!separateur.is()) return 0;
    separateur->setPropertyValue("SeparatorType", uno::Any(sal_Int16(0)));
    conteneur->insertByIndex(conteneur->getCount(), uno::Any(separateur));
    return 1;
}

void* ElvorinImpl::CreeElementMenu()
{
    // The handle belongs to mesPoignees; the caller gets a plain pointer that it must not delete.
    return Nouvelle(CreeDeLaRacine("com.sun.star.ui.ActionTrigger"), false);
}

void* ElvorinImpl::CreeListeElementsMenu()
{
    return Nouvelle(CreeDeLaRacine("com.sun.star.ui.ActionTriggerContainer"), false);
}

int ElvorinImpl::PretesListeElementMenu(void* elementOuMenu, void* liste)
{
    auto* e = static_cast<Poignee*>(elementOuMenu);
    auto* l = static_cast<Poignee*>(liste);
    if (e == nullptr || l == nullptr) return 0;
    // Attaching to the root replaces the list's own container with the menu's, so entries added
    // afterwards go straight into the context menu. Entries already in the list would stay in the
    // dropped container, so the root has to be attached first.
    if (e->racine) {
        // The list becomes the root container itself.
        l->objet = e->objet;
        // Marks the list as root too, so that TueListeElementsMenu does not release the container
        // it now shares.
        l->racine = true;
        return 1;
    }
    Reference<com::sun::star::beans::XPropertySet> proprietes(e->objet, UNO_QUERY);
    if (!proprietes.is()) return 0;
    // Any other element becomes the opener of a submenu, with the list as its content.
    proprietes->setPropertyValue("SubContainer", uno::Any(l->objet));
    return 1;
}

void ElvorinImpl::TueListeElementsMenu(void* liste)
{
    Libere(liste);
}

void ElvorinImpl::TueElementMenu(void* element)
{
    Libere(element);
}

}  // namespace quorel
