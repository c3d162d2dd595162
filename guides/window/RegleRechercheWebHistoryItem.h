#pragma once
// The history item of an article opened from a search result: the result
// (shared with the results list and the item's copies) gives its title and
// its rule number. Archives its base's values, then the result object
// (which archives nothing: a decoded item answers the rule of a plain
// result).

#include <memory>

#include "guides/window/ArticleGuideWebHistoryItem.h"
#include "guides/window/ItemResultatRechercheGuide.h"

class RegleRechercheWebHistoryItem : public ArticleGuideWebHistoryItem {
public:
    RegleRechercheWebHistoryItem() = default;
    // The URL, the result's article title and rule number.
    RegleRechercheWebHistoryItem(std::string url, std::shared_ptr<ItemResultatRechercheGuide> resultat);

    void metsResultat(std::shared_ptr<ItemResultatRechercheGuide> r) { monResultat = std::move(r); }
    const std::shared_ptr<ItemResultatRechercheGuide>& resultat() const { return monResultat; }
    // The result's rule number (the stored one is not asked); 0 without a
    // result.
    int noRegle() const override;

    std::unique_ptr<plat::web::ElementHistoriqueWeb> Copie() const override;
    const char* NomClasse() const override;

protected:
    void encodeWithCoder(plat::ArchiveSequentielle& a) const override;
    bool initWithCoder(plat::LectureArchiveSequentielle& l) override;

private:
    std::shared_ptr<ItemResultatRechercheGuide> monResultat;
};
