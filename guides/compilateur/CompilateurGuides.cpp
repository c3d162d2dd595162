/*
 * Turns a folder of HTML articles into a searchable data file, a display folder and a report. Each
 * source is read, checked as UTF-8 and scanned for title, summary, anchors and links; links are
 * checked only after that, once the set of pages is known. The main function then builds, in one
 * numbering, the article descriptions and a word index whose spans point into the unmodified
 * source bytes, and composes pages for outline keys without a file. Source checks, link checks and
 * the data bytes are finished before the first write, so a refusal there leaves earlier output
 * untouched.
 */
#include "guides/compilateur/CompilateurGuides.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "base/bytes/ReferencesHTML.h"
#include "base/text/UniChaine.h"
#include "guides/DonneesGuides.h"
#include "guides/RechercheGuides.h"
#include "guides/TableEntreesGuides.h"
#include "guides/compilateur/EcrivainDonneesGuides.h"

namespace fs = std::filesystem;

// Decodes each sequence in full and reports the offset of its first byte, even when a later byte
// is the bad one. For example C3 A9 gives (3 << 6) | 0x29 = 0xE9 and is accepted.
std::size_t PremierOctetHorsUTF8(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int n = 0;
        char32_t min = 0;
        char32_t point = 0;
        // C0 and C1 are left out because they could only begin overlong forms, and bytes above F4
        // because they would exceed U+10FFFF.
        if (c >= 0xC2 && c <= 0xDF) {
            n = 2, min = 0x80, point = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 3, min = 0x800, point = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 4, min = 0x10000, point = c & 0x07;
        } else {
            return i;
        }
        // A sequence cut off by the end of the data is refused here, before the loop would read
        // past it.
        if (i + n > s.size()) return i;
        for (int k = 1; k < n; ++k) {
            const unsigned char t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) return i;
            point = (point << 6) | (t & 0x3F);
        }
        // Catches what the lead byte alone cannot: E0 80 80 gives 0, below 0x800; ED A0 80 gives
        // 0xD800, a surrogate; F4 90 80 80 gives 0x110000, too large.
        if (point < min || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return i;
        i += n;
    }
    return s.size();
}

