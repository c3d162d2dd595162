/*
 * Keeps one IPC connection per server name for the life of the process and sends calls through it.
 * Connexion is where connections are opened, reused when alive and replaced when dead; Envoie goes
 * through it for each message, while EstJoignable only consults the table. The conversion
 * functions turn replies into plain values, with a default for the kinds they do not handle.
 */
#include "connectors/peers/AnnuairePairs.h"

#include <map>
#include <memory>

#include "platform/runloop/Boucle.h"
#include "platform/sys/Journal.h"

namespace {

std::map<std::string, std::unique_ptr<plat::ConnexionIPC>>& Table()
{
    // Kept to the end of the process: a connection may still be watched by
    // the run loop while the statics go.
    static auto* table = new std::map<std::string, std::unique_ptr<plat::ConnexionIPC>>;
    return *table;
}

}  // namespace

// The table owns the connection: the pointer returned is good only until Oublie, or a later call
// that finds the connection dead, erases the entry.
plat::ConnexionIPC* AnnuairePairs::Connexion(const std::string& nom)
{
    if (nom.empty()) return nullptr;
    auto& table = Table();
    auto it = table.find(nom);
    if (it != table.end() && !it->second->EstMorte()) return it->second.get();
    // The dead entry has to go first: emplace does not replace an existing key, so the new
    // connection would be destroyed and the pointer returned would dangle.
    if (it != table.end()) table.erase(it);
    auto connexion = plat::ConnexionIPC::Connecte(nom);
    if (!connexion) return nullptr;
    connexion->SurveilleMort(plat::Boucle::Courante());
    // Taken before the move, which leaves the local pointer null.
    auto* brut = connexion.get();
    table.emplace(nom, std::move(connexion));
    return brut;
}

bool AnnuairePairs::Envoie(const std::string& nom, const std::string& selecteur, std::vector<plat::ValeurIPC> arguments,
                           plat::ValeurIPC* resultat)
{
    plat::ConnexionIPC* connexion = Connexion(nom);
    if (connexion == nullptr) return false;
    plat::ValeurIPC recu;
    std::string erreur;
    const plat::StatutIPC statut = connexion->Appelle(selecteur, arguments, &recu, &erreur);
    if (statut != plat::StatutIPC::Reussi) {
        plat::JournalF("pairs", "%s : %s refusé (%d) %s", nom.c_str(), selecteur.c_str(), static_cast<int>(statut),
                       erreur.c_str());
        return false;
    }
    // Written only on success; after a failure the caller's value is as it was.
    if (resultat != nullptr) *resultat = std::move(recu);
    return true;
}

bool AnnuairePairs::EstJoignable(const std::string& nom)
{
    auto& table = Table();
    auto it = table.find(nom);
    return it != table.end() && !it->second->EstMorte();
}

void AnnuairePairs::Oublie(const std::string& nom)
{
    Table().erase(nom);
}

std::int32_t AnnuairePairs::EnEntier(const plat::ValeurIPC& v)
{
    switch (v.DonneGenre()) {
        case plat::ValeurIPC::Genre::Entier32: return v.EnEntier32();
        case plat::ValeurIPC::Genre::Entier64: {
            const std::int64_t e = v.EnEntier64();
            // An integer that does not fit gives 0 instead of being cut: 2147483648 reads as 0.
            return e < INT32_MIN || e > INT32_MAX ? 0 : static_cast<std::int32_t>(e);
        }
        case plat::ValeurIPC::Genre::Booleen: return v.EnBooleen() ? 1 : 0;
        default: return 0;
    }
}

bool AnnuairePairs::EnBooleen(const plat::ValeurIPC& v)
{
    if (v.DonneGenre() == plat::ValeurIPC::Genre::Booleen) return v.EnBooleen();
    // Integers count as true when not zero; a 64-bit one outside the 32-bit range has become 0 and
    // reads as false.
    return EnEntier(v) != 0;
}

UniChaine AnnuairePairs::EnTexte(const plat::ValeurIPC& v)
{
    switch (v.DonneGenre()) {
        case plat::ValeurIPC::Genre::Utf16: {
            const std::u16string& s = v.EnUtf16();
            return UniChaine(s.data(), static_cast<int>(s.size()));
        }
        case plat::ValeurIPC::Genre::Utf8: return UniChaine(v.EnUtf8(), UniChaine::kCodageUTF8);
        default: return UniChaine();
    }
}

plat::ValeurIPC AnnuairePairs::DeTexte(const UniChaine& texte)
{
    return plat::ValeurIPC::Utf16(std::u16string(texte.Vue()));
}
