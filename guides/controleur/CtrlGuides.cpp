/*
 * Answers the guides window's questions by joining the guide-entry table, looked up by rule
 * number, with the guides data of the process. Names are UTF-8 on the callers' side and Mac Roman
 * in the table's keys, and are converted here. The favourites are read from the settings once, at
 * construction; a change then edits the list in memory and writes it back whole through
 * EnregistreFavoris. The rule on show is kept in monNoRegleCourante, which the window also sets,
 * and asking for that same rule gives an empty file name.
 */
#include "guides/controleur/CtrlGuides.h"

#include <algorithm>

#include "app/shell/InformationsPaquet.h"
#include "dictionaries/InterfaceAnalex.h"
#include "guides/DonneesGuides.h"
#include "guides/RechercheGuides.h"
#include "guides/TableEntreesGuides.h"
#include "settings/Prefs.h"

namespace {

// A UTF-8 name as Mac Roman bytes (the keys' encoding); empty when it holds
// a character Mac Roman cannot write.
std::string EnMacRoman(const std::string& utf8)
{
    const UniChaine u(utf8.c_str(), UniChaine::kCodageUTF8, static_cast<int>(utf8.size()));
    const char* s = u.PreteCString(UniChaine::kCodageMacRoman);
    return s != nullptr ? s : std::string();
}

std::string EnUTF8(const char* macRoman)
{
    const UniChaine u(macRoman, UniChaine::kCodageMacRoman);
    const char* s = u.PreteCString(UniChaine::kCodageUTF8);
    return s != nullptr ? s : std::string();
}

}  // namespace

CtrlGuides::CtrlGuides(void* sourceHistorique, Prefs* prefs)
    : monInterfaceAnalex(std::make_unique<InterfaceAnalex>()),
      mesPrefs(prefs != nullptr ? prefs : Prefs::DonneInstance())
{
    static_cast<void>(sourceHistorique);
    if (mesPrefs != nullptr)
        for (const std::uint32_t v : mesPrefs->reglesFavorites)
            reglesFavoris.push_back(static_cast<sRegleFavori>(v & 0xFFFF));
}

CtrlGuides::~CtrlGuides()
{
    // The list holds plain pointers that this object owns, hence the deleted copy operations in
    // the class: two copies would delete the same results.
    for (Resultat* r : maListePropositions) delete r;
}

std::string CtrlGuides::DonneNomFichierArticle(int noRegle)
{
    // The upper bound is read from the last guide's range, so it follows the table. A caller that
    // wants the article on show again, to highlight a text in it for instance, first sets
    // monNoRegleCourante to 0.
    if (noRegle < 1 || noRegle > kPlagesGuides[kNbGuides - 1].derniere || noRegle == monNoRegleCourante) return {};
    monNoRegleCourante = noRegle;
    const EntreeGuide& e = DonneEntreeGuide(noRegle);
    if (e.idUnique == 0) return {};
    monNomFichierAffichay = EnUTF8(DonneCleArticle(e).cle) + ".html";
    return monNomFichierAffichay;
}

int CtrlGuides::DonneRegleDeFichier(const std::string& nomFichier) const
{
    // The converted string is a temporary that lives until the end of this expression, long enough
    // for the call that reads its pointer.
    return DonneRegleParFichier(EnMacRoman(nomFichier).c_str());
}

std::vector<uint16_t> CtrlGuides::DonneReglesDeFichier(const std::string& nomFichier, bool premiereSeule) const
{
    return DonneReglesPourFichier(EnMacRoman(nomFichier).c_str(), premiereSeule);
}

std::string CtrlGuides::DonneTitreArticle(int noRegle) const
{
    const ArticleGuide* a = DonneArticleGuidePourRegle(DonneGuides(), noRegle);
    return a != nullptr ? a->monTitre : std::string();
}

std::string CtrlGuides::DonneTitreFenetre() const
{
    const UniChaine nom = DonneNomApplication();
    const char* s = nom.PreteCString(UniChaine::kCodageUTF8);
    return std::string(s != nullptr ? s : "") + " - Guides";
}

