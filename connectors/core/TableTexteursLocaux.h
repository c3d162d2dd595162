#pragma once
// The hosts of this process reachable by an identifier: "!!local!!-"
// followed by the host object's address in hexadecimal. A host registers
// itself when it is made and leaves when it goes; a lookup answers only a
// registered host, never an address read from the identifier. Watchers of
// an identifier are told once when its host leaves.
//
// Any thread; the watchers are called on the thread where the host leaves,
// outside the table's lock.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

class TexoProtoTexteur;

class TableTexteursLocaux {
public:
    static constexpr const char* kPrefixe = "!!local!!-";

    // The process's table.
    static TableTexteursLocaux& Donne();

    // Registers the host; its identifier.
    std::string Enregistre(TexoProtoTexteur* hote);
    // The host leaves; the watchers of its identifier are told and
    // forgotten.
    void Retire(TexoProtoTexteur* hote);
    // The registered host of the identifier, null for any other.
    TexoProtoTexteur* Cherche(const std::string& identifiant) const;
    // A watcher of the identifier; its number.
    using Veilleur = std::function<void()>;
    std::uint64_t AjouteVeilleur(const std::string& identifiant, Veilleur veilleur);
    void RetireVeilleur(std::uint64_t numero);
    // Whether the identifier is one of this process's.
    static bool EstLocal(const std::string& identifiant);
    // The identifier without the spaces that pad it.
    static std::string SansEspacesFinaux(const std::string& identifiant);

private:
    TableTexteursLocaux() = default;

    struct Surveillance {
        std::string identifiant;
        Veilleur veilleur;
    };
    mutable std::mutex monVerrou;
    std::map<std::string, TexoProtoTexteur*> mesHotes;
    std::map<std::uint64_t, Surveillance> mesVeilleurs;
    std::uint64_t monProchainNumero = 1;
};
