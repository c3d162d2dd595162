/*
 * Turns hand-written dictionary entries into the coded texts and byte streams to store, refusing
 * any entry that does not fit the lexicon. Reading comes first and only appends: LisDossier,
 * AjouteEntrees and LisHorsListe fill the entries and the exclusions, and nothing is compared with
 * the lexicon until Compile. Compile then checks the exclusions, builds the work list from the
 * ranking, and takes the entries one by one through checks, CodeEntree and the encoder. Lexemes
 * are identified by their address in the LexiqueSource, so the results are valid only as long as
 * that lexicon lives unchanged. Words stay in Mac Roman inside and become UTF-8 for messages and
 * the report.
 */
#include "engine/lexicon/generateur/DefinitionsLexique.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_set>

#include "base/bytes/CasseMots.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "engine/lexicon/TablesDefinitions.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/EncodeurDefinitions.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"

namespace {

constexpr char kV = 0x0B;

bool EstLettre(unsigned char c)
{
    // This relies on the order of the class codes: whatever is numbered up to kClasseMajVoyelle
    // counts as a letter, so a class inserted below it would become one too.
    return InfoCar(static_cast<char>(c)).classe <= kClasseMajVoyelle;
}

// Case and accents folded (Mac Roman).
std::string Plie(std::string_view s)
{
    std::string r(s);
    // One byte replaces one byte, so the length and the places of hyphens stay the same; Compile
    // cuts folded words at their hyphens.
    for (char& c : r)
        if (EstLettre(static_cast<unsigned char>(c))) c = static_cast<char>(InfoCar(c).plie);
    return r;
}

// Only bytes of the two capital classes change, so accented small letters keep their accents,
// unlike with Plie.
std::string Minuscules(std::string_view s)
{
    std::string r(s);
    for (char& c : r) {
        const InfoCarMacRoman& i = InfoCar(c);
        if (i.classe == kClasseMajConsonne || i.classe == kClasseMajVoyelle) c = static_cast<char>(i.autreCasse);
    }
    return r;
}

std::string Utf8(const std::string& macRoman)
{
    return EncodeUtf8(ConvertisseurMacRoman::VersUnicode(macRoman));
}

// The words of a text: runs of letters, digits and hyphens, cut at every
// other byte (an apostrophe included), trimmed of hyphens.
std::vector<std::string> Mots(std::string_view s)
{
    std::vector<std::string> mots;
    std::string m;
    // Ends the current word and empties m, so it can be called at every separator, even several in
    // a row. "-a-b-" gives "a-b", and a run made of hyphens only gives nothing.
    auto fin = [&] {
        while (!m.empty() && m.back() == '-') m.pop_back();
        std::size_t d = 0;
        while (d < m.size() && m[d] == '-') ++d;
        if (d < m.size()) mots.push_back(m.substr(d));
        m.clear();
    };
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (EstLettre(u) || (u >= '0' && u <= '9') || u == '-')
            m += c;
        else
            fin();
    }
    // The last word has no separator after it, so it must be closed here.
    fin();
    return mots;
}

// "a_b^" becomes "a\_b\^". The backslash is itself escaped so that one written in the text is not
// read as the start of an escape.
void Echappe(std::string& sortie, std::string_view texte)
{
    for (char c : texte) {
        if (c == '^' || c == '_' || c == '\\') sortie += '\\';
        sortie += c;
    }
}

}  // namespace

