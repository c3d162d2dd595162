// The wrong commas at the edges of a node and the punctuation rules: which
// edge is reported, in which list, with which extra byte, and when each
// rule stays silent.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using tetes_essai::Tete;

constexpr uint16_t kVirgule = 184;

class VirgulesExtremes : public PremierParcoursEssai {
protected:
    // A node whose head word is at token `tete`, with a comma left of it at
    // token `gauche` (none when negative) and one right of it at `droite`,
    // each a real child that widens the span.
    SArbre* Noeud(uint16_t categorie, int tete, int gauche, int droite, SArbre** virguleGauche = nullptr,
                  SArbre** virguleDroite = nullptr)
    {
        SArbre* n = A({.categorie = 45, .debut = tete});
        if (droite >= 0) {
            SArbre* v = F(kVirgule, droite);
            n = Reel(n, v, 294);
            if (virguleDroite != nullptr) *virguleDroite = v;
        }
        if (gauche >= 0) {
            SArbre* v = F(kVirgule, gauche);
            n = Reel(n, v, 125);
            if (virguleGauche != nullptr) *virguleGauche = v;
        }
        n->MetsCategorie(categorie);
        return n;
    }
    static std::vector<int> Liste(SArbre* n, uint16_t liste)
    {
        std::vector<int> v;
        for (const auto& [numero, texte] : detections_essai::Detections(n->DonneNoyau(), liste)) v.push_back(numero);
        return v;
    }
    // The replacement reading: a fixture word of the lexeme and category at
    // the word's token, each request recorded.
    static Mot* Fabrique(Mot* mot, uint16_t lexie, uint16_t categorie)
    {
        gFixture->demandes.emplace_back(lexie, categorie);
        return gFixture->N({.categorie = categorie, .lexie = lexie, .debut = mot->DonneDebut()})->DonneNoyau();
    }
    static inline VirgulesExtremes* gFixture = nullptr;
    std::vector<std::pair<uint16_t, uint16_t>> demandes;
};

// Both edges asked for, only the left one a comma: one detection, on that
// comma, extra 0; both commas: the left one extra 0, the right one the
// extra given, each with the whole message.
TEST_F(VirgulesExtremes, BothEdgesAskedFor)
{
    SArbre* gauche = nullptr;
    SArbre* n = Noeud(45, 2, 1, -1, &gauche);
    typContexte contexte;
    contexte.AjouteTexte("Virgule.");
    DonneServicesReglesPhrase().SignaleSurVirgulesExtremes(n, true, true, 63, 2, 338, &contexte, 590, 50);
    const auto v = detections_essai::Detections(gauche->DonneNoyau(), 2);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].first, 338);
    EXPECT_EQ(detections_essai::PremiereDetection(gauche->DonneNoyau(), 2)->monOctetRegle, 0);
    EXPECT_TRUE(Liste(n, 1).empty());

    SArbre* g = nullptr;
    SArbre* d = nullptr;
    SArbre* m = Noeud(45, 2, 1, 3, &g, &d);
    typContexte deux;
    deux.AjouteTexte("Virgule.");
    DonneServicesReglesPhrase().SignaleSurVirgulesExtremes(m, true, true, 63, 2, 338, &deux, 590, 50);
    const typDetection* dg = detections_essai::PremiereDetection(g->DonneNoyau(), 2);
    const typDetection* dd = detections_essai::PremiereDetection(d->DonneNoyau(), 2);
    ASSERT_NE(dg, nullptr);
    ASSERT_NE(dd, nullptr);
    EXPECT_EQ(dg->monOctetRegle, 0);
    EXPECT_EQ(dd->monOctetRegle, 50);
    EXPECT_STREQ(dg->monMessage, "Virgule.");
    EXPECT_STREQ(dd->monMessage, "Virgule.");
}

// A wrong comma that is the sentence's first token goes to list 1 unmarked;
// any other to list 2, marked for removal at gravity 2 only.
TEST_F(VirgulesExtremes, TheListAndTheRemovalMark)
{
    struct Cas {
        const char* quoi;
        int debut;
        uint8_t gravite;
        uint16_t liste;
        bool marque;
    } cas[] = {
        {"first token", 0, 2, 1, false},
        {"later, gravity 2", 3, 2, 2, true},
        {"later, gravity 1", 3, 1, 2, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* v = F(kVirgule, c.debut);
        typContexte contexte;
        contexte.AjouteTexte("Virgule.");
        SignaleSiVirgule(v, 63, c.gravite, 338, &contexte, 590, 0);
        EXPECT_EQ(Liste(v, c.liste), std::vector<int>{338});
        EXPECT_EQ(v->DonneNoyau()->EstASupprimer(), c.marque);
    }
    // Not a comma, or no node: nothing.
    SArbre* mot = F(45, 3);
    typContexte contexte;
    contexte.AjouteTexte("Virgule.");
    SignaleSiVirgule(mot, 63, 2, 338, &contexte, 590, 0);
    SignaleSiVirgule(nullptr, 63, 2, 338, &contexte, 590, 0);
    EXPECT_TRUE(Liste(mot, 1).empty());
    EXPECT_TRUE(Liste(mot, 2).empty());
}

// The wrong comma after a direct object (387) is raised only with the
// setting on and a governor of function 74; after the nodes of categories
// 180 and 268 never; after a subject always.
TEST_F(VirgulesExtremes, TheWrongCommaByKindOfNode)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        uint16_t fonctionGouverneur;
        uint8_t reglage;
        bool signale;
    } cas[] = {
        {"387, setting 0", 387, 74, 0, false},
        {"387, setting 1, P 74", 387, 74, 1, true},
        {"387, setting 1, P 75", 387, 75, 1, false},
        {"180", 180, 74, 2, false},
        {"268", 268, 74, 2, false},
        {"a subject", 374, 74, 2, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        reglages.ponctuation.alerterVirgulesManquantes = c.reglage;
        SArbre* droite = nullptr;
        SArbre* d = Noeud(c.categorie, 2, -1, 3, nullptr, &droite);
        d->MetsMarques(0x400000);
        SArbre* g = A({.categorie = 151, .debut = 0});
        const typCadreNoeud haut{nullptr, g, c.fonctionGouverneur, 0};
        const typCadreNoeud lien{&haut, d, 296, 0};
        VerifieVirguleFautive(&lien, g, d, 1);
        EXPECT_EQ(Liste(droite, 2), c.signale ? std::vector<int>{338} : std::vector<int>{});
        if (c.signale && c.categorie == 387) {
            EXPECT_EQ(detections_essai::Detections(droite->DonneNoyau(), 2)[0].second,
                      "Le complément direct ne doit jamais être séparé du verbe par une virgule"_mr);
        }
    }
}

