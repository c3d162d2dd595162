#pragma once
// The history item of a list of search results: a unique data URL of its
// own (the page of the list, held while an item or a copy refers to it),
// the result rows, the table's sort order and the headword. Its title is
// «Recherche : « headword »», the headword typed of the last row.
// Archives its base's values, the rows, then the sort order (not the
// headword).

#include <memory>
#include <string>
#include <vector>

#include "guides/window/GuideWebHistoryItem.h"
#include "guides/window/ItemResultatRechercheGuide.h"
#include "platform/web/URLDonneesUnique.h"

// One sort descriptor of the results table: a column key and its order.
struct TriResultats {
    std::string cle;
    bool ascendant = true;
    bool operator==(const TriResultats&) const = default;
};

class ResultatsRechercheWebHistoryItem : public GuideWebHistoryItem {
public:
    using Resultats = std::vector<std::shared_ptr<ItemResultatRechercheGuide>>;

    ResultatsRechercheWebHistoryItem() = default;
    ResultatsRechercheWebHistoryItem(Resultats resultats, std::vector<TriResultats> tris, std::string vedette);

    const Resultats& resultats() const { return mesResultats; }
    void metsResultats(Resultats r) { mesResultats = std::move(r); }
    const std::vector<TriResultats>& tris() const { return mesTris; }
    void metsTris(std::vector<TriResultats> t) { mesTris = std::move(t); }
    const std::string& vedette() const { return maVedette; }
    void metsVedette(std::string v) { maVedette = std::move(v); }
    // The data URL the item serves (null for a decoded item).
    const std::shared_ptr<plat::web::URLDonneesUnique>& Donnees() const { return mesDonnees; }

    // «Recherche : « … »» for a headword.
    static std::string TitrePour(const std::string& vedette);

    std::unique_ptr<plat::web::ElementHistoriqueWeb> Copie() const override;
    const char* NomClasse() const override;

protected:
    void encodeWithCoder(plat::ArchiveSequentielle& a) const override;
    bool initWithCoder(plat::LectureArchiveSequentielle& l) override;

private:
    Resultats mesResultats;
    std::vector<TriResultats> mesTris;
    std::string maVedette;
    std::shared_ptr<plat::web::URLDonneesUnique> mesDonnees;
};
