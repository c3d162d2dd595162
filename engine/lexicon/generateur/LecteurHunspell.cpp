/*
 * Reads a Hunspell affix file and its dictionary into memory, and provides the UTF-8 conversions
 * that the definitions reader also uses. LisAffixes must run before LisDictionnaire, because it
 * sets mesDrapeauxLongs, by which LisDrapeaux cuts the flags of the entries. Words, affixes and
 * conditions are decoded to code points, so that one element stands for one character, while
 * morphological fields stay in UTF-8. Malformed input throws ErreurSourceLexique with its line;
 * what was stored before that remains in the object.
 */
#include "engine/lexicon/generateur/LecteurHunspell.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Replaces the contents of sortie. On false it holds the characters decoded before the fault, so
// it is of use only when the result is true. An empty text succeeds with an empty result.
bool DecodeUtf8(const std::string& texte, std::u32string& sortie)
{
    sortie.clear();
    // A character takes at least one byte, so the byte count is enough room for the result.
    sortie.reserve(texte.size());
    std::size_t i = 0;
    const std::size_t n = texte.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(texte[i]);
        char32_t code;
        int suite;
        if (c < 0x80) {
            code = c;
            suite = 0;
        } else if ((c & 0xE0) == 0xC0) {
            code = c & 0x1F;
            suite = 1;
        } else if ((c & 0xF0) == 0xE0) {
            code = c & 0x0F;
            suite = 2;
        } else if ((c & 0xF8) == 0xF0) {
            code = c & 0x07;
            suite = 3;
        } else {
            return false;
        }
        for (int k = 1; k <= suite; ++k) {
            if (i + static_cast<std::size_t>(k) >= n) return false;
            unsigned char s = static_cast<unsigned char>(texte[i + static_cast<std::size_t>(k)]);
            if ((s & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: for E2 82 AC the code goes from 2 to 0x82, then
            // to 0x20AC, "€".
            code = (code << 6) | (s & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are refused.
        if ((suite == 1 && code < 0x80) || (suite == 2 && code < 0x800) || (suite == 3 && code < 0x10000) ||
            code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        sortie.push_back(code);
        i += static_cast<std::size_t>(suite) + 1;
    }
    return true;
}

// The inverse of DecodeUtf8 for the code points that one yields. The values are not tested here,
// so a caller that builds its own text must give valid code points.
std::string EncodeUtf8(const std::u32string& texte)
{
    std::string s;
    s.reserve(texte.size());
    for (char32_t c : texte) {
        if (c < 0x80) {
            s.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // U+00E9 gives C0 | 3 = C3, then 80 | 29 = A9.
            s.push_back(static_cast<char>(0xC0 | (c >> 6)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            s.push_back(static_cast<char>(0xE0 | (c >> 12)));
            s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            s.push_back(static_cast<char>(0xF0 | (c >> 18)));
            s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return s;
}

// One element judges one character. A negated element with an empty list, from "[^]", accepts any
// character.
bool ElementCondition::Accepte(char32_t c) const
{
    if (quelconque) return true;
    bool dedans = caracteres.find(c) != std::u32string::npos;
    return nie ? !dedans : dedans;
}

// kAucunDrapeau is answered with false at once, so a flag variable left at that value matches no
// rule.
bool RegleAffixe::ADrapeau(Drapeau d) const
{
    return d != kAucunDrapeau && std::find(continuation.begin(), continuation.end(), d) != continuation.end();
}

bool RegleAffixe::AChamp(const std::string& nom) const
{
    // The colon is part of the comparison, so that asking for "po" does not find a field named
    // "pos".
    const std::string debut = nom + ":";
    for (const std::string& m : morpho)
        if (m.compare(0, debut.size(), debut) == 0) return true;
    return false;
}

// The same rule for kAucunDrapeau as in RegleAffixe::ADrapeau.
bool EntreeDictionnaire::ADrapeau(Drapeau d) const
{
    return d != kAucunDrapeau && std::find(drapeaux.begin(), drapeaux.end(), d) != drapeaux.end();
}

namespace {

// The pieces are never empty, and a blank line gives an empty list; LisAffixes relies on this when
// it reads m[0][0].
std::vector<std::string> Decoupe(const std::string& ligne)
{
    std::vector<std::string> morceaux;
    std::size_t i = 0;
    while (i < ligne.size()) {
        while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t')) ++i;
        std::size_t debut = i;
        while (i < ligne.size() && ligne[i] != ' ' && ligne[i] != '\t') ++i;
        if (i > debut) morceaux.push_back(ligne.substr(debut, i - debut));
    }
    return morceaux;
}

// std::getline has already taken the newline, so this mostly serves to drop the carriage return of
// a CRLF file.
void EnleveFinDeLigne(std::string& ligne)
{
    while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == '\n')) ligne.pop_back();
}

// Nine digits at most, so that the value, up to 999,999,999, fits a 32-bit int when std::atoi
// converts it. A sign is refused.
bool EstEntier(const std::string& s)
{
    return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Makes one element for each character to be matched: "[^aé]er" gives three, a negated pair and
// then "e" and "r".
std::vector<ElementCondition> LisCondition(const std::u32string& texte, const std::string& fichier, int ligne)
{
    std::vector<ElementCondition> elements;
    // A lone "." means no condition and gives an empty list, whereas a "." within a longer
    // condition is an element that takes up one character.
    if (texte == U".") return elements;
    std::size_t i = 0;
    while (i < texte.size()) {
        ElementCondition e;
        char32_t c = texte[i];
        if (c == U'.') {
            e.quelconque = true;
            ++i;
        } else if (c == U'[') {
            // The first "]" closes the set, so "]" cannot be one of its characters: "[]a]" is
            // refused as an empty set.
            std::size_t fin = texte.find(U']', i + 1);
            if (fin == std::u32string::npos) throw ErreurSourceLexique(fichier, ligne, "unclosed [ in a condition");
            std::size_t debut = i + 1;
            if (debut < fin && texte[debut] == U'^') {
                e.nie = true;
                ++debut;
            }
            e.caracteres = texte.substr(debut, fin - debut);
            if (e.caracteres.empty() && !e.nie) throw ErreurSourceLexique(fichier, ligne, "empty [] in a condition");
            i = fin + 1;
        } else if (c == U']') {
            throw ErreurSourceLexique(fichier, ligne, "] without [ in a condition");
        } else {
            e.caracteres.push_back(c);
            ++i;
        }
        elements.push_back(std::move(e));
    }
    return elements;
}

}  // namespace

// With long flags "ab" is one flag, while "abcd" makes two and is refused, as is an empty field.
Drapeau LecteurHunspell::LisUnDrapeau(const std::string& champ, const std::string& fichier, int ligne) const
{
    std::vector<Drapeau> d = LisDrapeaux(champ, fichier, ligne);
    if (d.size() != 1) throw ErreurSourceLexique(fichier, ligne, "one flag expected, got \"" + champ + "\"");
    return d[0];
}

// Long flags take two bytes each, the first in the high half: "a1" gives 0x6131. The casts to
// unsigned char keep a byte above 0x7F from being extended with its sign. An empty field gives an
// empty list, the normal case of a word without flags.
std::vector<Drapeau> LecteurHunspell::LisDrapeaux(const std::string& champ, const std::string& fichier, int ligne) const
{
    std::vector<Drapeau> drapeaux;
    if (mesDrapeauxLongs) {
        if (champ.size() % 2 != 0)
            throw ErreurSourceLexique(fichier, ligne, "odd number of bytes in long flags \"" + champ + "\"");
        for (std::size_t i = 0; i < champ.size(); i += 2)
            drapeaux.push_back(static_cast<Drapeau>(static_cast<unsigned char>(champ[i]) << 8 |
                                                    static_cast<unsigned char>(champ[i + 1])));
    } else {
        for (char c : champ) drapeaux.push_back(static_cast<Drapeau>(static_cast<unsigned char>(c)));
    }
    // The null value is kept for "no flag", which the ADrapeau tests depend on.
    for (Drapeau d : drapeaux)
        if (d == kAucunDrapeau) throw ErreurSourceLexique(fichier, ligne, "null flag");
    return drapeaux;
}

// Undoes the packing of LisDrapeaux, for the messages: 0x6131 becomes "a1" again.
std::string LecteurHunspell::NomDrapeau(Drapeau d) const
{
    std::string s;
    if (mesDrapeauxLongs) s.push_back(static_cast<char>(d >> 8));
    s.push_back(static_cast<char>(d & 0xFF));
    return s;
}

// Null when no class has this flag. The pointer leads into mesClasses, which this reader owns.
const ClasseAffixe* LecteurHunspell::DonneClasse(Drapeau d) const
{
    auto it = mesClasses.find(d);
    return it == mesClasses.end() ? nullptr : &it->second;
}

void LecteurHunspell::LisAffixes(const std::string& cheminAff)
{
    std::ifstream flux(cheminAff, std::ios::binary);
    if (!flux) throw ErreurSourceLexique(cheminAff, 0, "cannot open the file");
    std::string ligne;
    int no = 0;
    while (std::getline(flux, ligne)) {
        ++no;
        EnleveFinDeLigne(ligne);
        // A UTF-8 byte order mark would otherwise become part of the first directive and hide it.
        if (no == 1 && ligne.compare(0, 3, "\xEF\xBB\xBF") == 0) ligne.erase(0, 3);
        std::vector<std::string> m = Decoupe(ligne);
        if (m.empty() || m[0][0] == '#') continue;
        // A directive that none of the branches below names is passed over without a message.
        const std::string& directive = m[0];
        if (directive == "SET") {
            if (m.size() < 2 || m[1] != "UTF-8") throw ErreurSourceLexique(cheminAff, no, "only SET UTF-8 is read");
        } else if (directive == "FLAG") {
            if (m.size() < 2 || m[1] != "long") throw ErreurSourceLexique(cheminAff, no, "only FLAG long is read");
            // Classes already stored have one-byte flags as their keys, which would not match
            // flags read afterwards as pairs of bytes.
            if (!mesClasses.empty()) throw ErreurSourceLexique(cheminAff, no, "FLAG after the first affix class");
            mesDrapeauxLongs = true;
        } else if (directive == "FULLSTRIP") {
            monRetraitComplet = true;
        } else if (directive == "NEEDAFFIX" || directive == "FORBIDDENWORD" || directive == "CIRCUMFIX" ||
                   directive == "KEEPCASE") {
            if (m.size() < 2) throw ErreurSourceLexique(cheminAff, no, directive + " without its flag");
            // The last branch of the choice below stands for CIRCUMFIX, so a directive added to
            // the test above needs a branch of its own.
            Drapeau d = LisUnDrapeau(m[1], cheminAff, no);
            (directive == "NEEDAFFIX"       ? monBesoinAffixe
             : directive == "FORBIDDENWORD" ? monMotInterdit
             : directive == "KEEPCASE"      ? monGardeCasse
                                            : monCirconfixe) = d;
        } else if (directive == "PFX" || directive == "SFX") {
            if (m.size() < 4) throw ErreurSourceLexique(cheminAff, no, "affix line too short");
            Drapeau d = LisUnDrapeau(m[1], cheminAff, no);
            auto it = mesClasses.find(d);
            // A header and a rule both start with the directive and the flag, so the count tells
            // them apart. After "SFX ab Y 2" the next two lines of "ab" are rules; a third finds
            // the class full, is taken for a header and is refused as a second definition.
            bool entete = it == mesClasses.end() || static_cast<int>(it->second.regles.size()) >= it->second.attendues;
            if (entete) {
                if (it != mesClasses.end())
                    throw ErreurSourceLexique(cheminAff, no, "affix class " + m[1] + " defined twice");
                if (m.size() < 4 || (m[2] != "Y" && m[2] != "N") || !EstEntier(m[3]))
                    throw ErreurSourceLexique(cheminAff, no, "malformed affix class header");
                ClasseAffixe c;
                c.drapeau = d;
                c.prefixe = directive == "PFX";
                c.croise = m[2] == "Y";
                // The number of rules announced, which decides how many of the coming lines are
                // read as rules.
                c.attendues = std::atoi(m[3].c_str());
                c.ligne = no;
                mesClasses.emplace(d, std::move(c));
                continue;
            }
            ClasseAffixe& c = it->second;
            if (c.prefixe != (directive == "PFX"))
                throw ErreurSourceLexique(cheminAff, no, "rule of " + m[1] + " on the wrong side");
            RegleAffixe r;
            r.ligne = no;
            std::u32string u;
            if (!DecodeUtf8(m[2], u)) throw ErreurSourceLexique(cheminAff, no, "malformed UTF-8");
            // "0" stands for an empty string, so retire stays empty and the rule removes nothing.
            if (u != U"0") r.retire = u;
            std::string ajoute = m[3];
            // The flags after the slash are cut off before the comparison with "0", so that "0/ab"
            // adds no text and still carries its flag.
            std::size_t barre = ajoute.find('/');
            if (barre != std::string::npos) {
                r.continuation = LisDrapeaux(ajoute.substr(barre + 1), cheminAff, no);
                ajoute.erase(barre);
            }
            if (!DecodeUtf8(ajoute, u)) throw ErreurSourceLexique(cheminAff, no, "malformed UTF-8");
            if (u != U"0") r.ajoute = u;
            // A rule of four fields has no condition and is treated as if it gave ".".
            std::u32string condition = U".";
            if (m.size() >= 5) {
                if (!DecodeUtf8(m[4], condition)) throw ErreurSourceLexique(cheminAff, no, "malformed UTF-8");
            }
            r.condition = LisCondition(condition, cheminAff, no);
            for (std::size_t k = 5; k < m.size(); ++k) {
                if (m[k].find(':') == std::string::npos)
                    throw ErreurSourceLexique(cheminAff, no, "morphological field without a name: " + m[k]);
                r.morpho.push_back(m[k]);
            }
            c.regles.push_back(std::move(r));
        }
    }
    // Finds the classes left short of their announced number; a rule too many has already been
    // refused in the loop. The message points to the line of the header.
    for (const auto& [d, c] : mesClasses)
        if (static_cast<int>(c.regles.size()) != c.attendues)
            throw ErreurSourceLexique(cheminAff, c.ligne,
                                      "affix class " + NomDrapeau(d) + " announces " + std::to_string(c.attendues) +
                                          " rules and has " + std::to_string(c.regles.size()));
}

// Entries are added to mesEntrees without clearing it, so a second call extends the list.
void LecteurHunspell::LisDictionnaire(const std::string& cheminDic)
{
    std::ifstream flux(cheminDic, std::ios::binary);
    if (!flux) throw ErreurSourceLexique(cheminDic, 0, "cannot open the file");
    std::string ligne;
    int no = 0;
    // Stays at -1 until the first line is read, which lets the test after the loop recognise a
    // file with no line at all.
    long annoncees = -1;
    while (std::getline(flux, ligne)) {
        ++no;
        EnleveFinDeLigne(ligne);
        if (no == 1) {
            if (ligne.compare(0, 3, "\xEF\xBB\xBF") == 0) ligne.erase(0, 3);
            std::vector<std::string> m = Decoupe(ligne);
            if (m.size() != 1 || !EstEntier(m[0]))
                throw ErreurSourceLexique(cheminDic, no, "the first line must give the number of entries");
            annoncees = std::atol(m[0].c_str());
            continue;
        }
        if (ligne.empty() || ligne[0] == '\t' || ligne[0] == '#') continue;
        // The word runs to the first unescaped space or tab; "\/" is a slash
        // of the word.
        std::string mot;
        // Traced on "km\/h/ab po:nom": the escaped slash joins the word, the next one opens the
        // flags, and the loop stops at the space with mot "km/h" and drapeaux "ab". A slash in
        // first position belongs to the word, since a word cannot be empty.
        std::string drapeaux;
        std::size_t i = 0;
        bool dansDrapeaux = false;
        for (; i < ligne.size() && ligne[i] != ' ' && ligne[i] != '\t'; ++i) {
            char c = ligne[i];
            if (!dansDrapeaux && c == '\\' && i + 1 < ligne.size() && ligne[i + 1] == '/') {
                mot.push_back('/');
                ++i;
            } else if (!dansDrapeaux && c == '/' && !mot.empty()) {
                dansDrapeaux = true;
            } else {
                (dansDrapeaux ? drapeaux : mot).push_back(c);
            }
        }
        EntreeDictionnaire e;
        e.ligne = no;
        if (!DecodeUtf8(mot, e.mot) || e.mot.empty()) throw ErreurSourceLexique(cheminDic, no, "malformed word");
        e.drapeaux = LisDrapeaux(drapeaux, cheminDic, no);
        // When the line ends with the word, i equals its size; substr then gives an empty string,
        // and the entry has no fields.
        for (const std::string& champ : Decoupe(ligne.substr(i))) {
            if (champ.find(':') == std::string::npos)
                throw ErreurSourceLexique(cheminDic, no, "morphological field without a name: " + champ);
            std::u32string verif;
            // Decoded only to check it; the field itself is stored as UTF-8 bytes.
            if (!DecodeUtf8(champ, verif)) throw ErreurSourceLexique(cheminDic, no, "malformed UTF-8");
            e.morpho.push_back(champ);
        }
        mesEntrees.push_back(std::move(e));
    }
    if (annoncees < 0) throw ErreurSourceLexique(cheminDic, 1, "empty dictionary file");
}
