/*
 * Runs the full-text search of the guides and builds what it shows. PrepareRecherche splits the
 * text into words, looks them up and fills the working state held in DonneesGuides with each
 * article's occurrences. LanceRechercheGuides then scores every article by its title hits and its
 * tightest group of text hits, keeps the best ones and builds a heading and an excerpt for each.
 * The highlighting functions reuse the same working state, so they show the last search prepared,
 * whichever function prepared it.
 */
#include "guides/RechercheGuides.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "base/bytes/ReferencesHTML.h"
#include "base/constants/VocabulaireArticles.h"
#include "base/io/OptionsAutomate.h"
#include "base/text/UniChaine.h"
#include "guides/TableEntreesGuides.h"

namespace {

using Resultat = RechercheGuidesPropositions::Resultat;
using Morceau = RechercheGuidesPropositions::MorceauContexte;

UniChaine U(const std::string& s)
{
    return UniChaine(s.c_str(), UniChaine::kCodageUTF8, static_cast<int>(s.size()));
}

std::string Utf8(const UniChaine& u)
{
    const char* s = u.PreteCString(UniChaine::kCodageUTF8);
    return s != nullptr ? s : std::string();
}

// The length of a UTF-8 text in UTF-16 units.
std::size_t L16(const std::string& s)
{
    std::size_t n = 0;
    for (const char c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Continuation bytes count for nothing, and a four-byte sequence counts for 2 because
        // UTF-16 writes it as a surrogate pair: "é", two bytes, counts for 1.
        if ((u & 0xC0) != 0x80) n += u >= 0xF0 ? 2 : 1;
    }
    return n;
}

// At most `max` characters of a UTF-8 text.
std::string Tronque(const std::string& s, std::size_t max)
{
    std::size_t n = 0;
    // Cuts only where a character starts, so no sequence is split: "étude" with a maximum of 3 is
    // cut at byte 4 and gives "étu".
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n++ == max) return s.substr(0, i);
    return s;
}

bool EstBlanc(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// A run of blanks becomes one space, at the ends too: they are not trimmed, since the excerpt's
// pieces are joined to a highlighted word and need that space.
std::string ConsolideBlancs(const std::string& s)
{
    std::string r;
    for (const char c : s) {
        if (EstBlanc(c)) {
            if (r.empty() || r.back() != ' ') r += ' ';
        } else {
            r += c;
        }
    }
    return r;
}

const std::string kOuvreSurlignement = "<span style=\"background-color: #";
const std::string kFinOuverture = "\">";
const std::string kFermeSurlignement = "</span>";
const std::string kAncre = "<a name=\"PremierSurlignement\"></a>";

std::string OuvertureSurlignement()
{
    return kOuvreSurlignement + CouleurSurlignementGuides() + kFinOuverture;
}

int Composante(int rang)
{
    const std::string c = CouleurSurlignementGuides();
    // Each component is two hexadecimal digits, at 0, 2 and 4: rank 1 of "10FF20" reads "FF", so
    // 255. A text too short for the rank gives 0.
    if (c.size() < static_cast<std::size_t>(2 * rang + 2)) return 0;
    return std::stoi(c.substr(static_cast<std::size_t>(2 * rang), 2), nullptr, 16);
}

// Whether an occurrence's byte span lies inside a file of `taille` bytes.
bool DansFichier(const Occurrence& o, std::size_t taille)
{
    // Also refuses an empty or reversed span, so that the callers can subtract start from end; an
    // end equal to the file's size is accepted.
    return o.monDebut < o.maFin && o.maFin <= taille;
}

}  // namespace

std::string EchappeTexteHTML(const std::string& texte)
{
    std::string r;
    // Working byte by byte does not harm UTF-8, as the bytes of a multi-byte character are all
    // above the ASCII range and match none of these four.
    for (const char c : texte) {
        if (c == '&')
            r += "&amp;";
        else if (c == '<')
            r += "&lt;";
        else if (c == '>')
            r += "&gt;";
        else if (c == '"')
            r += "&quot;";
        else
            r += c;
    }
    return r;
}

std::string CouleurSurlignementGuides()
{
    return Utf8(XMLVocOuvrage::kCouleurSurlignage);
}

int DonneRougeSurlignement()
{
    return Composante(0);
}

