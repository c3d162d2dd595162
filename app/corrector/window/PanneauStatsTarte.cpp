/*
 * Keeps a pie and the web page that acts as its legend on the same statistics. The first drawing
 * needs both a loaded page and a controller, which may come in either order, so pageChargee and
 * setCtrlCorrecteur both lead to premierDessin, whose body runs once. The drawing itself takes the
 * numbers from the derived class and fills the pie and the page in one pass. A selection change in
 * the pie arrives as a notification: the index is stored, the derived class acts on it, and a
 * redraw lets the page mark the slice.
 */
#include "app/corrector/window/PanneauStatsTarte.h"

#include <memory>

#include "app/corrector/window/AppelScript.h"
#include "controls/Couleurs.h"
#include "controls/QCPointeDeTarte.h"
#include "controls/QCTarte.h"
#include "controls/QCWebView.h"

using plat::ui::Rect;

namespace {

std::string Utf8(const UniChaine& u)
{
    // Building a std::string from a null pointer is undefined, hence the test.
    const char* s = u.PreteCString(UniChaine::kCodageUTF8);
    return s != nullptr ? s : "";
}

}  // namespace

PanneauStatsTarte::PanneauStatsTarte(Rect cadre, const char* page) : PanneauDetails(cadre)
{
    const double l = cadre.largeur;
    const double h = cadre.hauteur;
    // The pie is a square limited by the width or by half the height. For a 300 by 500 panel the
    // side is min(280, 240) = 240, the pie sits at (30, 250), and the page gets a height of 230,
    // which leaves a gap of 10 between them.
    const double cote = std::min(l - 20, h / 2 - 10);
    maTarte = &AjouteNouvelle<QCTarte>(Rect{(l - cote) / 2, h - 10 - cote, cote, cote});
    maTarte->MetsIdentifiant("maTarte");
    monWebView = &AjouteNouvelle<QCWebView>(Rect{10, 10, l - 20, h - 30 - cote});
    monWebView->MetsIdentifiant("monWebView");
    monWebView->setRessource(std::string(page) + ".html");
}

PanneauStatsTarte::~PanneauStatsTarte()
{
    // The observer and the listener capture this, so both are dropped before the panel goes. An
    // identifier of 0 means that installe never registered one.
    if (monObservateur != 0) plat::CentreNotifications::ParDefaut().RetireObservateur(monObservateur);
    monWebView->MetsEcouteur(nullptr);
    monWebView->Moteur().EnregistreObjet("tarte", nullptr);
}

void PanneauStatsTarte::installe(std::vector<plat::ui::Couleur> couleurs,
                                 plat::web::MoteurWeb::GestionnaireMessage proxy)
{
    mesCouleurs = std::move(couleurs);
    monWebView->Moteur().EnregistreObjet("tarte", std::move(proxy));
    surveilleVueWeb(*monWebView);
    monWebView->MetsEcouteur([this](plat::web::EvenementChargement e, const std::string&) {
        if (e != plat::web::EvenementChargement::Commence) pageChargee(e == plat::web::EvenementChargement::Termine);
    });
    monObservateur = plat::CentreNotifications::ParDefaut().AjouteObservateur(
        kTarteSelectionWillChange, maTarte, [this](const plat::Notification& n) {
            if (const auto* infos = std::any_cast<InfosSelectionTarte>(&n.infos); infos != nullptr)
                tarteSelectionWillChange(infos->index);
        });
}

void PanneauStatsTarte::pageChargee(bool reussie)
{
    // A failed load leaves the panel waiting, so a later successful one can still draw it; loads
    // after the first success change nothing here.
    if (monWebViewPret || !reussie) return;
    monWebViewPret = true;
    premierDessin();
}

void PanneauStatsTarte::premierDessin()
{
    // The page loads while the panel is built, before it has a controller:
    // the first drawing waits for it.
    if (monPremierDessinFait || monCtrlCorrecteur == nullptr) return;
    // Raised before the drawing, so a call that comes back here meanwhile returns at once.
    monPremierDessinFait = true;
    rafraichirAffichageInterne();
    // Comes after the drawing, which is what adds the slices to the pie.
    maTarte->setSelectedIndex(0);
}