void DefinitionsLexique::LisDossier(const std::string& dossier)
{
    namespace fs = std::filesystem;
    std::error_code e;
    // The error_code overload does not throw. Returning here leaves monRapport.lu false, which
    // Texte reports as having no folder.
    if (!fs::is_directory(dossier, e)) return;
    std::vector<std::string> chemins;
    for (const fs::directory_entry& f : fs::directory_iterator(dossier)) {
        const std::string nom = f.path().filename().string();
        if (f.is_regular_file() && nom.rfind("lot-", 0) == 0 && f.path().extension() == ".txt")
            chemins.push_back(f.path().string());
    }
    // The order of a directory iteration is unspecified. Sorting fixes the order of the entries,
    // and with it which of two duplicates Compile names as the first.
    std::sort(chemins.begin(), chemins.end());
    const auto debut = std::chrono::steady_clock::now();
    // Set even when the folder holds no lot file: it tells that the folder was there, not that
    // entries were found.
    monRapport.lu = true;
    for (const std::string& c : chemins) {
        monRapport.fichiers.push_back(fs::path(c).filename().string());
        AjouteEntrees(LecteurDefinitions::LisFichier(c));
    }
    const fs::path horsListe = fs::path(dossier) / kFichierHorsListe;
    if (fs::is_regular_file(horsListe, e)) {
        std::ifstream f(horsListe, std::ios::binary);
        std::ostringstream texte;
        texte << f.rdbuf();
        if (!f && !f.eof()) throw std::runtime_error("cannot read " + horsListe.string());
        LisHorsListe(texte.str(), horsListe.string());
    }
    // Added rather than assigned, because Compile adds its own time to the same total.
    monRapport.secondes += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// Entries accumulate over calls. Growing the vector may move its elements, so pointers got from
// DonneEntree do not outlive a call; mesIndices keeps positions for that reason.
void DefinitionsLexique::AjouteEntrees(std::vector<EntreeDefinitions> entrees)
{
    for (EntreeDefinitions& e : entrees) mesEntrees.push_back(std::move(e));
}

void DefinitionsLexique::LisHorsListe(std::string_view texte, const std::string& fichier)
{
    static const ConvertisseurMacRoman convertisseur;
    // Lines are gathered here and joined to mesHorsListe only once the whole text has been read,
    // so a refused line leaves the earlier exclusions as they were.
    std::vector<HorsListe> lues;
    int ligne = 0;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos) fin = texte.size();
        std::string_view l = texte.substr(debut, fin - debut);
        // For a last line without a newline, fin is the size of the text and debut goes one past
        // it, which ends the loop.
        debut = fin + 1;
        // Counted before blank and comment lines are skipped, so the number matches the file in
        // messages.
        ++ligne;
        if (const std::size_t diese = l.find('#'); diese != std::string_view::npos) l = l.substr(0, diese);
        std::istringstream mots{std::string(l)};
        std::string lemme, categorie, reste;
        // Blank lines and lines holding only a comment end here. Extraction by whitespace also
        // drops the carriage return of a CRLF line.
        if (!(mots >> lemme)) continue;
        auto refuse = [&](const std::string& raison) { throw ErreurSourceLexique(fichier, ligne, raison); };
        if (!(mots >> categorie) || (mots >> reste)) refuse("a line is \"LEMMA CATEGORY\"");
        // Limiting the text to three digits keeps std::stoi from throwing and the value within
        // int16_t. Anything else, such as "15x" or "1511", becomes -1, which is no category and so
        // is refused below.
        const auto c = std::find(DonneCategories().begin(), DonneCategories().end(),
                                 categorie.size() <= 3 && categorie.find_first_not_of("0123456789") == std::string::npos
                                     ? static_cast<int16_t>(std::stoi(categorie))
                                     : int16_t{-1});
        if (c == DonneCategories().end()) refuse("the category \"" + categorie + "\" is none of 45, 151, 51 and 35");
        std::u32string u;
        std::string macRoman;
        if (!DecodeUtf8(lemme, u)) refuse("invalid UTF-8");
        // The lemma is kept in Mac Roman, the form in which it is later given to
        // LexiqueSource::Cherche.
        if (convertisseur.Convertis(u, macRoman) != RefusMacRoman::aucun)
            refuse("the lemma \"" + lemme + "\" is not writable in Mac Roman");
        lues.push_back({fichier, ligne, std::move(macRoman), *c});
    }
    for (HorsListe& h : lues) mesHorsListe.push_back(std::move(h));
}

