/*
 * Moves details panels in and out of the sliding container and finds the prisms that previous and
 * next lead to. A panel's view is borrowed from its LazyPanneau while it is shown: setPanneau
 * takes it, wraps it, gives the wrapper to the container and returns the views of the replaced
 * wrapper to their holders. The previous and next actions do not call setPanneau themselves; they
 * set the slide direction around the selection of a tree item, and a setPanneau call made during
 * that selection picks the animation from it. Cherche serves the buttons, the menu items and both
 * actions, so they agree on what can be reached.
 */
#include "app/corrector/window/PanneauDetailsView.h"

#include "app/corrector/window/ArborescenceDesPrismes.h"
#include "app/corrector/window/ItemPrisme.h"
#include "app/corrector/window/LazyPanneau.h"
#include "app/corrector/window/PanneauDetails.h"
#include "app/corrector/window/PanneauxDetails.h"
#include "controls/Couleurs.h"
#include "controls/FonctionsExportees.h"
#include "controls/QCAnimationDePanneauGlissant.h"
#include "controls/QCConteneurDePanneauxGlissants.h"
#include "controls/QCPanneauGlissant.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Controle.h"
#include "platform/ui/VueTable.h"

using plat::ui::Rect;
using plat::ui::Vue;

PanneauDetailsView::PanneauDetailsView(Rect cadre) : Vue(cadre, "panneau") {}

PanneauDetailsView::~PanneauDetailsView() = default;

void PanneauDetailsView::awakeFromNib()
{
    // A header already built makes a second call do nothing.
    if (titreDetailsView == nullptr || monEnTete != nullptr) return;
    const Rect& t = titreDetailsView->Cadre();
    auto enTete = std::make_unique<Vue>(Rect{t.x, t.y, titreDetailsView->Limites().largeur, t.hauteur}, "en-tete");
    enTete->MetsIdentifiant("enTeteDetails");
    Vue* parent = titreDetailsView->SuperVue() != nullptr ? titreDetailsView->SuperVue() : this;
    // The parent view owns the header; monEnTete only points to it.
    monEnTete = &parent->AjouteSousVue(std::move(enTete));
    for (Vue* v : {dragViewBis, static_cast<Vue*>(monBoutonPrecedent), static_cast<Vue*>(monBoutonSuivant),
                   static_cast<Vue*>(monBoutonRetour)})
        if (v != nullptr) ChangeSuperview(*v, *monEnTete);
}

void PanneauDetailsView::setPanneauxDetails(std::unique_ptr<PanneauxDetails> p)
{
    mesPanneauxDetails = std::move(p);
}

void PanneauDetailsView::setPrisme(ItemPrisme* item)
{
    if (item == monPrisme.get()) return;
    ItemPrisme* parent = item != nullptr ? item->parent() : nullptr;
    // The shared pointer comes from the parent's children, so an item without a parent leaves
    // monPrisme null, and Cherche then finds nothing.
    monPrisme = parent != nullptr ? parent->partageEnfant(parent->indexOfChild(item)) : nullptr;
}

void PanneauDetailsView::setPanneau(PanneauDetails* panneau, const std::string& titre, ItemPrisme* item)
{
    if (panneau == nullptr || monConteneurPanneau == nullptr) return;
    monPanneau = panneau;
    setPrisme(item);

    // Stays null in mode 0, which gives a change without a slide.
    std::unique_ptr<QCAnimationDePanneauxGlissants> animation;
    if (monModeDeChangementDePanneau == 1)
        animation = QCAnimationDePanneauGlissantVersLeHaut::animationPanneau();
    else if (monModeDeChangementDePanneau == 2)
        animation = QCAnimationDePanneauGlissantVersLeBas::animationPanneau();

    if (monTitrePanneau != nullptr) monTitrePanneau->MetsTitre(titre);
    if (monBoutonPrisme != nullptr && item != nullptr) {
        const char* icone = item->iconePrismeGrand(true);
        monBoutonPrisme->MetsNomImage(icone != nullptr ? icone : "");
    }

    // The panel's view: from its holder, or out of the wrapper that shows it.
    LazyPanneau* detenteur = mesPanneauxDetails != nullptr ? mesPanneauxDetails->detenteurDe(panneau) : nullptr;
    std::unique_ptr<Vue> vue = detenteur != nullptr ? detenteur->prendsVue() : nullptr;
    // A panel that is on show may have no view left in its holder; it is then pulled out of its
    // current wrapper.
    if (vue == nullptr && panneau->SuperVue() != nullptr) vue = panneau->RetireDeSuperVue();
    if (vue == nullptr) return;

    const Rect& b = monConteneurPanneau->Limites();
    auto enveloppe = std::make_unique<QCPanneauGlissant>(Rect{0, 0, b.largeur, b.hauteur}, "panneau-enveloppe");
    // Read before MetsCadre overwrites the frame, because the panel lays out its contents from the
    // size it had before.
    const plat::ui::Taille tailleAvant{vue->Cadre().largeur, vue->Cadre().hauteur};
    vue->MetsCadre(Rect{0, 0, b.largeur, b.hauteur});
    if (auto* p = dynamic_cast<PanneauDetails*>(vue.get())) p->resizeWithOldSuperviewSize(tailleAvant);
    enveloppe->AjouteSousVue(std::move(vue));
    std::unique_ptr<Vue> ancienne = monConteneurPanneau->afficherPanneau(std::move(enveloppe), animation.get());
    // The panels of the replaced wrapper go back to their holders.
    if (ancienne != nullptr && mesPanneauxDetails != nullptr) {
        // RetireDeSuperVue shortens the list, so the loop takes the last view until none is left
        // instead of walking an index. A view that no holder claims is destroyed at the end of its
        // turn.
        while (!ancienne->SousVues().empty()) {
            std::unique_ptr<Vue> v = ancienne->SousVues().back()->RetireDeSuperVue();
            if (LazyPanneau* l = mesPanneauxDetails->detenteurDe(dynamic_cast<PanneauDetails*>(v.get())); l != nullptr)
                l->rendsVue(std::move(v));
        }
    }
    rafraichirAffichage();
}

