/*
 * Turns example sentences into sorted, highlighted citations for a word or a combination.
 * Sentences come from LisPhrase, highlights are added as byte ranges into the citation's own text,
 * and CitationAvant sets the order before the article services write the XML. Each range travels
 * with its citation, so sorting or cutting the list cannot separate them.
 */
#include "engine/lexicon/combi/ExemplesCombi.h"

#include <algorithm>

#include "base/bytes/TableCarsMacRoman.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/Combi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/lexicon/combi/ServicesCombi.h"
#include "engine/lexicon/combi/TexteCombi.h"

namespace combi2 {

namespace {

// Relies on the letter classes being numbered from 0 to kClasseMajVoyelle, so that one comparison
// is enough.
bool EstLettre(unsigned char classe)
{
    return classe <= kClasseMajVoyelle;
}

}  // namespace

// Gives the byte range, end excluded, from word mot to the word nbSuivants further on, counting
// words from 0. A run of letters, a run of digits and any other single non-blank character each
// count as one word. In "Il a 25 ans", mot = 2 and nbSuivants = 1 cover "25 ans", hence {5, 11}.
std::pair<int, int> DonneEtendueMots(const std::string& t, int mot, int nbSuivants)
{
    const int n = static_cast<int>(t.size());
    const int dernier = mot + nbSuivants;
    int numero = -1, debut = -1, i = 0;
    while (i < n) {
        const unsigned char classe = ClasseCar(t[static_cast<size_t>(i)]);
        if (classe >= kClasseBlanc) {
            ++i;
            continue;
        }
        const int d = i++;
        if (EstLettre(classe) || classe == kClasseChiffre) {
            while (i < n) {
                const unsigned char c = ClasseCar(t[static_cast<size_t>(i)]);
                // The run goes on only within its own kind, so "25ans" counts as two words.
                if (EstLettre(classe) ? !EstLettre(c) : c != kClasseChiffre) break;
                ++i;
            }
        }
        ++numero;
        if (numero == mot) debut = d;
        if (numero == dernier && debut >= 0) return {debut, i};
    }
    // The text ended before the last word wanted: the range is empty, placed at the first word if
    // that was reached, else at 0.
    return debut >= 0 ? std::pair<int, int>{debut, debut} : std::pair<int, int>{0, 0};
}

void AjouteSurlignage(CitationCombi& citation, int mot, int nbSuivants)
{
    citation.etendues.push_back(DonneEtendueMots(citation.texte, mot, nbSuivants));
}

// Walks the tree from n, adding a node's range before those of its linked nodes, so the ranges
// follow the tree and not the text.
void AjouteSurlignages(const NoeudCombi& n, int exemple, CitationCombi& citation)
{
    const auto i = static_cast<size_t>(exemple);
    // exemple is the sentence's index in the record's mesPhrases. A node with no position for it
    // adds no range, yet its links are still visited.
    if (exemple >= 0 && i < n.mesPositionsExemples.size() && i < n.mesNbMotsExemples.size())
        AjouteSurlignage(citation, n.mesPositionsExemples[i], n.mesNbMotsExemples[i]);
    for (const auto& l : n.mesLiens) AjouteSurlignages(*l->monNoeud, exemple, citation);
}

// Citations of sorte 1 come first, by year, then by texts 2 and 3, then shortest first; the others
// are ordered by length alone. Year 0 goes last, so 1900, 0, 1850 become 1850, 1900, 0. Equal
// citations compare false both ways, as std::stable_sort requires, and keep their reading order.
bool CitationAvant(const CitationCombi& a, const CitationCombi& b)
{
    const bool a1 = a.source.sorte == 1, b1 = b.source.sorte == 1;
    if (a1 != b1) return a1;
    if (a1) {
        if (a.source.annee != b.source.annee) {
            if (a.source.annee == 0) return false;
            if (b.source.annee == 0) return true;
            return a.source.annee < b.source.annee;
        }
        for (int k : {2, 3}) {
            const int c = a.source.textes[k].Compare(b.source.textes[k]);
            if (c != 0) return c < 0;
        }
    }
    return a.texte.size() < b.texte.size();
}

// ---- Citations of the data -------------------------------------------------------

std::vector<CitationCombi> DonneesCombi::DonneCitationsMot(Mot* mot, int& nb) const
{
    nb = 0;
    std::vector<CitationCombi> citations;
    ServicesMotCombi* s = DonneServicesMotCombi();
    if (!mot || !s) return citations;
    std::vector<RefExemple> refs;
    if (!DonneExemplesLexie(ClasseDeCategorie(s->DonneCategorieCombi(mot)), s->DonneNoLexieBase(mot), refs))
        return citations;
    // Counted before unreadable sentences are dropped, so nb can exceed the size of the returned
    // list.
    nb = static_cast<int>(refs.size());
    for (const RefExemple& r : refs) {
        CitationCombi c;
        if (!LisPhrase(r.noPhrase, c)) continue;
        AjouteSurlignage(c, r.position, r.nbMotsSuivants);
        citations.push_back(std::move(c));
    }
    std::stable_sort(citations.begin(), citations.end(), CitationAvant);
    return citations;
}

void DonneesCombi::DonneArticleCitationsMot(Mot* mot, UniChaine& texte, int& nb, int maximum) const
{
    texte = UniChaine();
    std::vector<CitationCombi> citations = DonneCitationsMot(mot, nb);
    // Cutting after the sort keeps the citations that rank first; the cut leaves nb unchanged.
    if (maximum >= 0 && citations.size() > static_cast<std::size_t>(maximum))
        citations.resize(static_cast<std::size_t>(maximum));
    ServicesArticlesCombi* articles = DonneServicesArticlesCombi();
    ServicesMotCombi* s = DonneServicesMotCombi();
    if (nb == 0 || !articles || !s) return;
    const std::string libelle = s->DonneLibelle(mot, s->DonneOptionsGraphie(mot));
    const UniChaine titre(libelle.c_str(), UniChaine::kCodageMacRoman, static_cast<int>(libelle.size()));
    texte = articles->EcrisArticleCitations(mot, titre, citations);
}

void DonneesCombi::DonneArticleCitationsCombi(Combi& combi, UniChaine& texte, Tas* tas, Mot* mot, bool exemples) const
{
    texte = UniChaine();
    std::vector<CitationCombi> citations;
    for (size_t i = 0; i < combi.mesPhrases.size(); ++i) {
        CitationCombi c;
        if (!LisPhrase(combi.mesPhrases[i], c)) continue;
        // The index is that of mesPhrases, not of citations, so a skipped sentence does not shift
        // the positions of those after it.
        if (combi.maRacine) AjouteSurlignages(*combi.maRacine, static_cast<int>(i), c);
        citations.push_back(std::move(c));
    }
    std::stable_sort(citations.begin(), citations.end(), CitationAvant);
    ServicesArticlesCombi* articles = DonneServicesArticlesCombi();
    if (!articles) return;
    const UniChaine titre = TexteSimpleCombi(combi, tas, mot);
    texte = exemples ? articles->EcrisArticleExemples(mot, titre, citations)
                     : articles->EcrisArticleCitations(mot, titre, citations);
}

bool DonneesCombi::DonneExempleCombi(Combi& combi, std::string& texte, std::vector<std::pair<int, int>>& etendues,
                                     UniChaine sources[3]) const
{
    if (combi.mesPhrases.empty()) return false;
    CitationCombi c;
    // Only the first sentence is tried; if it cannot be read, the output arguments stay untouched.
    if (!LisPhrase(combi.mesPhrases[0], c)) return false;
    if (combi.maRacine) AjouteSurlignages(*combi.maRacine, 0, c);
    texte = c.texte;
    etendues = c.etendues;
    if (c.source.sorte != 0) {
        sources[0] = c.source.textes[1];
        sources[1] = c.source.textes[2];
        sources[2] = c.source.textes[3];
    } else {
        // Here sources[1] is not written and keeps the caller's value.
        sources[0] = c.source.textes[1];
        sources[2] = c.source.textes[0];
    }
    return true;
}

int DonneNbCitations(const DonneesCombi* donnees, const Mot* mot)
{
    return donnees != nullptr && mot != nullptr ? donnees->DonneNbExemples(mot) : 0;
}

void GenereArticleCitations(const DonneesCombi* donnees, Mot* mot, UniChaine& texte, int& nb, int maximum)
{
    // Both outputs are reset before the null test, so a null argument yields an empty text and a
    // count of 0.
    texte = UniChaine();
    nb = 0;
    if (donnees == nullptr || mot == nullptr) return;
    donnees->DonneArticleCitationsMot(mot, texte, nb, maximum);
}

void GenereArticleExemples(const DonneesCombi& donnees, Combi& combi, UniChaine& xml, Tas* tas, Mot* mot)
{
    donnees.DonneArticleCitationsCombi(combi, xml, tas, mot, true);
}

}  // namespace combi2
