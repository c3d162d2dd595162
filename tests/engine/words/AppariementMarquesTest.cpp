#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Pile.h"
#include "base/containers/Tas.h"
#include "engine/words/AppariementMarques.h"
#include "engine/words/typMarquePaire.h"

namespace {

struct Marque {
    std::int32_t position;
    std::int32_t partenaire;
    int role;
    int profondeur;
    bool operator==(const Marque&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Marque& m)
{
    return o << "{" << m.position << ", " << m.partenaire << ", " << m.role << ", " << m.profondeur << "}";
}

std::vector<Marque> Apparie(const std::string& texte, std::int32_t debut = 0)
{
    Tas tas(1024, 1024);
    Liste resultat;
    AppaireMarquesTexte(&resultat, &tas, texte.data(), static_cast<std::int32_t>(texte.size()), debut);
    std::vector<Marque> v;
    for (Cellule* c = resultat.Debut; c; c = c->suivant) {
        const auto* m = static_cast<const typMarquePaire*>(c->donnee);
        v.push_back({m->maPosition, m->maPositionPartenaire, m->monRole, m->maProfondeur});
        if (m->monPartenaire) {
            EXPECT_EQ(m->monPartenaire->maPosition, m->maPositionPartenaire);
            EXPECT_EQ(m->monPartenaire->monPartenaire, m);
        }
        EXPECT_FALSE(m->estEnAttente);  // every depth final at the end
    }
    return v;
}

}  // namespace

TEST(AppariementMarques, SortesDeMarques)
{
    struct Cas {
        unsigned char c;
        int sorte;
    };
    for (const Cas& k :
         {Cas{39, 1}, Cas{34, 2}, Cas{199, 3}, Cas{200, 3}, Cas{'(', 4}, Cas{')', 4}, Cas{'{', 5}, Cas{'}', 5},
          Cas{'[', 6}, Cas{']', 6}, Cas{210, 7}, Cas{211, 7}, Cas{212, 8}, Cas{213, 8}, Cas{'a', 0}, Cas{'-', 0}}) {
        EXPECT_EQ(DonneSorteMarque(k.c), k.sorte) << int(k.c);
    }
    EXPECT_TRUE(EstSorteGuillemet(2));
    EXPECT_TRUE(EstSorteGuillemet(3));
    EXPECT_TRUE(EstSorteGuillemet(7));
    EXPECT_FALSE(EstSorteGuillemet(8));
}

TEST(AppariementMarques, Paires)
{
    struct Cas {
        std::string texte;
        std::vector<Marque> attendu;
    };
    const Cas cas[] = {
        // Guillemets and parentheses, side by side.
        {"« a » (b)"_mr, {{0, 4, 0, 0}, {4, 0, 2, 0}, {6, 8, 0, 0}, {8, 6, 2, 0}}},
        // Nested parentheses and nested quotations.
        {"((a))", {{0, 4, 0, 0}, {1, 3, 0, 1}, {3, 1, 2, 1}, {4, 0, 2, 0}}},
        {"« a “b” »"_mr, {{0, 8, 0, 0}, {4, 6, 0, 1}, {6, 4, 2, 1}, {8, 0, 2, 0}}},
        // A parenthesis inside guillemets is not nested in them.
        {"« a (b) »"_mr, {{0, 8, 0, 0}, {4, 6, 0, 0}, {6, 4, 2, 0}, {8, 0, 2, 0}}},
        // Apostrophes inside words, feet and inches are no marks.
        {"l'homme", {}},
        {"5'10\"", {}},
        // Straight quotes decided by their neighbours.
        {"\"oui\" dit-il", {{0, 4, 0, 0}, {4, 0, 2, 0}}},
        {"il dit \"non\".", {{7, 11, 0, 0}, {11, 7, 2, 0}}},
        // Guillemets of one kind close a curly quote of the same family.
        {"« a ”"_mr, {{0, 4, 0, 0}, {4, 0, 2, 0}}},
        // A lone closing mark stays unpaired.
        {"a) b", {{1, -1, 2, 0}}},
        {"(a", {{0, -1, 0, 0}}},
    };
    for (const Cas& k : cas) EXPECT_EQ(Apparie(k.texte), k.attendu) << k.texte;
}

TEST(AppariementMarques, PositionsDansLeTexteHote)
{
    EXPECT_EQ(Apparie("(a)", 1000), (std::vector<Marque>{{1000, 1002, 0, 0}, {1002, 1000, 2, 0}}));
}

TEST(AppariementMarques, DistancesLimites)
{
    // The most recent open mark pairs up to 10000 characters back.
    const std::string proche = "(" + std::string(9990, 'a') + ")";
    EXPECT_EQ(Apparie(proche)[0].partenaire, 9991);
    const std::string loin = "(" + std::string(10010, 'a') + ")";
    EXPECT_EQ(Apparie(loin)[0].partenaire, -1);
    // Below the top, 500 characters at most.
    const std::string dessous = "[" + std::string(600, 'a') + "(b]";
    const auto v = Apparie(dessous);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[2].partenaire, -1);
    const std::string dessousProche = "[" + std::string(100, 'a') + "(b]";
    EXPECT_EQ(Apparie(dessousProche)[2].partenaire, 0);
    // An inner mark that closes soon after keeps the outer one from closing.
    const auto w = Apparie("[a (b] c) d]");
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[2].partenaire, -1);
    EXPECT_EQ(w[3].partenaire, 3);
    EXPECT_EQ(w[4].partenaire, 0);
}

