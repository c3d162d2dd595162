/*
 * Keeps the state of a toolbar item and signals its label, image and enabled state to the peer.
 * Validation picks who decides and passes the answer to MetsActif, whose result Choisis then
 * obeys.
 */
#include "platform/ui/ElementBarreOutils.h"

#include "platform/ui/BarreOutils.h"
#include "platform/ui/Controle.h"

namespace plat::ui {

ElementBarreOutils::ElementBarreOutils(std::string identifiant, std::string role) : ObjetUI(std::move(role))
{
    MetsIdentifiant(std::move(identifiant));
}

ElementBarreOutils::~ElementBarreOutils() = default;

void ElementBarreOutils::MetsLibelle(std::string libelle)
{
    libelle_ = std::move(libelle);
    SignalePropriete("libelle", libelle_);
}

void ElementBarreOutils::MetsNomImage(std::string nom)
{
    nomImage_ = std::move(nom);
    SignalePropriete("image", nomImage_);
}

void ElementBarreOutils::MetsVue(std::shared_ptr<Vue> vue)
{
    vue_ = std::move(vue);
}

bool ElementBarreOutils::Choisis()
{
    if (!actif_ || !action_) return false;
    auto action = action_;  // the action may replace itself
    action(*this);
    return true;
}

void ElementBarreOutils::MetsActif(bool oui)
{
    // Comes before the test for an unchanged state, so that a control set as the view later, or
    // switched on its own, is still brought in line with the item.
    if (auto* controle = dynamic_cast<Controle*>(vue_.get())) controle->MetsActif(oui);
    if (actif_ == oui) return;
    actif_ = oui;
    SignalePropriete("actif", oui ? "1" : "0");
}

void ElementBarreOutils::Valide()
{
    if (vue_) return;
    if (validationCible_)
        MetsActif(validationCible_(*this));
    else if (barre_ && barre_->ValidationDelegue())
        MetsActif(barre_->ValidationDelegue()(*this));
    else
        MetsActif(true);
}

void ElementBarreOutils::RejointBarre(BarreOutils& barre)
{
    // Kept without ownership; Valide reads the delegate through it until QuitteBarre clears it.
    barre_ = &barre;
}

void ElementBarreOutils::QuitteBarre()
{
    barre_ = nullptr;
}

std::unique_ptr<ElementBarreOutils> ElementBarreOutils::Copie() const
{
    auto copie = std::make_unique<ElementBarreOutils>(Identifiant(), Role());
    copie->CopieProprietesDe(*this);
    return copie;
}

// Assigns the fields directly, so the copy signals none of them. A property added to the class has
// to be added here too, or palette copies lose it.
void ElementBarreOutils::CopieProprietesDe(const ElementBarreOutils& autre)
{
    libelle_ = autre.libelle_;
    libellePalette_ = autre.libellePalette_;
    bulle_ = autre.bulle_;
    nomImage_ = autre.nomImage_;
    vue_ = autre.vue_;
    tailleMin_ = autre.tailleMin_;
    tailleMax_ = autre.tailleMax_;
    action_ = autre.action_;
    actif_ = autre.actif_;
    validationCible_ = autre.validationCible_;
}

}  // namespace plat::ui
