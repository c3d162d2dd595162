/*
 * Loads the text files that steer the lexicon compiler into lookup tables, then answers queries
 * about tags, verb forms and verb constructions from them. The readers share one line splitter
 * that hands blank-separated fields to a callback; the callback checks them, converts lemmas to
 * Mac Roman and stores one entry, or throws with the file and line. Order matters in loading: the
 * grammatical words and the punctuation look up tags in the category table, and the grammatical
 * words also need the gender and number table. The query methods only read the tables, and some
 * return pointers into them, so a table should not be read again while such a pointer is in use.
 */
#include "engine/lexicon/generateur/CorrespondancesLexique.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "base/text/MotsClesCpp.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"

// Splits on spaces and tabs by hand, so a field can never contain a blank nor be empty. Callbacks
// can therefore look at the first character of a field without a length test. Line numbers start
// at 1 and count blank and comment lines too, so that errors point to the line an editor shows.
void PourChaqueLigne(const std::string& chemin, const TraiteChamps& traite, const TraiteChamps& commentaire)
{
    // Binary mode leaves line ends as they are in the file on every platform; the loop below
    // strips a trailing carriage return, so files with either kind of line end give the same
    // fields.
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux) throw ErreurSourceLexique(chemin, 0, "cannot open the file");
    std::string ligne;
    int no = 0;
    while (std::getline(flux, ligne)) {
        ++no;
        while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == '\n')) ligne.pop_back();
        std::vector<std::string> champs;
        std::size_t i = 0;
        while (i < ligne.size()) {
            while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t')) ++i;
            std::size_t d = i;
            while (i < ligne.size() && ligne[i] != ' ' && ligne[i] != '\t') ++i;
            // Trailing blanks move the index to the end without opening a field, and this test
            // keeps an empty string from being added for them.
            if (i > d) champs.push_back(ligne.substr(d, i - d));
        }
        if (champs.empty()) continue;
        // Only a "#" at the start of the first field makes a comment line. A "#" further on
        // reaches the callback as an ordinary field, which LisClassesNoms uses for its remarks.
        if (champs[0][0] == '#') {
            if (commentaire) {
                // Both ways of writing a comment give the same fields: "#12 mot" loses one
                // character and "# 12 mot" loses its first field, and each yields "12", "mot". A
                // lone "#" yields no field at all, so a comment callback must accept an empty
                // list.
                if (champs[0].size() > 1)
                    champs[0].erase(0, 1);
                else
                    champs.erase(champs.begin());
                commentaire(champs, no);
            }
            continue;
        }
        traite(champs, no);
    }
}

namespace {

// Converts a whole field to an integer between min and max, both included, or throws. The bounds
// are int values, so a number that passes fits the cast at the end.
int Entier(const std::string& s, const std::string& chemin, int ligne, int min, int max)
{
    char* fin = nullptr;
    long v = std::strtol(s.c_str(), &fin, 10);
    // The empty test is needed because strtol stops at once on the terminator of an empty string,
    // which would look like a complete 0. Text such as "12a" leaves fin on the "a" and is refused;
    // a number too large for long is clamped by strtol and then fails the range test.
    if (s.empty() || *fin != 0 || v < min || v > max)
        throw ErreurSourceLexique(chemin, ligne, "number out of range: " + s);
    return static_cast<int>(v);
}

// Serves both as a conversion and as a check: malformed UTF-8 and characters without a Mac Roman
// equivalent throw with the offending text. The converter is static, so it is built once, at the
// first call.
std::string MacRoman(const std::string& utf8, const std::string& chemin, int ligne)
{
    static const ConvertisseurMacRoman convertisseur;
    std::u32string u;
    std::string mr;
    if (!DecodeUtf8(utf8, u) || convertisseur.Convertis(u, mr) != RefusMacRoman::aucun)
        throw ErreurSourceLexique(chemin, ligne, "not writable in Mac Roman: " + utf8);
    return mr;
}

// A name a code can take in C++: a letter, then letters and digits, and no
// keyword of the language.
bool EstNomDeCode(const std::string& s)
{
    // The cast to unsigned char is required: passing a negative char, as UTF-8 bytes above 127 can
    // be, to the cctype functions is undefined behaviour. The first letter is tested apart because
    // a digit is allowed only after it.
    if (s.empty() || std::isalpha(static_cast<unsigned char>(s[0])) == 0) return false;
    for (char c : s)
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) return false;
    return !EstMotCleCpp(s);
}

}  // namespace

// Works by exclusion: a code is plain unless one of the lists names it. Nothing between 2009 and
// 2199 is excluded, and 0 or a negative code would count as plain, so callers first bound the code
// with Entier, from 1. For example 1229 is refused while 1230 is accepted.
bool EstTraitSimple(int code)
{
    // The lexicon reader gives the other codes a payload or a meaning of
    // their own; the main constructions 2681 to 2684 are the verb header's,
    // and a code above 2702 is never reported present.
    if (code >= 2200)
        return !(code == 2213 || code == 2216 || code == 2217 || code == 2241 || code == 2242 ||
                 (code >= 2274 && code <= 2310) || code == 2377 || (code >= 2389 && code <= 2413) ||
                 (code >= 2419 && code <= 2422) || (code >= 2481 && code <= 2483) || code == 2488 ||
                 (code >= 2640 && code <= 2645) || (code >= 2678 && code <= 2684) || code > 2702);
    // The last range, 1454 to 2008, is the one LisTraitsLexies takes for semantic traits, so a
    // code can never be valid under both of its kinds.
    return !((code >= 1 && code <= 8) || (code >= 164 && code <= 166) || (code >= 255 && code <= 527) ||
             (code >= 581 && code <= 588) || (code >= 705 && code <= 956) || code == 1069 || code == 1128 ||
             (code >= 1132 && code <= 1162) || code == 1213 || code == 1229 || code == 1326 || code == 1341 ||
             (code >= 1454 && code <= 2008));
}