TEST(AppariementMarques, MarquesOubliees)
{
    // An opening mark more than 10000 characters back is dropped from the
    // stack; the marks opened inside it lose one level.
    const std::string texte = "(" + std::string(50, 'a') + "(b)" + std::string(10000, 'c') + "(d)";
    const auto v = Apparie(texte);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[1].profondeur, 0);
    EXPECT_EQ(v[2].profondeur, 0);
    EXPECT_EQ(v[3].profondeur, 0);
    EXPECT_EQ(v[0].partenaire, -1);
}

TEST(AppariementMarques, ClasseMarque)
{
    Pile pile;
    struct Cas {
        std::string texte;
        int position;
        int classe;
    };
    const Cas cas[] = {
        {"l'a", 1, 1},  {"5'", 1, 1},     {"''", 1, 1},    {"(", 0, 0},       {")", 0, 2},
        {"\"a", 0, 0},  {"a \"b", 2, 0},  {"a\" b", 1, 2}, {"(\"a", 1, 0},    {"a.\"", 2, 2},
        {"a\".", 1, 2}, {"a\"!  ", 1, 2}, {"a\"b", 1, 1},  {"a : \"b", 4, 0}, {"a ' b", 2, 0},
    };
    for (const Cas& k : cas) {
        const char* d = k.texte.data();
        EXPECT_EQ(ClasseMarque(d + k.position, d, d + k.texte.size(), pile,
                               DonneSorteMarque(static_cast<unsigned char>(d[k.position])), 0),
                  k.classe)
            << k.texte;
    }
}

TEST(AppariementMarques, EntreesInvalides)
{
    Tas tas(64, 64);
    Liste resultat;
    AppaireMarquesTexte(&resultat, &tas, nullptr, 10, 0);
    AppaireMarquesTexte(&resultat, &tas, "(a)", -1, 0);
    EXPECT_EQ(resultat.Grandeur, 0);
    EXPECT_THROW(AppaireMarquesTexte(nullptr, &tas, "(a)", 3, 0), std::invalid_argument);
    EXPECT_THROW(AppaireMarquesTexte(&resultat, nullptr, "(a)", 3, 0), std::invalid_argument);
}

