#pragma once
// The component the office suite loads from the extension package: it adds
// the tools of the user's tools menu to the context menu of the document
// windows it is registered with (the package's macro registers it with
// each new view), turns a chosen tool into a request to the application,
// and its first factory request starts the server thread that serves the
// documents to the application (hostplugins/bureautique/Server.h).
//
// The menu hooks build the suite's action triggers: every handle the menu
// building passes around is a Poignee of this object, holding an item, a
// list, or the context menu's root container; a list bound to the root
// container becomes the root, so that the main list's items go straight
// into the context menu. Errors met while the menu is built are caught:
// the menu is then answered as the suite built it (IGNORED) with a log
// line, since nothing of ours may leave into the suite's menu code.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <com/sun/star/container/XIndexContainer.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XInitialization.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/ui/XContextMenuInterceptor.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/implbase4.hxx>
#include <fr/elvorin/XElvorin.hpp>

#include "settings/InfoMenuElvorin.h"

namespace quorel {

inline constexpr const char kNomImplementation[] = "fr.elvorin.implementation.Elvorin";
inline constexpr const char kNomService[] = "fr.elvorin.Elvorin";
// The macro a menu item calls: this prefix, («("»), the tool's name in
// double quotes, («)»).
inline constexpr const char kMacroLanceOutil[] = "macro:///Elvorin.Elvorin.LanceOutil";

class ElvorinImpl
    : public cppu::WeakImplHelper4<fr::elvorin::XElvorin, com::sun::star::lang::XServiceInfo,
                                   com::sun::star::lang::XInitialization, com::sun::star::ui::XContextMenuInterceptor>,
      public InfoMenuElvorin {
public:
    ElvorinImpl();
    ~ElvorinImpl() override;

    // XElvorin
    void SAL_CALL reserveUn() override;
    void SAL_CALL reserveDeux() override;
    void SAL_CALL
    installeIntercepteurMenu(const com::sun::star::uno::Reference<com::sun::star::frame::XModel>& modele) override;
    void SAL_CALL lanceOutil(const com::sun::star::uno::Reference<com::sun::star::lang::XServiceInfo>& document,
                             const rtl::OUString& outil) override;
    // XServiceInfo
    rtl::OUString SAL_CALL getImplementationName() override;
    sal_Bool SAL_CALL supportsService(const rtl::OUString& nom) override;
    com::sun::star::uno::Sequence<rtl::OUString> SAL_CALL getSupportedServiceNames() override;
    // XInitialization: the arguments are ignored.
    void SAL_CALL initialize(const com::sun::star::uno::Sequence<com::sun::star::uno::Any>& arguments) override;
    // XContextMenuInterceptor
    com::sun::star::ui::ContextMenuInterceptorAction SAL_CALL
    notifyContextMenuExecute(const com::sun::star::ui::ContextMenuExecuteEvent& evenement) override;

    // The menu hooks.
    int AjouteElementMenu(void* liste, const char* titre, const char* intitule, const char* codeCommande,
                          std::int32_t position, long commandeHote, void* menu, void** element, bool transmis) override;
    int AjouteElementMenuPopup(void* liste, const char* titre, const char* intitule, const char* codeCommande,
                               std::int32_t position, long commandeHote, void* menu, void** element,
                               bool transmis) override;
    int AjouteSeparateurDsMenu(void* liste, void* menu) override;
    void* CreeElementMenu() override;
    void* CreeListeElementsMenu() override;
    int PretesListeElementMenu(void* elementOuMenu, void* liste) override;
    void TueListeElementsMenu(void* liste) override;
    void TueElementMenu(void* element) override;

    // The macro URL of a command id («C0» gives
    // macro:///Elvorin.Elvorin.LanceOutil("Correcteur")).
    static std::string UrlMacro(const char* codeCommande);

private:
    struct Poignee {
        com::sun::star::uno::Reference<com::sun::star::uno::XInterface> objet;
        bool racine = false;
    };
    Poignee* Nouvelle(const com::sun::star::uno::Reference<com::sun::star::uno::XInterface>& objet, bool racine);
    void Libere(void* poignee);
    com::sun::star::uno::Reference<com::sun::star::uno::XInterface> CreeDeLaRacine(const char* service);

    com::sun::star::uno::Reference<com::sun::star::uno::XInterface> maReference;
    std::vector<std::string> maListe;
    com::sun::star::uno::Reference<com::sun::star::container::XIndexContainer> monConteneurRacine;
    std::string maChaine;
    std::vector<std::unique_ptr<Poignee>> mesPoignees;
};

}  // namespace quorel
