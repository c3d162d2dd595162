/*
 * Collects requests to give lemmas a sense, corrects them with a reviewed list, and writes the
 * result into the lexemes. Ajoute queues rows and LisRevision reads decisions, in either order;
 * Applique must come after both, as it consumes the queue. It sets aside unknown lemmas, merges
 * equal rows from several sources, turns some nouns into proper nouns, and adds the senses. The
 * counts gathered on the way, by class and code, are what Lexemes and Texte report.
 */
#include "engine/lexicon/generateur/SememesLexique.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "engine/lexicon/generateur/LecteurHunspell.h"

namespace {

// The category that LexiqueSource::FaisNomPropre gives; rows of this category are the ones that
// may turn a noun into a proper noun.
constexpr int16_t kNomPropre = 68;

bool CodeValide(uint16_t code)
{
    return code >= 1454 && code <= 2008;
}
// Class 0 means a sense without a class.
bool ClasseValide(uint16_t classe)
{
    return classe == 0 || (classe >= 581 && classe <= 588);
}

// Whether a Mac Roman text begins with a capital letter (A to Z, or a Mac
// Roman capital: À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï Ñ Ò Ó Ô Õ Ö Ø Ù Ú Û Ü Œ Ÿ).
bool CommenceParMajuscule(const std::string& texte)
{
    if (texte.empty()) return false;
    const auto c = static_cast<unsigned char>(texte[0]);
    if (c >= 'A' && c <= 'Z') return true;
    static const std::string majuscules =
        "\xCB\xE7\xE5\xCC\x80\x81\xAE\x82\xE9\x83\xE6\xE8\xED\xEA\xEB\xEC\x84\xF1"
        "\xEE\xEF\xCD\x85\xAF\xF4\xF2\xF3\x86\xCE\xD9";
    return majuscules.find(static_cast<char>(c)) != std::string::npos;
}

// Empty fields are kept, so columns hold their place: "a", tab, tab, "b" gives three fields, the
// middle one empty.
std::vector<std::string> ChampsTab(const std::string& ligne)
{
    std::vector<std::string> champs;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t tab = ligne.find('\t', debut);
        champs.push_back(ligne.substr(debut, tab == std::string::npos ? std::string::npos : tab - debut));
        if (tab == std::string::npos) break;
        debut = tab + 1;
    }
    return champs;
}

}  // namespace

// Gives a source its number, adding it when new. The number serves as a bit position in the 32-bit
// source mask of Applique, hence the limit; Applique also enters "revue" here, which takes a place
// of its own unless a source already bears that name.
uint8_t SememesLexique::IndexSource(const std::string& source)
{
    // The rows of one source come in runs.
    if (monDernierIndex < mesSources.size() && mesSources[monDernierIndex] == source) return monDernierIndex;
    for (std::size_t i = 0; i < mesSources.size(); ++i)
        if (mesSources[i] == source) return monDernierIndex = static_cast<uint8_t>(i);
    if (mesSources.size() >= 32) throw std::length_error("the sememe writer takes 32 sources at most");
    mesSources.push_back(source);
    return monDernierIndex = static_cast<uint8_t>(mesSources.size() - 1);
}

void SememesLexique::Ajoute(const std::string& lemme, int16_t categorie, uint16_t code, const std::string& source,
                            uint16_t classe, Portee portee)
{
    if (!CodeValide(code) || !ClasseValide(classe))
        throw std::invalid_argument("sememe row of code " + std::to_string(code) + ", class " + std::to_string(classe) +
                                    " from " + source);
    const uint8_t index = IndexSource(source);
    // The low 8 bits hold the source and the rest the class and code; with source 2, code 1500
    // without a class gives 1500 * 256 + 2 = 384002. A class from 581 up pushes the key past 32
    // bits, hence the widening before the shift.
    ++mesLignesLues[static_cast<uint64_t>(Cle(classe, code)) << 8 | index];
    // Rows of one lemma in a row reuse its conversion. A lemma that cannot be converted is queued
    // all the same, so that Applique can count it as absent.
    if (lemme != monDernierLemme) {
        std::u32string texte;
        monDernierLemme = lemme;
        // A name Mac Roman cannot write is a lemma the lexicon cannot have.
        if (!DecodeUtf8(lemme, texte) || monConvertisseur.Convertis(texte, monDernierMacRoman) != RefusMacRoman::aucun)
            monDernierMacRoman = "\xFF" + lemme;
    }
    mesDemandes.push_back({Ligne{monDernierMacRoman, categorie, classe, code}, portee, index});
}

