#pragma once
// The base of every model object (window, view, control, menu and item, text
// storage, table, web view): a role, an identifier and an optional peer that
// is told each change.

#include <memory>
#include <string>

#include "platform/ui/EvenementPair.h"
#include "platform/ui/Pair.h"

namespace plat::ui {

class ObjetUI {
public:
    explicit ObjetUI(std::string role);
    virtual ~ObjetUI();
    ObjetUI(const ObjetUI&) = delete;
    ObjetUI& operator=(const ObjetUI&) = delete;

    const std::string& Role() const { return role_; }
    const std::string& Identifiant() const { return identifiant_; }
    void MetsIdentifiant(std::string identifiant);

    Pair* PairCourant() const { return pair_.get(); }
    // Gives the object a peer of its own (null makes it headless).
    void MetsPair(std::unique_ptr<Pair> pair) { pair_ = std::move(pair); }

protected:
    // Tells the peer, when there is one.
    void Signale(const EvenementPair& e) const
    {
        if (pair_) pair_->Change(*this, e);
    }
    void SignalePropriete(const char* cle, std::string valeur) const
    {
        if (pair_) pair_->Change(*this, EvenementPair{GenreEvenement::Propriete, cle, std::move(valeur)});
    }
    // The same when the value's text is made only for a peer.
    template <class F>
    void SignaleProprieteCalculee(const char* cle, F&& valeur) const
    {
        if (pair_) pair_->Change(*this, EvenementPair{GenreEvenement::Propriete, cle, valeur()});
    }

private:
    std::string role_;
    std::string identifiant_;
    std::unique_ptr<Pair> pair_;
};

}  // namespace plat::ui
