/*
 * Shows how detections spread over a tree of classes, as two pairs of a histogram and a web page.
 * monPrismeCourant, the current class, drives everything: a click changes it, transmetsClicPrisme
 * tells the controller, and rafraichirAffichage asks for the two distributions that belong to it.
 * MAJGraphique then sends one distribution to its histogram and, by script calls, to its page.
 * Nothing is drawn until pageChargee has seen both pages loaded, so the distributions are kept in
 * members meanwhile. awakeFromNib must run before any of this, since it connects pages, proxies
 * and histograms.
 */
#include "app/corrector/window/StatistiquesErreursView.h"

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/sStats.h"
#include "app/corrector/window/AppelScript.h"
#include "app/corrector/window/CorrecteurProxy.h"
#include "controls/QCHistogramme.h"
#include "controls/QCWebView.h"
#include "engine/parse/TableInfoPrismes.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Fenetre.h"

using plat::ui::Controle;
using plat::ui::Couleur;
using plat::ui::GenreControle;
using plat::ui::Rect;

namespace {

std::string Utf8(const UniChaine& u)
{
    // A null result becomes an empty string, as std::string cannot be built from null.
    const char* s = u.PreteCString(UniChaine::kCodageUTF8);
    return s != nullptr ? s : "";
}

// Gives an empty title both for a prism absent from the table and for one without a title.
std::string TitreLong(std::uint16_t prisme)
{
    const InfoPrisme* info = DonneInfoPrisme(prisme);
    return info != nullptr && info->titre != nullptr ? info->titre : "";
}

// A prism followed in the table by a deeper entry: it has children.
bool AEnfants(std::uint16_t prisme)
{
    // Relies on the table listing children right after their parent: level 2 followed by level 3
    // means children, followed by 2 or 1 means none. The last entry, with nothing after it, has
    // none.
    const InfoPrisme* info = DonneInfoPrisme(prisme);
    const InfoPrisme* suivant = DonneInfoPrisme(prisme + 1);
    return info != nullptr && suivant != nullptr && suivant->niveau > info->niveau;
}

}  // namespace

// Stacks the two pairs, the page taking the left 45 % of the width. For a height of 490 each share
// is 200: the first pair spans 234 to 434, its label lies above at 438, the detail label at 214,
// and the second pair spans 10 to 196.
StatistiquesErreursView::StatistiquesErreursView(Rect cadre) : PanneauDetails(cadre)
{
    const double l = cadre.largeur;
    const double h = cadre.hauteur;
    monBoutonTypeDetect = &AjouteNouvelle<Controle>(GenreControle::Bouton, Rect{10, h - 30, l - 20, 20});
    monBoutonTypeDetect->MetsIdentifiant("monBoutonTypeDetect");
    monBoutonTypeDetect->MetsTitre("Erreurs | Alertes");
    // The button's value is the segment on show, so a click asks for the other one: value 0,
    // errors, calls with 1, alerts.
    monBoutonTypeDetect->MetsAction([this](Controle& c) { clicSurBoutonTypeDetect(c.Valeur() != 0 ? 0 : 1); });
    monLabelPrincipal = &AjouteNouvelle<Controle>(GenreControle::Etiquette, Rect{10, h - 52, l - 20, 17});
    monLabelPrincipal->MetsIdentifiant("monLabelPrincipal");
    const double hauteurPaire = (h - 90) / 2;
    monHistogrammePrincipal =
        &AjouteNouvelle<QCHistogramme>(Rect{l * 0.45, h - 56 - hauteurPaire, l * 0.55 - 10, hauteurPaire});
    monHistogrammePrincipal->MetsIdentifiant("monHistogrammePrincipal");
    monWVPrincipal = &AjouteNouvelle<QCWebView>(Rect{10, h - 56 - hauteurPaire, l * 0.45 - 10, hauteurPaire});
    monWVPrincipal->MetsIdentifiant("monWVPrincipal");
    monWVPrincipal->setRessource(std::string(kPageListe) + ".html");
    monLabelDetail = &AjouteNouvelle<Controle>(GenreControle::Etiquette, Rect{10, h - 76 - hauteurPaire, l - 20, 17});
    monLabelDetail->MetsIdentifiant("monLabelDetail");
    monHistogrammeSecondaire = &AjouteNouvelle<QCHistogramme>(Rect{l * 0.45, 10, l * 0.55 - 10, hauteurPaire - 14});
    monHistogrammeSecondaire->MetsIdentifiant("monHistogrammeSecondaire");
    monWVSecondaire = &AjouteNouvelle<QCWebView>(Rect{10, 10, l * 0.45 - 10, hauteurPaire - 14});
    monWVSecondaire->MetsIdentifiant("monWVSecondaire");
    monWVSecondaire->setRessource(std::string(kPageListe) + ".html");
}

