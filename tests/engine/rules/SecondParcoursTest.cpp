// The node checks of the second walk on fixture nodes: what each corrects,
// the detection it raises and on which node, the settings and walk flag
// that open or close it, and the cases where it stays silent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ConditionsExpressions.h"
#include "engine/diagnostics/ExpressionsSecondParcours.h"
#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/VerificationsSecondParcours.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using tetes_essai::Tete;

// A fixture word that keeps the mood and tense imposed on it.
class MotVerbeEssai : public MotAccordEssai {
public:
    uint16_t ImposeMode(uint16_t m) override
    {
        modes = m;
        return 0;
    }
    uint16_t ImposeTemps(uint16_t t) override
    {
        temps = t;
        return 0;
    }
};

// A fixture word that also gives the value of its trait 442.
class MotValeur442 : public MotAccordEssai {
public:
    uint16_t DonnePersonnesLexie() const override { return valeur442; }
    uint16_t valeur442 = 0;
};

// The services of the rules with the calls of three of them recorded.
class ServicesEnregistres final : public ServicesReglesPhrase {
public:
    void SignaleVirgulesRequises(SArbre* noeud, bool, bool, uint16_t numero, int32_t categorie, uint8_t codeTexte,
                                 uint8_t gravite) override
    {
        virgules.push_back(noeud);
        EXPECT_EQ(numero, 342);
        EXPECT_EQ(categorie, 591);
        EXPECT_EQ(codeTexte, 31);
        EXPECT_EQ(gravite, 2);
    }
    void VerifieVerbeAuConditionnel(SArbre* proposition, bool corrige) override
    {
        EXPECT_TRUE(corrige);
        conditionnels.push_back(proposition);
    }
    void VerifiePronomsRepresentants(const typLien* lien, bool drapeau, bool dernier) override
    {
        EXPECT_FALSE(dernier);
        pronoms.emplace_back(lien != nullptr ? lien->monNoeud : nullptr, drapeau);
    }
    std::vector<SArbre*> virgules;
    std::vector<SArbre*> conditionnels;
    std::vector<std::pair<SArbre*, bool>> pronoms;
};

class SecondParcours;
SecondParcours* gFixture = nullptr;

class SecondParcours : public PremierParcoursEssai {
protected:
    SecondParcours()
    {
        gFixture = this;
        InstalleFabriqueLectureDeLexie(&Fabrique);
    }
    ~SecondParcours() override
    {
        InstalleFabriqueLectureDeLexie(nullptr);
        gFixture = nullptr;
    }
    // The replacement reading: a fixture word of the lexeme and category,
    // at the word's token; none when the test refuses them.
    static Mot* Fabrique(Mot* mot, uint16_t lexie, uint16_t categorie)
    {
        if (gFixture->sansRemplacement) return nullptr;
        return gFixture->A({.categorie = categorie, .lexie = lexie, .debut = mot->DonneDebut()})->DonneNoyau();
    }
    // The detections of list 1 of the node's head word.
    static std::vector<const typDetection*> Liste1(SArbre* n)
    {
        std::vector<const typDetection*> v;
        const Liste* l = n->DonneNoyau()->DonneListe(1);
        for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
            v.push_back(static_cast<const typDetection*>(c->donnee));
        return v;
    }
    bool sansRemplacement = false;
};

// The same with the recording services installed.
class SecondParcoursEnregistre : public SecondParcours {
protected:
    SecondParcoursEnregistre() { InstalleServicesReglesPhrase(&services); }
    ~SecondParcoursEnregistre() override { InstalleServicesRegles(); }
    ServicesEnregistres services;
};

