#include "engine/lexicon/ConstructeurLectures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/bytes/CAutomateDet.h"
#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/CoutTerminaison.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/EcrivainLexique.h"
#include "engine/lexicon/LexieUVerbe.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "engine/lexicon/TablesParadigmes.h"
#include "engine/lexicon/Terminaisons.h"
#include "engine/lexicon/TrieTerminaisons.h"
#include "engine/lexicon/TrieU.h"
#include "tests/engine/lexicon/AnalexLectures.h"
#include "tests/engine/lexicon/LexiqueEssai.h"

namespace {

using essai_lexique::AnalexLectures;
using essai_lexique::InstalleLexique;
using essai_lexique::LectureEnregistree;
using essai_lexique::NouvelEcrivain;

// Inflection words of the fixtures. First table: a masculine noun with a
// plural in s (model 21, kind 2). Second table: a referring form's own word
// with bit 0x80 (refused), and one without flags.
constexpr uint32_t kMotNom = 21 << 4 | 2;
constexpr uint32_t kMotRefuse = 0x80;
constexpr uint32_t kMotSimple = 0x00;

EcrivainLexique Ecrivain()
{
    EcrivainLexique e = NouvelEcrivain();
    std::vector<uint32_t> t1(192, kMotNom), t2(64, kMotSimple);
    t2[0] = kMotRefuse;
    e.MetsTablesFlexion(t1, t2);
    return e;
}

SuiteBits Invariable(int categorie)
{
    return SuiteBits().Categorie(categorie, 0, false).CodeTrait(0);
}

SuiteBits Nom()
{
    // The first word (index 0), no second word, no 8-bit value, no trait.
    return SuiteBits().Categorie(45, 0, false).Code(4, 0).Bit(false).Bit(false).CodeTrait(0);
}

SuiteBits Verbe(int modele)
{
    // Flags 3, the model given in 10 bits, an empty chain of stems.
    return SuiteBits()
        .Categorie(151, 0, false)
        .DescripteurVerbe(3, 0, 0)
        .Bits(static_cast<uint32_t>(modele), 10)
        .Bit(false)
        .CodeTrait(0);
}

// A lexicon installed for one test, with its analyser and open Dico.
struct Lexique {
    AnalexLectures analex;
    Dico dico{&analex};
    explicit Lexique(const EcrivainLexique& e)
    {
        InstalleLexique(e);
        analex.monDico = &dico;
        dico.Ouvre(Dico::kRacineDesTables);
        EXPECT_TRUE(dico.EstOuvert());
    }
    ~Lexique() { LibereDonneesLexique(); }
    const std::vector<LectureEnregistree>& Cherche(const std::string& forme, bool tolerant = false)
    {
        analex.Vide();
        dico.ChercheForme(forme.data(), forme.data() + forme.size(), tolerant, true, false, -1);
        return analex.mesLectures;
    }
};

// The automaton of a pattern (kept alive with its compiler).
struct Motif {
    CAutomateDet compilateur;
    std::unique_ptr<AutomateDeterministe> automate;
    explicit Motif(const char* texte)
    {
        char expression[CAutomateDet::kTailleMaxTraduction + 1];
        compilateur.TraduisMotif(texte, false, expression, sizeof expression, false, false, false);
        automate = compilateur.Compile(expression);
    }
};

// The order of use of four slots kept in a byte against the slots moved
// themselves (the one asked last first, std::rotate): every order and rank
// exhaustively, then runs of asks and new keys.
TEST(OrdreUsageQuatre, CommeLesCasesDeplacees)
{
    std::array<std::size_t, 4> p = {0, 1, 2, 3};
    int ordres = 0;
    do {
        uint8_t ordre = 0;
        for (std::size_t r = 0; r < 4; ++r) ordre = static_cast<uint8_t>(ordre | p[r] << (2 * r));
        for (std::size_t r = 0; r < 4; ++r) EXPECT_EQ(VoieUsageQuatre(ordre, r), p[r]);
        for (std::size_t rang = 0; rang < 4; ++rang) {
            std::array<std::size_t, 4> deplacees = p;
            std::rotate(deplacees.begin(), deplacees.begin() + static_cast<std::ptrdiff_t>(rang),
                        deplacees.begin() + static_cast<std::ptrdiff_t>(rang) + 1);
            const uint8_t apres = OrdreUsageQuatre(ordre, rang);
            for (std::size_t r = 0; r < 4; ++r) EXPECT_EQ(VoieUsageQuatre(apres, r), deplacees[r]) << int{ordre};
        }
        ++ordres;
    } while (std::next_permutation(p.begin(), p.end()));
    EXPECT_EQ(ordres, 24);
    for (std::size_t r = 0; r < 4; ++r) EXPECT_EQ(VoieUsageQuatre(kOrdreUsageQuatreInitial, r), r);

    // Keys asked at random among six: a key kept is found, else it takes
    // the place of the one asked longest ago.
    std::mt19937 alea(7);
    for (int essai = 0; essai < 200; ++essai) {
        std::array<int, 4> deplacees = {-1, -1, -1, -1};
        std::array<int, 4> cases = {-1, -1, -1, -1};
        uint8_t ordre = kOrdreUsageQuatreInitial;
        for (int pas = 0; pas < 100; ++pas) {
            const int cle = static_cast<int>(alea() % 6);
            const auto v = std::find(deplacees.begin(), deplacees.end(), cle);
            const bool trouvee = v != deplacees.end();
            if (trouvee)
                std::rotate(deplacees.begin(), v, v + 1);
            else {
                std::rotate(deplacees.begin(), deplacees.end() - 1, deplacees.end());
                deplacees[0] = cle;
            }
            std::size_t rang = 0;
            while (rang < 4 && cases[VoieUsageQuatre(ordre, rang)] != cle) ++rang;
            ASSERT_EQ(rang < 4, trouvee);
            if (rang == 4) {
                rang = 3;
                cases[VoieUsageQuatre(ordre, rang)] = cle;
            }
            ordre = OrdreUsageQuatre(ordre, rang);
            for (std::size_t r = 0; r < 4; ++r) ASSERT_EQ(cases[VoieUsageQuatre(ordre, r)], deplacees[r]);
        }
    }
}

TEST(ConstructeurLectures, ChoisisProchesCommeLeParcoursDesCouts)
{
    // Against the walk that appends the index of every cost from 1 to the
    // largest: random costs from -2 to 8 (some lists all kept, some none),
    // every length to 118.
    std::mt19937 hasard(3);
    for (int essai = 0; essai < 2000; ++essai) {
        std::array<int8_t, 118> couts{};
        const int bas = essai % 3 == 0 ? 1 : -2;
        const int haut = essai % 5 == 0 ? kCoutTerminaisonMax : 8;
        for (int8_t& c : couts) c = static_cast<int8_t>(std::uniform_int_distribution<int>(bas, haut)(hasard));
        if (essai % 7 == 0) couts.fill(static_cast<int8_t>(kCoutTerminaisonMax + 1));
        const int n = essai % 119;
        std::vector<int> attendus;
        for (int i = 0; i < n; ++i)
            if (couts[static_cast<std::size_t>(i)] > 0 && couts[static_cast<std::size_t>(i)] <= kCoutTerminaisonMax)
                attendus.push_back(i);
        const ConstructeurLectures::Proches proches = ConstructeurLectures::ChoisisProches(couts.data(), n);
        std::vector<int> lus;
        for (int i = 0; i < 128; ++i)
            if (proches.Contient(i)) lus.push_back(i);
        ASSERT_EQ(lus, attendus) << essai;
    }
}

TEST(ConstructeurLectures, LesCoutsGardesSontCeuxDesTerminaisons)
{
    // The costs kept against the cost of each ending itself (above the
    // largest, only known to be above it) and the endings proposed against
    // the costs from 1 to the largest: typed endings drawn from a few
    // letters (they come back, many share a slot, and the stems of one word
    // end with many bytes before the same one), lengths 0 to 18 (past the
    // longest compared), both lists.
    Dico dico(nullptr);
    ConstructeurLectures constructeur(dico);
    const char* const marques[3] = {"", "s", "x"};
    std::vector<std::string> nominales;
    for (int g = 0; g <= kNbTerminaisonsNominales; ++g)
        for (const char* m : marques) nominales.push_back(std::string(kTerminaisonsNominales[g]) + m);
    std::vector<std::string> verbales;
    for (int i = 0; i < kNbTerminaisonsVerbales; ++i)
        verbales.emplace_back(kNomsTerminaisonsVerbales[i],
                              strnlen(kNomsTerminaisonsVerbales[i], kTailleTerminaisonVerbale));
    const auto ancien = gTerminaisonsVerbales;
    gTerminaisonsVerbales = kNomsTerminaisonsVerbales;
    std::mt19937 hasard(13);
    const char lettres[] = {'e', 's', 'n', 't', 'o', 'r', 'a', 'i', 'x', 'z', '\x8E', '\x8F'};
    int proposees = 0;
    for (int essai = 0; essai < 6000; ++essai) {
        const bool verbes = essai % 2 == 1;
        char tape[20];
        const int n = essai % 97 == 0 ? 17 + essai % 2 : std::uniform_int_distribution<int>(0, 5)(hasard);
        for (int i = 0; i < n; ++i) tape[i] = lettres[std::uniform_int_distribution<int>(0, 11)(hasard)];
        const char avant = lettres[std::uniform_int_distribution<int>(0, 11)(hasard)];
        const ConstructeurLectures::CaseCouts& gardes = constructeur.DonneCoutsTerminaisons(verbes, tape, n, avant);
        const std::vector<std::string>& noms = verbes ? verbales : nominales;
        for (int i = 0; i < static_cast<int>(noms.size()); ++i) {
            const std::string& t = noms[static_cast<std::size_t>(i)];
            const int cout = std::min(CoutTerminaison(tape, n, t.data(), static_cast<int>(t.size()), avant),
                                      kCoutTerminaisonMax + 1);
            ASSERT_EQ(std::min(gardes.Cout(i), kCoutTerminaisonMax + 1), cout)
                << essai << " " << std::string(tape, static_cast<std::size_t>(n)) << " " << t;
            ASSERT_EQ(gardes.proches.Contient(i), cout > 0 && cout <= kCoutTerminaisonMax) << essai << " " << t;
            proposees += cout > 0 && cout <= kCoutTerminaisonMax ? 1 : 0;
        }
        for (int i = static_cast<int>(noms.size()); i < 128; ++i) ASSERT_FALSE(gardes.proches.Contient(i));
    }
    gTerminaisonsVerbales = ancien;
    EXPECT_GT(proposees, 1000);
}

TEST(ConstructeurLectures, CoutEnECommeCoutTerminaison)
{
    // The kept costs against the cost itself: typed endings drawn from a few
    // letters (they come back, and many share a slot), every byte before
    // them, lengths 0 to 18 (past the longest compared).
    Dico dico(nullptr);
    ConstructeurLectures constructeur(dico);
    std::mt19937 hasard(11);
    const char lettres[] = {'e', 's', 'n', 't', 'o', 'r', 'a', 'z', '\x8E', '\x8F'};
    for (int essai = 0; essai < 20000; ++essai) {
        char tape[20];
        const int n = essai % 50 == 0 ? 17 + essai % 2 : std::uniform_int_distribution<int>(0, 5)(hasard);
        for (int i = 0; i < n; ++i) tape[i] = lettres[std::uniform_int_distribution<int>(0, 9)(hasard)];
        const char avant = lettres[std::uniform_int_distribution<int>(0, 9)(hasard)];
        ASSERT_EQ(constructeur.CoutEnE(tape, n, avant), CoutTerminaison(tape, n, "e", 1, avant))
            << essai << " " << std::string(tape, static_cast<std::size_t>(n));
    }
}

bool MemeTete(const ConstructeurLectures::TeteEntree& a, const ConstructeurLectures::TeteEntree& b)
{
    return a.categorie == b.categorie && a.valeur == b.valeur && a.drapeau == b.drapeau &&
           a.apresCategorie == b.apresCategorie && a.flechieLue == b.flechieLue && a.mot == b.mot && a.mot2 == b.mot2 &&
           a.aMot2 == b.aMot2 && a.valeur8 == b.valeur8 && a.positionDonnees == b.positionDonnees;
}

TEST(ConstructeurLectures, LaTeteGardeeEstCelleQuiEstLue)
{
    // The heads kept against the heads read anew (a builder of its own for
    // each position): random positions of the level, entries or not, asked
    // again and again in random order (many share a slot); then the same
    // builder over another lexicon opened by its dictionary.
    const auto lexique = [](int graine) {
        EcrivainLexique e = Ecrivain();
        for (int i = 0; i < 300; ++i) {
            const std::string f = (graine == 0 ? "m" : "zq") + std::to_string(i * 7 + graine);
            if ((i + graine) % 3 == 0)
                e.AjouteLexeme(f, Nom());
            else if ((i + graine) % 3 == 1)
                e.AjouteLexeme(f, Invariable(1 + (i + graine) % 30));
            else
                e.AjouteLexeme(f, Verbe(28 + graine));
        }
        std::string erreur;
        EXPECT_TRUE(e.Termine(&erreur)) << erreur;
        return e;
    };
    const EcrivainLexique premier = lexique(0);
    Lexique l(premier);
    ConstructeurLectures garde(l.dico);
    std::mt19937 hasard(5);
    std::vector<int> positions;
    std::vector<ConstructeurLectures::TeteEntree> premieres;
    int modelesLus = 0;
    for (int tour = 0; tour < 2; ++tour) {
        if (tour == 1) {
            LibereDonneesLexique();
            InstalleLexique(lexique(1));
            l.dico.Ouvre(Dico::kRacineDesTables);
            ASSERT_TRUE(l.dico.EstOuvert());
        }
        const NiveauDeTRIE& niveau = l.dico.DonneNiveau1();
        const int taille = static_cast<int>(niveau.DonneTailleBits());
        ASSERT_GT(taille, 0);
        // The second lexicon is asked at the first one's positions too.
        std::vector<int> anciennes;
        anciennes.swap(positions);
        std::vector<ConstructeurLectures::TeteEntree> attendues;
        int lisibles = 0;
        for (int i = 0; i < 500; ++i) {
            const int position = static_cast<std::size_t>(i) < anciennes.size() && anciennes[i] < taille
                                     ? anciennes[static_cast<std::size_t>(i)]
                                     : std::uniform_int_distribution<int>(0, taille - 1)(hasard);
            ConstructeurLectures neuf(l.dico);
            positions.push_back(position);
            attendues.push_back(neuf.DonneTeteEntree(niveau, position));
            // The category is the level's own reading of it.
            int p = position;
            int valeur = 0;
            bool drapeau = false;
            const int categorie = niveau.LisCategorie(&p, &valeur, &drapeau);
            ASSERT_EQ(attendues.back().categorie, categorie);
            if (categorie >= 0) {
                ++lisibles;
                EXPECT_EQ(attendues.back().apresCategorie, p);
                EXPECT_EQ(attendues.back().valeur, valeur);
                EXPECT_EQ(attendues.back().drapeau, drapeau);
            }
        }
        EXPECT_GT(lisibles, 0);
        if (tour == 1) {
            // The second lexicon reads otherwise at many of the first one's
            // positions: a head kept from the first would be seen.
            int autres = 0;
            for (std::size_t i = 0; i < anciennes.size() && i < attendues.size(); ++i)
                if (positions[i] == anciennes[i] && !MemeTete(attendues[i], premieres[i])) ++autres;
            EXPECT_GT(autres, 20);
        }
        if (tour == 0) premieres = attendues;
        for (int essai = 0; essai < 20000; ++essai) {
            const auto i = static_cast<std::size_t>(
                std::uniform_int_distribution<int>(0, static_cast<int>(positions.size()) - 1)(hasard));
            ASSERT_TRUE(MemeTete(garde.DonneTeteEntree(niveau, positions[i]), attendues[i]))
                << tour << " " << positions[i];
            // The verb descriptors the same way, against the reading itself.
            const ConstructeurLectures::ModeleLu& lu = garde.DonneModeleVerbe(niveau, positions[i]);
            const ConstructeurLectures::ModeleLu attendu = ConstructeurLectures::LisModeleVerbe(niveau, positions[i]);
            ASSERT_EQ(lu.lu, attendu.lu) << tour << " " << positions[i];
            ASSERT_EQ(lu.drapeaux, attendu.drapeaux);
            ASSERT_EQ(lu.index, attendu.index);
            ASSERT_EQ(lu.ensemble, attendu.ensemble);
            ASSERT_EQ(lu.modele, attendu.modele);
            if (tour == 0) modelesLus += lu.lu ? 1 : 0;
        }
    }
    EXPECT_GT(modelesLus, 0);
}

TEST(ConstructeurLectures, SymboleSuiviDUnS)
{
    EcrivainLexique e = Ecrivain();
    const int euro = e.AjouteLexeme("€"_mr, Invariable(31));
    e.AjouteLexeme("km", Invariable(1));
    std::string erreur;
    ASSERT_TRUE(e.Termine(&erreur)) << erreur;
    Lexique l(e);
    // The symbol and the symbol with its plural "s": the second is marked.
    const auto& lectures = l.Cherche("€s"_mr);
    ASSERT_EQ(lectures.size(), 2u);
    EXPECT_EQ(lectures[0].noLexie, e.DonnePosition(euro));
    EXPECT_EQ(lectures[0].categorie, 31);
    EXPECT_EQ(lectures[0].longueur, 1);
    EXPECT_FALSE(lectures[0].explication);
    EXPECT_EQ(lectures[1].longueur, 2);
    EXPECT_EQ(lectures[1].forme, "€s"_mr);
    EXPECT_TRUE(lectures[1].explication);
    // Followed by "ss", or by a letter after the "s": only the symbol.
    EXPECT_EQ(l.Cherche("€ss"_mr).size(), 1u);
    EXPECT_EQ(l.Cherche("€sa"_mr).size(), 1u);
    // A category without the plural rule: "km" then "s" is no cut.
    EXPECT_TRUE(l.Cherche("kms").empty());
    EXPECT_EQ(l.Cherche("km").size(), 1u);
}

TEST(ConstructeurLectures, FormesFlechiesEtRenvois)
{
    EcrivainLexique e = Ecrivain();
    const int chat = e.AjouteLexeme("chat", Nom());
    // Forms referring to it: one whose own word has bit 0x80, one plain.
    e.AjouteForme("chatx", chat, SuiteBits().Code(5, 0).Bit(false).Bit(false));
    e.AjouteForme("chaty", chat, SuiteBits().Code(5, 1).Bit(true).Bit(false));
    std::string erreur;
    ASSERT_TRUE(e.Termine(&erreur)) << erreur;
    Lexique l(e);
    // The stem and its endings: gender 1 (masculine), number 1 or 2.
    const auto& singulier = l.Cherche("chat");
    ASSERT_EQ(singulier.size(), 1u);
    EXPECT_EQ(singulier[0].noLexie, e.DonnePosition(chat));
    EXPECT_EQ(singulier[0].categorie, 45);
    EXPECT_EQ(singulier[0].classeFlexion, 1 * 4 + 1);
    ASSERT_NE(singulier[0].lexie, nullptr);
    EXPECT_EQ(singulier[0].lexie->DonneNoLexie(), e.DonneNoLexie(chat));
    const auto& pluriel = l.Cherche("chats");
    ASSERT_EQ(pluriel.size(), 1u);
    EXPECT_EQ(pluriel[0].classeFlexion, 1 * 4 + 2);
    EXPECT_EQ(pluriel[0].longueur, 5);
    EXPECT_TRUE(l.Cherche("chatq").empty());
    // A kind-1 form whose word has bit 0x80 gives nothing; the plain one
    // gives its lexeme, with the marks it carries.
    EXPECT_TRUE(l.Cherche("chatx").empty());
    const auto& renvoi = l.Cherche("chaty");
    ASSERT_EQ(renvoi.size(), 1u);
    EXPECT_EQ(renvoi[0].noLexie, e.DonnePosition(chat));
    EXPECT_EQ(renvoi[0].marques[0], 1);
    // A form holding 0xFF is never looked up.
    EXPECT_TRUE(l.Cherche("chat\xFF").empty());
}

TEST(ConstructeurLectures, LaCinqCentUniemeCorrespondanceEstCompteeSansLecture)
{
    EcrivainLexique e = Ecrivain();
    for (int i = 0; i < 501; ++i) {
        char forme[8];
        std::snprintf(forme, sizeof forme, "m%03d", i);
        e.AjouteLexeme(forme, Invariable(1));
    }
    e.AjouteLexeme("n000", Invariable(1));
    std::string erreur;
    ASSERT_TRUE(e.Termine(&erreur)) << erreur;
    Lexique l(e);
    Motif m("m*");
    ASSERT_NE(m.automate, nullptr);
    l.dico.ChercheMotif(m.compilateur, *m.automate, true, false);
    EXPECT_EQ(l.analex.mesLectures.size(), 500u);
    EXPECT_EQ(l.analex.Etat().nbLecturesMotif, 500);
    EXPECT_EQ(l.analex.Etat().nbCorrespondances, 501);
    EXPECT_EQ(l.analex.mesLectures.front().forme, "m000");
    // A pattern that only one word matches.
    l.analex.Vide();
    Motif n("n*");
    l.dico.ChercheMotif(n.compilateur, *n.automate, true, false);
    ASSERT_EQ(l.analex.mesLectures.size(), 1u);
    EXPECT_EQ(l.analex.mesLectures[0].forme, "n000");
    EXPECT_EQ(l.analex.Etat().nbCorrespondances, 1);
}

TEST(ConstructeurLectures, LaCinqMillUniemeCorrespondanceArreteLaRecherche)
{
    EcrivainLexique e = Ecrivain();
    for (int i = 0; i < 5010; ++i) {
        char forme[8];
        std::snprintf(forme, sizeof forme, "p%04d", i);
        e.AjouteLexeme(forme, Invariable(1));
    }
    std::string erreur;
    ASSERT_TRUE(e.Termine(&erreur)) << erreur;
    Lexique l(e);
    Motif m("p*");
    l.dico.ChercheMotif(m.compilateur, *m.automate, true, false);
    // The walk stops once more than 5,000 matches are counted; the 500
    // readings built stay.
    EXPECT_EQ(l.analex.mesLectures.size(), 500u);
    EXPECT_EQ(l.analex.Etat().nbCorrespondances, 5001);
}

TEST(ConstructeurLectures, VoilaGardeSaLectureSousLaRestriction)
{
    // Models of our own: 30 "voilà" with the empty ending (class 41) as an
    // indicative present; 31 "parl" + "e" (class 16) the same; 32 "aim" +
    // "er" (class 74) as the infinitive.
    TablesParadigmes t;
    const int indicatif = t.AjouteEnsemble({0});
    const int infinitif = t.AjouteEnsemble({42});
    t.DefinisModele(30, {{41, static_cast<uint8_t>(indicatif)}});
    t.DefinisModele(31, {{16, static_cast<uint8_t>(indicatif)}});
    t.DefinisModele(32, {{74, static_cast<uint8_t>(infinitif)}});
    EcrivainLexique e = Ecrivain();
    e.AjouteLexeme("voilà"_mr, Verbe(30));
    e.AjouteLexeme("parl", Verbe(31));
    e.AjouteLexeme("aim", Verbe(32));
    std::string erreur;
    ASSERT_TRUE(e.Termine(&erreur)) << erreur;
    Lexique l(e);
    l.dico.DonneConstructeur().MetsTablesParadigmes(&t);
    Motif m("*");
    auto formes = [&] {
        std::vector<std::string> v;
        for (const auto& x : l.analex.mesLectures) v.push_back(x.forme);
        return v;
    };
    // Without the restriction every form the models give.
    l.dico.ChercheMotif(m.compilateur, *m.automate, true, false);
    EXPECT_EQ(formes(), (std::vector<std::string>{"aimer", "parle", "voilà"_mr}));
    // With it, the infinitive and the presentative stay.
    l.analex.Vide();
    l.analex.Etat().restrictionMotif = true;
    l.dico.ChercheMotif(m.compilateur, *m.automate, true, false);
    EXPECT_EQ(formes(), (std::vector<std::string>{"aimer", "voilà"_mr}));
    for (const auto& x : l.analex.mesLectures) EXPECT_TRUE(x.verbe);
    // The walk reads the verbs too: the stem and the ending of the text.
    l.analex.Etat().restrictionMotif = false;
    const auto& lectures = l.Cherche("parle");
    ASSERT_EQ(lectures.size(), 1u);
    EXPECT_EQ(lectures[0].modele, 31);
    EXPECT_EQ(lectures[0].classeTerminaison, 16);
    EXPECT_TRUE(l.Cherche("parlez").empty());
    l.dico.DonneConstructeur().MetsTablesParadigmes(nullptr);
}

TEST(ConstructeurLectures, UnOnziemeEtatRemplaceLaDixiemeEntreeDuCache)
{
    // Eleven noun stems "a", "ab", ... "abcdefghijk": under the pattern
    // "abcdefghijkl*" each ends at its own automaton state.
    EcrivainLexique e = Ecrivain();
    const std::string lettres = "abcdefghijk";
    for (std::size_t n = 1; n <= lettres.size(); ++n) e.AjouteLexeme(lettres.substr(0, n), Nom());
    std::string erreur;
    ASSERT_TRUE(e.Termine(&erreur)) << erreur;
    Lexique l(e);
    Motif m("abcdefghijkl*");
    ASSERT_NE(m.automate, nullptr);
    l.dico.ChercheMotif(m.compilateur, *m.automate, true, false);
    const auto& cache = l.dico.DonneConstructeur().DonneCache(0);
    ASSERT_EQ(cache.size(), 10u);
    // The states after 1 to 9 letters stay; the tenth entry holds the state
    // after 11 letters.
    std::vector<int> etats;
    for (const auto& entree : cache) etats.push_back(entree.etat);
    for (int i = 0; i < 10; ++i) {
        for (int j = i + 1; j < 10; ++j)
            EXPECT_NE(etats[static_cast<std::size_t>(i)], etats[static_cast<std::size_t>(j)]);
    }
    Motif seul("abcdefghijkl*");
    int etat = 0;
    for (int n = 0; n < 11; ++n) {
        // The state reached after n + 1 letters.
        const EtatAutomate& s = seul.automate->mesEtats[etat];
        int suivant = -1;
        for (int t = 0; t < s.monNbTransitions; ++t) {
            if (seul.compilateur.AccepteCaractere(s.mesTransitions[t].monEtiquette,
                                                  lettres[static_cast<std::size_t>(n)], false, true, false)) {
                suivant = s.mesTransitions[t].monEtatCible;
                break;
            }
        }
        ASSERT_GE(suivant, 0);
        etat = suivant;
        if (n < 9) {
            EXPECT_EQ(etats[static_cast<std::size_t>(n)], etat) << n;
        }
        if (n == 10) {
            EXPECT_EQ(etats[9], etat);
        }
    }
    // Each entry lists the endings the automaton accepts there: after "a",
    // only "" and the endings that start with "b" fit "abcdefghijkl*".
    EXPECT_EQ(cache[0].terminaisons[0], -1);
    // A new search starts with empty caches.
    l.dico.ChercheMotif(m.compilateur, *m.automate, false, false);
    EXPECT_TRUE(l.dico.DonneConstructeur().DonneCache(0).empty());
}

TEST(ConstructeurLectures, LeTexteDuCandidatPrendLeModeDeCasse)
{
    TablesParadigmes t;
    const int infinitif = t.AjouteEnsemble({42});
    t.DefinisModele(32, {{74, static_cast<uint8_t>(infinitif)}});
    EcrivainLexique e = Ecrivain();
    e.AjouteLexeme("km", Invariable(1));
    e.AjouteLexeme("aim", Verbe(32));
    std::string erreur;
    ASSERT_TRUE(e.Termine(&erreur)) << erreur;
    Lexique l(e);
    l.dico.DonneConstructeur().MetsTablesParadigmes(&t);
    struct Cas {
        uint8_t mode;
        const char* forme;
        const char* texte;
    };
    const Cas cas[] = {
        {0, "km", "km"},       {2, "km", "KM"},       {6, "km", "Km"},
        {0, "aimer", "aimer"}, {2, "aimer", "AIMER"}, {6, "aimer", "Aimer"},
    };
    for (const Cas& x : cas) {
        l.analex.Etat().modeCasse = x.mode;
        const auto& lectures = l.Cherche(x.forme);
        ASSERT_EQ(lectures.size(), 1u) << x.forme;
        EXPECT_EQ(lectures[0].forme, x.texte) << int{x.mode};
        EXPECT_EQ(lectures[0].longueur, static_cast<int>(std::strlen(x.forme)));
    }
    l.analex.Etat().modeCasse = 0;
    l.dico.DonneConstructeur().MetsTablesParadigmes(nullptr);
}

TEST(ConstructeurLectures, UnVerbePersonnelSeConjugueSurSonModele)
{
    // The personal model at index 3 ("aimer") is conjugation 28: "e" (class
    // 16) is one of its forms. No paradigm is defined under the number 3.
    TablesParadigmes t;
    const int indicatif = t.AjouteEnsemble({0});
    t.DefinisModele(28, {{16, static_cast<uint8_t>(indicatif)}});
    EcrivainLexique e = Ecrivain();
    e.AjouteLexeme("aim", Verbe(28));
    std::string erreur;
    ASSERT_TRUE(e.Termine(&erreur)) << erreur;
    Lexique l(e);
    l.dico.DonneConstructeur().MetsTablesParadigmes(&t);
    Niveau12DeTRIE* niveau = l.dico.DonneNiveauUsager(-1);
    ASSERT_NE(niveau, nullptr);
    // Two personal verbs filed under their stems (kind 7): "zorgl" (record
    // 8) of model index 3, "blurg" (record 24) of index 1 ("finir", 76,
    // which has no paradigm here). Each record follows its 2-byte size, as
    // the store's heap writes it.
    std::vector<unsigned char> enregistrements(48, 0);
    enregistrements[7] = 14;
    enregistrements[23] = 16;
    enregistrements[8 + 3] = 3;
    enregistrements[8 + 4] = 7;
    enregistrements[24 + 3] = 1;
    enregistrements[24 + 4] = 7;
    TrieU trie;
    trie.Initialise(4, 0, 0);
    ASSERT_TRUE(trie.AjouteMot(reinterpret_cast<const unsigned char*>("zorgl"), 5, 8, 0));
    ASSERT_TRUE(trie.AjouteMot(reinterpret_cast<const unsigned char*>("blurg"), 5, 24, 0));
    TamponsDicoUsager tampons;
    tampons.noeuds = trie.DonneTampon();
    tampons.tailleNoeuds = static_cast<uint32_t>(trie.DonneTailleImage());
    tampons.racine = trie.DonneRacine();
    tampons.enregistrements = enregistrements.data();
    tampons.tailleEnregistrements = static_cast<uint32_t>(enregistrements.size());
    niveau->MetsTamponsUsager(tampons);
    auto cherche = [&](const std::string& forme) -> const std::vector<LectureEnregistree>& {
        l.analex.Vide();
        l.dico.ChercheForme(forme.data(), forme.data() + forme.size(), false, true, true, -1);
        return l.analex.mesLectures;
    };
    const auto& lectures = cherche("zorgle");
    ASSERT_EQ(lectures.size(), 1u);
    EXPECT_TRUE(lectures[0].verbe);
    EXPECT_EQ(lectures[0].noLexie, -8);
    EXPECT_EQ(lectures[0].categorie, 151);
    EXPECT_EQ(lectures[0].modele, 28);
    EXPECT_EQ(lectures[0].classeTerminaison, 16);
    EXPECT_EQ(lectures[0].forme, "zorgle");
    auto* verbe = dynamic_cast<LexieUVerbe*>(lectures[0].lexie);
    ASSERT_NE(verbe, nullptr);
    EXPECT_EQ(verbe->DonneModele(), 3);
    // A form its model does not give, and a model without that form.
    EXPECT_TRUE(cherche("zorglez").empty());
    EXPECT_TRUE(cherche("blurge").empty());
    // A record shorter than its morphology word and kind byte, or running
    // past the heap, is malformed: no reading is made of it.
    for (const unsigned char taille : {0, 4, 41}) {
        enregistrements[7] = taille;
        EXPECT_TRUE(cherche("zorgle").empty()) << int{taille};
    }
    enregistrements[7] = 5;
    EXPECT_EQ(cherche("zorgle").size(), 1u);
    niveau->MetsTamponsUsager(TamponsDicoUsager{});
    l.dico.DonneConstructeur().MetsTablesParadigmes(nullptr);
}

}  // namespace