// Merging is a union, so merging the same entry twice changes nothing. The traits keep the order
// in which they were first met, with those of this object ahead of the new ones.
void ConstructionsVerbe::Fusionne(const ConstructionsVerbe& autre)
{
    principales |= autre.principales;
    indirecte |= autre.indirecte;
    for (int16_t t : autre.traits)
        if (std::find(traits.begin(), traits.end(), t) == traits.end()) traits.push_back(t);
}

// Removes the prefix only where it is present, so a field without it comes back whole apart from
// its final marks. Any number of final "!" is removed, not just one.
std::string EtiquetteSansPrefixe(const std::string& champ, const char* prefixe)
{
    std::string s = champ;
    const std::size_t n = std::char_traits<char>::length(prefixe);
    if (s.compare(0, n, prefixe) == 0) s.erase(0, n);
    while (!s.empty() && s.back() == '!') s.pop_back();
    return s;
}

// The first three files fill tables that later readers consult: categories.txt must precede
// mots-grammaticaux.txt and ponctuation.txt, and genres-nombres.txt must precede
// mots-grammaticaux.txt. An error in one file throws out of here, leaving the tables read so far
// filled and the later ones untouched.
void CorrespondancesLexique::Lis(const std::string& dossier)
{
    LisCategories(dossier + "/categories.txt");
    LisFormesVerbales(dossier + "/formes-verbales.txt");
    LisGenresNombres(dossier + "/genres-nombres.txt");
    LisMotsGrammaticaux(dossier + "/mots-grammaticaux.txt");
    LisLexiesConnues(dossier + "/lexies-connues.txt");
    LisPonctuation(dossier + "/ponctuation.txt");
    LisTraitsLexies(dossier + "/traits-lexies.txt");
    LisConstructionsVerbales(dossier + "/constructions-verbales.txt");
    LisElisions(dossier + "/elision-refusee.txt", dossier + "/elision-facultative.txt");
    LisValeursNombres(dossier + "/valeurs-nombres.txt");
    LisClassesNoms(dossier + "/classes-noms.txt");
    LisModesIntroducteurs(dossier + "/modes-introducteurs.txt");
}

// The second field decides the kind of entry: "-" for a tag that gives nothing, "refus" for a
// refused one, otherwise a category number from 1 to 208. The first two leave the category at 0,
// so users must look at the kind before the category.
void CorrespondancesLexique::LisCategories(const std::string& chemin)
{
    PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, int no) {
        if (c.size() < 2 || c.size() > 3) throw ErreurSourceLexique(chemin, no, "tag, category [, trait] expected");
        CategorieEtiquette e;
        if (c[1] == "-") {
            e.sorte = CategorieEtiquette::rien;
        } else if (c[1] == "refus") {
            e.sorte = CategorieEtiquette::refus;
        } else {
            e.sorte = CategorieEtiquette::donneCategorie;
            e.categorie = static_cast<int16_t>(Entier(c[1], chemin, no, 1, 208));
        }
        // The optional trait is read whatever the kind of the entry; without the field it stays 0,
        // meaning none.
        if (c.size() == 3) e.trait = static_cast<int16_t>(Entier(c[2], chemin, no, 1, 9999));
        std::string tag = c[0];
        // A final "*" turns the tag into a prefix: "v1_*" is stored as "v1_" and matches any tag
        // that starts so. The length test keeps a lone "*" as an exact tag, since an empty prefix
        // would match everything.
        if (tag.size() > 1 && tag.back() == '*') {
            tag.pop_back();
            // Prefixes are kept in a list, not a map, because their order in the file decides
            // which one DonneCategorie picks when several match.
            mesPrefixes.emplace_back(tag, e);
        } else if (!mesCategories.emplace(tag, e).second) {
            throw ErreurSourceLexique(chemin, no, "tag given twice: " + tag);
        }
    });
}

// Stores how each verb tag contributes to the form codes; DonneCodes combines them. A value is
// required on every line, even for kinds such as "imperatif" and "participe" whose value
// DonneCodes does not use.
void CorrespondancesLexique::LisFormesVerbales(const std::string& chemin)
{
    PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, int no) {
        if (c.size() != 3) throw ErreurSourceLexique(chemin, no, "tag, kind, value expected");
        FormeVerbale f;
        static const std::map<std::string, FormeVerbale::Sorte> sortes = {
            {"temps", FormeVerbale::temps},       {"imperatif", FormeVerbale::imperatif},
            {"forme", FormeVerbale::forme},       {"participe", FormeVerbale::participe},
            {"personne", FormeVerbale::personne}, {"aucun", FormeVerbale::aucun}};
        auto it = sortes.find(c[1]);
        if (it == sortes.end()) throw ErreurSourceLexique(chemin, no, "unknown kind: " + c[1]);
        f.sorte = it->second;
        // The upper bound keeps a "forme" value inside the bitset. Tense and person values are
        // added together later, so the file must also keep each sum that can occur below
        // kNbCodesVerbaux: std::bitset::set throws on a larger position.
        f.valeur = Entier(c[2], chemin, no, 0, kNbCodesVerbaux - 1);
        if (!mesFormes.emplace(c[0], f).second) throw ErreurSourceLexique(chemin, no, "tag given twice: " + c[0]);
    });
}