int DonneVertSurlignement()
{
    return Composante(1);
}

int DonneBleuSurlignement()
{
    return Composante(2);
}

// Reads the whole file of an article. On false the output is empty, because it is cleared first
// and filled only after every check.
bool LisArticleHTML(const DonneesGuides& donnees, const ArticleGuide& article, std::string& octets)
{
    octets.clear();
    // The name comes from the data file and is joined to a folder, so an empty name, one with a
    // slash and ".." are refused before any path is built.
    if (article.monNomFichier.empty() || article.monNomFichier.find('/') != std::string::npos ||
        article.monNomFichier == "..")
        return false;
    const std::filesystem::path chemin = std::filesystem::path(donnees.DonneDossierArticles()) / article.monNomFichier;
    std::error_code ec;
    const auto taille = std::filesystem::file_size(chemin, ec);
    if (ec || taille > DonneesGuides::kTailleArticleMax) return false;
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    octets.resize(static_cast<std::size_t>(taille));
    f.read(octets.data(), static_cast<std::streamsize>(taille));
    // Keeps only what was really read, in case the file got shorter after its size was taken.
    octets.resize(static_cast<std::size_t>(f.gcount()));
    return true;
}

// Replaces the working state left by the previous search, words and occurrences alike. It must run
// before anything that reads them.
void PrepareRecherche(DonneesGuides& donnees, const std::string& texte)
{
    donnees.mesMotsRecherche.clear();
    // Doubled spaces give no empty word: in "le  nom" the pass at 3 finds a space at once and adds
    // nothing, and the next one takes "nom". Words past the maximum number are dropped.
    for (std::size_t p = 0; p < texte.size() && donnees.mesMotsRecherche.size() < kNbMotsRechercheMax;) {
        const std::size_t q = std::min(texte.find(' ', p), texte.size());
        if (q > p) donnees.mesMotsRecherche.push_back(Tronque(texte.substr(p, q - p), kLongueurMotRechercheMax));
        p = q + 1;
    }
    donnees.mesOccurrencesParArticle.VideCases();
    bdx::OptionsAutomate options;
    options.drapeaux = bdx::OptionsAutomate::kSansAccents | bdx::OptionsAutomate::kSansCasse |
                       bdx::OptionsAutomate::kBlancsEtPonctNormalises;
    const std::vector<ArticleGuide>& articles = donnees.DonneArticles();
    for (std::size_t i = 0; i < donnees.mesMotsRecherche.size(); ++i) {
        const std::string& mot = donnees.mesMotsRecherche[i];
        bdx::ListeMotsTrouves trouves;
        // All the words but the last must match whole; the last also matches as a beginning. With
        // "accord du par", "par" can bring "participe", while "accord" cannot bring "accordé".
        if (i + 1 < donnees.mesMotsRecherche.size())
            donnees.DonneAutomate().ChercheMotsApproches(U(mot), trouves, options, 0);
        else
            donnees.DonneAutomate().CherchePrefixeApproche(U(mot), trouves, options, 0);
        for (const auto* c = trouves.DonnePremiere(); c != nullptr; c = c->suivante.get()) {
            const std::string trouve = Utf8(c->mot.monMot);
            // The result is not tested: a record that stops being readable still contributes the
            // occurrences read before that point.
            donnees.PourChaqueOccurrence(c->mot.monNumero, [&](Occurrence o) {
                if (o.monArticle >= articles.size() || !EstArticleRecherchable(articles[o.monArticle])) return;
                o.monMotTrouve = trouve;
                o.monMotTape = mot;
                // The set compares places only, not words. When two search words find the same
                // place, the first one inserted keeps it, and a word typed twice adds nothing the
                // second time.
                donnees.mesOccurrencesParArticle[o.monArticle].insert(std::move(o));
            });
        }
    }
}

