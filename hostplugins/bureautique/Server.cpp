/*
 * Serves requests for a kind of document by building a texteur, wrapping it in an interface and
 * publishing that under a name of its own. The component context and the host class are shared by
 * the whole process and set through static methods; without a context no texteur is made. serve
 * publishes the factory and then runs the calling thread's loop. Published interfaces are kept in
 * mesServeurs with their connections, and Interface finds them there by name.
 */
#include "hostplugins/bureautique/Server.h"

#include <cstdio>
#include <mutex>

#include "hostplugins/bureautique/TexteurOpenOffice2_Calc.h"
#include "hostplugins/bureautique/TexteurOpenOffice2_Draw.h"
#include "hostplugins/bureautique/TexteurOpenOffice2_Writer.h"
#include "platform/runloop/Boucle.h"

namespace uno = com::sun::star::uno;
namespace tp = texoproto;

namespace {

// One lock guards both values; the accessors copy them in or out while holding it.
struct EtatProcessus {
    std::mutex verrou;
    uno::Reference<uno::XComponentContext> contexte;
    std::int32_t classeHote = 0;
};

EtatProcessus& Etat()
{
    static EtatProcessus etat;
    return etat;
}

}  // namespace

Server::Server(std::string format) : monFormat(std::move(format)) {}

Server::~Server()
{
    Ferme();
    serverConnection.reset();
    // The connections go before their servers.
    for (auto& p : mesServeurs) p.connexion.reset();
}

void Server::MetsContexte(const uno::Reference<uno::XComponentContext>& contexte)
{
    // A null context does not erase the one held; OublieContexte does that.
    if (!contexte.is()) return;
    std::lock_guard<std::mutex> garde(Etat().verrou);
    Etat().contexte = contexte;
}

uno::Reference<uno::XComponentContext> Server::Contexte()
{
    std::lock_guard<std::mutex> garde(Etat().verrou);
    return Etat().contexte;
}

void Server::OublieContexte()
{
    std::lock_guard<std::mutex> garde(Etat().verrou);
    Etat().contexte.clear();
}

void Server::MetsClasseHote(std::int32_t classe)
{
    std::lock_guard<std::mutex> garde(Etat().verrou);
    Etat().classeHote = classe;
}

std::int32_t Server::ClasseHote()
{
    std::lock_guard<std::mutex> garde(Etat().verrou);
    return Etat().classeHote;
}

bool Server::serve(const std::string& nom)
{
    plat::Boucle& boucle = plat::Boucle::Courante();
    serverConnection = Publie(boucle, nom);
    // Without a connection the loop is not run; otherwise the call returns only when the loop
    // ends.
    if (!serverConnection) return false;
    boucle.Tourne();
    return true;
}

void Server::ServeurPrincipal()
{
    try {
        // A local object, so its destructor closes the connections even when serve throws.
        Server serveur;
        if (!serveur.serve()) std::fprintf(stderr, "Elvorin : le serveur \"%s\" est déjà servi\n", tp::kNomFabriqueOo);
    } catch (...) {
        // Nothing leaves the server thread into the suite's process.
        std::fprintf(stderr, "Elvorin : le serveur de textes s'est arrêté sur une erreur\n");
    }
}

std::unique_ptr<InterfaceTexteurOpenOffice2> Server::CreeTexteur(int sorte)
{
    // Works on a copy, so the lock is not held while a texteur is built.
    const uno::Reference<uno::XComponentContext> contexte = Contexte();
    if (!contexte.is()) return nullptr;
    const std::int32_t classe = ClasseHote();
    try {
        switch (sorte) {
            case tp::kSorteWriter: return std::make_unique<TexteurOpenOffice2_Writer>(contexte, classe);
            case tp::kSorteCalc: return std::make_unique<TexteurOpenOffice2_Calc>(contexte, classe);
            case tp::kSorteImpress:
            case tp::kSorteDraw: return std::make_unique<TexteurOpenOffice2_Draw>(contexte, classe);
            default: return nullptr;
        }
    } catch (...) {
        // The texteur of a document it cannot read fails its construction:
        // no server.
        return nullptr;
    }
}

std::optional<std::u16string> Server::CreeInterfaceTexteur(int sorte)
{
    std::unique_ptr<InterfaceTexteurOpenOffice2> texteur = CreeTexteur(sorte);
    if (texteur) {
        Publication p;
        p.interface = std::make_unique<TexoOoInterface>(std::move(texteur));
        char nom[160];
        // A format of the caller's: one %d.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        std::snprintf(nom, sizeof nom, monFormat.c_str(), p.interface->DonneIdDocument());
#pragma GCC diagnostic pop
        // When publication fails, the interface and its texteur are destroyed with p at the end of
        // the block.
        p.connexion = p.interface->Publie(nom, plat::Boucle::Courante());
        if (p.connexion) {
            // Taken before p is moved. The move transfers ownership without relocating the
            // interface, so the handler's raw pointer stays valid as long as the connection goes
            // first.
            TexoOoInterface* interface = p.interface.get();
            p.connexion->SurMortConnexion([interface](const plat::ContexteAppelIPC&) { interface->ConnexionPerdue(); });
            // Each byte becomes one UTF-16 unit, which suits an ASCII name.
            p.nom = std::u16string(nom, nom + std::char_traits<char>::length(nom));
            monDernierNom = p.nom;
            mesServeurs.push_back(std::move(p));
        }
    }
    // When nothing new was published, the answer is the last name that was; it is empty only
    // before a first success.
    if (monDernierNom.empty()) return std::nullopt;
    return monDernierNom;
}

TexoOoInterface* Server::Interface(const std::u16string& nom) const
{
    // The pointer returned remains owned by mesServeurs.
    for (auto& p : mesServeurs)
        if (p.nom == nom) return p.interface.get();
    return nullptr;
}
