#include "app/verifie/ProgrammeVerifie.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/corrector/CtrlCorrSimple.h"
#include "app/shell/DemarrageMoteur.h"
#include "app/verifie/RapportVerifie.h"
#include "app/verifie/TexteSource.h"
#include "base/text/UniChaine.h"

namespace {

constexpr const char* kNom = "elvorin-verifie";

std::string RaisonSysteme(int erreur)
{
    switch (erreur) {
        case ENOENT: return "fichier introuvable";
        case EACCES: return "permission refusée";
        case EISDIR: return "c’est un dossier";
        default: return std::strerror(erreur);
    }
}

// The whole file in `octets`; false with `raison` set when it cannot be read.
bool LisFichier(const std::string& chemin, std::string& octets, std::string& raison)
{
    std::error_code ec;
    if (std::filesystem::is_directory(chemin, ec)) {
        raison = RaisonSysteme(EISDIR);
        return false;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(chemin.c_str(), "rb"), &std::fclose);
    if (!f) {
        raison = RaisonSysteme(errno);
        return false;
    }
    char tampon[65536];
    std::size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, f.get())) > 0) octets.append(tampon, n);
    if (std::ferror(f.get())) {
        raison = RaisonSysteme(errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

}  // namespace

std::string TexteMoteurEnUTF8(const char* texte, std::size_t longueur)
{
    UniChaine u(texte, UniChaine::kCodageMacRoman, static_cast<int>(longueur));
    u.ConvertisEspacesAnalyseur();
    return u.PreteCString(UniChaine::kCodageUTF8);
}

int ExecuteVerifie(int argc, const char* const argv[], const std::string& dossierDonnees, std::ostream& sortie,
                   std::ostream& erreurs)
{
    if (argc != 2 || argv[1] == nullptr || argv[1][0] == 0) {
        erreurs << "usage : " << kNom << " FICHIER\n";
        return kSortieUsage;
    }
    const std::string chemin = argv[1];
    std::string octets;
    std::string raison;
    if (!LisFichier(chemin, octets, raison)) {
        erreurs << kNom << " : impossible de lire « " << chemin << " » : " << raison << "\n";
        return kSortieEchec;
    }
    TexteSource source;
    switch (source.LisOctets(octets)) {
        case TexteSource::Resultat::Ok: break;
        case TexteSource::Resultat::UTF8Invalide:
            erreurs << kNom << " : « " << chemin << " » n’est pas un texte UTF-8 valide (octet "
                    << source.PositionErreur() << ")\n";
            return kSortieEchec;
        case TexteSource::Resultat::TropLong:
            erreurs << kNom << " : « " << chemin << " » dépasse " << TexteSource::kMaxCaracteres << " caractères\n";
            return kSortieEchec;
    }
    octets.clear();
    octets.shrink_to_fit();
    if (source.Texte().empty()) return kSortieOk;

    // The lexicon is looked for before the engine starts: a failed start
    // would leave the process's engine set up on an empty folder.
    if (!std::filesystem::is_regular_file(dossierDonnees + "/Zaduzodu.psi") || !DemarreMoteur(dossierDonnees)) {
        erreurs << kNom << " : aucun lexique dans « " << dossierDonnees
                << " » (compilez-le avec scripts/test ou donnez son dossier dans ELVORIN_DATA)\n";
        return kSortieEchec;
    }
    std::unique_ptr<CtrlCorrSimple> ctrl;
    try {
        ctrl = std::make_unique<CtrlCorrSimple>();
    } catch (const std::exception&) {
        erreurs << kNom << " : le lexique de « " << dossierDonnees << " » ne s’ouvre pas\n";
        return kSortieEchec;
    }
    std::vector<Souligne*> soulignes;
    ctrl->CorrigeEtCollecte(source.Texte().c_str(), soulignes);
    EcrisRapport(soulignes, source, sortie);
    sortie.flush();
    if (!sortie) {
        erreurs << kNom << " : écriture impossible sur la sortie\n";
        return kSortieEchec;
    }
    return kSortieOk;
}
