#include "hostplugins/cocoa/TexoInterfaceTexteur.h"

#include "platform/ui/Fenetre.h"
#include "platform/ui/Vue.h"

namespace {

// Whether the view is in the tree under `racine` (compared by address, the
// tree walked from the live root only).
bool DansArbre(const plat::ui::Vue& racine, const plat::ui::Vue* vue)
{
    if (&racine == vue) return true;
    for (const auto& s : racine.SousVues())
        if (DansArbre(*s, vue)) return true;
    return false;
}

}  // namespace

DelegueInterfaceTexteur::~DelegueInterfaceTexteur() = default;

TexoInterfaceTexteur::TexoInterfaceTexteur(plat::ui::Vue* objet) : mID(objet)
{
    maFenetre = objet != nullptr ? objet->FenetreDeVue() : nullptr;
    if (maFenetre == nullptr) {
        mID = nullptr;
        return;
    }
    monObservateur = plat::CentreNotifications::ParDefaut().AjouteObservateur(
        plat::ui::Fenetre::kNotificationFenetreDetruite, maFenetre, [this](const plat::Notification&) {
            // The window goes with its views: nothing of it is read again.
            maFenetre = nullptr;
        });
}

TexoInterfaceTexteur::~TexoInterfaceTexteur()
{
    try {
        shutdown();
    } catch (...) {
    }
    OublieFenetre();
}

void TexoInterfaceTexteur::OublieFenetre()
{
    if (monObservateur != 0) plat::CentreNotifications::ParDefaut().RetireObservateur(monObservateur);
    monObservateur = 0;
    maFenetre = nullptr;
}

plat::ui::Vue* TexoInterfaceTexteur::textObj()
{
    if (mID == nullptr) return nullptr;
    if (maFenetre == nullptr || !maFenetre->EstVisible() || !DansArbre(maFenetre->VueContenu(), mID)) {
        shutdown();
        return nullptr;
    }
    return mID;
}

void TexoInterfaceTexteur::shutdown()
{
    if (mID == nullptr) return;
    const plat::ui::Vue* servi = mID;
    mID = nullptr;
    OublieFenetre();
    if (mDelegate != nullptr) mDelegate->interfaceTexteurWillShutDownForResponder(*this, servi);
}
