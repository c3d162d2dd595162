#include "engine/parse/ExamenSpans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <list>
#include <tuple>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/TestsExamen.h"
#include "engine/parse/typFils.h"
#include "engine/words/TableLexiesConnues.h"
#include "settings/_Reglages.h"
#include "tests/engine/parse/ArbreExamenEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// A reading whose known lexeme, moods, tense and gender the test gives.
class MotExamen : public Mot {
public:
    bool EstLexie(uint16_t code) const override { return lexie != 0 ? code == lexie : Mot::EstLexie(code); }
    uint16_t DonneModes() const override { return modes; }
    uint16_t DonneTemps() const override { return temps; }
    uint16_t DonneGenre() const override { return genre; }
    int32_t lexie = 0;
    uint16_t modes = 0;
    uint16_t temps = 0;
    uint16_t genre = 0;
};

using Span = std::tuple<int, int, int>;  // first token, end token, code

class ExamenEssai : public ArbreExamenEssai {
protected:
    ExamenEssai() : liste(&tas) {}

    MotExamen* Mx(uint16_t categorie, int debut, int fin, int32_t lexie = 0)
    {
        MotExamen* m = new (&tas) MotExamen();
        m->MetsCategorie(categorie);
        m->MetsDebut(debut);
        m->MetsFin(fin);
        m->MetsPoids(128);
        m->lexie = lexie;
        return m;
    }
    // A word of a test lexeme record with traits (the record lives as long as
    // the fixture).
    Mot* MotAvecTraits(uint16_t categorie, int debut, int fin, std::vector<TraitLexie> traits,
                       const char* forme = "mot", int32_t numero = 7)
    {
        std::vector<TraitLexie> autres;
        std::vector<uint16_t> semantiques;
        for (const TraitLexie& t : traits)
            if (t.monCode >= 2389 && t.monCode <= 2413)
                semantiques.push_back(t.monCode);
            else
                autres.push_back(t);
        lexies.emplace_back(&tas, categorie, std::move(autres), std::vector<SememeLexie>{}, numero);
        // The weight traits keep their condition list's position plus one.
        for (uint16_t code : semantiques) lexies.back().MetsValeur2389(code, 1);
        Mot* m = NouveauMot(tas, lexies.back(), forme, 0, debut, fin);
        m->MetsCategorie(categorie);
        return m;
    }
    std::vector<Span> Spans() const
    {
        std::vector<Span> v;
        for (Cellule* c = liste.Debut; c != nullptr; c = c->suivant) {
            const uint32_t s = *static_cast<const uint32_t*>(c->donnee);
            v.emplace_back(DonneDebutSpan(s), DonneFinSpan(s), DonneCodeSpan(s));
        }
        return v;
    }
    bool A(const Span& s) const
    {
        const std::vector<Span> v = Spans();
        return std::find(v.begin(), v.end(), s) != v.end();
    }
    bool ACode(int code) const
    {
        for (const Span& s : Spans())
            if (std::get<2>(s) == code) return true;
        return false;
    }

    Liste liste;
    std::list<LexieEssaiMot> lexies;  // stable addresses
};

// ---- Records ----

TEST_F(ExamenEssai, RecordsHorsBornesIgnores)
{
    AjouteSpan(&tas, &liste, 0, 2, 0);
    AjouteSpan(&tas, &liste, 0, 2, 332);
    AjouteSpan(&tas, &liste, 3, 3, 281);
    AjouteSpan(&tas, &liste, 4, 2, 281);
    AjouteSpan(&tas, &liste, 500, 512, 281);  // past token 511
    AjouteSpan(&tas, &liste, -1, 2, 281);
    AjouteSpan(nullptr, &liste, 0, 2, 281);
    AjouteSpan(&tas, nullptr, 0, 2, 281);
    EXPECT_TRUE(Spans().empty());
    AjouteSpan(&tas, &liste, 510, 511, 331);
    AjouteSpan(&tas, &liste, 0, 1, 1);
    EXPECT_EQ(Spans(), (std::vector<Span>{{510, 511, 331}, {0, 1, 1}}));
}

TEST_F(ExamenEssai, CodeLargeEnregistreAvec)
{
    AjouteSpan(&tas, &liste, 1, 3, 320);
    AjouteSpan(&tas, &liste, 4, 5, 304);
    AjouteSpan(&tas, &liste, 6, 7, 297);
    EXPECT_EQ(Spans(),
              (std::vector<Span>{{1, 3, 320}, {1, 3, 214}, {4, 5, 304}, {4, 5, 214}, {6, 7, 297}, {6, 7, 212}}));
}

// Semantic groups forbid overlapping spans of one code; other groups do not.
TEST_F(ExamenEssai, ChevauchementsDUnGroupeExclusif)
{
    AjouteSpan(&tas, &liste, 2, 5, 42);
    AjouteSpan(&tas, &liste, 4, 6, 42);  // overlaps: dropped
    AjouteSpan(&tas, &liste, 5, 6, 42);  // touches only
    AjouteSpan(&tas, &liste, 3, 4, 43);  // another code
    AjouteSpan(&tas, &liste, 2, 5, 281);
    AjouteSpan(&tas, &liste, 3, 4, 281);
    EXPECT_EQ(Spans(), (std::vector<Span>{{2, 5, 42}, {5, 6, 42}, {3, 4, 43}, {2, 5, 281}, {3, 4, 281}}));
}

