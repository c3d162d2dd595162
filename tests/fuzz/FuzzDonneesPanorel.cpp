// The visual dictionary's data files: the input is, in turn, the base file,
// the module file, the teaser file and the override table. Any bytes must
// give a data object that answers every question, never a read outside a
// buffer nor an allocation the input does not hold. The plates of the
// numbers asked are then drawn by the plate view into the recording
// context, in both modes, with and without a selected label.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/visual/DonneesPanorelFormatElvorin.h"
#include "dictionaries/visual/window/EcranPanorel.h"
#include "dictionaries/visual/window/VignetteCollectionItem.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Images.h"
#include "tests/dictionaries/visual/EcrivainPanorel.h"
#include "tests/dictionaries/visual/JeuPanorel.h"
#include "tests/fuzz/Harnais.h"

namespace {

constexpr uint32_t kNumeros[] = {0, 1, 2, 3, 7, 8, 10, 11, 40, 41, 201, 555, 4759, 100003, 0xFFFFFFFF};

void Interroge(panorel::DonneesPanorelFormatElvorin& d)
{
    d.ModuleEstDisponible();
    d.ModuleEstCharge();
    for (uint32_t n : kNumeros) {
        const panorel::IdEcran ecran(n, 0);
        d.DonneCheminThematique(n);
        d.DonneDefinition(n);
        d.DonneTerme(n);
        d.DonneIdVignette(ecran);
        d.DonneEtiquetteIllustration(n);
        d.DonneIdSecondaireVignette(n);
        d.DonneIdSecondaireTerme(n);
        d.DonneEtiquetteSousImage(n);
        d.DonneIdSon(n);
        FUZZ_VERIFIE(d.DonneIllustrationsLexie(n).size() == d.DonneNbIllustrationsLexie(n));
        d.DonneNbSousEcrans(n);
        d.DonneImageEcran(ecran);
        d.DonneImageVignette(ecran);
        d.DonneImageVignetteExplosee(n);
        d.DonneImageIllustration(n, true);
        d.DonneImageIllustrationBase64(n, false);
        d.DonneSonEtiquette(n);
        double x1, y1, x2, y2;
        bool valide;
        d.DonneRectangleVignetteDansRect(n, x1, y1, x2, y2, valide, 0, 0, 100, 100);
        d.DonneRectangleIllustration(n, x1, y1, x2, y2);
        d.DonnePositionEtiquette(n);
        d.DonneSousImageTerme(n);
        d.DonneCrochets(ecran);
        d.DonneFiletsCrochets(ecran);
        d.DonneFiletsIllustrations(ecran);
        d.DonneFiletsLiens(ecran);
        d.DonneFiletsPoints(ecran);
        d.DonnePositionsEtiquettes(ecran);
        d.DonneLiens(ecran);
        d.DonnePoints(ecran);
        d.DonneSousImages(ecran);
        d.EcranEstDisponible(ecran);
        d.DonneNoEcranIllustration(n);
        d.DonneNoSousEcranIllustration(n);
    }
}

// Every plate of the numbers drawn over the process's data made from the
// sources.
void DessinePlanches(const panorel::SourcesPanorel& sources)
{
    panorel::InstalleFabriqueDonneesPanorel(
        [sources] { return std::make_unique<panorel::DonneesPanorelFormatElvorin>(sources); });
    panorel::LibereDonneesPanorel();
    EcranPanorel vue(plat::ui::Rect{0, 0, 640, 440});
    plat::ui::ContexteDessin c;
    // A plate whose image bytes are no picture keeps none: an image of a
    // size stands in, so that every plate's lists are drawn.
    plat::ui::Images::Enregistre("planche-fuzz", plat::ui::Taille{800, 530});
    for (uint32_t n : kNumeros) {
        vue.afficherEcran(panorel::IdEcran(n, 0), n);
        vue.setImage("planche-fuzz");
        for (uint8_t mode : {EcranPanorel::kModePoints, EcranPanorel::kModeEtiquettes}) {
            vue.setModeAffichage(mode);
            vue.MetsDernierClic(plat::ui::Point{100, 100});
            for (uint32_t choisie : {0u, n}) {
                vue.setEtiquetteSelectionnee(choisie);
                c.Vide();
                vue.DessineTout(c);
            }
        }
        // The thumbnail of the number as an illustration: its image of any
        // bytes, its menu of any sub-image arrays (labels repeated, zero,
        // without a term), each entry chosen and validated.
        auto item = VignetteCollectionItem::initAvecTypIllustration(n, nullptr);
        item->image();
        if (auto menu = item->menu()) {
            for (long i = 0; i < static_cast<long>(menu->Nombre()); ++i) {
                const MenuVignette::Entree& e = *menu->EntreeA(i);
                if (e.objet.lock() != item || e.indentation < 0 || e.indentation > 2 || e.titre.empty()) std::abort();
                item->validateMenuItem(*menu->EntreeA(i));
                item->setSelectedIndex(i);
            }
        }
        item->sousImageAuxCoordonnees(plat::ui::Point{0.5, 0.5});
    }
    panorel::InstalleFabriqueDonneesPanorel({});
    panorel::LibereDonneesPanorel();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const panorel::essai::Octets entree(donnees, donnees + taille);
    const std::string dossier = fuzz::DossierTemporaireFuzz() + "/panorel";
    panorel::SourcesPanorel sources;
    sources.dossierDonnees = UniChemin(dossier.c_str());
    sources.dossiersModule = {UniChemin(dossier.c_str())};
    for (const char* nom : {"Illustrations.psi", "ModulePanorel.psi", "IncitatifPanorel.psi", ""}) {
        std::filesystem::remove_all(dossier);
        std::filesystem::create_directories(dossier);
        sources.substitutions = panorel::SourcesPanorel::SubstitutionsIntegrees();
        if (*nom)
            panorel::essai::DossierPanorel::Ecris(dossier + "/" + nom, entree);
        else
            sources.substitutions = entree;
        panorel::DonneesPanorelFormatElvorin d(sources);
        Interroge(d);
        DessinePlanches(sources);
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    const panorel::essai::EcrivainPanorel jeu = panorel::essai::JeuEssai();
    bdx::TableHache<uint32_t, uint32_t> substitutions(113, 0.8f);
    substitutions.Mets(10, 7);
    bdx::TamponMemoire tampon(256);
    substitutions.Ecris(tampon);
    return {jeu.Base(), jeu.Module(), jeu.Module(1, 0),
            Octets(tampon.DonneDonnees(), tampon.DonneDonnees() + tampon.DonneTaille())};
}