void CorrespondancesLexique::LisGenresNombres(const std::string& chemin)
{
    PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, int no) {
        if (c.size() != 3) throw ErreurSourceLexique(chemin, no, "tag, gender, number expected");
        // The values are bit masks, as DonneCodes tests them: 1 and 2 are the two genders and 3 is
        // both. 0, from "-", means that the tag says nothing about gender; the number on the next
        // line works alike.
        int genre = c[1] == "-" ? 0 : Entier(c[1], chemin, no, 1, 3);
        int nombre = c[2] == "-" ? 0 : Entier(c[2], chemin, no, 1, 3);
        if (!mesGenresNombres.emplace(c[0], std::make_pair(genre, nombre)).second)
            throw ErreurSourceLexique(chemin, no, "tag given twice: " + c[0]);
    });
}

// Seven fields are fixed and any further ones are plain traits. "-" in the category, gender,
// number or person field leaves 0, which defers to the tag or to the dictionary. Once the lines
// are read, two indexes are built over the entries for the lookups by form.
void CorrespondancesLexique::LisMotsGrammaticaux(const std::string& chemin)
{
    monCheminMotsGrammaticaux = chemin;
    PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, int no) {
        if (c.size() < 7)
            throw ErreurSourceLexique(chemin, no, "form, tag, lemma, category, gender, number, person expected");
        LectureMotGrammatical l;
        l.ligne = no;
        l.forme = MacRoman(c[0], chemin, no);
        l.etiquette = c[1];
        // An entry of our own of several words writes its spaces as "_"
        // (the file's fields are parted by blanks): «de_temps_en_temps».
        auto espaces = [&](std::string& t) {
            if (l.etiquette == "-") std::replace(t.begin(), t.end(), '_', ' ');
        };
        // The tag has to be stored before this call, because the lambda reads it to decide whether
        // underscores stand for spaces. For a form of the dictionary an underscore stays as
        // written.
        espaces(l.forme);
        // A reading replaces what its tag gives, so the tag must be known and must give a
        // category; tags marked "-" or "refus" in categories.txt are rejected here.
        if (l.etiquette != "-") {
            const CategorieEtiquette* e = DonneCategorie(l.etiquette);
            if (e == nullptr || e->sorte != CategorieEtiquette::donneCategorie)
                throw ErreurSourceLexique(chemin, no, "tag without a category: " + c[1]);
        }
        l.lemme = MacRoman(c[2], chemin, no);
        espaces(l.lemme);
        if (c[3] != "-") l.categorie = static_cast<int16_t>(Entier(c[3], chemin, no, 1, 208));
        // With a dictionary tag, category 0 is meaningful: the form gets no reading from that tag.
        // An entry with tag "-" has no tag to fall back on, so a missing category would leave it
        // with nothing.
        if (l.categorie == 0 && l.etiquette == "-")
            throw ErreurSourceLexique(chemin, no, "an entry of our own needs a category");
        // Field 4 is the gender and field 5 the number, both written with the tags of
        // genres-nombres.txt. Only the matching half of the pair is taken, so a tag that gives a
        // number but no gender yields 0 in field 4 and is refused like an unknown tag.
        for (int i : {4, 5}) {
            if (c[static_cast<std::size_t>(i)] == "-") continue;
            auto it = mesGenresNombres.find(c[static_cast<std::size_t>(i)]);
            const int v = it == mesGenresNombres.end() ? 0 : i == 4 ? it->second.first : it->second.second;
            if (v == 0)
                throw ErreurSourceLexique(
                    chemin, no,
                    "not a " + std::string(i == 4 ? "gender" : "number") + ": " + c[static_cast<std::size_t>(i)]);
            (i == 4 ? l.genre : l.nombre) = v;
        }
        if (c[6] != "-") l.personne = Entier(c[6], chemin, no, 1, 3);
        for (std::size_t i = 7; i < c.size(); ++i) {
            const int code = Entier(c[i], chemin, no, 1, 2999);
            // Codes from 2703 to 2999 pass the range test above but are refused here, with the
            // more precise message.
            if (!EstTraitSimple(code)) throw ErreurSourceLexique(chemin, no, "not a plain trait: " + c[i]);
            l.traits.push_back(static_cast<int16_t>(code));
        }
        // Form, tag, lemma and category identify a reading. Gender, number, person and traits do
        // not count, so two lines that differ only in those are a duplicate.
        for (const LectureMotGrammatical& autre : mesMotsGrammaticaux)
            if (autre.forme == l.forme && autre.etiquette == l.etiquette && autre.lemme == l.lemme &&
                autre.categorie == l.categorie)
                throw ErreurSourceLexique(chemin, no, "reading given twice: " + c[0]);
        mesMotsGrammaticaux.push_back(std::move(l));
    });
    // The indexes are rebuilt from the whole list, so clearing them first keeps a position from
    // being entered twice if the method runs again. They hold positions rather than pointers,
    // which stay right when the vector reallocates.
    mesLecturesGrammaticales.clear();
    mesFormesGrammaticales.clear();
    for (std::size_t i = 0; i < mesMotsGrammaticaux.size(); ++i) {
        const LectureMotGrammatical& l = mesMotsGrammaticaux[i];
        mesLecturesGrammaticales[{l.forme, l.etiquette}].push_back(i);
        mesFormesGrammaticales.insert(l.forme);
    }
}

