#pragma once
// The statistics panel of the word categories: a pie of the five main
// categories (proper and common nouns, adjectives, verbs, adverbs), or of
// all twelve, and its legend in a page whose "tarte" object switches
// between the two and selects a slice.

#include <memory>

#include "app/corrector/window/PanneauStatsTarte.h"

class TarteProxy;

class StatistiquesCategoriesView : public PanneauStatsTarte {
public:
    explicit StatistiquesCategoriesView(plat::ui::Rect cadre = {});
    ~StatistiquesCategoriesView() override;

    static const char* preteNomNib() { return "StatistiquesCategories"; }
    static constexpr const char* kPage = "StatistiquesCategories";
    void awakeFromNib();

    void afficherToutesLesCategories();
    void cacherLesCategoriesRares();
    bool afficheToutesLesCategories() const { return monAfficherToutesLesCategories; }
    TarteProxy* proxy() const { return monProxy.get(); }

protected:
    void donneStats(sStatsTarte& tarte) const override;
    void choisisPointe(std::int64_t index) override;
    bool estCategories() const override { return true; }
    bool afficheTout() const override { return monAfficherToutesLesCategories; }

private:
    bool monAfficherToutesLesCategories = false;
    std::unique_ptr<TarteProxy> monProxy;
};
