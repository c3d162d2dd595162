/*
 * Saves a history entry as a plain run of values and rebuilds it, so reads must match writes in
 * kind and order. Archive puts the class name first, then leaves the rest to the virtual
 * encodeWithCoder. Desarchive uses that name to pick the class to create, whose initWithCoder
 * consumes what follows.
 */
#include "guides/window/GuideWebHistoryItem.h"

#include "guides/window/ArticleGuideWebHistoryItem.h"
#include "guides/window/RegleRechercheWebHistoryItem.h"
#include "guides/window/ResultatsRechercheWebHistoryItem.h"

namespace {

constexpr const char* kClasseTableau = "NSArray";

}  // namespace

GuideWebHistoryItem::GuideWebHistoryItem(std::string url, std::string titre)
    : ElementHistoriqueWeb(std::move(url), std::move(titre))
{}

std::unique_ptr<plat::web::ElementHistoriqueWeb> GuideWebHistoryItem::Copie() const
{
    // Builds exactly this class: a derived class has to override Copie to keep its own type and
    // members.
    return std::make_unique<GuideWebHistoryItem>(*this);
}

const char* GuideWebHistoryItem::NomClasse() const
{
    return "GuideWebHistoryItem";
}

void GuideWebHistoryItem::Archive(plat::ArchiveSequentielle& a) const
{
    a.EcrisObjet(NomClasse());
    encodeWithCoder(a);
}

void GuideWebHistoryItem::encodeWithCoder(plat::ArchiveSequentielle& a) const
{
    a.EcrisReel(positionScroll_.x);
    a.EcrisReel(positionScroll_.y);
    a.EcrisObjet(kClasseTableau);
    // The count precedes the states because nothing marks their end: {0, 2, 1} is written as 3, 0,
    // 2, 1.
    a.EcrisEntier(static_cast<std::int64_t>(listeEtatsTriangleArticle_.size()));
    for (int etat : listeEtatsTriangleArticle_) a.EcrisEntier(etat);
}

bool GuideWebHistoryItem::initWithCoder(plat::LectureArchiveSequentielle& l)
{
    const auto x = l.LisReel();
    const auto y = l.LisReel();
    if (!x || !y || !l.LisObjet(kClasseTableau)) return false;
    positionScroll_ = {*x, *y};
    const auto nb = l.LisEntier();
    // The scroll position is already replaced at this point, so a false return leaves the item
    // half filled; Desarchive then drops it.
    if (!nb || *nb < 0) return false;
    listeEtatsTriangleArticle_.clear();
    for (std::int64_t i = 0; i < *nb; ++i) {
        const auto etat = l.LisEntier();
        // A state outside 0 to 2 is read as a closed chapter.
        if (!etat) return false;
        listeEtatsTriangleArticle_.push_back(*etat >= 0 && *etat <= 2 ? static_cast<int>(*etat) : 2);
    }
    return true;
}

std::shared_ptr<GuideWebHistoryItem> GuideWebHistoryItem::Desarchive(plat::LectureArchiveSequentielle& l)
{
    const auto classe = l.LisNomObjet();
    if (!classe) return nullptr;
    std::shared_ptr<GuideWebHistoryItem> item;
    if (*classe == "GuideWebHistoryItem")
        item = std::make_shared<GuideWebHistoryItem>();
    else if (*classe == "ArticleGuideWebHistoryItem")
        item = std::make_shared<ArticleGuideWebHistoryItem>();
    else if (*classe == "RegleRechercheWebHistoryItem")
        item = std::make_shared<RegleRechercheWebHistoryItem>();
    else if (*classe == "ResultatsRechercheWebHistoryItem")
        item = std::make_shared<ResultatsRechercheWebHistoryItem>();
    // An unknown class name leaves item null and stops here, before anything after the name is
    // read.
    if (!item || !item->initWithCoder(l) || l.EnEchec()) return nullptr;
    return item;
}
