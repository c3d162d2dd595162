// The runs of node rules that begin by asking the head word for a lexeme,
// entered only when the head may be one of their lexemes: on fixture trees
// the dispatcher gives, with the runs filtered and with every rule asked,
// the same detections on every node, the same head words and the same
// readings asked of the lexicon; the filters follow the known-lexeme table
// in use.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ReglesDeNoeud.h"
#include "engine/lexicon/Lexie.h"
#include "engine/parse/typLien.h"
#include "engine/words/TableLexiesConnues.h"
#include "settings/_Reglages.h"
#include "tests/engine/diagnostics/ConstructionsEssai.h"

namespace {

using constructions_essai::AvecReglages;
using tetes_essai::Tete;

// Every known lexeme that a filtered run asks for.
constexpr uint16_t kLexiesDesSeries[] = {1020, 607, 104,  185, 468,  767, 272, 1137, 354, 680, 285, 338, 842,
                                         1061, 438, 1070, 962, 110,  470, 807, 136,  653, 666, 428, 189, 796,
                                         836,  909, 696,  286, 1024, 540, 528, 403,  502, 867, 965};

// A tree to check, built afresh for each way of running the rules, and the
// function of its root's link (0: the sentence's root).
struct Arbre {
    const char* nom;
    std::function<SArbre*()> construis;
    uint16_t fonction;
    bool detecte;  // a detection is expected somewhere in the tree
    // The parent of the root's link, built with the tree (none: a leaf).
    std::function<SArbre*()> parent = nullptr;
};

class ReglesDeNoeudSeries : public ConstructionsEssai {
protected:
    ~ReglesDeNoeudSeries() override { MetsReglesDeNoeudParSeries(true); }

    // The dispatcher on the node (passe: the walk's flag), the way asked.
    void Applique(SArbre* n, uint16_t fonction, bool parSeries, bool passe = true, SArbre* parent = nullptr)
    {
        MetsReglesDeNoeudParSeries(parSeries);
        const typLien haut{nullptr, parent != nullptr ? parent : F(), 0, 0};
        const typLien lien{fonction != 0 ? &haut : nullptr, n, fonction, 0};
        AppliqueReglesDeNoeud(n, &lien, passe);
        MetsReglesDeNoeudParSeries(true);
    }

    // Every node of the tree, root first: its head word's lexeme and
    // category, its detections; then the readings asked of the lexicon.
    std::string Etat(SArbre* n)
    {
        std::string s;
        Decris(n, &s);
        for (const auto& [lexie, categorie] : demandes)
            s += "demande " + std::to_string(lexie) + "/" + std::to_string(categorie) + "\n";
        return s;
    }
    static void Decris(SArbre* n, std::string* s)
    {
        const Mot* m = n->DonneNoyau();
        *s += "noeud " + std::to_string(n->DonneCategorie()) + " tete " +
              (m != nullptr ? std::to_string(m->DonneNoLexie()) + "/" + std::to_string(m->DonneCategorie()) : "-") +
              "\n";
        for (const auto& d : Detections(n))
            *s += "  " + std::to_string(d.type) + " " + std::to_string(d.gravite) + " " + std::to_string(d.numero) +
                  " " + std::to_string(d.categorie) + " " + d.message + " " + std::to_string(d.references) + "\n";
        SArbre* porteur = n->PorteurDesFils();
        const typFils* f = porteur->DonneEntrees();
        for (int i = 0, nb = porteur->DonneNbFils(); i < nb; ++i) Decris(f[i].monFils, s);
    }
    static bool ADetection(const std::string& etat) { return etat.find("\n  ") != std::string::npos; }

