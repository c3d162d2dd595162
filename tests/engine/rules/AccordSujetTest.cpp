// The subject and verb agreement rule on fixture nodes: a verb whose head
// word has trait 1280 is never checked; a first person singular of lexeme
// 324 after a word that may be a determiner raises the link's penalty.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/ReglementSujetVerbe.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/typDetection.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

class AccordSujet : public PremierParcoursEssai {
protected:
    AccordSujet()
    {
        // The sentence's pools; the settings are the fixture's.
        InstalleLexique();
        EXPECT_TRUE(analex.Initialise());
        analex.MetsReglages(&reglages);
    }

    // Puts the head words of the nodes in one sentence of `jetons` tokens
    // (the searches of a word's neighbours go through it), with `autres`
    // readings that belong to no node.
    void EnPhrase(int jetons, std::initializer_list<SArbre*> noeuds, std::initializer_list<Mot*> autres = {})
    {
        ASSERT_TRUE(analex.PreparePhrase(nullptr, jetons));
        for (LexieEssaiMot& l : lexies) l.MetsAnalex(&analex);
        for (SArbre* n : noeuds) analex.AjouteMotAuxListes(n->DonneNoyau());
        for (Mot* m : autres) analex.AjouteMotAuxListes(m);
    }
};

// A fixture verb that has every person and number.
class MotConjugable : public MotAccordEssai {
public:
    bool PeutSeConjuguer(uint16_t, uint16_t) const override { return true; }
};

// A fixture verb that has every person and number and keeps the number and
// person put on it.
class VerbeConjugable : public MotAccordEssai {
public:
    bool PeutSeConjuguer(uint16_t, uint16_t) const override { return true; }
};

// «Le chat dorment»: a plural verb of the third person after a singular
// noun subject with its article. Without the trait the rule settles the
// pair (the verb or the subject changes number); with trait 1280 on the
// verb's head word nothing is weighed, settled or raised.
TEST_F(AccordSujet, AVerbOfTrait1280IsNotChecked)
{
    for (bool trait : {false, true}) {
        SCOPED_TRACE(trait ? "trait 1280" : "no trait");
        SArbre* chat = A({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1, .personnes = 4, .forme = "chat"});
        Avec(chat, A({.categorie = 53, .debut = 0, .genre = 1, .nombre = 1, .forme = "le"}), 110);
        SArbre* v = A({.categorie = 151,
                       .traits = trait ? std::vector<TraitLexie>{T(1280)} : std::vector<TraitLexie>{},
                       .debut = 2,
                       .nombre = 2,
                       .personnes = 4,
                       .modes = 1,
                       .temps = 1,
                       .forme = "dorment"},
                      0, 0, true);
        Avec(v, chat, 270);
        v->MetsPoids(128);
        const typCadreNoeud racine{nullptr, v, 0, 0};
        const typCadreNoeud lien{&racine, chat, 270, 0};
        VerifieAccordSujet(&lien, v, chat, 1);
        const bool change = v->DonneNombre() != 2 || chat->DonneNombre() != 1 || !Numeros(v).empty() ||
                            !Numeros(chat).empty() || v->DonnePoids() != 128;
        EXPECT_EQ(change, !trait);
    }
}

// «Le chat suis»: a first person singular present of lexeme 324 after a
// third person noun phrase that opens the sentence, on a token that may
// also be read as a determiner. The subject link's penalty grows by 20 with
// the pass flag clear and by 10 with it set (on top of the 10 that the pass
// flag gives any noun subject of a verb whose tense tells its person); the
// verb's settlement to the third person (43) carries it in its report's
// extra byte. Another verb, or no determiner reading before the verb, adds
// nothing.
TEST_F(AccordSujet, AFirstPersonOfLexeme324AfterADeterminerReadingIsPenalised)
{
    struct Cas {
        int lexie;
        bool determinant;
        uint8_t passe;
        uint8_t extra;
    };
    const Cas cas[] = {
        {324, true, 0, 20}, {324, true, 1, 20}, {0, true, 1, 10}, {324, false, 0, 0}, {0, true, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.lexie) + (c.determinant ? " after a determiner reading" : " alone") + " pass " +
                     std::to_string(c.passe));
        SArbre* nom = A({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1, .personnes = 4, .forme = "chat"}, 1, 1);
        SArbre* le = A({.categorie = 53, .debut = 0, .genre = 1, .nombre = 1, .forme = "le"});
        // The noun phrase opening the sentence right before the verb.
        SArbre* chat = Reel(nom, le, 110);
        SArbre* v = N<MotConjugable>({.categorie = 151,
                                      .lexie = c.lexie,
                                      .debut = 2,
                                      .nombre = 1,
                                      .personnes = 1,
                                      .modes = 1,
                                      .temps = 1,
                                      .forme = "suis"});
        Avec(v, chat, 270);
        v->MetsPoids(128);
        // Another reading of the noun's token, as a determiner.
        SArbre* autre = N({.categorie = 53, .debut = 1, .genre = 1, .nombre = 1, .forme = "chat"});
        if (c.determinant)
            EnPhrase(3, {le, nom, v}, {autre->DonneNoyau()});
        else
            EnPhrase(3, {le, nom, v});
        const typCadreNoeud racine{nullptr, v, 0, 0};
        const typCadreNoeud lien{&racine, chat, 270, 0};
        VerifieAccordSujet(&lien, v, chat, c.passe);
        const typDetection* d = Premiere(v);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->monNoDetection, 43);
        EXPECT_EQ(d->monOctetRegle, c.extra);
        EXPECT_EQ(v->DonnePersonnes(), 4);
    }
}

