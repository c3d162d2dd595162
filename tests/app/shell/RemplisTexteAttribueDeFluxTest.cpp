// Tests of the styled stream's conversion into attributed text (French
// spacing, trimmed returns, run lists and their colours, their order) and of
// the percentages of a slider's range.

#include "app/shell/RemplisTexteAttribueDeFlux.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "app/shell/MenuDevPersonnalisay.h"
#include "app/shell/Pourcentages.h"

namespace {

using plat::ui::Couleur;
using plat::ui::TexteAttribue;

// A stream whose runs a test places itself.
class FluxEssai : public oSTstream {
public:
    // The text goes in through Ecris, so a test can hand over markup bytes as well as plain
    // letters.
    explicit FluxEssai(const char* texte) : oSTstream(0) { Ecris(texte); }
    // The range is half-open and counts Mac Roman bytes of the stream: 3 to 6 covers bytes 3, 4
    // and 5.
    void Plage(eListe liste, std::int32_t debut, std::int32_t fin) { AjoutePlage(DonneListe(liste), debut, fin); }
};

// The two flags come here as colour then condensed, while the tested function takes condensed then
// colour. Both are bool, so a swapped pair would compile without a word.
TexteAttribue Convertis(oSTstream& flux, bool couleur = true, bool condense = false)
{
    // The text starts with old content, so an exact comparison also proves that the conversion
    // replaces the text instead of adding to it.
    TexteAttribue texte("ancien contenu");
    RemplisTexteAttribueDeFlux(flux, texte, nullptr, condense, couleur);
    return texte;
}

// Components run from 0 to 0xFFFF. The divisor must stay a floating one: with an integer division
// 0x7D00 would give 0 instead of about 0.488.
Couleur Qd(int r, int v, int b)
{
    return {r / 65535.0, v / 65535.0, b / 65535.0, 1};
}

TEST(RemplisTexteAttribueDeFlux, EspacesInsecablesALaFrancaise)
{
    // A no-break space is put before : ; ! ? and », and after «, unless a space of either kind is
    // already there; a plain space stays plain. The mark needs no letter before it: "?" alone gets
    // its space too. The first literal is cut after \xC7 because the "a" of "aide" would otherwise
    // be read as another hex digit.
    const struct {
        const char* macRoman;
        const char* attendu;
    } cas[] = {
        {"Note: voir \xC7"
         "aide\xC8",
         "Note\u00A0: voir «\u00A0aide\u00A0»"},
        {"Note : voir", "Note : voir"},
        {"Oui\xCA!", "Oui\u00A0!"},
        {"a;b!c?", "a\u00A0;b\u00A0!c\u00A0?"},
        {"?", "\u00A0?"},
        {"\xC7", "«\u00A0"},
        {"\xC7 mot \xC8", "« mot »"},
        {"::", "\u00A0:\u00A0:"},
        {"\x8Et\x8E: fini", "été\u00A0: fini"},
    };
    for (const auto& c : cas) {
        FluxEssai flux(c.macRoman);
        EXPECT_EQ(Convertis(flux).Texte(), c.attendu) << c.macRoman;
    }
}

// Removing the returns changes the stream itself: its position falls from 8 to 5, the length of
// "Texte".
TEST(RemplisTexteAttribueDeFlux, LesRetoursDeFinSontOtesSurDemande)
{
    FluxEssai flux("Texte\r\r\r");
    flux.MetsSupprimeFinsDeLigne(true);
    EXPECT_EQ(Convertis(flux).Texte(), "Texte");
    EXPECT_EQ(flux.DonnePositionCourante(), 5);

    // A fresh stream is needed, since the first one has already lost its returns.
    FluxEssai garde("Texte\r\r\r");
    EXPECT_EQ(Convertis(garde).Texte(), "Texte\r\r\r");
}

// An early exit on an empty stream that forgot to clear the target would leave the helper's old
// content and fail here.
TEST(RemplisTexteAttribueDeFlux, UnFluxVideVideLeTexte)
{
    FluxEssai flux("");
    EXPECT_EQ(Convertis(flux).Longueur(), 0);
}

TEST(RemplisTexteAttribueDeFlux, AttributsDeBase)
{
    FluxEssai flux("mot");
    const auto texte = Convertis(flux);
    // Text without any list gives a single run; the assertion stops the test before attributes are
    // read from a run that is not there.
    ASSERT_EQ(texte.Plages().size(), 1u);
    const auto& a = texte.AttributsA(0).Attributs();
    EXPECT_EQ(a.police->nom, "system");
    EXPECT_EQ(a.police->taille, kTaillePetitePoliceSysteme);
    EXPECT_EQ(a.premierPlan, Couleur::Noir());
    FluxEssai condense("mot");
    EXPECT_EQ(Convertis(condense, true, true).AttributsA(0).Attributs().police->nom, "system-condensed");
}

// Without the colour flag, lists 6, 7 and 8 all fall back to the same grey; the other lists keep
// their own colour whatever the flag says.
TEST(RemplisTexteAttribueDeFlux, CouleursDesListesSelonLeDrapeau)
{
    const Couleur gris = Qd(0x7D00, 0x7D00, 0x7D00);
    const struct {
        oSTstream::eListe liste;
        Couleur avec;
        Couleur sans;
    } cas[] = {
        {oSTstream::kListeCouleur4, Qd(0, 0, 0x7530), gris},  // list 6
        {oSTstream::kListeCouleur5, gris, gris},              // 7
        {oSTstream::kListeCouleur6, Qd(0xFFFF, 0, 0), gris},  // 8
        {oSTstream::kListeGrisFonce, Qd(0x4E20, 0x4E20, 0x4E20), Qd(0x4E20, 0x4E20, 0x4E20)},
        {oSTstream::kListeCouleur1, Qd(0xFFFF, 0, 0), Qd(0xFFFF, 0, 0)},  // 11
        {oSTstream::kListeCouleur7, Qd(0x7D00, 0, 0), Qd(0x7D00, 0, 0)},  // 12
        {oSTstream::kListeCouleur2, Qd(0, 0, 0x9F60), Qd(0, 0, 0x9F60)},  // 13
        {oSTstream::kListeCouleur3, Qd(0, 0x7530, 0), Qd(0, 0x7530, 0)},  // 14
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.liste));
        for (bool couleur : {true, false}) {
            FluxEssai flux("un mot ici");
            flux.Plage(c.liste, 3, 6);
            const auto texte = Convertis(flux, couleur);
            EXPECT_EQ(texte.AttributsA(3).Attributs().premierPlan, couleur ? c.avec : c.sans);
            // Bytes 3 to 6 are "mot": a run of exactly 3, with black text before it, shows that
            // the colour does not spill over.
            EXPECT_EQ(texte.AttributsA(3).longueur, 3);
            EXPECT_EQ(texte.AttributsA(0).Attributs().premierPlan, Couleur::Noir());
        }
    }
}

