// Build-time generator of the guide-entry table: reads the entries
// (entrees.table), their outline titles (titres.table) and the articles
// (articles.table) of guides/donnees and writes the C++ source of the
// constant arrays that guides/TableEntreesGuides.h declares.
//
// It refuses, naming the file and line: a row count other than 957 entries,
// 957 titles or 780 articles, rows out of order, an article number past the
// last article, a parent that is not a section (0 to 115), a guide whose
// article entries (136 to 934) do not form one contiguous range, a title that
// is not UTF-8, that Mac Roman cannot write or that is over 255 bytes, a key
// that is not a file name of letters, digits and "_", a filter category out
// of its range (0 or 74-126; 0 or 129-161).
//
// Usage: generateur_table_guides ENTREES TITRES ARTICLES SORTIE.cpp

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/bytes/UnicodeMacRoman.h"

namespace {

constexpr int kNbEntrees = 957;
constexpr int kNbArticles = 780;
constexpr int kDerniereSection = 115;
constexpr int kPremierArticle = 136;
constexpr int kDernierArticle = 934;
constexpr int kRacineFavoris = 115;

[[noreturn]] void Refuse(const std::string& fichier, int ligne, const std::string& raison)
{
    std::cerr << fichier << ":" << ligne << ": " << raison << "\n";
    std::exit(1);
}

struct Ligne {
    int numero = 0;  // of the file
    std::vector<std::string> champs;
};

// The data lines of a table file (neither blank nor "#"), split at tabs.
std::vector<Ligne> LisTable(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f) Refuse(chemin, 0, "illisible");
    std::vector<Ligne> lignes;
    std::string s;
    int n = 0;
    while (std::getline(f, s)) {
        ++n;
        if (!s.empty() && s.back() == '\r') s.pop_back();
        if (s.empty() || s[0] == '#') continue;
        Ligne l;
        l.numero = n;
        std::size_t debut = 0;
        for (;;) {
            const std::size_t tab = s.find('\t', debut);
            l.champs.push_back(s.substr(debut, tab == std::string::npos ? std::string::npos : tab - debut));
            if (tab == std::string::npos) break;
            debut = tab + 1;
        }
        lignes.push_back(std::move(l));
    }
    return lignes;
}

int Entier(const std::string& fichier, const Ligne& l, std::size_t champ, int max)
{
    if (champ >= l.champs.size()) Refuse(fichier, l.numero, "champ " + std::to_string(champ + 1) + " absent");
    const std::string& s = l.champs[champ];
    if (s.empty() || s.size() > 6) Refuse(fichier, l.numero, "nombre attendu : « " + s + " »");
    int v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') Refuse(fichier, l.numero, "nombre attendu : « " + s + " »");
        v = v * 10 + (c - '0');
    }
    if (v > max) Refuse(fichier, l.numero, s + " dépasse " + std::to_string(max));
    return v;
}

void VerifieRangs(const std::string& fichier, const std::vector<Ligne>& lignes, int attendu)
{
    if (static_cast<int>(lignes.size()) != attendu)
        Refuse(fichier, 0, std::to_string(lignes.size()) + " lignes au lieu de " + std::to_string(attendu));
    for (int i = 0; i < attendu; ++i)
        if (Entier(fichier, lignes[i], 0, 0xFFFF) != i)
            Refuse(fichier, lignes[i].numero, "numéro " + lignes[i].champs[0] + " au lieu de " + std::to_string(i));
}

// The Mac Roman bytes of a UTF-8 text; refuses bad UTF-8 and characters that
// Mac Roman cannot write.
std::string VersMacRoman(const std::string& fichier, int ligne, const std::string& utf8)
{
    static const std::map<char32_t, int> inverse = [] {
        std::map<char32_t, int> m;
        for (int o = 0; o < 256; ++o) m.emplace(kCodesUnicodeMacRoman[o], o);
        return m;
    }();
    std::string sortie;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > utf8.size()) Refuse(fichier, ligne, "titre hors UTF-8 à l’octet " + std::to_string(i));
        char32_t point = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n; ++k) {
            const unsigned char s = static_cast<unsigned char>(utf8[i + k]);
            if ((s >> 6) != 2) Refuse(fichier, ligne, "titre hors UTF-8 à l’octet " + std::to_string(i + k));
            point = (point << 6) | (s & 0x3F);
        }
        const auto p = inverse.find(point);
        if (p == inverse.end() || point < 0x20)
            Refuse(fichier, ligne, "caractère U+" + std::to_string(point) + " hors Mac Roman");
        sortie.push_back(static_cast<char>(p->second));
        i += n;
    }
    if (sortie.size() > 255) Refuse(fichier, ligne, "titre de plus de 255 octets");
    return sortie;
}

