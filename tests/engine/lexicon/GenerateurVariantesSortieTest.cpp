// The exact output of the spelling-variant generator for a few typed words:
// every step in order, with its kind, emitted piece, typed position, cost,
// letter and indicators, and the candidate back to its state at creation at
// the end. A wider set of words, positions and modes is pinned by a
// fingerprint of the same traces.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/EtatCandidat.h"
#include "engine/lexicon/GenerateurVariantes.h"

namespace {

// Settings of one trace; a case changes only what it needs. With anglais set, the indicators in
// the expected traces lose the 0x20 bit.
struct Reglage {
    bool anglais = false;
    bool restreint = false;
    int etatFinal = GenerateurVariantes::kEtatSubstitution;
    int seuil = 20;
    unsigned char limite = 20;
    unsigned char cout = 0;
    // At most 256, the size of the buffer in Trace, since the end given to the generator is the
    // start of that buffer plus this value.
    int place = 256;  // room in the candidate buffer
};

// Bytes outside ASCII written as <hh>.
void AjouteTexte(std::string& s, const unsigned char* debut, const unsigned char* fin)
{
    for (const unsigned char* p = debut; p < fin; ++p) {
        // Reading through unsigned char gives è as 0x8f rather than a possibly negative number, so
        // it is written <8f> and the trace stays plain ASCII.
        if (*p < 0x80) {
            s += static_cast<char>(*p);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "<%02x>", *p);
            s += hex;
        }
    }
}

// One line per step: kind (S deletion, A stop, E emission, I insertion
// opening), the emitted piece in quotes, '@' the typed position after the
// step, '$' the cost, 'l' the letter, 'f' the indicators, '*' a copy; then
// the candidate at the end ("fin" with its text and cost).
std::string Trace(const char* mot, int position, const char* deja, const Reglage& r = {})
{
    unsigned char tampon[256];
    EtatCandidat c;
    c.Place(tampon);
    c.Reinitialise(r.anglais);
    // The text built so far is written after Reinitialise, through maFin, and needs its
    // terminator: the check inside the loop measures the buffer with strlen.
    for (const char* p = deja; *p; ++p) *c.maFin++ = static_cast<unsigned char>(*p);
    *c.maFin = 0;
    c.monCout = r.cout;
    ContexteVariantes contexte;
    contexte.seuil = r.seuil;
    contexte.finTampon = tampon + r.place;
    const char* fin = mot + std::strlen(mot);
    GenerateurVariantes g(c, mot, mot + position, fin, r.limite, r.etatFinal);
    g.MetsModeRestreint(r.restreint);
    // Taken before the first step, so that the end of the trace can tell whether maFin and the
    // indicators are back where they started.
    const EtatCandidat initial = c;
    std::string s;
    unsigned char* emission = nullptr;
    const char* suivante = nullptr;
    int n = 0;
    // The counter ends the loop even if the generator never does: at most 999 steps are written.
    while (g.DonneSuivante(c, &emission, &suivante, contexte) && ++n < 1000) {
        static const char kSortes[] = "SAEI";
        s += kSortes[c.maSorte & 3];
        s += '"';
        // Only the bytes from emission to the end of the candidate are shown, not the text before
        // them. For bateau at position 3, E"o"@6$2 means that o replaces eau, moving the typed
        // position from 3 to 6 at a cost of 2.
        AjouteTexte(s, emission, c.maFin);
        s += '"';
        char details[64];
        // Letter and indicators are in hexadecimal: l74 in the trace of bateau is a t.
        std::snprintf(details, sizeof details, "@%d$%dl%02xf%02x%s ", static_cast<int>(suivante - mot), c.monCout,
                      c.maLettre, c.mesIndicateurs, c.monEstCopie ? "*" : "");
        s += details;
        // The piece must lie inside the candidate and the terminator exactly at maFin. Otherwise
        // the trace gets a mark that no expected string contains, and the comparison fails.
        if (emission < tampon || emission > c.maFin ||
            c.maFin - tampon != static_cast<int>(std::strlen(reinterpret_cast<char*>(tampon))))
            s += "!texte ";
    }
    s += "fin\"";
    AjouteTexte(s, tampon, c.maFin);
    char details[64];
    std::snprintf(details, sizeof details, "\"$%d%s", c.monCout,
                  c.maFin == initial.maFin && c.mesIndicateurs == initial.mesIndicateurs ? "" : "!etat");
    s += details;
    return s;
}

// Each byte is XORed in and the result multiplied, as in 64-bit FNV-1a, with unsigned wrap-around.
// The closing 0xFF cannot occur in an ASCII trace, so it separates one trace from the next: moving
// a character across the boundary changes the result.
uint64_t Empreinte(uint64_t h, const std::string& s)
{
    for (unsigned char b : s) h = (h ^ b) * 1099511628211ULL;
    return (h ^ 0xFF) * 1099511628211ULL;
}

