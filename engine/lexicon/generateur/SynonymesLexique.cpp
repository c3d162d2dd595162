/*
 * Compiles a thesaurus into one tree of synonyms per numbered lexeme, and keeps the figures of the
 * work for the report. Lis or LisDossier loads the entries and starts a fresh report; Construis
 * then matches each headword to the lexicon's lemmas in Mac Roman, filters the words of its
 * senses, shares the senses out by category and cuts the trees that are too long. Construis adds
 * to the report's counters without resetting them, so it is to run once after each reading, and
 * Texte gives the full figures only after it.
 */
#include "engine/lexicon/generateur/SynonymesLexique.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <set>
#include <sstream>

#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"

namespace {

// The text without the spaces around it: spaces, tabs, no-break spaces
// (U+00A0, U+202F), which the thesaurus leaves after some words.
std::string_view Rogne(std::string_view t)
{
    // Blanks can be mixed, so the passes go on until one removes nothing: in a no-break space, a
    // space and «mot», the first pass takes the no-break space and the second the space. Whole
    // UTF-8 sequences are compared, never single bytes: «voilà» ends in C3 A0 and keeps its A0.
    // The result is a view into the argument's text, which must outlive it.
    for (bool change = true; change && !t.empty();) {
        change = false;
        for (std::string_view blanc : {std::string_view(" "), std::string_view("\t"), std::string_view("\xC2\xA0"),
                                       std::string_view("\xE2\x80\xAF")}) {
            if (t.size() >= blanc.size() && t.substr(0, blanc.size()) == blanc) {
                t.remove_prefix(blanc.size());
                change = true;
            }
            if (t.size() >= blanc.size() && t.substr(t.size() - blanc.size()) == blanc) {
                t.remove_suffix(blanc.size());
                change = true;
            }
        }
    }
    return t;
}

// A word of a sense line once kept: its Mac Roman text and its number.
struct MotGarde {
    std::string macRoman;
    // 0 when the word has no single lexeme to point to; the word is then kept as text only.
    int32_t noMot = 0;
};

// A sense line filtered once for its headword, then copied to each of the headword's lexemes whose
// category is in the list.
struct SensGarde {
    std::vector<int16_t> categories;
    std::vector<MotGarde> mots;
};

}  // namespace

std::string RapportSynonymes::Texte() const
{
    std::ostringstream o;
    o << "synonyms (" << SynonymesLexique::kPaquet << " " << SynonymesLexique::kVersion << ", "
      << SynonymesLexique::kFichier << "):";
    if (!present) {
        o << " none (" << absence << ")\n";
        return o.str();
    }
    o << "\n";
    o << "  headwords: " << vedettes << ", matched among the lexicon's lemmas: " << vedettesTrouvees << "\n";
    o << "  lexemes given synonyms: " << lexemes << ", senses: " << sens
      << ", sense lines without a category of the lexicon: " << sensSansCategorie << "\n";
    o << "  links: " << liens << ", numbered: " << liensNumerotes << ", multi-word words: " << locutions << "\n";
    o << "  words dropped: empty " << videsOmis << ", repeated in their sense " << repetesOmis << ", the headword "
      << vedetteOmise << ", not Mac Roman " << macRomanOmis << ", longer than 255 bytes " << tropLongsOmis
      << ", cut from a part too long " << coupesOmis << "\n";
    o << "  largest part: " << plusGrandePartie << " bytes\n";
    o << "  synonyms step: " << secondes << " s\n";
    return o.str();
}

void SynonymesLexique::LisDossier(const std::string& dossier)
{
    monLecteur.LisFichier(dossier + "/" + kFichier);
    monRapport = RapportSynonymes();
    monRapport.present = true;
}

void SynonymesLexique::Lis(std::string_view texte, const std::string& nom)
{
    monLecteur.Lis(texte, nom);
    monRapport = RapportSynonymes();
    monRapport.present = true;
}

// Drops the figures of an earlier reading and keeps the reason that Texte prints. Construis then
// clears the trees and stops there.
void SynonymesLexique::SansSynonymes(const std::string& raison)
{
    monRapport = RapportSynonymes();
    monRapport.absence = raison;
}