void CtrlGuides::LanceRecherche(const std::string& texte)
{
    // Pointers to results taken from DonneResultats before this call are dangling after it.
    for (Resultat* r : maListePropositions) delete r;
    maListePropositions.clear();
    if (DonneesGuides* d = DonneGuides(); d != nullptr) {
        LanceRechercheGuides(*d, texte, maListePropositions, kLimiteRecherche);
        return;
    }
    // Without guides data: the "no result" entry.
    auto r = std::make_unique<Resultat>();
    r->monMot = texte;
    r->aucunResultatTrouvay = true;
    r->monContexte = kAucunResultatGuides;
    r->mesMorceauxContexte.push_back({{}, {}, kAucunResultatGuides, false});
    maListePropositions.push_back(r.release());
}

std::string CtrlGuides::DonneArticleSurligne(const Resultat& resultat) const
{
    const DonneesGuides* d = DonneGuides();
    // The leading :: is needed: inside this method the plain name would find the member, not the
    // free function.
    return d != nullptr ? ::DonneArticleSurligne(*d, resultat.monNoArticle) : std::string();
}

std::string CtrlGuides::DonneArticleSurlignePourTexte(const std::string& texte, uint32_t article) const
{
    DonneesGuides* d = DonneGuides();
    return d != nullptr ? ::DonneArticleSurlignePourTexte(*d, texte, article) : std::string();
}

int CtrlGuides::IndexFavori(uint16_t idUnique) const
{
    const auto it = std::find(reglesFavoris.begin(), reglesFavoris.end(), idUnique);
    return it == reglesFavoris.end() ? -1 : static_cast<int>(it - reglesFavoris.begin());
}

int CtrlGuides::IndexFavoriPourRegle(int noRegle) const
{
    return IndexFavori(DonneEntreeGuide(noRegle).idUnique);
}

bool CtrlGuides::AjouteFavori(uint16_t idUnique, int16_t position)
{
    if (IndexFavori(idUnique) >= 0) return false;
    // The sign is tested before the cast, which would turn a negative position into a huge index.
    // With 3 favourites, 0 to 3 are kept, while -1 and 7 both become 3.
    const std::size_t index = position >= 0 && static_cast<std::size_t>(position) <= reglesFavoris.size()
                                  ? static_cast<std::size_t>(position)
                                  : reglesFavoris.size();
    reglesFavoris.insert(reglesFavoris.begin() + static_cast<long>(index), idUnique);
    EnregistreFavoris();
    return true;
}

bool CtrlGuides::EnleveFavori(uint16_t idUnique)
{
    const int index = IndexFavori(idUnique);
    if (index < 0) return false;
    reglesFavoris.erase(reglesFavoris.begin() + index);
    EnregistreFavoris();
    return true;
}

bool CtrlGuides::DeplaceFavori(int de, int vers)
{
    const int n = static_cast<int>(reglesFavoris.size());
    // A destination equal to the count is valid and means after the last favourite; the source
    // must be an existing one.
    if (de < 0 || de >= n || vers < 0 || vers > n) return true;
    const sRegleFavori copie = reglesFavoris[static_cast<std::size_t>(de)];
    reglesFavoris.insert(reglesFavoris.begin() + vers, copie);
    // The insertion pushes the original one place down when it lands at or before it. From A B C
    // D, moving 0 to 3 gives A B C A D, and erasing 0 leaves B C A D. Moving 3 to 1 gives A D B C
    // D, and erasing 4 leaves A D B C.
    reglesFavoris.erase(reglesFavoris.begin() + (de < vers ? de : de + 1));
    EnregistreFavoris();
    return true;
}

int CtrlGuides::NombreArticles(int racine) const
{
    return racine == kRacineFavorisGuides ? static_cast<int>(reglesFavoris.size()) : DonneNombreArticlesGuide(racine);
}

void CtrlGuides::EnregistreFavoris()
{
    // Without settings the favourites still change in memory and last as long as this object.
    if (mesPrefs == nullptr) return;
    mesPrefs->MetsReglesFavorites(reglesFavoris);
    mesPrefs->EcrisPrefs();
}
