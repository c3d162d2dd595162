/*
 * Passes a page-layout request to the installed presenter, or answers false at once when there is
 * none. Montre counts the request and notes its window before either path; all of it lives in one
 * process-wide state.
 */
#include "platform/ui/PanneauMiseEnPage.h"

#include "platform/ui/InfoImpression.h"

namespace plat::ui {

namespace {

struct Etat {
    PanneauMiseEnPage::Presentateur presentateur;
    int demandes = 0;
    const Fenetre* derniere = nullptr;
};

Etat& LEtat()
{
    static auto* e = new Etat();
    return *e;
}

}  // namespace

PanneauMiseEnPage::Presentateur PanneauMiseEnPage::Installe(Presentateur p)
{
    Presentateur avant = std::move(LEtat().presentateur);
    LEtat().presentateur = std::move(p);
    return avant;
}

void PanneauMiseEnPage::Montre(InfoImpression& info, const Fenetre* fenetre, Fin fin)
{
    Etat& e = LEtat();
    ++e.demandes;
    e.derniere = fenetre;
    if (e.presentateur) {
        // A copy, since the panel may call Installe while it runs.
        const Presentateur p = e.presentateur;
        p(info, fenetre, std::move(fin));
        return;
    }
    if (fin) fin(false);
}

int PanneauMiseEnPage::NombreDemandes()
{
    return LEtat().demandes;
}

const Fenetre* PanneauMiseEnPage::DerniereFenetre()
{
    return LEtat().derniere;
}

}  // namespace plat::ui