// position counts bytes of mot, and an accented letter takes one byte in Mac Roman: position 3 of
// accès is the è. deja need not match the letters before position, as the case of thé shows, with
// th at position 1.
struct Cas {
    const char* mot;
    int position;
    const char* deja;
    Reglage reglage;
    const char* attendu;
};

TEST(GenerateurVariantesSortie, PasExacts)
{
    Reglage anglais;
    anglais.anglais = true;
    Reglage restreint;
    restreint.restreint = true;
    Reglage premierePasse;
    premierePasse.etatFinal = GenerateurVariantes::kEtatArret;
    // Step costs add to the one the candidate starts with: from 2, the deletion in abri reaches 6
    // and the swap 5, and the end must show 2 again.
    Reglage serre;
    serre.seuil = 0;
    serre.cout = 2;
    // Adjacent raw strings are joined into one trace. The space before a closing bracket is the
    // one Trace writes after each step, so it must stay when a string is split elsewhere.
    const Cas cas[] = {
        {"phoque",
         0,
         "",
         {},
         R"(E"p"@1$0l00f20* I""@0$0l00f24 S""@1$5l00f20 E"f"@2$2l00f20 I""@1$0l70f24 )"
         R"(E"hp"@2$3l00f20 A""@0$0l00f20 fin""$0)"},
        {"aphone",
         1,
         "a",
         {},
         R"(E"p"@2$0l00f20* I""@1$0l00f21 S""@2$4l00f20 E"f"@3$2l00f20 E"ff"@3$2l00f20 )"
         R"(I""@2$0l70f20 E"hp"@3$3l00f20 A""@1$0l00f20 fin"a"$0)"},
        {"bateau",
         3,
         "bat",
         {},
         R"(E"e"@4$0l00f20* I""@3$0l74f23 S""@4$4l00f20 E"ai"@4$2l00f20 E"ei"@4$2l00f20 )"
         R"(E"o"@6$2l00f20 E"au"@6$2l00f20 E"aux"@6$2l00f20 I""@4$0l65f20 E"ae"@5$3l00f20 )"
         R"(A""@3$0l00f20 fin"bat"$0)"},
        {"accès"_mr,
         3,
         "acc",
         {},
         R"(E"<8f>"@4$0l00f20* I""@3$0l63f22 S""@4$4l00f20 E"ai"@5$2l00f20 )"
         R"(E"aient"@5$2l00f20 E"ei"@5$2l00f20 E"et"@5$2l00f20 E"<8e>"@5$2l00f20 )"
         R"(E"ey"@5$2l00f20 E"ay"@5$2l00f20 E"ai"@4$2l00f20 E"<8f>s"@4$2l00f20 )"
         R"(E"aient"@4$2l00f20 E"ei"@4$2l00f20 E"et"@4$2l00f20 E"ey"@4$2l00f20 )"
         R"(E"ay"@4$2l00f20 E"oe"@4$2l00f20 E"<8e>e"@4$2l00f20 E"er"@4$2l00f20 )"
         R"(I""@4$0l8ff20 E"s<8f>"@5$3l00f20 A""@3$0l00f20 fin"acc"$0)"},
        {"appel",
         2,
         "ap",
         {},
         R"(E"p"@3$0l00f20* I""@2$0l00f20 S""@3$1l00f20 I""@3$0l70f20 E"ep"@4$3l00f20 )"
         R"(A""@2$0l00f20 fin"ap"$0)"},
        {"champignon",
         7,
         "champig",
         {},
         R"(E"n"@8$0l00f20* I""@7$0l67f23 S""@8$4l00f20 I""@8$0l6ef20 E"on"@9$3l00f20 )"
         R"(A""@7$0l00f20 fin"champig"$0)"},
        {"excès"_mr,
         1,
         "e",
         {},
         R"(E"x"@2$0l00f20* I""@1$0l00f21 S""@2$4l00f20 E"x"@3$2l00f20 E"cc"@3$2l00f20 )"
         R"(I""@2$0l78f20 E"cx"@3$3l00f20 A""@1$0l00f20 fin"e"$0)"},
        {"quelque", 0, "", premierePasse,
         R"(E"q"@1$0l00f20* I""@0$0l00f24 S""@1$5l00f20 E"k"@2$2l00f20 E"que"@2$2l00f20 )"
         R"(E"cqu"@2$2l00f20 E"ch"@2$2l00f20 E"k"@3$2l00f20 E"c"@3$2l00f20 E"qu"@3$2l00f20 )"
         R"(A""@0$0l00f20 fin""$0)"},
        {"thé"_mr,
         1,
         "th",
         {},
         R"(E"h"@2$0l00f20* I""@1$0l74f22 S""@2$1l00f20 I""@2$0l68f20 E"<8e>h"@3$3l00f20 )"
         R"(A""@1$0l00f20 fin"th"$0)"},
        {"graphic", 3, "gra", anglais,
         R"(E"p"@4$0l00f00* I""@3$0l00f01 S""@4$4l00f00 E"v"@5$2l00f00 E"w"@5$2l00f00 )"
         R"(E"f"@5$2l00f00 E"gh"@5$2l00f00 E"pf"@5$2l00f00 I""@4$0l70f00 E"hp"@5$3l00f00 )"
         R"(A""@3$0l00f00 fin"gra"$0)"},
        {"tie", 1, "t", anglais,
         R"(E"i"@2$0l00f00* I""@1$0l74f03 S""@2$4l00f00 E"i"@2$2l00f00 E"ie"@2$2l00f00 )"
         R"(E"ae"@2$2l00f00 E"ea"@2$2l00f00 E"ee"@2$2l00f00 E"i"@3$2l00f00 E"ie"@3$2l00f00 )"
         R"(E"ae"@3$2l00f00 E"ea"@3$2l00f00 E"ee"@3$2l00f00 I""@2$0l69f00 E"ei"@3$3l00f00 )"
         R"(A""@1$0l00f00 fin"t"$0)"},
        {"asa", 1, "a", restreint,
         R"(E"s"@2$0l00f20* I""@1$0l00f20 S""@2$4l00f20 E"z"@2$2l00f20 I""@2$0l73f20 )"
         R"(E"as"@3$3l00f20 A""@1$0l00f20 fin"a"$0)"},
        {"abri", 1, "a", serre,
         R"(E"b"@2$2l00f20* I""@1$2l00f21 S""@2$6l00f20 I""@2$2l62f20 E"rb"@3$5l00f20 )"
         R"(A""@1$2l00f20 fin"a"$2)"},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(Trace(k.mot, k.position, k.deja, k.reglage), k.attendu) << k.mot << " at " << k.position;
}

TEST(GenerateurVariantesSortie, Empreinte)
{
    const char* const mots[] = {
        "phoque",     "aphone",   "bateau",      "accès"_mr, "appel",      "abri",     "thé"_mr,     "chat",
        "graphic",    "tie",      "oignon",      "excès"_mr, "gagner",     "quelque",  "champignon", "ceux",
        "impossible", "emporter", "Éléphant"_mr, "aïeul"_mr, "cœur"_mr,    "ex-aequo", "sciences",   "jungle",
        "wagon",      "ouistiti", "accueil",     "gnocchi",  "théâtre"_mr, "exact",    "nation",     "lys",
        "faisaient",  "thought",  "knight",      "judge",    "ocean",      "physique", "a",          "",
        "s",          "ss",       "l'eau",       "aux",      "fils",       "teint",    "temps",
    };
    uint64_t h = 1469598103934665603ULL;
    int nb = 0;
    for (const char* mot : mots) {
        const int n = static_cast<int>(std::strlen(mot));
        // The position just past the last letter is included, so even the empty word gives one
        // position.
        for (int position = 0; position <= n; ++position) {
            const std::string deja(mot, static_cast<std::size_t>(position));
            // Bit 0 of mode chooses English, bit 1 the restricted mode, and the rest one of three
            // groups of settings. Mode 7, for instance, is English, restricted, and stops at
            // kEtatArret with a starting cost of 1.
            for (int mode = 0; mode < 12; ++mode) {
                Reglage r;
                r.anglais = mode & 1;
                r.restreint = (mode >> 1) & 1;
                switch (mode >> 2) {
                    case 0: break;
                    case 1:
                        r.etatFinal = GenerateurVariantes::kEtatArret;
                        r.cout = 1;
                        break;
                    default:
                        r.seuil = 1;
                        r.cout = 2;
                        r.limite = 0;
                        r.etatFinal = GenerateurVariantes::kEtatTransposition;
                        // Leaves three bytes beyond the letters of deja, so that the end of the
                        // buffer comes into play.
                        r.place = position + 3;
                        break;
                }
                // The fingerprint is chained, so it depends on the order of words, positions and
                // modes as well as on each trace.
                h = Empreinte(h, Trace(mot, position, deja.c_str(), r));
                ++nb;
            }
        }
    }
    // The words hold 258 Mac Roman bytes; with one end position for each of the 47 words that
    // makes 305 positions, times 12 modes = 3660. A change to the list or the modes shows here,
    // while a change in the generator's steps shows only in the fingerprint.
    EXPECT_EQ(nb, 3660);
    EXPECT_EQ(h, 0x73807a69d2841df9ULL) << std::hex << h;
}

}  // namespace