// Reads one decision a line and stops at the first faulty one. Decisions add to those already
// held, so a key found in a file read earlier is refused as a repeat too.
void SememesLexique::LisRevision(const std::string& chemin)
{
    monCheminRevision = chemin;
    std::ifstream flux(chemin);
    if (!flux) throw ErreurSourceLexique(chemin, 0, "cannot be read");
    std::string ligne;
    int no = 0;
    while (std::getline(flux, ligne)) {
        ++no;
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.empty() || ligne[0] == '#') continue;
        const std::vector<std::string> c = ChampsTab(ligne);
        // The reason must be there and not be blank, but it is not stored. Fields after the fifth
        // are ignored.
        if (c.size() < 5 || c[4].find_first_not_of(' ') == std::string::npos)
            throw ErreurSourceLexique(chemin, no, "lemma, category, code, decision and reason expected (tabs)");
        std::u32string texte;
        std::string lemme;
        if (c[0].empty() || !DecodeUtf8(c[0], texte) ||
            monConvertisseur.Convertis(texte, lemme) != RefusMacRoman::aucun)
            throw ErreurSourceLexique(chemin, no, "a lemma Mac Roman cannot write: " + c[0]);
        // The whole field must be a number: "68x" stops stoi after 2 of 3 characters and is
        // refused. A field stoi cannot read, or one too large for an int, sets fin to 0 and so
        // gets the same error with its line.
        const auto entier = [&](const std::string& t, int min, int max) {
            std::size_t fin = 0;
            int v = 0;
            try {
                v = std::stoi(t, &fin);
            } catch (const std::exception&) {
                fin = 0;
            }
            if (t.empty() || fin != t.size() || v < min || v > max)
                throw ErreurSourceLexique(
                    chemin, no,
                    "a number from " + std::to_string(min) + " to " + std::to_string(max) + " expected: " + t);
            return v;
        };
        const auto categorie = static_cast<int16_t>(entier(c[1], 1, 208));
        uint16_t classe = 0;
        std::string code = c[2];
        // "581.1454" is class 581 and code 1454; without a point the class stays 0.
        if (const std::size_t point = code.find('.'); point != std::string::npos) {
            classe = static_cast<uint16_t>(entier(code.substr(0, point), 581, 588));
            code = code.substr(point + 1);
        }
        const auto trait = static_cast<uint16_t>(entier(code, 1454, 2008));
        Decision d;
        if (c[3] == "retire")
            d = Decision::retire;
        else if (c[3] == "garde")
            d = Decision::garde;
        else if (c[3] == "ajoute")
            d = Decision::ajoute;
        else
            throw ErreurSourceLexique(chemin, no, "decision \"retire\", \"garde\" or \"ajoute\" expected: " + c[3]);
        // The key is lemma, category, class and code, so a lemma may have different decisions for
        // different senses.
        if (!mesRevisions.emplace(Ligne{lemme, categorie, classe, trait}, Revision{d, no}).second)
            throw ErreurSourceLexique(chemin, no, "a decision given twice for " + c[0] + " " + c[2]);
    }
}

