/*
 * Turns ranked word lists into frequency estimates and gives each lexeme of a lexicon a class or a
 * rank from them. AjouteListe fills mesFormes, keyed by lower-cased Mac Roman form, and the const
 * methods look lexicon forms up there after the same lower-casing. Lists must therefore be added
 * before Attribue or ClasseLexemes is called. Both work with addresses of mesFormes elements to
 * recognise a listed form already counted, which holds because the map does not change meanwhile.
 */
#include "engine/lexicon/generateur/FrequencesLexique.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

#include "base/bytes/CasseMots.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"
#include "engine/lexicon/generateur/LecteurJson.h"

namespace {

// The elided entries of the lists and the full forms they stand for. The
// Wikipedia list writes "qu" and "jusqu" without their apostrophe (its
// tokens lose it); they are no words of their own, so they are read as "qu'"
// and "jusqu'".
struct Elision {
    // Written as the keys of mesFormes are: lower-cased Mac Roman, with the final apostrophe.
    const char* elidee;
    std::vector<std::string> formes;
};
const std::vector<Elision>& Elisions()
{
    // The positions in this table serve as bit numbers in a 32-bit mask in Attribue, so it may not
    // grow past 32 entries. The literal "\x8D" "a" is split because a hexadecimal escape takes
    // every hex digit that follows, and "a" is one.
    static const std::vector<Elision> elisions = {
        {"c'", {"ce"}},
        {"\x8D'",
         {"\x8D"
          "a"}},
        {"d'", {"de"}},
        {"j'", {"je"}},
        {"l'", {"le", "la"}},
        {"m'", {"me"}},
        {"n'", {"ne"}},
        {"s'", {"se", "si"}},
        {"t'", {"te"}},
        {"qu'", {"que"}},
        {"jusqu'", {"jusque"}},
        {"lorsqu'", {"lorsque"}},
        {"puisqu'", {"puisque"}},
        {"quoiqu'", {"quoique"}},
        {"quelqu'", {"quelque"}},
        {"presqu'", {"presque"}},
    };
    return elisions;
}

const Elision* ChercheElision(const std::string& forme)
{
    // The result points into the static table, so it stays valid. A form without a final
    // apostrophe is turned down before the search.
    if (forme.empty() || forme.back() != '\'') return nullptr;
    for (const Elision& e : Elisions())
        if (forme == e.elidee) return &e;
    return nullptr;
}

std::string LisFichier(const std::string& chemin)
{
    // Binary mode keeps the bytes as they are in the file, line ends included. An empty file gives
    // an empty string, not an error.
    std::ifstream f(chemin, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + chemin);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

std::string Minuscules(const std::string& forme)
{
    std::string s(forme.size() + 1, '\0');
    // The buffer starts one byte longer than the form and is then cut to the length that
    // CopieMinuscules returns.
    s.resize(static_cast<std::size_t>(CopieMinuscules(forme.data(), static_cast<int32_t>(forme.size()), s.data())));
    return s;
}

}  // namespace

void FrequencesLexique::LisPaquet(const std::string& dossierPaquet)
{
    // The position in kListes is also the list's number, under which its entries are counted.
    for (std::size_t i = 0; i < kListes.size(); ++i) {
        const std::string chemin = dossierPaquet + "/src/" + kListes[i];
        AjouteListe(static_cast<int>(i), LisFichier(chemin), chemin);
    }
    monAvis = LisFichier(dossierPaquet + "/NOTICE.md");
    maLicence = LisFichier(dossierPaquet + "/LICENSE.txt");
    mesLicencesTiers = LisFichier(dossierPaquet + "/THIRD_PARTY_LICENSES.md");
}

void FrequencesLexique::AjouteListe(int indice, std::string_view json, const std::string& fichier)
{
    static const ConvertisseurMacRoman convertisseur;
    const std::vector<std::string> liste = LecteurJson::LisListeChaines(json, fichier);
    mesEntrees[static_cast<std::size_t>(indice)] += static_cast<long>(liste.size());
    long rang = 0;
    for (const std::string& entree : liste) {
        // The rank advances before the Mac Roman test, so a refused entry still uses up its rank
        // and the forms after it keep their true place in the list.
        ++rang;
        std::u32string u;
        std::string forme;
        if (!DecodeUtf8(entree, u) || convertisseur.Convertis(u, forme) != RefusMacRoman::aucun) {
            ++monRefusMacRoman;
            continue;
        }
        // Lower-casing comes before the elision test because the table is in lower case. The
        // minimum of two bytes leaves single letters such as "c" or "d" alone, though "c'" and
        // "d'" are in the table; "qu" becomes "qu'".
        forme = Minuscules(forme);
        // "qu", "jusqu"... are elided entries whose apostrophe the list's
        // tokens lost.
        if (forme.size() >= 2 && ChercheElision(forme + "'") != nullptr) forme += "'";
        // Rank 1 gives 25,000,000, which is class 74; rank 1000 gives 25,000, which is class 44.
        const double f = kConstanteZipf / static_cast<double>(rang);
        Forme& x = mesFormes[forme];
        // Entries that become the same form, within a list or across both, are not added up: the
        // largest estimate and the smallest rank are kept. A rank of 0 means none has been stored
        // yet.
        if (f > x.f) x.f = f;
        if (x.rang == 0 || rang < x.rang) x.rang = rang;
    }
}

uint8_t FrequencesLexique::Classe(double f)
{
    // Written as a negation so that a NaN also gives 0.
    if (!(f > 0)) return 0;
    const double c = std::round(10 * std::log10(f));
    // The lower bound keeps 0 for absent forms: f = 1 has a logarithm of 0 and is raised to class
    // 1. At the other end, f = 1e10 would give 100 and is held at 99.
    return static_cast<uint8_t>(std::clamp(c, 1.0, 99.0));
}

double FrequencesLexique::DonneFrequence(const std::string& forme) const
{
    const auto it = mesFormes.find(forme);
    return it == mesFormes.end() ? 0 : it->second.f;
}

std::map<const LexemeSource*, uint8_t> FrequencesLexique::Attribue(const LexiqueSource& lexique,
                                                                   RapportFrequences& rapport) const
{
    // The elided entries of the lists, and the elisions of each full form.
    const std::vector<Elision>& elisions = Elisions();
    // A null pointer marks an elision that the lists do not hold. Such an index is not entered in
    // elisionsDe, so the pointers followed below are not null.
    std::vector<const Forme*> elidees(elisions.size(), nullptr);
    std::unordered_map<std::string, std::vector<std::size_t>> elisionsDe;
    for (std::size_t i = 0; i < elisions.size(); ++i) {
        const auto it = mesFormes.find(elisions[i].elidee);
        if (it == mesFormes.end()) continue;
        elidees[i] = &it->second;
        for (const std::string& pleine : elisions[i].formes) elisionsDe[pleine].push_back(i);
    }
    // The keys are addresses of lexemes inside the lexicon, so the result must not outlive it.
    std::map<const LexemeSource*, uint8_t> classes;
    std::unordered_set<const Forme*> trouvees;
    std::vector<const Forme*> vues;  // the listed forms of the lexeme
    std::string m;
    for (const auto& [cle, lx] : lexique.DonneLexemes()) {
        vues.clear();
        uint32_t elisionsVues = 0;
        double f = 0;
        for (const FormeSource& forme : lx.formes) {
            m.resize(forme.forme.size() + 1);
            m.resize(static_cast<std::size_t>(
                CopieMinuscules(forme.forme.data(), static_cast<int32_t>(forme.forme.size()), m.data())));
            // Forms that differ only by capitals reach the same element and count once. A form
            // that is itself an elision is left out here, since its estimate comes in through its
            // full form below.
            const auto it = mesFormes.find(m);
            if (it != mesFormes.end() && ChercheElision(m) == nullptr &&
                std::find(vues.begin(), vues.end(), &it->second) == vues.end()) {
                vues.push_back(&it->second);
                f += it->second.f;
                trouvees.insert(&it->second);
            }
            const auto e = elisionsDe.find(m);
            if (e == elisionsDe.end()) continue;
            for (std::size_t i : e->second) {
                // A lexeme with both "le" and "la" meets "l'" twice, and the bit makes it count
                // once. Another lexeme that has "le" receives the full estimate as well.
                if (elisionsVues & (1u << i)) continue;
                elisionsVues |= 1u << i;
                f += elidees[i]->f;
                trouvees.insert(elidees[i]);
            }
        }
        const uint8_t c = Classe(f);
        classes.emplace_hint(classes.end(), &lx, c);
        ++rapport.lexemes;
        if (c > 0) {
            ++rapport.lexemesAvecClasse;
            // Classes stay within 1 to 99, so the index runs from 0 to 9; class 74 falls in slot
            // 7.
            ++rapport.parDizaines[static_cast<std::size_t>(c / 10)];
        }
    }
    // The forms of the lists, found or not.
    std::vector<std::pair<const std::string*, const Forme*>> absentes;
    for (const auto& [forme, x] : mesFormes) {
        if (trouvees.count(&x) != 0) {
            ++rapport.formesTrouvees;
        } else {
            ++rapport.formesAbsentes;
            absentes.emplace_back(&forme, &x);
        }
    }
    // The hash map has no useful order. Comparing the form's bytes last makes this order total, so
    // the report does not depend on how the map is laid out.
    std::sort(absentes.begin(), absentes.end(), [](const auto& a, const auto& b) {
        if (a.second->f != b.second->f) return a.second->f > b.second->f;
        if (a.second->rang != b.second->rang) return a.second->rang < b.second->rang;
        return *a.first < *b.first;
    });
    rapport.absentesFrequentes.clear();
    for (std::size_t i = 0; i < absentes.size() && i < static_cast<std::size_t>(kNbAbsentesListees); ++i)
        rapport.absentesFrequentes.push_back(EncodeUtf8(ConvertisseurMacRoman::VersUnicode(*absentes[i].first)));
    rapport.presentes = true;
    rapport.entrees = mesEntrees;
    rapport.refusMacRoman = monRefusMacRoman;
    return classes;
}

std::vector<std::pair<const LexemeSource*, double>> FrequencesLexique::ClasseNomsCommuns(
    const LexiqueSource& lexique) const
{
    // Elided entries add nothing through their full forms in this ranking, unlike in Attribue.
    return ClasseLexemes(lexique, {45});
}

std::vector<std::pair<const LexemeSource*, double>> FrequencesLexique::ClasseLexemes(
    const LexiqueSource& lexique, const std::vector<int16_t>& categories) const
{
    // Only the forms of the lists count: the number of lexemes is kept for
    // those, each lower-cased into one buffer.
    std::string m;
    // The buffer m is reused by each call, but the returned pointer leads into mesFormes and
    // survives the next one.
    auto listee = [&](const std::string& forme) -> const Forme* {
        m.resize(forme.size() + 1);
        m.resize(static_cast<std::size_t>(CopieMinuscules(forme.data(), static_cast<int32_t>(forme.size()), m.data())));
        const auto it = mesFormes.find(m);
        return it == mesFormes.end() ? nullptr : &it->second;
    };
    // The number of lexemes of every listed form.
    std::unordered_map<const Forme*, int> lexemes;
    std::vector<const Forme*> vues;
    auto ajoute = [&vues](const Forme* f) {
        if (f == nullptr || std::find(vues.begin(), vues.end(), f) != vues.end()) return false;
        vues.push_back(f);
        return true;
    };
    // This first pass covers lexemes of all categories, since a noun's form may be shared with a
    // verb. Each lexeme adds at most 1 per listed form.
    for (const auto& [cle, lx] : lexique.DonneLexemes()) {
        vues.clear();
        for (const FormeSource& forme : lx.formes)
            if (const Forme* f = listee(forme.forme); ajoute(f)) ++lexemes[f];
    }
    std::vector<std::pair<const LexemeSource*, double>> classes;
    std::string lemme;
    for (const auto& [cle, lx] : lexique.DonneLexemes()) {
        if (std::find(categories.begin(), categories.end(), lx.categorie) == categories.end()) continue;
        lemme.resize(lx.lemme.size() + 1);
        lemme.resize(static_cast<std::size_t>(
            CopieMinuscules(lx.lemme.data(), static_cast<int32_t>(lx.lemme.size()), lemme.data())));
        // A lemma changed by lower-casing has capitals and is left out.
        if (lemme != lx.lemme) continue;
        vues.clear();
        double f = 0;
        // A form with an estimate of 1000 found in two lexemes gives 500 to each. The divisor is
        // at least 1 because the first pass counted this same lexeme.
        for (const FormeSource& forme : lx.formes)
            if (const Forme* x = listee(forme.forme); ajoute(x)) f += x->f / lexemes[x];
        if (f > 0) classes.emplace_back(&lx, f);
    }
    // Stability matters: lexemes with equal sums stay in the order in which the lexicon lists
    // them.
    std::stable_sort(classes.begin(), classes.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return classes;
}

std::string FrequencesLexique::TexteNotice() const
{
    // The package texts are those kept by LisPaquet; without that call their sections are empty. A
    // line end is added just to a non-empty text that lacks one, so the next heading starts on its
    // own line.
    std::ostringstream o;
    o << "Word frequencies of the lexicon\n"
      << "===============================\n\n"
      << "The class value of each lexeme (in Zaduzodu.tables) is computed from the word\n"
      << "lists of the npm package " << kPaquet << " " << kVersion << " (MIT licence):\n"
      << "- src/commonWords.json: French word forms ranked by frequency in the\n"
      << "  OpenSubtitles 2024 corpus, provided by Helsinki-NLP via OPUS\n"
      << "  (https://opus.nlpl.eu/), licensed under the Open Data Commons Attribution\n"
      << "  License (ODC-BY); the original data is attributed to the subtitle\n"
      << "  contributors and rights holders;\n"
      << "- src/wikipedia.json: French word forms ranked by frequency in French\n"
      << "  Wikipedia.\n"
      << "The package's notice and licences follow.\n\n"
      << "--- NOTICE.md ---\n"
      << monAvis << (monAvis.empty() || monAvis.back() == '\n' ? "" : "\n") << "\n"
      << "--- THIRD_PARTY_LICENSES.md ---\n"
      << mesLicencesTiers << (mesLicencesTiers.empty() || mesLicencesTiers.back() == '\n' ? "" : "\n") << "\n"
      << "--- LICENSE.txt ---\n"
      << maLicence << (maLicence.empty() || maLicence.back() == '\n' ? "" : "\n");
    return o.str();
}
