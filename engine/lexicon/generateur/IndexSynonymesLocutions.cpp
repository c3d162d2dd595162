/*
 * Builds an index that leads from a lexeme to the multi-word synonyms in which one of its written
 * forms occurs. Construis numbers the multi-word synonyms of each target, splits them into words,
 * finds the lexemes of those words and collects entries per lexeme, then again per lemma text. The
 * writer turns both sets into the bytes kept in mesOctets, while monRapport gathers the figures
 * that Texte prints. An entry holds a target and a position, so it can be read back only with the
 * order that DonneLocutions gives.
 */
#include "engine/lexicon/generateur/IndexSynonymesLocutions.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <sstream>
#include <stdexcept>

#include "base/io/EcrivainIndexAnalogies.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/EcrivainListesMots.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"

namespace {

// Takes the groups of a sense before its subsenses, depth first. This order fixes the numbers
// stored in the index, and a repeated synonym keeps a place for each occurrence, so neither
// filtering nor reordering is neutral.
void CollecteSens(const SensSynSource& s, std::vector<std::string>& sortie)
{
    for (const GroupeMotsSynSource& g : s.groupes)
        for (const MotSynSource& m : g.mots)
            if (m.mot.find(' ') != std::string::npos) sortie.push_back(m.mot);
    for (const SensSynSource& sous : s.sousSens) CollecteSens(sous, sortie);
}

std::vector<std::string> Mots(const std::string& texte)
{
    std::vector<std::string> mots;
    std::size_t debut = 0;
    // Empty pieces from leading, final or double spaces are dropped. Other signs do not separate:
    // "mise en route" gives three words, while "d'accord" stays one.
    while (debut <= texte.size()) {
        std::size_t fin = texte.find(' ', debut);
        if (fin == std::string::npos) fin = texte.size();
        if (fin > debut) mots.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return mots;
}

}  // namespace

std::string RapportIndexSynonymes::Texte() const
{
    std::ostringstream o;
    o << "analogy index of the multi-word synonyms (" << IndexSynonymesLocutions::kNomFichier << "):";
    if (!ecrit) {
        o << " none (no synonyms)\n";
        return o.str();
    }
    o << "\n  multi-word synonyms: " << locutions << ", their words with a lexeme: " << motsAvecLexie
      << ", without: " << motsSansLexie << "\n";
    o << "  entries: " << entrees << ", records: " << fiches << ", words: " << formes << ", " << taille << " bytes\n";
    o << "  index step: " << secondes << " s\n";
    return o.str();
}

std::vector<std::string> IndexSynonymesLocutions::DonneLocutions(const ArbreSynSource& arbre)
{
    std::vector<std::string> locutions;
    for (const GroupeSynSource& g : arbre.groupes)
        for (const SensSynSource& s : g.sens) CollecteSens(s, locutions);
    return locutions;
}

void IndexSynonymesLocutions::Construis(const std::map<int32_t, ArbreSynSource>& arbres, const LexiqueSource& source,
                                        const std::function<int32_t(const LexemeSource*)>& numero)
{
    const auto debut = std::chrono::steady_clock::now();
    monRapport = RapportIndexSynonymes();
    // The numbered lexemes of each written form, and each lexeme's lemma
    // and category.
    std::map<std::string, std::set<int32_t>> lexiesForme;
    std::map<int32_t, const LexemeSource*> lexemes;
    for (const auto& [cle, lx] : source.DonneLexemes()) {
        const int32_t no = numero(&lx);
        // A number of 0 or less leaves the lexeme out of the index and of the names used in
        // messages.
        if (no <= 0) continue;
        lexemes[no] = &lx;
        // Lexemes outside the main list stay in lexemes, which supplies names and categories, but
        // their forms cannot be matched by a word.
        if (!EcrivainListesMots::EstDansListePrincipale(lx)) continue;
        for (const FormeSource& f : lx.formes) lexiesForme[f.forme].insert(no);
    }
    // The lemma in UTF-8, or the number as text for a lexeme that is not known. It serves both the
    // error messages and the keys of parLemme.
    auto nomLexie = [&](int32_t no) {
        const auto it = lexemes.find(no);
        return it != lexemes.end() ? EncodeUtf8(ConvertisseurMacRoman::VersUnicode(it->second->lemme))
                                   : std::to_string(no);
    };

    std::map<int32_t, std::vector<bdx::EntreeAnalogie>> fiches;
    for (const auto& [cible, arbre] : arbres) {
        const std::vector<std::string> locutions = DonneLocutions(arbre);
        // Numbers start at 0 and are stored in 16 bits, so 65,536 synonyms still fit, the last one
        // as 65,535. One more would wrap to 0 in the cast below.
        if (locutions.size() > 0x10000)
            throw std::length_error("the multi-word synonyms of \"" + nomLexie(cible) +
                                    "\" pass the analogy index's 65,535 numbers");
        for (std::size_t k = 0; k < locutions.size(); ++k) {
            ++monRapport.locutions;
            for (const std::string& mot : Mots(locutions[k])) {
                // The comparison is by exact bytes: neither case nor accents are folded.
                const auto it = lexiesForme.find(mot);
                if (it == lexiesForme.end()) {
                    ++monRapport.motsSansLexie;
                    continue;
                }
                ++monRapport.motsAvecLexie;
                for (int32_t w : it->second) {
                    // A lexeme gets no entry for its own synonyms, though the word has already
                    // been counted as having a lexeme.
                    if (w == cible) continue;
                    bdx::EntreeAnalogie e;
                    e.monNoMot = static_cast<uint32_t>(cible);
                    e.monType = kTypeSynonyme;
                    e.monNumero = static_cast<uint16_t>(k);
                    fiches[w].push_back(e);
                }
            }
        }
    }

    bdx::EcrivainIndexAnalogies ecrivain;
    std::map<std::string, std::vector<bdx::EntreeAnalogie>> parLemme;
    for (auto& [w, entrees] : fiches) {
        // Sorting brings equal entries together for unique. They arise when a word, or two forms
        // of one lexeme, occur twice in the same synonym.
        std::sort(entrees.begin(), entrees.end());
        entrees.erase(std::unique(entrees.begin(), entrees.end()), entrees.end());
        std::set<uint32_t> cibles;
        uint64_t nomsPropres = 0;
        for (const bdx::EntreeAnalogie& e : entrees) {
            // The writer's promise: every target has its synonyms.
            if (arbres.count(static_cast<int32_t>(e.monNoMot)) == 0)
                throw std::length_error("an analogy entry of \"" + nomLexie(w) + "\" names a lexeme without synonyms");
            // Several synonyms of one target make several entries but one target, so proper nouns
            // (category 68) are counted once per target.
            if (cibles.insert(e.monNoMot).second) {
                const auto lx = lexemes.find(static_cast<int32_t>(e.monNoMot));
                if (lx != lexemes.end() && lx->second->categorie == 68) ++nomsPropres;
            }
        }
        monRapport.entrees += static_cast<long>(entrees.size());
        ++monRapport.fiches;
        // Lexemes with the same lemma text share one list. The entries must be copied here, before
        // they are moved into the writer below.
        std::vector<bdx::EntreeAnalogie>& lemme = parLemme[nomLexie(w)];
        lemme.insert(lemme.end(), entrees.begin(), entrees.end());
        ecrivain.AjouteLexie(static_cast<uint64_t>(w), cibles.size(), nomsPropres, std::move(entrees));
    }
    for (auto& [forme, entrees] : parLemme) {
        // Merged homographs can bring the same target and number, for instance when a noun and a
        // verb share the form found in a synonym, so duplicates are removed again.
        std::sort(entrees.begin(), entrees.end());
        entrees.erase(std::unique(entrees.begin(), entrees.end()), entrees.end());
        ecrivain.AjouteForme(forme, std::move(entrees));
        ++monRapport.formes;
    }
    mesOctets = ecrivain.Octets();
    monRapport.ecrit = true;
    monRapport.taille = mesOctets.size();
    monRapport.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}