void SememesLexique::Applique(LexiqueSource& lexique)
{
    // The key is taken apart as Ajoute built it: the low 8 bits name the source, the rest is the
    // class and code.
    for (const auto& [cle, n] : mesLignesLues)
        mesComptes[static_cast<uint32_t>(cle >> 8)].lignes[mesSources[cle & 0xFF]] = n;
    // The reviewed additions are rows of their own.
    const uint8_t revue = IndexSource("revue");
    for (auto& [l, r] : mesRevisions) {
        if (r.decision != Decision::ajoute) continue;
        ++mesComptes[Cle(l.classe, l.code)].lignes["revue"];
        // An addition joins the queue with the full scope, so it may turn a noun into a proper
        // noun and merges with equal rows from the sources.
        mesDemandes.push_back({l, Portee::tout, revue});
    }
    // Most rows name no lemma of the dictionary: counted (one a distinct
    // lemma, category and code) and set aside before the others are sorted.
    std::unordered_set<std::string_view> lemmes;
    // The set holds views of the map's own keys, which is sound because the map is not changed
    // before the partition below has used them.
    lemmes.reserve(lexique.DonneLexemes().size());
    for (const auto& [cle, lx] : lexique.DonneLexemes()) lemmes.insert(cle.first);
    {
        // The test looks at the lemma alone. A row whose lemma exists in another category stays in
        // and is counted as absent later, in the main loop.
        auto fin = std::partition(mesDemandes.begin(), mesDemandes.end(),
                                  [&](const Demande& d) { return lemmes.count(d.ligne.lemme) != 0; });
        // Distinct (code, category, lemma) by a 64-bit hash of the three:
        // two of the few hundred thousand absent lemmas colliding is
        // unlikely enough for a count of the report.
        std::vector<std::pair<uint32_t, uint64_t>> vus;
        vus.reserve(static_cast<std::size_t>(mesDemandes.end() - fin));
        for (auto it = fin; it != mesDemandes.end(); ++it)
            vus.emplace_back(Cle(it->ligne.classe, it->ligne.code),
                             std::hash<std::string_view>{}(it->ligne.lemme) * 0x9E3779B97F4A7C15ull ^
                                 static_cast<uint16_t>(it->ligne.categorie));
        std::sort(vus.begin(), vus.end());
        for (std::size_t i = 0; i < vus.size(); ++i)
            if (i == 0 || vus[i] != vus[i - 1]) ++mesComptes[vus[i].first].absents;
        mesDemandes.erase(fin, mesDemandes.end());
    }
    // The distinct rows, each with the widest scope and every source that
    // asked for it.
    std::sort(mesDemandes.begin(), mesDemandes.end(),
              [](const Demande& a, const Demande& b) { return a.ligne < b.ligne; });
    struct Fusion {
        const Ligne* ligne;
        Portee portee;
        uint32_t sources;
    };
    // Each entry points into mesDemandes, which must not change until the loop over lignes has
    // ended.
    std::vector<Fusion> lignes;
    for (const Demande& d : mesDemandes) {
        if (lignes.empty() || !(*lignes.back().ligne == d.ligne)) {
            lignes.push_back({&d.ligne, d.portee, 1u << d.source});
            continue;
        }
        // The smaller value is the wider scope, so the order of Portee's values matters here. In
        // the mask, equal rows from sources 0 and 3 give 1 | 8 = 9.
        lignes.back().portee = std::min(lignes.back().portee, d.portee);
        lignes.back().sources |= 1u << d.source;
    }
    // The rows of a lemma and category follow one another: their lexemes are
    // looked up once, and the dictionary's noun is made a proper noun when
    // one of them (not retired) may do it.
    const auto retiree = [&](const Ligne& l) {
        auto r = mesRevisions.find(l);
        return r != mesRevisions.end() && r->second.decision == Decision::retire;
    };
    LexemeSource* trouve = nullptr;  // of the category asked
    bool nom = false;                // a noun of the lemma, left a noun (for a proper-noun row)
    uint32_t cleFaite = UINT32_MAX;  // the code whose row made the proper noun
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const Ligne& l = *lignes[i].ligne;
        const Fusion& f = lignes[i];
        const Portee portee = f.portee;
        const bool majuscule = CommenceParMajuscule(l.lemme);
        if (i == 0 || lignes[i - 1].ligne->lemme != l.lemme || lignes[i - 1].ligne->categorie != l.categorie) {
            trouve = lexique.ChercheModifiable(l.lemme, l.categorie);
            // Set when a proper noun is asked for, none exists, and the dictionary has the lemma
            // as a noun (45).
            nom =
                l.categorie == kNomPropre && majuscule && trouve == nullptr && lexique.Cherche(l.lemme, 45) != nullptr;
            cleFaite = UINT32_MAX;
            // Looks ahead through the group before its first row is handled, so that rows of
            // narrower scope sorted before the one that makes the proper noun find it too.
            // Clearing nom ends the search after one change.
            for (std::size_t j = i; nom && j < lignes.size() && lignes[j].ligne->lemme == l.lemme &&
                                    lignes[j].ligne->categorie == l.categorie;
                 ++j) {
                if (lignes[j].portee != Portee::tout || retiree(*lignes[j].ligne)) continue;
                trouve = lexique.FaisNomPropre(l.lemme);
                nom = false;
                cleFaite = Cle(lignes[j].ligne->classe, lignes[j].ligne->code);
            }
        }
        Comptes& comptes = mesComptes[Cle(l.classe, l.code)];
        auto revision = mesRevisions.find(l);
        const bool retire = revision != mesRevisions.end() && revision->second.decision == Decision::retire;
        LexemeSource* lx = nullptr;
        bool present = false;  // the lexeme exists (a noun left a noun counts)
        // Proper-noun rows need a capital and the other rows must not have one; a row that breaks
        // this is counted as absent even if the lexeme exists.
        if (l.categorie == kNomPropre) {
            if (majuscule) {
                lx = trouve;
                present = lx != nullptr || nom;
            }
        } else if (!majuscule) {
            lx = trouve;
            present = lx != nullptr;
        }
        // The rows of a group differ in class or code, so just one matches and the change is
        // counted once.
        if (cleFaite == Cle(l.classe, l.code)) ++comptes.nomsPropresFaits;
        if (!present) {
            // The merged rows of a code are distinct lemmas.
            ++comptes.absents;
            continue;
        }
        // Comes before the null test so that a retirement also counts as applied when the noun was
        // left a noun for want of another row.
        if (retire) {
            if (!revision->second.appliquee) ++comptes.exclusions;
            revision->second.appliquee = true;
            continue;
        }
        // Null here means a noun left a noun: present, but with no proper noun to receive the
        // sense.
        if (lx == nullptr) continue;
        // The narrower scope passes over lexemes whose trait of meaning marks a first name (1783)
        // or a family name (1726).
        if (portee == Portee::nomPropreSansPrenom && (lx->trait == 1783 || lx->trait == 1726)) continue;
        const SememeSource s{l.classe, l.code};
        // A sense already held, as the trait of meaning or in the list, is not added, and the row
        // then raises none of the counts below.
        if ((l.classe == 0 && lx->trait == l.code) ||
            std::find(lx->sememes.begin(), lx->sememes.end(), s) != lx->sememes.end())
            continue;
        lx->sememes.push_back(s);
        ++comptes.lexemes;
        // Every source that asked is credited, so the figures by source can add up to more than
        // the lexemes.
        for (std::size_t i = 0; i < mesSources.size(); ++i)
            if ((f.sources >> i & 1) != 0) ++comptes.donnees[mesSources[i]];
        // Retired rows have left the loop by now, so this is a "garde" or an "ajoute", counted
        // once its sense has been given.
        if (revision != mesRevisions.end() && !revision->second.appliquee) {
            ++comptes.exclusions;
            revision->second.appliquee = true;
        }
    }
    // From here on the pointers in lignes no longer lead anywhere and must not be followed.
    mesDemandes.clear();
    mesDemandes.shrink_to_fit();
    // Each lexeme's senses in code order, so that the bytes do not depend on
    // the order of the sources.
    for (const auto& [cle, lx] : lexique.DonneLexemes()) {
        if (lx.sememes.size() < 2) continue;
        // Sorting changes the list of senses but not the map, so the surrounding iteration stays
        // valid.
        auto& s = lexique.ChercheModifiable(cle.first, cle.second)->sememes;
        std::sort(s.begin(), s.end(), [](const SememeSource& a, const SememeSource& b) {
            // Senses without a class come first, whatever their code: 1500 without a class goes
            // before 1460 of class 581.
            return std::pair(a.classe != 0, a.code) < std::pair(b.classe != 0, b.code);
        });
    }
}

