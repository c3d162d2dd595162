// The synonyms parts of the definitions file: a tree written by the
// compiler's encoder is decoded whole, by the part alone and through the
// definitions reader beside the other parts of its entry; damaged bytes give
// no tree and are never read past.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/ArbreSyn.h"
#include "engine/lexicon/PartieSynonymes.h"
#include "tests/engine/lexicon/CarnetEssai.h"

namespace {

using essai_carnet::CarnetInstalle;
using essai_carnet::DecodeursCarnet;

// A tree with two groups, a heading, marks, a gloss, contexts, a hyperonym
// sub-sense with a sub-sense of its own.
ArbreSynSource Arbre()
{
    ArbreSynSource a;
    a.marques = {90, 117};
    GroupeSynSource g1;
    g1.titre = "1 animal";
    SensSynSource s1;
    s1.niveau = '1';
    s1.marques = {103};
    s1.glose = "petit f\x8Elin";  // Mac Roman é
    GroupeMotsSynSource m1;
    m1.mots = {{"matou", 12}, {"minet", 0}};
    m1.contexte = "familier";
    m1.separateur = ';';
    GroupeMotsSynSource m2;
    m2.mots = {{"greffier", -1}};
    m2.separateur = 'F';
    s1.groupes = {m1, m2};
    SensSynSource hyper;
    hyper.relation = 7;
    hyper.groupes = {GroupeMotsSynSource{{{"f\x8Elin", 40}}, "", 'F'}};
    SensSynSource profond;
    profond.groupes = {GroupeMotsSynSource{{{"mammif\x8Fre", 41}}, "", 'F'}};
    hyper.sousSens = {profond};
    s1.sousSens = {hyper};
    g1.sens = {s1};
    GroupeSynSource g2;
    SensSynSource s2;
    s2.groupes = {GroupeMotsSynSource{{{"pomme de terre", 7}}, "", 'F'}};
    g2.sens = {s2};
    a.groupes = {g1, g2};
    return a;
}

void VerifieArbre(const ArbreSyn* a)
{
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->nbMarques, 2);
    EXPECT_EQ(a->marques[0], 90);
    EXPECT_EQ(a->marques[1], 117);
    ASSERT_EQ(a->nbGroupes, 2);
    const GroupeSyn& g1 = a->groupes[0];
    EXPECT_STREQ(g1.titre, "1 animal");
    ASSERT_EQ(g1.nbSens, 1);
    const SensSyn& s1 = g1.sens[0];
    EXPECT_EQ(s1.niveau, '1');
    EXPECT_EQ(s1.relation, 0);
    ASSERT_EQ(s1.nbMarques, 1);
    EXPECT_EQ(s1.marques[0], 103);
    EXPECT_STREQ(s1.glose, "petit f\x8Elin");
    ASSERT_EQ(s1.nbGroupes, 2);
    ASSERT_EQ(s1.groupes[0].nbMots, 2);
    EXPECT_STREQ(s1.groupes[0].mots[0].mot, "matou");
    EXPECT_EQ(s1.groupes[0].mots[0].noMot, 12);
    EXPECT_STREQ(s1.groupes[0].mots[1].mot, "minet");
    EXPECT_STREQ(s1.groupes[0].contexte, "familier");
    EXPECT_EQ(s1.groupes[0].separateur, ';');
    EXPECT_EQ(s1.groupes[1].mots[0].noMot, -1);
    EXPECT_EQ(s1.groupes[1].contexte, nullptr);  // an empty context is absent
    EXPECT_EQ(s1.groupes[1].separateur, 'F');
    ASSERT_EQ(s1.nbSousSens, 1);
    EXPECT_EQ(s1.sousSens[0].relation, 7);
    ASSERT_EQ(s1.sousSens[0].nbSousSens, 1);
    EXPECT_STREQ(s1.sousSens[0].sousSens[0].groupes[0].mots[0].mot, "mammif\x8Fre");
    EXPECT_EQ(a->groupes[1].titre, nullptr);
    EXPECT_STREQ(a->groupes[1].sens[0].groupes[0].mots[0].mot, "pomme de terre");
}

TEST(PartieSynonymes, EcriteEtRelue)
{
    const std::vector<uint8_t> partie = EncodePartieSynonymes(kSousSorteSynonymes, Arbre());
    ASSERT_GT(partie.size(), 4u);
    EXPECT_EQ(partie[0], kPartieArticle);
    EXPECT_EQ(static_cast<std::size_t>(partie[1] << 8 | partie[2]), partie.size() - 3);
    EXPECT_EQ(partie.size() - 3, TaillePartieSynonymes(Arbre()));
    EXPECT_EQ(partie[3], 'S');
    Tas tas(4096, 4096);
    VerifieArbre(DecodePartieSynonymes(partie.data() + 3, partie.size() - 3, &tas));
}