// «Si système est cassé, vous devrait»: the subject of the clause that «si»
// opens, linked across the comma to a verb that «vous» governs right after
// the comma, is not the main clause's subject: the pronoun is, and the verb
// is settled to the second person plural. Without «si» the link stands
// (the shared subject of two verbs: «Le système démarre, vous demande»)
// and, agreeing with the verb, raises nothing.
TEST_F(AccordSujet, ThePronounAfterASubordinateClauseIsTheMainVerbsSubject)
{
    for (bool si : {true, false}) {
        SCOPED_TRACE(si ? "after «si»" : "without «si»");
        SArbre* systeme =
            A({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1, .personnes = 4, .forme = "système"}, 1, 1);
        SArbre* vous = A({.categorie = 108, .debut = 4, .nombre = 2, .personnes = 2, .forme = "vous"}, 0, 2);
        SArbre* verbe = N<MotConjugable>(
            {.categorie = 151, .debut = 5, .nombre = 1, .personnes = 4, .modes = 4, .temps = 1, .forme = "devrait"});
        SArbre* v = Avec(Avec(verbe, vous, 77), systeme, 270);
        v->MetsPoids(128);
        SArbre* conjonction = N({.categorie = 35, .debut = 0, .forme = si ? "si" : "et"});
        SArbre* est = N({.categorie = 206, .debut = 2, .nombre = 1, .personnes = 4, .forme = "est"});
        SArbre* virgule = N({.categorie = 184, .debut = 3, .forme = ","});
        EnPhrase(6, {systeme, vous, verbe}, {conjonction->DonneNoyau(), est->DonneNoyau(), virgule->DonneNoyau()});
        const typCadreNoeud racine{nullptr, v, 0, 0};
        const typCadreNoeud lien{&racine, systeme, 270, 0};
        VerifieAccordSujet(&lien, v, systeme, 0);
        if (si) {
            EXPECT_FALSE(Numeros(verbe).empty());
            EXPECT_EQ(v->DonnePersonnes(), 2);
        } else {
            EXPECT_TRUE(Numeros(verbe).empty());
            EXPECT_EQ(v->DonnePersonnes(), 4);
        }
    }
}

// «il» (known lexeme 200), masculine singular, before a plural verb of the
// third person, the subject a fixture word that may take either number. The
// verb is the side corrected (made singular, the disagreement on it) when its
// head word has trait 2663 and it is in the indicative imperfect or in the
// subjunctive present; otherwise the subject is made plural (27 on the
// subject, the verb as it was). With correction off nothing is settled or
// raised: the disagreement flag is set where the verb would be corrected, a
// null flag is written through a local.
TEST_F(AccordSujet, TheSettlementOfIlBeforeAPluralVerb)
{
    struct Cas {
        const char* quoi;
        bool trait;
        uint16_t modes, temps;
        bool verbeCorrige;
    };
    const Cas cas[] = {
        {"trait 2663, imperfect", true, 1, 2, true},
        {"trait 2663, subjunctive present", true, 2, 1, true},
        {"trait 2663, present", true, 1, 1, false},
        {"no trait, imperfect", false, 1, 2, false},
    };
    for (const Cas& c : cas)
        for (const int applique : {1, 0, -1}) {
            SCOPED_TRACE(std::string(c.quoi) + (applique == 1   ? ", applied"
                                                : applique == 0 ? ", not applied"
                                                                : ", not applied, no flag"));
            SArbre* il =
                A({.categorie = 113, .lexie = 200, .debut = 0, .genre = 1, .nombre = 1, .personnes = 4, .forme = "il"},
                  1, 1, true);
            SArbre* v =
                N<VerbeConjugable>({.categorie = 151,
                                    .traits = c.trait ? std::vector<TraitLexie>{T(2663)} : std::vector<TraitLexie>{},
                                    .debut = 1,
                                    .nombre = 2,
                                    .personnes = 4,
                                    .modes = c.modes,
                                    .temps = c.temps,
                                    .forme = "mangeaient"});
            Avec(v, il, 270);
            bool manque = false;
            bool desaccord = false;
            AccordeSujetEtVerbe(il, nullptr, v, v, false, manque, applique == 1, applique == -1 ? nullptr : &desaccord);
            EXPECT_FALSE(manque);
            if (applique != 1) {
                EXPECT_EQ(desaccord, applique == 0 && c.verbeCorrige);
                EXPECT_EQ(v->DonneNombre(), 2);
                EXPECT_EQ(il->DonneNombre(), 1);
                EXPECT_TRUE(Numeros(v).empty());
                EXPECT_TRUE(Numeros(il).empty());
                continue;
            }
            EXPECT_FALSE(desaccord);
            if (c.verbeCorrige) {
                EXPECT_EQ(v->DonneNombre(), 1);
                EXPECT_EQ(il->DonneNombre(), 1);
                EXPECT_FALSE(Numeros(v).empty());
                EXPECT_TRUE(Numeros(il).empty());
            } else {
                EXPECT_EQ(v->DonneNombre(), 2);
                EXPECT_EQ(il->DonneNombre(), 2);
                EXPECT_TRUE(Numeros(v).empty());
                EXPECT_EQ(Numeros(il), std::vector<int>{27});
            }
        }
}