namespace {

// An article in the running for the list. It holds copies of the occurrences it keeps, which the
// heading and the excerpt are later built from.
struct Candidat {
    uint32_t article;
    EnsembleOccurrences gardees;
    int score;
};

// The order of the selection, lowest first: by score, then by decreasing
// article index, so that the list built from the lowest upwards at its front
// keeps equal scores in article order.
bool AvantDansSelection(const Candidat& a, const Candidat& b)
{
    return a.score != b.score ? a.score < b.score : a.article > b.article;
}

int Bonus(const std::string& trouve, const UniChaine& requete, int egal, int sansAccents, int debut)
{
    // The tests go from the strictest to the loosest and the first that holds decides, so the
    // bonuses never add up. The caller gives the scale, higher for a title than for text.
    const UniChaine t = U(trouve);
    if (t.Egal(requete, 4)) return egal;
    if (t.Egal(requete, 6)) return sansAccents;
    if (t.CommencePar(requete, 4)) return debut;
    return 0;
}

// A letter or digit of a title: ASCII letters and digits, and the
// characters from U+00C0 on but the multiplication and division signs and
// the general punctuation (the apostrophe U+2019 among it).
bool EstLettreTitre(UniChar c)
{
    if (c < 0x80) return std::isalnum(static_cast<unsigned char>(c)) != 0;
    return c >= 0xC0 && c != 0xD7 && c != 0xF7 && !(c >= 0x2000 && c <= 0x206F);
}

// The titles of the sections an article sits in, each as its words: the
// entries between its guide root and its own entry (the root names the
// whole guide, the entry's title is the article's, which the index holds).
std::vector<std::vector<UniChaine>> SectionsArticle(const ArticleGuide& article)
{
    std::vector<std::vector<UniChaine>> sections;
    if (article.mesRegles.empty()) return sections;
    const uint16_t regle = DonneIndexGuidePourRegle(article.mesRegles[0]);
    if (regle == kAucuneEntreeGuide || regle >= kNbEntreesGuides) return sections;
    std::size_t garde = 0;
    // Starts at the parent, which leaves out the article's own entry, and climbs: for a root, a
    // section A, a section B inside it and the article, the result is B then A. The counter stops
    // the climb after 16 steps, so that a table whose parents form a loop cannot hold it forever.
    for (int n = TableEntreesGuides[regle].noParent; n > 0 && n < static_cast<int>(kNbEntreesGuides) && garde < 16;
         n = TableEntreesGuides[n].noParent, ++garde) {
        if (TableEntreesGuides[n].noParent == 0) break;  // the guide root
        char titre[257];
        ConvertisTitreGuide(TableEntreesGuides[n].titre, titre);
        const UniChaine t(titre, UniChaine::kCodageMacRoman);
        std::vector<UniChaine> mots;
        int debut = -1;
        // Goes one step past the end so that a word finishing the title is closed like the others.
        // "L’accord du verbe" gives "L", "accord", "du" and "verbe".
        for (int i = 0; i <= t.Longueur(); ++i) {
            const bool lettre = i < t.Longueur() && EstLettreTitre(t[static_cast<unsigned>(i)]);
            if (lettre && debut < 0) debut = i;
            if (!lettre && debut >= 0) {
                mots.push_back(t.SousChaine(debut, i - debut));
                debut = -1;
            }
        }
        sections.push_back(std::move(mots));
    }
    return sections;
}

// Whether a word of a section's title is the search word: equal ignoring
// case and accents, as the lookup takes it, or for the last search word
// beginning with it.
bool MotDeSection(const UniChaine& section, const UniChaine& mot, bool dernier)
{
    return section.Egal(mot, 6) || (dernier && section.CommencePar(mot, 6));
}

// The part of a score that only a search of several words has (a one-word
// search is scored by its hits alone):
// - each word found as typed: a title hit 75, a text hit of the best window
//   50, or 50 / 25 for a title hit and 25 / 15 for a text hit ignoring
//   accents / as the beginning of the found word (the tests a one-word
//   search makes against its whole text);
// - the phrase: 50 for each pair of words that follow each other, in the
//   search's order, in the best window's text;
// - the sections: the titles of the sections the article sits in are shown
//   above it, in its path, as its own title is: each search word that is a
//   word of one of them scores as a title hit (75, and 75, 50 or 25 by the
//   same tests), and a section whose title is the search, word for word,
//   100 more: the chapter is the search's subject, so that its articles
//   come before those that only mention its words.
int ScorePlusieursMots(const std::vector<std::string>& mots, const std::map<std::string, const Occurrence*>& titre,
                       const std::map<std::string, const Occurrence*>& meilleure, const ArticleGuide& article)
{
    if (mots.size() < 2) return 0;
    int score = 0;
    // Both maps are keyed by the typed word, so a word typed twice counts once here.
    for (const auto& [mot, o] : titre) score += Bonus(o->monMotTrouve, U(mot), 75, 50, 25);
    for (const auto& [mot, o] : meilleure) score += Bonus(o->monMotTrouve, U(mot), 50, 25, 15);
    for (std::size_t i = 0; i + 1 < mots.size(); ++i) {
        // Looks only at neighbours in the search: three words found at positions 12, 13 and 14
        // make two pairs, so 100.
        const auto a = meilleure.find(mots[i]);
        const auto b = meilleure.find(mots[i + 1]);
        if (a != meilleure.end() && b != meilleure.end() && b->second->maPosition == a->second->maPosition + 1)
            score += 50;
    }
    const std::vector<std::vector<UniChaine>> sections = SectionsArticle(article);
    std::vector<UniChaine> requete;
    for (const std::string& m : mots) requete.push_back(U(m));
    for (std::size_t i = 0; i < requete.size(); ++i) {
        const bool dernier = i + 1 == requete.size();
        // Only the best match over all the sections counts, so a word present in two of them is
        // not paid twice. An exact match gives 75 + 75 = 150; "acc" typed last against "accord"
        // gives 75 + 25 = 100.
        int meilleur = -1;
        for (const auto& section : sections)
            for (const UniChaine& s : section)
                if (MotDeSection(s, requete[i], dernier))
                    meilleur = std::max(meilleur, 75 + Bonus(Utf8(s), requete[i], 75, 50, 25));
        if (meilleur > 0) score += meilleur;
    }
    for (const auto& section : sections) {
        // The number of words must agree, but the last one may be just a beginning: "accord du
        // ver" equals the section "Accord du verbe". The loop ends at the first such section, so
        // the 100 is given at most once.
        bool egale = section.size() == requete.size();
        for (std::size_t i = 0; egale && i < requete.size(); ++i)
            egale = MotDeSection(section[i], requete[i], i + 1 == requete.size());
        if (egale) {
            score += 100;
            break;
        }
    }
    return score;
}

}  // namespace

