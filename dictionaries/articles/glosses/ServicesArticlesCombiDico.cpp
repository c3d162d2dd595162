/*
 * Turns the engine's citation records into quotation sheets and has the quotations converter write
 * them as an article. Both article methods take the same path: the word is mapped through
 * DonneLecture, the records go through DonneFiche in their given order, and only the generator
 * called at the end differs.
 */
#include "dictionaries/articles/glosses/ServicesArticlesCombiDico.h"

#include <algorithm>

#include "dictionaries/articles/XMLConvertisseurCitations.h"
#include "dictionaries/articles/glosses/GlosesRelations.h"

namespace {

std::vector<FicheCitation> Fiches(const std::vector<combi2::CitationCombi>& citations)
{
    std::vector<FicheCitation> fiches;
    fiches.reserve(citations.size());
    for (const combi2::CitationCombi& c : citations) fiches.push_back(ServicesArticlesCombiDico::DonneFiche(c));
    return fiches;
}

}  // namespace

FicheCitation ServicesArticlesCombiDico::DonneFiche(const combi2::CitationCombi& c)
{
    FicheCitation f;
    f.texte = c.texte;
    for (const auto& [debut, fin] : c.etendues) f.mesOccurrences.push_back({debut, fin});
    const combi2::SourceCitation& s = c.source;
    f.litteraire = s.sorte == 1;
    if (f.litteraire) {
        f.auteur = s.textes[1];
        f.titre = s.textes[2];
        f.url = s.textes[3];
        f.source = s.textes[2];
        if (s.annee != 0) {
            // The comma needs a title before it: title "T" and year 1862 give "T, 1862", an empty
            // title gives "1862", and year 0 adds nothing.
            if (!f.source.EstVide()) f.source += UniChaine(", ", UniChaine::kCodageUTF8);
            f.source += UniChaine(std::to_string(s.annee).c_str(), UniChaine::kCodageUTF8);
        }
    } else {
        f.url = s.textes[0];
        f.source = s.textes[1].EstVide() ? s.textes[0] : s.textes[1];
    }
    // Cut down before the cast, because a larger value would not fit an int: 3000000000 becomes
    // 2147483647. This is done for both kinds of source.
    f.numero1 = static_cast<int>(std::min<uint64_t>(s.annee, 0x7FFFFFFF));
    f.numero2 = static_cast<int>(std::min<uint64_t>(s.second, 0x7FFFFFFF));
    return f;
}

UniChaine ServicesArticlesCombiDico::EcrisArticleCitations(const Mot* mot, const UniChaine& titre,
                                                           const std::vector<combi2::CitationCombi>& citations)
{
    XMLConvertisseurCitations c;
    return c.Convertis(DonneLecture(mot), titre, Fiches(citations))->GenereArticleCitations();
}

UniChaine ServicesArticlesCombiDico::EcrisArticleExemples(const Mot* mot, const UniChaine& titre,
                                                          const std::vector<combi2::CitationCombi>& citations)
{
    XMLConvertisseurCitations c;
    return c.Convertis(DonneLecture(mot), titre, Fiches(citations))->GenereArticleExemples();
}

std::string ServicesArticlesCombiDico::EtiquetteNiveau(int niveau, const std::string& texte)
{
    // Clamped before the narrowing cast: -1 gives format 0, where the cast alone would give 255.
    return gloses::EnveloppeTitre(static_cast<uint8_t>(std::clamp(niveau, 0, 2)), texte);
}

ServicesArticlesCombiDico* DonneServicesArticlesCombiDico()
{
    static ServicesArticlesCombiDico sServices;
    return &sServices;
}