    // The state the tree ends in, filtered then asked rule by rule, for
    // the pass flag given.
    void Compare(const Arbre& a, bool passe)
    {
        SCOPED_TRACE(std::string(a.nom) + (passe ? " (pass)" : ""));
        demandes.clear();
        SArbre* filtre = a.construis();
        Applique(filtre, a.fonction, true, passe, a.parent ? a.parent() : nullptr);
        const std::string parSeries = Etat(filtre);
        demandes.clear();
        SArbre* unParUn = a.construis();
        Applique(unParUn, a.fonction, false, passe, a.parent ? a.parent() : nullptr);
        const std::string regleParRegle = Etat(unParUn);
        EXPECT_EQ(parSeries, regleParRegle);
        if (passe && a.detecte) {
            EXPECT_TRUE(ADetection(parSeries)) << parSeries;
        }
    }
};

// Trees on which rules of the filtered runs raise their detections (some
// replacing the head word), and trees whose heads are none of their
// lexemes.
TEST_F(ReglesDeNoeudSeries, TheFilteredRunsGiveWhatEveryRuleAskedGives)
{
    const AvecReglages reglages([](_Reglages& r) { r.expressionsAnglaises.alerterCalques = 1; });
    const Arbre arbres[] = {
        {"ouvrer", [&] { return V({.categorie = 151, .lexie = 909, .modes = 1, .temps = 4}); }, 52, true},
        {"ça conte",
         [&] {
             SArbre* n = V({.categorie = 151, .lexie = 136, .debut = 1, .modes = 1, .temps = 1});
             Avec(n, V({.categorie = 119, .lexie = 115, .debut = 0}), 270);
             return n;
         },
         0, true},
        {"le moi de mai",
         [&] {
             SArbre* n = V({.categorie = 45, .lexie = 836, .debut = 1});
             Avec(n, V({.categorie = 68, .debut = 3}), 36, 2);
             return n;
         },
         52, true},
        {"aussi tôt", [&] { return V({.categorie = 35, .lexie = 438, .debut = 2}); }, 35, true},
        {"si tôt", [&] { return V({.categorie = 35, .lexie = 1070, .debut = 2}); }, 35, true},
        {"ravoir au conditionnel", [&] { return Verbe(4, 4, 1024); }, 52, true},
        {"ravoir au futur", [&] { return Verbe(1, 4, 1024); }, 52, true},
        {"ravoir à l’infinitif", [&] { return Verbe(16, 4, 1024); }, 52, false},
        {"pour aussi peu que",
         [&] {
             SArbre* que = Avec(N({.categorie = 160, .debut = 5}), N({.categorie = 71, .debut = 6}), 184, 2);
             SArbre* peu = N({.categorie = 29, .lexie = 272, .debut = 2});
             Avec(peu, que, 238, 2);
             Avec(peu, N({.categorie = 160, .debut = 4}), 242, 2);
             Avec(peu, N({.categorie = 29, .lexie = 108, .debut = 1}), 18, 1);
             Avec(peu, N({.categorie = 4, .lexie = 284, .debut = 0}), 223, 1);
             return peu;
         },
         52, true},
        {"redondance en cours de",
         [&] {
             SArbre* n = V({.categorie = 45, .lexie = 380, .debut = 1});
             SArbre* groupe = V({.categorie = 45, .lexie = 566, .debut = 3, .categorieArbre = 437});
             Avec(groupe, V({.categorie = 4, .lexie = 166, .debut = 2}), 223, 1);
             Avec(n, groupe, 123, 2);
             return n;
         },
         52, true},
        {"redondance sous un verbe",
         [&] {
             SArbre* v = Verbe(1, 1, 500, 0);
             SArbre* groupe = V({.categorie = 45, .lexie = 566, .debut = 3, .categorieArbre = 437});
             Avec(groupe, V({.categorie = 4, .lexie = 634, .debut = 2}), 223, 1);
             Avec(v, groupe, 57, 2);
             Avec(v, V({.categorie = 45, .lexie = 987, .debut = 1}), 74, 2);
             return v;
         },
         0, true},
        {"tour de l’île",
         [&] {
             SArbre* n = V({.categorie = 45, .lexie = 1127, .debut = 1});
             SArbre* ile = V({.categorie = 45, .lexie = 737, .debut = 4, .categorieArbre = 407});
             Avec(ile, V({.categorie = 53, .debut = 3}), 110, 1);
             Avec(n, ile, 85, 2);
             return n;
         },
         52, false},
        {"que seulement", [&] { return V({.categorie = 136, .traits = {{.monCode = 1052}}, .debut = 3}); }, 52, true,
         [&] { return Avec(V({.categorie = 151, .debut = 1}), V({.categorie = 136, .debut = 2}), 245, 2); }},
        {"seulement que, sous la fonction 59",
         [&] { return V({.categorie = 136, .traits = {{.monCode = 1052}}, .debut = 2}); }, 59, true,
         [&] { return Avec(V({.categorie = 151, .debut = 1}), V({.categorie = 136, .debut = 3}), 245, 2); }},
        {"seulement sous la fonction 74",
         [&] { return V({.categorie = 136, .traits = {{.monCode = 1052}}, .debut = 3}); }, 74, false,
         [&] { return Avec(V({.categorie = 151, .debut = 1}), V({.categorie = 136, .debut = 2}), 245, 2); }},
        {"un verbe sans série",
         [&] {
             SArbre* n = Verbe(1, 1, 500, 1);
             Avec(n, V({.categorie = 45, .lexie = 501, .debut = 2}), 74, 2);
             return n;
         },
         0, false},
        {"un nom sans lexème", [&] { return N({.categorie = 45, .debut = 1}); }, 52, false},
        {"être avec attribut",
         [&] {
             SArbre* n = Verbe(1, 1, 185, 1);
             Avec(n, V({.categorie = 51, .lexie = 600, .debut = 2}), 77, 2);
             return n;
         },
         0, false},
    };
    for (const Arbre& a : arbres)
        for (bool passe : {true, false}) Compare(a, passe);
}

// Every lexeme of the runs on its own, as the head of a noun, a verb, an
// adverb and a pronoun, at the root and under functions the rules test:
// the same state both ways.
TEST_F(ReglesDeNoeudSeries, EveryLexemeOfTheRunsAsAHead)
{
    const AvecReglages reglages([](_Reglages& r) { r.expressionsAnglaises.alerterCalques = 1; });
    for (uint16_t lexie : kLexiesDesSeries)
        for (uint16_t categorie : {45, 151, 35, 109})
            for (uint16_t fonction : {0, 52, 53, 74, 85, 154}) {
                const std::string nom =
                    std::to_string(lexie) + " " + std::to_string(categorie) + " " + std::to_string(fonction);
                const Arbre a{nom.c_str(),
                              [&] {
                                  SArbre* n = V({.categorie = categorie,
                                                 .lexie = lexie,
                                                 .debut = 1,
                                                 .genre = 2,
                                                 .nombre = 1,
                                                 .personnes = 1,
                                                 .modes = 1,
                                                 .temps = 8});
                                  Avec(n, V({.categorie = 53, .debut = 0}), 110, 1);
                                  Avec(n, V({.categorie = 405, .debut = 2}), 85, 2);
                                  return n;
                              },
                              fonction, false};
                Compare(a, true);
            }
}

// The filters are those of the table in use: once another table gives
// «ravoir» (code 1024) the number of another lexeme, a head of that number
// runs «ravoir»'s rule, and the former number does not.
TEST_F(ReglesDeNoeudSeries, TheFiltersFollowTheKnownLexemeTable)
{
    const AvecReglages reglages;
    SArbre* avant = Verbe(4, 4, 1024);
    Applique(avant, 52, true);
    ASSERT_EQ(Detections(avant).size(), 1u);
    EXPECT_EQ(Detections(avant)[0].numero, 48);

    std::vector<uint32_t> table(kNbLexiesConnues);
    for (int i = 1; i < kNbLexiesConnues; ++i) table[static_cast<std::size_t>(i)] = tetes_essai::L(i);
    table[1024] = tetes_essai::L(1100);
    table[1100] = tetes_essai::L(1024);
    ASSERT_TRUE(ChargeTableLexiesConnues(table));
    for (bool parSeries : {true, false}) {
        SCOPED_TRACE(parSeries);
        SArbre* nouveau = Verbe(4, 4, 1100);
        Applique(nouveau, 52, parSeries);
        ASSERT_EQ(Detections(nouveau).size(), 1u);
        EXPECT_EQ(Detections(nouveau)[0].numero, 48);
        SArbre* ancien = Verbe(4, 4, 1024);
        Applique(ancien, 52, parSeries);
        EXPECT_TRUE(Detections(ancien).empty());
    }
}

}  // namespace