// An analyser whose filter refuses the corrections of one category from a
// count on, and says so ahead when asked (or not), counting what its filter
// is asked.
class AnalexCorrectionsRefusees : public AnalexLectures {
public:
    bool FiltreLecture(const DemandeLecture& d, Mot** existante) override
    {
        if (existante != nullptr) *existante = nullptr;
        ++mesDemandes;
        if (Refuse(d.categorie, d.nbCorrections)) {
            ++mesRefus;
            return false;
        }
        return true;
    }
    bool RefuseCorrectionsDes(uint16_t categorie, int32_t corrections, int32_t) override
    {
        return estAnnonce && Refuse(categorie, corrections);
    }
    bool Refuse(int categorie, int corrections) const
    {
        return categorie == maCategorie && corrections > 0 && corrections >= monSeuil;
    }
    int maCategorie = 0;
    int monSeuil = 1;
    bool estAnnonce = false;
    int mesDemandes = 0;
    int mesRefus = 0;
};

// A typed ending the noun's model does not make: the endings of the model
// within the largest cost of it, each as a corrected reading of its form,
// the closest first and, at equal cost, in the order of the endings.
TEST(ConstructeurLectures, TerminaisonsNominalesCorrigeesLesPlusProchesDAbord)
{
    EcrivainLexique e = Ecrivain();
    e.AjouteLexeme("chat", Nom());
    e.AjouteLexeme("lecteur", Nom());
    std::string erreur;
    ASSERT_TRUE(e.Termine(&erreur)) << erreur;
    Lexique l(e);
    const auto analyse = [&](const std::string& forme) {
        l.analex.Vide();
        l.dico.AnalyseForme(forme.data(), forme.data() + forme.size(), -1);
        std::string v;
        for (const auto& x : l.analex.mesLectures)
            v += x.forme + "/" + std::to_string(x.classeFlexion) + "/" + std::to_string(x.corrections) + " ";
        return v;
    };
    // Each reading as form/class/corrections, in the order made (the walk
    // may come to an entry more than once), as the sort of the endings by
    // cost made them.
    const std::pair<const char*, const char*> cas[] = {
        {"chatz",
         "chat/5/4 chat/5/4 chats/6/4 chat/5/9 chats/6/9 chat/5/10 chats/6/10 chat/5/10 chats/6/10 chat/5/4 chat/5/4 "
         "chats/6/4 chat/5/9 chats/6/9 chat/5/10 chats/6/10 chat/5/10 chats/6/10 "},
        {"chatss", "chat/5/2 chats/6/1 chats/6/1 chats/6/6 chat/5/2 chats/6/1 chats/6/1 chats/6/6 "},
        {"chate", "chat/5/4 chat/5/1 chats/6/4 chat/5/6 chats/6/9 chat/5/4 chat/5/1 chats/6/4 chat/5/6 chats/6/9 "},
        {"chatts", "chat/5/2 chats/6/1 chats/6/1 chat/5/5 chats/6/4 chat/5/2 chats/6/1 chats/6/1 chat/5/5 chats/6/4 "},
        {"chax", "chat/5/5 chats/6/8 chat/5/5 chat/5/5 chats/6/8 chat/5/5 chat/5/4 "},
        {"lecteure",
         "lecteur/5/1 lecteur/5/1 lecteurs/6/4 lecteur/5/6 lecteurs/6/9 lecteur/5/6 lecteurs/6/9 lecteur/5/6 "
         "lecteurs/6/9 lecteur/5/1 lecteur/5/1 lecteurs/6/4 lecteur/5/6 lecteurs/6/9 lecteur/5/6 lecteurs/6/9 "
         "lecteur/5/6 lecteurs/6/9 "},
        {"lecteurz",
         "lecteur/5/4 lecteur/5/4 lecteurs/6/4 lecteur/5/9 lecteurs/6/9 lecteur/5/9 lecteurs/6/9 lecteur/5/9 "
         "lecteurs/6/9 lecteur/5/10 lecteurs/6/10 lecteur/5/4 lecteur/5/4 lecteurs/6/4 lecteur/5/9 lecteurs/6/9 "
         "lecteur/5/9 lecteurs/6/9 lecteur/5/9 lecteurs/6/9 lecteur/5/10 lecteurs/6/10 "},
        {"lecteures",
         "lecteur/5/2 lecteurs/6/1 lecteurs/6/4 lecteurs/6/9 lecteurs/6/9 lecteurs/6/9 lecteur/5/2 lecteurs/6/1 "
         "lecteurs/6/4 lecteurs/6/9 lecteurs/6/9 lecteurs/6/9 "},
        {"lecteuse", "lecteurs/6/5 lecteurs/6/5 lecteur/5/5 lecteur/5/5 lecteurs/6/8 "},
    };
    for (const auto& [forme, lectures] : cas) EXPECT_EQ(analyse(forme), lectures) << forme;
}