// Fills the list with the results, best first. The list owns its elements: those it holds on entry
// are deleted, and the new ones are the caller's to delete unless the list is passed here again.
void LanceRechercheGuides(DonneesGuides& donnees, const std::string& texte, std::list<Resultat*>& liste, int limite)
{
    UniChaine consolidee = U(texte);
    // Done before the split because this same text is also what the found words are compared with
    // for their bonus.
    consolidee.ConsolideBlancs();
    const std::string requete = Utf8(consolidee);
    const UniChaine uRequete = U(requete);
    PrepareRecherche(donnees, requete);

    std::vector<Candidat> selection;
    const std::vector<ArticleGuide>& articles = donnees.DonneArticles();
    // A limit of 0 or below keeps no candidate, and the list then ends with the single "no result"
    // entry.
    const std::size_t max = limite > 0 ? static_cast<std::size_t>(limite) : 0;
    donnees.mesOccurrencesParArticle.PourChaqueElement([&](const uint32_t& article, const EnsembleOccurrences& ens) {
        // The three maps go from typed word to occurrence: the title hits, the window that moves
        // with the scan, and the best window so far. Their pointers lead into the article's set,
        // which is not changed during the walk.
        std::map<std::string, const Occurrence*> titre;
        std::map<std::string, const Occurrence*> fenetre;
        std::map<std::string, const Occurrence*> meilleure;
        std::size_t meilleurNombre = 0;
        uint32_t meilleurEcart = 0xFFFFFFFFu;
        for (const Occurrence& o : ens) {
            if (o.estDansTitre) {
                const auto t = titre.find(o.monMotTape);
                // For each typed word the shortest word found in the title is kept, the first one
                // on a tie, as it is the closest to what was typed.
                if (t != titre.end() && t->second->monMotTrouve.size() <= o.monMotTrouve.size()) continue;
                titre[o.monMotTape] = &o;
                continue;
            }
            // The window holds the latest occurrence of each typed word, and the set gives them in
            // text order. With a at 5, b at 40 and a again at 42, it goes from {5} to {5, 40}, a
            // gap of 35, then to {42, 40}, a gap of 2, which wins.
            fenetre[o.monMotTape] = &o;
            uint32_t bas = 0xFFFFFFFFu;
            uint32_t haut = 0;
            for (const auto& [mot, occ] : fenetre) {
                bas = std::min(bas, occ->maPosition);
                haut = std::max(haut, occ->maPosition);
            }
            const uint32_t ecart = haut - bas;
            // More distinct words win over a smaller gap, and the strict comparison keeps the
            // earliest of equal windows.
            if (fenetre.size() > meilleurNombre || (fenetre.size() == meilleurNombre && ecart < meilleurEcart)) {
                meilleure = fenetre;
                meilleurNombre = fenetre.size();
                meilleurEcart = ecart;
            }
        }
        Candidat c{article, {}, 0};
        for (const auto& [mot, o] : titre) {
            // The bonus here compares with the whole search text. For one word typed exactly, a
            // title hit gives 75 + 75 = 150 and a text hit 50 + 50 = 100, so 250 for both.
            c.score += 75 + Bonus(o->monMotTrouve, uRequete, 75, 50, 25);
            c.gardees.insert(*o);
        }
        for (const auto& [mot, o] : meilleure) {
            c.score += 50 + Bonus(o->monMotTrouve, uRequete, 50, 25, 15);
            c.gardees.insert(*o);
        }
        if (article < articles.size())
            c.score += ScorePlusieursMots(donnees.mesMotsRecherche, titre, meilleure, articles[article]);
        if (max == 0) return;
        // Full: the candidate takes the place of the lowest only when it
        // ranks above it, the article index deciding between equal scores,
        // so that the articles kept do not depend on the order the table
        // hands them over (which changes with the searches before).
        if (selection.size() >= max) {
            const auto plusBas = std::min_element(selection.begin(), selection.end(), AvantDansSelection);
            if (!AvantDansSelection(*plusBas, c)) return;
            selection.erase(plusBas);
        }
        selection.push_back(std::move(c));
    });

    // Deleted only after the search is finished; pointers that the caller kept to earlier results
    // end here.
    for (Resultat* r : liste) delete r;
    liste.clear();
    // Sorted from lowest to highest since each result is pushed at the front. Article 8 with 50,
    // article 7 with 100 and article 3 with 100 are sorted in that order and end up listed 3, 7,
    // 8.
    std::sort(selection.begin(), selection.end(), AvantDansSelection);
    for (const Candidat& c : selection) {
        if (c.article >= articles.size() || !EstArticleRecherchable(articles[c.article])) continue;
        const ArticleGuide& a = articles[c.article];
        auto r = std::make_unique<Resultat>();
        r->monMot = requete;
        r->monTitreArticle = a.monTitre;
        r->monTitreGuide = DonneTitreGuideArticle(a);
        r->monNoArticle = c.article;
        ConstruisVedetteResultat(donnees, c.gardees, *r);
        ConstruisContexteResultat(donnees, c.gardees, c.article, *r);
        // Happens when the article has title hits only, or when its file could not be read; the
        // summary then stands in for the excerpt, in both its HTML and its plain form.
        if (r->monContexte.empty()) {
            r->monContexte = EchappeTexteHTML(a.monResume);
            Morceau m;
            m.monAvant = a.monResume;
            r->mesMorceauxContexte.push_back(m);
        }
        r->maPertinence = c.score;
        liste.push_front(r.release());
    }
    // The list is never empty on return: this one entry carries the message, and its flag tells it
    // from a real result.
    if (liste.empty()) {
        auto r = std::make_unique<Resultat>();
        r->monMot = requete;
        r->aucunResultatTrouvay = true;
        r->monContexte = kAucunResultatGuides;
        Morceau m;
        m.monApres = kAucunResultatGuides;
        r->mesMorceauxContexte.push_back(m);
        liste.push_back(r.release());
    }
}

