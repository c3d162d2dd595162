/*
 * Relays text operations to an editor named by a connection identifier, which lives either in this
 * process or behind an IPC connection. Each entry checks its arguments, then takes one of two
 * roads: a name with the local prefix goes through HoteLocal to a direct call, another through
 * Envoie as a message. Both roads use the instance's cache, guarded by its mutex. Local names can
 * be resolved only after ElvorinLiePlugin has supplied the service lookup. Exceptions are caught
 * inside the entries and become the entry's fallback value.
 */
#include "plugins/RelaisCocoa/RelaisCocoa.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "connectors/core/TableRelaisCocoa.h"
#include "connectors/core/TexoProtoTexteur.h"
#include "platform/ipc/ConnexionIPC.h"
#include "platform/plugins/UUIDPlugin.h"
#include "platform/sys/Journal.h"
#include "plugins/RelaisCocoa/ReponsesTexteur.h"

namespace {

using plat::StatutIPC;
using plat::ValeurIPC;

// Negative once signed, unlike the 0 DemandeInterface returns when it succeeds.
constexpr std::int32_t kSansInterface = static_cast<std::int32_t>(0x80000004);
constexpr std::string_view kPrefixeLocal = "!!local!!-";

// Null until ElvorinLiePlugin stores a lookup, and local names then find no host. Atomic because
// it can be set while entries run on other threads.
std::atomic<ChercheServicePlugin> gCherche{nullptr};

const plat::UUIDPlugin& TypePlugin()
{
    // Read from its text once, at the first call, so it does not depend on the order in which
    // static objects are built.
    static const plat::UUIDPlugin u = *plat::UUIDPlugin::Lis(relais::kTypePlugin);
    return u;
}

const plat::UUIDPlugin& InterfaceTexteur()
{
    static const plat::UUIDPlugin u = *plat::UUIDPlugin::Lis(relais::kInterfaceTexteur);
    return u;
}

// The interface every instance answers, whatever else it answers.
const plat::UUIDPlugin& InterfaceBase()
{
    static const plat::UUIDPlugin u = *plat::UUIDPlugin::Lis("00000000-0000-0000-C000-000000000046");
    return u;
}

// The servers found, by connection name: a host of this process (kept
// while the process's table still answers it under that name) or the
// connection to a server elsewhere (kept while it lives). An entry goes
// after a failed read or replacement, so that the next call looks the name
// up again.
struct Entree {
    // Not owned. HoteLocal asks the process's table again at each call and returns that answer,
    // never this stored pointer, so a host that has gone is not called through an old entry.
    TexoProtoTexteur* local = nullptr;
    std::unique_ptr<plat::ConnexionIPC> connexion;
};

// The table pointer must stay first, since callers reach the functions through the start of the
// instance. The mutex guards the cache; deleting the instance also destroys the connections it
// owns.
struct Instance {
    const TableRelaisCocoa* table;
    std::atomic<std::uint32_t> references{1};
    std::mutex verrou;
    std::map<std::string, Entree> cache;
};

Instance* De(void* moi)
{
    return static_cast<Instance*>(moi);
}

// The time-outs of a call to a server elsewhere, each way.
constexpr std::chrono::milliseconds kDelaiConnexion{10000};

// The identifier when it is one: NUL-terminated within 255 bytes.
bool IdentifiantValable(const char* id)
{
    // The scan stops one byte past the limit: a name of exactly the largest size passes, while a
    // longer or unterminated one gives limit + 1 and is refused without reading further. An empty
    // name is refused too.
    return id != nullptr && ::strnlen(id, relais::kTailleMaxIdentifiant + 1) <= relais::kTailleMaxIdentifiant &&
           id[0] != '\0';
}

bool EstLocal(const char* id)
{
    // The comparison stops at the end of a shorter name, so it needs only a terminated, non-null
    // identifier, which IdentifiantValable has checked before.
    return std::strncmp(id, kPrefixeLocal.data(), kPrefixeLocal.size()) == 0;
}

void JournaliseEchec(const char* id, const char* quoi)
{
    plat::Journal(std::string("RelaisCocoa (connexion ") + id + ")", quoi);
}

// The host of this process under the identifier: only what the process's
// table of hosts answers (the address in the name is never taken as one).
// Nothing is cached for a name that names no host.
TexoProtoTexteur* HoteLocal(void* moi, const char* id)
{
    try {
        // Loaded once, so that the pointer tested is the one called even if ElvorinLiePlugin
        // changes it meanwhile.
        ChercheServicePlugin cherche = gCherche.load();
        TexoProtoTexteur* hote = nullptr;
        if (cherche != nullptr) {
            auto* service = static_cast<const ServiceTexteursLocaux*>(cherche(relais::kServiceTexteursLocaux));
            if (service != nullptr && service->cherche != nullptr) hote = service->cherche(id);
        }
        Instance* instance = De(moi);
        // Taken only after the lookup: the mutex is not recursive, so a lookup that came back to
        // this instance would block on it. The host's own method is also called later, without the
        // lock.
        const std::lock_guard<std::mutex> garde(instance->verrou);
        if (hote == nullptr) {
            // The host has gone or was never there, so an entry left by an earlier call goes too.
            instance->cache.erase(id);
            return nullptr;
        }
        instance->cache[id].local = hote;
        return hote;
    } catch (const std::exception& e) {
        JournaliseEchec(id, e.what());
    } catch (...) {
        JournaliseEchec(id, "unknown exception");
    }
    return nullptr;
}

// The name's entry goes: the next call looks it up again.
void Oublie(void* moi, const char* id)
{
    try {
        Instance* instance = De(moi);
        // Declared before the lock guard and so destroyed after it: the connection is closed once
        // the mutex is free.
        std::unique_ptr<plat::ConnexionIPC> morte;
        const std::lock_guard<std::mutex> garde(instance->verrou);
        auto it = instance->cache.find(id);
        // Nothing to do when Envoie or HoteLocal has already removed the entry.
        if (it == instance->cache.end()) return;
        morte = std::move(it->second.connexion);
        instance->cache.erase(it);
    } catch (...) {
    }
}

// One message to the server of the identifier in another process.
StatutIPC Envoie(void* moi, const char* id, const char* selecteur, std::vector<ValeurIPC>& arguments,
                 ValeurIPC& resultat)
{
    Instance* instance = De(moi);
    // Held until the answer arrives, so calls to servers elsewhere go one at a time for an
    // instance, and Oublie cannot destroy the connection in use. A slow server therefore delays
    // the instance's other calls that need the cache.
    const std::lock_guard<std::mutex> garde(instance->verrou);
    plat::ConnexionIPC* connexion = nullptr;
    try {
        auto& entree = instance->cache[id];
        // A connection found dead before sending is replaced within the same call, so the caller
        // does not see that loss.
        if (entree.connexion && entree.connexion->EstMorte()) entree.connexion.reset();
        if (!entree.connexion) {
            entree.connexion = plat::ConnexionIPC::Connecte(id);
            // Set once, when the connection is made; later calls reuse it with the same limits.
            if (entree.connexion) entree.connexion->MetsDelais(kDelaiConnexion, kDelaiConnexion);
        }
        connexion = entree.connexion.get();
    } catch (const std::exception& e) {
        JournaliseEchec(id, e.what());
    } catch (...) {
        JournaliseEchec(id, "unknown exception");
    }
    // Reached when connecting failed and also after an exception above. The entry made by the
    // lookup is removed, so that no empty one stays in the cache.
    if (connexion == nullptr) {
        instance->cache.erase(id);
        return StatutIPC::ConnexionMorte;
    }
    const StatutIPC statut = connexion->Appelle(selecteur, arguments, &resultat);
    // Only a dead connection costs the entry; a refused or unknown message keeps it for the next
    // call. The message is not sent again here, since the server may have acted on it before the
    // link broke.
    if (statut == StatutIPC::ConnexionMorte) instance->cache.erase(id);
    return statut;
}

// A success-flag message without arguments, in either road. A message
// without answer (`sansReponse`) succeeds once the server is reached, also
// when it does not know the message.
template <typename Local>
bool Drapeau(void* moi, const char* id, const char* selecteur, Local local, bool sansReponse = false)
{
    try {
        if (moi == nullptr || !IdentifiantValable(id)) return false;
        if (EstLocal(id)) {
            TexoProtoTexteur* hote = HoteLocal(moi, id);
            // On the local road `sansReponse` plays no part: the result is whether a host was
            // found and what the callable returned.
            return hote != nullptr && local(*hote);
        }
        std::vector<ValeurIPC> a;
        ValeurIPC r;
        const StatutIPC s = Envoie(moi, id, selecteur, a, r);
        // An unknown message proves that the server was reached, which is all such a message asks
        // for.
        if (sansReponse && s == StatutIPC::SelecteurInconnu) return true;
        return relais::LisSucces(s, r);
    } catch (...) {
        return false;
    }
}

// ---- Reference counting

std::int32_t DemandeInterface(void* moi, OctetsUUIDPlugin interface, void** resultat)
{
    // Without a place for the result nothing can be written, so this comes before the other tests.
    if (resultat == nullptr) return kSansInterface;
    const plat::UUIDPlugin u(interface);
    if (moi == nullptr || !(u == InterfaceTexteur() || u == InterfaceBase())) {
        *resultat = nullptr;
        return kSansInterface;
    }
    // Counted before the pointer is handed out; the caller owes one RetireReference for it.
    De(moi)->references.fetch_add(1);
    *resultat = moi;
    return 0;
}

std::uint32_t AjouteReference(void* moi)
{
    // fetch_add gives the count before the addition, hence the + 1: with one reference held, it
    // returns 2.
    return moi != nullptr ? De(moi)->references.fetch_add(1) + 1 : 0;
}

std::uint32_t RetireReference(void* moi)
{
    if (moi == nullptr) return 0;
    // The value comes from the subtraction itself, so of several threads releasing at once only
    // one sees 0 and deletes.
    const std::uint32_t reste = De(moi)->references.fetch_sub(1) - 1;
    if (reste == 0) delete De(moi);
    return reste;
}

// ---- The fourteen entries

std::int32_t TextLength(void* moi, const char* id)
{
    try {
        if (moi == nullptr || !IdentifiantValable(id)) return -1;
        if (EstLocal(id)) {
            TexoProtoTexteur* hote = HoteLocal(moi, id);
            // The failure value is -1 because 0 is a valid length, that of an empty text.
            return hote != nullptr ? hote->textLength() : -1;
        }
        std::vector<ValeurIPC> a;
        ValeurIPC r;
        const StatutIPC s = Envoie(moi, id, relais::kTextLength, a, r);
        return relais::LisEntier(s, r).value_or(-1);
    } catch (...) {
        return -1;
    }
}

bool SelectionStart(void* moi, const char* id, std::int32_t* debut, std::int32_t* fin)
{
    try {
        if (moi == nullptr || debut == nullptr || fin == nullptr || !IdentifiantValable(id)) return false;
        if (EstLocal(id)) {
            TexoProtoTexteur* hote = HoteLocal(moi, id);
            return hote != nullptr && hote->selectionStart(*debut, *fin);
        }
        // Two places for the bounds: the list goes to Envoie by reference and is then given to
        // LisSelection along with the answer.
        std::vector<ValeurIPC> a{ValeurIPC::Entier32(0), ValeurIPC::Entier32(0)};
        ValeurIPC r;
        const StatutIPC s = Envoie(moi, id, relais::kSelectionStart, a, r);
        return relais::LisSelection(s, r, a, *debut, *fin);
    } catch (...) {
        return false;
    }
}

bool TextRangeFrom(void* moi, const char* id, std::int32_t debut, std::int32_t fin, std::int32_t taille,
                   std::int32_t* besoin, char* tampon)
{
    try {
        // Cleared before the other checks, so that a refusal does not leave the caller's old value
        // to be taken for a size.
        if (besoin != nullptr) *besoin = 0;
        if (moi == nullptr || besoin == nullptr || !IdentifiantValable(id)) return false;
        if (EstLocal(id)) {
            // A host of this process: its text encoded straight into the
            // caller's buffer.
            TexoProtoTexteur* hote = HoteLocal(moi, id);
            std::u16string t;
            // No host, a refused range and a failed write into the buffer are treated alike: the
            // entry is dropped and the next call starts from a new lookup.
            if (hote == nullptr || !hote->textRangeFrom(debut, fin, t) ||
                !relais::EcrisUtf8Dans(t, taille, *besoin, tampon)) {
                Oublie(moi, id);
                return false;
            }
            return true;
        }
        std::vector<ValeurIPC> a{ValeurIPC::Entier32(debut), ValeurIPC::Entier32(fin)};
        ValeurIPC r;
        const StatutIPC s = Envoie(moi, id, relais::kTextRangeFrom, a, r);
        std::string utf8;
        // Unlike Envoie, which drops only a dead connection, a failed read forgets the server
        // whatever the cause.
        if (!relais::LisTexte(s, r, utf8)) {
            Oublie(moi, id);
            return false;
        }
        // Success also when the text was cut: the caller compares the
        // needed size with its buffer.
        relais::CopieCoupee(utf8, taille, *besoin, tampon);
        return true;
    } catch (...) {
        // The tests are repeated because the exception does not tell how far the call had got.
        // Oublie lets nothing out itself, so false is still returned.
        if (moi != nullptr && IdentifiantValable(id)) Oublie(moi, id);
        return false;
    }
}

bool SelectTextRangeFrom(void* moi, const char* id, std::int32_t debut, std::int32_t fin)
{
    try {
        if (moi == nullptr || !IdentifiantValable(id)) return false;
        if (EstLocal(id)) {
            TexoProtoTexteur* hote = HoteLocal(moi, id);
            // A refusal here leaves the cache entry in place, unlike a failed read or replacement.
            return hote != nullptr && hote->selectTextRangeFrom(debut, fin);
        }
        std::vector<ValeurIPC> a{ValeurIPC::Entier32(debut), ValeurIPC::Entier32(fin)};
        ValeurIPC r;
        return relais::LisSucces(Envoie(moi, id, relais::kSelectTextRangeFrom, a, r), r);
    } catch (...) {
        return false;
    }
}

bool ReplaceTextRangeFrom(void* moi, const char* id, std::int32_t debut, std::int32_t fin, const char* texte)
{
    try {
        // A null text is refused, but an empty one goes through as a replacement by nothing.
        if (moi == nullptr || texte == nullptr || !IdentifiantValable(id)) return false;
        if (EstLocal(id)) {
            TexoProtoTexteur* hote = HoteLocal(moi, id);
            // The local host gets the caller's pointer directly, while the other road wraps the
            // text in an IPC value.
            if (hote != nullptr && hote->replaceTextRangeFrom(debut, fin, texte)) return true;
            Oublie(moi, id);
            return false;
        }
        std::vector<ValeurIPC> a{ValeurIPC::Entier32(debut), ValeurIPC::Entier32(fin), ValeurIPC::Utf8(texte)};
        ValeurIPC r;
        if (relais::LisSucces(Envoie(moi, id, relais::kReplaceTextRangeFrom, a, r), r)) return true;
        Oublie(moi, id);
        return false;
    } catch (...) {
        if (moi != nullptr && IdentifiantValable(id)) Oublie(moi, id);
        return false;
    }
}

bool MakeSelectionVisible(void* moi, const char* id)
{
    // Both roads share Drapeau: the lambda serves a host of this process and the selector a server
    // elsewhere. `sansReponse` keeps its default, so a server that does not know the message is
    // not counted as a success by that rule.
    return Drapeau(moi, id, relais::kMakeSelectionVisible,
                   [](TexoProtoTexteur& h) { return h.makeSelectionVisible(); });
}

bool BringWindowToFront(void* moi, const char* id)
{
    return Drapeau(moi, id, relais::kBringWindowToFront, [](TexoProtoTexteur& h) { return h.bringWindowToFront(); });
}

bool BringAppToFront(void* moi, const char* id)
{
    return Drapeau(moi, id, relais::kBringAppToFront, [](TexoProtoTexteur& h) { return h.bringAppToFront(); });
}

bool TexteurMeurt(void* moi, const char* id)
{
    // The host's method gives no result, so the lambda returns true and finding the host is
    // enough. The last argument gives the other road the same meaning: reaching the server is
    // success.
    return Drapeau(
        moi, id, relais::kTexteurMeurt,
        [](TexoProtoTexteur& h) {
            h.texteurMeurt();
            return true;
        },
        true);
}

bool SynchroFinie(void* moi, const char* id)
{
    // Same rule as TexteurMeurt: true means that the editor was reached, not that it reported
    // anything.
    return Drapeau(
        moi, id, relais::kSynchroFinie,
        [](TexoProtoTexteur& h) {
            h.synchroFinie();
            return true;
        },
        true);
}

bool FinaliseEdition(void* moi, const char* id)
{
    // Also a message without answer, so a server that does not know it still counts as a success.
    return Drapeau(
        moi, id, relais::kFinaliseEdition,
        [](TexoProtoTexteur& h) {
            h.finaliseEdition();
            return true;
        },
        true);
}

bool TexteModifieDepuisSynchro(void* moi, const char* id, std::int32_t* modifie)
{
    try {
        // Refused arguments leave the caller's flag untouched. Past this test it is set to 1
        // first, so a later failure returns false with the text still marked as modified.
        if (moi == nullptr || modifie == nullptr || !IdentifiantValable(id)) return false;
        *modifie = 1;
        if (EstLocal(id)) {
            TexoProtoTexteur* hote = HoteLocal(moi, id);
            if (hote == nullptr) return false;
            *modifie = hote->texteModifieDepuisSynchro() ? 1 : 0;
            return true;
        }
        std::vector<ValeurIPC> a;
        ValeurIPC r;
        const StatutIPC s = Envoie(moi, id, relais::kTexteModifieDepuisSynchro, a, r);
        // A server that does not know the message: modified.
        if (s == StatutIPC::SelecteurInconnu) return true;
        // An answer of another kind than a boolean is a failure, not a "not modified".
        if (s != StatutIPC::Reussi || r.DonneGenre() != ValeurIPC::Genre::Booleen) return false;
        *modifie = r.EnBooleen() ? 1 : 0;
        return true;
    } catch (...) {
        return false;
    }
}

std::int32_t PosFinBoite(void* moi, const char* id, std::int32_t position)
{
    try {
        if (moi == nullptr || !IdentifiantValable(id)) return -1;
        if (EstLocal(id)) {
            TexoProtoTexteur* hote = HoteLocal(moi, id);
            // As for TextLength, -1 stands for a missing host, a failed call or an unreadable
            // answer.
            return hote != nullptr ? hote->posFinBoite(position) : -1;
        }
        std::vector<ValeurIPC> a{ValeurIPC::Entier32(position)};
        ValeurIPC r;
        const StatutIPC s = Envoie(moi, id, relais::kPosFinBoite, a, r);
        return relais::LisEntier(s, r).value_or(-1);
    } catch (...) {
        return -1;
    }
}

// Always true: the flag is a wish, its failures are not the caller's.
bool SetExclureTexteRepris(void* moi, const char* id, bool exclure)
{
    try {
        if (moi == nullptr || !IdentifiantValable(id)) return true;
        if (EstLocal(id)) {
            TexoProtoTexteur* hote = HoteLocal(moi, id);
            if (hote != nullptr) hote->setExclureTexteRepris(exclure);
            return true;
        }
        std::vector<ValeurIPC> a{ValeurIPC::Booleen(exclure)};
        ValeurIPC r;
        // The status is dropped on purpose, but Envoie still removes a dead connection, so the
        // next call reconnects.
        Envoie(moi, id, relais::kSetExclureTexteRepris, a, r);
    } catch (...) {
    }
    return true;
}

// Callers use the position, so the order must be that of TableRelaisCocoa, which is not the order
// of the definitions above: FinaliseEdition comes last. Several entries have the same signature,
// and swapping two of them would compile without a word.
const TableRelaisCocoa kTable = {
    nullptr,
    DemandeInterface,
    AjouteReference,
    RetireReference,
    TextLength,
    SelectionStart,
    TextRangeFrom,
    SelectTextRangeFrom,
    ReplaceTextRangeFrom,
    MakeSelectionVisible,
    BringWindowToFront,
    BringAppToFront,
    TexteurMeurt,
    SynchroFinie,
    TexteModifieDepuisSynchro,
    PosFinBoite,
    SetExclureTexteRepris,
    FinaliseEdition,
};

}  // namespace

extern "C" void* RelaisCocoaFactory(void* /*allocateur*/, OctetsUUIDPlugin type)
{
    try {
        if (!(plat::UUIDPlugin(type) == TypePlugin())) return nullptr;
        // Starts with one reference, which belongs to the caller, and an empty cache: no server is
        // looked up before the first call that names one.
        auto* instance = new Instance();
        instance->table = &kTable;
        return instance;
    } catch (...) {
        return nullptr;
    }
}

// A second exported name for the same factory; both give the same kind of instance.
extern "C" void* RelaisCocoaFabrique(void* allocateur, OctetsUUIDPlugin type)
{
    return RelaisCocoaFactory(allocateur, type);
}

std::size_t relais::NbEntreesCache(void* moi)
{
    if (moi == nullptr) return 0;
    // Locked because another thread may be changing the map. The count covers local hosts and
    // connections alike, and waits for a message under way.
    const std::lock_guard<std::mutex> garde(De(moi)->verrou);
    return De(moi)->cache.size();
}

extern "C" void ElvorinLiePlugin(ChercheServicePlugin cherche)
{
    // Shared by all instances and read at each local call, so a change takes effect at once.
    // Storing null makes local names fail again.
    gCherche.store(cherche);
}
