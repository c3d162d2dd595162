/*
 * Parses the definitions text line by line into entries whose texts are in Mac Roman, and stops at
 * the first refusal with an exception. One Lecture object serves one text: each line is checked as
 * raw bytes, stripped of its comment, then sent by its first character to LisTete, LisSens or
 * LisExemple. These build on the last entry of the vector and share the counters monSens and
 * monSousSens. What can be judged only when something ends, such as an entry without senses or a
 * sense without example, is left to TermineEntree and TermineSens, which must run before the next
 * item is added.
 */
#include "engine/lexicon/generateur/LecteurDefinitions.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/bytes/TableCarsMacRoman.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"

namespace {

// The space alone counts as blank: Lis has already refused a tab as a control character when lines
// are trimmed.
bool EstBlanc(char c)
{
    return c == ' ';
}

std::string_view Rogne(std::string_view s)
{
    while (!s.empty() && EstBlanc(s.front())) s.remove_prefix(1);
    while (!s.empty() && EstBlanc(s.back())) s.remove_suffix(1);
    return s;
}

// The byte column (from 1) of the first invalid UTF-8 sequence of a line,
// 0 when the line is valid.
std::size_t ColonneUtf8Invalide(std::string_view ligne)
{
    // The column returned is that of the lead byte of the faulty sequence, even when a later byte
    // of it is the wrong one.
    std::size_t i = 0;
    while (i < ligne.size()) {
        const auto c = static_cast<unsigned char>(ligne[i]);
        int suite = 0;
        // The smallest code point that needs this many bytes; a lower result is an overlong form.
        char32_t min = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 could only begin overlong forms of ASCII, so two-byte sequences start at C2.
        if (c >= 0xC2 && c <= 0xDF) {
            suite = 1;
            min = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            suite = 2;
            min = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            suite = 3;
            min = 0x10000;
        } else {
            return i + 1;
        }
        if (i + static_cast<std::size_t>(suite) >= ligne.size()) return i + 1;
        // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three following bytes. For C3 A9, C3 gives 3, then 3 << 6 | 0x29 gives 0xE9, "é".
        char32_t u = c & (0x3F >> suite);
        for (int k = 1; k <= suite; ++k) {
            const auto d = static_cast<unsigned char>(ligne[i + static_cast<std::size_t>(k)]);
            if ((d & 0xC0) != 0x80) return i + 1;
            u = u << 6 | (d & 0x3F);
        }
        // Catches what the byte ranges above let through: E0 80 80 gives 0, below 0x800, and ED A0
        // 80 gives the surrogate 0xD800.
        if (u < min || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return i + 1;
        i += static_cast<std::size_t>(suite) + 1;
    }
    return 0;
}

// The state of one pass over one text: whether an entry is open, and the last sense and sub-sense
// numbers accepted in it.
class Lecture {
public:
    Lecture(const std::string& fichier) : monFichier(fichier) {}

    [[noreturn]] void Refuse(int ligne, const std::string& raison) const
    {
        throw ErreurSourceLexique(monFichier, ligne, raison);
    }

    // A text of a sense (definition or example) in Mac Roman.
    std::string Texte(std::string_view utf8, int ligne, const char* quoi) const
    {
        std::u32string u;
        if (!DecodeUtf8(std::string(utf8), u)) Refuse(ligne, "invalid UTF-8");
        // Tested on code points before the conversion, so that the message can show the character
        // in UTF-8. A "#" cannot arrive here, since Lis cuts the line at it.
        for (char32_t c : u) {
            if (c == U'<' || c == U'[' || c == U'{' || c == U'}' || c == U'«' || c == U'»')
                Refuse(ligne, std::string("the ") + quoi + " holds \"" + EncodeUtf8(std::u32string(1, c)) +
                                  "\", which the definitions file reserves");
        }
        std::string macRoman;
        char32_t fautif = 0;
        if (monConvertisseur.Convertis(u, macRoman, &fautif) != RefusMacRoman::aucun)
            Refuse(ligne, std::string("the ") + quoi + " holds \"" + EncodeUtf8(std::u32string(1, fautif)) +
                              "\", which Mac Roman cannot write");
        return macRoman;
    }

    std::vector<EntreeDefinitions> Lis(std::string_view texte)
    {
        std::vector<EntreeDefinitions> entrees;
        int ligne = 0;
        std::size_t debut = 0;
        // A final line without a newline is still read, and a newline at the very end of the text
        // does not open one more line.
        while (debut < texte.size()) {
            std::size_t fin = texte.find('\n', debut);
            if (fin == std::string_view::npos) fin = texte.size();
            const std::string_view brute = texte.substr(debut, fin - debut);
            debut = fin + 1;
            ++ligne;
            // This test and the two after it see the raw line, comment included, so a bad byte
            // behind a "#" is refused as well.
            if (brute.size() > LecteurDefinitions::kLongueurLigneMax)
                Refuse(ligne,
                       "a line of more than " + std::to_string(LecteurDefinitions::kLongueurLigneMax) + " bytes");
            if (const std::size_t colonne = ColonneUtf8Invalide(brute))
                throw ErreurSourceLexique(monFichier, ligne, static_cast<int>(colonne), "invalid UTF-8");
            for (std::size_t i = 0; i < brute.size(); ++i) {
                const auto c = static_cast<unsigned char>(brute[i]);
                // U+0080 to U+009F are written C2 80 to C2 9F in UTF-8; C2 A0, the no-break space,
                // passes. A carriage return falls under the test below 0x20, so a text with CRLF
                // line ends is refused at its first line.
                const bool c1 = c == 0xC2 && i + 1 < brute.size() && static_cast<unsigned char>(brute[i + 1]) < 0xA0;
                if (c < 0x20 || c == 0x7F || c1)
                    throw ErreurSourceLexique(monFichier, ligne, static_cast<int>(i + 1), "a control character");
            }
            // Without a "#", find returns npos, the largest value, and min keeps the whole line.
            std::string_view l = brute.substr(0, std::min(brute.size(), brute.find('#')));
            l = Rogne(l);
            if (l.empty()) continue;
            if (l.front() == '=') {
                // The previous entry is closed before LisTete adds the new one, because the
                // closing checks look at the last entry of the vector.
                TermineEntree(entrees);
                LisTete(l.substr(1), ligne, entrees);
            } else if (l.front() == '>') {
                LisExemple(Rogne(l.substr(1)), ligne, entrees);
            } else if (l.front() >= '0' && l.front() <= '9') {
                LisSens(l, ligne, entrees);
            } else {
                Refuse(ligne, "a line that is neither an entry (=), a sense (1, 1.1) nor an example (>)");
            }
        }
        // The last entry has no following "=" line to close it.
        TermineEntree(entrees);
        return entrees;
    }

private:
    // Takes the words from the right: the gender if there is one, then the category, and all that
    // is left is the lemma, which may thus hold spaces. "= pomme de terre 45 f" gives genre 2,
    // categorie 45 and the lemma "pomme de terre".
    void LisTete(std::string_view l, int ligne, std::vector<EntreeDefinitions>& entrees)
    {
        std::vector<std::string_view> mots;
        l = Rogne(l);
        while (!l.empty()) {
            const std::size_t b = l.find(' ');
            mots.push_back(l.substr(0, b));
            if (b == std::string_view::npos) break;
            l = Rogne(l.substr(b));
        }
        EntreeDefinitions e;
        e.fichier = monFichier;
        e.ligne = ligne;
        if (!mots.empty() && (mots.back() == "m" || mots.back() == "f")) {
            e.genre = mots.back() == "m" ? 1 : 2;
            mots.pop_back();
        }
        // Counted once the gender is off, so "= 45 f" is refused: only one word remains.
        if (mots.size() < 2) Refuse(ligne, "an entry line is \"= LEMMA CATEGORY [m|f]\"");
        const std::string_view categorie = mots.back();
        mots.pop_back();
        if (categorie == "45")
            e.categorie = 45;
        else if (categorie == "151")
            e.categorie = 151;
        else if (categorie == "51")
            e.categorie = 51;
        else if (categorie == "35")
            e.categorie = 35;
        else
            Refuse(ligne, "the category \"" + std::string(categorie) + "\" is none of 45, 151, 51 and 35");
        std::string lemme;
        // Joining with one space reduces any run of spaces inside the lemma to a single one.
        for (std::string_view m : mots) {
            if (!lemme.empty()) lemme += ' ';
            lemme += m;
        }
        e.lemme = Texte(lemme, ligne, "lemma");
        entrees.push_back(std::move(e));
        enCours = true;
    }

    // Reads the number, the usage marks and the definition in turn. The sense is built apart and
    // joins the entry only after all its checks have passed.
    void LisSens(std::string_view l, int ligne, std::vector<EntreeDefinitions>& entrees)
    {
        if (!enCours) Refuse(ligne, "a sense before any entry");
        EntreeDefinitions& e = entrees.back();
        std::size_t i = 0;
        // Reads digits from i onwards and leaves i on the first character after them. The limit of
        // three digits also keeps n far from overflow; a fourth digit is refused rather than left
        // in the text.
        auto nombre = [&]() {
            int n = 0;
            const std::size_t d = i;
            while (i < l.size() && l[i] >= '0' && l[i] <= '9' && i - d < 3) n = n * 10 + (l[i++] - '0');
            if (i < l.size() && l[i] >= '0' && l[i] <= '9') Refuse(ligne, "a sense number of more than 3 digits");
            return n;
        };
        const int premier = nombre();
        int second = 0;
        SensDefinition s;
        s.ligne = ligne;
        if (i < l.size() && l[i] == '.') {
            ++i;
            if (i >= l.size() || l[i] < '0' || l[i] > '9') Refuse(ligne, "a sub-sense is numbered \"1.1\"");
            second = nombre();
            s.niveau = 2;
            if (i < l.size() && l[i] == '.') Refuse(ligne, "senses have two levels at most");
        }
        if (i < l.size() && l[i] != ' ') Refuse(ligne, "a sense number is followed by a space");
        // The number is kept as written, while the order is checked on the values read: "01" stays
        // "01" but counts as 1.
        s.numero = std::string(l.substr(0, i));
        // The numbering: senses 1, 2... and under sense k, k.1, k.2...
        if (s.niveau == 1) {
            if (premier != monSens + 1)
                Refuse(ligne, "the sense " + s.numero + " where " + std::to_string(monSens + 1) + " is expected");
            if (premier > LecteurDefinitions::kSensMax)
                Refuse(ligne, "more than " + std::to_string(LecteurDefinitions::kSensMax) + " senses");
            monSens = premier;
            // Sub-senses start again at 1 under each new sense: after "2.1", the next number
            // accepted is "2.2" or "3".
            monSousSens = 0;
        } else {
            if (premier != monSens || second != monSousSens + 1)
                Refuse(ligne, "the sub-sense " + s.numero + " where " + std::to_string(monSens) + "." +
                                  std::to_string(monSousSens + 1) + " is expected");
            monSousSens = second;
        }
        std::string_view reste = Rogne(l.substr(i));
        // Marks are taken only ahead of the definition; a "{" further on reaches Texte, which
        // refuses it.
        while (!reste.empty() && reste.front() == '{') {
            const std::size_t f = reste.find('}');
            if (f == std::string_view::npos) Refuse(ligne, "a usage mark \"{\" without its \"}\"");
            const std::string_view code = reste.substr(1, f - 1);
            // At most three digits and nothing else, so std::stoi below cannot throw.
            if (code.empty() || code.size() > 3 || code.find_first_not_of("0123456789") != std::string_view::npos)
                Refuse(ligne, "the usage mark \"{" + std::string(code) + "}\" is not a code");
            const int n = std::stoi(std::string(code));
            if (n > LecteurDefinitions::kMarqueMax)
                Refuse(ligne, "the usage mark " + std::to_string(n) + " is outside 0 to 148");
            s.marques.push_back(n);
            reste = Rogne(reste.substr(f + 1));
        }
        if (reste.empty()) Refuse(ligne, "a sense without definition");
        s.definition = Texte(reste, ligne, "definition");
        const int mots = LecteurDefinitions::CompteMots(s.definition);
        if (mots < LecteurDefinitions::kMotsMin || mots > LecteurDefinitions::kMotsMax)
            Refuse(ligne, "a definition of " + std::to_string(mots) + " words (6 to 25)");
        // Must come before push_back: it checks that the sense now last has its example, and the
        // new sense cannot have one yet.
        TermineSens(e);
        e.sens.push_back(std::move(s));
    }

    void LisExemple(std::string_view l, int ligne, std::vector<EntreeDefinitions>& entrees)
    {
        if (!enCours || entrees.back().sens.empty()) Refuse(ligne, "an example before any sense");
        SensDefinition& s = entrees.back().sens.back();
        // ligneExemple also tells whether the sense has an example; 0 can mean none because lines
        // are numbered from 1.
        if (s.ligneExemple != 0) Refuse(ligne, "a second example for the sense " + s.numero);
        if (l.empty()) Refuse(ligne, "an empty example");
        s.exemple = Texte(l, ligne, "example");
        // Measured after the conversion, where a character takes one byte: "é" counts for 1 here,
        // against 2 in the UTF-8 source.
        if (s.exemple.size() > LecteurDefinitions::kExempleMax)
            Refuse(ligne, "an example of " + std::to_string(s.exemple.size()) + " bytes (300 at most)");
        s.ligneExemple = ligne;
    }

    // An entry still without senses passes, as it must when its first sense arrives. The refusal
    // names the line of the incomplete sense, not the line being read.
    void TermineSens(const EntreeDefinitions& e) const
    {
        if (!e.sens.empty() && e.sens.back().ligneExemple == 0) Refuse(e.sens.back().ligne, "a sense without example");
    }

    // With no entry open, as at the first "=" line, it only resets the state, so a text of
    // comments alone yields an empty list.
    void TermineEntree(const std::vector<EntreeDefinitions>& entrees)
    {
        if (enCours) {
            const EntreeDefinitions& e = entrees.back();
            if (e.sens.empty()) Refuse(e.ligne, "an entry without senses");
            TermineSens(e);
        }
        enCours = false;
        monSens = 0;
        monSousSens = 0;
    }

    std::string monFichier;
    ConvertisseurMacRoman monConvertisseur;
    bool enCours = false;
    int monSens = 0;
    int monSousSens = 0;
};

}  // namespace

std::vector<EntreeDefinitions> LecteurDefinitions::Lis(std::string_view texte, const std::string& fichier)
{
    return Lecture(fichier).Lis(texte);
}

std::vector<EntreeDefinitions> LecteurDefinitions::LisFichier(const std::string& chemin)
{
    // Binary mode keeps line ends and byte columns as they are in the file.
    std::ifstream f(chemin, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + chemin);
    std::ostringstream o;
    o << f.rdbuf();
    return Lis(o.str(), chemin);
}

int LecteurDefinitions::CompteMots(std::string_view macRoman)
{
    int n = 0;
    bool dansMot = false;
    // Set once the current run has been counted, so that a run adds 1 at most: "qu'on" is one
    // word, and a ":" standing alone is none.
    bool compte = false;
    for (char ch : macRoman) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ') {
            dansMot = compte = false;
            continue;
        }
        dansMot = true;
        const unsigned char classe = InfoCar(static_cast<char>(c)).classe;
        // The comparison relies on the letter classes being numbered up to kClasseMajVoyelle; a
        // change in that numbering would change the word counts.
        const bool lettre = classe <= kClasseMajVoyelle || classe == kClasseChiffre;
        if (dansMot && lettre && !compte) {
            ++n;
            compte = true;
        }
    }
    return n;
}
