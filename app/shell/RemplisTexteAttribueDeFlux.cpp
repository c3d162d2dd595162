/*
 * Converts a Mac Roman stream and its range lists into styled UTF-8 text. The stream's ranges
 * count Mac Roman bytes while the styled text counts UTF-8 bytes, so a table of positions is built
 * first and each range goes through it. The lists are then applied over one base style in the
 * order of kRendus. The no-break spaces are inserted last, since an earlier insertion would shift
 * the positions still to be used. A plain message takes the same path by way of a temporary
 * stream.
 */
#include "app/shell/RemplisTexteAttribueDeFlux.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/text/UniChaine.h"
#include "controls/FonctionsExportees.h"

namespace {

using plat::ui::AttributsTexte;
using plat::ui::Couleur;

constexpr const char* kInsecable = "\xC2\xA0";

// How a run list changes its ranges.
enum class Effet { Gras, Souligne, Italique, Couleur, Exposant, Indice };

// The two colours are read only for Effet::Couleur; the other effects leave them at their
// defaults.
struct Rendu {
    oSTstream::eListe liste;
    Effet effet;
    CouleurQD16 avecCouleur{};
    CouleurQD16 sansCouleur{};
};

constexpr CouleurQD16 kGris{0x7D00, 0x7D00, 0x7D00};
constexpr CouleurQD16 kGrisFonce{0x4E20, 0x4E20, 0x4E20};
constexpr CouleurQD16 kRouge{0xFFFF, 0, 0};
constexpr CouleurQD16 kBleuNuit{0, 0, 0x7530};
constexpr CouleurQD16 kRougeFonce{0x7D00, 0, 0};
constexpr CouleurQD16 kBleu{0, 0, 0x9F60};
constexpr CouleurQD16 kVert{0, 0x7530, 0};

// In the order of application: a later list wins where ranges overlap.
constexpr Rendu kRendus[] = {
    {oSTstream::kListeGras, Effet::Gras},
    {oSTstream::kListeSouligne, Effet::Souligne},
    {oSTstream::kListeItalique, Effet::Italique},
    {oSTstream::kListeCouleur4, Effet::Couleur, kBleuNuit, kGris},
    {oSTstream::kListeCouleur5, Effet::Couleur, kGris, kGris},
    {oSTstream::kListeCouleur6, Effet::Couleur, kRouge, kGris},
    {oSTstream::kListeParenthese, Effet::Couleur, kGris, kGris},
    {oSTstream::kListeGrisFonce, Effet::Couleur, kGrisFonce, kGrisFonce},
    {oSTstream::kListeCouleur1, Effet::Couleur, kRouge, kRouge},
    {oSTstream::kListeCouleur2, Effet::Couleur, kBleu, kBleu},
    {oSTstream::kListeCouleur3, Effet::Couleur, kVert, kVert},
    {oSTstream::kListeCouleur7, Effet::Couleur, kRougeFonce, kRougeFonce},
    {oSTstream::kListeIndice, Effet::Indice},
    {oSTstream::kListeExposant, Effet::Exposant},
};

// The length in UTF-8 of each Mac Roman byte (made once).
const std::array<unsigned char, 256>& LongueursUtf8()
{
    static const std::array<unsigned char, 256> longueurs = [] {
        std::array<unsigned char, 256> l{};
        for (int b = 0; b < 256; ++b) {
            if (b < 0x80) {
                l[b] = 1;
                continue;
            }
            const char octet = static_cast<char>(b);
            const UniChaine c(&octet, UniChaine::kCodageMacRoman, 1);
            // UniChaine does the conversion itself, so these lengths agree with the text it makes
            // of the whole stream below.
            l[b] = static_cast<unsigned char>(std::strlen(c.PreteCString(UniChaine::kCodageUTF8)));
        }
        return l;
    }();
    return longueurs;
}

bool EstEspace(const std::string& s, size_t debut, size_t fin)
{
    const std::string c = s.substr(debut, fin - debut);
    return c == " " || c == kInsecable;
}

// The start of the character before the byte index i (i > 0).
size_t DebutPrecedent(const std::string& s, size_t i)
{
    // UTF-8 continuation bytes have the form 10xxxxxx, so the loop steps back over them: from i =
    // 2 in "é!" it passes byte 1 and stops at 0.
    size_t j = i - 1;
    while (j > 0 && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) --j;
    return j;
}

// The end of the character that starts at i.
size_t FinCaractere(const std::string& s, size_t i)
{
    size_t j = i + 1;
    while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
    return j;
}

// The no-break spaces of French punctuation.
void EspaceALaFrancaise(plat::ui::TexteAttribue& texte)
{
    static const std::string kAvant[] = {":", ";", "!", "?", "\xC2\xBB"};
    static const std::string kOuvrant = "\xC2\xAB";
    size_t i = 0;
    while (i < static_cast<size_t>(texte.Longueur())) {
        // Taken again on each turn, as Remplace below changes the text it refers to.
        const std::string& s = texte.Texte();
        const size_t fin = FinCaractere(s, i);
        const std::string c = s.substr(i, fin - i);
        bool avant = false;
        for (const auto& p : kAvant) avant = avant || c == p;
        if (avant) {
            if (i == 0 || !EstEspace(s, DebutPrecedent(s, i), i)) {
                texte.Remplace(static_cast<long>(i), 0, kInsecable);
                // The inserted space has two bytes and pushes the mark along: in "Oui!" i is 3 and
                // fin is 4, and the mark then ends at 6, where the scan resumes. Resuming at fin
                // would land inside the space.
                i = fin + 2;
                continue;
            }
        } else if (c == kOuvrant) {
            if (fin == s.size() || !EstEspace(s, fin, FinCaractere(s, fin))) {
                texte.Remplace(static_cast<long>(fin), 0, kInsecable);
                i = fin + 2;
                continue;
            }
        }
        i = fin;
    }
}

}  // namespace

