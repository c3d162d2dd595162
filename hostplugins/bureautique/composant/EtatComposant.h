#pragma once
// The component library's state in the suite's process: the component
// context (kept by the server's state, which the server thread reads),
// the result of the host detection, made once from the first context, and
// whether the server thread has been started. Any thread.

#include <cstdint>

#include <com/sun/star/uno/XComponentContext.hpp>

namespace EtatComposant {

// An instance is made with this context: kept when not null; the first
// one also runs the host detection (its class then given to the server).
void InstanceCreee(const com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext>& contexte);
com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext> Contexte();
// 0 supported, 1 incompatible package, 2 not supported; 2 until detected.
std::int32_t ResultatDetection();
// Starts the server thread, the first time only.
void DemarreServeur();
bool ServeurDemarre();

}  // namespace EtatComposant