// «un de ses jours» (lexeme 1137 under function 268, its complement 106 of
// class 636 naming a time, a possessive of value 4 in the plural): «ses»
// replaced by the demonstrative, with its remark (flags 2); a determiner of
// another value, or no replacement reading: nothing.
TEST_F(SecondParcours, CesForSes)
{
    struct Cas {
        const char* quoi;
        uint16_t valeur442;
        bool sansRemplacement;
        bool remarque;
    } cas[] = {
        {"«ses jours»", 4, false, true},
        {"«ces jours»", 16, false, false},
        {"no replacement reading", 4, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        sansRemplacement = c.sansRemplacement;
        SArbre* un = A({.categorie = 45, .lexie = 1137, .debut = 2});
        SArbre* jours = A({.categorie = 45, .sens = {S(0, 1862)}, .debut = 3, .nombre = 2, .categorieArbre = 407});
        SArbre* ses = N<MotValeur442>({.categorie = 53, .traits = {T(1072)}, .debut = 2});
        static_cast<MotValeur442*>(ses->DonneNoyau())->valeur442 = c.valeur442;
        Accord(ses)->nombre = 2;
        Avec(jours, ses, 110, 1);
        Avec(un, jours, 106, 2);
        Mot* avant = ses->DonneNoyau();
        const typLien racine{nullptr, A({.categorie = 151}), 0, 0};
        const typLien lien{&racine, un, 268, 0};
        VerifieExpressionsDuNoeud(&lien, false);
        if (!c.remarque) {
            EXPECT_EQ(ses->DonneNoyau(), avant);
            EXPECT_TRUE(Liste1(ses).empty());
            continue;
        }
        ASSERT_NE(ses->DonneNoyau(), avant);
        EXPECT_TRUE(ses->DonneNoyau()->EstLexie(116));
        EXPECT_EQ(ses->DonneNoyau()->DonneCategorie(), 53);
        const auto v = Liste1(ses);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0]->monType, 26);
        EXPECT_EQ(v[0]->maGravite, 2);
        EXPECT_EQ(v[0]->monNoDetection, 104);
        EXPECT_EQ(v[0]->maCategorie, 207);
        EXPECT_EQ(std::string(v[0]->monMessage),
                  "Dans cette expression, on utilise le démonstratif \vGces\vg et non le possessif \vGses\vg."_mr);
    }
}

// «l’homme que je parle»: the relative «que» of function 78 becomes «dont»
// with its remark when the level-1 rules are open (by the settings or the
// walk's flag); a writer of skill level 1 without the flag: nothing.
TEST_F(SecondParcours, QueForDont)
{
    struct Cas {
        uint8_t habilete;
        bool force;
        bool remarque;
    } cas[] = {{0, false, true}, {1, false, false}, {1, true, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.habilete) + (c.force ? " forced" : ""));
        reglages.auteur.habilete = c.habilete;
        reglages.auteur.nonFrancophone = 0;
        SArbre* parle = A({.categorie = 151, .debut = 5});
        SArbre* que = A({.categorie = 126, .debut = 3});
        Avec(parle, que, 78, 1);
        Mot* avant = que->DonneNoyau();
        const typLien racine{nullptr, parle, 0, 0};
        const typLien lien{&racine, que, 78, 0};
        VerifieQueAuLieuDeDont(&lien, c.force);
        if (!c.remarque) {
            EXPECT_EQ(que->DonneNoyau(), avant);
            EXPECT_TRUE(Liste1(que).empty());
            continue;
        }
        EXPECT_TRUE(que->DonneNoyau()->EstLexie(163));
        EXPECT_EQ(que->DonneNoyau()->DonneCategorie(), 136);
        const auto v = Liste1(que);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0]->monNoDetection, 247);
        EXPECT_EQ(v[0]->maCategorie, 503);
        EXPECT_EQ(v[0]->monType, 26);
    }
}

// «Je sais pas.» (flag 0x80): the missing «ne» signalled on the verb; with
// tolereNeManquant set, nothing on a finite verb without a liaison, but an
// infinitive under a parent link is signalled all the same.
TEST_F(SecondParcours, MissingNe)
{
    const char* familiere = "Sans \vGne\vg (à gauche), cette construction est plutôt familière."_mr;
    const char* toleree =
        "Vos réglages demandent de tolérer le «ne» manquant, mais il pourrait ici s'agir d’un oubli dû à la "
        "liaison en «n» à l’oral. Vérifiez que l’omission du «ne» est bien voulue."_mr;
    struct Cas {
        const char* quoi;
        uint8_t tolere;
        bool infinitif;
        const char* texte;
    } cas[] = {
        {"finite verb", 0, false, familiere},
        {"finite verb, tolerated", 1, false, nullptr},
        {"infinitive under a link, tolerated", 1, true, toleree},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        reglages.tolerances.tolereNeManquant = c.tolere;
        SArbre* parent = A({.categorie = 151, .debut = 0, .modes = 1});
        SArbre* verbe = A({.categorie = 151,
                           .debut = 1,
                           .modes = static_cast<uint16_t>(c.infinitif ? 16 : 1),
                           .temps = 1,
                           .marques = 0x80});
        const typLien racine{nullptr, parent, 0, 0};
        const typLien lien{c.infinitif ? &racine : nullptr, verbe, static_cast<uint16_t>(c.infinitif ? 76 : 0), 0};
        VerifieExpressionsDuNoeud(&lien, true);
        const auto v = Liste1(verbe);
        if (c.texte == nullptr) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0]->monType, 34);
        EXPECT_EQ(v[0]->maGravite, 2);
        EXPECT_EQ(v[0]->monNoDetection, 87);
        EXPECT_EQ(v[0]->maCategorie, 532);
        EXPECT_EQ(std::string(v[0]->monMessage), c.texte);
    }
}

