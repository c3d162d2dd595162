#pragma once
// The host preparers of the request server, one entry a host signature:
// whether a request of that host is accepted (its version rule), the kind
// code of its agents, the key by which an agent of the host is found again
// and the factory of a new one. A host family registers its entries when
// its code starts (EnregistrePreparateur); a signature without entry
// prepares no agent: the tools then run without one and the corrector shows
// the alerts of an unknown host.
//
// A family whose agent is built only when the request is served (browsers
// and mail clients that open their link then) marks its entry `differe`:
// nothing is built while the event is handled, and the deferred step builds
// it through the same factory (see LienNavigateur).
//
// Registration may happen during static initialisation; the table is
// guarded by a mutex, its entries are read on the main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "base/text/UniChaine.h"
#include "connectors/core/StAEDescriptor.h"
#include "platform/sys/Processus.h"

class AgentTexteur;

// What a preparer sees of the request being analysed.
struct ContexteRequete {
    // The host's signature as identified, and the sender's own.
    plat::OSType signature = 0;
    plat::OSType signatureExpediteur = 0;
    // Command kind (1 corrector, 2 dictionaries, 3 guides) and variant.
    int sorte = 0;
    std::uint32_t sousCommande = 0;
    // The 'Vers' parameter, -1 when missing or unreadable.
    long version = -1;
    // The request came through the agent application with a version it
    // accepts: the host's own version rule need not hold.
    bool accepteeParAgent = false;
    // 'txtr' as text (empty when it was a process) and 'titr'.
    std::string nomHote;
    std::string titre;
    // The host process.
    plat::ProcessSerialNumber psn{};
    // The text the host had selected, when the server read it (the mail
    // program's tools); empty otherwise.
    std::string texte;
    // The event itself (valid while the event is handled only).
    const AppleEvent* evenement = nullptr;
};

// One host preparer.
struct EntreePreparateur {
    plat::OSType signature = 0;
    // The kind code of the agents (monCodeTexteur) for the lookup of an
    // existing agent; `codeSelon`, when given, decides instead (a family
    // whose code depends on the host name).
    std::uint8_t code = 255;
    std::function<std::uint8_t(const ContexteRequete&)> codeSelon;
    // The version rule: true when the request is accepted. Empty: accepted
    // when the agent application accepted it.
    std::function<bool(const ContexteRequete&)> regleVersion;
    // A host whose requests carry no version the family depends on: every
    // request is accepted and `regleVersion` is not asked.
    bool touteVersion = false;
    // The key of the agent lookup (the document name); false when the host
    // has no document: no agent, and for the corrector the server shows
    // "Vous devez appeler Elvorin à partir d’un document " `nomAffiche` ".".
    // Empty: the request's 'titr'.
    std::function<bool(const ContexteRequete&, std::string& cle)> cle;
    // A new agent for the request, given its host process and key (the
    // family's MetsProcessus); null when none can be built.
    std::function<AgentTexteur*(const ContexteRequete&, const std::string& cle)> fabrique;
    // Asked in the deferred step just before the command runs on the
    // agent: whether the command runs with the agent (true) or without it
    // (false, agent left to the server, deleted when the application does
    // not know it). The family may replace the agent (the old one then
    // goes through `remplace`). Empty: the command runs on the agent.
    std::function<bool(AgentTexteur*& agent, const ContexteRequete&)> avantCommande;
    // No agent while the event is handled: the deferred step builds it.
    bool differe = false;
    // A new agent for every request: no existing one is looked for.
    bool neufChaqueFois = false;
    // When given, decides `differe` for each request (a family sharing its
    // signature with another whose agents are built at once).
    std::function<bool(const ContexteRequete&)> differeSelon;
    // The display name of the host in the "document" alert.
    std::string nomAffiche;
    // A family that builds no agent but arms a service of its own while
    // the event is handled (a host reached only through its menus): `arme`
    // is asked for an accepted request and, when it answers true, the
    // deferred step runs `sersArme` in place of the command, without
    // bringing the application forward.
    std::function<bool(const ContexteRequete&)> arme;
    std::function<void()> sersArme;
};

// The signature of the entry that serves a host with no entry of its own
// (the applications that answer the standard text suite), when its version
// rule accepts the request.
constexpr plat::OSType kSignatureToutHote = plat::CodeQuatreCar("****");

// Registers (or replaces) the entry of its signature.
void EnregistrePreparateur(EntreePreparateur entree);
// Removes the entry of a signature (the tests' families).
void EnlevePreparateur(plat::OSType signature);
// A copy of the entry of a signature; false when none.
bool TrouvePreparateur(plat::OSType signature, EntreePreparateur& entree);

// Whether the agent of this request is built in the deferred step.
inline bool EstDiffere(const EntreePreparateur& entree, const ContexteRequete& contexte)
{
    return entree.differeSelon ? entree.differeSelon(contexte) : entree.differe;
}

// Version rules of the families: [debut, fin).
inline bool VersionDans(long version, long debut, long fin)
{
    return version >= debut && version < fin;
}