// Paired as the text comes, in steps of any size and with the records
// before the reach of the marks freed, the marks of a text are those of the
// whole text paired at once, as soon as they are paired for good: open
// marks far apart, marks inside marks left open, quotes over many
// sentences.
TEST(AppariementMarques, EnFluxCommeSurLeTexteEntier)
{
    std::string texte;
    for (int i = 0; i < 400; ++i) {
        texte += i % 5 == 0 ? "(Il dit \"oui\" et " : "Le chat ";
        texte += i % 7 == 0 ? "\xC7 voit \xD4la\xD5 nuit \xC8. " : "dort. ";
        if (i % 11 == 0) texte += std::string(600 + i, 'a') + " (";
        if (i % 13 == 0) texte += "\" l'herbe 5'10\" ) ";
    }
    const std::vector<Marque> entier = Apparie(texte);
    ASSERT_GT(entier.size(), 300u);
    for (const std::size_t pas : {std::size_t{1}, std::size_t{97}, std::size_t{4096}}) {
        Liste resultat;
        std::vector<Marque> vues;
        std::int32_t prise = -1;
        {
            AppariementMarques appariement(&resultat, nullptr);
            const char* t = texte.data();
            const auto n = static_cast<std::int32_t>(texte.size());
            // The text there grows by `pas` bytes; the marks are paired up
            // to 1,100 bytes short of it.
            for (std::int32_t la = 0; la < n + static_cast<std::int32_t>(pas);) {
                la = std::min<std::int32_t>(n, la + static_cast<std::int32_t>(pas));
                const std::int32_t jusqua = la == n ? n : std::max(0, la - 1100);
                appariement.Avance(t, t + la, t + jusqua, 0);
                // The marks paired for good are taken, then freed.
                const std::int32_t sures = std::min(appariement.DonneSuite() - AppariementMarques::kReculMax,
                                                    appariement.PremiereMarqueModifiable());
                for (Cellule* c = resultat.Debut; c; c = c->suivant) {
                    const auto* m = static_cast<const typMarquePaire*>(c->donnee);
                    if (m->maPosition >= sures) break;
                    if (m->maPosition <= prise) continue;
                    vues.push_back({m->maPosition, m->maPositionPartenaire, m->monRole, m->maProfondeur});
                    prise = m->maPosition;
                }
                appariement.OublieAvant(sures);
                if (la == n) break;
            }
            appariement.Termine();
            for (Cellule* c = resultat.Debut; c; c = c->suivant) {
                const auto* m = static_cast<const typMarquePaire*>(c->donnee);
                if (m->maPosition > prise)
                    vues.push_back({m->maPosition, m->maPositionPartenaire, m->monRole, m->maProfondeur});
            }
        }
        EXPECT_EQ(vues, entier) << pas;
    }
}

namespace {

// The pairing as it was first written, each open mark listing the marks
// opened inside it: the reference the stacks per kind must agree with.
std::vector<Marque> ApparieReference(const std::string& texte)
{
    const char* t = texte.data();
    const char* fin = t + texte.size();
    std::deque<typMarquePaire> marques;
    std::vector<typMarquePaire*> ordre;
    Pile pile;
    std::map<const typMarquePaire*, std::vector<typMarquePaire*>> internes;
    for (const char* p = t; p < fin; ++p) {
        const auto octet = static_cast<unsigned char>(*p);
        const int sorte = kTableCarsMacRoman[octet].role != kRoleAucun ? DonneSorteMarque(octet) : 0;
        if (sorte == 0) continue;
        const int classe = ClasseMarque(p, t, fin, pile, sorte, 0);
        if (classe == 1) continue;
        typMarquePaire* marque = &marques.emplace_back();
        marque->maPosition = static_cast<std::int32_t>(p - t);
        marque->estGuillemet = sorte == 2 || sorte == 3 || sorte == 7;
        marque->maSorte = static_cast<std::uint8_t>(sorte);
        marque->monRole = static_cast<std::uint8_t>(classe);
        ordre.push_back(marque);
        if (classe == 2) {
            typMarquePaire* candidat = nullptr;
            int rang = 0;
            for (Cellule* c = pile.Debut; c; c = c->suivant, ++rang) {
                auto* o = static_cast<typMarquePaire*>(c->donnee);
                if (o->maSorte == sorte) {
                    candidat = o;
                    break;
                }
            }
            if (candidat == nullptr && pile.Debut) {
                auto* sommet = static_cast<typMarquePaire*>(pile.Debut->donnee);
                if (sommet->estGuillemet && marque->estGuillemet) candidat = sommet, rang = 0;
            }
            if (candidat == nullptr) continue;
            const std::int32_t recul = marque->maPosition - candidat->maPosition;
            if (rang > 0) {
                if (recul > 500) continue;
                bool refuse = false;
                const char* limite = fin - p > recul ? p + recul + 1 : fin;
                for (const char* q = p + 1; q < limite && !refuse; ++q) {
                    const auto o = static_cast<unsigned char>(*q);
                    if (kTableCarsMacRoman[o].role == kRoleAucun) continue;
                    const int sorteQ = DonneSorteMarque(o);
                    if (sorteQ == 0) continue;
                    int r = 0;
                    for (Cellule* c = pile.Debut; c && r < rang; c = c->suivant, ++r) {
                        if (static_cast<typMarquePaire*>(c->donnee)->maSorte != sorteQ) continue;
                        if (ClasseMarque(q, t, fin, pile, sorteQ, 0) == 2) refuse = true;
                        break;
                    }
                }
                if (refuse) continue;
            } else if (recul > 10000) {
                continue;
            }
            marque->monPartenaire = candidat;
            marque->maPositionPartenaire = candidat->maPosition;
            candidat->monPartenaire = marque;
            candidat->maPositionPartenaire = marque->maPosition;
            marque->maProfondeur = candidat->maProfondeur;
            for (;;) {
                auto* o = static_cast<typMarquePaire*>(pile.EnlevePremier());
                internes.erase(o);
                if (o == candidat) break;
            }
            continue;
        }
        for (;;) {
            Cellule* precedente = nullptr;
            Cellule* derniere = pile.Debut;
            while (derniere && derniere->suivant) precedente = derniere, derniere = derniere->suivant;
            if (!derniere) break;
            auto* vieille = static_cast<typMarquePaire*>(derniere->donnee);
            if (marque->maPosition - vieille->maPosition <= 10000) break;
            for (typMarquePaire* interne : internes[vieille]) {
                --interne->maProfondeur;
                if (interne->monPartenaire) --interne->monPartenaire->maProfondeur;
            }
            internes.erase(vieille);
            pile.EnleveCellule(precedente, derniere);
        }
        for (Cellule* c = pile.Debut; c; c = c->suivant) {
            auto* o = static_cast<typMarquePaire*>(c->donnee);
            const bool guillemets =
                (o->estGuillemet || o->maSorte == 8) && (marque->estGuillemet || sorte == 1 || sorte == 8);
            const bool parentheses = o->maSorte == 4 && sorte == 4;
            if (!guillemets && !parentheses) continue;
            ++marque->maProfondeur;
            internes[o].push_back(marque);
        }
        pile.AjouteDebut(marque);
    }
    while (pile.Debut) pile.EnlevePremier();
    std::vector<Marque> v;
    for (const typMarquePaire* m : ordre)
        v.push_back({m->maPosition, m->maPositionPartenaire, m->monRole, m->maProfondeur});
    return v;
}

}  // namespace