void RemplisTexteAttribueDeFlux(oSTstream& flux, plat::ui::TexteAttribue& texte, const void*, bool condense,
                                bool couleur)
{
    if (flux.DonneLongueurTexte() <= 0) {
        texte.Remplace(0, texte.Longueur(), std::string());
        return;
    }
    std::unique_ptr<char[]> copie(flux.DonneTexte());
    if (flux.DoitSupprimerFinsDeLigne()) flux.SupprimeFinsDeLigne(copie.get());
    // Measured after the line ends are removed, so that n matches the text converted below.
    const size_t n = std::strlen(copie.get());

    // Where each byte of the stream starts in the UTF-8 text.
    const auto& longueurs = LongueursUtf8();
    // One entry more than there are bytes, so a range may end at the end of the text. "éa" is two
    // bytes in Mac Roman and gives 0, 2, 3: the range 1 to 2 becomes 2 to 3.
    std::vector<long> positions(n + 1, 0);
    for (size_t i = 0; i < n; ++i) positions[i + 1] = positions[i] + longueurs[static_cast<unsigned char>(copie[i])];
    const UniChaine converti(copie.get(), UniChaine::kCodageMacRoman, static_cast<int>(n));

    AttributsTexte base;
    base.police = plat::ui::Police{condense ? "system-condensed" : "system", kTaillePetitePoliceSysteme};
    base.premierPlan = Couleur::Noir();
    texte = plat::ui::TexteAttribue(converti.PreteCString(UniChaine::kCodageUTF8), base);

    auto position = [&](std::int32_t p) {
        // A bound outside the stream is brought back to 0 or n, so no index leaves the table.
        return positions[static_cast<size_t>(std::clamp<std::int32_t>(p, 0, static_cast<std::int32_t>(n)))];
    };
    for (const Rendu& r : kRendus) {
        // Starts again from base, so bold from one entry is not carried into the italic font of
        // another; cle names the attribute this entry sets.
        AttributsTexte a = base;
        unsigned cle = 0;
        switch (r.effet) {
            case Effet::Gras:
                a.police->gras = true;
                cle = plat::ui::AttributPolice;
                break;
            case Effet::Italique:
                a.police->italique = true;
                cle = plat::ui::AttributPolice;
                break;
            case Effet::Souligne:
                a.soulignement = plat::ui::StyleSoulignement::Simple;
                cle = plat::ui::AttributSoulignement;
                break;
            case Effet::Couleur:
                // The flag matters for kListeCouleur4 and kListeCouleur6 alone, which turn grey
                // without it; the other colour entries hold the same colour twice.
                a.premierPlan = QDtoNSColor(couleur ? r.avecCouleur : r.sansCouleur);
                cle = plat::ui::AttributPremierPlan;
                break;
            case Effet::Exposant:
                a.exposant = 1;
                cle = plat::ui::AttributExposant;
                break;
            case Effet::Indice:
                a.exposant = -1;
                cle = plat::ui::AttributExposant;
                break;
        }
        for (Cellule* c = flux.DonneListe(r.liste).Debut; c != nullptr; c = c->suivant) {
            const auto* plage = static_cast<const oSTstream::Plage*>(c->donnee);
            if (plage == nullptr) continue;
            const long debut = position(plage->debut);
            const long fin = position(plage->fin);
            // Empty and reversed ranges are dropped, including those emptied by the clamping.
            if (fin > debut) texte.AjouteAttributs(debut, fin - debut, a, cle);
        }
    }
    EspaceALaFrancaise(texte);
}

plat::ui::TexteAttribue TexteAttribueDeMessage(const std::string& utf8)
{
    plat::ui::TexteAttribue texte;
    if (utf8.empty()) return texte;
    // The engine writes its messages in Mac OS Roman: the round trip keeps
    // every character they hold.
    const UniChaine u(utf8.c_str(), UniChaine::kCodageUTF8);
    oSTstream flux(0);
    flux.Ecris(u.PreteCString(UniChaine::kCodageMacRoman));
    // Regular width and colours on: a message gets the base font and the same no-break spaces as a
    // stream.
    RemplisTexteAttribueDeFlux(flux, texte, nullptr, false, true);
    return texte;
}