void PanneauDetailsView::rafraichirAffichage()
{
    if (monPanneau != nullptr) monPanneau->rafraichirAffichage();
    if (monConteneurPanneau != nullptr) monConteneurPanneau->MetsBesoinAffichage();
}

void PanneauDetailsView::ajustePrecedentSuivant()
{
    if (monBoutonPrecedent != nullptr) monBoutonPrecedent->MetsActif(prismePanneauDetailsPrecedent() != nullptr);
    if (monBoutonSuivant != nullptr) monBoutonSuivant->MetsActif(prismePanneauDetailsSuivant() != nullptr);
}

bool PanneauDetailsView::EstVisible(ItemPrisme* item) const
{
    // Checks the ancestors but not the root, which is the one without a parent. For root > A > B >
    // item, B and A must both be expanded. Without a tree, only the root and its direct children
    // count as visible.
    for (ItemPrisme* a = item->parent(); a != nullptr && a->parent() != nullptr; a = a->parent())
        if (monArbrePrisme == nullptr || !monArbrePrisme->EstDeveloppe(a)) return false;
    return true;
}

ItemPrisme* PanneauDetailsView::Cherche(bool suivant) const
{
    if (monPrisme == nullptr || mesPanneauxDetails == nullptr) return nullptr;
    ItemPrisme* item = monPrisme.get();
    while (true) {
        item = suivant ? item->prismeSuivant() : item->prismePrecedent();
        if (item == nullptr) return nullptr;
        // Prisms without a panel or under a collapsed ancestor are stepped over, and the walk goes
        // on in the same direction until the tree has no more items.
        if (mesPanneauxDetails->existePanneauDetailsAvecNoPrisme(item->noPrisme()) && EstVisible(item)) return item;
    }
}

ItemPrisme* PanneauDetailsView::prismePanneauDetailsPrecedent() const
{
    return Cherche(false);
}

ItemPrisme* PanneauDetailsView::prismePanneauDetailsSuivant() const
{
    return Cherche(true);
}

void PanneauDetailsView::afficherPanneauDetailsPrecedent()
{
    // The direction holds only while the item is being selected. It goes back to 0 at the end,
    // even when nothing was found, so that other panel changes do not slide.
    monModeDeChangementDePanneau = 2;
    if (ItemPrisme* item = prismePanneauDetailsPrecedent(); item != nullptr) {
        if (monArbrePrisme != nullptr) monArbrePrisme->DeselectionneTout();
        item->selectionne();
    }
    monModeDeChangementDePanneau = 0;
}

void PanneauDetailsView::afficherPanneauDetailsSuivant()
{
    monModeDeChangementDePanneau = 1;
    if (ItemPrisme* item = prismePanneauDetailsSuivant(); item != nullptr) {
        if (monArbrePrisme != nullptr) monArbrePrisme->DeselectionneTout();
        item->selectionne();
    }
    monModeDeChangementDePanneau = 0;
}

bool PanneauDetailsView::validateMenuItem(const std::string& action) const
{
    if (action == "afficherPanneauDetailsPrecedent:") return prismePanneauDetailsPrecedent() != nullptr;
    if (action == "afficherPanneauDetailsSuivant:") return prismePanneauDetailsSuivant() != nullptr;
    return true;
}

void PanneauDetailsView::panneauEstAffichay()
{
    // The cast gives null both when there is no panel and when the panel does not implement the
    // interface, so one test covers the two cases.
    if (auto* p = dynamic_cast<QCPanneauxGlissants*>(monPanneau); p != nullptr) p->panneauEstAffichay();
}

void PanneauDetailsView::Dessine(plat::ui::ContexteDessin& c, const Rect& rect)
{
    c.Remplis(plat::ui::Chemin::Rectangle(rect), couleurFondListe());
}
