/*
 * Ties a history entry to the search result it was opened from. The title is copied into the base
 * at construction, whereas the rule number is asked of the result at each call. The archive notes
 * only whether a result was there.
 */
#include "guides/window/RegleRechercheWebHistoryItem.h"

namespace {

constexpr const char* kClasseResultat = "ItemResultatRechercheGuide";

}  // namespace

// The base is built first and reads the result while the parameter still holds it; the move into
// the member comes after.
RegleRechercheWebHistoryItem::RegleRechercheWebHistoryItem(std::string url,
                                                           std::shared_ptr<ItemResultatRechercheGuide> resultat)
    : ArticleGuideWebHistoryItem(std::move(url), resultat ? resultat->regle() : std::string(),
                                 resultat ? resultat->noRegle() : 0),
      monResultat(std::move(resultat))
{}

int RegleRechercheWebHistoryItem::noRegle() const
{
    return monResultat ? monResultat->noRegle() : 0;
}

std::unique_ptr<plat::web::ElementHistoriqueWeb> RegleRechercheWebHistoryItem::Copie() const
{
    return std::make_unique<RegleRechercheWebHistoryItem>(*this);
}

const char* RegleRechercheWebHistoryItem::NomClasse() const
{
    return "RegleRechercheWebHistoryItem";
}

void RegleRechercheWebHistoryItem::encodeWithCoder(plat::ArchiveSequentielle& a) const
{
    ArticleGuideWebHistoryItem::encodeWithCoder(a);
    if (monResultat)
        a.EcrisObjet(kClasseResultat);
    else
        a.EcrisRien();
}

bool RegleRechercheWebHistoryItem::initWithCoder(plat::LectureArchiveSequentielle& l)
{
    if (!ArticleGuideWebHistoryItem::initWithCoder(l)) return false;
    // The nothing mark has to be tried first, since encodeWithCoder writes it in place of the
    // object when there is no result.
    if (l.LisRien()) {
        monResultat.reset();
        return true;
    }
    if (!l.LisObjet(kClasseResultat)) return false;
    // A result archives nothing: it comes back plain.
    monResultat = std::make_shared<ItemResultatRechercheGuide>();
    return true;
}
