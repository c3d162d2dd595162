#pragma once
// A styled text as RTF holds it: UTF-8 text and runs of character and
// paragraph attributes (font family and size, bold, italic, underline,
// colours, superscript and subscript, alignment, link) and the attachment
// marks of a package's text. Indexes and lengths are in bytes; the runs cover
// the text in order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// The character that stands for an attachment in the text (U+FFFC), in UTF-8.
inline constexpr const char* kCaracterePieceJointe = "\xEF\xBF\xBC";

struct CouleurRTF {
    uint8_t rouge = 0, vert = 0, bleu = 0;
    bool operator==(const CouleurRTF&) const = default;
};

// The codes of the window model's alignment and underline styles.
enum class AlignementRTF { Gauche = 0, Droite = 1, Centre = 2, Justifie = 3, Naturel = 4 };
enum class SoulignementRTF { Aucun = 0, Simple = 1, Epais = 2, Double = 9 };

struct AttributsRTF {
    std::string police;  // the font's name; empty: none given
    double taille = 12;  // points
    bool tailleDonnee = false;
    bool gras = false;
    bool italique = false;
    SoulignementRTF soulignement = SoulignementRTF::Aucun;
    std::optional<CouleurRTF> premierPlan;
    std::optional<CouleurRTF> arrierePlan;
    int exposant = 0;  // > 0 raised, < 0 lowered
    AlignementRTF alignement = AlignementRTF::Naturel;
    std::string lien;
    // The file name of an attachment (each character of the run is the
    // attachment character U+FFFC and stands for that file); empty: none.
    std::string pieceJointe;
    bool operator==(const AttributsRTF&) const = default;
};

struct PlageRTF {
    long debut = 0;
    long longueur = 0;
    AttributsRTF attributs;
    bool operator==(const PlageRTF&) const = default;
};

struct TexteRTF {
    std::string texte;
    std::vector<PlageRTF> plages;

    // Appends text with attributes (merged with the last run when equal).
    void Ajoute(const std::string& morceau, const AttributsRTF& attributs);
    bool operator==(const TexteRTF&) const = default;
};

}  // namespace plat