TEST(PartieSynonymes, ArbreQueLeFormatNePeutEcrire)
{
    ArbreSynSource motVide = Arbre();
    motVide.groupes[1].sens[0].groupes[0].mots[0].mot.clear();
    EXPECT_TRUE(EncodePartieSynonymes('S', motVide).empty());
    ArbreSynSource titreLong = Arbre();
    titreLong.groupes[0].titre.assign(256, 'x');
    EXPECT_TRUE(EncodePartieSynonymes('S', titreLong).empty());
    // Senses nested deeper than the format allows.
    ArbreSynSource profond;
    SensSynSource s;
    s.groupes = {GroupeMotsSynSource{{{"mot", 1}}, "", 'F'}};
    for (int i = 0; i < kProfondeurMaxSynonymes; ++i) {
        SensSynSource parent;
        parent.sousSens = {s};
        s = parent;
    }
    profond.groupes = {GroupeSynSource{"", {s}}};
    EXPECT_TRUE(EncodePartieSynonymes('S', profond).empty());
    // The deepest nesting allowed is written.
    profond.groupes[0].sens = {s.sousSens[0]};
    EXPECT_FALSE(EncodePartieSynonymes('S', profond).empty());
    // A payload past 65,535 bytes.
    ArbreSynSource gros;
    SensSynSource grand;
    for (int i = 0; i < 300; ++i) grand.groupes.push_back(GroupeMotsSynSource{{{std::string(250, 'a'), 1}}, "", ','});
    gros.groupes = {GroupeSynSource{"", {grand}}};
    EXPECT_GT(TaillePartieSynonymes(gros), kLongueurMaxPartieSynonymes);
    EXPECT_TRUE(EncodePartieSynonymes('S', gros).empty());
}

TEST(PartieSynonymes, OctetsAbimesSansArbre)
{
    const std::vector<uint8_t> partie = EncodePartieSynonymes(kSousSorteSynonymes, Arbre());
    const std::vector<uint8_t> charge(partie.begin() + 3, partie.end());
    Tas tas(4096, 4096);
    // Every cut of the payload: no tree, and nothing read past the cut (each
    // cut is copied into a buffer of its own size for the sanitizers).
    for (std::size_t n = 0; n < charge.size(); ++n) {
        std::vector<uint8_t> coupe(charge.begin(), charge.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(DecodePartieSynonymes(coupe.data(), coupe.size(), &tas), nullptr) << n;
    }
    // A word count far beyond the bytes left.
    std::vector<uint8_t> compte = charge;
    // sub-kind, 2 marks (3 bytes), group count (2), heading (9), sense count
    // (2), level, relation, marks (2), gloss (12), word-group count (2): the
    // first group's word count follows.
    const std::size_t i = 1 + 3 + 2 + 9 + 2 + 2 + 2 + 12 + 2;
    ASSERT_EQ(compte[i], 0);
    ASSERT_EQ(compte[i + 1], 2);
    compte[i] = 0xFF;
    EXPECT_EQ(DecodePartieSynonymes(compte.data(), compte.size(), &tas), nullptr);
    // Changed bytes anywhere: a tree or none, never a read outside.
    for (std::size_t k = 0; k < charge.size(); ++k) {
        std::vector<uint8_t> change = charge;
        change[k] ^= 0xA5;
        (void)DecodePartieSynonymes(change.data(), change.size(), &tas);
    }
}

TEST(PartieSynonymes, LuParLeLecteurDesDefinitions)
{
    DecodeursCarnet decodeurs;
    EcrivainCarnet e = decodeurs.NouvelEcrivain();
    ASSERT_TRUE(e.AjouteVedette(3, "chat", 45, 1));
    // An antonyms part before the synonyms part: each tree is found by its
    // sub-kind.
    ArbreSynSource antonymes;
    antonymes.groupes = {
        GroupeSynSource{"", {SensSynSource{0, 0, {}, "", {GroupeMotsSynSource{{{"chien", 9}}, "", 'F'}}, {}}}}};
    e.AjoutePartie(3, EncodePartieSynonymes(kSousSorteAntonymes, antonymes));
    e.AjoutePartie(3, EncodePartieSynonymes(kSousSorteSynonymes, Arbre()));
    ASSERT_TRUE(e.AjouteTexte(3, 0x40,
                              "d\x8E"
                              "finition"));
    ASSERT_TRUE(e.AjouteVedette(4, "chien", 45, 1));
    // A damaged synonyms part: a word count past its bytes.
    e.AjoutePartie(4, {0xB0, 0x00, 0x06, 'S', 0x00, 0x00, 0x01, 0x00, 0x7F});
    CarnetInstalle carnet(e);
    ASSERT_TRUE(carnet.Lecteur().EstOuvert());
    ArbreSyn* synonymes = nullptr;
    ArbreSyn* antonymesLus = nullptr;
    int longueur = 0;
    carnet.Lecteur().DecodeDefinitions(3, nullptr, 45, nullptr, longueur, nullptr, nullptr, &synonymes, &antonymesLus);
    VerifieArbre(synonymes);
    ASSERT_NE(antonymesLus, nullptr);
    EXPECT_STREQ(antonymesLus->groupes[0].sens[0].groupes[0].mots[0].mot, "chien");
    // The next decoding: an entry without a valid part has no tree.
    carnet.Lecteur().DecodeDefinitions(4, nullptr, 45, nullptr, longueur, nullptr, nullptr, &synonymes, &antonymesLus);
    EXPECT_EQ(synonymes, nullptr);
    EXPECT_EQ(antonymesLus, nullptr);
    // An entry without any part, and one the index does not hold.
    EXPECT_EQ(carnet.Lecteur().LisArbreSynonymes(2, 'S'), nullptr);
    EXPECT_EQ(carnet.Lecteur().LisArbreSynonymes(1000, 'S'), nullptr);
    // The headword reads as before beside the parts.
    int n = 0;
    EXPECT_STREQ(carnet.Lecteur().LisDefinition(3, n), "chat");
}

}  // namespace