// Reads two things from one file: the ordinary lines become known lexemes, and comment lines that
// begin with a code are remembered as candidates.
void CorrespondancesLexique::LisLexiesConnues(const std::string& chemin)
{
    monCheminLexiesConnues = chemin;
    PourChaqueLigne(
        chemin,
        [&](const std::vector<std::string>& c, int no) {
            if (c.size() != 3 && c.size() != 4)
                throw ErreurSourceLexique(chemin, no, "code, lemma, category and an optional name expected");
            LexieConnue l;
            l.code = Entier(c[0], chemin, no, 0, 1250);
            l.lemme = MacRoman(c[1], chemin, no);
            l.categorie = static_cast<int16_t>(Entier(c[2], chemin, no, 1, 208));
            l.ligne = no;
            if (c.size() == 4) {
                if (!EstNomDeCode(c[3])) throw ErreurSourceLexique(chemin, no, "not a name: " + c[3]);
                l.nom = c[3];
            }
            // Codes must be unique, and so must names, but an empty name means none and may recur.
            // Two codes may share the same lemma and category.
            for (const LexieConnue& autre : mesLexiesConnues) {
                if (autre.code == l.code) throw ErreurSourceLexique(chemin, no, "code given twice: " + c[0]);
                if (!l.nom.empty() && autre.nom == l.nom)
                    throw ErreurSourceLexique(chemin, no, "name given twice: " + l.nom);
            }
            mesLexiesConnues.push_back(l);
        },
        [&](const std::vector<std::string>& c, int) {
            // A candidate: "# code lemma ...".
            if (c.size() < 2) return;
            // Comments in prose pass through here too and are ignored silently, since their first
            // word is not a number. A remark of two words or more that begins with a bare number
            // from 0 to 1250 does count as a candidate, so such wording should be avoided in the
            // file.
            char* fin = nullptr;
            const long code = std::strtol(c[0].c_str(), &fin, 10);
            // The first comparison rejects a field in which strtol found no digits, and the second
            // one a field with text after the number, such as "12:".
            if (fin != c[0].c_str() && *fin == 0 && code >= 0 && code <= 1250)
                mesCodesCandidats.push_back(static_cast<int>(code));
        });
}

// Needs the categories to be loaded, since the tag of a sign must give a category.
void CorrespondancesLexique::LisPonctuation(const std::string& chemin)
{
    PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, int no) {
        if (c.size() != 2) throw ErreurSourceLexique(chemin, no, "sign and tag expected");
        // A sign the file cannot write as itself ("#" begins a comment) is
        // written as its code point, "U+0023".
        std::string signe = c[0];
        // A field of just "U+" is too short to be a code point and is kept as literal text.
        if (signe.size() > 2 && signe.compare(0, 2, "U+") == 0) {
            char* fin = nullptr;
            const unsigned long point = std::strtoul(signe.c_str() + 2, &fin, 16);
            // Eight characters allow "U+" and six hexadecimal digits, enough for the last code
            // point, U+10FFFF. "U+0023" is read as 35 and becomes "#".
            if (*fin != 0 || signe.size() > 8 || point == 0 || point > 0x10FFFF)
                throw ErreurSourceLexique(chemin, no, "malformed code point: " + signe);
            signe = EncodeUtf8(std::u32string(1, static_cast<char32_t>(point)));
        }
        // Called only for its check: the result is dropped because signs are stored in UTF-8, yet
        // a sign that Mac Roman cannot write must stop the reading here.
        MacRoman(signe, chemin, no);
        const CategorieEtiquette* e = DonneCategorie(c[1]);
        if (e == nullptr || e->sorte != CategorieEtiquette::donneCategorie)
            throw ErreurSourceLexique(chemin, no, "tag without a category: " + c[1]);
        for (const SignePonctuation& autre : mesSignesPonctuation)
            if (autre.forme == signe) throw ErreurSourceLexique(chemin, no, "sign given twice: " + signe);
        mesSignesPonctuation.push_back({signe, c[1]});
    });
}

