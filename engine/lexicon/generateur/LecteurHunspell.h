#pragma once
// Reader of a Hunspell dictionary (.aff and .dic, UTF-8), as the lexicon
// compiler needs it: the affix classes with their rules (strip, add,
// continuation classes, condition, morphological fields), the special flags
// (NEEDAFFIX, FORBIDDENWORD, CIRCUMFIX, KEEPCASE, FULLSTRIP) and the entries of the word
// list with their flags and fields. Directives that only serve suggestion
// (TRY, MAP, REP, KEY, BREAK, ICONV, OCONV, WORDCHARS...) are skipped.
//
// Flags are read as single bytes by default and as byte pairs under
// "FLAG long"; other flag types are refused. A malformed line stops the
// reading with an ErreurSourceLexique naming the file and the line.

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// A fault of the source files: "file:line: reason", or
// "file:line:column: reason".
class ErreurSourceLexique : public std::runtime_error {
public:
    ErreurSourceLexique(const std::string& fichier, int ligne, const std::string& raison)
        : std::runtime_error(fichier + ":" + std::to_string(ligne) + ": " + raison)
    {}
    ErreurSourceLexique(const std::string& fichier, int ligne, int colonne, const std::string& raison)
        : std::runtime_error(fichier + ":" + std::to_string(ligne) + ":" + std::to_string(colonne) + ": " + raison)
    {}
};

using Drapeau = uint16_t;
inline constexpr Drapeau kAucunDrapeau = 0;

// One position of an affix condition: a set of code points, or its
// complement; an empty non-negated set stands for "any character".
struct ElementCondition {
    bool nie = false;
    bool quelconque = false;
    std::u32string caracteres;

    bool Accepte(char32_t c) const;
};

struct RegleAffixe {
    std::u32string retire;              // stripped from the word ("0": empty)
    std::u32string ajoute;              // added in its place
    std::vector<Drapeau> continuation;  // classes allowed on the result
    std::vector<ElementCondition> condition;
    std::vector<std::string> morpho;  // fields such as "po:ipre"
    int ligne = 0;

    bool ADrapeau(Drapeau d) const;
    // The morphological field of a name ("dp"), or empty.
    bool AChamp(const std::string& nom) const;
};

struct ClasseAffixe {
    Drapeau drapeau = kAucunDrapeau;
    bool prefixe = false;
    bool croise = false;  // may combine with an affix of the other side
    std::vector<RegleAffixe> regles;
    int ligne = 0;
    int attendues = 0;  // rules announced by the header
};

struct EntreeDictionnaire {
    std::u32string mot;
    std::vector<Drapeau> drapeaux;
    std::vector<std::string> morpho;
    int ligne = 0;

    bool ADrapeau(Drapeau d) const;
};

class LecteurHunspell {
public:
    // Reads both files; throws ErreurSourceLexique on a malformed line or a
    // missing file.
    void LisAffixes(const std::string& cheminAff);
    void LisDictionnaire(const std::string& cheminDic);

    const std::map<Drapeau, ClasseAffixe>& DonneClasses() const { return mesClasses; }
    const ClasseAffixe* DonneClasse(Drapeau d) const;
    const std::vector<EntreeDictionnaire>& DonneEntrees() const { return mesEntrees; }

    Drapeau DonneBesoinAffixe() const { return monBesoinAffixe; }
    Drapeau DonneMotInterdit() const { return monMotInterdit; }
    Drapeau DonneCirconfixe() const { return monCirconfixe; }
    // The entries that keep their case: written otherwise (capitalised, in
    // capitals) they are not the word.
    Drapeau DonneGardeCasse() const { return monGardeCasse; }
    bool DonneRetraitComplet() const { return monRetraitComplet; }
    bool DrapeauxLongs() const { return mesDrapeauxLongs; }

    // The flags of a flag field ("a0p+()" under FLAG long); throws on an odd
    // length under FLAG long.
    std::vector<Drapeau> LisDrapeaux(const std::string& champ, const std::string& fichier, int ligne) const;
    // The text of a flag, for messages ("a0").
    std::string NomDrapeau(Drapeau d) const;

private:
    Drapeau LisUnDrapeau(const std::string& champ, const std::string& fichier, int ligne) const;

    std::map<Drapeau, ClasseAffixe> mesClasses;
    std::vector<EntreeDictionnaire> mesEntrees;
    Drapeau monBesoinAffixe = kAucunDrapeau;
    Drapeau monMotInterdit = kAucunDrapeau;
    Drapeau monCirconfixe = kAucunDrapeau;
    Drapeau monGardeCasse = kAucunDrapeau;
    bool monRetraitComplet = false;
    bool mesDrapeauxLongs = false;
};

// UTF-8 <-> UTF-32 for the reader and the compiler; DecodeUtf8 answers false
// on a malformed sequence.
bool DecodeUtf8(const std::string& texte, std::u32string& sortie);
std::string EncodeUtf8(const std::u32string& texte);
