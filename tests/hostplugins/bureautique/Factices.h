/*
 * Builds by hand the chain a caller walks to reach a document: the context gives the manager, the
 * manager the desktop, the desktop the frame, the frame its window and controller, and the
 * controller the model. Each link starts empty and is set by the test, through a public reference
 * or a setter, so leaving one unset breaks the walk at that step with an empty reference and no
 * exception. The remaining interface methods do nothing or give a fixed answer. The objects are
 * reference counted by cppu's helper, so a test holds them through a Reference and does not delete
 * them.
 */
#pragma once
// Stand-ins of the suite's objects on the way to a document, each giving
// what a test asks (a missing piece at any step): a context, its service
// manager, a desktop, a frame and a controller. The window and the model
// they hand out are the suite's own.

#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDesktop.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/implbase1.hxx>

namespace essai {

namespace uno = com::sun::star::uno;
using uno::Reference;
using uno::UNO_QUERY;

class ContexteFactice : public cppu::WeakImplHelper1<uno::XComponentContext> {
public:
    // Answers a void Any for whatever name is asked, so the service manager is the one thing this
    // context supplies.
    uno::Any SAL_CALL getValueByName(const rtl::OUString&) override { return uno::Any(); }
    Reference<com::sun::star::lang::XMultiComponentFactory> SAL_CALL getServiceManager() override
    {
        return monGestionnaire;
    }
    // Empty until a test sets it; a context without a manager is one of the missing pieces.
    Reference<com::sun::star::lang::XMultiComponentFactory> monGestionnaire;
};

class GestionnaireFactice : public cppu::WeakImplHelper1<com::sun::star::lang::XMultiComponentFactory> {
public:
    // Compares the whole service name. An unknown name and an unset monBureau look the same to the
    // caller: an empty reference, with nothing thrown. The context passed in is ignored.
    Reference<uno::XInterface> SAL_CALL createInstanceWithContext(const rtl::OUString& service,
                                                                  const Reference<uno::XComponentContext>&) override
    {
        return service == "com.sun.star.frame.Desktop" ? monBureau : Reference<uno::XInterface>();
    }
    Reference<uno::XInterface> SAL_CALL
    createInstanceWithArgumentsAndContext(const rtl::OUString& service, const uno::Sequence<uno::Any>&,
                                          const Reference<uno::XComponentContext>& contexte) override
    {
        // The arguments are dropped, so both ways of creating the desktop give the same object.
        return createInstanceWithContext(service, contexte);
    }
    uno::Sequence<rtl::OUString> SAL_CALL getAvailableServiceNames() override { return uno::Sequence<rtl::OUString>(); }
    // Held as the base interface, so a test can also put here an object that does not answer a
    // query for XDesktop.
    Reference<uno::XInterface> monBureau;
};

class BureauFactice : public cppu::WeakImplHelper1<com::sun::star::frame::XDesktop> {
public:
    // Refuses to end, as a desktop does when a listener vetoes the termination.
    sal_Bool SAL_CALL terminate() override { return false; }
    void SAL_CALL addTerminateListener(const Reference<com::sun::star::frame::XTerminateListener>&) override {}
    void SAL_CALL removeTerminateListener(const Reference<com::sun::star::frame::XTerminateListener>&) override {}
    Reference<com::sun::star::container::XEnumerationAccess> SAL_CALL getComponents() override
    {
        return Reference<com::sun::star::container::XEnumerationAccess>();
    }
    Reference<com::sun::star::lang::XComponent> SAL_CALL getCurrentComponent() override
    {
        // XFrame is itself an XComponent, so the query gives the frame and not a document. With
        // monCadre empty the result is empty too.
        return Reference<com::sun::star::lang::XComponent>(monCadre, UNO_QUERY);
    }
    Reference<com::sun::star::frame::XFrame> SAL_CALL getCurrentFrame() override { return monCadre; }
    // The current frame; while it is empty, getCurrentFrame() and getCurrentComponent() both
    // answer nothing.
    Reference<com::sun::star::frame::XFrame> monCadre;
};

class CadreFactice : public cppu::WeakImplHelper1<com::sun::star::frame::XFrame> {
public:
    // The window is kept as given, a null one included, and getContainerWindow() hands back the
    // same reference.
    void SAL_CALL initialize(const Reference<com::sun::star::awt::XWindow>& fenetre) override { maFenetre = fenetre; }
    Reference<com::sun::star::awt::XWindow> SAL_CALL getContainerWindow() override { return maFenetre; }
    void SAL_CALL setCreator(const Reference<com::sun::star::frame::XFramesSupplier>&) override {}
    Reference<com::sun::star::frame::XFramesSupplier> SAL_CALL getCreator() override
    {
        return Reference<com::sun::star::frame::XFramesSupplier>();
    }
    rtl::OUString SAL_CALL getName() override { return monNom; }
    void SAL_CALL setName(const rtl::OUString& nom) override { monNom = nom; }
    Reference<com::sun::star::frame::XFrame> SAL_CALL findFrame(const rtl::OUString&, sal_Int32) override
    {
        return Reference<com::sun::star::frame::XFrame>();
    }
    sal_Bool SAL_CALL isTop() override { return true; }
    // Changes the flag and nothing else: no listener is told, and the desktop's current frame
    // stays what the test set.
    void SAL_CALL activate() override { monActif = true; }
    void SAL_CALL deactivate() override { monActif = false; }
    sal_Bool SAL_CALL isActive() override { return monActif; }
    // Keeps the controller and drops the window, so getComponentWindow() stays empty even after a
    // successful call. A null controller is accepted with the same true, which takes the
    // controller away again.
    sal_Bool SAL_CALL setComponent(const Reference<com::sun::star::awt::XWindow>&,
                                   const Reference<com::sun::star::frame::XController>& controleur) override
    {
        monControleur = controleur;
        return true;
    }
    Reference<com::sun::star::awt::XWindow> SAL_CALL getComponentWindow() override
    {
        return Reference<com::sun::star::awt::XWindow>();
    }
    Reference<com::sun::star::frame::XController> SAL_CALL getController() override { return monControleur; }
    void SAL_CALL contextChanged() override {}
    void SAL_CALL addFrameActionListener(const Reference<com::sun::star::frame::XFrameActionListener>&) override {}
    void SAL_CALL removeFrameActionListener(const Reference<com::sun::star::frame::XFrameActionListener>&) override {}
    // Releases nothing: the window and the controller can still be read after it.
    void SAL_CALL dispose() override {}
    void SAL_CALL addEventListener(const Reference<com::sun::star::lang::XEventListener>&) override {}
    void SAL_CALL removeEventListener(const Reference<com::sun::star::lang::XEventListener>&) override {}