// ---- Tables ----

TEST(ExamenTables, FonctionsEtCategories)
{
    struct Cas {
        uint16_t fonction, code;
    };
    for (const Cas& c :
         {Cas{270, 281}, Cas{272, 282}, Cas{74, 284}, Cas{78, 285}, Cas{28, 286}, Cas{61, 0}, Cas{278, 286},
          Cas{263, 287}, Cas{138, 288}, Cas{45, 290}, Cas{46, 291}, Cas{0, 0}, Cas{299, 0}, Cas{300, 0}, Cas{65535, 0}})
        EXPECT_EQ(DonneCodeFonctionExamen(c.fonction), c.code) << c.fonction;
    for (const Cas& c : {Cas{68, 218}, Cas{45, 219}, Cas{205, 227}, Cas{151, 228}, Cas{29, 231}, Cas{108, 239},
                         Cas{53, 247}, Cas{70, 260}, Cas{329, 261}, Cas{184, 267}, Cas{511, 271}, Cas{283, 275},
                         Cas{490, 278}, Cas{267, 279}, Cas{94, 6}, Cas{212, 13}, Cas{44, 65}, Cas{2, 0}, Cas{512, 0}})
        EXPECT_EQ(DonneCodeCategorieExamen(c.fonction), c.code) << c.fonction;
}

TEST(ExamenTables, CategoriesDesStatistiques)
{
    for (uint16_t c : {5, 6, 10, 12, 17, 35, 36, 45, 51, 53, 59, 70, 143}) EXPECT_EQ(DonneCodeCategorieStat(c), 0) << c;
    EXPECT_EQ(DonneCodeCategorieStat(68), 218);
    EXPECT_EQ(DonneCodeCategorieStat(151), 228);
    EXPECT_EQ(DonneCodeCategorieStat(29), 231);
}

TEST(ExamenTables, FiltresDeStyle)
{
    _Reglages r;
    for (uint16_t c : {187, 175, 176, 177, 178, 170}) EXPECT_TRUE(EstFiltreStyleActif(c, &r)) << c;
    r.filtresStyle[0] = 0;
    r.filtresStyle[5] = 0;
    EXPECT_FALSE(EstFiltreStyleActif(187, &r));
    EXPECT_FALSE(EstFiltreStyleActif(170, &r));
    EXPECT_TRUE(EstFiltreStyleActif(175, &r));
    EXPECT_TRUE(EstFiltreStyleActif(203, &r));
    EXPECT_FALSE(EstFiltreStyleActif(204, &r));
    EXPECT_TRUE(EstFiltreStyleActif(176));  // the defaults
}

TEST_F(ExamenEssai, ClassesDeMots)
{
    struct Cas {
        uint16_t categorie;
        int classe;
    };
    for (const Cas& c : {Cas{35, 5}, Cas{36, 5}, Cas{68, 1}, Cas{45, 2}, Cas{184, 6}, Cas{177, 6}, Cas{51, 3},
                         Cas{208, 3}, Cas{151, 4}, Cas{205, 4}, Cas{53, 0}})
        EXPECT_EQ(DonneClasseMotStat(Feuille(c.categorie, 0, 1)), c.classe) << c.categorie;
    EXPECT_EQ(DonneClasseMotStat(FeuilleDe(MotAvecTraits(45, 0, 1, {T(346)}))), 6);
}

// ---- The walk and the function labels ----

// A subject child covers itself up to its last right child that is not
// ignorable; the verb gets its tense.
TEST_F(ExamenEssai, SujetJusquAuDernierFilsSignificatif)
{
    MotExamen* v = Mx(151, 4, 5);
    v->modes = 1;
    v->temps = 1;
    // "le chat noir , dort": the comma (function 51, ignorable) is not counted.
    SArbre* sujet =
        Lie(Lie(Lie(Feuille(45, 1, 2), Feuille(53, 0, 1), 110), Feuille(51, 2, 3), 137), Feuille(184, 3, 4), 51);
    SArbre* r = Lie(FeuilleDe(v), sujet, 270);
    EvalueConditionsArbre(r, &tas, &liste);
    EXPECT_TRUE(A({0, 3, 281}));
    EXPECT_TRUE(A({2, 3, 288}));  // the adjective is an epithet
    EXPECT_TRUE(A({4, 5, 297}));
    EXPECT_TRUE(A({4, 5, 212}));
}

// A head word in state bit 1: no node codes, its children still labelled.
TEST_F(ExamenEssai, MotNoyauEtatBit1)
{
    MotExamen* v = Mx(151, 1, 2);
    v->modes = 1;
    v->temps = 1;
    v->MetsEtatBit1(true);
    SArbre* r = Lie(FeuilleDe(v), Feuille(45, 2, 3), 74);
    EvalueConditionsArbre(r, &tas, &liste);
    // The object: its function, then its own node codes (a common noun).
    EXPECT_EQ(Spans(), (std::vector<Span>{{2, 3, 284}, {2, 3, 219}}));
}

// ---- Tenses ----

TEST_F(ExamenEssai, FuturAnterieur)
{
    MotExamen* aux = Mx(206, 1, 2);
    aux->modes = 1;
    aux->temps = 4;  // "aura"
    MotExamen* pp = Mx(205, 2, 3);
    SArbre* n = Lie(FeuilleDe(pp), FeuilleDe(aux), 47);
    const typCadreNoeud cadre{nullptr, n, 0, 0};
    EXPECT_TRUE(MarqueTempsComposes(n, &cadre, &tas, &liste));
    // The broader code of 304 is the future statistic.
    EXPECT_EQ(Spans(), (std::vector<Span>{{2, 3, 316}, {1, 3, 304}, {1, 3, 214}}));
}