// A C++ string literal of bytes (octal escapes above 0x7E).
std::string Litteral(const std::string& octets)
{
    std::string s = "\"";
    for (const char c : octets) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u == '"' || u == '\\') {
            s += '\\';
            s += c;
        } else if (u < 0x20 || u > 0x7E || u == '?') {
            char tampon[8];
            std::snprintf(tampon, sizeof tampon, "\\%03o", u);
            s += tampon;
        } else {
            s += c;
        }
    }
    return s + "\"";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage : generateur_table_guides ENTREES TITRES ARTICLES SORTIE.cpp\n";
        return 2;
    }
    const std::string fEntrees = argv[1];
    const std::string fTitres = argv[2];
    const std::string fArticles = argv[3];
    const std::vector<Ligne> entrees = LisTable(fEntrees);
    const std::vector<Ligne> titres = LisTable(fTitres);
    const std::vector<Ligne> articles = LisTable(fArticles);
    VerifieRangs(fEntrees, entrees, kNbEntrees);
    VerifieRangs(fTitres, titres, kNbEntrees);
    VerifieRangs(fArticles, articles, kNbArticles);

    struct Entree {
        int id, article, parent;
        std::string titre;
    };
    std::vector<Entree> e(kNbEntrees);
    for (int i = 0; i < kNbEntrees; ++i) {
        const Ligne& l = entrees[i];
        if (l.champs.size() != 4) Refuse(fEntrees, l.numero, "4 champs attendus");
        e[i].id = Entier(fEntrees, l, 1, 0xFFFF);
        e[i].article = Entier(fEntrees, l, 2, 0xFFFF);
        if (e[i].article >= kNbArticles)
            Refuse(fEntrees, l.numero, "article " + std::to_string(e[i].article) + " au-delà du dernier (779)");
        e[i].parent = Entier(fEntrees, l, 3, 0xFFFF);
        if (e[i].parent > kDerniereSection)
            Refuse(fEntrees, l.numero, "parent " + std::to_string(e[i].parent) + " qui n’est pas une section");
        if (i >= 1 && i <= kDerniereSection && e[i].parent >= i)
            Refuse(fEntrees, l.numero, "section de parent " + std::to_string(e[i].parent) + " qui ne la précède pas");
        const Ligne& t = titres[i];
        if (t.champs.size() != 2) Refuse(fTitres, t.numero, "2 champs attendus");
        e[i].titre = VersMacRoman(fTitres, t.numero, t.champs[1]);
    }

    // The guide root of each article entry, and the range of each root.
    const auto racine = [&](int n) {
        int r = n;
        for (int pas = 0; e[r].parent != 0 && pas < kNbEntrees; ++pas) r = e[r].parent;
        return r;
    };
    struct Plage {
        int racine, premier, dernier;
    };
    std::vector<Plage> plages;
    std::map<int, std::size_t> plageDe;
    for (int n = kPremierArticle; n <= kDernierArticle; ++n) {
        const int r = racine(n);
        if (r == 0 || r == kRacineFavoris)
            Refuse(fEntrees, entrees[n].numero, "entrée " + std::to_string(n) + " hors des guides");
        const auto p = plageDe.find(r);
        if (p == plageDe.end()) {
            plageDe[r] = plages.size();
            plages.push_back({r, n, n});
        } else if (plages[p->second].dernier != n - 1) {
            Refuse(fEntrees, entrees[n].numero,
                   "les articles du guide " + std::to_string(r) + " ne forment pas une plage continue");
        } else {
            plages[p->second].dernier = n;
        }
    }
    if (e[935].parent != kRacineFavoris) Refuse(fEntrees, entrees[935].numero, "l’entrée 935 doit être aux favoris");

    struct Article {
        std::string cle;
        int filtre, autre;
    };
    std::vector<Article> a(kNbArticles);
    for (int i = 0; i < kNbArticles; ++i) {
        const Ligne& l = articles[i];
        if (l.champs.size() != 4) Refuse(fArticles, l.numero, "4 champs attendus");
        a[i].cle = l.champs[1];
        if (a[i].cle.empty()) Refuse(fArticles, l.numero, "clé vide");
        for (const char c : a[i].cle)
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
                Refuse(fArticles, l.numero, "clé « " + a[i].cle + " » hors lettres, chiffres et _");
        a[i].filtre = Entier(fArticles, l, 2, 0xFFFF);
        a[i].autre = Entier(fArticles, l, 3, 0xFFFF);
        if (a[i].filtre != 0 && (a[i].filtre < 74 || a[i].filtre > 126))
            Refuse(fArticles, l.numero, "catégorie " + std::to_string(a[i].filtre) + " hors de 74-126");
        if (a[i].autre != 0 && (a[i].autre < 129 || a[i].autre > 161))
            Refuse(fArticles, l.numero, "catégorie " + std::to_string(a[i].autre) + " hors de 129-161");
    }

    std::ostringstream o;
    o << "// Generated by guides/generateur from guides/donnees: do not edit.\n\n"
      << "#include \"guides/TableEntreesGuides.h\"\n\n";
    o << "const EntreeGuide TableEntreesGuides[kNbEntreesGuides] = {\n";
    for (int i = 0; i < kNbEntrees; ++i)
        o << "    {" << e[i].id << ", " << e[i].article << ", " << Litteral(e[i].titre) << ", " << e[i].parent
          << "},  // " << i << "\n";
    o << "};\n\nconst uint16_t kIdentifiantsEntreesGuides[kNbEntreesGuides] = {";
    for (int i = 0; i < kNbEntrees; ++i) o << (i % 16 == 0 ? "\n    " : " ") << e[i].id << ",";
    o << "\n};\n\nconst CleArticleGuide TableArticlesGuides[kNbArticlesGuides] = {\n";
    for (int i = 0; i < kNbArticles; ++i)
        o << "    {" << Litteral(a[i].cle) << ", " << a[i].filtre << ", " << a[i].autre << "},  // " << i << "\n";
    o << "};\n\nconst PlageGuide kPlagesGuides[kNbGuides] = {\n";
    if (plages.size() != 11) Refuse(fEntrees, 0, std::to_string(plages.size()) + " guides au lieu de 11");
    for (const Plage& p : plages) o << "    {" << p.racine << ", " << p.premier << ", " << p.dernier << "},\n";
    o << "};\n";

    // Written under a temporary name, renamed once complete.
    const std::string sortie = argv[4];
    const std::string temporaire = sortie + ".tmp";
    {
        std::ofstream f(temporaire, std::ios::binary | std::ios::trunc);
        f << o.str();
        if (!f) Refuse(temporaire, 0, "écriture impossible");
    }
    if (std::rename(temporaire.c_str(), sortie.c_str()) != 0) Refuse(sortie, 0, "renommage impossible");
    return 0;
}