// «Faut pas rêver.» (lexeme 191 without subject, negation flag 0x100):
// the missing «il» and «ne»; «Faut partir.»: the missing «il» alone.
TEST_F(SecondParcours, MissingIl)
{
    for (bool negation : {true, false}) {
        SCOPED_TRACE(negation);
        SArbre* faut = A({.categorie = 151,
                          .lexie = 191,
                          .debut = 0,
                          .personnes = 4,
                          .modes = 1,
                          .temps = 1,
                          .marques = negation ? 0x100u : 0u});
        Accord(faut)->nombre = 1;
        const typLien lien{nullptr, faut, 0, 0};
        VerifieExpressionsDuNoeud(&lien, true);
        const auto v = Liste1(faut);
        ASSERT_FALSE(v.empty());
        const typDetection* d = v.back();
        EXPECT_EQ(d->monType, 34);
        EXPECT_EQ(d->maGravite, 2);
        EXPECT_EQ(d->monNoDetection, 166);
        EXPECT_EQ(d->maCategorie, 518);
        const std::string manque = negation ? "\vGil\vg et un \vGne\vg" : "\vGil\vg";
        EXPECT_EQ(std::string(d->monMessage), "Il manque un " + manque +
                                                  " devant le verbe \x07\x02. Sans le sujet, cette construction est "
                                                  "familière et non recommandée."_mr);
    }
}

// «depuis quelques temps»: both words singular, the remark on «quelque»;
// «quelque temps»: nothing.
TEST_F(SecondParcours, QuelqueTemps)
{
    for (uint16_t nombre : {2, 1}) {
        SCOPED_TRACE(nombre);
        SArbre* temps = A({.categorie = 45, .lexie = 338, .debut = 1}, 0, 0, true);
        SArbre* quelques = A({.categorie = 53, .lexie = 307, .debut = 0}, 0, 0, true);
        Accord(temps)->nombre = nombre;
        Accord(quelques)->nombre = nombre;
        Avec(temps, quelques, 110, 1);
        const typLien lien{nullptr, temps, 0, 0};
        VerifieExpressionsDuNoeud(&lien, false);
        EXPECT_EQ(Accord(temps)->nombre, 1);
        EXPECT_EQ(Accord(quelques)->nombre, 1);
        const auto v = Liste1(quelques);
        if (nombre == 1) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0]->monNoDetection, 35);
        EXPECT_EQ(v[0]->maCategorie, 393);
        EXPECT_EQ(std::string(v[0]->monMessage),
                  "\vGQuelque\vg est toujours singulier dans l’expression \vGquelque temps\vg."_mr);
    }
}

// «trois fois par jours»: the complement naming a time, of variable number
// and plural, right after «par» (lexeme 263), made singular.
TEST_F(SecondParcours, ParMeaningChaque)
{
    SArbre* fois = A({.categorie = 45, .sens = {S(0, 1862)}, .debut = 3});
    SArbre* jours = A({.categorie = 45, .sens = {S(0, 1862)}, .debut = 5}, 0, 0, true);
    SArbre* par = A({.categorie = 4, .lexie = 263, .debut = 4});
    Accord(jours)->nombre = 2;
    Avec(jours, par, 223, 1);
    Avec(fois, jours, 85, 2);
    const typLien racine{nullptr, A({.categorie = 151}), 0, 0};
    const typLien lien{&racine, fois, 268, 0};
    VerifieExpressionsDuNoeud(&lien, false);
    EXPECT_EQ(Accord(jours)->nombre, 1);
    const auto v = Liste1(jours);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->monNoDetection, 35);
    EXPECT_EQ(v[0]->maCategorie, 126);
    EXPECT_EQ(std::string(v[0]->monMessage),
              "\vGPar\vg \x07\x06, dans ce contexte, signifie \vGchaque\vg \x07\x06 et "
              "requiert donc le singulier."_mr);
}

