#pragma once
// One copy of an interface file: the window its registered function builds
// (given the owner), whose content view's subviews are the top-level
// objects, and the main view among them. A copy of a helper loads a fresh
// copy of the file, with its own views.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Paquet.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Vue.h"

class QCNibHelper {
public:
    // The class of the main view: its name (for the log) and the test of an
    // instance of it or of a subclass. An empty test asks for no main view.
    struct ClasseVue {
        std::string nom;
        std::function<bool(const plat::ui::Vue&)> estInstance;

        template <class T>
        static ClasseVue De(std::string nom)
        {
            return {std::move(nom), [](const plat::ui::Vue& v) { return dynamic_cast<const T*>(&v) != nullptr; }};
        }
        bool EstDonnee() const { return static_cast<bool>(estInstance); }
    };

    // Loads one copy of the interface file of the name (`bundle` null: the
    // main bundle) with the owner; null when the file cannot be loaded. The
    // main view is the last top-level view of the class; when the class is
    // given and no such view exists, this is logged and the helper has no
    // main view.
    static std::unique_ptr<QCNibHelper> initAvecNomNib(const std::string& nomNib,
                                                       std::shared_ptr<const plat::Paquet> bundle, std::any owner,
                                                       ClasseVue classeVue);

    // A new helper made with the same four values (null when the file can no
    // longer be loaded).
    std::unique_ptr<QCNibHelper> Copie() const;

    plat::ui::Vue* preteVuePrincipale() const { return vuePrincipale_; }
    const std::string& preteNom() const { return nomNib_; }
    const std::shared_ptr<const plat::Paquet>& preteBundle() const { return bundle_; }
    const std::any& preteOwner() const { return owner_; }
    const ClasseVue& preteClasseVue() const { return classeVue_; }

    // The top-level views, in the file's order.
    const std::vector<plat::ui::Vue*>& ObjetsRacine() const { return objetsRacine_; }
    // The window the file built (it owns the top-level views).
    plat::ui::Fenetre& FenetreNib() const { return *fenetre_; }
    // Takes the main view out of the file's window and gives it to the
    // caller (to place it elsewhere); the helper then lends no main view.
    std::unique_ptr<plat::ui::Vue> DetacheVuePrincipale();

private:
    QCNibHelper() = default;

    std::string nomNib_;
    std::shared_ptr<const plat::Paquet> bundle_;
    std::any owner_;
    ClasseVue classeVue_;
    std::unique_ptr<plat::ui::Fenetre> fenetre_;
    std::vector<plat::ui::Vue*> objetsRacine_;
    plat::ui::Vue* vuePrincipale_ = nullptr;
};