StatistiquesErreursView::~StatistiquesErreursView()
{
    // The pages may outlive nothing of the panel: their handlers go first.
    for (QCWebView* page : {monWVPrincipal, monWVSecondaire}) {
        // Both callbacks hold raw pointers, to the panel and to a proxy. The proxies are members
        // of this class and are destroyed before the base part, which holds the pages as subviews;
        // a page event arriving in between would reach a dead object.
        page->MetsEcouteur(nullptr);
        page->Moteur().EnregistreObjet(CorrecteurProxy::kNom, nullptr);
    }
}

void StatistiquesErreursView::initHistogramme(QCHistogramme& h)
{
    const auto deux = [](Couleur a, Couleur b) { return CouleurSection{std::vector<Couleur>{a, b}}; };
    const CouleurSection orange = deux(Couleur{1, 0.53, 0, 1}, Couleur{1, 0.686, 0.33, 1});
    // One entry per series, in the order MAJGraphique writes the values: alerts, minor, major,
    // corrected. The first two share the same orange.
    h.setCouleurs({orange, orange, deux(Couleur{0.77, 0.19, 0.1, 1}, Couleur{1, 0.137, 0, 1}),
                   deux(Couleur{0.4, 0.663, 0.302, 1}, Couleur{0.318, 0.576, 0.004, 1})});
    h.setOmbrage(plat::ui::Ombre{2.5, -2.5, 3.5, Couleur{0.5, 0.5, 0.5, 2.0 / 3.0}});
    AttributsEtiquette etiquettes;
    etiquettes.police = plat::ui::Police{"Lucida Grande", 9};
    h.setAttributsEtiquettes(etiquettes);
    h.setCouleurBordureDesBandes(std::nullopt);
}

void StatistiquesErreursView::awakeFromNib()
{
    initHistogramme(*monHistogrammePrincipal);
    initHistogramme(*monHistogrammeSecondaire);
    // Each proxy is bound to the histogram of its pair, so a message from a page is handled for
    // the right distribution.
    monProxyPrincipal = std::make_unique<CorrecteurProxy>(this, monHistogrammePrincipal);
    monProxySecondaire = std::make_unique<CorrecteurProxy>(this, monHistogrammeSecondaire);
    const struct {
        QCHistogramme* histogramme;
        QCWebView* page;
        CorrecteurProxy* proxy;
    } paires[] = {{monHistogrammePrincipal, monWVPrincipal, monProxyPrincipal.get()},
                  {monHistogrammeSecondaire, monWVSecondaire, monProxySecondaire.get()}};
    for (const auto& p : paires) {
        // The proxy pointer is copied into the callback, because p and paires vanish when this
        // method returns; the page pointer below is copied for the same reason.
        p.page->Moteur().EnregistreObjet(CorrecteurProxy::kNom,
                                         [proxy = p.proxy](const std::string& m) { proxy->recoisMessage(m); });
        p.histogramme->setAction([this](QCHistogramme& h) { clicSurBoutonSurligneErrStats(h); });
        surveilleVueWeb(*p.page);
        p.page->MetsEcouteur([this, page = p.page](plat::web::EvenementChargement e, const std::string&) {
            // The start of a load is skipped. Any other event ends one, and counts as a success
            // when it is Termine.
            if (e != plat::web::EvenementChargement::Commence)
                pageChargee(*page, e == plat::web::EvenementChargement::Termine);
        });
    }
    monLabelDetail->MetsTitre("");
    monPrismeCourant = kPrismeErreurs;
}

