// Keyed archives of a model's settings: the input is the data of an
// archive. An archive that reads answers every reading of its keys (and of
// its nested archives, down to the list's depth) without failing, and
// written again it reads back to the same archive.
#include <string>
#include <vector>

#include "platform/foundation/ArchiveCles.h"
#include "tests/fuzz/Harnais.h"

namespace {

void Parcours(const plat::ArchiveCles& a)
{
    for (const auto& [cle, valeur] : a.Valeur().DonneDictionnaire()) {
        FUZZ_VERIFIE(a.Contient(cle));
        (void)a.LisBooleen(cle);
        (void)a.LisEntier(cle);
        (void)a.LisReel32(cle);
        (void)a.LisChaine(cle);
        auto couleur = a.LisCouleur(cle);
        auto interne = a.LisArchive(cle);
        // A colour is never read as a nested archive.
        FUZZ_VERIFIE(!(couleur && interne));
        if (interne) Parcours(*interne);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    auto lue = plat::ArchiveCles::DepuisDonnees(std::vector<std::uint8_t>(donnees, donnees + taille));
    if (!lue) return 0;
    Parcours(*lue);
    const std::vector<std::uint8_t> ecrites = lue->EnDonnees();
    // What XML cannot carry is refused on writing: nothing is written.
    if (ecrites.empty()) return 0;
    auto relue = plat::ArchiveCles::DepuisDonnees(ecrites);
    FUZZ_VERIFIE(relue && relue->Valeur() == lue->Valeur());
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    plat::ArchiveCles cellule;
    cellule.EcrisReel32("offsetX", 0.1);
    cellule.EcrisCouleur("couleurOmbre", plat::CouleurArchivee{1, 1, 1, 0.5});
    plat::ArchiveCles a;
    a.EcrisBooleen("bordureActivay", true);
    a.EcrisEntier("tag", -3);
    a.EcrisChaine("imageEtatNormal", "bouton-survole-centre");
    a.EcrisArchive("cell", cellule);
    std::vector<Octets> graines;
    for (const auto& archive : {a, cellule, plat::ArchiveCles()}) graines.push_back(archive.EnDonnees());
    const std::string faite =
        "<plist><dict><key>c</key><dict><key>$genre</key><string>couleur</string><key>rouge</key><string>x</string>"
        "</dict></dict></plist>";
    graines.emplace_back(faite.begin(), faite.end());
    return graines;
}