// Builds the heading from the typed words, with the last one completed to the word it found:
// "accord du par" becomes "accord du participe".
void ConstruisVedetteResultat(const DonneesGuides& donnees, const EnsembleOccurrences& gardees, Resultat& resultat)
{
    const std::vector<std::string>& mots = donnees.mesMotsRecherche;
    if (mots.empty()) return;
    const std::string* trouve = nullptr;
    for (const Occurrence& o : gardees) {
        if (o.monMotTape != mots.back()) continue;
        trouve = &o.monMotTrouve;
        // A title hit settles the choice; without one, the text occurrence seen last stays.
        if (o.estDansTitre) break;
    }
    std::string vedette;
    for (std::size_t i = 0; i < mots.size(); ++i) {
        if (i > 0) vedette += ' ';
        vedette += i + 1 == mots.size() && trouve != nullptr ? *trouve : mots[i];
    }
    resultat.monMot = vedette;
}

// Finds the far end of the run of bytes next to a place, a run being either one tag or the text
// between two tags. In "<b>le mot</b>", going forward from 3 gives 9 as text, then 13 as a tag;
// going back from 9 gives 3, then 0. The result is false when the run touches the limit, with the
// position still valid, or when there is no run, with the position left at the start: callers must
// test for that to avoid looping.
bool ChercheBorneTexte(const char* octets, std::size_t longueur, std::size_t borneBasse, std::size_t debut, int pas,
                       long limite, std::size_t& position, bool& estBalise)
{
    // Reads without a bounds test, so each caller below compares the index with its limit first.
    const auto borne = [&](std::size_t p) { return octets[p] == '<' || octets[p] == '>'; };
    estBalise = false;
    position = debut;
    if (pas < 0) {
        // The run that ends at `debut`, starting no lower than the floor.
        const std::size_t plancher =
            std::max<std::size_t>(borneBasse, limite >= 0 ? static_cast<std::size_t>(limite) : 0);
        if (debut > longueur || debut <= plancher) return false;
        std::size_t p = debut - 1;
        estBalise = octets[p] == '>';
        if (estBalise) {
            while (p > plancher && octets[p] != '<') --p;
        } else if (octets[p] != '<') {
            while (p > plancher && !borne(p - 1)) --p;
        }
        position = p;
        return p > plancher;
    }
    // The run that starts at `debut`, ending no further than the ceiling.
    const std::size_t plafond = limite >= 0 ? std::min(longueur, static_cast<std::size_t>(limite)) : longueur;
    if (debut >= plafond) return false;
    std::size_t p = debut;
    estBalise = octets[p] == '<';
    if (estBalise) {
        while (p < plafond && octets[p] != '>') ++p;
        // Includes the closing ">" in the tag. A tag cut by the ceiling has none, and the position
        // stays at the ceiling.
        if (p < plafond) ++p;
    } else if (octets[p] == '>') {
        // A ">" met outside a tag is a text run of one byte, which makes the scan move forward.
        ++p;
    } else {
        while (p < plafond && !borne(p)) ++p;
    }
    position = p;
    return p < plafond;
}