// The tense value of a verbal node: its word's tense, or its auxiliary's one
// step up (present 16, imperfect 32, future 64, simple past 128).
TEST_F(ExamenEssai, TempsDUnNoeudVerbal)
{
    MotExamen* v = Mx(151, 0, 1);
    v->temps = 2;
    EXPECT_EQ(FeuilleDe(v)->DonneTemps(), 2);
    for (auto [aux, compose] : {std::pair<int, int>{1, 16}, {2, 32}, {4, 64}, {8, 128}}) {
        MotExamen* a = Mx(206, 0, 1);
        a->temps = static_cast<uint16_t>(aux);
        EXPECT_EQ(Lie(FeuilleDe(Mx(205, 1, 2)), FeuilleDe(a), 47)->DonneTemps(), compose) << aux;
    }
}

// A passive form ("est mangé": mark 0x2, no second auxiliary) has the simple
// tense of its auxiliary, labelled on the auxiliary; the same form without
// the mark is a compound past.
TEST_F(ExamenEssai, FormePassiveAuTempsSimple)
{
    for (bool passif : {true, false}) {
        liste.Vide();
        MotExamen* aux = Mx(206, 1, 2);
        aux->modes = 1;
        aux->temps = 1;
        SArbre* n = Lie(FeuilleDe(Mx(205, 2, 3)), FeuilleDe(aux), 47);
        if (passif) n->MetsMarques(0x2);
        EXPECT_EQ(n->DonneTemps(), passif ? 1 : 16);
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        MarqueTempsComposes(n, &cadre, &tas, &liste);
        if (passif)
            EXPECT_EQ(Spans(), (std::vector<Span>{{2, 3, 316}, {1, 2, 297}, {1, 2, 212}}));
        else
            EXPECT_TRUE(A({1, 3, 302}));
    }
}

TEST_F(ExamenEssai, FuturProcheEtTempsComposes)
{
    struct Cas {
        int32_t lexie;
        uint16_t temps, modes;
        int code;
    };
    // "va partir" (lexeme 104 with a child of function 93).
    for (const Cas& c : {Cas{104, 1, 1, 320}, Cas{104, 2, 1, 321}, Cas{104, 4, 1, 299}, Cas{7, 1, 1, 297}}) {
        liste.Vide();
        MotExamen* v = Mx(151, 1, 2, c.lexie);
        v->modes = c.modes;
        v->temps = c.temps;
        SArbre* n = Lie(FeuilleDe(v), Feuille(424, 2, 3), 93);
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        MarqueTempsComposes(n, &cadre, &tas, &liste);
        EXPECT_TRUE(ACode(c.code)) << c.code;
        if (c.code == 320) {
            EXPECT_TRUE(A({1, 3, 320}));
            EXPECT_TRUE(A({1, 3, 214}));
        }
    }
    struct Compose {
        uint16_t temps, modes;
        int code;
    };
    for (const Compose& c :
         {Compose{1, 1, 302}, Compose{2, 1, 303}, Compose{2, 2, 311}, Compose{8, 1, 306}, Compose{1, 2, 310},
          Compose{1, 4, 305}, Compose{1, 16, 295}, Compose{1, 32, 318}, Compose{1, 8, 314}}) {
        liste.Vide();
        MotExamen* aux = Mx(206, 0, 1);
        aux->modes = c.modes;
        aux->temps = c.temps;
        SArbre* n = Lie(FeuilleDe(Mx(205, 1, 2)), FeuilleDe(aux), 47);
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        MarqueTempsComposes(n, &cadre, &tas, &liste);
        EXPECT_TRUE(A({0, 2, c.code})) << c.code;
    }
}

TEST_F(ExamenEssai, GenreDuMot)
{
    for (auto [genre, code] : {std::pair<int, int>{1, 325}, {2, 326}, {3, 0}}) {
        liste.Vide();
        MotExamen* m = Mx(45, 0, 1);
        m->genre = static_cast<uint16_t>(genre);
        SArbre* n = FeuilleDe(m);
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        MarqueGenre(n, &cadre, &tas, &liste);
        if (code == 0)
            EXPECT_TRUE(Spans().empty());
        else
            EXPECT_EQ(Spans(), (std::vector<Span>{{0, 1, code}}));
    }
    MotExamen* exclu = Mx(85, 0, 1);
    exclu->genre = 1;
    SArbre* n = FeuilleDe(exclu);
    const typCadreNoeud cadre{nullptr, n, 0, 0};
    liste.Vide();
    EXPECT_FALSE(MarqueGenre(n, &cadre, &tas, &liste));
}

// ---- Semantic weight ----

TEST(ExamenSemantique, NiveauxDesPoids)
{
    struct Cas {
        int poids, niveau;
    };
    for (const Cas& c : {Cas{0, 0}, Cas{45, 0}, Cas{46, 1}, Cas{64, 1}, Cas{65, 2}, Cas{96, 2}, Cas{97, 3}, Cas{109, 3},
                         Cas{110, 4}, Cas{128, 4}})
        EXPECT_EQ(NiveauPoidsSemantique(c.poids), c.niveau) << c.poids;
}