// Works in three steps: resolve each exclusion and note its listed forms, go once through the
// lexicon to mark the forms another lexeme has, then refuse an exclusion with a form left
// unmarked. Without frequencies only the first step runs, so the result still holds the lexemes,
// checked for existence and repetition.
std::set<const LexemeSource*> DefinitionsLexique::VerifieHorsListe(const LexiqueSource& lexique,
                                                                   const FrequencesLexique* frequences) const
{
    // Forms are compared by this lowercase key, both when noted and when looked up; the two uses
    // must stay alike or shared forms would be missed.
    auto minuscules = [](const std::string& forme) {
        std::string m(forme.size() + 1, '\0');
        m.resize(static_cast<std::size_t>(CopieMinuscules(forme.data(), static_cast<int32_t>(forme.size()), m.data())));
        return m;
    };
    std::set<const LexemeSource*> exclus;
    // Each listed form of a lexeme left out, and whether another lexeme of
    // the categories has it.
    std::map<std::string, std::vector<const LexemeSource*>> porteurs;
    std::map<std::pair<const LexemeSource*, std::string>, bool> partagees;
    for (const HorsListe& h : mesHorsListe) {
        const std::string nom = "\"" + Utf8(h.lemme) + "\" " + std::to_string(h.categorie);
        const LexemeSource* lx = lexique.Cherche(h.lemme, h.categorie);
        if (lx == nullptr || lx->formes.empty())
            throw ErreurSourceLexique(h.fichier, h.ligne, nom + " names no lexeme of the lexicon");
        if (!exclus.insert(lx).second) throw ErreurSourceLexique(h.fichier, h.ligne, nom + " is given twice");
        if (frequences == nullptr) continue;
        for (const FormeSource& f : lx->formes) {
            const std::string m = minuscules(f.forme);
            // A form without a positive frequency is no evidence and is skipped. The second test
            // keeps a form the lexeme has twice, or in two cases, from entering porteurs twice.
            if (frequences->DonneFrequence(m) <= 0 || partagees.count({lx, m})) continue;
            partagees[{lx, m}] = false;
            porteurs[m].push_back(lx);
        }
    }
    if (frequences == nullptr) return exclus;
    const std::vector<int16_t>& categories = DonneCategories();
    for (const auto& [cle, autre] : lexique.DonneLexemes()) {
        if (std::find(categories.begin(), categories.end(), autre.categorie) == categories.end()) continue;
        for (const FormeSource& f : autre.formes) {
            const auto it = porteurs.find(minuscules(f.forme));
            if (it == porteurs.end()) continue;
            for (const LexemeSource* lx : it->second)
                if (lx != &autre) partagees[{lx, it->first}] = true;
        }
    }
    // The exclusions are gone through again because they hold the file and line for the message. A
    // lexeme with no listed form has no pair here and passes.
    for (const HorsListe& h : mesHorsListe) {
        const LexemeSource* lx = lexique.Cherche(h.lemme, h.categorie);
        for (const auto& [paire, partagee] : partagees)
            if (paire.first == lx && !partagee)
                throw ErreurSourceLexique(h.fichier, h.ligne,
                                          "\"" + Utf8(h.lemme) + "\" " + std::to_string(h.categorie) +
                                              " has the listed form \"" + Utf8(paire.second) +
                                              "\" that no other lexeme shares: its rank is its own");
    }
    return exclus;
}

const std::vector<int16_t>& DefinitionsLexique::DonneCategories()
{
    // A single static vector, so begin() and end() taken from separate calls, as in LisHorsListe,
    // belong to the same object.
    static const std::vector<int16_t> categories{45, 151, 51, 35};
    return categories;
}

// One first-level sense without marks, with definition "ab" and example "cd", gives 0x0B "1" "ab"
// 0x0B "E" "cd" 0x0B "e" 0x0B "F". An entry without senses gives an empty text, with no closing
// pair.
std::string DefinitionsLexique::CodeEntree(const EntreeDefinitions& entree)
{
    std::string t;
    for (std::size_t i = 0; i < entree.sens.size(); ++i) {
        const SensDefinition& s = entree.sens[i];
        if (i > 0) {
            t += kV;
            t += 'F';
        }
        t += kV;
        // Any level other than 1 is written as a sub-sense; Compile counts them by the same rule.
        t += s.niveau == 1 ? '1' : '2';
        for (int code : s.marques) {
            t += kV;
            t += 0x04;
            const char classe = DonneClasseMarqueUsage(code);
            // A code for which DonneClasseMarqueUsage gives 0 is written with class "4".
            t += classe != 0 ? classe : '4';
            t += std::to_string(code);
            t += '[';
            const char* libelle = DonneMarqueUsage(code);
            // Appending a null pointer to a string is undefined, so a mark without a label leaves
            // empty brackets.
            if (libelle != nullptr) t += libelle;
            t += ']';
            t += kV;
            t += 0x05;
        }
        Echappe(t, s.definition);
        t += kV;
        t += 'E';
        Echappe(t, s.exemple);
        t += kV;
        t += 'e';
    }
    if (!t.empty()) {
        t += kV;
        t += 'F';
    }
    return t;
}

// Answers from the indices Compile builds, so before it the result is null. The pointer aims into
// mesEntrees and holds until entries are added.
const EntreeDefinitions* DefinitionsLexique::DonneEntree(const LexemeSource* lexeme) const
{
    const auto it = mesIndices.find(lexeme);
    return it == mesIndices.end() ? nullptr : &mesEntrees[it->second];
}

