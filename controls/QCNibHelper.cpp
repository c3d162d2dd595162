/*
 * Loads an interface window, lists its top-level views and picks the main one by class. The window
 * owns the views; the helper holds plain pointers that last as long as the window keeps them.
 */
#include "controls/QCNibHelper.h"

#include <algorithm>

#include "platform/sys/Journal.h"
#include "platform/ui/RegistreInterfaces.h"

std::unique_ptr<QCNibHelper> QCNibHelper::initAvecNomNib(const std::string& nomNib,
                                                         std::shared_ptr<const plat::Paquet> bundle, std::any owner,
                                                         ClasseVue classeVue)
{
    auto fenetre = plat::ui::RegistreInterfaces::Charge(nomNib, owner);
    if (!fenetre) return nullptr;
    std::unique_ptr<QCNibHelper> h(new QCNibHelper);
    h->nomNib_ = nomNib;
    h->bundle_ = std::move(bundle);
    h->owner_ = std::move(owner);
    h->classeVue_ = std::move(classeVue);
    h->fenetre_ = std::move(fenetre);
    for (const auto& v : h->fenetre_->VueContenu().SousVues()) h->objetsRacine_.push_back(v.get());
    if (h->classeVue_.EstDonnee()) {
        // No early exit, so the last matching view wins.
        for (auto* v : h->objetsRacine_)
            if (h->classeVue_.estInstance(*v)) h->vuePrincipale_ = v;
        if (!h->vuePrincipale_)
            plat::JournalF("QCNibHelper", "Impossible de trouver une instance de %s dans le nib.\n",
                           h->classeVue_.nom.c_str());
    }
    return h;
}

std::unique_ptr<QCNibHelper> QCNibHelper::Copie() const
{
    // Loads again instead of sharing views, so changes made to this helper's views are not carried
    // over.
    return initAvecNomNib(nomNib_, bundle_, owner_, classeVue_);
}

std::unique_ptr<plat::ui::Vue> QCNibHelper::DetacheVuePrincipale()
{
    if (!vuePrincipale_) return nullptr;
    auto* vue = vuePrincipale_;
    vuePrincipale_ = nullptr;
    // The pointer is dropped from the list because the caller will own the view; a second call
    // returns null.
    objetsRacine_.erase(std::remove(objetsRacine_.begin(), objetsRacine_.end(), vue), objetsRacine_.end());
    return vue->RetireDeSuperVue();
}
