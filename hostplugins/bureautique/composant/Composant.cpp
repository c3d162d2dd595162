// The component library's entry points, the only symbols it exports (its
// version script): the suite reads the implementation from the package's
// .components file and asks the library for its factory when the service is
// first created; that first request starts the server thread.
#include <uno/environment.h>
#include <uno/lbnames.h>
#include <cppuhelper/factory.hxx>
#include <cppuhelper/implementationentry.hxx>

#include "hostplugins/bureautique/composant/ElvorinImpl.h"
#include "hostplugins/bureautique/composant/EtatComposant.h"

namespace uno = com::sun::star::uno;

namespace {

uno::Reference<uno::XInterface> SAL_CALL Cree(const uno::Reference<uno::XComponentContext>& contexte)
{
    EtatComposant::InstanceCreee(contexte);
    return static_cast<cppu::OWeakObject*>(new quorel::ElvorinImpl());
}

rtl::OUString SAL_CALL NomImplementation()
{
    return rtl::OUString::createFromAscii(quorel::kNomImplementation);
}

uno::Sequence<rtl::OUString> SAL_CALL NomsServices()
{
    uno::Sequence<rtl::OUString> noms(1);
    noms[0] = rtl::OUString::createFromAscii(quorel::kNomService);
    return noms;
}

const cppu::ImplementationEntry gImplementations[] = {
    {Cree, NomImplementation, NomsServices, cppu::createSingleComponentFactory, nullptr, 0},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0}};

}  // namespace

extern "C" {

SAL_DLLPUBLIC_EXPORT void SAL_CALL component_getImplementationEnvironment(const char** nomEnvironnement,
                                                                          uno_Environment**)
{
    *nomEnvironnement = CPPU_CURRENT_LANGUAGE_BINDING_NAME;
}

SAL_DLLPUBLIC_EXPORT void* SAL_CALL component_getFactory(const char* nomImplementation, void* gestionnaire, void* cle)
{
    EtatComposant::DemarreServeur();
    return cppu::component_getFactoryHelper(nomImplementation, gestionnaire, cle, gImplementations);
}

}  // extern "C"