TEST(RemplisTexteAttribueDeFlux, StylesEtOrdreDesListes)
{
    // One letter per position, so that an index names one combination of lists: 4 lies in both
    // colour ranges, 7 in both superscript and subscript.
    FluxEssai flux("abcdefgh");
    flux.Plage(oSTstream::kListeGras, 0, 2);
    flux.Plage(oSTstream::kListeSouligne, 1, 2);
    flux.Plage(oSTstream::kListeItalique, 2, 3);
    // 12 comes after 13: it wins where both lie.
    flux.Plage(oSTstream::kListeCouleur7, 3, 5);
    flux.Plage(oSTstream::kListeCouleur2, 4, 6);
    // 15 comes after 16.
    flux.Plage(oSTstream::kListeExposant, 6, 8);
    flux.Plage(oSTstream::kListeIndice, 7, 8);
    const auto t = Convertis(flux);
    EXPECT_TRUE(t.AttributsA(0).Attributs().police->gras);
    EXPECT_EQ(t.AttributsA(0).Attributs().police->taille, kTaillePetitePoliceSysteme);
    EXPECT_EQ(t.AttributsA(1).Attributs().soulignement, plat::ui::StyleSoulignement::Simple);
    EXPECT_TRUE(t.AttributsA(2).Attributs().police->italique);
    // Bold ends at 2, exclusive, so it must not reach the italic letter at 2.
    EXPECT_FALSE(t.AttributsA(2).Attributs().police->gras);
    EXPECT_EQ(t.AttributsA(4).Attributs().premierPlan, Qd(0x7D00, 0, 0));
    // Position 5 is past the end of the 3 to 5 range, so the other colour shows again.
    EXPECT_EQ(t.AttributsA(5).Attributs().premierPlan, Qd(0, 0, 0x9F60));
    EXPECT_EQ(t.AttributsA(6).Attributs().exposant, 1);
    EXPECT_EQ(t.AttributsA(7).Attributs().exposant, 1);
}

