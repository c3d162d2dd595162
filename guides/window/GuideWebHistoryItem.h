#pragma once
// A history item of the guides window: the web history item with the scroll
// position of its page and the disclosure states of the outline when it was
// left. Archived without keys: the class name, the scroll point, then the
// disclosure states (Archive / Desarchive); decoding starts from a plain
// item (no URL, no title).

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/ArchiveSequentielle.h"
#include "platform/foundation/LectureArchiveSequentielle.h"
#include "platform/ui/Geometrie.h"
#include "platform/web/ElementHistoriqueWeb.h"

class GuideWebHistoryItem : public plat::web::ElementHistoriqueWeb {
public:
    GuideWebHistoryItem() = default;
    // The URL, the title, the current time as last visit, a zero scroll.
    GuideWebHistoryItem(std::string url, std::string titre);

    void metsPosititonScroll(plat::ui::Point p) { positionScroll_ = p; }
    plat::ui::Point positionScroll() const { return positionScroll_; }
    // One state per outline row, in row order: 0 article, 1 open chapter,
    // 2 closed chapter.
    void metsEtatsTriangleArticle(std::vector<int> etats) { listeEtatsTriangleArticle_ = std::move(etats); }
    const std::vector<int>& etatsTriangleArticle() const { return listeEtatsTriangleArticle_; }

    std::unique_ptr<plat::web::ElementHistoriqueWeb> Copie() const override;

    // The class name that opens the item's archive.
    virtual const char* NomClasse() const;
    // Writes the class name, then what each class archives, base first.
    void Archive(plat::ArchiveSequentielle& a) const;
    // An item of the archived class read back; null when the data hold no
    // item of these classes or end short.
    static std::shared_ptr<GuideWebHistoryItem> Desarchive(plat::LectureArchiveSequentielle& l);

protected:
    virtual void encodeWithCoder(plat::ArchiveSequentielle& a) const;
    virtual bool initWithCoder(plat::LectureArchiveSequentielle& l);

private:
    plat::ui::Point positionScroll_{};
    std::vector<int> listeEtatsTriangleArticle_;
};