// «?» adds no category itself but sets `tout`, which the caller turns into all the headword's
// categories. A label not listed here is ignored, so a line bearing only such labels comes back
// empty. No label gives 68, so a proper noun gets senses from «?» lines alone.
std::vector<int16_t> SynonymesLexique::CategoriesEtiquettes(const std::vector<std::string>& etiquettes, bool& tout)
{
    tout = false;
    std::vector<int16_t> categories;
    for (const std::string& e : etiquettes) {
        int16_t c = 0;
        if (e == "Nom")
            c = 45;
        else if (e == "Verbe")
            c = 151;
        else if (e == "Adjectif")
            c = 51;
        else if (e == "Adverbe")
            c = 35;
        else if (e == "?")
            tout = true;
        // Two labels of the same category count once; 0 marks a label that gave none.
        if (c != 0 && std::find(categories.begin(), categories.end(), c) == categories.end()) categories.push_back(c);
    }
    return categories;
}

void SynonymesLexique::Construis(const LexiqueSource& source, const std::function<int32_t(const LexemeSource*)>& numero)
{
    mesArbres.clear();
    if (!monRapport.present) return;
    const auto debut = std::chrono::steady_clock::now();
    const auto& lexemes = source.DonneLexemes();
    // The numbered lexemes of a lemma, in category order.
    auto lexemesDe = [&](const std::string& lemme) {
        std::vector<std::pair<const LexemeSource*, int32_t>> trouves;
        // The map is ordered by lemma, then category, so the search from the smallest int16_t
        // lands on the lemma's first lexeme and the loop ends at the next lemma. Lexemes whose
        // number is not positive are left out, both as headwords and as targets of links.
        for (auto it = lexemes.lower_bound({lemme, std::numeric_limits<int16_t>::min()});
             it != lexemes.end() && it->first.first == lemme; ++it) {
            const int32_t no = numero(&it->second);
            if (no > 0) trouves.emplace_back(&it->second, no);
        }
        return trouves;
    };
    const ConvertisseurMacRoman convertisseur;
    auto versMacRoman = [&](std::string_view utf8, std::string& sortie) {
        std::u32string u;
        return DecodeUtf8(std::string(utf8), u) && convertisseur.Convertis(u, sortie) == RefusMacRoman::aucun;
    };

    RapportSynonymes& r = monRapport;
    for (const EntreeThesaurus& entree : monLecteur.DonneEntrees()) {
        ++r.vedettes;
        const std::string_view texteVedette = Rogne(entree.mot);
        std::string vedette;
        // The lexicon's lemmas are in Mac Roman, so a headword that cannot be converted can match
        // none. It still counts among the headwords, not among those found.
        if (texteVedette.empty() || !versMacRoman(texteVedette, vedette)) continue;
        const auto siens = lexemesDe(vedette);
        if (siens.empty()) continue;
        ++r.vedettesTrouvees;
        std::vector<int16_t> categoriesVedette;
        for (const auto& [lx, no] : siens)
            if (std::find(categoriesVedette.begin(), categoriesVedette.end(), lx->categorie) == categoriesVedette.end())
                categoriesVedette.push_back(lx->categorie);

        // Each sense line once: its categories and its words.
        std::vector<SensGarde> lignes;
        for (const SensThesaurus& s : entree.sens) {
            SensGarde g;
            bool tout = false;
            g.categories = CategoriesEtiquettes(s.etiquettes, tout);
            if (tout)
                for (int16_t c : categoriesVedette)
                    if (std::find(g.categories.begin(), g.categories.end(), c) == g.categories.end())
                        g.categories.push_back(c);
            // Reached when no label is known and none is «?». The whole line is dropped before its
            // words are looked at, so they add nothing to the counts of dropped words.
            if (g.categories.empty()) {
                ++r.sensSansCategorie;
                continue;
            }
            // Holds views into the entry's own strings, which stay in place during the loop.
            // Repeats are sought within one sense line only; the same word may come back in
            // another sense.
            std::set<std::string_view> vus;
            for (const std::string& brut : s.mots) {
                const std::string_view mot = Rogne(brut);
                if (mot.empty()) {
                    ++r.videsOmis;
                    continue;
                }
                if (mot == texteVedette) {
                    ++r.vedetteOmise;
                    continue;
                }
                // The word is noted before its conversion, so one that Mac Roman cannot write
                // counts once as such and, if repeated, then as a repeat.
                if (!vus.insert(mot).second) {
                    ++r.repetesOmis;
                    continue;
                }
                MotGarde m;
                if (!versMacRoman(mot, m.macRoman)) {
                    ++r.macRomanOmis;
                    continue;
                }
                // The limit is on the converted text, one byte a character: 255 passes, 256 is
                // dropped.
                if (m.macRoman.size() > 255) {
                    ++r.tropLongsOmis;
                    continue;
                }
                int32_t seul = 0;
                int nombre = 0;
                for (const auto& [lx, no] : lexemesDe(m.macRoman))
                    if (std::find(g.categories.begin(), g.categories.end(), lx->categorie) != g.categories.end()) {
                        seul = no;
                        ++nombre;
                    }
                // A link needs exactly one candidate within the sense's categories. In a noun
                // sense, a word that is both noun (45) and verb (151) links to the noun; in a
                // sense covering nouns and adjectives (51), a word that is both has two candidates
                // and gets 0.
                m.noMot = nombre == 1 ? seul : 0;
                g.mots.push_back(std::move(m));
            }
            lignes.push_back(std::move(g));
        }

        for (const auto& [lx, no] : siens) {
            ArbreSynSource arbre;
            GroupeSynSource groupe;
            // A headword the file gives again: its senses follow those given
            // before.
            const auto avant = mesArbres.find(no);
            // Takes the senses already stored for this lexeme, so that the new ones are added
            // after them and the size limit below applies to the whole. The enlarged tree replaces
            // the old one at the end of the loop.
            if (avant != mesArbres.end()) groupe = std::move(avant->second.groupes.front());
            for (const SensGarde& g : lignes) {
                // A line whose words were all dropped makes no sense here, which also ensures that
                // groupes.back() below has an element.
                if (g.mots.empty() ||
                    std::find(g.categories.begin(), g.categories.end(), lx->categorie) == g.categories.end())
                    continue;
                SensSynSource sens;
                for (const MotGarde& m : g.mots) {
                    GroupeMotsSynSource groupeMots;
                    groupeMots.mots.push_back({m.macRoman, m.noMot});
                    groupeMots.separateur = ',';
                    sens.groupes.push_back(std::move(groupeMots));
                }
                // Each word is a group of its own: ',' follows every word but the last, which
                // takes 'F' to close the sense. Three words give ',', ',', 'F'.
                sens.groupes.back().separateur = 'F';
                groupe.sens.push_back(std::move(sens));
            }
            if (groupe.sens.empty()) continue;
            arbre.groupes.push_back(std::move(groupe));
            // A part too long loses its last words.
            std::vector<SensSynSource>& tous = arbre.groupes.front().sens;
            // The size is measured again after each word removed, from the end of the last sense
            // backwards, so the earliest senses survive longest. An emptied sense goes away whole;
            // otherwise its new last word must take the closing 'F' in place of its ','.
            while (TaillePartieSynonymes(arbre) > kLongueurMaxPartieSynonymes && !tous.empty()) {
                auto& mots = tous.back().groupes;
                mots.pop_back();
                ++r.coupesOmis;
                if (mots.empty())
                    tous.pop_back();
                else
                    mots.back().separateur = 'F';
            }
            if (tous.empty()) continue;
            mesArbres[no] = std::move(arbre);
        }
    }
    // Counted on the finished trees rather than during the loop, so a lexeme reached by two
    // entries counts once and the words cut are not among the links.
    for (const auto& [no, arbre] : mesArbres) {
        r.plusGrandePartie = std::max(r.plusGrandePartie, TaillePartieSynonymes(arbre));
        ++r.lexemes;
        for (const SensSynSource& s : arbre.groupes.front().sens) {
            ++r.sens;
            for (const GroupeMotsSynSource& gm : s.groupes) {
                ++r.liens;
                if (gm.mots.front().noMot > 0) ++r.liensNumerotes;
                if (gm.mots.front().mot.find(' ') != std::string::npos) ++r.locutions;
            }
        }
    }
    r.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// Built from constants alone, so the text does not depend on what was read or on Construis.
std::string SynonymesLexique::TexteNotice() const
{
    std::ostringstream o;
    o << "The synonyms of \"Le Carnet Vobel.psi\" are compiled from the French thesaurus " << kFichier
      << " of the Debian package " << kPaquet << " " << kVersion << ".\n"
      << "Copyright: Kevin Hendricks, Frederic Labbé, Laurent Godard <lgodard@indesko.com>\n"
      << "License: LGPL-2.1+ (GNU Lesser General Public License, version 2.1 or later;\n"
      << "on Debian systems: /usr/share/common-licenses/LGPL-2.1).\n"
      << "The compiler keeps its senses and words as the file gives them: words trimmed, repeated\n"
      << "words and the headword dropped, words Mac Roman cannot write skipped.\n";
    return o.str();
}