void DefinitionsLexique::Compile(const LexiqueSource& lexique,
                                 const std::vector<std::pair<const LexemeSource*, double>>* classement,
                                 const FrequencesLexique* frequences)
{
    const auto debut = std::chrono::steady_clock::now();
    // Results of an earlier run are dropped first. The maps are then filled entry by entry, so
    // after a refusal they hold just the entries that came before it.
    mesTextes.clear();
    mesFlux.clear();
    mesIndices.clear();
    RapportDefinitions& r = monRapport;
    r.avecListe = classement != nullptr;
    r.liste.clear();
    r.horsListe.clear();
    r.pronominaux.clear();
    // Runs even without a ranking, so wrong exclusions are refused in that case too.
    const std::set<const LexemeSource*> exclus = VerifieHorsListe(lexique, frequences);
    std::map<const LexemeSource*, std::size_t> rangs;
    if (classement != nullptr) {
        std::set<const LexemeSource*> sautes;
        for (const auto& [lx, f] : *classement) {
            // Tested before the exclusions, so a skipped lexeme takes no place: with 2 skipped and
            // a long enough ranking, the 1,500 places reach down to its 1,502nd lexeme.
            if (r.liste.size() >= static_cast<std::size_t>(kTailleListe)) break;
            if (exclus.count(lx) != 0) {
                sautes.insert(lx);
                r.horsListe.push_back(Utf8(lx->lemme) + " " + std::to_string(lx->categorie));
                continue;
            }
            // Must come before the push_back: the size is then the index the new line will have,
            // used later to mark it as held.
            rangs[lx] = r.liste.size();
            r.liste.push_back({Utf8(lx->lemme), lx->categorie, f, false});
        }
        // An exclusion the loop never met, because the list was full before it or the ranking
        // lacks it, changes nothing in the list and is refused.
        for (const HorsListe& h : mesHorsListe)
            if (sautes.count(lexique.Cherche(h.lemme, h.categorie)) == 0)
                throw ErreurSourceLexique(h.fichier, h.ligne,
                                          "\"" + Utf8(h.lemme) + "\" " + std::to_string(h.categorie) +
                                              " is not among the lexemes the work list reaches");
    }
    // The words of the texts, for the report's unknown words (looked up
    // once every entry is read).
    std::set<std::string> mots;
    // Unlike Mots, this keeps apostrophes inside words, so that "aujourd'hui" can be looked up
    // whole.
    auto releve = [&](std::string_view texte) {
        std::string m;
        auto fin = [&] {
            while (!m.empty() && (m.back() == '-' || m.back() == '\'')) m.pop_back();
            const std::size_t d = m.find_first_not_of("-'");
            // A run of digits alone, such as "1500", is dropped, while "3e" is kept for its
            // letter.
            if (d != std::string::npos && m.find_first_not_of("0123456789", d) != std::string::npos)
                mots.insert(m.substr(d));
            m.clear();
        };
        for (char c : texte) {
            const auto u = static_cast<unsigned char>(c);
            if (EstLettre(u) || (u >= '0' && u <= '9') || u == '-' || u == '\'')
                m += c;
            else
                fin();
        }
        fin();
    };

    // The lexeme to the index of its first entry, so that a repeated entry can name where the
    // first one stands.
    std::map<const LexemeSource*, std::size_t> vus;
    for (std::size_t i = 0; i < mesEntrees.size(); ++i) {
        const EntreeDefinitions& e = mesEntrees[i];
        auto refuse = [&](int ligne, const std::string& raison) {
            throw ErreurSourceLexique(e.fichier, ligne, raison);
        };
        const std::string nom = "\"" + Utf8(e.lemme) + "\" " + std::to_string(e.categorie);
        const LexemeSource* lx = lexique.Cherche(e.lemme, static_cast<int16_t>(e.categorie));
        // A lexeme without forms is treated as absent. The scan of the whole lexicon for
        // candidates happens only on this failing path.
        if (lx == nullptr || lx->formes.empty()) {
            std::vector<std::string> candidats;
            const std::string plie = Plie(e.lemme);
            for (const auto& [cle, autre] : lexique.DonneLexemes())
                if (!autre.formes.empty() && (autre.lemme == e.lemme || Plie(autre.lemme) == plie))
                    candidats.push_back(Utf8(autre.lemme) + " " + std::to_string(autre.categorie));
            std::string raison = nom + " names no lexeme of the lexicon";
            if (!candidats.empty()) {
                raison += " (candidates:";
                for (const std::string& c : candidats) raison += " " + c + ",";
                // Each candidate was added with a comma after it; the last comma is turned into
                // the closing parenthesis.
                raison.back() = ')';
            }
            refuse(e.ligne, raison);
        }
        // Gender 0 asks for no check. A form of gender 3 satisfies either gender, so one such form
        // is enough.
        if (e.genre != 0) {
            bool porte = false;
            for (const FormeSource& f : lx->formes) porte = porte || f.genre == e.genre || f.genre == 3;
            if (!porte) refuse(e.ligne, nom + " has no " + (e.genre == 1 ? "masculine" : "feminine") + " form");
        }
        const auto deja = vus.find(lx);
        if (deja != vus.end()) {
            const EntreeDefinitions& premier = mesEntrees[deja->second];
            refuse(e.ligne,
                   nom + " is given twice (first at " + premier.fichier + ":" + std::to_string(premier.ligne) + ")");
        }
        vus.emplace(lx, i);
        if (lx->EstVerbe() && std::find(lx->traits.begin(), lx->traits.end(), 2671) != lx->traits.end())
            r.pronominaux.push_back(Utf8(lx->lemme));
        if (classement != nullptr) {
            const auto rang = rangs.find(lx);
            if (rang == rangs.end())
                refuse(e.ligne, nom + " is outside the work list (the first " + std::to_string(kTailleListe) +
                                    " lexemes by frequency)");
            // Texte shows this line of the work list with "+" and counts it as written.
            r.liste[rang->second].tenue = true;
        }
        // The headword and its forms, folded.
        std::set<std::string> formes{Plie(e.lemme)};
        for (const FormeSource& f : lx->formes) formes.insert(Plie(f.forme));
        for (const SensDefinition& s : e.sens) {
            // Only definitions are searched for the headword; examples may use it.
            for (const std::string& m : Mots(s.definition)) {
                const std::string p = Plie(m);
                bool trouve = formes.count(p) > 0;
                std::size_t d = 0;
                // A hyphenated word is also refused for one of its parts. With the form "porte",
                // the word "porte-clef" is first cut from 0 to 5, which gives "porte" and a match.
                // The test f > d skips the empty part between two hyphens, and after the last part
                // d passes the size and ends the loop.
                while (!trouve && p.find('-') != std::string::npos && d <= p.size()) {
                    const std::size_t f = std::min(p.find('-', d), p.size());
                    trouve = f > d && formes.count(p.substr(d, f - d)) > 0;
                    d = f + 1;
                }
                if (trouve)
                    refuse(s.ligne,
                           "the definition of the sense " + s.numero + " uses the headword's form \"" + Utf8(m) + "\"");
            }
            ++(s.niveau == 1 ? r.sens : r.sousSens);
            ++r.exemples;
            for (int code : s.marques) ++r.marques[code];
            releve(s.definition);
            releve(s.exemple);
        }
        const std::string texte = CodeEntree(e);
        std::string flux, raison;
        if (!EncodeurDefinitions::Encode(texte, flux, &raison)) refuse(e.ligne, nom + " cannot be coded: " + raison);
        // A stream of exactly kLongueurFluxMax bytes is accepted; one more byte is refused.
        if (flux.size() > static_cast<std::size_t>(kLongueurFluxMax))
            refuse(e.ligne, nom + " codes into " + std::to_string(flux.size()) + " bytes, more than a part holds (" +
                                std::to_string(kLongueurFluxMax) + ")");
        r.octetsFlux += static_cast<long>(flux.size());
        mesTextes[lx] = texte;
        mesFlux[lx] = std::move(flux);
        mesIndices[lx] = i;
    }
    // A word is known whole ("aujourd'hui", "peut-être"), or by its parts:
    // an elided part before an apostrophe ("l'", "qu'", "jusqu'") is not
    // looked up, the parts of a hyphenated word are. The keys asked for are
    // gathered first, then found in one pass over the lexicon's forms.
    auto parties = [](const std::string& mot) {
        // The order matters to the test further down: the whole word, then what follows its last
        // apostrophe, then the hyphen parts of that rest. "l'avant-garde" gives "l'avant-garde",
        // "avant-garde", "avant", "garde"; a plain word gives itself three times.
        std::vector<std::string> p{mot};
        const std::size_t a = mot.rfind('\'');
        const std::string reste = a == std::string::npos ? mot : mot.substr(a + 1);
        p.push_back(reste);
        for (std::size_t i = 0; i <= reste.size();) {
            const std::size_t f = std::min(reste.find('-', i), reste.size());
            if (f > i) p.push_back(reste.substr(i, f - i));
            i = f + 1;
        }
        return p;
    };
    // Holding only the keys asked for, and those found among them, avoids building a set of all
    // the lexicon's forms.
    std::unordered_set<std::string> demandes, connus;
    for (const std::string& m : mots)
        for (std::string& p : parties(Minuscules(m))) demandes.insert(std::move(p));
    if (!demandes.empty()) {
        // Kept outside the lambda so its buffer is reused from one form to the next during the
        // pass.
        std::string b;
        auto cherche = [&](const std::string& forme) {
            b = forme;
            // This must lower case exactly as Minuscules does, since the keys in demandes were
            // made with it.
            for (char& c : b) {
                const InfoCarMacRoman& i = InfoCar(c);
                if (i.classe == kClasseMajConsonne || i.classe == kClasseMajVoyelle)
                    c = static_cast<char>(i.autreCasse);
            }
            if (demandes.count(b)) connus.insert(b);
        };
        for (const auto& [cle, lx] : lexique.DonneLexemes()) {
            cherche(lx.lemme);
            for (const FormeSource& f : lx.formes) cherche(f.forme);
        }
    }
    std::set<std::string> inconnus;
    for (const std::string& m : mots) {
        const std::vector<std::string> p = parties(Minuscules(m));
        bool connu = connus.count(p[0]) > 0 || p[1].empty() || connus.count(p[1]) > 0;
        // Neither the word nor its rest is known, so the rest passes only if each of its hyphen
        // parts is known; a single missing part makes the word unknown.
        if (!connu) {
            connu = true;
            for (std::size_t i = 2; i < p.size(); ++i) connu = connu && connus.count(p[i]) > 0;
        }
        // The word is reported as it was written, so the same word with and without a capital
        // gives two lines.
        if (!connu) inconnus.insert(Utf8(m));
    }
    r.entrees = static_cast<int>(mesEntrees.size());
    r.motsInconnus.assign(inconnus.begin(), inconnus.end());
    r.secondes += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

std::string RapportDefinitions::Texte() const
{
    std::ostringstream o;
    // Only LisDossier sets lu, so entries given through AjouteEntrees alone still produce this
    // single line.
    if (!lu) {
        o << "definitions: no definitions folder\n";
        return o.str();
    }
    o << "definitions: " << entrees << " entries from";
    for (const std::string& f : fichiers) o << " " << f;
    o << "; " << sens << " senses, " << sousSens << " sub-senses, " << exemples << " examples; stream " << octetsFlux
      << " bytes, " << octetsCarnet << " bytes added to the definitions file; " << secondes << " s\n";
    o << "  usage marks by code:";
    if (marques.empty()) o << " none";
    for (const auto& [code, n] : marques) o << " " << code << ":" << n;
    o << "\n";
    o << "  verbs only pronominal (headword with «se»): " << pronominaux.size();
    // The first element is recognised by its address, which works only because the loop takes
    // references; a copy would never match. The parenthesis opened here is closed below only when
    // the list is not empty.
    for (const std::string& p : pronominaux) o << (&p == &pronominaux.front() ? " (" : ", ") << p;
    o << (pronominaux.empty() ? "\n" : ")\n");
    if (!avecListe) {
        o << "  work list: none (compiled without word frequencies)\n";
    } else {
        int tenues = 0;
        // tenue is a bool, so each held line adds 1.
        for (const Ligne& l : liste) tenues += l.tenue;
        o << "  work list: " << liste.size() << " lexemes, " << tenues << " written, " << liste.size() - tenues
          << " left\n";
        o << "  left out of the work list (a rank borrowed from other lexemes' forms): " << horsListe.size();
        for (const std::string& h : horsListe) o << (&h == &horsListe.front() ? " (" : ", ") << h;
        o << (horsListe.empty() ? "\n" : ")\n");
        // Printed ranks start at 1 and count places in the work list, not in the ranking: they
        // close up over the lexemes left out.
        for (std::size_t i = 0; i < liste.size(); ++i)
            o << "    " << (i + 1) << " " << (liste[i].tenue ? "+" : "-") << " " << liste[i].lemme << " "
              << liste[i].categorie << " " << liste[i].frequence << "\n";
    }
    o << "  words of the texts the lexicon lacks: " << motsInconnus.size() << "\n";
    for (const std::string& m : motsInconnus) o << "    " << m << "\n";
    return o.str();
}