namespace {

constexpr const char* kCleDefaut = "NUL_RegleDeDefaut";
constexpr const char* kAVenir = "Cet article est à venir.";

// Being [[noreturn]], it lets callers go on without a return or else branch after a failed check.
[[noreturn]] void Refuse(const std::string& fichier, const std::string& raison)
{
    throw ErreurCompilationGuides(fichier + " : " + raison);
}

// Used for table titles, which are MacRoman while the articles and the data file are UTF-8; a null
// conversion result becomes an empty string.
std::string EnUTF8(const char* macRoman)
{
    const UniChaine texte(macRoman, UniChaine::kCodageMacRoman);
    const char* s = texte.PreteCString(UniChaine::kCodageUTF8);
    return s != nullptr ? s : std::string();
}

// The position of `motif` in `s` from `depuis`, ignoring ASCII case.
std::size_t Cherche(const std::string& s, std::string_view motif, std::size_t depuis = 0)
{
    // The start is clamped to the size, so a position past the end gives npos rather than an
    // invalid iterator.
    const auto it = std::search(s.begin() + static_cast<long>(std::min(depuis, s.size())), s.end(), motif.begin(),
                                motif.end(), [](char a, char b) {
                                    // The casts matter: bytes of accented UTF-8 letters may be
                                    // negative as char, and std::tolower is undefined for such
                                    // values.
                                    return std::tolower(static_cast<unsigned char>(a)) ==
                                           std::tolower(static_cast<unsigned char>(b));
                                });
    return it == s.end() ? std::string::npos : static_cast<std::size_t>(it - s.begin());
}

// Text with its character references decoded and its tags removed, blanks
// consolidated.
std::string TexteDe(const std::string& html)
{
    // Tags are removed before references are decoded, so that an escaped "&lt;b&gt;" survives as
    // visible text instead of being taken for a tag.
    std::string sansBalises;
    bool balise = false;
    for (const char c : html) {
        if (c == '<')
            balise = true;
        else if (c == '>')
            balise = false;
        else if (!balise)
            sansBalises += c;
    }
    std::string decode(sansBalises.size() + 1, '\0');
    const std::int32_t n = DecodeReferences(decode.data(), decode.size(), sansBalises.c_str());
    // A negative count from the decoder is treated as empty text.
    decode.resize(static_cast<std::size_t>(std::max(n, 0)));
    std::string r;
    for (const char c : decode) {
        const bool blanc = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (blanc) {
            // A blank is added only after a non-blank, which also drops leading blanks: "  a \n b
            // " becomes "a b" once the last blank is popped below.
            if (!r.empty() && r.back() != ' ') r += ' ';
        } else {
            r += c;
        }
    }
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

// The value of attribute `nom` in the tag text (between '<' and '>').
bool Attribut(const std::string& balise, std::string_view nom, std::string& valeur)
{
    std::size_t p = 0;
    while ((p = Cherche(balise, nom, p)) != std::string::npos) {
        // The name must follow a blank, so looking for "id" does not match inside "data-id", nor
        // the tag's own name at position 0.
        const bool debutMot = p > 0 && (balise[p - 1] == ' ' || balise[p - 1] == '\t' || balise[p - 1] == '\n');
        std::size_t q = p + nom.size();
        while (q < balise.size() && balise[q] == ' ') ++q;
        if (debutMot && q < balise.size() && balise[q] == '=') {
            ++q;
            while (q < balise.size() && balise[q] == ' ') ++q;
            if (q < balise.size() && (balise[q] == '"' || balise[q] == '\'')) {
                // The value ends at the same kind of quote that opened it, so the other kind may
                // occur inside; an unclosed value counts as no attribute.
                const std::size_t f = balise.find(balise[q], q + 1);
                if (f == std::string::npos) return false;
                valeur = balise.substr(q + 1, f - q - 1);
            } else {
                std::size_t f = q;
                while (f < balise.size() && balise[f] != ' ' && balise[f] != '>') ++f;
                valeur = balise.substr(q, f - q);
            }
            return true;
        }
        // Not an attribute at this place, so the search resumes behind it; `q` is past the match,
        // which guarantees progress.
        p = q;
    }
    return false;
}

// One article file in memory. CompileGuides fills the name, key and bytes, then AnalyseSource
// derives the rest; all offsets count bytes of `octets`, which must therefore stay unchanged.
struct Source {
    std::string cle;
    std::string nomFichier;
    std::string octets;
    std::string titre;
    std::string resume;
    // Just past "</h1>"; stays 0 when there is no complete <h1>.
    uint32_t debutTexte = 0;
    std::size_t debutH1 = 0;  // after the <h1> tag
    std::size_t finH1 = 0;    // at "</h1>"
    std::set<std::string> ancres;
    // Raw href values, kept until all sources are loaded because a link may lead to an article
    // read later.
    std::vector<std::string> liens;
};

// Needs `octets` and `nomFichier` set, and refuses the file unless both a title and a summary come
// out non-empty. The heading is searched first, then one pass over the tags gathers the rest.
void AnalyseSource(Source& s)
{
    const std::string& h = s.octets;
    const std::size_t h1 = Cherche(h, "<h1");
    if (h1 != std::string::npos) {
        const std::size_t ouvre = h.find('>', h1);
        const std::size_t ferme = ouvre == std::string::npos ? std::string::npos : Cherche(h, "</h1>", ouvre);
        if (ferme != std::string::npos) {
            s.debutH1 = ouvre + 1;
            s.finH1 = ferme;
            s.titre = TexteDe(h.substr(s.debutH1, ferme - s.debutH1));
            // 5 is the length of "</h1>".
            s.debutTexte = static_cast<uint32_t>(ferme + 5);
        }
    }
    // Also reached when an <h1> exists but holds no text, such as one with just an image; the
    // offsets found above are kept.
    if (s.titre.empty()) {
        const std::size_t t = Cherche(h, "<title>");
        const std::size_t f = t == std::string::npos ? std::string::npos : Cherche(h, "</title>", t);
        if (f != std::string::npos) s.titre = TexteDe(h.substr(t + 7, f - t - 7));
    }
    if (s.titre.empty()) Refuse(s.nomFichier, "article sans titre (<h1> ou <title>)");
    // Tags: the summary, the anchors and the links.
    for (std::size_t p = h.find('<'); p != std::string::npos; p = h.find('<', p + 1)) {
        // Comments are jumped over, so a link or anchor that is commented out is neither collected
        // nor checked.
        if (h.compare(p, 4, "<!--") == 0) {
            const std::size_t f = h.find("-->", p + 4);
            // An unterminated comment ends the scan; what was gathered so far stands.
            if (f == std::string::npos) break;
            p = f;
            continue;
        }
        const std::size_t f = h.find('>', p);
        if (f == std::string::npos) break;
        const std::string balise = h.substr(p + 1, f - p - 1);
        std::string v;
        // The blank after "p" keeps <pre> and <param> out. The class must be exactly "resume", and
        // the first such paragraph with text wins.
        if ((balise.size() >= 2 && (balise[0] == 'p' || balise[0] == 'P') && (balise[1] == ' ')) &&
            Attribut(balise, "class", v) && v == "resume" && s.resume.empty()) {
            const std::size_t fin = Cherche(h, "</p>", f);
            if (fin != std::string::npos) s.resume = TexteDe(h.substr(f + 1, fin - f - 1));
        }
        if (balise.size() >= 2 && (balise[0] == 'a' || balise[0] == 'A') && balise[1] == ' ') {
            // Both attributes are collected, so a link may aim at either the name or the id of an
            // <a> tag.
            if (Attribut(balise, "name", v) && !v.empty()) s.ancres.insert(v);
            if (Attribut(balise, "id", v) && !v.empty()) s.ancres.insert(v);
            if (Attribut(balise, "href", v)) s.liens.push_back(v);
        }
        p = f;
    }
    if (s.resume.empty()) Refuse(s.nomFichier, "article sans résumé (<p class=\"resume\">)");
}

// Combining marks are not alphanumeric for ICU, so a letter followed by a separate accent ends its
// word there; a precomposed "é" does not.
bool EstLettreOuChiffre(char32_t c)
{
    return u_isalnum(static_cast<UChar32>(c)) != 0;
}

// The words of the text of bytes [debut, fin) outside tags, comments,
// scripts and styles: each word's decoded text and its byte span.
struct MotSource {
    // UTF-8 with references decoded, so its length can differ from `fin` - `debut`, which measures
    // the raw file bytes.
    std::string texte;
    uint32_t debut, fin;
};

// Appends to `mots` without clearing it, which lets the caller chain title and body into one
// numbering. Tags always end a word: "a<b>b</b>" gives two words.
void ExtraisMots(const std::string& h, std::size_t debut, std::size_t fin, std::vector<MotSource>& mots)
{
    std::size_t p = debut;
    while (p < fin) {
        if (h[p] == '<') {
            std::size_t f = std::string::npos;
            if (h.compare(p, 4, "<!--") == 0) {
                f = h.find("-->", p + 4);
                f = f == std::string::npos ? fin : f + 3;
            } else {
                // For these two elements the content is skipped as well: in
                // "<script>a<b</script>x" the scan moves to "</script", then past its '>', and
                // resumes at x. An unclosed block swallows the rest of the range.
                for (const char* bloc : {"script", "style"}) {
                    const std::size_t l = std::strlen(bloc);
                    if (p + 1 + l <= h.size() && Cherche(h.substr(p + 1, l), bloc) == 0) {
                        const std::size_t e = Cherche(h, std::string("</") + bloc, p);
                        f = e == std::string::npos ? fin : e;
                    }
                }
                const std::size_t g = h.find('>', f == std::string::npos ? p : f);
                f = g == std::string::npos ? fin : g + 1;
            }
            // A tag may close beyond `fin`; the clamp keeps the scan within the requested range.
            p = std::min(f, fin);
            continue;
        }
        // A text run up to the next tag, its references decoded with the map
        // back to its bytes.
        std::size_t q = h.find('<', p);
        // The run also stops at `fin`, so title words cannot spill over into the text behind the
        // heading.
        if (q == std::string::npos || q > fin) q = fin;
        const std::string brut = h.substr(p, q - p);
        std::string decode(brut.size() + 1, '\0');
        std::vector<std::int32_t> carte(brut.size() + 2, 0);
        const std::int32_t n = DecodeReferences(decode.data(), decode.size(), brut.c_str(), carte.data(), carte.size());
        std::size_t i = 0;
        const std::size_t total = static_cast<std::size_t>(std::max(n, 0));
        while (i < total) {
            // The code point at i.
            const auto point = [&](std::size_t k, std::size_t& longueur) {
                const unsigned char c = static_cast<unsigned char>(decode[k]);
                // The length is read from the lead byte alone, which suffices because the file has
                // already passed the UTF-8 check.
                longueur = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
                // Prevents reading past the decoded text; the byte is then taken by itself.
                if (k + longueur > total) longueur = 1;
                char32_t v = longueur == 1 ? c : longueur == 2 ? (c & 0x1F) : longueur == 3 ? (c & 0x0F) : (c & 0x07);
                for (std::size_t j = 1; j < longueur; ++j) v = (v << 6) | (decode[k + j] & 0x3F);
                return v;
            };
            std::size_t l = 0;
            if (!EstLettreOuChiffre(point(i, l))) {
                i += l;
                continue;
            }
            const std::size_t d = i;
            while (i < total && EstLettreOuChiffre(point(i, l))) i += l;
            // The map turns decoded positions into file offsets. "&eacute;t&eacute;" at byte 100
            // is stored as "été" with the span 100 to 117, so the span covers the references as
            // written. `i` may equal `total`, hence the map needs an entry for the end.
            mots.push_back({decode.substr(d, i - d), static_cast<uint32_t>(p + static_cast<std::size_t>(carte[d])),
                            static_cast<uint32_t>(p + static_cast<std::size_t>(carte[i]))});
        }
        p = q;
    }
}

std::u16string EnUTF16(const std::string& utf8)
{
    const UniChaine u(utf8.c_str(), UniChaine::kCodageUTF8, static_cast<int>(utf8.size()));
    return std::u16string(u.Vue());
}

// Writes beside the target and then renames, so a failed write leaves the previous file in place.
void EcrisFichier(const fs::path& chemin, const std::string& octets)
{
    const fs::path temporaire = chemin.string() + ".tmp";
    {
        // The stream lives in its own block so that it is closed before the rename.
        std::ofstream f(temporaire, std::ios::binary | std::ios::trunc);
        f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
        if (!f) Refuse(temporaire.string(), "écriture impossible");
    }
    fs::rename(temporaire, chemin);
}

}  // namespace

// Works in a fixed order: load and check sources, choose and number the articles, check links,
// build descriptions and index, and only then write.
BilanCompilationGuides CompileGuides(const std::string& dossierSource, const std::string& dossierSortie)
{
    BilanCompilationGuides bilan;
    // The keys of the table, and those of the outline.
    std::map<std::string, int> numeroCle;  // key → its first article number
    // emplace ignores a key already present, so a repeated key keeps its lowest article number;
    // the selection of articles below relies on this.
    for (int a = 0; a < kNbArticlesGuides; ++a) numeroCle.emplace(TableArticlesGuides[a].cle, a);
    std::map<std::string, int> premiereEntree;  // outline key → its first entry
    for (int n = PremiereRegleArticles(); n <= kDerniereRegleEntree; ++n)
        premiereEntree.emplace(DonneCleArticle(TableEntreesGuides[n]).cle, n);

    // The sources, sorted by name.
    std::map<std::string, Source> sources;
    // With an error code, is_directory answers false for a missing folder instead of throwing, and
    // compilation continues with no sources.
    std::error_code ec;
    if (!dossierSource.empty() && fs::is_directory(dossierSource, ec)) {
        std::vector<fs::path> fichiers;
        for (const fs::directory_entry& e : fs::directory_iterator(dossierSource))
            if (e.is_regular_file() && e.path().extension() == ".html") fichiers.push_back(e.path());
        // Directory iteration has no defined order; sorting makes the same file be refused first
        // on each run.
        std::sort(fichiers.begin(), fichiers.end());
        for (const fs::path& chemin : fichiers) {
            Source s;
            s.nomFichier = chemin.filename().string();
            s.cle = chemin.stem().string();
            if (!numeroCle.count(s.cle)) Refuse(s.nomFichier, "clé « " + s.cle + " » absente de la table des guides");
            // Checked before reading, so an oversized file is never loaded.
            if (fs::file_size(chemin) > DonneesGuides::kTailleArticleMax) Refuse(s.nomFichier, "plus de 4 Mio");
            std::ifstream f(chemin, std::ios::binary);
            std::ostringstream tout;
            tout << f.rdbuf();
            s.octets = tout.str();
            // Must precede AnalyseSource and word extraction, which decode without validating
            // again.
            if (const std::size_t o = PremierOctetHorsUTF8(s.octets); o < s.octets.size())
                Refuse(s.nomFichier, "pas en UTF-8 à l’octet " + std::to_string(o));
            AnalyseSource(s);
            sources.emplace(s.cle, std::move(s));
        }
    }
    bilan.articlesSources = static_cast<int>(sources.size());

    // The articles of the file, in order.
    std::vector<std::string> cles{kCleDefaut};
    for (int a = 0; a < kNbArticlesGuides; ++a) {
        const std::string cle = TableArticlesGuides[a].cle;
        // The default key is already at the front, and a key listed several times is taken only at
        // its first number, so each key appears once.
        if (cle == kCleDefaut || numeroCle[cle] != a) continue;
        if (sources.count(cle) || premiereEntree.count(cle)) cles.push_back(cle);
    }
    const std::set<std::string> pages(cles.begin(), cles.end());
    // Every link leads to an article of the file, and an anchor to an anchor
    // of a source.
    for (const auto& [cle, s] : sources) {
        for (const std::string& lien : s.liens) {
            // Links with a scheme, such as "https:" or "mailto:", and rule links are not article
            // files and go unchecked.
            if (lien.empty() || lien.find(':') != std::string::npos || lien.rfind("regle_", 0) == 0) continue;
            const std::size_t diese = lien.find('#');
            // Without '#', `diese` is npos and the whole link is the file name. "#x" gives an
            // empty file name, so the target stays the article itself.
            const std::string fichier = lien.substr(0, diese);
            const std::string ancre = diese == std::string::npos ? std::string() : lien.substr(diese + 1);
            std::string cible = cle;
            if (!fichier.empty()) {
                if (fichier.size() < 5 || fichier.compare(fichier.size() - 5, 5, ".html") != 0 ||
                    fichier.find('/') != std::string::npos)
                    Refuse(s.nomFichier, "lien « " + lien + " » vers un fichier qui n’est pas un article");
                cible = fichier.substr(0, fichier.size() - 5);
                // `pages` includes the compiler's own pages, so a link to an article still to come
                // is accepted.
                if (!pages.count(cible)) Refuse(s.nomFichier, "lien vers le fichier absent « " + fichier + " »");
            }
            if (!ancre.empty()) {
                // An anchor needs a source to hold it, so any anchor into one of the compiler's
                // own pages is refused.
                const auto t = sources.find(cible);
                if (t == sources.end() || !t->second.ancres.count(ancre))
                    Refuse(s.nomFichier, "lien vers l’ancre absente « " + lien + " »");
            }
        }
    }

    // The descriptions, the compiler's pages and the index.
    std::vector<std::vector<ArticleGuide>> descriptions;
    // The map's UTF-16 code unit order decides the number of each word in the data file.
    std::map<std::u16string, std::vector<OccurrenceEcrite>> index;
    std::map<std::string, std::string> pagesEcrites;  // file name → bytes
    for (std::size_t i = 0; i < cles.size(); ++i) {
        const std::string& cle = cles[i];
        ArticleGuide a;
        a.monNomFichier = cle + ".html";
        for (int n = 0; n < kNbEntreesGuides; ++n) {
            const uint16_t id = TableEntreesGuides[n].idUnique;
            // An entry with identifier 0 contributes none. The comparison is by key rather than
            // article number, so entries of articles sharing a key are merged.
            if (id == 0 || cle != TableArticlesGuides[TableEntreesGuides[n].noArticle].cle) continue;
            if (std::find(a.mesRegles.begin(), a.mesRegles.end(), id) == a.mesRegles.end()) a.mesRegles.push_back(id);
        }
        const auto s = sources.find(cle);
        if (s != sources.end()) {
            a.monTitre = s->second.titre;
            a.monResume = s->second.resume;
            a.monDebutTexte = s->second.debutTexte;
            std::vector<MotSource> mots;
            // Without an <h1> both bounds are 0 and no title word is added, so no occurrence is
            // flagged.
            ExtraisMots(s->second.octets, s->second.debutH1, s->second.finH1, mots);
            const std::size_t nbTitre = mots.size();
            // The body; without <h1>, after the head.
            std::size_t corps = s->second.debutTexte;
            // Starting behind the head keeps the <title> text out of the index; lacking "</head>",
            // indexing starts at byte 0.
            if (s->second.finH1 == 0)
                if (const std::size_t t = Cherche(s->second.octets, "</head>"); t != std::string::npos) corps = t + 7;
            ExtraisMots(s->second.octets, corps, s->second.octets.size(), mots);
            for (std::size_t k = 0; k < mots.size(); ++k) {
                const std::u16string m = EnUTF16(mots[k].texte);
                // Words beyond the data file's 255-unit limit are dropped, but `k` still advances,
                // so the positions of their neighbours keep the true distance.
                if (m.empty() || m.size() > 255) continue;
                index[m].push_back(
                    {mots[k].debut, mots[k].fin, static_cast<uint32_t>(k), static_cast<uint32_t>(i), k < nbTitre});
                ++bilan.occurrences;
            }
        } else {
            // A page of our own: its entry's title, the notice, a link to its
            // guide's first article.
            const auto e = premiereEntree.find(cle);
            // The default key may have no outline entry; it then takes the title of the default
            // rule.
            const int entree = e != premiereEntree.end() ? e->second : kRegleDefautGuides;
            char titre[257];
            ConvertisTitreGuide(TableEntreesGuides[entree].titre, titre);
            a.monTitre = EnUTF8(titre);
            a.monResume = kAVenir;
            // Fallback when no range has the entry's guide as its root.
            int premiere = PremiereRegleArticles();
            for (const PlageGuide& p : kPlagesGuides)
                if (p.racine == DonneGuideDeRegle(entree)) premiere = p.premiere;
            const std::string cible = std::string(DonneCleArticle(TableEntreesGuides[premiere]).cle) + ".html";
            const std::string guide = EnUTF8(TableEntreesGuides[DonneGuideDeRegle(premiere)].titre);
            std::string html = "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                               EchappeTexteHTML(a.monTitre) + "</title>\n</head>\n<body>\n<h1>" +
                               EchappeTexteHTML(a.monTitre) + "</h1>";
            // Taken right after "</h1>" is appended, so this page obeys the same offset rule as
            // the sources.
            a.monDebutTexte = static_cast<uint32_t>(html.size());
            html += "\n<p class=\"resume\">" + std::string(kAVenir) + "</p>\n<p><a href=\"" + cible + "\">" +
                    EchappeTexteHTML(guide) + "</a></p>\n</body>\n</html>\n";
            pagesEcrites[a.monNomFichier] = html;
            ++bilan.pagesAVenir;
        }
        // Exactly one record per key, in the order of `cles`: occurrences refer to articles by
        // `i`, so skipping or reordering a record would misdirect them.
        descriptions.push_back({std::move(a)});
    }
    bilan.articles = static_cast<int>(descriptions.size());
    bilan.mots = static_cast<int>(index.size());
    std::vector<uint8_t> fichier;
    // Limit errors of the writers are rethrown as ErreurCompilationGuides, the type callers are
    // told to expect.
    try {
        fichier = EcrisDonneesGuides(descriptions, index);
    } catch (const std::exception& e) {
        Refuse(DonneesGuides::kNomFichier, e.what());
    }

    // The folder of the articles, replaced whole.
    const fs::path sortie(dossierSortie);
    fs::create_directories(sortie);
    const fs::path dossier = sortie / DonneesGuides::kNomDossierArticles;
    const fs::path temporaire = sortie / (std::string(DonneesGuides::kNomDossierArticles) + ".tmp");
    // Clears what an interrupted run may have left, which would otherwise end up among the new
    // articles.
    fs::remove_all(temporaire);
    fs::create_directories(temporaire);
    for (const auto& [cle, s] : sources) {
        std::ofstream f(temporaire / s.nomFichier, std::ios::binary);
        f.write(s.octets.data(), static_cast<std::streamsize>(s.octets.size()));
        if (!f) Refuse(s.nomFichier, "copie impossible");
    }
    // Other files, such as images used by the articles, are copied along; the iteration does not
    // descend into subfolders.
    if (!dossierSource.empty() && fs::is_directory(dossierSource, ec))
        for (const fs::directory_entry& e : fs::directory_iterator(dossierSource))
            if (e.is_regular_file() && e.path().extension() != ".html")
                fs::copy_file(e.path(), temporaire / e.path().filename(), fs::copy_options::overwrite_existing);
    for (const auto& [nom, html] : pagesEcrites) {
        std::ofstream f(temporaire / nom, std::ios::binary);
        f << html;
        if (!f) Refuse(nom, "écriture impossible");
    }
    // A folder cannot be renamed onto a non-empty one, so the old one goes first, once the
    // replacement is fully written.
    fs::remove_all(dossier);
    fs::rename(temporaire, dossier);
    EcrisFichier(sortie / DonneesGuides::kNomFichier, std::string(fichier.begin(), fichier.end()));
    std::ostringstream rapport;
    rapport << "articles sources : " << bilan.articlesSources << "\npages à venir : " << bilan.pagesAVenir
            << "\narticles : " << bilan.articles << "\nmots : " << bilan.mots << "\noccurrences : " << bilan.occurrences
            << "\n";
    EcrisFichier(sortie / "Zaduzodu.04.rapport", rapport.str());
    return bilan;
}