// «pareil que» (lexeme 266 with a right child of function 213): the remark
// only for the region 2.
TEST_F(SecondParcours, PareilQueByRegion)
{
    for (uint8_t region : {2, 3, 0}) {
        SCOPED_TRACE(region);
        reglages.auteur.region = region;
        SArbre* pareil = A({.categorie = 51, .lexie = 266, .debut = 2});
        Avec(pareil, A({.categorie = 108, .debut = 4}), 213, 2);
        const typLien lien{nullptr, pareil, 0, 0};
        VerifieExpressionsDuNoeud(&lien, false);
        const auto v = Liste1(pareil);
        if (region != 2) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0]->monType, 34);
        EXPECT_EQ(v[0]->monNoDetection, 166);
        EXPECT_EQ(v[0]->maCategorie, 646);
    }
}

// A month name in the plural after one of the introducers 2, 1, 166, 284:
// «mai» (lexeme 794) keeps its number with the soft remark, another month
// is made singular with gravity 2.
TEST_F(SecondParcours, MonthNameInThePlural)
{
    for (int introducteur : {2, 1, 166, 284}) {
        for (bool mai : {true, false}) {
            SCOPED_TRACE(std::to_string(introducteur) + (mai ? " mai" : " juin"));
            SArbre* mois = A({.categorie = 45, .lexie = mai ? 794 : 0, .debut = 1}, 0, 0, true);
            Accord(mois)->nombre = 2;
            Avec(mois, A({.categorie = 4, .lexie = introducteur, .debut = 0}), 223, 1);
            VerifieNomDeMoisPluriel(mois);
            EXPECT_EQ(Accord(mois)->nombre, mai ? 2 : 1);
            const auto v = Liste1(mois);
            ASSERT_EQ(v.size(), 1u);
            EXPECT_EQ(v[0]->maGravite, mai ? 0 : 2);
            EXPECT_EQ(v[0]->monNoDetection, 29);
            EXPECT_EQ(v[0]->maCategorie, 677);
            const std::string ouverture = mai ? "S’il s’agit ici du mois de \vGmai,\vg il"_mr : "Un nom de mois";
            EXPECT_EQ(std::string(v[0]->monMessage),
                      ouverture + " se met généralement au singulier, sauf dans de rares contextes."_mr);
        }
    }
}

// A formal turn (node category 297): the remark on its level on every
// such node; the commas asked only away from the sentence start; the
// passé antérieur of its auxiliary made subjunctive pluperfect.
TEST_F(SecondParcoursEnregistre, FormalTurn)
{
    for (int debut : {0, 3}) {
        SCOPED_TRACE(debut);
        SArbre* n = N<MotVerbeEssai>({.categorie = 151, .debut = debut, .modes = 1, .temps = 8, .categorieArbre = 297});
        VerifieTournuresNoeud297(n);
        EXPECT_EQ(services.virgules.size(), debut == 0 ? 0u : 1u);
        EXPECT_EQ(Accord(n)->modes, 2);
        EXPECT_EQ(Accord(n)->temps, 2);
        const auto v = Liste1(n);
        ASSERT_EQ(v.size(), 2u);
        EXPECT_EQ(v[0]->monNoDetection, 45);
        EXPECT_EQ(v[1]->monType, 47);
        EXPECT_EQ(v[1]->maGravite, 1);
        EXPECT_EQ(v[1]->monNoDetection, 172);
        EXPECT_EQ(v[1]->maCategorie, 645);
        services.virgules.clear();
    }
    SArbre* autre = A({.categorie = 151, .debut = 3, .categorieArbre = 296});
    VerifieTournuresNoeud297(autre);
    EXPECT_TRUE(Liste1(autre).empty());
    EXPECT_TRUE(services.virgules.empty());
}