// Punctuation around a conjunction: nothing without a comma pause (function
// 294) outside category 165; the strong punctuation asked before a
// conjunction of 165; the comma after the conjunction reported, extra 50.
TEST_F(VirgulesExtremes, PunctuationAroundAConjunction)
{
    SArbre* seule = A({.categorie = 157, .debut = 2, .categorieArbre = 163});
    const typCadreNoeud lien{nullptr, seule, 3, 0};
    VerifiePonctuationConjonction(&lien, nullptr, seule, 1);
    EXPECT_TRUE(Liste(seule, 1).empty());

    SArbre* forte = A({.categorie = 157, .debut = 2, .categorieArbre = 165});
    VerifiePonctuationConjonction(&lien, nullptr, forte, 1);
    EXPECT_EQ(Liste(forte, 1), std::vector<int>{327});

    SArbre* droite = nullptr;
    SArbre* avecVirgule = Noeud(163, 2, -1, 3, nullptr, &droite);
    VerifiePonctuationConjonction(&lien, nullptr, avecVirgule, 1);
    ASSERT_EQ(Liste(droite, 2), std::vector<int>{338});
    const typDetection* d = detections_essai::PremiereDetection(droite->DonneNoyau(), 2);
    EXPECT_EQ(d->monOctetRegle, 50);
    EXPECT_EQ(d->maCategorie, 585);
}

// The mark that should be a comma: nothing with the setting at 0, or
// without a governor of function 176.
TEST_F(VirgulesExtremes, TheExpectedComma)
{
    reglages.ponctuation.alerterVirgulesManquantes = 0;
    SArbre* d = F(81, 3);
    SArbre* g = A({.categorie = 45});
    const typCadreNoeud haut{nullptr, g, 176, 0};
    const typCadreNoeud lien{&haut, d, 264, 0};
    Mot* avant = d->DonneNoyau();
    VerifieVirguleAttendue(&lien, g, d, 1);
    EXPECT_EQ(d->DonneNoyau(), avant);
    EXPECT_TRUE(Liste(d, 1).empty());
    reglages.ponctuation.alerterVirgulesManquantes = 2;
    const typCadreNoeud autreHaut{nullptr, g, 175, 0};
    const typCadreNoeud autreLien{&autreHaut, d, 264, 0};
    VerifieVirguleAttendue(&autreLien, g, d, 1);
    EXPECT_TRUE(Liste(d, 1).empty());
}

// The mark that should be a comma, with the setting on and a governor of
// function 176: the dependant's head word becomes fixed word 93 as a comma
// (form 184) and the detection 345 (type 63, gravity 2, category 684) is
// raised on it.
TEST_F(VirgulesExtremes, TheExpectedCommaIsProposed)
{
    InstalleFabriqueLectureDeLexie(&Fabrique);
    gFixture = this;
    reglages.ponctuation.alerterVirgulesManquantes = 1;
    SArbre* d = F(81, 3);
    SArbre* g = A({.categorie = 45});
    const typCadreNoeud haut{nullptr, g, 176, 0};
    const typCadreNoeud lien{&haut, d, 264, 0};
    Mot* avant = d->DonneNoyau();
    VerifieVirguleAttendue(&lien, g, d, 1);
    InstalleFabriqueLectureDeLexie(nullptr);
    gFixture = nullptr;
    ASSERT_NE(d->DonneNoyau(), avant);
    EXPECT_EQ(demandes, (std::vector<std::pair<uint16_t, uint16_t>>{{93, kVirgule}}));
    EXPECT_TRUE(d->DonneNoyau()->EstLexie(93));
    EXPECT_EQ(d->DonneNoyau()->DonneCategorie(), kVirgule);
    ASSERT_EQ(Liste(d, 1), std::vector<int>{345});
    const typDetection* v = detections_essai::PremiereDetection(d->DonneNoyau(), 1);
    EXPECT_EQ(v->monType, 63);
    EXPECT_EQ(v->maGravite, 2);
    EXPECT_EQ(v->maCategorie, 684);
    EXPECT_STREQ(v->monMessage, "Ici, c’est la virgule qui convient."_mr);
}

// No commas around a word that goes with a personal pronoun: both edges.
TEST_F(VirgulesExtremes, CommasAroundAWord)
{
    SArbre* g = nullptr;
    SArbre* d = nullptr;
    SArbre* n = Noeud(45, 2, 1, 3, &g, &d);
    SignaleVirgulesAutourDeMot(n);
    EXPECT_EQ(Liste(g, 2), std::vector<int>{338});
    EXPECT_EQ(Liste(d, 2), std::vector<int>{338});
}

}  // namespace
