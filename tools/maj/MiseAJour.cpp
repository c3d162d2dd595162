#include "tools/maj/MiseAJour.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/IdentifiantApplication.h"
#include "platform/sys/Dossiers.h"
#include "tools/maj/Telechargement.h"
#include "tools/recense/RecenseModules.h"
#include "tools/rustines/AppliqueurRustines.h"
#include "tools/rustines/Empreintes.h"
#include "tools/rustines/ManifesteRustines.h"

namespace outils {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kTailleMaxManifeste = 64u << 20;
constexpr std::size_t kTailleMaxSignature = 4096;

bool EcrisFichier(const std::string& chemin, const std::vector<std::uint8_t>& octets)
{
    FILE* f = std::fopen(chemin.c_str(), "wbx");
    if (f == nullptr) return false;
    const bool bon = std::fwrite(octets.data(), 1, octets.size(), f) == octets.size();
    return std::fclose(f) == 0 && bon;
}

// The size the manifest announces; none when it is no decimal number of at
// most kTailleMaxRustine.
std::optional<std::uint64_t> TailleAnnoncee(const std::string& texte)
{
    if (texte.empty() || texte.size() > 12 || texte.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const std::uint64_t taille = std::stoull(texte);
    if (taille > kTailleMaxRustine) return std::nullopt;
    return taille;
}

}  // namespace

MiseAJour::MiseAJour(std::string dossierInstalle, std::ostream& messages)
    : maRacine(std::move(dossierInstalle)), mesMessages(messages)
{
    while (maRacine.size() > 1 && maRacine.back() == '/') maRacine.pop_back();
}

int MiseAJour::Abandonne(const std::string& message, int statut)
{
    mesMessages << message << '\n';
    for (const std::string& chemin : mesTelecharges) ::unlink(chemin.c_str());
    mesTelecharges.clear();
    return statut;
}

int MiseAJour::Execute()
{
    if (monAdresse.empty()) {
        const plat::DomainePreferences domaine(kIdentifiantApplication, DossierPreferencesMachine(), true);
        const plat::ValeurPref* v = domaine.Donne(kCleAdresseMaj);
        if (v != nullptr && v->EstChaine()) monAdresse = v->DonneChaine();
    }
    if (monAdresse.empty()) return Abandonne("Aucune adresse de mise à jour", kSansAdresse);
    while (!monAdresse.empty() && monAdresse.back() == '/') monAdresse.pop_back();
    if (!Telechargement::AdresseAdmise(monAdresse + "/"))
        return Abandonne("Adresse de mise à jour refusée : " + monAdresse, kEchecTelechargement);

    // 1. The manifest and its signature, checked in memory.
    std::vector<std::uint8_t> manifeste;
    std::vector<std::uint8_t> signature;
    std::string erreur;
    if (!Telechargement::EnMemoire(monAdresse + "/" + kNomManifeste, kTailleMaxManifeste, manifeste, erreur) ||
        !Telechargement::EnMemoire(monAdresse + "/" + kNomManifeste + kSuffixeSignature, kTailleMaxSignature, signature,
                                   erreur))
        return Abandonne("Téléchargement impossible : " + erreur, kEchecTelechargement);
    std::vector<std::uint8_t> cle;
    {
        std::ifstream f(plat::DossierDonneesInstallees() + "/" + kCleMaj, std::ios::binary);
        cle.assign(std::istreambuf_iterator<char>(f), {});
    }
    if (!SignatureValide(manifeste, signature, std::string(cle.begin(), cle.end())))
        return Abandonne("Signature invalide : " + monAdresse + "/" + kNomManifeste, kEchecVerification);
    const auto entrees = LisManifeste(manifeste);
    if (!entrees) return Abandonne("Impossible de lire : " + monAdresse + "/" + kNomManifeste, kEchecVerification);

    // 2. The patches, each checked against its signed digest.
    std::set<std::string> modules;
    for (const EntreeRustine& entree : *entrees) {
        if (ValeurEntree(entree, "action") != "rustine_donnees") continue;
        const std::string& nom = ValeurEntree(entree, "nom_fichier");
        const auto chemin = CheminDansRacine(maRacine, nom);
        const auto cible = CheminDansRacine(maRacine, ValeurEntree(entree, "chemin"));
        const auto taille = TailleAnnoncee(ValeurEntree(entree, "taille_rustine"));
        // A patch never takes the place of an installed file.
        struct stat etat {};
        if (!chemin || !cible || !taille || ::lstat(chemin->c_str(), &etat) == 0)
            return Abandonne("Entrée refusée : " + nom, kEchecVerification);
        std::error_code ec;
        fs::create_directories(fs::path(*chemin).parent_path(), ec);
        const std::string temporaire = *chemin + ".telechargement";
        ::unlink(temporaire.c_str());
        mesTelecharges.push_back(temporaire);
        if (!Telechargement::DansFichier(monAdresse + "/" + nom, *taille, temporaire, erreur))
            return Abandonne("Téléchargement impossible : " + erreur, kEchecTelechargement);
        if (EmpreinteFichier(SorteEmpreinte::kSHA256, temporaire) != ValeurEntree(entree, "sha256_rustine"))
            return Abandonne("Empreinte de la rustine incorrecte : " + nom, kEchecVerification);
        mesTelecharges.back() = *chemin;
        if (::rename(temporaire.c_str(), chemin->c_str()) != 0)
            return Abandonne("Impossible d'écrire : " + *chemin, kEchecTelechargement);
        // The module holding the target, to register again once patched.
        for (fs::path dossier = fs::path(*cible).parent_path();
             dossier.string().size() > maRacine.size() && dossier.string().rfind(maRacine + "/", 0) == 0;
             dossier = dossier.parent_path()) {
            if (fs::is_regular_file(dossier / "Info.plist", ec)) {
                modules.insert(dossier.string());
                break;
            }
        }
    }

    // 3. and 4. The applier, first checking every target, then for good.
    const std::string cheminManifeste = maRacine + "/" + kNomManifeste;
    const auto applique = [&](const char* mode) {
        ::unlink(cheminManifeste.c_str());
        ::unlink((cheminManifeste + kSuffixeSignature).c_str());
        if (!EcrisFichier(cheminManifeste, manifeste) ||
            !EcrisFichier(cheminManifeste + kSuffixeSignature, signature)) {
            mesMessages << "Impossible d'écrire : " << cheminManifeste << '\n';
            return MiseAJour::kEchecTelechargement;
        }
        return AppliqueurRustines(mesMessages).Execute({"AppliqueurRustines", mode, "--racine", maRacine});
    };
    mesTelecharges.push_back(cheminManifeste);
    mesTelecharges.push_back(cheminManifeste + kSuffixeSignature);
    if (const int statut = applique("--verifie"); statut != 0) return Abandonne("Mise à jour abandonnée", statut);
    if (const int statut = applique("--nettoyage"); statut != 0) return Abandonne("Mise à jour interrompue", statut);
    mesTelecharges.clear();

    // 5. The modules registered again.
    RecenseModules(std::vector<std::string>(modules.begin(), modules.end()), mesMessages);
    return 0;
}

}  // namespace outils