// Under negation ("pas un ... "): a positive word records a negative code
// and a negative word a positive one; the weight 128 gives the fifth code.
TEST_F(ExamenEssai, PolariteRenverseeSousNegation)
{
    struct Cas {
        uint16_t trait;
        bool negation;
        int code;
    };
    for (const Cas& c : {Cas{2390, false, 46}, Cas{2390, true, 51}, Cas{2389, false, 51}, Cas{2389, true, 46}}) {
        liste.Vide();
        SArbre* n = FeuilleDe(MotAvecTraits(45, 2, 3, {T(c.trait)}));
        if (c.negation) n = Lie(n, FeuilleDe(Mx(35, 1, 2, 1133)), 59);
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        EXPECT_TRUE(MarqueContenuSemantique(n, &cadre, &tas, &liste, true, nullptr, nullptr, nullptr, nullptr));
        // Under negation the span runs from the negating adverb (mode 14).
        EXPECT_EQ(Spans(), (std::vector<Span>{{c.negation ? 1 : 2, 3, c.code}})) << c.code;
    }
}

TEST_F(ExamenEssai, SemantiqueEnModeTest)
{
    SArbre* n = FeuilleDe(MotAvecTraits(45, 0, 1, {T(2390), T(2392)}));
    const typCadreNoeud cadre{nullptr, n, 0, 0};
    bool negatif = false, positif = false, fort = false, faible = false;
    EvalueContenuSemantique(n, &cadre, &negatif, &positif, &fort, &faible);
    EXPECT_TRUE(positif);
    EXPECT_TRUE(faible);
    EXPECT_FALSE(negatif);
    EXPECT_FALSE(fort);
    EXPECT_TRUE(Spans().empty());
}

// ---- Pragmatics ----

// A token already answered for how much (state 3) is not answered again by
// who and where; test mode records nothing and leaves the state.
TEST_F(ExamenEssai, EtatPragmatique)
{
    SArbre* n = Feuille(68, 2, 3);
    const typCadreNoeud cadre{nullptr, n, 0, 0};
    uint8_t etat[512] = {};
    EXPECT_TRUE(MarquePragmatique(n, &cadre, &tas, &liste, etat));
    EXPECT_EQ(Spans(), (std::vector<Span>{{2, 3, 17}}));
    EXPECT_EQ(etat[2], 5);

    liste.Vide();
    uint8_t dejaCompte[512] = {};
    dejaCompte[2] = 3;
    EXPECT_FALSE(MarquePragmatique(n, &cadre, &tas, &liste, dejaCompte));
    EXPECT_TRUE(Spans().empty());

    uint8_t vierge[512] = {};
    EXPECT_TRUE(MarquePragmatique(n, &cadre, nullptr, nullptr, vierge));
    for (uint8_t b : vierge) EXPECT_EQ(b, 0);
    EXPECT_TRUE(EstPragmatiqueOu(n, &cadre));
    EXPECT_FALSE(EstPragmatiqueQui(n, &cadre));
}

TEST_F(ExamenEssai, TokenCouvertParUnAutreCodeRienDuTout)
{
    SArbre* n = Feuille(68, 2, 3);
    const typCadreNoeud cadre{nullptr, n, 0, 0};
    uint8_t etat[512] = {};
    etat[2] = 5;
    EXPECT_FALSE(MarquePragmatique(n, &cadre, &tas, &liste, etat));
    EXPECT_TRUE(Spans().empty());
}

// ---- Installed tests ----

bool TestsFixes(TestExamen test, SArbre*, const typCadreNoeud*, SArbre*, int)
{
    return test == TestExamen::Passif || test == TestExamen::Locuteur;
}

// The start-up answers only the category test of the word indicators, every
// other test failing (engine/parse/coutures.table): these tests install
// their own.
class ExamenEssaiCoutureDEssai : public ExamenEssai {};

TEST_F(ExamenEssaiCoutureDEssai, TestsInstallesDonnentLeursCodes)
{
    SArbre* n = FeuilleDe(Mx(151, 0, 1));
    const typCadreNoeud cadre{nullptr, n, 0, 0};
    EXPECT_FALSE(MarquePropositions(n, &cadre, &tas, &liste));
    InstalleTestsExamen(TestsFixes);
    EXPECT_TRUE(MarquePropositions(n, &cadre, &tas, &liste));
    EXPECT_TRUE(MarqueLocuteursEtMots(n, &cadre, &tas, &liste));
    InstalleTestsExamen(nullptr);
    EXPECT_EQ(Spans(), (std::vector<Span>{{0, 1, 175}, {0, 1, 170}}));
}

TEST_F(ExamenEssai, PropositionNegativeEtParticipiale)
{
    SArbre* v = FeuilleDe(Mx(151, 0, 1));
    v->MetsMarques(0x100);
    const typCadreNoeud racine{nullptr, v, 0, 0};
    MarquePropositions(v, &racine, &tas, &liste);
    const typCadreNoeud sous{&racine, v, 206, 0};
    MarquePropositions(v, &sous, &tas, &liste);
    EXPECT_EQ(Spans(), (std::vector<Span>{{0, 1, 176}, {0, 1, 176}, {0, 1, 178}}));
}

}  // namespace