// A noun repeated in the expression (node category 387) and its right
// child of function 85: both made singular; explained only when one of
// them was plural.
TEST_F(SecondParcours, RepeatedNounSingular)
{
    for (uint16_t nombre : {2, 3}) {
        SCOPED_TRACE(nombre);
        SArbre* n = A({.categorie = 45, .debut = 0, .categorieArbre = 387}, 0, 0, true);
        SArbre* r = A({.categorie = 45, .debut = 2}, 0, 0, true);
        Accord(n)->nombre = nombre;
        Accord(r)->nombre = nombre;
        Avec(n, r, 85, 2);
        VerifieDeuxOccurrencesSingulier(n);
        EXPECT_EQ(Accord(n)->nombre, 1);
        EXPECT_EQ(Accord(r)->nombre, 1);
        EXPECT_EQ(Liste1(n).size(), nombre == 2 ? 1u : 0u);
        EXPECT_EQ(Liste1(r).size(), nombre == 2 ? 1u : 0u);
    }
}

// «je serais … et je viendrai»: a coordination of verbs whose first
// conjunct is the conditional of «être» with «je» and its attribute: every
// other conjunct in the future with «je» made conditional, never the first.
TEST_F(SecondParcoursEnregistre, ConditionalInACoordination)
{
    const auto je = [&](int debut) {
        return A({.categorie = 113, .debut = debut, .personnes = 1, .categorieArbre = 113});
    };
    SArbre* serais = A({.categorie = 151, .lexie = 185, .debut = 1, .modes = 4, .temps = 1});
    SArbre* s0 = je(0);
    Accord(s0)->nombre = 1;
    SArbre* attribut = A({.categorie = 109, .debut = 2, .personnes = 4});
    Accord(attribut)->nombre = 1;
    Avec(serais, attribut, 45, 2);
    Avec(serais, s0, 270, 1);
    SArbre* viendrai = A({.categorie = 151, .debut = 5, .modes = 1, .temps = 4});
    SArbre* s1 = je(4);
    Accord(s1)->nombre = 1;
    Avec(viendrai, s1, 270, 1);
    Coordonnant* k = noeuds_essai::Coordination(tas, serais, F(157, 3), viendrai);
    k->Focalise(0);
    VerifieConditionnelDansConstruction(k);
    k->Reecrit();
    k->Relache();
    ASSERT_EQ(services.conditionnels.size(), 1u);
    EXPECT_EQ(services.conditionnels[0], viendrai->DonneNoeudVerbal());
}

// The callback of the second walk: the node checks, then the pronouns that
// stand for others with the walk's flag.
TEST_F(SecondParcoursEnregistre, CallbackOfTheWalk)
{
    SArbre* quelques = A({.categorie = 53, .lexie = 307, .debut = 0}, 0, 0, true);
    SArbre* temps = A({.categorie = 45, .lexie = 338, .debut = 1}, 0, 0, true);
    Accord(temps)->nombre = 2;
    Accord(quelques)->nombre = 2;
    Avec(temps, quelques, 110, 1);
    const typCadreNoeud cadre{nullptr, temps, 0, 0};
    VerifieNoeudSecondePasse(temps, &cadre, true);
    EXPECT_EQ(Liste1(quelques).size(), 1u);
    ASSERT_EQ(services.pronoms.size(), 1u);
    EXPECT_EQ(services.pronoms[0].first, temps);
    EXPECT_TRUE(services.pronoms[0].second);
    VerifieNoeudSecondePasse(nullptr, &cadre, true);
    EXPECT_EQ(services.pronoms.size(), 1u);
}

