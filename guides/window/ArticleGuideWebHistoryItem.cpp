/*
 * Extends the guides' history item with a rule number and a highlighted text, keeping copy, class
 * name and archive in step with them. Reading must take the values in the order in which writing
 * puts them.
 */
#include "guides/window/ArticleGuideWebHistoryItem.h"

ArticleGuideWebHistoryItem::ArticleGuideWebHistoryItem(std::string url, std::string titre, int noRegle)
    : GuideWebHistoryItem(std::move(url), std::move(titre)), noRegle_(noRegle)
{}

std::unique_ptr<plat::web::ElementHistoriqueWeb> ArticleGuideWebHistoryItem::Copie() const
{
    return std::make_unique<ArticleGuideWebHistoryItem>(*this);
}

const char* ArticleGuideWebHistoryItem::NomClasse() const
{
    return "ArticleGuideWebHistoryItem";
}

void ArticleGuideWebHistoryItem::encodeWithCoder(plat::ArchiveSequentielle& a) const
{
    GuideWebHistoryItem::encodeWithCoder(a);
    a.EcrisEntier(noRegle_);
    a.EcrisChaine(chaineASurligner_);
}

bool ArticleGuideWebHistoryItem::initWithCoder(plat::LectureArchiveSequentielle& l)
{
    // Both own values are read before either is stored, so a failed read leaves these two fields
    // as they were, though the base may already have changed.
    if (!GuideWebHistoryItem::initWithCoder(l)) return false;
    const auto no = l.LisEntier();
    auto chaine = l.LisChaine();
    if (!no || !chaine) return false;
    noRegle_ = static_cast<int>(*no);
    chaineASurligner_ = std::move(*chaine);
    return true;
}
