#include "dictionaries/window/combinatoire/InterfaceCombinatoire.h"

#include "dictionaries/window/outline/DOutlineView.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ControleSegmente.h"
#include "platform/ui/VueDefilement.h"
#include "platform/web/VueWeb.h"

namespace interface_combinatoire {

namespace {
constexpr double kLargeur = 640, kHauteur = 400, kGauche = 300, kBarre = 24;
}  // namespace

std::unique_ptr<plat::ui::Vue> Construis(std::unique_ptr<plat::web::MoteurWeb> moteur)
{
    using plat::ui::Rect;
    auto vue = std::make_unique<plat::ui::Vue>(Rect{0, 0, kLargeur, kHauteur});
    vue->MetsIdentifiant("vueCombinatoire");

    auto& devoileur = vue->AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Case, Rect{2, 2, 20, 20});
    devoileur.MetsIdentifiant(kDevoileur);
    devoileur.MetsNomImage("disclosureClosed");
    devoileur.MetsNomImageAlternative("disclosureOpen");

    auto& defilement = vue->AjouteNouvelle<plat::ui::VueDefilement>(Rect{0, kBarre, kGauche, kHauteur - kBarre});
    defilement.MetsIdentifiant(kDefilementListe);
    auto liste = std::make_unique<DOutlineView>(Rect{0, 0, kGauche, kHauteur - kBarre});
    liste->MetsIdentifiant(kListe);
    defilement.MetsVueDocument(std::move(liste));

    auto& segments = vue->AjouteNouvelle<plat::ui::ControleSegmente>(Rect{kGauche + 8, 2, kLargeur - kGauche - 16, 20});
    segments.MetsIdentifiant(kBoutonSegmente);
    segments.AjouteSegment("Exemples", 0);
    segments.AjouteSegment("Définition", 1);

    auto& web = vue->AjouteNouvelle<plat::web::VueWeb>(
        Rect{kGauche + 1, kBarre, kLargeur - kGauche - 1, kHauteur - kBarre}, std::move(moteur));
    web.MetsIdentifiant(kVueWeb);
    return vue;
}

plat::ui::Vue* Trouve(plat::ui::Vue& racine, const std::string& identifiant)
{
    if (racine.Identifiant() == identifiant) return &racine;
    for (const auto& sv : racine.SousVues())
        if (plat::ui::Vue* v = Trouve(*sv, identifiant); v != nullptr) return v;
    return nullptr;
}

}  // namespace interface_combinatoire