// On texts of marks of every kind, words, blanks and long gaps (so that open
// marks are dropped), the stacks per kind give every record the list of
// inner marks gave it: position, partner, role and depth.
TEST(AppariementMarques, CommeLaReferenceSurDesTextesAuHasard)
{
    const std::vector<std::string> pieces = {
        "(",    ")",    "[",    "]", "{",  "}", "\"", "'",  "\xC7", "\xC8", "\xD2",
        "\xD3", "\xD4", "\xD5", "a", "b ", " ", ". ", ": ", "5",    "l'",   std::string(3000, 'x')};
    std::mt19937 alea(261);
    for (int essai = 0; essai < 300; ++essai) {
        std::string texte;
        const int n = 20 + static_cast<int>(alea() % 300);
        for (int i = 0; i < n; ++i) texte += pieces[alea() % pieces.size()];
        ASSERT_EQ(Apparie(texte), ApparieReference(texte)) << essai;
    }
}

// At most kOuvertesMax marks are open at once: the openings past them are
// read as plain signs (no record), the first of each run noted; once marks
// close, openings are accepted again.
TEST(AppariementMarques, OuvertesBornees)
{
    const auto n = static_cast<std::int32_t>(AppariementMarques::kOuvertesMax);
    std::string texte = std::string(static_cast<std::size_t>(n) + 10, '(') + "a))" + std::string(5, '(');
    Liste resultat;
    AppariementMarques appariement(&resultat, nullptr);
    const char* t = texte.data();
    appariement.Avance(t, t + texte.size(), t + texte.size(), 100);
    // n openings, two closings, two openings taken again.
    EXPECT_EQ(resultat.Grandeur, n + 4);
    const std::vector<std::int32_t> attendues = {100 + n, 100 + n + 10 + 3 + 2};
    EXPECT_EQ(appariement.DonneMarquesIgnorees(), attendues);
    // One hundred thousand: as many records as marks open at most, one run
    // noted.
    const std::string parentheses(100000, '(');
    Liste autres;
    AppariementMarques second(&autres, nullptr);
    second.Avance(parentheses.data(), parentheses.data() + parentheses.size(), parentheses.data() + parentheses.size(),
                  0);
    // (The oldest open marks are dropped 10,000 characters on: room is made
    // again about every 10,000 of them.)
    EXPECT_LE(autres.Grandeur, n * 11);
    ASSERT_FALSE(second.DonneMarquesIgnorees().empty());
    EXPECT_EQ(second.DonneMarquesIgnorees().front(), n);
    EXPECT_LE(second.DonneMarquesIgnorees().size(), 11u);
}
