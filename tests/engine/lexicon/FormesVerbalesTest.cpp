/*
 * Checks how French verb forms are numbered, described and looked up. The first tests go from
 * traits such as mode, tense and person to a form code between 0 and 50, back again, and on to a
 * printed label. The later ones exercise a fixed-size table of number pairs, then the paradigm
 * tables, where a model's list of pairs leads from a form code to a class, directly or through
 * shared lists. Two plain recursive walks serve there as the reference for the real look-ups. Only
 * the last test relies on published tables, reached without being passed in.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/FormesVerbales.h"
#include "engine/lexicon/TablePaires.h"
#include "engine/lexicon/TablesParadigmes.h"

namespace {

// Finite codes go six to a tense, three singular persons and then three plural. The imperfect
// starts at 6, so its second person plural is 6 + 4 = 10; the past simple starts at 18, so its
// third person plural is 18 + 5 = 23. The imperative has just three forms, 48 to 50.
TEST(FormesVerbales, CodeFormeVerbale)
{
    struct Cas {
        uint8_t mode, temps, personnes, genre, nombre;
        int code;
    };
    const Cas cas[] = {
        {kModeIndicatif, kTempsPasseSimple, kPersonne3, 0, kNombrePluriel, 23},
        {kModeIndicatif, kTempsPresent, kPersonne1, 0, kNombreSingulier, 0},
        {kModeIndicatif, kTempsImparfait, kPersonne2, 0, kNombrePluriel, 10},
        {kModeSubjonctif, kTempsPresent, kPersonne2, 0, kNombreSingulier, 25},
        {kModeSubjonctif, kTempsImparfait, kPersonne3, 0, kNombrePluriel, 35},
        {kModeConditionnel, kTempsPresent, kPersonne1, 0, kNombrePluriel, 39},
        {kModeParticipePasse, 0, 0, kGenreFeminin, kNombrePluriel, 47},
        {kModeParticipePasse, 0, 0, kGenreMasculin, kNombreSingulier, 44},
        {kModeInfinitif, kTempsPresent, 0, 0, 0, 42},
        {kModeParticipePresent, 0, 0, 0, 0, 43},
        {kModeImperatif, kTempsPresent, kPersonne1, 0, kNombrePluriel, 49},
        {kModeImperatif, kTempsPresent, kPersonne2, 0, kNombrePluriel, 50},
        {kModeImperatif, kTempsPresent, kPersonne2, 0, kNombreSingulier, 48},
        {0x03, 0, 0, 0, 0, 3},
    };
    for (const Cas& c : cas) {
        const CodeEtPersonnes r = CodeFormeVerbale(c.mode, c.temps, c.personnes, c.genre, c.nombre);
        EXPECT_EQ(r.code, c.code) << int(c.mode) << " " << int(c.temps);
        EXPECT_EQ(r.personnes, c.personnes);
    }
}

TEST(FormesVerbales, TraitsDeFormeEtRetour)
{
    uint8_t m = 0, t = 0, p = 0, g = 0, n = 0;
    TraitsDeForme(25, m, t, p, g, n);
    EXPECT_EQ(m, kModeSubjonctif);
    EXPECT_EQ(t, kTempsPresent);
    EXPECT_EQ(p, kPersonne2);
    EXPECT_EQ(n, kNombreSingulier);
    EXPECT_EQ(g, 0);

    // Every finite and participle code gives back its own code.
    for (int code = 0; code < kNbCodesFormes; ++code) {
        // The infinitive and the present participle have no single person or number, so they stay
        // out of the round trip. Code 43 is checked by itself below.
        if (code == 42 || code == 43) continue;
        // TraitsDeForme adds bits to the variables it is given, which TraitsParMarche relies on to
        // merge several codes. Without this reset, bits of the previous code would spoil the way
        // back.
        m = t = p = g = n = 0;
        TraitsDeForme(code, m, t, p, g, n);
        EXPECT_EQ(CodeFormeVerbale(m, t, p, g, n).code, code) << code;
    }
    m = t = p = g = n = 0;
    TraitsDeForme(43, m, t, p, g, n);
    EXPECT_EQ(m, kModeParticipePresent);
    EXPECT_EQ(p, 7);
    EXPECT_EQ(n, 3);
    // Out of range: nothing.
    m = t = p = g = n = 0;
    TraitsDeForme(51, m, t, p, g, n);
    TraitsDeForme(-1, m, t, p, g, n);
    EXPECT_EQ(m | t | p | g | n, 0);
}

TEST(FormesVerbales, DonnePersonneForme)
{
    // The result is an index from 0 to 5, singular persons first: code 23 gives 23 % 6 = 5 and
    // code 25 gives 25 % 6 = 1. The infinitive and the participles count as third person, 2 or 5.
    // The imperative breaks the pattern with 1, 3 and 4.
    const std::pair<int, int> cas[] = {{44, 2}, {42, 2}, {46, 5}, {47, 5}, {48, 1},
                                       {49, 3}, {50, 4}, {23, 5}, {0, 0},  {25, 1}};
    for (auto [code, personne] : cas) EXPECT_EQ(DonnePersonneForme(code), personne) << code;
}

TEST(FormesVerbales, EcrisTraitsVerbaux)
{
    struct Cas {
        uint8_t modes, temps, personnes, genre, nombre;
        std::string attendu;  // UTF-8 of the Mac Roman label
    };
    // Several bits in one trait become alternatives joined by a slash. The infinitive drops the
    // persons and number it is given, and a label with neither mode nor tense shows a placeholder
    // for each.
    const Cas cas[] = {
        {kModeIndicatif | kModeSubjonctif, kTempsPresent, kPersonne1 | kPersonne3, 0, kNombrePluriel,
         "Vu : ind./subj. prés., 1re/3e plur."_mr},
        {kModeInfinitif, kTempsPresent, 7, 0, 3, "Vu : inf. prés."_mr},
        {kModeIndicatif | kModeParticipePresent, 0, 0, 0, 0, "Vu : ind./part. prés."_mr},
        {kModeParticipePasse, 0, 0, kGenreFeminin, kNombrePluriel, "Vu : part. passé, fém. plur."_mr},
        {kModeIndicatif, kTempsFutur | kTempsPasseSimple, kPersonne2, 3, 3,
         "Vu : ind. futur/passé simple, 2e masc./fém., sing./plur."_mr},
        {0, 0, 0, kGenreMasculin, 3, "Vu : ••mode••temps masc. sing./plur."_mr},
    };
    for (const Cas& c : cas) {
        char texte[200] = "Vu : ";
        EcrisTraitsVerbaux(texte, sizeof texte, c.modes, c.temps, c.personnes, c.genre, c.nombre);
        EXPECT_STREQ(texte, c.attendu.c_str());
    }
}

TEST(FormesVerbales, EcrisTraitsVerbauxNeDepassePasLeTampon)
{
    // The size covers the whole buffer: of 12 bytes, 2 hold the text already there and 1 the
    // terminator, which leaves 9 for the label, cut right after "ind./subj".
    char texte[12] = "ab";
    EcrisTraitsVerbaux(texte, sizeof texte, kModeIndicatif | kModeSubjonctif, kTempsPresent, 7, 3, 3);
    EXPECT_EQ(std::strlen(texte), sizeof texte - 1);
    EXPECT_EQ(std::string(texte), "abind./subj");
    char vide[1] = {'x'};
    EcrisGenreNombre(vide, sizeof vide, 1, 1);
    EXPECT_EQ(vide[0], '\0');
}

TEST(FormesVerbales, CompacteEtCodesAccord)
{
    // The second value starts at bit 3 and the third at bit 5: 96 + 16 + 1 = 113.
    EXPECT_EQ(CompacteAttributs(1, 2, 3), 3 << 5 | 2 << 3 | 1);

    std::vector<uint8_t> enr(3 * kTailleEnregistrementUsager, 0);
    int sortie, compacte, sorte, variante;
    // compacte packs variante and sorte in the layout above: 2 << 3 | 2 = 18, then 2 << 3 | 1 = 17
    // once variante falls to 1. For code 5, the value 10 is 1 << 3 | 2.
    DonneCodesAccord(enr.data(), 3, 9, 0, 17, sortie, compacte, sorte, variante);
    EXPECT_EQ(sortie, 17);
    EXPECT_EQ(sorte, 2);
    EXPECT_EQ(variante, 2);
    EXPECT_EQ(compacte, 18);
    DonneCodesAccord(enr.data(), 3, 10, 0, 0, sortie, compacte, sorte, variante);
    EXPECT_EQ(sorte, 3);
    // The third record is not looked at; a 3 in the second one counts.
    enr[2 * kTailleEnregistrementUsager + 1] = 3;
    DonneCodesAccord(enr.data(), 3, 9, 0, 0, sortie, compacte, sorte, variante);
    EXPECT_EQ(variante, 2);
    enr[kTailleEnregistrementUsager + 1] = 3;
    DonneCodesAccord(enr.data(), 3, 9, 0, 0, sortie, compacte, sorte, variante);
    EXPECT_EQ(variante, 1);
    EXPECT_EQ(compacte, 17);
    DonneCodesAccord(enr.data(), 3, 10, 0, 0, sortie, compacte, sorte, variante);
    EXPECT_EQ(sorte, 1);
    for (int code : {11, 23, 27}) {
        DonneCodesAccord(nullptr, 0, static_cast<int16_t>(code), 0, 0, sortie, compacte, sorte, variante);
        EXPECT_EQ(sorte, 2);
    }
    DonneCodesAccord(nullptr, 0, 10, 21, 0, sortie, compacte, sorte, variante);
    EXPECT_EQ(sorte, 2);
    DonneCodesAccord(nullptr, 0, 5, 0, 0, sortie, compacte, sorte, variante);
    EXPECT_EQ(compacte, 10);
}

TEST(TablePaires, InitialiseChercheAjoute)
{
    TablePaires t;
    t.Initialise(100);
    EXPECT_EQ(t.DonneTaille(), 131);
    TablePaires petite;
    petite.Initialise(1);
    EXPECT_EQ(petite.DonneTaille(), 3);

    TablePaires::Cellule* c = nullptr;
    // A failed search still hands back a free cell, recognised by a = 0. As 0 marks an empty cell,
    // Ajoute has to refuse a pair whose first number is 0.
    EXPECT_FALSE(t.Cherche(5, 7, c));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->a, 0);
    for (uint16_t a = 1; a <= 100; ++a)
        ASSERT_TRUE(t.Ajoute(a, static_cast<uint16_t>(a * 3), static_cast<uint16_t>(a + 1000)));
    for (uint16_t a = 1; a <= 100; ++a) {
        ASSERT_TRUE(t.Cherche(a, static_cast<uint16_t>(a * 3), c));
        EXPECT_EQ(c->valeur, a + 1000);
    }
    EXPECT_FALSE(t.Cherche(1, 4, c));
    EXPECT_FALSE(t.Ajoute(0, 1, 2));
    // Replacing a value.
    EXPECT_TRUE(t.Ajoute(1, 3, 9));
    ASSERT_TRUE(t.Cherche(1, 3, c));
    EXPECT_EQ(c->valeur, 9);
    t.Libere();
    // After Libere there is no cell left to offer, so the pointer comes back null.
    EXPECT_FALSE(t.Cherche(1, 3, c));
    EXPECT_EQ(c, nullptr);
}

TEST(TablePaires, TablePleineNeBouclePas)
{
    TablePaires t;
    t.Initialise(1);  // 3 cells
    EXPECT_TRUE(t.Ajoute(1, 1, 1));
    EXPECT_TRUE(t.Ajoute(2, 1, 1));
    EXPECT_TRUE(t.Ajoute(3, 1, 1));
    // All three cells are taken: both calls must stop by themselves, and Cherche has no free cell
    // to point to.
    EXPECT_FALSE(t.Ajoute(4, 1, 1));
    TablePaires::Cellule* c = nullptr;
    EXPECT_FALSE(t.Cherche(4, 1, c));
    EXPECT_EQ(c, nullptr);
}

TEST(TablesParadigmes, ClassesEtTraits)
{
    auto tables = TablesParadigmes::CreeTablesExemple();
    int16_t classe = -1;
    EXPECT_TRUE(TrouveClasseForme(*tables, nullptr, 2, 28, classe));
    EXPECT_EQ(classe, 5);
    EXPECT_TRUE(TrouveClasseForme(*tables, nullptr, 45, 28, classe));
    EXPECT_EQ(classe, 6);
    // Through the shared list.
    EXPECT_TRUE(TrouveClasseForme(*tables, nullptr, 8, 28, classe));
    EXPECT_EQ(classe, 7);
    // A code in no list.
    EXPECT_FALSE(TrouveClasseForme(*tables, nullptr, 14, 28, classe));
    EXPECT_EQ(classe, 0);
    // A given set that lacks the code.
    const uint8_t* presents = tables->DonneEnsemble(1);
    EXPECT_FALSE(TrouveClasseForme(*tables, presents, 45, 28, classe));
    EXPECT_TRUE(TrouveClasseForme(*tables, presents, 1, 28, classe));
    // Unknown model.
    EXPECT_FALSE(TrouveClasseForme(*tables, nullptr, 1, 99, classe));

    uint8_t m, t, p, g, n;
    // The outputs are not initialised here, so DonneTraitsModele must clear them before merging
    // the traits of the class. The last check of this test shows that it clears them on failure
    // too.
    EXPECT_TRUE(DonneTraitsModele(*tables, 28, 6, nullptr, m, t, p, g, n));
    EXPECT_EQ(m, kModeInfinitif | kModeParticipePasse);
    EXPECT_EQ(g, 3);
    EXPECT_EQ(n, 3);
    // Every class: the first met (5) becomes the wanted one.
    EXPECT_TRUE(DonneTraitsModele(*tables, 28, -1, nullptr, m, t, p, g, n));
    // Class 6 belongs to the same model, yet its infinitive and participle must not appear here.
    EXPECT_EQ(m, kModeIndicatif | kModeSubjonctif);
    EXPECT_EQ(t, kTempsPresent);
    // The shared list, narrowed by a filter.
    const uint8_t* imparfait = tables->DonneEnsemble(3);
    EXPECT_TRUE(DonneTraitsModele(*tables, 28, 7, imparfait, m, t, p, g, n));
    EXPECT_EQ(m, kModeIndicatif);
    EXPECT_EQ(t, kTempsImparfait);
    EXPECT_FALSE(DonneTraitsModele(*tables, 28, 7, presents, m, t, p, g, n));
    EXPECT_EQ(m, 0);
}

TEST(TablesParadigmes, EcritureEtLecture)
{
    auto tables = TablesParadigmes::CreeTablesExemple();
    const std::vector<uint8_t> octets = tables->Ecris();
    auto relues = TablesParadigmes::Lis(octets.data(), octets.size());
    ASSERT_NE(relues, nullptr);
    EXPECT_EQ(relues->Ecris(), octets);
    for (int code = 0; code < kNbCodesFormes; ++code) {
        int16_t a = 0, b = 0;
        EXPECT_EQ(TrouveClasseForme(*tables, nullptr, code, 28, a), TrouveClasseForme(*relues, nullptr, code, 28, b));
        EXPECT_EQ(a, b);
    }
    // Every truncation is refused.
    for (std::size_t n = 0; n < octets.size(); ++n) EXPECT_EQ(TablesParadigmes::Lis(octets.data(), n), nullptr) << n;
    // A model offset outside the pair area is refused.
    std::vector<uint8_t> abime = octets;
    // Skips two bytes, four sets and two more bytes. Model entries take two bytes each, so that of
    // model 28 starts 56 bytes further on. The sum holds only while the example tables have four
    // sets.
    const std::size_t debutModeles = 2 + 4 * kTailleEnsembleFormes + 2;
    abime[debutModeles + 28 * 2] = 0x7F;
    EXPECT_EQ(TablesParadigmes::Lis(abime.data(), abime.size()), nullptr);
}

TEST(TablesParadigmes, ListesPartageesEnBoucle)
{
    TablesParadigmes t;
    const int tout = t.AjouteEnsemble({0, 1, 2});
    // Lists 1 and 2 name each other and no pair leads to a class. The set used throughout holds
    // code 1, so it never cuts the search short: the look-ups must end by themselves.
    t.DefinisListePartagee(1, {{2, static_cast<uint8_t>(tout)}});
    t.DefinisListePartagee(2, {{1, static_cast<uint8_t>(tout)}});
    t.DefinisModele(3, {{1, static_cast<uint8_t>(tout)}});
    int16_t classe = 0;
    EXPECT_FALSE(TrouveClasseForme(t, nullptr, 1, 3, classe));
    uint8_t m, te, p, g, n;
    EXPECT_FALSE(DonneTraitsModele(t, 3, -1, nullptr, m, te, p, g, n));
}

// The plain recursive walk of the lists, every shared list searched again at
// each mention: the answers the look-ups must keep.
bool ClasseParMarche(const TablesParadigmes& t, const uint8_t* paires, int code, int16_t& classe, int profondeur)
{
    // Depth 0 is the model's own list, so shared lists are followed four levels down. This limit
    // is what ends a loop.
    if (!paires || profondeur > 4) return false;
    for (const uint8_t* p = paires;; p += 2) {
        // The low seven bits of the first byte are a number, 1 to 4 for a shared list and above 4
        // for a class; 0x80 marks the last pair. Thus 0x85 is class 5 and the end of the list. The
        // second byte names a set of codes.
        const int c = p[0] & 0x7F;
        if (c == 0) return false;
        const uint8_t* ensemble = t.DonneEnsemble(p[1]);
        if (EnsembleContient(ensemble, code)) {
            if (c > 4) {
                classe = static_cast<int16_t>(c);
                return true;
            }
            // A shared list without an answer does not end the search; the walk goes on with the
            // next pair.
            if (ClasseParMarche(t, t.DonneListePartagee(c), code, classe, profondeur + 1)) return true;
        }
        if (p[0] & 0x80) return false;
    }
}

// classe goes in and out: -1 is replaced by the first class met, even if the filter leaves it no
// code, and other classes are then skipped. traits holds mode, tense, persons, gender, number and,
// apart, the number of the past participle.
bool TraitsParMarche(const TablesParadigmes& t, const uint8_t* paires, int& classe, const uint8_t* filtre,
                     uint8_t (&traits)[6], int profondeur)
{
    if (!paires || profondeur > 4) return false;
    bool trouve = false;
    for (const uint8_t* p = paires;; p += 2) {
        const int c = p[0] & 0x7F;
        if (c == 0) break;
        // Numbers up to 4 are walked whatever class is wanted, since it may lie inside those
        // lists.
        if (!(c > 4 && classe != -1 && c != classe)) {
            uint8_t ensemble[kTailleEnsembleFormes];
            const uint8_t* e = t.DonneEnsemble(p[1]);
            // The narrowed set becomes the filter of the nested list, so a code counts only if
            // each level on the way holds it. A missing set acts as an empty one.
            for (std::size_t i = 0; i < kTailleEnsembleFormes; ++i)
                ensemble[i] = e ? static_cast<uint8_t>(e[i] & (filtre ? filtre[i] : 0xFF)) : 0;
            if (c <= 4) {
                // The call must run even when trouve is already true, because it also merges
                // traits; a short-circuiting || would skip it.
                trouve |= TraitsParMarche(t, t.DonneListePartagee(c), classe, ensemble, traits, profondeur + 1);
            } else {
                if (classe == -1) classe = c;
                if (c == classe)
                    for (int code = 0; code < kNbCodesFormes; ++code)
                        if (EnsembleContient(ensemble, code)) {
                            const bool participe = code >= 44 && code <= 47;
                            TraitsDeForme(code, traits[0], traits[1], traits[2], traits[3],
                                          participe ? traits[5] : traits[4]);
                            trouve = true;
                        }
            }
        }
        if (p[0] & 0x80) break;
    }
    return trouve;
}

TEST(TablesParadigmes, MemesReponsesQueLaMarcheSimple)
{
    // Random tables whose shared lists name one another (loops included):
    // every look-up answers as the plain walk.
    std::mt19937 hasard(217);
    // The standard fixes the engine's sequence for a given seed, so a failing essai can be met
    // again. tire(n) gives 0 to n - 1.
    const auto tire = [&hasard](int n) { return static_cast<int>(hasard() % static_cast<unsigned>(n)); };
    for (int essai = 0; essai < 400; ++essai) {
        TablesParadigmes t;
        const int nbEnsembles = 1 + tire(5);
        for (int i = 0; i < nbEnsembles; ++i) {
            uint8_t octets[kTailleEnsembleFormes];
            // ANDing two draws sets each bit about one time in four, which keeps the sets sparse.
            for (uint8_t& o : octets) o = static_cast<uint8_t>(hasard() & hasard());
            t.AjouteEnsemble(octets);
        }
        const auto liste = [&] {
            std::vector<TablesParadigmes::Paire> paires(static_cast<std::size_t>(1 + tire(5)));
            for (auto& p : paires) {
                // One pair in three names a class from 5 to 8, the others a shared list. The set
                // number may be 0 or nbEnsembles + 1, outside the range used for the filters
                // below.
                const int c = tire(3) == 0 ? 5 + tire(4) : 1 + tire(4);
                p = {static_cast<uint8_t>(c), static_cast<uint8_t>(tire(nbEnsembles + 2))};
            }
            return paires;
        };
        for (int k = 1; k <= 4; ++k)
            if (tire(4) != 0) t.DefinisListePartagee(k, liste());
        t.DefinisModele(0, liste());
        for (int code = 0; code < 56; ++code) {
            int16_t attendue = 0, classe = 0;
            const bool trouve = ClasseParMarche(t, t.DonnePaires(0), code, attendue, 0);
            ASSERT_EQ(TrouveClasseForme(t, nullptr, code, 0, classe), trouve) << essai << " " << code;
            if (trouve) {
                ASSERT_EQ(classe, attendue) << essai << " " << code;
            }
        }
        // -1 asks for the first class met. 0 and 2 are never classes, so both sides must find
        // nothing for them.
        for (int voulue : {-1, 0, 2, 5, 6, 7, 8}) {
            for (int f = 0; f <= nbEnsembles; ++f) {
                const uint8_t* filtre = f == 0 ? nullptr : t.DonneEnsemble(f);
                uint8_t traits[6] = {};
                int classe = voulue;
                const bool trouve = TraitsParMarche(t, t.DonnePaires(0), classe, filtre, traits, 0);
                // Starting from 9 exposes an output left unwritten where no trait is expected.
                uint8_t m = 9, te = 9, p = 9, g = 9, n = 9, np = 9;
                ASSERT_EQ(DonneTraitsModele(t, 0, voulue, filtre, m, te, p, g, n, np), trouve) << essai;
                EXPECT_EQ(m, traits[0]) << essai;
                EXPECT_EQ(te, traits[1]) << essai;
                EXPECT_EQ(p, traits[2]) << essai;
                EXPECT_EQ(g, traits[3]) << essai;
                EXPECT_EQ(n, traits[4]) << essai;
                EXPECT_EQ(np, traits[5]) << essai;
            }
        }
    }
}

TEST(TablesParadigmes, ListesPartageesLonguesEtImbriquees)
{
    // Shared lists of many pairs that name one another at every depth: each
    // is searched once per depth, and the class beyond them is found.
    TablesParadigmes t;
    const int tout = t.AjouteEnsemble({0, 1, 2, 3, 44});
    const int un = t.AjouteEnsemble({3});
    for (int k = 1; k <= 4; ++k) {
        std::vector<TablesParadigmes::Paire> paires;
        // Walked plainly, 120 pairs at each of four depths would come to 120 to the fourth power,
        // over 207 million. Searched once per depth, four lists need at most 16 passes.
        for (int i = 0; i < 120; ++i) paires.emplace_back(static_cast<uint8_t>(1 + i % 4), static_cast<uint8_t>(tout));
        if (k == 4) paires.emplace_back(9, static_cast<uint8_t>(un));
        t.DefinisListePartagee(k, paires);
    }
    t.DefinisModele(0, {{1, static_cast<uint8_t>(tout)}});
    int16_t classe = 0;
    // Code 2 is in the wide set but not in that of class 9, so everything is searched in vain;
    // code 3 is in both.
    EXPECT_FALSE(TrouveClasseForme(t, nullptr, 2, 0, classe));
    EXPECT_TRUE(TrouveClasseForme(t, nullptr, 3, 0, classe));
    EXPECT_EQ(classe, 9);
    uint8_t m, te, p, g, n;
    // Combining the sets leaves class 9 only code 3, the first person plural of the present
    // indicative. Code 44 in the wide set must leave no participle mode behind.
    EXPECT_TRUE(DonneTraitsModele(t, 0, -1, nullptr, m, te, p, g, n));
    EXPECT_EQ(m, kModeIndicatif);
    EXPECT_EQ(p, kPersonne1);
    EXPECT_EQ(n, kNombrePluriel);
}

TEST(TablesParadigmes, TablesPubliees)
{
    // Without published tables nothing is found; once published they serve.
    int16_t classe = 0;
    // Published tables outlive a test, so a repeated run in the same process finds them already
    // there; the empty state can be checked only before the first Publie.
    if (!TablesParadigmes::DonneInstance()) {
        EXPECT_FALSE(TrouveClasseForme(nullptr, 2, 28, classe));
    }
    TablesParadigmes::Publie(TablesParadigmes::CreeTablesExemple());
    ASSERT_NE(TablesParadigmes::DonneInstance(), nullptr);
    EXPECT_TRUE(TrouveClasseForme(nullptr, 2, 28, classe));
    EXPECT_EQ(classe, 5);
}

}  // namespace