// Keeps the latest outcome of each page; a failed load clears its flag. If the first page ends
// while the second is pending, nothing happens; the end of the second then finds both flags set
// and draws.
void StatistiquesErreursView::pageChargee(QCWebView& page, bool reussie)
{
    if (&page == monWVPrincipal) monPrincipalCharge = reussie;
    if (&page == monWVSecondaire) monSecondaireCharge = reussie;
    // Once the panel is ready, later loads stop here and draw nothing.
    if (mesWebViewsPrets || !monPrincipalCharge || !monSecondaireCharge) return;
    // A page may have started loading again after its flag was set, since starts are not reported
    // here. The end of that load calls this method again.
    if (fv_isLoading(*monWVPrincipal) || fv_isLoading(*monWVSecondaire)) return;
    mesWebViewsPrets = true;
    rafraichirWebViews();
}

void StatistiquesErreursView::rafraichirAffichage()
{
    // Any class below the errors root counts as errors; everything else is shown as alerts.
    const bool erreurs = EstSousPrisme(monPrismeCourant, kPrismeErreurs);
    monBoutonTypeDetect->MetsValeur(erreurs ? 0 : 1);
    monLabelPrincipal->MetsTitre(TitreLong(erreurs ? kPrismeErreurs : kPrismeAlertes));
    // Emptied first, so that without a controller both histograms end up hidden instead of keeping
    // old bars.
    maRepartitionPrincipale.clear();
    maRepartitionSecondaire.clear();
    if (monCtrlCorrecteur != nullptr) {
        monCtrlCorrecteur->DonneRepartitionPrincipale(monPrismeCourant, maRepartitionPrincipale);
        monCtrlCorrecteur->DonneRepartitionSecondaire(monPrismeCourant, maRepartitionSecondaire);
    }
    // Before the pages are ready the data just waits in the members, and pageChargee draws it
    // later.
    if (mesWebViewsPrets) rafraichirWebViews();
    MetsBesoinAffichage();
}

void StatistiquesErreursView::rafraichirWebViews()
{
    MAJGraphique(*monHistogrammePrincipal, *monWVPrincipal, maRepartitionPrincipale);
    MAJGraphique(*monHistogrammeSecondaire, *monWVSecondaire, maRepartitionSecondaire);
}

// Sends one distribution to both halves of a pair, so bar i of the histogram and entry i of the
// page are the same class; the clicks depend on that shared index.
void StatistiquesErreursView::MAJGraphique(QCHistogramme& histogramme, QCWebView& page,
                                           const std::vector<sStatsInfoErreur>& repartition)
{
    std::string detail;
    if (repartition.empty()) {
        histogramme.MetsCachee(true);
        histogramme.setDonnees({});
    } else {
        histogramme.MetsCachee(false);
        std::vector<double> donnees;
        donnees.reserve(repartition.size() * 4);
        for (std::size_t i = 0; i < repartition.size(); ++i) {
            const sStatsInfoErreur& barre = repartition[i];
            // Four values per bar, one after the other: three bars make twelve values, and bar 1
            // holds those at 4 to 7. The order must match the colours set in initHistogramme.
            donnees.insert(donnees.end(), {static_cast<double>(barre.alertes), static_cast<double>(barre.mineures),
                                           static_cast<double>(barre.majeures), static_cast<double>(barre.corrigees)});
            const auto prisme = static_cast<std::uint16_t>(barre.prisme);
            // True for the bar of the current class and for a bar that contains it deeper down.
            const bool courant = EstSousPrisme(monPrismeCourant, prisme);
            page.EvalueScript(AppelScript("setTypeErreur")
                                  .Chaine(Utf8(barre.libelle))
                                  .Entier(static_cast<std::int64_t>(i))
                                  .Chaine(Utf8(barre.description))
                                  .Booleen(courant)
                                  .Texte());
            // The detail label names the main bar whose sub-classes fill the second pair; a class
            // without children leaves it empty.
            if (&page == monWVPrincipal && courant && AEnfants(prisme)) detail = Utf8(barre.libelle);
        }
        histogramme.setDonnees(std::move(donnees));
    }
    // The call for the second pair must not touch the label, or it would wipe what the first call
    // wrote.
    if (&page == monWVPrincipal) monLabelDetail->MetsTitre(detail);
    // Sent after the entries, and also for an empty distribution, so the page learns how many are
    // in use, down to 0.
    page.EvalueScript(AppelScript("clear").Entier(static_cast<std::int64_t>(repartition.size())).Texte());
}

