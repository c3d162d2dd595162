#include "dictionaries/window/combinatoire/InterfaceCombinatoire.h"

#include "dictionaries/window/outline/DOutlineView.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ControleSegmente.h"
#include "platform/ui/VueDefilement.h"
#include "platform/ui/VueEnTeteTable.h"
#include "platform/ui/VueScindee.h"
#include "platform/ui/VueTable.h"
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

    // The left pane: the columns' header (the disclosure button in it) and
    // the grab handle over the outline.
    auto gauche = std::make_unique<plat::ui::Vue>(Rect{0, 0, kGauche, kHauteur});
    auto& entete = gauche->AjouteNouvelle<plat::ui::VueEnTeteTable>(Rect{});
    entete.MetsIdentifiant(kEnTeteListe);
    entete.MetsRetraitPremiereColonne(kRetraitDevoileur);
    auto& devoileur = entete.AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Case, Rect{2, 2, 20, 20});
    devoileur.MetsIdentifiant(kDevoileur);
    devoileur.MetsNomImage("disclosureClosed");
    devoileur.MetsNomImageAlternative("disclosureOpen");
    gauche->AjouteNouvelle<plat::ui::Vue>(Rect{}).MetsIdentifiant(kPoignee);
    auto& defilement = gauche->AjouteNouvelle<plat::ui::VueDefilement>(Rect{});
    defilement.MetsIdentifiant(kDefilementListe);
    auto liste = std::make_unique<DOutlineView>(Rect{0, 0, kGauche, kHauteur - kBarre});
    liste->MetsIdentifiant(kListe);
    defilement.MetsVueDocument(std::move(liste));
    split.AjoutePanneau(std::move(gauche));

    // The right pane: the two segments over the article.
    auto droite = std::make_unique<plat::ui::Vue>(Rect{0, 0, kLargeur - kGauche - 1, kHauteur});
    auto& segments = droite->AjouteNouvelle<plat::ui::ControleSegmente>(Rect{});
    segments.MetsIdentifiant(kBoutonSegmente);
    segments.AjouteSegment("Exemples", 0);
    segments.AjouteSegment("Définition", 1);
    auto& titreDef = droite->AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Etiquette, Rect{});
    titreDef.MetsIdentifiant(kTitreDef);
    titreDef.MetsTaillePolice(11);
    droite->AjouteNouvelle<plat::web::VueWeb>(Rect{}, std::move(moteur)).MetsIdentifiant(kVueWeb);
    split.AjoutePanneau(std::move(droite));
    Dispose(*vue);
    return vue;
}

// The split fills the tab and shares its width between the panes as they
// were shared; in the left pane the bar (the columns' header with its
// button, the grab handle at the right edge) over the outline's scroll view, the outline as wide as it; in
// the right pane the segments and the article's title over the web view.
// Sizes never go below zero: a tab smaller than its bars shows the bars.
void Dispose(plat::ui::Vue& racine)
{
    using plat::ui::Rect;
    auto* split = dynamic_cast<plat::ui::VueScindee*>(Trouve(racine, kSplit));
    if (split == nullptr || split->NombrePanneaux() != 2) return;
    const Rect r = racine.Limites();
    split->MetsCadre(Rect{0, 0, r.largeur, r.hauteur});
    split->Ajuste();
    const auto positif = [](double v) { return v > 0 ? v : 0; };

    plat::ui::Vue& gauche = *split->Panneau(0);
    const double lg = gauche.Limites().largeur, hg = gauche.Limites().hauteur;
    if (plat::ui::Vue* entete = Trouve(gauche, kEnTeteListe)) entete->MetsCadre(Rect{0, 0, positif(lg - 16), kBarre});
    if (plat::ui::Vue* poignee = Trouve(gauche, kPoignee)) poignee->MetsCadre(Rect{positif(lg - 16), 2, 15, 20});
    if (auto* defilement = dynamic_cast<plat::ui::VueDefilement*>(Trouve(gauche, kDefilementListe))) {
        defilement->MetsCadre(Rect{0, kBarre, lg, positif(hg - kBarre)});
        if (plat::ui::Vue* liste = Trouve(*defilement, kListe)) {
            const Rect c = liste->Cadre();
            liste->MetsCadre(Rect{c.x, c.y, lg, positif(hg - kBarre)});
            // As tall as its rows once they pass the clip area.
            if (auto* table = dynamic_cast<plat::ui::VueTable*>(liste)) table->AjusteAuDefilement();
        }
    }

    plat::ui::Vue& droite = *split->Panneau(1);
    const double ld = droite.Limites().largeur, hd = droite.Limites().hauteur;
    if (plat::ui::Vue* segments = Trouve(droite, kBoutonSegmente))
        segments->MetsCadre(Rect{8, 2, positif(ld - 16), 20});
    if (plat::ui::Vue* titreDef = Trouve(droite, kTitreDef)) titreDef->MetsCadre(Rect{8, kBarre, positif(ld - 16), 20});
    if (plat::ui::Vue* web = Trouve(droite, kVueWeb)) web->MetsCadre(Rect{0, 2 * kBarre, ld, positif(hd - 2 * kBarre)});
    racine.MetsBesoinAffichage();
}

plat::ui::Vue* Trouve(plat::ui::Vue& racine, const std::string& identifiant)
{
    if (racine.Identifiant() == identifiant) return &racine;
    for (const auto& sv : racine.SousVues())
        if (plat::ui::Vue* v = Trouve(*sv, identifiant); v != nullptr) return v;
    return nullptr;
}

}  // namespace interface_combinatoire
