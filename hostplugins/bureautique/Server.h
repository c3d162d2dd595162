#pragma once
// The office suite's factory inside the suite's process: registered once
// under "ServeurTexoOo", it answers each of its four creation messages by
// building a texteur of the kind for the suite's active document and
// publishing a text server (TexoOoInterface) for it under a name of its
// own, "ElvorinOpenOffice" and the texteur's document number; it answers
// the last name published. Every earlier server stays published until the
// process ends (the application may still talk to them); the factory
// remembers only the last name. When no texteur can be built (no component
// context known yet, no document of the kind, or its texteur failing), it
// answers the last name all the same: the application then asks that
// server, finds its document gone or another, and says so; before any
// server it answers nothing.
//
// The factory and every text server run on one thread of their own (the
// server thread, ServeurPrincipal) with its own loop: the texteurs are
// built and used only there. The process-wide state the suite's threads
// write (the component context, the host class) is read under a lock.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <com/sun/star/uno/XComponentContext.hpp>

#include "connectors/peers/TexoProtoTexteurOo.h"
#include "hostplugins/bureautique/TexoOoInterface.h"
#include "hostplugins/protocole/ServeurFabriqueTexoOo.h"

class Server : public ServeurFabriqueTexoOo {
public:
    // `format`: the per-document names' (one %d, the document number; the
    // tests publish in their own process with "!!local!!-" names).
    explicit Server(std::string format = texoproto::kFormatServeurOo);
    ~Server() override;

    // The component context the texteurs are built with (a null one keeps
    // the previous), and the host class the component detected.
    static void MetsContexte(const com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext>& contexte);
    static com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext> Contexte();
    static void OublieContexte();
    static void MetsClasseHote(std::int32_t classe);
    static std::int32_t ClasseHote();

    // Registers the factory under `nom` (the factory's own name when
    // empty), then serves on the current thread's loop until it stops;
    // returns at once, false, when the name is taken (another process of
    // the suite for this user serves it).
    bool serve(const std::string& nom = std::string());
    // The server thread's body: a factory served on this thread's loop.
    static void ServeurPrincipal();

    std::optional<std::u16string> CreeInterfaceTexteur(int sorte) override;
    const std::u16string& DernierNom() const { return monDernierNom; }
    // The text server published under that name; null when none.
    TexoOoInterface* Interface(const std::u16string& nom) const;

private:
    // Builds the texteur of the kind on the active document; null when it
    // cannot be built.
    static std::unique_ptr<InterfaceTexteurOpenOffice2> CreeTexteur(int sorte);

    struct Publication {
        std::u16string nom;
        std::unique_ptr<TexoOoInterface> interface;
        std::unique_ptr<plat::ServiceIPC> connexion;
    };
    std::string monFormat;
    std::vector<Publication> mesServeurs;
    std::u16string monDernierNom;
    std::unique_ptr<plat::ServiceIPC> serverConnection;
};