// Clicking a bar goes down into its class; clicking one that is or contains the current class goes
// up to the parent of the clicked bar.
void StatistiquesErreursView::clicSurBoutonSurligneErrStats(QCHistogramme& histogramme)
{
    const std::vector<sStatsInfoErreur>& repartition =
        &histogramme == monHistogrammeSecondaire ? maRepartitionSecondaire : maRepartitionPrincipale;
    const std::int64_t barre = histogramme.clickedBar();
    // A click outside the bars, or an index left from a longer distribution, is ignored.
    if (barre < 0 || barre >= static_cast<std::int64_t>(repartition.size())) return;
    // Copied out now, because transmetsClicPrisme refreshes the panel and so empties the vector
    // this reference points to.
    const auto prisme = static_cast<std::uint16_t>(repartition[static_cast<std::size_t>(barre)].prisme);
    monPrismeCourant = EstSousPrisme(monPrismeCourant, prisme) ? DonnePrismeParent(prisme) : prisme;
    transmetsClicPrisme();
}

// Goes to the root of the chosen kind, dropping whatever sub-class was current.
void StatistiquesErreursView::clicSurBoutonTypeDetect(int segment)
{
    monPrismeCourant = segment != 0 ? kPrismeAlertes : kPrismeErreurs;
    transmetsClicPrisme();
}

void StatistiquesErreursView::transmetsClicPrisme()
{
    // The modifier keys of the click that led here, when a press or a
    // release of the mouse did (a page's message brings none).
    bool commande = false;
    bool option = false;
    bool majuscule = false;
    // The panel may be in no window, and the window may have no current event; the three keys then
    // stay false.
    const plat::ui::Fenetre* fenetre = FenetreDeVue();
    if (const plat::ui::Fenetre::EvenementClic* e = fenetre != nullptr ? fenetre->EvenementCourant() : nullptr) {
        commande = e->AvecCommande();
        option = e->AvecOption();
        majuscule = e->AvecMajuscule();
    }
    // The controller hears of the class before the panel asks it for the distributions.
    if (monCtrlCorrecteur != nullptr)
        monCtrlCorrecteur->ClicSurPrisme(monPrismeCourant, commande, option, majuscule, false);
    rafraichirAffichage();
}

// Unlike a click, this redraws without calling ClicSurPrisme, so a class set from outside is not
// sent back as a user's choice.
void StatistiquesErreursView::affichePrismeRepartition(std::uint16_t prisme)
{
    monPrismeCourant = prisme;
    rafraichirAffichage();
}

void StatistiquesErreursView::panneauEstAffichay()
{
    if (monCtrlCorrecteur != nullptr) monCtrlCorrecteur->MontrePrisme(monPrismeCourant, false);
    PanneauDetails::panneauEstAffichay();
}

void StatistiquesErreursView::setCtrlCorrecteur(CtrlCorrecteur* ctrl)
{
    // The base method comes first, since the refresh below works through the base's controller
    // pointer.
    PanneauDetails::setCtrlCorrecteur(ctrl);
    if (mesWebViewsPrets && ctrl != nullptr) rafraichirAffichage();
}
