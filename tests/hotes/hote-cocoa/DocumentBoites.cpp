/*
 * Wraps each text view of a window in one ControleurBoite kept as long as the document, and finds,
 * lists or focuses boxes through those same controllers.
 */
#include "tests/hotes/hote-cocoa/DocumentBoites.h"

#include "app/shell/DTextView.h"
#include "platform/ui/Fenetre.h"

namespace {

// A box given to the adapter: its controller.
struct ObjetBoite : ObjetTexteMiseEnPage {
    explicit ObjetBoite(std::shared_ptr<ControleurTexteMiseEnPage> c) : controleur(std::move(c)) {}
    std::shared_ptr<ControleurTexteMiseEnPage> commeControleur() override { return controleur; }
    std::shared_ptr<ControleurTexteMiseEnPage> controleur;
};

}  // namespace

DocumentBoites::DocumentBoites(plat::ui::Fenetre& fenetre, const std::vector<DTextView*>& vues) : maFenetre(fenetre)
{
    // Null views are skipped, so a box's place can differ from its view's index in vues.
    for (DTextView* v : vues)
        if (v != nullptr) mesBoites.push_back(std::make_shared<ControleurBoite>(*v));
}

bool DocumentBoites::canevasEnFenetre()
{
    // The empty test comes first, since front() needs at least one box.
    return !mesBoites.empty() && maFenetre.EstVisible() && mesBoites.front()->Vue().FenetreDeVue() == &maFenetre;
}

void DocumentBoites::amenePremierPlan()
{
    maFenetre.OrdonneDevant();
    maFenetre.DevientCle();
}

std::shared_ptr<ControleurTexteMiseEnPage> DocumentBoites::controleurDuRepondeur()
{
    plat::ui::Vue* repondeur = maFenetre.PremierRepondeur();
    for (const auto& b : mesBoites)
        if (&b->Vue() == repondeur && b->Vue().LongueurSelection() > 0) return b;
    // Reached too when the focused box holds only a caret, which makes repondeurDeSelection false.
    return nullptr;
}

std::vector<std::shared_ptr<ObjetTexteMiseEnPage>> DocumentBoites::toutesLesBoites()
{
    std::vector<std::shared_ptr<ObjetTexteMiseEnPage>> objets;
    // The wrappers are new on each call but share the controllers, whose pointers rendCibleEdition
    // compares.
    for (const auto& b : mesBoites) objets.push_back(std::make_shared<ObjetBoite>(b));
    return objets;
}

void DocumentBoites::rendCibleEdition(const std::shared_ptr<ControleurTexteMiseEnPage>& texte,
                                      const std::shared_ptr<ControleurTableMiseEnPage>&, std::int32_t)
{
    // A controller that is none of these boxes leaves the first responder as it was.
    for (const auto& b : mesBoites)
        if (b == texte) maFenetre.PrendsPremierRepondeur(&b->Vue());
}