// Builds one entry for each lemma and category, from one line or two. A line sets either the
// semantic trait or at least one plain trait, never both, and the merging below relies on this.
void CorrespondancesLexique::LisTraitsLexies(const std::string& chemin)
{
    monCheminTraitsLexies = chemin;
    PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, int no) {
        if (c.size() < 4) throw ErreurSourceLexique(chemin, no, "lemma, category, kind and traits expected");
        TraitsLexie t;
        t.ligne = no;
        t.lemme = MacRoman(c[0], chemin, no);
        t.categorie = static_cast<int16_t>(Entier(c[1], chemin, no, 1, 208));
        if (c[2] == "semantique") {
            if (c.size() != 4) throw ErreurSourceLexique(chemin, no, "one semantic trait expected");
            t.semantique = static_cast<int16_t>(Entier(c[3], chemin, no, 1454, 2008));
        } else if (c[2] == "simple") {
            for (std::size_t i = 3; i < c.size(); ++i) {
                const int code = Entier(c[i], chemin, no, 1, 2999);
                if (!EstTraitSimple(code)) throw ErreurSourceLexique(chemin, no, "not a plain trait: " + c[i]);
                t.traits.push_back(static_cast<int16_t>(code));
            }
        } else {
            throw ErreurSourceLexique(chemin, no, "kind \"simple\" or \"semantique\" expected: " + c[2]);
        }
        // A lexeme has at most one line of each kind; its plain traits and
        // its semantic trait, on two lines, make one entry.
        for (TraitsLexie& autre : mesTraitsLexies) {
            if (autre.lemme != t.lemme || autre.categorie != t.categorie) continue;
            // The new line may join an entry only if that entry holds just the other kind. A
            // semantic line meeting an entry with plain traits alone differs in both tests and is
            // merged; a third line meets an entry that already has both kinds, so one test matches
            // and it throws.
            if ((t.semantique != 0) == (autre.semantique != 0) || (t.traits.empty()) == (autre.traits.empty()))
                throw ErreurSourceLexique(chemin, no, "lexeme given twice: " + c[0]);
            if (t.semantique != 0) autre.semantique = t.semantique;
            autre.traits.insert(autre.traits.end(), t.traits.begin(), t.traits.end());
            // Leaves the callback for this line only, so the merged line adds no entry of its own.
            // The entry keeps the line number of its first line.
            return;
        }
        mesTraitsLexies.push_back(std::move(t));
    });
}

bool ClassesNom::EstCodePermis(int code)
{
    return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

bool ClassesNom::AFonction() const
{
    return std::find(codes.begin(), codes.end(), 372) != codes.end();
}

// Copies the codes in the order of the line, without 372, and adds the implied 1645 at the end
// unless it was given. {372} yields {1645}, {1641, 1466} yields {1641, 1466, 1645}, and {1645,
// 372} yields {1645} once. A noun listed with "-" yields nothing.
std::vector<int16_t> ClassesNom::TraitsSemantiques() const
{
    std::vector<int16_t> traits;
    bool personne = false;
    for (int16_t code : codes) {
        if (code == 372) continue;
        traits.push_back(code);
        personne |= code == 1645;
    }
    const bool impliquee = AFonction() || std::find(codes.begin(), codes.end(), 1641) != codes.end();
    if (impliquee && !personne) traits.push_back(1645);
    return traits;
}

// Replaces the previous list instead of adding to it. A lemma may have one line only, whatever its
// codes, because no category is given here to tell two lexemes apart.
void CorrespondancesLexique::LisClassesNoms(const std::string& chemin)
{
    monCheminClassesNoms = chemin;
    mesClassesNoms.clear();
    std::map<std::string, int> lignes;  // lemma -> its line
    PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, int no) {
        // Counts the fields up to the first one that begins with "#"; the rest is the remark and
        // is not read. The remark does not count towards the two fields required, so a lemma
        // followed directly by a remark throws.
        std::size_t n = 0;  // the fields before the remark
        while (n < c.size() && c[n][0] != '#') ++n;
        if (n < 2) throw ErreurSourceLexique(chemin, no, "lemma and codes (or \"-\") expected");
        ClassesNom l;
        l.ligne = no;
        l.lemme = MacRoman(c[0], chemin, no);
        if (c[1] == "-") {
            if (n != 2) throw ErreurSourceLexique(chemin, no, "\"-\" stands alone: " + c[2]);
        } else {
            for (std::size_t i = 1; i < n; ++i) {
                const int code = Entier(c[i], chemin, no, 1, 2999);
                if (!ClassesNom::EstCodePermis(code))
                    throw ErreurSourceLexique(chemin, no, "not a class of common nouns: " + c[i]);
                if (std::find(l.codes.begin(), l.codes.end(), code) != l.codes.end())
                    throw ErreurSourceLexique(chemin, no, "code given twice: " + c[i]);
                l.codes.push_back(static_cast<int16_t>(code));
            }
        }
        // When the lemma is already present, emplace leaves the old entry alone, so the iterator
        // gives the line where it first appeared, for the message. The map takes its own copy of
        // the lemma, which is why the entry can be moved into the list afterwards.
        const auto [it, nouveau] = lignes.emplace(l.lemme, no);
        if (!nouveau)
            throw ErreurSourceLexique(chemin, no,
                                      "lemma given twice (line " + std::to_string(it->second) + "): " + c[0]);
        mesClassesNoms.push_back(std::move(l));
    });
}

void CorrespondancesLexique::LisValeursNombres(const std::string& chemin)
{
    monCheminValeursNombres = chemin;
    mesValeursNombres.clear();
    PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, int no) {
        if (c.size() != 3) throw ErreurSourceLexique(chemin, no, "lemma, category, value expected");
        ValeurNombre v;
        v.ligne = no;
        v.lemme = MacRoman(c[0], chemin, no);
        v.categorie = static_cast<int16_t>(Entier(c[1], chemin, no, 42, 150));
        // The range leaves a gap that the next test closes: 256 to 1000 is refused. 255 is the
        // largest plain value, and from 1001 the value stands for a power of 1000: 1002 is a word
        // worth 1000 squared, a million.
        v.valeur = Entier(c[2], chemin, no, 1, 1006);
        if (v.valeur > 255 && v.valeur <= 1000)
            throw ErreurSourceLexique(chemin, no, "a value from 1 to 255, or 1001 to 1006, expected: " + c[2]);
        for (const ValeurNombre& autre : mesValeursNombres)
            if (autre.lemme == v.lemme && autre.categorie == v.categorie)
                throw ErreurSourceLexique(chemin, no, "lexeme given twice: " + c[0]);
        mesValeursNombres.push_back(std::move(v));
    });
}

