#pragma once
// A peer that writes down every change it is told, one line each
// ("<identifier> <event>"), in a journal that its factory shares.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/FabriquePairs.h"
#include "platform/ui/Pair.h"

namespace plat::ui {

class PairEnregistreur final : public Pair {
public:
    explicit PairEnregistreur(std::shared_ptr<std::vector<std::string>> journal) : journal_(std::move(journal)) {}
    void Change(const ObjetUI& objet, const EvenementPair& evenement) override;

private:
    std::shared_ptr<std::vector<std::string>> journal_;
};

// The factory of recording peers; every peer writes into Journal().
class FabriqueEnregistreuse final : public FabriquePairs {
public:
    std::unique_ptr<Pair> CreePair(const ObjetUI& objet) override;
    const std::vector<std::string>& Journal() const { return *journal_; }
    void Vide() { journal_->clear(); }

private:
    std::shared_ptr<std::vector<std::string>> journal_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace plat::ui
