#pragma once
// The history item of an article of the guides: its rule number and the
// text highlighted in it. Archives its base's values, the rule number, then
// the text to highlight.

#include "guides/window/GuideWebHistoryItem.h"

class ArticleGuideWebHistoryItem : public GuideWebHistoryItem {
public:
    ArticleGuideWebHistoryItem() = default;
    ArticleGuideWebHistoryItem(std::string url, std::string titre, int noRegle);

    void metsNoRegle(int no) { noRegle_ = no; }
    virtual int noRegle() const { return noRegle_; }
    void metsChaineASurligner(std::string s) { chaineASurligner_ = std::move(s); }
    const std::string& chaineASurligner() const { return chaineASurligner_; }

    std::unique_ptr<plat::web::ElementHistoriqueWeb> Copie() const override;
    const char* NomClasse() const override;

protected:
    void encodeWithCoder(plat::ArchiveSequentielle& a) const override;
    bool initWithCoder(plat::LectureArchiveSequentielle& l) override;

private:
    int noRegle_ = 0;
    std::string chaineASurligner_;
};