namespace {

// ---- Known lexemes, rare words, genders of numerals, contractions ----

// A known-lexeme table that gives some codes a lexeme number, for the life
// of a test (every code is unassigned again afterwards).
class TableConnuesEssai {
public:
    explicit TableConnuesEssai(std::initializer_list<std::pair<int, uint32_t>> codes)
    {
        std::vector<uint32_t> v(kNbLexiesConnues, 0);
        for (auto [code, numero] : codes) v[static_cast<size_t>(code)] = numero;
        EXPECT_TRUE(ChargeTableLexiesConnues(v));
    }
    ~TableConnuesEssai() { ChargeTableLexiesConnues(std::vector<uint32_t>(kNbLexiesConnues, 0)); }
};

// The taggers name lexemes by their known codes, resolved through the table
// of the lexicon in use: a dull verb is found by its code, not by its raw
// lexeme number.
TEST_F(ExamenEssai, LexiesParLeursCodesConnus)
{
    TableConnuesEssai table{{110, 5000}};
    struct Cas {
        int32_t numero;
        bool terne;
    };
    for (const Cas& c : {Cas{5000, true}, Cas{110, false}}) {
        liste.Vide();
        lexies.emplace_back(&tas, 151, std::vector<TraitLexie>{}, std::vector<SememeLexie>{}, c.numero);
        Mot* v = NouveauMot(tas, lexies.back(), "fait", 0, 0, 1);
        v->MetsCategorie(151);
        SArbre* n = FeuilleDe(v);
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        MarqueVerbeEtPhrase(n, &cadre, &tas, &liste);
        EXPECT_EQ(A({0, 1, 187}), c.terne) << c.numero;
    }
}

// The word indicators of a verb (the repetition statistics' search marks,
// 1024 and 2048): a child that fills a relation kind of the verb's set (its
// subject) leaves them on, like a child attached by a plain rule; a child
// attached through a record of a cooccurrence dictionary keeps them off.
TEST_F(ExamenEssai, IndicateursSelonLAttacheDuFils)
{
    const FonctionTestExamen avant = detail_tests_examen::gTests.load();
    InstalleTestsExamen([](TestExamen test, SArbre*, const typCadreNoeud*, SArbre*, int categorie) {
        return test == TestExamen::CategorieIndicateurs && categorie == 151;
    });
    struct Cas {
        uint16_t drapeaux;
        bool indicateurs;
    };
    for (const Cas& c : {Cas{0, true}, Cas{typFils::kParCooccurrence, true},
                         Cas{typFils::kParCooccurrence | typFils::kParCooccurrenceDuDico, false}}) {
        liste.Vide();
        MotExamen* v = Mx(151, 1, 2);
        SArbre* sujet = FeuilleDe(Mx(45, 0, 1));
        candidat.Reinitialise();
        candidat.categorie = 34;
        candidat.drapeauxEntree = c.drapeaux;
        SArbre* n = new (&tas) SArbre(FeuilleDe(v), sujet, 270, 0, false, false, false, false, &tas);
        candidat.drapeauxEntree = 0;
        ASSERT_EQ(n->DonneFilsDeFonction(270), sujet);
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        MarqueVerbeEtPhrase(n, &cadre, &tas, &liste);
        EXPECT_EQ(v->AIndicateurs(1024), c.indicateurs) << c.drapeaux;
        EXPECT_EQ(v->AIndicateurs(2048), c.indicateurs) << c.drapeaux;
    }
    // A word of a category the statistics do not follow gets none.
    MotExamen* p = Mx(53, 0, 1);
    SArbre* d = FeuilleDe(p);
    const typCadreNoeud cadre{nullptr, d, 0, 0};
    MarqueVerbeEtPhrase(d, &cadre, &tas, &liste);
    EXPECT_FALSE(p->AIndicateurs(1024));
    InstalleTestsExamen(avant);
}

// A lexeme record with a rarity class.
class LexieClassee : public LexieEssaiMot {
public:
    LexieClassee(Tas* tas, uint16_t categorie, int32_t classe, std::vector<TraitLexie> traits = {})
        : LexieEssaiMot(tas, categorie, std::move(traits)), maClasse(classe)
    {}
    int32_t DonneClasse() const override { return maClasse; }
    int32_t maClasse;
};

// Rare nouns by class: up to 19 code 66, up to 26 code 67, up to 30 code
// 68, rarer ones and common ones nothing; trait 346 keeps a word out.
TEST_F(ExamenEssai, MotsRaresParClasse)
{
    std::list<LexieClassee> classees;
    struct Cas {
        int32_t classe;
        std::vector<TraitLexie> traits;
        int code;
    };
    for (const Cas& c : {Cas{1, {}, 0}, Cas{2, {}, 66}, Cas{19, {}, 66}, Cas{20, {}, 67}, Cas{26, {}, 67},
                         Cas{27, {}, 68}, Cas{30, {}, 68}, Cas{31, {}, 0}, Cas{20, {T(346)}, 0}}) {
        liste.Vide();
        classees.emplace_back(&tas, 45, c.classe, c.traits);
        Mot* m = NouveauMot(tas, classees.back(), "mot", 0, 0, 1);
        m->MetsCategorie(45);
        SArbre* n = FeuilleDe(m);
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        MarqueLocuteursEtMots(n, &cadre, &tas, &liste);
        if (c.code == 0)
            EXPECT_TRUE(Spans().empty()) << c.classe;
        else
            EXPECT_EQ(Spans(), (std::vector<Span>{{0, 1, c.code}})) << c.classe;
    }
}

// Numeral groups (category class 583: categories 69 and 71) show no gender.
TEST_F(ExamenEssai, PasDeGenrePourLesNumeraux)
{
    for (auto [categorie, code] : {std::pair<int, int>{71, 0}, {69, 0}, {45, 325}, {51, 325}}) {
        liste.Vide();
        MotExamen* m = Mx(static_cast<uint16_t>(categorie), 0, 1);
        m->genre = 1;
        SArbre* n = FeuilleDe(m);
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        MarqueGenre(n, &cadre, &tas, &liste);
        EXPECT_EQ(ACode(325), code != 0) << categorie;
    }
}

// A contraction ("du", "au"): the preposition reading that carries the text,
// and its article, are contracted determiners.
TEST_F(ExamenEssai, DeterminantsContractes)
{
    struct Cas {
        uint16_t categorie;
        bool contracte;
        int code;
    };
    for (const Cas& c : {Cas{6, true, 248}, Cas{5, true, 248}, Cas{6, false, 261}, Cas{53, true, 248},
                         Cas{53, false, 247}, Cas{45, true, 219}}) {
        liste.Vide();
        MotExamen* m = Mx(c.categorie, 0, 1);
        m->MetsEtatBit0(c.contracte);
        SArbre* n = FeuilleDe(m);
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        MarqueGroupes(n, &cadre, &tas, &liste);
        EXPECT_EQ(Spans(), (std::vector<Span>{{0, 1, c.code}})) << c.categorie << " " << c.contracte;
    }
}

// Words without a rule of their own take the category table's word code; the
// table's pragmatic values (6, 10-14, 65) are no group codes.
TEST_F(ExamenEssai, CodesDesMotsParLaTable)
{
    struct Cas {
        uint16_t categorie;
        int code;
    };
    for (const Cas& c : {Cas{108, 239}, Cas{126, 245}, Cas{155, 263}, Cas{184, 267}, Cas{1, 265}, Cas{205, 227},
                         Cas{94, 0}, Cas{44, 0}, Cas{2, 0}}) {
        liste.Vide();
        SArbre* n = Feuille(c.categorie, 0, 1);
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        MarqueGroupes(n, &cadre, &tas, &liste);
        if (c.code == 0)
            EXPECT_TRUE(Spans().empty()) << c.categorie;
        else
            EXPECT_EQ(Spans(), (std::vector<Span>{{0, 1, c.code}})) << c.categorie;
    }
    // A word heading a determiner node is read as a determiner.
    Mot* m = MotAvecTraits(54, 0, 1, {T(1064)});
    SArbre* n = FeuilleDe(m);
    n->MetsCategorie(53);
    const typCadreNoeud cadre{nullptr, n, 0, 0};
    liste.Vide();
    MarqueGroupes(n, &cadre, &tas, &liste);
    EXPECT_TRUE(A({0, 1, 252}));
    // A noun heading a node of a "when" category: its word code only.
    SArbre* quand = Feuille(45, 0, 1);
    quand->MetsCategorie(90);
    const typCadreNoeud cq{nullptr, quand, 0, 0};
    liste.Vide();
    MarqueGroupes(quand, &cq, &tas, &liste);
    EXPECT_EQ(Spans(), (std::vector<Span>{{0, 1, 219}}));
}

// An indefinite determiner in a quantity group (category 405, or class 636
// as 407) is labelled from the group's child of function 227.
TEST_F(ExamenEssai, DeterminantDUnGroupeDeQuantite)
{
    for (auto [groupe, debut] : {std::pair<uint16_t, int>{405, 0}, {407, 0}, {45, 1}}) {
        liste.Vide();
        SArbre* det = Feuille(55, 1, 2);
        SArbre* p = Lie(Lie(Feuille(groupe, 2, 3), det, 110), Feuille(35, 0, 1), 227);
        const typCadreNoeud cp{nullptr, p, 0, 0};
        const typCadreNoeud cadre{&cp, det, 110, 0};
        MarqueGroupes(det, &cadre, &tas, &liste);
        EXPECT_EQ(Spans(), (std::vector<Span>{{debut, 2, 252}})) << groupe;
    }
}

// ---- Additional strong and weak cases of the semantic tagger ----

class SemantiqueEssai : public ExamenEssai {
protected:
    // The semantic codes recorded for node n in its frame.
    std::vector<Span> Semantique(SArbre* n, const typCadreNoeud& cadre)
    {
        liste.Vide();
        MarqueContenuSemantique(n, &cadre, &tas, &liste, true, nullptr, nullptr, nullptr, nullptr);
        std::vector<Span> v;
        for (const Span& s : Spans())
            if (std::get<2>(s) >= 42 && std::get<2>(s) <= 61) v.push_back(s);
        return v;
    }
};

// Words named for their strength record a strong code without weight traits:
// lexeme 931 anywhere, lexeme 806 under function 137, lexeme 984 qualified.
TEST_F(SemantiqueEssai, FortsParLexie)
{
    struct Cas {
        int32_t lexie;
        uint16_t fonction;
        bool fort;
    };
    for (const Cas& c : {Cas{931, 0, true}, Cas{806, 137, true}, Cas{806, 74, false}, Cas{7, 0, false}}) {
        SArbre* n = FeuilleDe(Mx(45, 2, 3, c.lexie));
        const typCadreNoeud racine{nullptr, Feuille(151, 0, 1), 0, 0};
        const typCadreNoeud cadre{&racine, n, c.fonction, 0};
        const std::vector<Span> v = Semantique(n, cadre);
        if (c.fort)
            EXPECT_EQ(v, (std::vector<Span>{{2, 3, 61}})) << c.lexie;
        else
            EXPECT_TRUE(v.empty()) << c.lexie;
    }
}

// A number word (trait 1419) is strong with a plural determiner, an
// introducer of lexeme 263 or a child of function 227, and not when it has a
// child of function 197.
TEST_F(SemantiqueEssai, FortsDesMotsDeNombre)
{
    struct Cas {
        uint16_t fonction;  // of the left child (0: none)
        bool avec197;
        bool fort;
    };
    for (const Cas& c : {Cas{227, false, true}, Cas{227, true, false}, Cas{0, false, false}}) {
        SArbre* n = FeuilleDe(MotAvecTraits(45, 2, 3, {T(1419)}));
        if (c.fonction != 0) n = Lie(n, Feuille(45, 1, 2), c.fonction);
        if (c.avec197) n = Lie(n, Feuille(35, 0, 1), 197);
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        const std::vector<Span> v = Semantique(n, cadre);
        EXPECT_EQ(v.size(), c.fort ? 1u : 0u) << c.fonction << " " << c.avec197;
        if (c.fort) {
            EXPECT_EQ(std::get<2>(v[0]), 61);
        }
    }
}

// A node with a right child of function 63 (and no lexeme 87 after it)
// records a strong code up to the head of a non-verbal grandparent.
TEST_F(SemantiqueEssai, FortJusquAuGrandParent)
{
    SArbre* n = Lie(FeuilleDe(Mx(51, 1, 2)), Feuille(45, 2, 3), 63);
    SArbre* g = Feuille(45, 4, 5);
    const typCadreNoeud cg{nullptr, g, 0, 0};
    const typCadreNoeud cp{&cg, Feuille(35, 3, 4), 137, 0};
    const typCadreNoeud cadre{&cp, n, 60, 0};
    EXPECT_EQ(Semantique(n, cadre), (std::vector<Span>{{1, 5, 61}}));
    // Under a verbal grandparent: the word alone.
    const typCadreNoeud cv{nullptr, Feuille(151, 4, 5), 0, 0};
    const typCadreNoeud cp2{&cv, Feuille(35, 3, 4), 137, 0};
    const typCadreNoeud cadre2{&cp2, n, 60, 0};
    EXPECT_EQ(Semantique(n, cadre2), (std::vector<Span>{{1, 2, 61}}));
}

// Weak words without weight traits: a vague word (trait 973) that is no
// adjective, lexeme 480 before lexeme 338, lexeme 507 under a noun, a node
// with a child 45 of lexeme 507 and a child 24.
TEST_F(SemantiqueEssai, FaiblesSansTraitDePoids)
{
    {
        SArbre* n = FeuilleDe(MotAvecTraits(45, 0, 1, {T(973)}));
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        EXPECT_EQ(Semantique(n, cadre), (std::vector<Span>{{0, 1, 56}}));
        SArbre* adjectif = FeuilleDe(MotAvecTraits(51, 0, 1, {T(973)}));
        const typCadreNoeud ca{nullptr, adjectif, 0, 0};
        EXPECT_TRUE(Semantique(adjectif, ca).empty());
    }
    {
        SArbre* n = Lie(FeuilleDe(Mx(45, 0, 1, 480)), FeuilleDe(Mx(45, 1, 2, 338)), 85);
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        const std::vector<Span> v = Semantique(n, cadre);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(std::get<2>(v[0]), 56);
    }
    {
        SArbre* n = FeuilleDe(Mx(51, 1, 2, 507));
        const typCadreNoeud racine{nullptr, Feuille(45, 0, 1), 0, 0};
        const typCadreNoeud sous{&racine, n, 138, 0};
        EXPECT_EQ(Semantique(n, sous), (std::vector<Span>{{1, 2, 56}}));
        const typCadreNoeud sousVerbe{nullptr, Feuille(151, 0, 1), 0, 0};
        const typCadreNoeud autre{&sousVerbe, n, 138, 0};
        EXPECT_TRUE(Semantique(n, autre).empty());
    }
    {
        // Mode 9: from the child of function 24 to the head of the child of
        // function 45.
        SArbre* n = Lie(Lie(Feuille(45, 0, 1), Feuille(35, 1, 2), 24), FeuilleDe(Mx(51, 2, 3, 507)), 45);
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        EXPECT_EQ(Semantique(n, cadre), (std::vector<Span>{{1, 3, 56}}));
    }
}

// The determiner test of the weak and how-much tests: the determiner child
// has trait 1066 and is not of node category 255.
TEST_F(ExamenEssai, DeterminantDefiniHorsPartitif)
{
    struct Cas {
        uint16_t categorie;
        bool trait1066;
        bool attendu;
    };
    for (const Cas& c : {Cas{53, true, true}, Cas{53, false, false}, Cas{255, true, false}}) {
        std::vector<TraitLexie> traits;
        if (c.trait1066) traits.push_back(T(1066));
        SArbre* n = Lie(Feuille(45, 1, 2), FeuilleDe(MotAvecTraits(c.categorie, 0, 1, traits)), 110);
        EXPECT_EQ(DeterminantATrait1066HorsCategorieArbre255(n), c.attendu) << c.categorie << " " << c.trait1066;
    }
    EXPECT_FALSE(DeterminantATrait1066HorsCategorieArbre255(Feuille(45, 0, 1)));
}

// A weak comparative word (category 36) under a parent is no weak word after
// a definite determiner.
TEST_F(SemantiqueEssai, FaibleComparatifApresDeterminantDefini)
{
    for (bool defini : {false, true}) {
        SArbre* n = FeuilleDe(MotAvecTraits(36, 1, 2, {T(2392)}));
        if (defini) n = Lie(n, FeuilleDe(MotAvecTraits(53, 0, 1, {T(1066)})), 110);
        const typCadreNoeud racine{nullptr, Feuille(51, 2, 3), 0, 0};
        const typCadreNoeud cadre{&racine, n, 18, 0};
        EXPECT_EQ(Semantique(n, cadre).empty(), defini) << defini;
    }
}

// ---- How much ----

class QuantiteEssai : public ExamenEssai {
protected:
    // The how-much answer for node n in its frame, and its spans.
    bool Quantite(SArbre* n, const typCadreNoeud& cadre)
    {
        liste.Vide();
        bool o = false;
        return MarqueQuantite(&cadre, n->DonneNoyau(), &tas, &liste, true, &o);
    }
};

// A weak noun counts as a quantity only in the listed cases: before a group
// (function 85, category 405) when it is a weak word of trait 1271, under
// function 74 of a parent with a child of category 146, or for the quantity
// lexemes (871, 1007, 480) with a left child of function 138.
TEST_F(QuantiteEssai, NomsFaibles)
{
    TableConnuesEssai table{{871, 6000}};
    {
        SArbre* n = FeuilleDe(MotAvecTraits(45, 0, 1, {T(2392)}));
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        EXPECT_FALSE(Quantite(n, cadre));
        EXPECT_TRUE(Spans().empty());
    }
    {
        SArbre* n = Lie(FeuilleDe(MotAvecTraits(45, 0, 1, {T(2392), T(1271)})), Feuille(405, 1, 3), 85);
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        EXPECT_TRUE(Quantite(n, cadre));
        EXPECT_TRUE(ACode(9));
    }
    {
        SArbre* n = FeuilleDe(MotAvecTraits(45, 2, 3, {T(2392)}));
        SArbre* p = Lie(Feuille(151, 0, 1), Feuille(146, 1, 2), 77);
        const typCadreNoeud cp{nullptr, p, 0, 0};
        const typCadreNoeud cadre{&cp, n, 74, 0};
        EXPECT_TRUE(Quantite(n, cadre));
        EXPECT_TRUE(ACode(9));
        const typCadreNoeud autre{&cp, n, 76, 0};
        EXPECT_FALSE(Quantite(n, autre));
    }
    for (int32_t numero : {6000, 871}) {
        SArbre* n = Lie(FeuilleDe(MotAvecTraits(45, 1, 2, {T(2392)}, "mot", numero)), Feuille(51, 0, 1), 138);
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        EXPECT_EQ(Quantite(n, cadre), numero == 6000) << numero;
    }
}

// Numbers: a bare number at the root is no quantity; under a noun it counts
// (code 8 up to its end); a range of numbers ("12-15") is code 9.
TEST_F(QuantiteEssai, Nombres)
{
    {
        SArbre* n = FeuilleDe(MotAvecTraits(71, 0, 1, {T(1166)}, "12"));
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        EXPECT_FALSE(Quantite(n, cadre));
    }
    const typCadreNoeud cp{nullptr, Feuille(45, 1, 2), 0, 0};
    {
        SArbre* n = FeuilleDe(MotAvecTraits(71, 0, 1, {T(1166)}, "12"));
        const typCadreNoeud cadre{&cp, n, 138, 0};
        EXPECT_TRUE(Quantite(n, cadre));
        EXPECT_EQ(Spans(), (std::vector<Span>{{0, 1, 8}}));
    }
    {
        SArbre* n = FeuilleDe(MotAvecTraits(71, 0, 1, {T(1166)}, "12-15"));
        const typCadreNoeud cadre{&cp, n, 138, 0};
        EXPECT_TRUE(Quantite(n, cadre));
        EXPECT_EQ(Spans(), (std::vector<Span>{{0, 1, 9}}));
    }
}

// ---- The lighter word walk ----

// The semantic answers of every node of a subtree are gathered; a head word
// in state bit 1 is passed over.
TEST_F(ExamenEssai, EvalueConditionsMotsRassembleLesReponses)
{
    Mot* positif = MotAvecTraits(45, 1, 2, {T(2390)});
    SArbre* r = Lie(FeuilleDe(Mx(151, 0, 1)), FeuilleDe(positif), 74);
    ValeursSemantiques v;
    EvalueConditionsMots(r, nullptr, &v);
    EXPECT_TRUE(v.positif);
    EXPECT_FALSE(v.negatif);
    EXPECT_FALSE(v.fort);
    EXPECT_TRUE(Spans().empty());

    positif->MetsEtatBit1(true);
    ValeursSemantiques sans;
    EvalueConditionsMots(r, nullptr, &sans);
    EXPECT_FALSE(sans.positif);
    EvalueConditionsMots(r, nullptr, nullptr);  // no record: nothing
}

}  // namespace
