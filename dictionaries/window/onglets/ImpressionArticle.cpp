/*
 * Prints an article's web view and puts its scroll position back afterwards. imprime chooses
 * between the article and a title-only page; imprimeArticle stores the position and passes its
 * address as the print's context, which printOperationDidRun compares before it scrolls. One
 * position is held at a time, so a new print replaces it.
 */
#include "dictionaries/window/onglets/ImpressionArticle.h"

#include "app/shell/UtilitairesImpression.h"
#include "dictionaries/window/CtrlDictionnaires.h"
#include "dictionaries/window/IFenDictionnaires.h"
#include "dictionaries/window/onglets/EnTeteOuvrage.h"
#include "dictionaries/window/onglets/TextesOnglets.h"
#include "platform/ui/Fenetre.h"
#include "platform/web/VueWeb.h"

ImpressionArticle::ImpressionArticle(plat::web::VueWeb& article, const EnTeteOuvrage& titre)
    : monArticle(article), monJetonArticle(article.Jeton()), monTitre(titre)
{}

void ImpressionArticle::imprime(const plat::ui::Vue& onglet, CtrlDictionnaires* ouvrage)
{
    plat::ui::Fenetre* fenetre = onglet.FenetreDeVue();
    if (fenetre == nullptr || ouvrage == nullptr) return;
    if (ouvrage->DonneNbResultats() != 0)
        imprimeArticle(*fenetre);
    else
        UtilitairesImpression::imprimeFenetreSansContenu(*fenetre, monTitre.Titre(), true);
}

void ImpressionArticle::imprimeArticle(plat::ui::Fenetre& fenetre)
{
    if (monJetonArticle.expired()) return;
    // The point is a heap object held by a member because its address has to stay valid until the
    // callback comes.
    maPositionImpression = std::make_unique<plat::ui::Point>(plat::ui::Point{0, PositionDefilement(monArticle)});
    UtilitairesImpression::imprimeLeWebView(monArticle, fenetre, this, maPositionImpression.get());
}

void ImpressionArticle::printOperationDidRun(plat::ui::OperationImpression&, bool, void* contexte)
{
    // The context is compared as an address first, so a foreign pointer is not read.
    if (contexte == nullptr || contexte != maPositionImpression.get()) return;
    if (!monJetonArticle.expired()) DefileVers(monArticle, maPositionImpression->y);
    maPositionImpression.reset();
}

bool ImpressionArticle::peutImprimer(const plat::ui::Vue& onglet, CtrlDictionnaires* ouvrage,
                                     IFenDictionnaires* fenetre)
{
    if (ouvrage == nullptr || onglet.FenetreDeVue() == nullptr) return false;
    // A word without results still enables the command, since its title alone can be printed.
    return ouvrage->DonneNbResultats() > 0 || !ouvrage->DonneMotParDefaut().EstVide() ||
           (fenetre != nullptr && fenetre->uneNoteEstAffichee());
}

double ImpressionArticle::PositionDefilement(plat::web::VueWeb& vue)
{
    return onglets::NombreDeScript(vue.EvalueScript("window.pageYOffset"));
}

void ImpressionArticle::DefileVers(plat::web::VueWeb& vue, double y)
{
    // The fraction is cut: 120.7 scrolls to 120.
    vue.EvalueScript("window.scrollTo(0, " + std::to_string(static_cast<long>(y)) + ");");
}