// Each line maps the letters found at one position of a verb tag, or at a run of positions read
// together, to a result. The groups must not overlap and must cover positions 1 to 9 between them;
// position 0 is the "v". DonneConstructions depends on this to read a tag completely, with no
// letter read twice.
void CorrespondancesLexique::LisConstructionsVerbales(const std::string& chemin)
{
    monCheminConstructions = chemin;
    mesGroupesVerbe.clear();
    mesConstructions.clear();
    std::vector<int> groupeDe(kLongueurEtiquetteVerbe, -1);  // position -> its group's first position
    PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, int no) {
        if (c.size() != 3) throw ErreurSourceLexique(chemin, no, "position, letters, result expected");
        // "p" or "first-last".
        const std::size_t tiret = c[0].find('-');
        // Without a dash, find returns npos and substr takes the whole field, so "3" gives 3 as
        // first and last. "3-5" gives 3 and 5 and needs exactly three letters. The last position
        // may not be lower than the first.
        const int premiere = Entier(c[0].substr(0, tiret), chemin, no, 1, kLongueurEtiquetteVerbe - 1);
        const int derniere = tiret == std::string::npos
                                 ? premiere
                                 : Entier(c[0].substr(tiret + 1), chemin, no, premiere, kLongueurEtiquetteVerbe - 1);
        if (c[1].size() != static_cast<std::size_t>(derniere - premiere + 1))
            throw ErreurSourceLexique(chemin, no, "one letter per position expected: " + c[1]);
        // Every position belongs to one group, always read with the same
        // length.
        const int longueur = derniere - premiere + 1;
        // Looks the group up by its first position only. Suppose "3-5" was read before: another
        // "3-5" line reuses the group, "3-4" finds it with the wrong length and throws, and "4"
        // finds no group but meets a position already taken and throws.
        auto groupe = std::find_if(mesGroupesVerbe.begin(), mesGroupesVerbe.end(),
                                   [&](const std::pair<int, int>& g) { return g.first == premiere; });
        if (groupe == mesGroupesVerbe.end()) {
            for (int p = premiere; p <= derniere; ++p)
                if (groupeDe[static_cast<std::size_t>(p)] != -1)
                    throw ErreurSourceLexique(chemin, no, "position " + std::to_string(p) + " read in two groups");
            for (int p = premiere; p <= derniere; ++p) groupeDe[static_cast<std::size_t>(p)] = premiere;
            mesGroupesVerbe.emplace_back(premiere, longueur);
        } else if (groupe->second != longueur) {
            throw ErreurSourceLexique(chemin, no, "position " + c[0] + " read in two groups");
        }
        ResultatConstruction r;
        if (c[2] == "indirect") {
            r.indirecte = true;
        } else if (c[2] != "-") {
            const int code = Entier(c[2], chemin, no, 1, 2999);
            // EstTraitSimple refuses 2681 to 2684, so they are let through by name:
            // DonneConstructions turns them into bits and does not store them as traits.
            if (!(code >= 2681 && code <= 2684) && !EstTraitSimple(code))
                throw ErreurSourceLexique(chemin, no, "neither a construction nor a plain trait: " + c[2]);
            r.trait = static_cast<int16_t>(code);
        }
        if (!mesConstructions.emplace(std::make_pair(premiere, c[1]), r).second)
            throw ErreurSourceLexique(chemin, no, "letters given twice at position " + c[0] + ": " + c[1]);
    });
    for (int p = 1; p < kLongueurEtiquetteVerbe; ++p)
        if (groupeDe[static_cast<std::size_t>(p)] == -1)
            throw ErreurSourceLexique(chemin, 0, "no letter given at position " + std::to_string(p));
    // Sorted by first position, so that a tag is read from left to right and its traits come out
    // in that order, however the lines of the file are arranged.
    std::sort(mesGroupesVerbe.begin(), mesGroupesVerbe.end());
}

// Cuts the tag into the groups of the file and adds up what the letters of each group give. On
// failure the result may already hold what the earlier groups gave, so it is to be used only when
// the method returns true.
bool CorrespondancesLexique::DonneConstructions(const std::string& etiquette, ConstructionsVerbe& constructions,
                                                std::string& raison) const
{
    constructions = ConstructionsVerbe{};
    // The length is tested first: it makes the access to the first character valid and guarantees
    // that the substr calls below find all their letters.
    if (etiquette.size() != static_cast<std::size_t>(kLongueurEtiquetteVerbe) || etiquette[0] != 'v') {
        raison = "verb tag " + etiquette + " is not \"v\", a group and eight positions";
        return false;
    }
    for (const auto& [premiere, longueur] : mesGroupesVerbe) {
        const std::string lettres =
            etiquette.substr(static_cast<std::size_t>(premiere), static_cast<std::size_t>(longueur));
        auto it = mesConstructions.find({premiere, lettres});
        if (it == mesConstructions.end()) {
            raison = "verb tag " + etiquette + ": \"" + lettres + "\" at position " + std::to_string(premiere) +
                     " is not in " + std::filesystem::path(monCheminConstructions).filename().string();
            return false;
        }
        const ResultatConstruction& r = it->second;
        constructions.indirecte |= r.indirecte;
        // The four main constructions become bits 0 to 3: trait 2683 sets 1 << 2, which is 4.
        // Other traits are listed once even when several groups give them, and 0 means that the
        // letters add nothing.
        if (r.trait >= 2681 && r.trait <= 2684)
            constructions.principales |= static_cast<uint8_t>(1u << (r.trait - 2681));
        else if (r.trait != 0 && std::find(constructions.traits.begin(), constructions.traits.end(), r.trait) ==
                                     constructions.traits.end())
            constructions.traits.push_back(r.trait);
    }
    return true;
}

