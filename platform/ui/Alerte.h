#pragma once
// The alert model: a panel with a style, a message, an information text,
// buttons (the first added is the rightmost), the Return and Escape buttons,
// an optional suppression box and an accessory view. It is answered through
// a modal run (a nested loop through the run loop's modal driver) or as a
// sheet on a parent, with a completion. The answer is the position of the
// button clicked (0 for the first added), -1 when none.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Controle.h"
#include "platform/ui/Fenetre.h"

namespace plat::ui {

enum class StyleAlerte { Avertissement, Information, Critique };

class Alerte : public Fenetre {
public:
    // The test hook: called inside every modal run or sheet of an alert,
    // once it is on screen; it answers by clicking a button (or pressing a
    // key). When none is installed, or it answers nothing, the Return button
    // (the first one when none has Return) is clicked.
    using Repondeur = std::function<void(Alerte&)>;
    static Repondeur MetsRepondeur(Repondeur r);

    Alerte();
    ~Alerte() override;

    StyleAlerte Style() const { return style_; }
    void MetsStyle(StyleAlerte s);
    const std::string& Message() const { return message_->Titre(); }
    void MetsMessage(std::string texte);
    const std::string& Information() const { return information_->Titre(); }
    void MetsInformation(std::string texte);

    // Adds a button on the left of the others (the first gets Return).
    Controle& AjouteBouton(std::string titre);
    const std::vector<Controle*>& Boutons() const { return boutons_; }
    // The position of a button; -1.
    int PositionDe(const Controle* c) const;

    // The button that Escape presses when no button has Escape as its key
    // equivalent (a single button may be both the Return and the Escape one).
    void MetsBoutonEchappement(Controle* bouton) { echappement_ = bouton; }
    bool Touche(const std::string& touche) override;

    // The suppression box ("do not show again"), hidden until shown.
    void MontreCaseSuppression(bool oui, std::string titre = {});
    bool CaseSuppressionMontree() const { return !caseSuppression_->EstCachee(); }
    Controle& CaseSuppression() { return *caseSuppression_; }
    // A view of the caller's below the texts (owned).
    Vue& MetsVueAccessoire(std::unique_ptr<Vue> vue);

    // Runs the alert modally; the position of the button clicked.
    long LanceModalAlerte();
    // Shows the alert as a sheet on a parent; the completion gets the
    // position of the button clicked.
    void CommenceFeuilleAlerte(Fenetre& parent, std::function<void(long)> completion);

    // Lays the panel out for its texts and buttons; done again when it is
    // shown, since a button's title may change after it is added.
    void Dispose();

private:
    void Repond();
    void Clic(Controle& bouton);

    StyleAlerte style_ = StyleAlerte::Avertissement;
    Controle* message_;
    Controle* information_;
    Controle* caseSuppression_;
    Vue* accessoire_ = nullptr;
    Controle* echappement_ = nullptr;
    std::vector<Controle*> boutons_;
    bool enFeuille_ = false;
    bool repondue_ = false;
    // Work posted to the loop answers only while the alert lives.
    std::shared_ptr<bool> vivante_ = std::make_shared<bool>(true);
};

}  // namespace plat::ui