// Filled by Applique; a class and code without any count give 0.
long SememesLexique::Lexemes(uint16_t code, uint16_t classe) const
{
    auto it = mesComptes.find(Cle(classe, code));
    return it == mesComptes.end() ? 0 : it->second.lexemes;
}

long SememesLexique::Lexemes(const std::string& source, uint16_t code, uint16_t classe) const
{
    auto it = mesComptes.find(Cle(classe, code));
    if (it == mesComptes.end()) return 0;
    auto d = it->second.donnees.find(source);
    return d == it->second.donnees.end() ? 0 : d->second;
}

// Writes a line for each class and code, in key order, so senses without a class come first. Class
// 581 and code 1500 with 3 rows from a source "x", 2 of them used and 1 absent, give "581.1500: x
// 3; lexemes 2 (x 2); not in the dictionary 1; reviewed 0".
std::string SememesLexique::Texte() const
{
    std::ostringstream o;
    o << "senses given by the sememe writer (code: rows read by source; lexemes given the sense; lemmas not in the "
         "dictionary; reviewed lines applied):\n";
    if (mesComptes.empty()) o << "  none\n";
    for (const auto& [cle, c] : mesComptes) {
        const uint32_t classe = cle >> 16, code = cle & 0xFFFF;
        o << "  ";
        if (classe != 0) o << classe << ".";
        o << code << ":";
        for (auto it = c.lignes.begin(); it != c.lignes.end(); ++it)
            o << (it == c.lignes.begin() ? " " : ", ") << it->first << " " << it->second;
        o << "; lexemes " << c.lexemes;
        for (auto it = c.donnees.begin(); it != c.donnees.end(); ++it)
            o << (it == c.donnees.begin() ? " (" : ", ") << it->first << " " << it->second;
        // The closing bracket depends on the same condition as the opening one, which the loop
        // above writes before its first source.
        o << (c.donnees.empty() ? "" : ")") << "; not in the dictionary " << c.absents << "; reviewed " << c.exclusions;
        if (c.nomsPropresFaits != 0) o << "; nouns made proper nouns " << c.nomsPropresFaits;
        o << "\n";
    }
    return o.str();
}
