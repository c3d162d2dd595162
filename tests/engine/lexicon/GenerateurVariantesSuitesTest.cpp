// The whole sequence of steps of the spelling-variant generator as the
// lexicon's walk drives it, over a table of real and hand-made forms: every
// typed position, both languages, candidates of several texts, costs and
// rooms, the normal and the restricted mode, every final state, the work of
// a position shared by its generators or not, a caller's filter of the
// pieces passed over (none, all followed, or a few bytes refused), and a
// threshold that falls between the steps. Every step (kind, emitted piece,
// candidate text, typed position, cost, letter, indicators, copy flag, the
// pieces passed over before it) and the candidate at the end are pinned by a
// fingerprint of the sequences the generator has always given.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/EtatCandidat.h"
#include "engine/lexicon/GenerateurVariantes.h"

namespace {

const char* const kFormes[] = {
    // Real forms, French and English.
    "phénomène"_mr,
    "quantième"_mr,
    "chrysanthème"_mr,
    "oignon",
    "sceaux",
    "aiguille",
    "xylophone",
    "wagon",
    "ressemblance",
    "théâtre"_mr,
    "accueil",
    "gnocchi",
    "excès"_mr,
    "aïeul"_mr,
    "cœur"_mr,
    "Éléphant"_mr,
    "ex-aequo",
    "aujourd'hui",
    "faisaient",
    "champignon",
    "impossible",
    "emporter",
    "quelque",
    "sciences",
    "jungle",
    "ouistiti",
    "nation",
    "teint",
    "temps",
    "fils",
    "lys",
    "ceux",
    "gageure",
    "shampooing",
    "thought",
    "knight",
    "judge",
    "ocean",
    "physique",
    "through",
    "weight",
    "Debian",
    "root",
    "signifie",
    "utilisé"_mr,
    "pendant",
    "certain",
    "référence"_mr,
    "vraiment",
    "œuvre"_mr,
    "ambiguïté"_mr,
    // Hand-made: short, doubled, separated and odd forms.
    "",
    "a",
    "s",
    "ss",
    "hh",
    "h",
    "es",
    "qu",
    "ch",
    "gn",
    "ain",
    "eau",
    "aux",
    "xc",
    "cc",
    "ct",
    "sç"_mr,
    "ç"_mr,
    "la mer",
    "k-o",
    "a-",
    "-a",
    "l'eau",
    "qu'il",
    "1er",
    "B2B",
    "AEIOU",
    "bb",
    "ttt",
    "phph",
    "é-é"_mr,
    "a b c",
};

// The filter's answer for a byte: all followed, none, or about one byte in
// four refused, drawn from the generator's number.
bool Suivie(int sorte, uint32_t graine, unsigned char premier)
{
    if (sorte == 0) return true;
    if (sorte == 1) return false;
    uint32_t h = (graine ^ premier) * 2654435761u;
    h ^= h >> 15;
    return (h & 3) != 0;
}

struct Filtre {
    int sorte;
    uint32_t graine;
};

struct Reglage {
    const char* deja;
    unsigned char cout;
    int seuil;
    unsigned char limite;
    bool restreint;
    int etatFinal;
    int place;  // room after the candidate text, or 0 for the whole buffer
};

void Ajoute(uint64_t& h, const void* donnees, std::size_t n)
{
    const auto* b = static_cast<const unsigned char*>(donnees);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
}
void Ajoute(uint64_t& h, long v)
{
    Ajoute(h, &v, sizeof v);
}

// The steps of one generator, added to the fingerprint; returns their count.
// With `machine`, every step is made by the state machine
// (DonneSuivanteComplete) instead of DonneSuivante.
int Suite(uint64_t& h, long& passees, const char* mot, int position, bool anglais, const Reglage& r,
          TravailPositionVariantes* travail, const Filtre* f, bool machine)
{
    unsigned char tampon[256];
    EtatCandidat candidat;
    candidat.Place(tampon);
    candidat.Reinitialise(anglais);
    for (const char* p = r.deja; *p; ++p) *candidat.maFin++ = static_cast<unsigned char>(*p);
    *candidat.maFin = 0;
    candidat.monCout = r.cout;
    // The indicators a walk leaves in a candidate before its relaunch.
    if (position > 0) candidat.mesIndicateurs |= EtatCandidat::kLettreLegereInseree;
    FiltrePieces filtre;
    if (f != nullptr) {
        filtre.suivie = [](void* objet, unsigned char premier) {
            const auto* k = static_cast<const Filtre*>(objet);
            return Suivie(k->sorte, k->graine, premier);
        };
        filtre.objet = const_cast<Filtre*>(f);
    }
    ContexteVariantes contexte;
    contexte.seuil = r.seuil;
    contexte.finTampon = r.place > 0 ? candidat.maFin + r.place : tampon + sizeof tampon - 1;
    if (f != nullptr) contexte.filtre = &filtre;
    const char* fin = mot + std::strlen(mot);
    GenerateurVariantes g(candidat, mot, mot + position, fin, r.limite, r.etatFinal, travail);
    g.MetsModeRestreint(r.restreint);
    const EtatCandidat initial = candidat;
    EtatCandidat c = candidat;
    unsigned char* emission = nullptr;
    const char* suivante = nullptr;
    int n = 0;
    while ((machine ? g.DonneSuivanteComplete(c, &emission, &suivante, contexte)
                    : g.DonneSuivante(c, &emission, &suivante, contexte)) &&
           n < 1000) {
        ++n;
        Ajoute(h, c.maSorte);
        Ajoute(h, emission - tampon);
        Ajoute(h, c.maFin - tampon);
        Ajoute(h, tampon, static_cast<std::size_t>(c.maFin - tampon) + 1);
        Ajoute(h, suivante - mot);
        Ajoute(h, c.monCout);
        Ajoute(h, c.maLettre);
        Ajoute(h, c.mesIndicateurs);
        Ajoute(h, c.monEstCopie);
        Ajoute(h, filtre.passees);
        passees += filtre.passees;
        filtre.passees = 0;
        // The walk lowers its threshold as it finds readings.
        if (n % 3 == 0 && contexte.seuil > 0) contexte.seuil -= 2;
    }
    Ajoute(h, 0xFFFF);
    Ajoute(h, filtre.passees);
    passees += filtre.passees;
    Ajoute(h, c.maFin - tampon);
    Ajoute(h, tampon, static_cast<std::size_t>(c.maFin - tampon) + 1);
    Ajoute(h, c.monCout);
    Ajoute(h, c.maFin == initial.maFin && c.monCout == initial.monCout && c.mesIndicateurs == initial.mesIndicateurs);
    return n;
}

// The settings of the generators, the same for every form and position.
const Reglage kReglages[] = {
    {"", 0, 20, 20, false, GenerateurVariantes::kEtatSubstitution, 0},
    {"", 0, 20, 20, false, GenerateurVariantes::kEtatArret, 0},
    {"x", 1, 6, 20, false, GenerateurVariantes::kEtatTransposition, 0},
    {"ab", 2, 3, 1, false, GenerateurVariantes::kEtatSubstitution, 0},
    {"", 0, 20, 20, true, GenerateurVariantes::kEtatArret, 0},
    {"a", 3, 9, 20, false, GenerateurVariantes::kEtatArret1, 2},
    {"", 0, 6, 20, false, GenerateurVariantes::kEtatTransposition, 3},
    {"qu", 5, 1, 0, true, GenerateurVariantes::kEtatSubstitution, 1},
    {"", 0, 20, 20, false, GenerateurVariantes::kEtatFin, 0},
};

struct Empreinte {
    uint64_t h = 1469598103934665603ULL;
    long pas = 0;
    long passees = 0;
    int generateurs = 0;
};

Empreinte Suites(bool machine)
{
    Empreinte e;
    uint32_t numero = 0;
    for (const char* mot : kFormes) {
        const int n = static_cast<int>(std::strlen(mot));
        for (int position = 0; position <= n; ++position) {
            for (const bool anglais : {false, true}) {
                // One work per position and language, shared by the
                // generators made there, as the lexicon's walk keeps it;
                // the restricted mode keeps its own.
                TravailPositionVariantes travail;
                for (const Reglage& r : kReglages) {
                    for (int sorte = -1; sorte < 3; ++sorte) {
                        const Filtre f{sorte, ++numero};
                        TravailPositionVariantes* t = (numero % 2 == 0 && !r.restreint) ? &travail : nullptr;
                        e.pas += Suite(e.h, e.passees, mot, position, anglais, r, t, sorte < 0 ? nullptr : &f, machine);
                        ++e.generateurs;
                    }
                }
            }
        }
    }
    return e;
}

TEST(GenerateurVariantesSuites, LesSuitesDePasDeToujours)
{
    const Empreinte e = Suites(false);
    EXPECT_EQ(e.generateurs, 38088);
    EXPECT_EQ(e.pas, 170281);
    EXPECT_EQ(e.passees, 31476);
    EXPECT_EQ(e.h, 0x50e195a7ebd47139ULL) << std::hex << e.h;
}

// The steps DonneSuivante makes by functions of its own (the first ones and
// the last ones) are those of the state machine: the same sequences, with
// the filters and the falling thresholds.
TEST(GenerateurVariantesSuites, LesPasHorsDeLaMachineSontCeuxDeLaMachine)
{
    const Empreinte machine = Suites(true);
    const Empreinte e = Suites(false);
    EXPECT_EQ(machine.generateurs, e.generateurs);
    EXPECT_EQ(machine.pas, e.pas);
    EXPECT_EQ(machine.passees, e.passees);
    EXPECT_EQ(machine.h, e.h) << std::hex << machine.h << " " << e.h;
    EXPECT_EQ(machine.h, 0x50e195a7ebd47139ULL) << std::hex << machine.h;
}

// Every step of the generator of the word at the position (substitutions
// allowed, threshold 20), with the filter given or none, handed to `pas`
// with the text emitted.
template <typename Pas>
void ParcourtGenerateur(const char* mot, const char* position, const char* fin, bool anglais, FiltrePieces* filtre,
                        Pas&& pas)
{
    unsigned char tampon[256];
    EtatCandidat c;
    c.Place(tampon);
    c.Reinitialise(anglais);
    ContexteVariantes contexte;
    contexte.seuil = 20;
    contexte.finTampon = tampon + sizeof tampon - 1;
    contexte.filtre = filtre;
    GenerateurVariantes g(c, mot, position, fin, 20, GenerateurVariantes::kEtatSubstitution);
    unsigned char* emission = nullptr;
    const char* suivante = nullptr;
    while (g.DonneSuivante(c, &emission, &suivante, contexte)) pas(c, emission);
}

// The generator asks its caller's filter about each first byte once and
// keeps the answer: a filter that counts its calls is asked no byte twice by
// one generator, and only bytes that start a piece the same generator gives
// without the filter; the pieces it passes over are as many as before
// (pinned above), while a generator without the memo would ask again.
TEST(GenerateurVariantesSuites, LeFiltreEstDemandeUneFoisParOctet)
{
    struct Compteur {
        int appels[256];
        uint32_t graine;
    };
    long demandes = 0;
    long piecesAuxMemesOctets = 0;
    uint32_t numero = 0;
    for (const char* mot : kFormes) {
        const int n = static_cast<int>(std::strlen(mot));
        const char* fin = mot + n;
        for (int position = 0; position <= n; ++position) {
            for (const bool anglais : {false, true}) {
                for (const int sorte : {0, 2}) {
                    ++numero;
                    // The first bytes of the pieces given without a filter.
                    int premiers[256] = {};
                    ParcourtGenerateur(mot, mot + position, fin, anglais, nullptr,
                                       [&](const EtatCandidat& c, const unsigned char* emission) {
                                           if (c.maSorte == EtatCandidat::kSorteEmission) ++premiers[*emission];
                                       });
                    Compteur k{};
                    k.graine = numero;
                    FiltrePieces filtre;
                    filtre.suivie = [](void* objet, unsigned char premier) {
                        auto* compteur = static_cast<Compteur*>(objet);
                        ++compteur->appels[premier];
                        return Suivie(2, compteur->graine, premier);
                    };
                    if (sorte == 0)
                        filtre.suivie = [](void* objet, unsigned char premier) {
                            ++static_cast<Compteur*>(objet)->appels[premier];
                            return true;
                        };
                    filtre.objet = &k;
                    ParcourtGenerateur(mot, mot + position, fin, anglais, &filtre,
                                       [](const EtatCandidat&, const unsigned char*) {});
                    for (int b = 0; b < 256; ++b) {
                        SCOPED_TRACE(std::string(mot) + " @" + std::to_string(position) + " byte " + std::to_string(b));
                        EXPECT_LE(k.appels[b], 1);
                        if (k.appels[b] > 0) {
                            EXPECT_GT(premiers[b], 0);
                        }
                        if (b == 0 || b == ' ' || b == '-') {
                            EXPECT_EQ(k.appels[b], 0);
                        }
                        demandes += k.appels[b];
                        if (premiers[b] > 1 && k.appels[b] == 1) piecesAuxMemesOctets += premiers[b] - 1;
                    }
                }
            }
        }
    }
    EXPECT_GT(demandes, 1000);
    // Many pieces of a generator share their first byte: their answers are
    // not asked again.
    EXPECT_GT(piecesAuxMemesOctets, 1000);
}

}  // namespace
