/*
 * Builds a details panel on the first request from its class's interface file, then passes
 * ownership of its view back and forth with whoever shows it. The build fills maVueTenue,
 * prendsVue empties it and rendsVue refills it, while monInstancePanneau keeps pointing at the
 * same panel.
 */
#include "app/corrector/window/LazyPanneau.h"

#include "app/corrector/window/InterfacePanneaux.h"
#include "app/corrector/window/PanneauDetails.h"
#include "controls/QCNibHelper.h"
#include "platform/sys/Journal.h"

std::unique_ptr<LazyPanneau> LazyPanneau::initAvecClassePanneau(ClassePanneau classe)
{
    return std::unique_ptr<LazyPanneau>(new LazyPanneau(std::move(classe)));
}

LazyPanneau::LazyPanneau(ClassePanneau classe) : maClassePanneau(std::move(classe)) {}

LazyPanneau::~LazyPanneau() = default;

PanneauDetails* LazyPanneau::preteInstancePanneauAvecCtrlCorrecteur(CtrlCorrecteur* ctrl, FenCorrecteurCocoa* fen,
                                                                    std::uint16_t prisme)
{
    // A build that returned null leaves this pointer unset, so the next call tries again.
    if (monInstancePanneau != nullptr) return monInstancePanneau;
    if (maClassePanneau.preteNomNib == nullptr) {
        plat::JournalF("LazyPanneau",
                       "La classe %s n'implemente pas + (NSString *)preteNomNib; impossible d'instancier le panneau.\n",
                       maClassePanneau.nom.c_str());
        return nullptr;
    }
    // The names have to be registered before the helper looks one up; a repeated call finds them
    // there already.
    interface_panneaux::Enregistre();
    std::unique_ptr<QCNibHelper> nib = QCNibHelper::initAvecNomNib(
        maClassePanneau.preteNomNib(), nullptr, {}, QCNibHelper::ClasseVue::De<PanneauDetails>("PanneauDetails"));
    if (nib == nullptr || nib->preteVuePrincipale() == nullptr) return nullptr;
    monNib = std::move(nib);
    maVueTenue = monNib->DetacheVuePrincipale();
    monInstancePanneau = dynamic_cast<PanneauDetails*>(maVueTenue.get());
    monInstancePanneau->setFenCorrecteur(fen);
    monInstancePanneau->setCtrlCorrecteur(ctrl);
    monInstancePanneau->setPrisme(prisme);
    return monInstancePanneau;
}

std::unique_ptr<plat::ui::Vue> LazyPanneau::prendsVue()
{
    return std::move(maVueTenue);
}

void LazyPanneau::rendsVue(std::unique_ptr<plat::ui::Vue> vue)
{
    // Only this holder's own panel is taken back; another view is destroyed with the parameter.
    if (vue != nullptr && vue.get() == monInstancePanneau) maVueTenue = std::move(vue);
}
