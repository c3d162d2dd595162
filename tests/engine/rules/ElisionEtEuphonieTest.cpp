// The elided and euphonic forms on fixture words: the elision proposed
// before a vowel, refused before an aspirated h, corrected without a
// message on a determiner, the «ne» proposed on the next word, «ç’» before
// «est», and the words the setting choixElisionLorsque governs.

#include "engine/rules/ElisionEtEuphonie.h"

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "tests/engine/rules/LienFinalEssai.h"

namespace {

// A designated word of a message: byte 7 and the form code.
std::string Designe(uint8_t code)
{
    return std::string(1, '\x07') + static_cast<char>(code);
}

class ElisionEtEuphonie : public LienFinalEssai {
protected:
    // W's frame under a governor node, with function `fonction`.
    const typCadreNoeud* Sous(SArbre* w, uint16_t fonction)
    {
        SArbre* g = L({.categorie = 45, .debut = 5, .forme = "gouverneur"});
        return Cadre(Cadre(nullptr, g), w, fonction);
    }
    void Verifie(SArbre* w, SArbre* n, uint16_t fonction = 110)
    {
        VerifieElisionEtEuphonie(Sous(w, fonction), w->DonneNoyau(), n->DonneNoyau(), n->DonneNoyau());
    }
    static const typDetection* Premiere(SArbre* n) { return detections_essai::PremiereDetection(n->DonneNoyau(), 1); }
    SArbre* Le(bool elide)
    {
        SArbre* n = L(
            {.categorie = 53, .traits = {T(1228), T(1066)}, .genre = 1, .nombre = 1, .forme = elide ? "l\xD5" : "le"});
        n->DonneNoyau()->FixeMarqueB(elide);
        return n;
    }
};

TEST_F(ElisionEtEuphonie, TheArticleWrittenInFullBeforeAVowelIsElided)
{
    SArbre* w = Le(false);
    Verifie(w, L({.debut = 1, .forme = "arbre"}));
    EXPECT_EQ(Numeros(w), (std::vector<int>{299}));
    EXPECT_EQ(Texte(w), Designe(0x83) + " s’élide devant la voyelle initiale de "_mr + Designe(0x81) + "."_mr);
    EXPECT_TRUE(w->DonneNoyau()->EstMarqueB());
    ASSERT_NE(Premiere(w), nullptr);
    EXPECT_EQ(Premiere(w)->monType, 25);
    EXPECT_EQ(Premiere(w)->maCategorie, 558);

    // A mute h: named in the message.
    SArbre* h = Le(false);
    Verifie(h, L({.debut = 1, .forme = "homme"}));
    EXPECT_EQ(Texte(h), Designe(0x83) + " s’élide devant le «h» muet de "_mr + Designe(0x81) + "."_mr);

    // Before a consonant, an aspirated h or a word of optional elision:
    // nothing.
    for (const tetes_essai::Tete& t : {tetes_essai::Tete{.debut = 1, .forme = "chat"},
                                       tetes_essai::Tete{.traits = {T(1230)}, .debut = 1, .forme = "hibou"},
                                       tetes_essai::Tete{.traits = {T(1229)}, .debut = 1, .forme = "ouate"}}) {
        SArbre* w2 = Le(false);
        Verifie(w2, L(t));
        EXPECT_TRUE(Numeros(w2).empty()) << t.forme;
        EXPECT_FALSE(w2->DonneNoyau()->EstMarqueB()) << t.forme;
    }
}

TEST_F(ElisionEtEuphonie, AnElisionBeforeAnAspiratedHIsUndone)
{
    SArbre* w = Le(true);
    Verifie(w, L({.traits = {T(1230)}, .debut = 1, .forme = "h\x8Eros"}));
    EXPECT_EQ(Numeros(w), (std::vector<int>{301}));
    EXPECT_EQ(Texte(w), std::string("Le «h» aspiré (et non muet) de "_mr) + Designe(0x81) + " interdit l’élision."_mr);
    EXPECT_FALSE(w->DonneNoyau()->EstMarqueB());

    // Written elided before a vowel: left alone.
    SArbre* bien = Le(true);
    Verifie(bien, L({.debut = 1, .forme = "arbre"}));
    EXPECT_TRUE(Numeros(bien).empty());
    EXPECT_TRUE(bien->DonneNoyau()->EstMarqueB());
}

TEST_F(ElisionEtEuphonie, FormsWrittenElidedWhereNoElisionIsAllowed)
{
    // A plural determiner: corrected without a message.
    SArbre* d = Le(true);
    static_cast<MotMasques*>(d->DonneNoyau())->nombre = 2;
    Verifie(d, L({.debut = 1, .forme = "arbres"}));
    EXPECT_TRUE(Numeros(d).empty());
    EXPECT_FALSE(d->DonneNoyau()->EstMarqueB());

    // «s’» before «elle»: the full form, with its report.
    SArbre* si = L({.categorie = 171, .traits = {T(1228)}, .forme = "s\xD5"});
    si->DonneNoyau()->FixeMarqueB(true);
    Verifie(si, L({.categorie = 113, .debut = 1, .personnes = 4, .forme = "elle"}), 57);
    EXPECT_EQ(Numeros(si), (std::vector<int>{302}));
    EXPECT_EQ(Texte(si), Designe(0x8C) + " ne s’élide que devant \vGil\vg ou \vGils\vg."_mr);
    EXPECT_FALSE(si->DonneNoyau()->EstMarqueB());
}

TEST_F(ElisionEtEuphonie, ANeProposedOnTheNextWord)
{
    // «t’» for «tu»: the note on writing the pronoun in full.
    SArbre* t = L({.categorie = 113, .lexie = 79, .traits = {T(1228)}, .forme = "t\xD5"});
    t->DonneNoyau()->FixeMarqueB(true);
    SArbre* n = L({.categorie = 151, .debut = 1, .modes = 1, .forme = "as"});
    n->DonneNoyau()->MetsIndicateurs(128, true);
    Verifie(t, n, 270);
    EXPECT_EQ(Numeros(t), (std::vector<int>{165}));
    EXPECT_NE(Texte(t).find("Note.- Si la correction proposée sur le mot suivant (ajout de «ne») est appliquée, "
                            "le pronom \vGtu\vg doit être écrit au long."_mr),
              std::string::npos);

    // Another elided word: its elision is no longer required.
    SArbre* le = L({.categorie = 148, .traits = {T(1228)}, .nombre = 1, .forme = "l\xD5"});
    le->DonneNoyau()->FixeMarqueB(true);
    SArbre* n2 = L({.categorie = 151, .debut = 1, .modes = 1, .forme = "ai"});
    n2->DonneNoyau()->MetsIndicateurs(128, true);
    Verifie(le, n2, 115);
    EXPECT_EQ(Numeros(le), (std::vector<int>{301}));
    EXPECT_EQ(Texte(le), std::string("Si la correction proposée sur le mot suivant est appliquée, l’élision de "_mr) +
                             Designe(0x81) + " n’est plus requise."_mr);
    EXPECT_FALSE(le->DonneNoyau()->EstMarqueB());
}

TEST_F(ElisionEtEuphonie, ACedillaBeforeEIsReported)
{
    // «ç’» with each of the three apostrophes before «est».
    for (const char* forme : {"\x8D\xD5", "\x8D'", "\x8D\xAB"}) {
        SArbre* ce = L({.categorie = 122, .traits = {T(1228)}, .forme = forme});
        ce->DonneNoyau()->FixeMarqueB(true);
        Verifie(
            ce,
            L({.categorie = 151, .lexie = 185, .debut = 1, .nombre = 1, .personnes = 4, .modes = 1, .forme = "est"}),
            270);
        EXPECT_EQ(Numeros(ce), (std::vector<int>{304})) << forme;
        EXPECT_EQ(Texte(ce), "\vGCe\vg, élidé, ne prend jamais de cédille devant «e»."_mr);
        EXPECT_TRUE(ce->DonneNoyau()->EstMarqueB());
    }
    // «c’est»: nothing.
    SArbre* c = L({.categorie = 122, .traits = {T(1228)}, .forme = "c\xD5"});
    c->DonneNoyau()->FixeMarqueB(true);
    Verifie(c, L({.categorie = 151, .lexie = 185, .debut = 1, .nombre = 1, .personnes = 4, .modes = 1, .forme = "est"}),
            270);
    EXPECT_TRUE(Numeros(c).empty());
}

TEST_F(ElisionEtEuphonie, TheWordsOfTheElisionSetting)
{
    // «lorsque» written in full: with the setting 0, elided before any
    // vowel; with 1, only before «il», «elle», «on», «un», «en», «ainsi»,
    // and no report where the correction would not elide it.
    struct Cas {
        uint8_t reglage;
        tetes_essai::Tete suivant;
        bool signale;
    };
    const Cas cas[] = {
        {0, {.categorie = 4, .debut = 1, .forme = "avec"}, true},
        {1, {.categorie = 113, .debut = 1, .personnes = 4, .forme = "elle"}, true},
        {1, {.categorie = 4, .debut = 1, .forme = "avec"}, false},
        {3, {.categorie = 4, .debut = 1, .forme = "avec"}, false},
    };
    for (const Cas& k : cas) {
        reglages.elision.choixElisionLorsque = k.reglage;
        SArbre* w = L({.categorie = 154, .lexie = 787, .traits = {T(1228)}, .forme = "lorsque"});
        Verifie(w, L(k.suivant), 57);
        EXPECT_EQ(Numeros(w), k.signale ? std::vector<int>{300} : std::vector<int>{}) << int{k.reglage};
        EXPECT_EQ(w->DonneNoyau()->EstMarqueB(), k.signale);
        if (k.signale) {
            EXPECT_EQ(Texte(w), Designe(0x83) + " s’élide devant "_mr + Designe(0x81) + "."_mr);
        }
    }
    // Written elided before a word the setting 1 does not list: the full
    // form is asked for.
    reglages.elision.choixElisionLorsque = 1;
    SArbre* e = L({.categorie = 154, .lexie = 787, .traits = {T(1228)}, .forme = "lorsqu\xD5"});
    e->DonneNoyau()->FixeMarqueB(true);
    Verifie(e, L({.categorie = 4, .debut = 1, .forme = "avec"}), 57);
    EXPECT_EQ(Numeros(e), (std::vector<int>{300}));
    EXPECT_FALSE(e->DonneNoyau()->EstMarqueB());
}

TEST_F(ElisionEtEuphonie, NothingWithoutAGovernor)
{
    SArbre* w = Le(false);
    VerifieElisionEtEuphonie(Cadre(nullptr, w), w->DonneNoyau(), nullptr,
                             L({.debut = 1, .forme = "arbre"})->DonneNoyau());
    EXPECT_TRUE(Numeros(w).empty());
}

}  // namespace