// The conditions of a fixed expression on fixture words: 2244 and 2245
// raise the gender remark even on a child of that gender already (the
// display's validity check drops it), not with a trait code of 255 or 256;
// 2247 on a parent of both genders imposes the gender silently; 2280 on a
// parent of both numbers does nothing; 1323 on a sentence-initial plural
// parent in lower case asks its capital.
TEST_F(SecondParcours, ExpressionConditions)
{
    for (uint16_t trait : {0, 255, 256}) {
        SCOPED_TRACE(trait);
        SArbre* parent = A({.categorie = 45, .debut = 0});
        SArbre* enfant = A({.categorie = 51, .debut = 1}, 0, 0, true);
        Accord(enfant)->genre = 2;
        AppliqueConditionDExpression(parent, enfant, 2245, trait);
        const auto v = Liste1(enfant);
        if (trait != 0) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0]->monType, 37);
        EXPECT_EQ(v[0]->monNoDetection, 2);
        EXPECT_EQ(v[0]->maCategorie, 126);
        EXPECT_EQ(std::string(v[0]->monMessage),
                  "\x07\x06 doit être au féminin dans cette expression avec \x07\x01."_mr);
    }
    SArbre* eleve = A({.categorie = 45, .debut = 0, .genre = 3}, 0, 0, true);
    ASSERT_EQ(eleve->DonneGenre(), 3);
    AppliqueConditionDExpression(eleve, A({.categorie = 51, .debut = 1}), 2247, 0);
    EXPECT_EQ(Accord(eleve)->genre, 1);
    EXPECT_TRUE(Liste1(eleve).empty());

    SArbre* souris = A({.categorie = 45, .debut = 0, .nombre = 3}, 0, 0, true);
    SArbre* complement = A({.categorie = 45, .debut = 1}, 0, 0, true);
    Accord(complement)->nombre = 2;
    ASSERT_EQ(souris->DonneNombre(), 3);
    AppliqueConditionDExpression(souris, complement, 2280, 0);
    EXPECT_EQ(Accord(complement)->nombre, 2);
    EXPECT_TRUE(Liste1(complement).empty());

    SArbre* etats = A({.categorie = 45, .debut = 0});
    Accord(etats)->nombre = 2;
    SArbre* generaux = A({.categorie = 51, .debut = 1});
    AppliqueConditionDExpression(etats, generaux, 1323, 0);
    EXPECT_TRUE(etats->DonneNoyau()->AMajusculeInitiale());
    EXPECT_TRUE(etats->DonneNoyau()->AIndicateurs(16));
    const auto v = Liste1(etats);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->monType, 18);
    EXPECT_EQ(v[0]->monNoDetection, 348);
    EXPECT_EQ(std::string(v[0]->monMessage),
              "La majuscule est requise sur \x07\x01 quand il est au pluriel dans cette expression avec \x07\x01."_mr);
}

// The mark of the node named by a condition is set also when raising its
// detection throws.
TEST_F(SecondParcours, ExpressionMarkSetWhenTheDetectionThrows)
{
    SArbre* parent = A({.categorie = 45, .debut = 0});
    auto* m = new (&tas) MotAccordEssai();
    m->Initialise(1, 2, "atlantique", "atlantique", 10, 0, &Lexie(51));
    auto* enfant = new (&tas) noeuds_essai::NoeudQuiEchoue(m, &tas);
    EXPECT_THROW(AppliqueConditionDExpression(parent, enfant, 2605, 0), std::runtime_error);
    EXPECT_TRUE(m->AMajusculeInitiale());
    EXPECT_TRUE(m->AIndicateurs(16));
}

// The rules' missing «ne» of a negation flagged 0x100: with a child of
// function 245 the root's weight goes to 60 %; otherwise the «ne» is
// signalled unless the settings tolerate it; the head word is marked and a
// second call does nothing.
TEST_F(SecondParcours, NeMissingOrWeighted)
{
    struct Cas {
        const char* quoi;
        bool fils245;
        uint8_t tolere;
        size_t detections;
    } cas[] = {
        {"child 245", true, 0, 0},
        {"signalled", false, 0, 1},
        {"tolerated", false, 1, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        reglages.tolerances.tolereNeManquant = c.tolere;
        SArbre* racine = A({.categorie = 151, .debut = 0, .modes = 1});
        racine->MetsPoids(100);
        SArbre* verbe = A({.categorie = 151, .debut = 1, .modes = 1, .temps = 1, .marques = 0x100});
        SArbre* f245 = c.fils245 ? A({.categorie = 35, .debut = 2}) : nullptr;
        const typLien lr{nullptr, racine, 0, 0};
        const typLien lien{&lr, verbe, 76, 0};
        ServicesReglesPhrase& s = DonneServicesReglesPhrase();
        s.VerifieNeManquantOuPondere(&lien, verbe, f245, nullptr, true);
        EXPECT_EQ(racine->DonnePoids(), c.fils245 ? 100 * 76 / 128 : 100);
        EXPECT_EQ(Liste1(verbe).size(), c.detections);
        EXPECT_TRUE(verbe->DonneNoyau()->AIndicateurs(0x20000000));
        reglages.tolerances.tolereNeManquant = 0;
        s.VerifieNeManquantOuPondere(&lien, verbe, nullptr, nullptr, true);
        EXPECT_EQ(Liste1(verbe).size(), c.detections);
    }
}

}  // namespace
