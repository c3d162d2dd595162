/*
 * Keeps a list of search results as a history entry and archives it. A new item gets its own data
 * URL, a title and a visit time; a copy shares the first with the original. Encoding and decoding
 * mirror each other: base values, counted rows, then counted sort descriptors, so a change of
 * order on one side must be made on the other.
 */
#include "guides/window/ResultatsRechercheWebHistoryItem.h"

#include "platform/foundation/Paquet.h"

namespace {

// These names are written into the archive and checked on reading; changing one makes existing
// archives fail to decode.
constexpr const char* kClasseTableau = "NSArray";
constexpr const char* kClasseResultat = "ItemResultatRechercheGuide";
constexpr const char* kClasseTri = "NSSortDescriptor";

}  // namespace

ResultatsRechercheWebHistoryItem::ResultatsRechercheWebHistoryItem(Resultats resultats, std::vector<TriResultats> tris,
                                                                   std::string vedette)
    : mesResultats(std::move(resultats)),
      mesTris(std::move(tris)),
      maVedette(std::move(vedette)),
      mesDonnees(plat::web::URLDonneesUnique::Nouvelle())
{
    MetsURL(mesDonnees->URL());
    // An empty list, or a null last row, gives a title with nothing between the guillemets.
    MetsTitre(
        TitrePour(mesResultats.empty() || !mesResultats.back() ? std::string() : mesResultats.back()->vedetteTapay()));
    MetsDerniereVisite(Maintenant());
}

std::string ResultatsRechercheWebHistoryItem::TitrePour(const std::string& vedette)
{
    const plat::Paquet& paquet = plat::Paquet::Principal();
    // The second argument of the guillemet strings carries a no-break space on the inner side,
    // which keeps the headword on the same line as its marks.
    return paquet.ChaineLocalisee("Recherche : ", "Recherche : ") +
           paquet.ChaineLocalisee("<guil ouvr>", "\u00AB\u00A0") + vedette +
           paquet.ChaineLocalisee("<guil ferm>", "\u00A0\u00BB");
}

std::unique_ptr<plat::web::ElementHistoriqueWeb> ResultatsRechercheWebHistoryItem::Copie() const
{
    // The copy shares the rows, the sort order and the data URL; the
    // headword stays with the original.
    auto copie = std::make_unique<ResultatsRechercheWebHistoryItem>(*this);
    copie->maVedette.clear();
    return copie;
}

const char* ResultatsRechercheWebHistoryItem::NomClasse() const
{
    return "ResultatsRechercheWebHistoryItem";
}

void ResultatsRechercheWebHistoryItem::encodeWithCoder(plat::ArchiveSequentielle& a) const
{
    GuideWebHistoryItem::encodeWithCoder(a);
    a.EcrisObjet(kClasseTableau);
    a.EcrisEntier(static_cast<std::int64_t>(mesResultats.size()));
    // A row is only a class mark without values, so the count and the marks are all that is kept
    // of the list.
    for (size_t i = 0; i < mesResultats.size(); ++i) a.EcrisObjet(kClasseResultat);
    a.EcrisObjet(kClasseTableau);
    a.EcrisEntier(static_cast<std::int64_t>(mesTris.size()));
    for (const TriResultats& tri : mesTris) {
        a.EcrisObjet(kClasseTri);
        a.EcrisChaine(tri.cle);
        a.EcrisEntier(tri.ascendant ? 1 : 0);
    }
}

bool ResultatsRechercheWebHistoryItem::initWithCoder(plat::LectureArchiveSequentielle& l)
{
    if (!GuideWebHistoryItem::initWithCoder(l) || !l.LisObjet(kClasseTableau)) return false;
    const auto nbResultats = l.LisEntier();
    // A missing or negative count refuses the archive; zero is a valid empty list.
    if (!nbResultats || *nbResultats < 0) return false;
    // Rows and descriptors are gathered in locals and moved into the item at the end. A failure
    // midway leaves the item's own lists as they were, though the base values have already been
    // read.
    Resultats resultats;
    for (std::int64_t i = 0; i < *nbResultats; ++i) {
        if (!l.LisObjet(kClasseResultat)) return false;
        resultats.push_back(std::make_shared<ItemResultatRechercheGuide>());
    }
    if (!l.LisObjet(kClasseTableau)) return false;
    const auto nbTris = l.LisEntier();
    if (!nbTris || *nbTris < 0) return false;
    std::vector<TriResultats> tris;
    for (std::int64_t i = 0; i < *nbTris; ++i) {
        if (!l.LisObjet(kClasseTri)) return false;
        auto cle = l.LisChaine();
        const auto ascendant = l.LisEntier();
        if (!cle || !ascendant) return false;
        tris.push_back({std::move(*cle), *ascendant != 0});
    }
    mesResultats = std::move(resultats);
    mesTris = std::move(tris);
    return true;
}
