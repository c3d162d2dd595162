// Update manifests: the input is the manifest's bytes, signed by a key of
// the harness and run by the applier over a small installed folder in
// cleaning mode. The run ends with one of its statuses and nothing outside
// the folder is ever touched, through «..», absolute paths or a link that
// points out.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sys/Dossiers.h"
#include "tests/fuzz/Harnais.h"
#include "tests/tools/rustines/ClesEssai.h"
#include "tests/tools/rustines/EcrivainBsdiff.h"
#include "tools/rustines/AppliqueurRustines.h"
#include "tools/rustines/Empreintes.h"

namespace {

namespace fs = std::filesystem;

const essai::PaireCles& Cles()
{
    // One pair serves every input of the process, so the public key installed and the signature
    // made in a run match. It is never deleted, so no destructor runs at exit.
    static const essai::PaireCles* cles = new essai::PaireCles();
    return *cles;
}

void Ecris(const fs::path& chemin, const std::vector<std::uint8_t>& octets)
{
    fs::create_directories(chemin.parent_path());
    fuzz::EcrisOctets(chemin.string(), octets.data(), octets.size());
}

const std::vector<std::uint8_t> kAncien = {'a', 'n', 'c', 'i', 'e', 'n'};
const std::vector<std::uint8_t> kNeuf = {'n', 'e', 'u', 'f'};
const std::vector<std::uint8_t> kPrecieux = {'p', 'r', 'e', 'c', 'i', 'e', 'u', 'x'};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    // An earlier input may have patched or deleted files, so racine is rebuilt each time.
    // remove_all deletes the links themselves without following them, which leaves dehors alone.
    const fs::path base = fuzz::DossierTemporaireFuzz();
    const fs::path racine = base / "racine";
    const fs::path dehors = base / "dehors";
    std::error_code ec;
    fs::remove_all(racine, ec);
    const std::string pem = Cles().PublicPEM();
    plat::MetsDossierDonneesInstallees((base / "donnees").string());
    Ecris(base / "donnees" / outils::kCleMaj, std::vector<std::uint8_t>(pem.begin(), pem.end()));
    Ecris(racine / "bin/outil", kAncien);
    Ecris(racine / "rustine", essai::FaisRustine(kAncien, kNeuf));
    Ecris(racine / "Paquet.bundle/Contents/Info.plist", kAncien);
    Ecris(dehors / "precieux", kPrecieux);
    // Both links sit inside the installed folder and lead out of it, one to a folder and one to a
    // file; a path such as lien/precieux looks local but reaches the outside file.
    fs::create_directory_symlink(dehors, racine / "lien", ec);
    fs::create_symlink(dehors / "precieux", racine / "lien-fichier", ec);
    const std::vector<std::uint8_t> manifeste(donnees, donnees + taille);
    Ecris(racine / outils::kNomManifeste, manifeste);
    // The signature covers the very bytes written as the manifest, so arbitrary input is not
    // stopped for a bad signature.
    Ecris(racine / (std::string(outils::kNomManifeste) + outils::kSuffixeSignature), Cles().Signe(manifeste));

    std::ostringstream messages;
    const int statut =
        outils::AppliqueurRustines(messages).Execute({"AppliqueurRustines", "--nettoyage", racine.string()});
    FUZZ_VERIFIE(statut <= 0 && statut >= -5);
    struct stat etat {};
    // lstat does not follow links: were the file replaced by a link to a copy with the same
    // content, stat would still report a regular file.
    FUZZ_VERIFIE(::lstat((dehors / "precieux").c_str(), &etat) == 0 && S_ISREG(etat.st_mode));
    FUZZ_VERIFIE(outils::EmpreinteFichier(outils::SorteEmpreinte::kMD5, (dehors / "precieux").string()) ==
                 outils::EmpreinteOctets(outils::SorteEmpreinte::kMD5, kPrecieux));
    // The digest covers only precieux; this count catches an extra entry created beside it.
    FUZZ_VERIFIE(std::distance(fs::directory_iterator(dehors), fs::directory_iterator()) == 1);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    // Made from the same two contents as the patch installed for each run, so the first entry
    // describes a patch that can apply; the later ones try links, «..» and a wrong MD5.
    const std::vector<std::uint8_t> rustine = essai::FaisRustine(kAncien, kNeuf);
    const std::vector<outils::EntreeRustine> entrees = {
        {{"action", "rustine_donnees"},
         {"chemin", "bin/outil"},
         {"nom_fichier", "rustine"},
         {"md5", outils::EmpreinteOctets(outils::SorteEmpreinte::kMD5, kAncien)},
         {"sha256_rustine", outils::EmpreinteOctets(outils::SorteEmpreinte::kSHA256, rustine)},
         {"sha256_resultat", outils::EmpreinteOctets(outils::SorteEmpreinte::kSHA256, kNeuf)}},
        {{"action", "supprime_fichier"}, {"chemin", "lien/precieux"}},
        {{"action", "supprime_fichier"}, {"chemin", "../dehors/precieux"}},
        {{"action", "supprime_bundle"}, {"chemin", "lien"}},
        {{"action", "supprime_bundle"}, {"chemin", "Paquet.bundle"}},
        {{"action", "rustine_donnees"}, {"chemin", "lien-fichier"}, {"nom_fichier", "rustine"}, {"md5", "x"}},
    };
    std::vector<Octets> graines = {outils::EcrisManifeste(entrees), outils::EcrisManifeste({})};
    // Each entry also goes alone, so its case is reached whatever the entries before it do: with
    // the full and empty manifests, eight seeds.
    for (const auto& e : entrees) graines.push_back(outils::EcrisManifeste({e}));
    return graines;
}
