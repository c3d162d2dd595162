#pragma once
// The attributes of one run of an attributed text: font (name, size,
// traits), foreground and background colours, underline style, superscript
// level, shadow, paragraph alignment, line-break mode, link and attached
// file (the attachment character U+FFFC standing for it). An absent
// font or colour is the drawing's default (the system font, black, no
// background). The enumerations keep the codes callers pass as numbers.

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Couleur.h"

namespace plat::ui {

enum class StyleSoulignement { Aucun = 0, Simple = 1, Epais = 2, Double = 9 };
enum class AlignementParagraphe { Gauche = 0, Droite = 1, Centre = 2, Justifie = 3, Naturel = 4 };
enum class ModeCoupure {
    MotsEntiers = 0,
    Caracteres = 1,
    Coupe = 2,
    TronqueDebut = 3,
    TronqueFin = 4,
    TronqueMilieu = 5
};

// A file attached to the text (a file wrapper): its name and its bytes,
// shared by the copies of the attributes. Two attachments are equal when
// their names and bytes are.
struct PieceJointe {
    std::string nom;
    std::shared_ptr<const std::string> octets;

    PieceJointe() = default;
    PieceJointe(std::string n, std::string o)
        : nom(std::move(n)), octets(std::make_shared<const std::string>(std::move(o)))
    {}
    const std::string& Octets() const;
    bool operator==(const PieceJointe& autre) const;
};

// The attributes by key, as a mask: the ones an edit changes.
enum CleAttribut : unsigned {
    AttributPolice = 1u << 0,
    AttributPremierPlan = 1u << 1,
    AttributArrierePlan = 1u << 2,
    AttributSoulignement = 1u << 3,
    AttributExposant = 1u << 4,
    AttributOmbre = 1u << 5,
    AttributAlignement = 1u << 6,
    AttributCoupure = 1u << 7,
    AttributLien = 1u << 8,
    AttributPieceJointe = 1u << 9,
    TousLesAttributs = (1u << 10) - 1,
};

struct AttributsTexte {
    std::optional<Police> police;
    std::optional<Couleur> premierPlan;
    std::optional<Couleur> arrierePlan;
    StyleSoulignement soulignement = StyleSoulignement::Aucun;
    int exposant = 0;  // > 0 raised, < 0 lowered
    std::optional<Ombre> ombre;
    AlignementParagraphe alignement = AlignementParagraphe::Naturel;
    ModeCoupure coupure = ModeCoupure::MotsEntiers;
    std::string lien;  // a URL; empty: no link
    std::optional<PieceJointe> pieceJointe;

    bool operator==(const AttributsTexte&) const = default;

    // Takes the attributes of `de` named by `cles`; tells whether one changed.
    bool Prends(const AttributsTexte& de, unsigned cles);
    // The keys whose values differ from `autre`'s.
    unsigned Differences(const AttributsTexte& autre) const;
    // The attributes named by `cles` as "cle=valeur" separated by ';', in key
    // order (an absent value is empty): the same attributes, the same text.
    std::string Decris(unsigned cles) const;
};

}  // namespace plat::ui