void PanneauStatsTarte::rafraichirAffichage()
{
    if (monWebViewPret) rafraichirAffichageInterne();
}

void PanneauStatsTarte::rafraichirAffichageInterne()
{
    sStatsTarte stats;
    donneStats(stats);
    monWebView->EvalueScript(AppelScript("initTarte").Texte());
    const bool categories = estCategories();
    const auto nbPointes = static_cast<std::int32_t>(std::min(stats.nbPointes, sStatsTarte::kNbPointesMax));
    for (std::int32_t k = 0; k < nbPointes; ++k) {
        const sStatsTarte::sPointe& p = stats.pointes[k];
        // The colours repeat when there are more slices than colours: with 5 colours, slice 7
        // takes colour 2.
        const plat::ui::Couleur couleur = mesCouleurs.empty()
                                              ? plat::ui::Couleur::Noir()
                                              : mesCouleurs[static_cast<std::size_t>(k) % mesCouleurs.size()];
        const std::string nom = Utf8(p.nom);
        // With categories, only the first nbIncluses slices go into the pie, while the page is
        // told about the others as well.
        if (k < stats.nbIncluses || !categories) {
            // Slices are reused from one refresh to the next; a new one is added only when the pie
            // is too short, and its colour is set just then.
            if (static_cast<std::size_t>(k) >= maTarte->pointes().size()) {
                auto pointe = std::make_shared<QCPointeDeTarte>();
                pointe->setCouleur(couleur);
                if (!categories) pointe->setEtiquette(QCPointeDeTarteEtiquetteChaineEtPourcentage);
                maTarte->ajoutePointe(std::move(pointe));
                ++monNbPointes;
            }
            QCPointeDeTarte& pointe = maTarte->pretePointe(static_cast<std::size_t>(k));
            pointe.setChaine(nom);
            maTarte->setValeur(p.valeur, static_cast<std::size_t>(k));
            if (categories)
                pointe.setEtiquette(afficheTout() ? QCPointeDeTarteEtiquettePourcentage
                                                  : QCPointeDeTarteEtiquetteChaineEtPourcentage);
            else
                pointe.setUserdata(static_cast<std::int32_t>(p.noPrisme));
        }
        AppelScript appel("setPointe");
        appel.Entier(k)
            .Chaine(htmlStringRepresentation(couleur))
            .Chaine(nom)
            .Entier(p.valeur)
            .Booleen(k == monIndexSelectionnay);
        if (categories) appel.Booleen(k < stats.nbIncluses);
        monWebView->EvalueScript(appel.Texte());
    }
    if (categories) {
        // Only the slices filled in this pass stay.
        const auto garder = static_cast<std::size_t>(std::min(stats.nbIncluses, nbPointes));
        // Removal from the end keeps the remaining indices equal to those of the statistics. With
        // 8 slices and 5 to keep, slices 7, 6 and 5 go.
        while (maTarte->pointes().size() > garder) {
            maTarte->enlevePointe(maTarte->pointes().back().get());
            --monNbPointes;
        }
    }
    maTarte->MetsBesoinAffichage();
}

void PanneauStatsTarte::activerPointeDeTarte(long index)
{
    maTarte->setSelectedIndex(index);
}

void PanneauStatsTarte::tarteSelectionWillChange(std::int64_t index)
{
    // Stored before the refresh, which compares it with each slice's index. The value -1 matches
    // none.
    monIndexSelectionnay = index;
    choisisPointe(index);
    rafraichirAffichage();
}

bool PanneauStatsTarte::SourisEnfoncee(plat::ui::Point p)
{
    // The window hands the panel only the clicks on no control of its own:
    // its background.
    maTarte->setSelectedIndex(-1);
    return PanneauDetails::SourisEnfoncee(p);
}

void PanneauStatsTarte::setCtrlCorrecteur(CtrlCorrecteur* ctrl)
{
    PanneauDetails::setCtrlCorrecteur(ctrl);
    if (!monWebViewPret || ctrl == nullptr) return;
    if (monPremierDessinFait)
        rafraichirAffichage();
    else
        premierDessin();
}
