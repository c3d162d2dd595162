#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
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
        EXPECT_EQ(m->mesInternes, nullptr);  // freed at the end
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