std::string ExtraisTexteHTML(const char* octets, std::size_t nombre)
{
    // The decoder takes a C string, so the bytes are copied to get a terminating NUL after them.
    std::string source(octets, nombre);
    std::string sortie(nombre + 1, '\0');
    const std::int32_t n = DecodeReferences(sortie.data(), sortie.size(), source.c_str());
    // A negative count from the decoder is taken as an empty text.
    sortie.resize(static_cast<std::size_t>(std::max(n, 0)));
    // NUL bytes of the file end nothing here: they are left out.
    sortie.erase(std::remove(sortie.begin(), sortie.end(), '\0'), sortie.end());
    return sortie;
}

// Builds the excerpt in three steps: for each kept text hit, a piece made of some text before, the
// hit and some text after; then a trimming of all the pieces together; then the HTML form. Lengths
// count UTF-16 units of decoded text, so tags and the bytes of references weigh nothing. The
// pieces follow the order of the occurrences, on which the links between neighbours depend.
void ConstruisContexteResultat(const DonneesGuides& donnees, const EnsembleOccurrences& gardees, uint32_t article,
                               Resultat& resultat)
{
    const std::vector<ArticleGuide>& articles = donnees.DonneArticles();
    if (article >= articles.size()) return;
    const ArticleGuide& a = articles[article];
    std::string html;
    bool lu = false;
    bool lisible = false;
    std::list<Morceau> morceaux;
    std::size_t total = 0;
    // Serves as a floor for the next piece, so that no text appears both after one hit and before
    // the next.
    long precedent = -1;  // the end of the previous piece's text after
    for (auto it = gardees.begin(); it != gardees.end(); ++it) {
        const Occurrence& o = *it;
        if (o.estDansTitre) {
            resultat.estDansTitre = true;
            continue;
        }
        // The file is read at the first text hit only; an article with title hits alone never
        // opens it.
        if (!lu) {
            lu = true;
            lisible = LisArticleHTML(donnees, a, html);
        }
        if (!lisible) break;
        if (!DansFichier(o, html.size())) continue;
        const auto suivant = std::next(it);
        const Occurrence* n = suivant != gardees.end() ? &*suivant : nullptr;
        const char* h = html.data();
        const std::size_t taille = html.size();
        // Clamped to the file's size, so that a body start past the end stays a valid floor.
        const std::size_t borne = std::min<std::size_t>(a.monDebutTexte, taille);

        // Before.
        std::string avant;
        std::size_t e = o.monDebut;
        // Walks backwards run by run until 30 units are gathered, crossing tags without counting
        // them.
        while (L16(avant) < 30 && (precedent < 0 || static_cast<std::size_t>(precedent) < e)) {
            std::size_t debutRun = 0;
            bool balise = false;
            const bool suite = ChercheBorneTexte(h, taille, borne, e, -1, precedent, debutRun, balise);
            // No progress means there is nothing left to take; going on would repeat the same run.
            if (debutRun >= e) break;
            if (balise) {
                e = debutRun;
                if (!suite) break;
                continue;
            }
            std::string run = ExtraisTexteHTML(h + debutRun, e - debutRun);
            if (L16(run) + L16(avant) > 30) {
                bool coupe = true;
                // Drops words from the front until the rest fits. "Le participe passé employé avec
                // avoir " has 38 units: without "Le " 35 remain, without "participe " 25, and the
                // cut stops. A single word that is too long stays whole, as it has no blank to cut
                // at.
                while (L16(run) + L16(avant) > 30) {
                    const std::size_t b = run.find_first_of(" \n\r\t");
                    if (b == std::string::npos) {
                        coupe = false;
                        break;
                    }
                    run.erase(0, b + 1);
                }
                static_cast<void>(coupe);
                avant = run + avant;
                break;
            }
            avant = run + avant;
            e = debutRun;
            if (!suite) break;
        }
        avant = ConsolideBlancs(avant);
        // Only the first piece loses its leading blanks; the space that opens a later piece
        // separates it from what comes before.
        if (morceaux.empty())
            avant.erase(
                0, avant.find_first_not_of(' ') == std::string::npos ? avant.size() : avant.find_first_not_of(' '));

        // The occurrence.
        const std::string mot = ExtraisTexteHTML(h + o.monDebut, o.maFin - o.monDebut);

        // After.
        const std::size_t budget = L16(avant) < 80 ? 80 - L16(avant) : 0;
        std::string apres;
        std::size_t f = o.maFin;
        // The text after stops where the next occurrence starts, which leaves that one to its own
        // piece.
        const long limite = n != nullptr ? static_cast<long>(n->monDebut) : -1;
        while (L16(apres) < budget && (n == nullptr || f < n->monDebut)) {
            std::size_t finRun = 0;
            bool balise = false;
            ChercheBorneTexte(h, taille, borne, f, +1, limite, finRun, balise);
            if (finRun <= f) break;
            if (balise) {
                f = finRun;
                continue;
            }
            std::string run = ExtraisTexteHTML(h + f, finRun - f);
            if (L16(apres) + L16(run) > budget) {
                // Here words go from the end, together with the blank before them, since the words
                // nearest the hit are the ones to keep.
                while (L16(apres) + L16(run) > budget) {
                    const std::size_t b = run.find_last_of(" \n\r\t");
                    if (b == std::string::npos) break;
                    run.erase(b);
                }
                apres += run;
                break;
            }
            apres += run;
            f = finRun;
            // Collapsed at each run so that blanks and line breaks of the source do not use up the
            // budget.
            apres = ConsolideBlancs(apres);
        }
        Morceau m;
        m.monAvant = avant;
        m.monMotSurligne = mot;
        m.monApres = apres;
        // True when the text after ran right up to the next hit. The next piece then finds its
        // floor at its own start, gets no text before, and is joined without "...".
        m.estColleAuSuivant = n != nullptr && f == n->monDebut;
        precedent = static_cast<long>(f);
        total += L16(m.monAvant) + L16(m.monMotSurligne) + L16(m.monApres);
        morceaux.push_back(std::move(m));
    }

    // Trimming, a word at a time, to below 90.
    while (total >= 90) {
        bool enleve = false;
        bool fini = false;
        for (Morceau& m : morceaux) {
            const std::size_t espace = m.monAvant.find(' ');
            if (espace != std::string::npos) {
                // Without a following word nothing is removed, so the last word before a hit
                // always stays.
                const std::size_t reste = m.monAvant.find_first_not_of(' ', espace);
                if (reste != std::string::npos) {
                    total -= L16(m.monAvant.substr(0, reste));
                    m.monAvant.erase(0, reste);
                    enleve = true;
                    if (total < 90) {
                        fini = true;
                        break;
                    }
                }
            }
            // A piece joined to the next keeps its text after: cutting it would leave a gap in the
            // sentence that no "..." shows.
            if (!m.estColleAuSuivant) {
                const std::size_t dernier = m.monApres.find_last_of(' ');
                if (dernier != std::string::npos && dernier > 0) {
                    std::size_t debutEspaces = dernier;
                    while (debutEspaces > 0 && m.monApres[debutEspaces - 1] == ' ') --debutEspaces;
                    if (debutEspaces > 0) {
                        total -= L16(m.monApres.substr(debutEspaces));
                        m.monApres.erase(debutEspaces);
                        enleve = true;
                        if (total < 90) {
                            fini = true;
                            break;
                        }
                    }
                }
            }
        }
        // A pass that removes nothing ends the loop, even when the total is still 90 or more, as
        // can happen with long words.
        if (fini || !enleve) break;
    }

    std::string contexte;
    for (const Morceau& m : morceaux) {
        if (!contexte.empty() && !m.monAvant.empty()) contexte += "...";
        // The pieces hold decoded text, so it is escaped again here; the pieces themselves are
        // given in plain form beside the HTML.
        contexte += EchappeTexteHTML(m.monAvant) + OuvertureSurlignement() + EchappeTexteHTML(m.monMotSurligne) +
                    kFermeSurlignement + EchappeTexteHTML(m.monApres);
    }
    resultat.monContexte = contexte;
    resultat.mesMorceauxContexte = std::move(morceaux);
}

