/*
 * Maps styled text to the foundation's RTF model and back, run by run, with one pair of helpers
 * for colours and one for attributes. Lis and Ecris add the parsing and writing of the RTF itself
 * and pass no attachment functions, so callers with attachments use DepuisRTF and VersRTF
 * directly.
 */
#include "platform/ui/ConversionRTF.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/EcrivainRTF.h"
#include "platform/foundation/LecteurRTF.h"

namespace plat::ui {

namespace {

Couleur DepuisRTF(const plat::CouleurRTF& c)
{
    return {c.rouge / 255.0, c.vert / 255.0, c.bleu / 255.0, 1};
}

plat::CouleurRTF VersRTF(const Couleur& c)
{
    auto octet = [](double v) {
        // Written this way round so that NaN gives 0 as well as negative values.
        if (!(v > 0)) return uint8_t{0};
        // Values above 1 are held at 255, and the rest are rounded: 0.5 gives 127.5, hence 128.
        return static_cast<uint8_t>(std::lround(std::min(1.0, v) * 255));
    };
    return {octet(c.rouge), octet(c.vert), octet(c.bleu)};
}

AttributsTexte Attributs(const plat::AttributsRTF& a)
{
    AttributsTexte t;
    // A run that names no font, size, bold or italic gets no font at all, rather than a default
    // one. When any of them is given, a missing name stays "system".
    if (!a.police.empty() || a.tailleDonnee || a.gras || a.italique) {
        Police p;
        if (!a.police.empty()) p.nom = a.police;
        p.taille = a.taille;
        p.gras = a.gras;
        p.italique = a.italique;
        t.police = p;
    }
    if (a.premierPlan) t.premierPlan = DepuisRTF(*a.premierPlan);
    if (a.arrierePlan) t.arrierePlan = DepuisRTF(*a.arrierePlan);
    // Converted by number, so both enums must keep the same values; the same holds for the
    // alignment, and for the way back.
    t.soulignement = static_cast<StyleSoulignement>(static_cast<int>(a.soulignement));
    t.exposant = a.exposant;
    t.alignement = static_cast<AlignementParagraphe>(static_cast<int>(a.alignement));
    t.lien = a.lien;
    return t;
}

plat::AttributsRTF AttributsRTF(const AttributsTexte& t)
{
    plat::AttributsRTF a;
    if (t.police) {
        a.police = t.police->nom;
        a.taille = t.police->taille;
        a.tailleDonnee = true;
        a.gras = t.police->gras;
        a.italique = t.police->italique;
    }
    if (t.premierPlan) a.premierPlan = VersRTF(*t.premierPlan);
    if (t.arrierePlan) a.arrierePlan = VersRTF(*t.arrierePlan);
    a.soulignement = static_cast<plat::SoulignementRTF>(static_cast<int>(t.soulignement));
    // Only the direction is kept: 3 becomes 1 and -2 becomes -1.
    a.exposant = t.exposant > 0 ? 1 : (t.exposant < 0 ? -1 : 0);
    a.alignement = static_cast<plat::AlignementRTF>(static_cast<int>(t.alignement));
    a.lien = t.lien;
    return a;
}

}  // namespace

TexteAttribue ConversionRTF::DepuisRTF(const plat::TexteRTF& rtf, const FichierJoint& fichier)
{
    TexteAttribue t(rtf.texte);
    for (const auto& p : rtf.plages) {
        AttributsTexte a = Attributs(p.attributs);
        if (!p.attributs.pieceJointe.empty() && fichier) {
            // When the function finds no bytes, the run keeps its other attributes and its
            // character, without an attachment.
            if (std::optional<std::string> octets = fichier(p.attributs.pieceJointe))
                a.pieceJointe = PieceJointe(p.attributs.pieceJointe, std::move(*octets));
        }
        t.MetsAttributs(p.debut, p.longueur, a);
    }
    return t;
}

plat::TexteRTF ConversionRTF::VersRTF(const TexteAttribue& texte, const NomPieceJointe& nom)
{
    plat::TexteRTF r;
    for (const auto& p : texte.Plages()) {
        plat::AttributsRTF a = AttributsRTF(p.Attributs());
        if (p.Attributs().pieceJointe && nom) a.pieceJointe = nom(*p.Attributs().pieceJointe);
        // The text is rebuilt from the runs in order, each cut out by byte offsets, so only what
        // the runs cover is written.
        r.Ajoute(texte.Texte().substr(static_cast<size_t>(p.debut), static_cast<size_t>(p.longueur)), a);
    }
    return r;
}

std::optional<TexteAttribue> ConversionRTF::Lis(std::string_view rtf)
{
    auto lu = plat::LecteurRTF::Lis(rtf);
    // Text that cannot be read gives no value, which differs from an empty document.
    if (!lu) return std::nullopt;
    return DepuisRTF(*lu);
}

std::string ConversionRTF::Ecris(const TexteAttribue& texte)
{
    return plat::EcrivainRTF::Ecris(VersRTF(texte));
}

}  // namespace plat::ui