    // Public, so that a test can set or clear a piece directly, without initialize() or
    // setComponent().
    Reference<com::sun::star::awt::XWindow> maFenetre;
    Reference<com::sun::star::frame::XController> monControleur;

private:
    rtl::OUString monNom;
    bool monActif = false;
};

class ControleurFactice : public cppu::WeakImplHelper1<com::sun::star::frame::XController> {
public:
    // Records one direction of the link. The frame knows its controller only through its own
    // setComponent() or monControleur, so a test that needs both directions sets both.
    void SAL_CALL attachFrame(const Reference<com::sun::star::frame::XFrame>& cadre) override { monCadre = cadre; }
    // Accepts a null model and still answers true, which lets a test make a controller without a
    // document.
    sal_Bool SAL_CALL attachModel(const Reference<com::sun::star::frame::XModel>& modele) override
    {
        monModele = modele;
        return true;
    }
    // Agrees to be suspended whatever is asked, and keeps no trace of it.
    sal_Bool SAL_CALL suspend(sal_Bool) override { return true; }
    uno::Any SAL_CALL getViewData() override { return uno::Any(); }
    void SAL_CALL restoreViewData(const uno::Any&) override {}
    Reference<com::sun::star::frame::XModel> SAL_CALL getModel() override { return monModele; }
    Reference<com::sun::star::frame::XFrame> SAL_CALL getFrame() override { return monCadre; }
    void SAL_CALL dispose() override {}
    void SAL_CALL addEventListener(const Reference<com::sun::star::lang::XEventListener>&) override {}
    void SAL_CALL removeEventListener(const Reference<com::sun::star::lang::XEventListener>&) override {}

private:
    Reference<com::sun::star::frame::XFrame> monCadre;
    Reference<com::sun::star::frame::XModel> monModele;
};

}  // namespace essai
