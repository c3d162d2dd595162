#pragma once
// Text geometry behind one interface: the line fragments of a text laid out
// at a width, the glyph rectangles of a range, the index at a point and the
// size of a text. The installed geometry is fixed metrics unless a back end
// installs its own (tests keep the fixed one).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Geometrie.h"

namespace plat::ui {

// One laid-out line: its bytes [debut, debut + longueur) and its rectangle
// (the first line at y 0, lines going down by the line height).
struct FragmentLigne {
    long debut;
    long longueur;
    Rect rect;
};

class GeometrieTexte {
public:
    virtual ~GeometrieTexte();
    virtual double HauteurLigne(const Police& police) const = 0;
    // The distance from a line's top to its baseline (the font's size by
    // default: a line's descent is the rest of its height).
    virtual double LigneDeBase(const Police& police) const { return police.taille; }
    // The lines of the text at a width (0: one line per paragraph).
    virtual std::vector<FragmentLigne> FragmentsLignes(const std::string& utf8, const Police& police,
                                                       double largeur) const = 0;
    // The rectangle of each character of a byte range.
    virtual std::vector<Rect> RectanglesGlyphes(const std::string& utf8, const Police& police, double largeur,
                                                long debut, long longueur) const = 0;
    // The same where a line may break before a byte only when the function
    // agrees (a line that cannot break earlier breaks there all the same).
    // A geometry that cannot ask lays the text out as without it.
    using CoupureLigne = std::function<bool(long octet)>;
    virtual std::vector<FragmentLigne> FragmentsLignes(const std::string& utf8, const Police& police, double largeur,
                                                       const CoupureLigne& peutCouperAvant) const
    {
        (void)peutCouperAvant;
        return FragmentsLignes(utf8, police, largeur);
    }
    virtual std::vector<Rect> RectanglesGlyphes(const std::string& utf8, const Police& police, double largeur,
                                                long debut, long longueur, const CoupureLigne& peutCouperAvant) const
    {
        (void)peutCouperAvant;
        return RectanglesGlyphes(utf8, police, largeur, debut, longueur);
    }
    // The byte index of the character under a point (the text's length past
    // its end).
    virtual long IndexEnPoint(const std::string& utf8, const Police& police, double largeur, Point p) const = 0;
    // The size the text takes at a width (0: unlimited).
    Taille TailleTexte(const std::string& utf8, const Police& police, double largeur = 0) const;

    static const GeometrieTexte& Installee();
    // Installs a geometry (null: the fixed metrics again); returns the
    // previous one.
    static std::shared_ptr<const GeometrieTexte> Installe(std::shared_ptr<const GeometrieTexte> g);
};

// Fixed metrics: every character is 0.5 of the font size wide (0.55 in
// bold), a line is 1.25 of the size high; lines break at spaces.
class MetriquesFixes final : public GeometrieTexte {
public:
    double HauteurLigne(const Police& police) const override { return police.taille * 1.25; }
    std::vector<FragmentLigne> FragmentsLignes(const std::string& utf8, const Police& police,
                                               double largeur) const override;
    std::vector<Rect> RectanglesGlyphes(const std::string& utf8, const Police& police, double largeur, long debut,
                                        long longueur) const override;
    std::vector<FragmentLigne> FragmentsLignes(const std::string& utf8, const Police& police, double largeur,
                                               const CoupureLigne& peutCouperAvant) const override;
    std::vector<Rect> RectanglesGlyphes(const std::string& utf8, const Police& police, double largeur, long debut,
                                        long longueur, const CoupureLigne& peutCouperAvant) const override;
    long IndexEnPoint(const std::string& utf8, const Police& police, double largeur, Point p) const override;
    double LargeurCaractere(const Police& police) const { return police.taille * (police.gras ? 0.55 : 0.5); }
};

}  // namespace plat::ui
