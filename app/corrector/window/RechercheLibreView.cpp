/*
 * Builds the controls of the free-search panel and passes their changes to the corrector's
 * controller. The field's action stores its text in the controller, the boxes' action stores the
 * options in the settings; both then run the same search, which ends by refreshing the count. The
 * constructor must have created the controls before awakeFromNib sets the boxes from the settings.
 */
#include "app/corrector/window/RechercheLibreView.h"

#include <cstdio>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/shell/TexoSearchField.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Fenetre.h"
#include "settings/Prefs.h"

using plat::ui::Controle;
using plat::ui::EtatControle;
using plat::ui::GenreControle;
using plat::ui::Rect;

namespace {

// The prism of the free search.
constexpr std::uint16_t kPrismeRechercheLibre = 330;

}  // namespace

InspectionRechercheLibreView::InspectionRechercheLibreView(Rect cadre) : PanneauDetails(cadre)
{
    const double l = cadre.largeur;
    monChampRecherche = &AjouteNouvelle<TexoSearchField>(Rect{10, cadre.hauteur - 32, l - 20, 19});
    monChampRecherche->MetsIdentifiant("monChampRecherche");
    monChampRecherche->MetsAction([this](Controle&) { recherche(); });
    const char* titres[] = {"Mots entiers", "Respecter la casse", "Formes fléchies"};
    const char* ids[] = {"monOptionMotEntier", "monOptionSensibleALaCasse", "monOptionFlexions"};
    Controle** options[] = {&monOptionMotEntier, &monOptionSensibleALaCasse, &monOptionFlexions};
    // The three arrays run in parallel: index i gives a box its title, its identifier and the
    // member that keeps its pointer. The boxes' y is the frame's height less 58, 78 and 98.
    for (int i = 0; i < 3; ++i) {
        Controle& c =
            AjouteNouvelle<Controle>(GenreControle::Case, Rect{10, cadre.hauteur - 58 - 20.0 * i, l - 20, 18});
        c.MetsIdentifiant(ids[i]);
        c.MetsTitre(titres[i]);
        c.MetsAction([this](Controle&) { changementParametresRecherche(); });
        *options[i] = &c;
    }
    monNombreResultats = &AjouteNouvelle<Controle>(GenreControle::Etiquette, Rect{10, cadre.hauteur - 132, l - 20, 17});
    monNombreResultats->MetsIdentifiant("monNombreResultats");
}

void InspectionRechercheLibreView::awakeFromNib()
{
    const Prefs* prefs = Prefs::DonneInstance();
    auto etat = [](bool oui) { return oui ? EtatControle::Allume : EtatControle::Eteint; };
    // Without a settings instance the three boxes show as off.
    monOptionMotEntier->MetsEtat(etat(prefs != nullptr && prefs->mesReglagesPrisme.motEntier != 0));
    monOptionSensibleALaCasse->MetsEtat(etat(prefs != nullptr && prefs->mesReglagesPrisme.respecterCasse != 0));
    monOptionFlexions->MetsEtat(etat(prefs != nullptr && prefs->mesReglagesPrisme.flexions != 0));
}

void InspectionRechercheLibreView::changementParametresRecherche()
{
    // All three options are rewritten whichever box was clicked. Without settings nothing is
    // stored, but the search still runs.
    if (Prefs* prefs = Prefs::DonneInstance(); prefs != nullptr) {
        _ReglagesPrisme& r = prefs->mesReglagesPrisme;
        r.motEntier = monOptionMotEntier->Etat() == EtatControle::Allume ? 1 : 0;
        r.respecterCasse = monOptionSensibleALaCasse->Etat() == EtatControle::Allume ? 1 : 0;
        r.flexions = monOptionFlexions->Etat() == EtatControle::Allume ? 1 : 0;
        prefs->EcrisPrefs();
    }
    effectuerRecherche();
}

void InspectionRechercheLibreView::recherche()
{
    if (monCtrlCorrecteur != nullptr)
        monCtrlCorrecteur->MetsChaineRecherche(
            UniChaine(monChampRecherche->stringValue().c_str(), UniChaine::kCodageUTF8));
    effectuerRecherche();
}

void InspectionRechercheLibreView::effectuerRecherche()
{
    if (monCtrlCorrecteur == nullptr) return;
    // The text searched is the one the controller holds, not the field's: text typed since the
    // field's last action is not picked up when an option changes.
    monCtrlCorrecteur->EffectueRecherche(monCtrlCorrecteur->DonneChaineRecherche());
    rafraichirAffichage();
}

std::string InspectionRechercheLibreView::TexteResultats(long n)
{
    if (n == 0) return "Aucun résultat";
    char tampon[48];
    // The count is narrowed to int to match %d. 1 gives "1 résultat", 2 gives "2 résultats"; the
    // longest int still fits in the 48 bytes.
    std::snprintf(tampon, sizeof tampon, n == 1 ? "%d résultat" : "%d résultats", static_cast<int>(n));
    return tampon;
}

void InspectionRechercheLibreView::rafraichirAffichage()
{
    // With no controller the count is 0, so the label reads "Aucun résultat".
    const long n =
        monCtrlCorrecteur != nullptr ? monCtrlCorrecteur->DonneNbOccurrencesPrisme(kPrismeRechercheLibre) : 0;
    monNombreResultats->MetsTitre(TexteResultats(n));
    MetsBesoinAffichage();
}

void InspectionRechercheLibreView::panneauEstAffichay()
{
    if (plat::ui::Fenetre* f = FenetreDeVue(); f != nullptr) f->PrendsPremierRepondeur(monChampRecherche);
}