// Ranges come in as Mac Roman bytes and must come out as UTF-8 offsets. Byte 2, the last letter,
// lands at 2 + 1 = 3 and is 2 bytes long.
TEST(RemplisTexteAttribueDeFlux, LesPositionsSuiventLesLettresAccentuees)
{
    // «été» in Mac Roman: 3 bytes, 5 in UTF-8.
    FluxEssai flux("\x8Et\x8E");
    flux.Plage(oSTstream::kListeGras, 2, 3);
    const auto t = Convertis(flux);
    EXPECT_EQ(t.Texte(), "été");
    EXPECT_FALSE(t.AttributsA(2).Attributs().police->gras);
    EXPECT_TRUE(t.AttributsA(3).Attributs().police->gras);
    EXPECT_EQ(t.AttributsA(3).debut, 3);
    EXPECT_EQ(t.AttributsA(3).longueur, 2);
}

// Byte 0x0B followed by G opens bold and followed by g closes it. These pairs leave the text, so
// the bold covers 0 to 4 and index 5 is the "n" of "normal".
TEST(RemplisTexteAttribueDeFlux, LeBalisageDuFluxDonneLeGras)
{
    FluxEssai flux("\x0BGgras\x0Bg normal");
    const auto t = Convertis(flux);
    EXPECT_EQ(t.Texte(), "gras normal");
    EXPECT_TRUE(t.AttributsA(0).Attributs().police->gras);
    EXPECT_FALSE(t.AttributsA(5).Attributs().police->gras);
}

// The value is placed within the range, not clamped to 0 to 100: 0 in -50 to 50 gives 50. An empty
// range gives 0 instead of a division by zero, and a result too large for an int stops at the
// int's limits.
TEST(Pourcentages, ConvertisEnPourcentage)
{
    const struct {
        double min, max, valeur;
        int attendu;
    } cas[] = {
        {0, 200, 101, 50},                                                                // 50.5: halves to even
        {0, 200, 103, 52},                                                                // 51.5
        {0, 200, 0, 0},        {0, 200, 200, 100},     {-50, 50, 0, 50}, {10, 10, 5, 0},  // no range
        {0, 1, 1e12, INT_MAX}, {0, 1, -1e12, INT_MIN},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(ConvertisEnPourcentage(c.min, c.max, c.valeur), c.attendu) << c.valeur;
    }
    // The optional last argument receives the percentage before rounding.
    double p = 0;
    ConvertisEnPourcentage(0, 200, 101, &p);
    EXPECT_DOUBLE_EQ(p, 50.5);
}

// The way back is min plus the share of the range: -1 + 25% of 4 = 0. The round trip is exact only
// where the percentage is whole: 150 gives 75 and returns, while 101 would give 50 and come back
// as 100.
TEST(Pourcentages, ConvertisDePourcentage)
{
    EXPECT_FLOAT_EQ(ConvertisDePourcentage(0, 200, 50), 100);
    EXPECT_FLOAT_EQ(ConvertisDePourcentage(-1, 3, 25), 0);
    EXPECT_FLOAT_EQ(ConvertisDePourcentage(0, 200, ConvertisEnPourcentage(0, 200, 150)), 150);
}

// The instance is shared by the whole process, so the empty list holds only as long as no earlier
// test in the same run has added a menu.
TEST(MenuDevPersonnalisay, UneInstancePartageeSansMenuAuDepart)
{
    auto& a = MenuDevPersonnalisay::Partagee();
    EXPECT_EQ(&a, &MenuDevPersonnalisay::Partagee());
    EXPECT_TRUE(a.Menus().empty());
}

}  // namespace