// «Ils mangent» read as an impersonal construction (the mark 0x10 on the
// verb): a plural «il» and a plural verb drop the analysis (weight 0) on a
// partial analysis, unless the verb's head word has trait 2670 (always
// impersonal) or the pass flag is set; then the verb is put in the singular
// and the plural logical subject reported (27, category 433, on each), the
// weight kept.
TEST_F(AccordSujet, APluralImpersonalReadingIsDroppedUnlessTheVerbIsAlwaysImpersonal)
{
    struct Cas {
        bool trait;
        uint8_t passe;
        bool ecarte;
    };
    for (const Cas& c : {Cas{false, 0, true}, Cas{true, 0, false}, Cas{false, 1, false}}) {
        SCOPED_TRACE(std::string(c.trait ? "trait 2670" : "no trait") + ", pass " + std::to_string(c.passe));
        SArbre* il =
            A({.categorie = 113, .lexie = 200, .debut = 0, .genre = 1, .nombre = 2, .personnes = 4, .forme = "ils"}, 1,
              2, true);
        SArbre* v =
            N<VerbeConjugable>({.categorie = 151,
                                .traits = c.trait ? std::vector<TraitLexie>{T(2670)} : std::vector<TraitLexie>{},
                                .debut = 1,
                                .nombre = 2,
                                .personnes = 4,
                                .modes = 1,
                                .temps = 1,
                                .marques = 0x10,
                                .forme = "mangent"});
        Avec(v, il, 270);
        v->MetsPoids(128);
        const typCadreNoeud racine{nullptr, v, 0, 0};
        const typCadreNoeud lien{&racine, il, 270, 0};
        VerifieAccordSujet(&lien, v, il, c.passe);
        if (c.ecarte) {
            EXPECT_EQ(v->DonnePoids(), 0);
            EXPECT_TRUE(Numeros(v).empty());
            EXPECT_TRUE(Numeros(il).empty());
            continue;
        }
        EXPECT_EQ(v->DonnePoids(), 128);
        EXPECT_EQ(v->DonneNombre(), 1);
        ASSERT_EQ(Numeros(v), std::vector<int>{27});
        EXPECT_EQ(Premiere(v)->maCategorie, 433);
        ASSERT_EQ(Numeros(il), std::vector<int>{27});
        EXPECT_EQ(Premiere(il)->maCategorie, 433);
    }
}

// «Le chat dorment» where the verb's token has a second reading like the
// first (same category, number and persons): on a partial analysis (the
// pass flag clear) the rule only asks whether the verb agrees with its
// subject (the gentle query 487) and corrects nothing; with the pass flag
// set it never asks, and corrects the verb.
TEST_F(AccordSujet, TheQueryOfAVerbReadTwiceOnlyWithoutThePassFlag)
{
    for (const uint8_t passe : {0, 1}) {
        SCOPED_TRACE("pass " + std::to_string(passe));
        SArbre* nom = A({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1, .personnes = 4, .forme = "chat"}, 1, 1);
        SArbre* le = A({.categorie = 53, .debut = 0, .genre = 1, .nombre = 1, .forme = "le"});
        SArbre* chat = Reel(nom, le, 110);
        SArbre* v = N<MotConjugable>(
            {.categorie = 151, .debut = 2, .nombre = 2, .personnes = 4, .modes = 1, .temps = 1, .forme = "dorment"});
        Avec(v, chat, 270);
        v->MetsPoids(128);
        SArbre* autre =
            N({.categorie = 151, .debut = 2, .nombre = 2, .personnes = 4, .modes = 1, .temps = 1, .forme = "dorment"});
        EnPhrase(3, {le, nom, v}, {autre->DonneNoyau()});
        const typCadreNoeud racine{nullptr, v, 0, 0};
        const typCadreNoeud lien{&racine, chat, 270, 0};
        VerifieAccordSujet(&lien, v, chat, passe);
        const std::vector<int> numeros = Numeros(v);
        const bool requete = std::find(numeros.begin(), numeros.end(), 487) != numeros.end();
        EXPECT_EQ(requete, passe == 0);
        if (passe != 0) {
            EXPECT_FALSE(numeros.empty());
        }
    }
}

}  // namespace
