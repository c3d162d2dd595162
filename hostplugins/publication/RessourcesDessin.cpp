/*
 * Serves the plug-in's string lists as encoded bytes, either from an installed source or from the
 * built-in error list. One mutex guards the source, which may be replaced while another thread
 * reads.
 */
#include "hostplugins/publication/RessourcesDessin.h"

#include <mutex>
#include <string>

#include "hostplugins/publication/ListeChaines.h"

namespace RessourcesDessin {

namespace {

std::mutex gVerrou;
SourceListes gSource;

// Codes of the host and of the system the plug-in may meet, then the
// message of every other.
const std::vector<std::string>& Erreurs()
{
    // Codes and messages alternate, so entries are added in pairs, and the "0" pair must stay last
    // because its message serves the codes not listed.
    static const std::vector<std::string> liste = {
        "-108", "La mémoire est insuffisante pour terminer l’opération.",
        "!MEM", "La mémoire est insuffisante pour terminer l’opération.",
        "-43",  "Un fichier nécessaire au module Elvorin est introuvable.",
        "-39",  "Un fichier du module Elvorin est incomplet.",
        "-50",  "Le module Elvorin a reçu un paramètre incorrect.",
        "PARM", "Le module Elvorin a reçu un paramètre incorrect.",
        "0",    "Une erreur inattendue est survenue dans le module Elvorin.",
    };
    return liste;
}

}  // namespace

std::vector<std::uint8_t> ListeIntegree(std::int16_t numero)
{
    if (numero == kListeErreurs) return ListeChaines::Encode(Erreurs());
    return {};
}

std::vector<std::uint8_t> Liste(std::int16_t numero)
{
    SourceListes source;
    {
        // The source is copied under the lock and called outside it, so a source that itself calls
        // Liste or InstalleSource does not deadlock.
        std::lock_guard l(gVerrou);
        source = gSource;
    }
    return source ? source(numero) : ListeIntegree(numero);
}

void InstalleSource(SourceListes source)
{
    std::lock_guard l(gVerrou);
    gSource = std::move(source);
}

}  // namespace RessourcesDessin