// Highlights all the occurrences that the last search found in the article, not only those kept
// for the excerpt. An unknown article or an unreadable file gives an empty text.
std::string DonneArticleSurligne(const DonneesGuides& donnees, uint32_t article)
{
    const std::vector<ArticleGuide>& articles = donnees.DonneArticles();
    std::string html;
    if (article >= articles.size() || !LisArticleHTML(donnees, articles[article], html)) return {};
    EnsembleOccurrences occurrences;
    // The result does not matter: without occurrences the set stays empty and the file is returned
    // unchanged.
    donnees.mesOccurrencesParArticle.Contient(article, &occurrences);
    std::string sortie;
    std::size_t copie = 0;
    bool premier = true;
    for (const Occurrence& o : occurrences) {
        // An occurrence that starts before the end of the last one copied is skipped, which keeps
        // spans from nesting: after 10-15, the span 12-18 is left out.
        if (!DansFichier(o, html.size()) || o.monDebut < copie) continue;
        sortie.append(html, copie, o.monDebut - copie);
        // Placed once, before the first highlight, to give the page a single target to scroll to.
        if (premier) sortie += kAncre;
        premier = false;
        sortie += OuvertureSurlignement();
        // Copied as it stands, since these bytes are already HTML.
        sortie.append(html, o.monDebut, o.maFin - o.monDebut);
        sortie += kFermeSurlignement;
        copie = o.maFin;
    }
    sortie.append(html, copie, std::string::npos);
    return sortie;
}

std::string DonneArticleSurlignePourTexte(DonneesGuides& donnees, const std::string& texte, uint32_t article)
{
    // Replaces the last search's words and occurrences, so a later DonneArticleSurligne follows
    // this text.
    PrepareRecherche(donnees, texte);
    EnsembleOccurrences occurrences;
    // Returns an empty text when the article has no hit, where DonneArticleSurligne would return
    // the plain file; a caller can thus tell that nothing was found.
    if (!donnees.mesOccurrencesParArticle.Contient(article, &occurrences) || occurrences.empty()) return {};
    return DonneArticleSurligne(donnees, article);
}
