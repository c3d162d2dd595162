/*
 * Two maps under one mutex tie identifiers to host pointers and numbered watchers to identifiers.
 * Enregistre builds the key from the host's address, and Cherche compares it only as text, so a
 * stale identifier finds nothing instead of a dangling pointer. Retire drops a host's entry and
 * its watchers in one locked step, then runs those watchers once the lock is free.
 */
#include "connectors/core/TableTexteursLocaux.h"

#include <cstdio>
#include <vector>

#include "connectors/core/TexoProtoTexteur.h"

TexoProtoTexteur::~TexoProtoTexteur() = default;

TableTexteursLocaux& TableTexteursLocaux::Donne()
{
    static TableTexteursLocaux table;
    return table;
}

bool TableTexteursLocaux::EstLocal(const std::string& identifiant)
{
    return identifiant.rfind(kPrefixe, 0) == 0;
}

// The documents pad their identifier with spaces to a fixed width.
std::string TableTexteursLocaux::SansEspacesFinaux(const std::string& identifiant)
{
    const size_t fin = identifiant.find_last_not_of(' ');
    return fin == std::string::npos ? std::string() : identifiant.substr(0, fin + 1);
}

// A host at address 0x1f40 gets "!!local!!-1f40"; registering it again writes the same key and
// gives the same identifier.
std::string TableTexteursLocaux::Enregistre(TexoProtoTexteur* hote)
{
    char adresse[32];
    std::snprintf(adresse, sizeof adresse, "%llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(hote)));
    std::string identifiant = std::string(kPrefixe) + adresse;
    std::lock_guard<std::mutex> verrou(monVerrou);
    mesHotes[identifiant] = hote;
    return identifiant;
}

void TableTexteursLocaux::Retire(TexoProtoTexteur* hote)
{
    // The callbacks are moved out first because the mutex is not recursive: a watcher that called
    // Cherche or RetireVeilleur under the lock would deadlock.
    std::vector<Veilleur> aPrevenir;
    {
        std::lock_guard<std::mutex> verrou(monVerrou);
        for (auto it = mesHotes.begin(); it != mesHotes.end();) {
            if (it->second != hote) {
                ++it;
                continue;
            }
            for (auto v = mesVeilleurs.begin(); v != mesVeilleurs.end();) {
                if (v->second.identifiant == it->first) {
                    aPrevenir.push_back(std::move(v->second.veilleur));
                    v = mesVeilleurs.erase(v);
                } else {
                    ++v;
                }
            }
            it = mesHotes.erase(it);
        }
    }
    for (Veilleur& v : aPrevenir)
        if (v) v();
}

TexoProtoTexteur* TableTexteursLocaux::Cherche(const std::string& identifiant) const
{
    std::lock_guard<std::mutex> verrou(monVerrou);
    const auto it = mesHotes.find(SansEspacesFinaux(identifiant));
    return it != mesHotes.end() ? it->second : nullptr;
}

std::uint64_t TableTexteursLocaux::AjouteVeilleur(const std::string& identifiant, Veilleur veilleur)
{
    std::lock_guard<std::mutex> verrou(monVerrou);
    // Numbers start at 1, which leaves 0 free for callers to mean "no watcher".
    const std::uint64_t numero = monProchainNumero++;
    mesVeilleurs[numero] = Surveillance{SansEspacesFinaux(identifiant), std::move(veilleur)};
    return numero;
}

void TableTexteursLocaux::RetireVeilleur(std::uint64_t numero)
{
    std::lock_guard<std::mutex> verrou(monVerrou);
    // Erasing an unknown number does nothing, so a watcher that Retire already dropped may still
    // be removed.
    mesVeilleurs.erase(numero);
}