// Reads the two lists with the same code and keeps them disjoint. The lambda receives the list to
// fill and the other one, against which each lemma is also checked.
void CorrespondancesLexique::LisElisions(const std::string& cheminRefusee, const std::string& cheminFacultative)
{
    mesElisionsRefusees.clear();
    mesElisionsFacultatives.clear();
    auto lis = [&](const std::string& chemin, std::vector<LemmeElision>& liste,
                   const std::vector<LemmeElision>& autre) {
        PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, int no) {
            if (c.size() > 2) throw ErreurSourceLexique(chemin, no, "lemma [category] expected");
            LemmeElision l;
            l.ligne = no;
            l.lemme = MacRoman(c[0], chemin, no);
            if (c.size() == 2) l.categorie = static_cast<int16_t>(Entier(c[1], chemin, no, 1, 208));
            // A lemma named twice, in one list or in both (a lemma line
            // covers every category).
            const std::vector<LemmeElision>* listes[] = {&liste, &autre};
            // Category 0 covers the whole lemma, so it clashes with any other line for that lemma.
            // Lines for categories 12 and 15 of one lemma can stand together, but a line without a
            // category next to either of them throws.
            for (const std::vector<LemmeElision>* v : listes)
                for (const LemmeElision& d : *v)
                    if (d.lemme == l.lemme && (d.categorie == 0 || l.categorie == 0 || d.categorie == l.categorie))
                        throw ErreurSourceLexique(
                            chemin, no,
                            std::string(v == &liste ? "lemma given twice: " : "lemma of both lists: ") + c[0]);
            liste.push_back(std::move(l));
        });
    };
    // During the first call the other list is still empty, so a lemma present in both files is
    // reported while reading the second one, with that file's path and line.
    lis(cheminRefusee, mesElisionsRefusees, mesElisionsFacultatives);
    lis(cheminFacultative, mesElisionsFacultatives, mesElisionsRefusees);
}

// An exact tag wins over the prefixes, and among these the first in the file wins, so a narrow
// prefix must be placed before a wider one that includes it. The pointer refers to an entry of
// this object and should not be kept across another LisCategories.
const CategorieEtiquette* CorrespondancesLexique::DonneCategorie(const std::string& etiquette) const
{
    auto it = mesCategories.find(etiquette);
    if (it != mesCategories.end()) return &it->second;
    for (const auto& [prefixe, e] : mesPrefixes)
        if (etiquette.compare(0, prefixe.size(), prefixe) == 0) return &e;
    return nullptr;
}

// Goes through the "is:" fields in order and skips the tags it does not know. A tag that gives
// only a gender leaves the number alone, so one field can supply each; if two fields give the same
// property, the later one wins.
void CorrespondancesLexique::DonneGenreNombre(const std::vector<std::string>& morpho, int& genre, int& nombre) const
{
    genre = 0;
    nombre = 0;
    for (const std::string& m : morpho) {
        if (m.compare(0, 3, "is:") != 0) continue;
        auto it = mesGenresNombres.find(EtiquetteSansPrefixe(m, "is:"));
        if (it == mesGenresNombres.end()) continue;
        if (it->second.first) genre = it->second.first;
        if (it->second.second) nombre = it->second.second;
    }
}