TEST(ConstructeurLectures, UneCorrectionRefuseeDAvanceDonneLesMemesLectures)
{
    TablesParadigmes t;
    const int indicatif = t.AjouteEnsemble({0});
    t.DefinisModele(31, {{16, static_cast<uint8_t>(indicatif)}});
    EcrivainLexique e = Ecrivain();
    e.AjouteLexeme("chat", Nom());
    e.AjouteLexeme("parl", Verbe(31));
    e.AjouteLexeme("km", Invariable(1));
    std::string erreur;
    ASSERT_TRUE(e.Termine(&erreur)) << erreur;
    InstalleLexique(e);
    AnalexCorrectionsRefusees analex;
    Dico dico{&analex};
    analex.monDico = &dico;
    dico.Ouvre(Dico::kRacineDesTables);
    ASSERT_TRUE(dico.EstOuvert());
    dico.DonneConstructeur().MetsTablesParadigmes(&t);
    const auto analyse = [&](const std::string& forme) {
        analex.Vide();
        analex.mesDemandes = analex.mesRefus = 0;
        dico.AnalyseForme(forme.data(), forme.data() + forme.size(), -1);
        std::vector<std::string> v;
        for (const auto& x : analex.mesLectures)
            v.push_back(x.forme + "/" + std::to_string(x.categorie) + "/" + std::to_string(x.corrections));
        return v;
    };
    struct Cas {
        const char* forme;
        int categorie;  // whose corrections are refused
        int seuil;
    };
    const Cas cas[] = {
        {"chta", 45, 1}, {"chats", 45, 1}, {"chatz", 45, 2}, {"parlw", 151, 1}, {"parel", 151, 2},
        {"pml", 1, 1},   {"kmm", 1, 1},    {"chta", 151, 1}, {"parlw", 45, 1},  {"chat", 45, 1},
    };
    bool moins = false;
    for (const Cas& k : cas) {
        analex.maCategorie = k.categorie;
        analex.monSeuil = k.seuil;
        analex.estAnnonce = false;
        const std::vector<std::string> sans = analyse(k.forme);
        const int demandesSans = analex.mesDemandes;
        const int refusSans = analex.mesRefus;
        analex.estAnnonce = true;
        const std::vector<std::string> avec = analyse(k.forme);
        // The same readings in the same order; the filter is asked no more,
        // and refuses no more.
        EXPECT_EQ(avec, sans) << k.forme;
        EXPECT_LE(analex.mesDemandes, demandesSans) << k.forme;
        EXPECT_LE(analex.mesRefus, refusSans) << k.forme;
        moins |= analex.mesDemandes < demandesSans;
    }
    // Some entry was left without reading its data.
    EXPECT_TRUE(moins);
    // The refusal holds: no reading of the refused category past the count.
    analex.maCategorie = 151;
    const std::vector<std::string> chat = analyse("chta");
    EXPECT_NE(std::find(chat.begin(), chat.end(), "chat/45/3"), chat.end()) << testing::PrintToString(chat);
    analex.maCategorie = 45;
    analex.monSeuil = 1;
    for (const std::string& x : analyse("chta")) EXPECT_EQ(x.find("/45/"), std::string::npos) << x;
    dico.DonneConstructeur().MetsTablesParadigmes(nullptr);
    LibereDonneesLexique();
}
