#include "dictionaries/window/combinatoire/InterfaceCombinatoire.h"

#include "dictionaries/window/outline/DOutlineView.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ControleSegmente.h"
#include "platform/ui/VueDefilement.h"
#include "platform/ui/VueScindee.h"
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
    auto& split = vue->AjouteNouvelle<plat::ui::VueScindee>(Rect{0, 0, kLargeur, kHauteur}, true);
    split.MetsIdentifiant(kSplit);
    split.MetsEpaisseurSeparateur(1);

    // The left pane: the disclosure button and the grab handle over the
    // outline.
    auto gauche = std::make_unique<plat::ui::Vue>(Rect{0, 0, kGauche, kHauteur});
    auto& devoileur = gauche->AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Case, Rect{2, 2, 20, 20});
    devoileur.MetsIdentifiant(kDevoileur);
    devoileur.MetsNomImage("disclosureClosed");
    devoileur.MetsNomImageAlternative("disclosureOpen");
    auto& titre =
        gauche->AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Etiquette, Rect{24, 2, kGauche - 42, 20});
    titre.MetsIdentifiant(kTitreListe);
    titre.MetsTaillePolice(11);
    auto& poignee = gauche->AjouteNouvelle<plat::ui::Vue>(Rect{kGauche - 16, 2, 15, 20});
    poignee.MetsIdentifiant(kPoignee);
    auto& defilement = gauche->AjouteNouvelle<plat::ui::VueDefilement>(Rect{0, kBarre, kGauche, kHauteur - kBarre});
    defilement.MetsIdentifiant(kDefilementListe);
    auto liste = std::make_unique<DOutlineView>(Rect{0, 0, kGauche, kHauteur - kBarre});
    liste->MetsIdentifiant(kListe);
    defilement.MetsVueDocument(std::move(liste));
    split.AjoutePanneau(std::move(gauche));

    // The right pane: the two segments over the article.
    auto droite = std::make_unique<plat::ui::Vue>(Rect{0, 0, kLargeur - kGauche - 1, kHauteur});
    auto& segments = droite->AjouteNouvelle<plat::ui::ControleSegmente>(Rect{8, 2, kLargeur - kGauche - 17, 20});
    segments.MetsIdentifiant(kBoutonSegmente);
    segments.AjouteSegment("Exemples", 0);
    segments.AjouteSegment("Définition", 1);
    auto& titreDef = droite->AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Etiquette,
                                                                Rect{8, kBarre, kLargeur - kGauche - 17, 20});
    titreDef.MetsIdentifiant(kTitreDef);
    titreDef.MetsTaillePolice(11);
    auto& web = droite->AjouteNouvelle<plat::web::VueWeb>(
        Rect{0, 2 * kBarre, kLargeur - kGauche - 1, kHauteur - 2 * kBarre}, std::move(moteur));
    web.MetsIdentifiant(kVueWeb);
    split.AjoutePanneau(std::move(droite));
    split.Ajuste();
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