// First sorts the tags by kind, then combines them, because tenses and persons arrive as separate
// fields in any order. An unknown tag does not stop the work: the codes of the other tags are
// still returned, and the caller decides by looking at the reported tag.
CodesVerbaux CorrespondancesLexique::DonneCodes(const std::vector<std::string>& morpho, std::string& inconnue) const
{
    inconnue.clear();
    std::vector<int> temps;
    std::vector<int> personnes;
    CodesVerbaux codes;
    bool imperatif = false;
    bool participe = false;
    // Some entries write their form tags under "is:", beside gender and
    // number: infinitives («quérir», «courre» is:infi) and the forms of
    // «ci-gît» (is:ipre is:3sg), which mots-grammaticaux.txt puts under
    // «gésir». They are read when no "po:" tag gives a form.
    const bool formesIs = std::none_of(morpho.begin(), morpho.end(), [&](const std::string& m) {
        return m.compare(0, 3, "po:") == 0 && mesFormes.count(EtiquetteSansPrefixe(m, "po:")) != 0;
    });
    for (const std::string& m : morpho) {
        // Holds only when no "po:" field gave a known form; otherwise "is:" fields are skipped in
        // this loop and serve only for the gender and number of a participle.
        const bool is = formesIs && m.compare(0, 3, "is:") == 0;
        if (!is && m.compare(0, 3, "po:") != 0) continue;
        std::string tag = EtiquetteSansPrefixe(m, is ? "is:" : "po:");
        auto it = mesFormes.find(tag);
        if (it == mesFormes.end()) {
            // An "is:" field may well be a gender or number tag, which is absent from the table of
            // forms, so it is passed over without being reported as unknown.
            if (is) continue;
            // The entry's own category tags (v1_..., mg...) are not forms.
            if (DonneCategorie(tag) == nullptr && inconnue.empty()) inconnue = tag;
            continue;
        }
        switch (it->second.sorte) {
            case FormeVerbale::temps: temps.push_back(it->second.valeur); break;
            case FormeVerbale::imperatif: imperatif = true; break;
            case FormeVerbale::forme: codes.set(static_cast<std::size_t>(it->second.valeur)); break;
            case FormeVerbale::participe: participe = true; break;
            case FormeVerbale::personne: personnes.push_back(it->second.valeur); break;
            case FormeVerbale::aucun: break;
        }
    }
    // Every tense is paired with every person: a tense of value 12 with persons 0 and 2 sets codes
    // 12 and 14. A tense without any person sets nothing.
    for (int t : temps)
        for (int p : personnes) codes.set(static_cast<std::size_t>(t + p));
    // The imperative has its own three codes, 48 to 50, and exists only for person values 1, 3 and
    // 4; other persons are ignored.
    if (imperatif) {
        for (int p : personnes) {
            if (p == 1) codes.set(48);
            if (p == 3) codes.set(49);
            if (p == 4) codes.set(50);
        }
    }
    // Participles take codes 44 to 47 by gender and number. A gender or number that no field gives
    // becomes 3, both, so an unmarked participle sets all four codes.
    if (participe) {
        int genre = 0;
        int nombre = 0;
        DonneGenreNombre(morpho, genre, nombre);
        if (genre == 0) genre = 3;
        if (nombre == 0) nombre = 3;
        // Walks the single bits of the two masks. Gender 1 with number 3 sets 44 and 46; gender 2
        // with number 1 sets 45.
        for (int g = 1; g <= 2; ++g)
            for (int n = 1; n <= 2; ++n)
                if ((genre & g) && (nombre & n)) codes.set(static_cast<std::size_t>(44 + (g - 1) + 2 * (n - 1)));
    }
    return codes;
}

// Returns the readings in file order, with the form given in Mac Roman as it was stored. The
// pointers refer to the elements of the list, so they hold only until LisMotsGrammaticaux adds to
// it again.
std::vector<const LectureMotGrammatical*> CorrespondancesLexique::DonneLecturesMotGrammatical(
    const std::string& forme, const std::string& etiquette) const
{
    std::vector<const LectureMotGrammatical*> lectures;
    auto it = mesLecturesGrammaticales.find({forme, etiquette});
    if (it != mesLecturesGrammaticales.end())
        for (std::size_t i : it->second) lectures.push_back(&mesMotsGrammaticaux[i]);
    return lectures;
}

// The first matching field wins. "po:1pe" gives 1, while a tag such as "3sg" has the right length
// but fails the "pe" test and is skipped.
int CorrespondancesLexique::DonnePersonne(const std::vector<std::string>& morpho)
{
    for (const std::string& m : morpho) {
        if (m.compare(0, 3, "po:") != 0) continue;
        const std::string tag = EtiquetteSansPrefixe(m, "po:");
        if (tag.size() == 3 && tag[0] >= '1' && tag[0] <= '3' && tag.compare(1, 2, "pe") == 0) return tag[0] - '0';
    }
    return 0;
}

// Replaces the previous list. The traits of an entry always begin with that of the mood, followed
// by that of the position if there is one: "subjonctif debut" gives 2339, then 2345.
void CorrespondancesLexique::LisModesIntroducteurs(const std::string& chemin)
{
    mesModesIntroducteurs.clear();
    PourChaqueLigne(chemin, [&](const std::vector<std::string>& c, int no) {
        if (c.size() < 3 || c.size() > 4)
            throw ErreurSourceLexique(chemin, no, "lemma, category, mood [position] expected");
        ModeIntroducteur m;
        m.ligne = no;
        m.lemme = MacRoman(c[0], chemin, no);
        // "*" leaves the category at 0, which covers every lexeme of the lemma.
        if (c[1] != "*") m.categorie = static_cast<int16_t>(Entier(c[1], chemin, no, 1, 208));
        if (c[2] == "subjonctif")
            m.traits.push_back(2339);
        else if (c[2] == "indicatif")
            m.traits.push_back(2334);
        else if (c[2] == "imparfait")
            m.traits.push_back(2337);
        else
            throw ErreurSourceLexique(chemin, no,
                                      "mood \"subjonctif\", \"indicatif\" or \"imparfait\" expected: " + c[2]);
        if (c.size() == 4) {
            if (c[3] == "debut")
                m.traits.push_back(2345);
            else if (c[3] == "preposition")
                m.traits.push_back(2338);
            else
                throw ErreurSourceLexique(chemin, no, "position \"debut\" or \"preposition\" expected: " + c[3]);
        }
        // Only the same lemma with the same category is a duplicate. Unlike in LisElisions, a "*"
        // line and a line for one category of the same lemma can stand side by side, so a user of
        // the list may find both.
        for (const ModeIntroducteur& autre : mesModesIntroducteurs)
            if (autre.lemme == m.lemme && autre.categorie == m.categorie)
                throw ErreurSourceLexique(chemin, no, "lemma given twice: " + c[0]);
        mesModesIntroducteurs.push_back(std::move(m));
    });
}
