// The mood checks on the verbs of real sentences: the lexical stage reads
// the sentence on the compiled lexicon, the test builds the nodes of the
// clause from its readings (the alert mask, the introducer's trait and the
// context marks given by the test, as the parse and the lexicon would give
// them), runs the check and reads the expanded messages of the verb: the
// infinitives of both verbs are named, and the verb takes the mood imposed.
// Skipped without the compiled files.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/diagnostics/ModeDeLaProposition.h"
#include "engine/diagnostics/ModesDesPropositions.h"
#include "engine/diagnostics/ModesEtTempsConstructions.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "engine/words/typDetection.h"
#include "tests/engine/diagnostics/reel/DiagnosticsReelEssai.h"

namespace {

constexpr uint32_t Bit(int code)
{
    return uint32_t{1} << (code - 2334);
}

using diagnostics_reel::LexieConnueImposee;

class ModesVerbesReel : public DiagnosticsReelEssai {};

// «Je ne crois pas qu’il vient.»: the governor «croire» in a negative
// context, its alert asking for the subjunctive there (2340).
TEST_F(ModesVerbesReel, SubjunctiveAfterANegativeGovernor)
{
    struct Cas {
        const char* phrase;
        const char* verbe;
        uint32_t masque;
        bool attendu;
        int type, gravite;
        uint16_t modes;
    };
    const Cas cas[] = {
        {"Je ne crois pas qu’il vient."_mr, "vient", Bit(2340), true, 51, 2, 2},
        {"Je ne crois pas qu’il vienne."_mr, "vienne", Bit(2340), false, 0, 0, 2},
        // With the indicative also admitted: a remark, the mood kept.
        {"Je ne crois pas qu’il vient."_mr, "vient", Bit(2340) | Bit(2334), true, 12, 0, 1},
        {"Je ne crois pas qu’il vient."_mr, "vient", Bit(2340) | Bit(2335), true, 12, 0, 1},
    };
    for (const Cas& c : cas) {
        Analyse(c.phrase);
        SArbre* v = Feuille(c.verbe, 151, "venir");
        SArbre* g = Feuille("crois", 151, "croire");
        ASSERT_TRUE(v != nullptr && g != nullptr);
        g->MetsMarques(g->DonneMarques() | 0x100);
        Avec(g, v, 84, 2);
        const typLien lien{nullptr, g, 0, 0};
        VerifieModeDuVerbeComplement(g, &lien, v, c.masque);
        EXPECT_EQ(v->DonneModes(), c.modes) << c.phrase;
        const auto m = Messages(v);
        if (!c.attendu) {
            EXPECT_TRUE(m.empty()) << Liste_(m);
            continue;
        }
        ASSERT_EQ(m.size(), 1u) << Liste_(m);
        EXPECT_EQ(m[0].type, c.type);
        EXPECT_EQ(m[0].gravite, c.gravite);
        EXPECT_EQ(m[0].numero, 45);
        EXPECT_EQ(m[0].categorie, 453);
        if (c.type == 51)
            EXPECT_EQ(m[0].texte,
                      "Le verbe \vGvenir\vg se conjugue au subjonctif quand il sert de complément au verbe "
                      "\vGcroire\vg, et que ce dernier est en contexte négatif.\r"_mr);
        else
            EXPECT_EQ(
                m[0].texte.rfind("Le verbe \vGvenir\vg se conjugue normalement au subjonctif quand il sert de "
                                 "complément au verbe \vGcroire\vg, et que ce dernier est en contexte négatif."_mr,
                                 0),
                0u)
                << m[0].texte;
    }
}

// «Je veux qu’il vient.»: «vouloir» asks for the subjunctive (2339); with
// the mask taken from the attribute (2344), the ending " dans ce contexte.".
TEST_F(ModesVerbesReel, SubjunctiveRequiredByTheGoverningVerb)
{
    for (bool attribut : {false, true}) {
        Analyse("Je veux qu’il vient."_mr);
        SArbre* v = Feuille("vient", 151, "venir");
        SArbre* g = Feuille("veux", 151, "vouloir");
        ASSERT_TRUE(v != nullptr && g != nullptr);
        Avec(g, v, 84, 2);
        if (attribut) Avec(g, Feuille("il", 0), 45, 1);  // a word without the traits 2512-2513: 32
        const typLien lien{nullptr, g, 0, 0};
        VerifieModeDuVerbeComplement(g, &lien, v, attribut ? Bit(2344) : Bit(2339));
        EXPECT_EQ(v->DonneModes(), 2);
        const auto m = Messages(v);
        ASSERT_EQ(m.size(), 1u) << Liste_(m);
        EXPECT_EQ(m[0].texte, std::string("Le verbe \vGvenir\vg se conjugue au subjonctif quand il sert de "
                                          "compl\x8E"
                                          "ment au verbe \vGvouloir\vg") +
                                  (attribut ? " dans ce contexte." : ".") + "\r");
        EXPECT_EQ(m[0].type, 51);
        EXPECT_EQ(m[0].numero, 45);
    }
}

// «Bien qu’il vient, …»: the introducer's trait 2339.
TEST_F(ModesVerbesReel, SubjunctiveRequiredByTheIntroducer)
{
    for (const char* verbe : {"vient", "vienne"}) {
        const std::string phrase = std::string("Bien qu’il "_mr) + verbe + ", il reste.";
        Analyse(phrase.c_str());
        SArbre* v = Feuille(verbe, 151, "venir");
        Mot* bien = Lecture("bien qu\xD5", 0);
        if (bien == nullptr) bien = Lecture("bien", 0);
        ASSERT_TRUE(v != nullptr && bien != nullptr);
        SArbre* i = new (&tas) SArbre(bien, &tas);
        Avec(v, i, 223, 1);
        const typLien lien{nullptr, v, 57, 0};
        VerifieModeRequisParIntroducteur(&lien, v, v, i, 2339, 455);
        EXPECT_EQ(v->DonneModes(), 2);
        const auto m = Messages(v);
        if (std::strcmp(verbe, "vienne") == 0) {
            EXPECT_TRUE(m.empty()) << Liste_(m);
            continue;
        }
        ASSERT_EQ(m.size(), 1u) << Liste_(m);
        EXPECT_EQ(m[0].type, 50);
        EXPECT_EQ(m[0].gravite, 2);
        EXPECT_EQ(m[0].numero, 45);
        EXPECT_EQ(m[0].categorie, 455);
        const std::string fin = " demande le subjonctif.\r";
        ASSERT_GT(m[0].texte.size(), fin.size());
        EXPECT_EQ(m[0].texte.substr(m[0].texte.size() - fin.size()), fin) << m[0].texte;
        // The introducer named by its label and form (form code 17).
        EXPECT_EQ(m[0].texte, "La conjonction \vGBien\vg demande le subjonctif.\r") << m[0].texte;
    }
}

// «Je viendrai quand tu pourrais.»: the future after «quand» when the main
// verb is in the future; «Je viens quand je pourrais.»: a remark only.
TEST_F(ModesVerbesReel, FutureAfterQuandWhenTheMainVerbIsFuture)
{
    Analyse("Je viendrai quand tu pourrais."_mr);
    SArbre* p = Feuille("viendrai", 151, "venir");
    SArbre* v = Feuille("pourrais", 151, "pouvoir");
    SArbre* i = Feuille("quand", 0);
    ASSERT_TRUE(p != nullptr && v != nullptr && i != nullptr);
    const LexieConnueImposee quand(787, i->DonneNoyau());
    ASSERT_TRUE(i->DonneNoyau()->EstLexie(787));
    Avec(v, i, 223, 1);
    const typLien haut{nullptr, p, 0, 0};
    const typLien lien{&haut, v, 57, 0};
    VerifieModeRequisParIntroducteur(&lien, v, v, i, 2334, 455);
    EXPECT_EQ(v->DonneModes(), 1);
    EXPECT_EQ(v->DonneTemps(), 4);
    auto m = Messages(v);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].texte,
              "Le verbe introduit par \vGquand\vg doit être au futur (et non au conditionnel) quand le "
              "verbe de la principale est au futur (\vGviendrai\vg).\r"_mr);
    EXPECT_EQ(m[0].type, 51);
    EXPECT_EQ(m[0].gravite, 2);
    EXPECT_EQ(m[0].numero, 46);
    EXPECT_EQ(m[0].categorie, 150);

    Analyse("Je viens quand je pourrais."_mr);
    SArbre* p2 = Feuille("viens", 151, "venir");
    SArbre* v2 = Feuille("pourrais", 151, "pouvoir");
    SArbre* i2 = Feuille("quand", 0);
    ASSERT_TRUE(p2 != nullptr && v2 != nullptr && i2 != nullptr);
    const LexieConnueImposee quand2(787, i2->DonneNoyau());
    // The first person singular of the clause, as its subject «je» settles
    // it.
    v2->ImposePersonne(1);
    ASSERT_EQ(v2->DonnePersonnes(), 1);
    Avec(v2, i2, 223, 1);
    const typLien haut2{nullptr, p2, 0, 0};
    const typLien lien2{&haut2, v2, 57, 0};
    VerifieModeRequisParIntroducteur(&lien2, v2, v2, i2, 2334, 455);
    EXPECT_EQ(v2->DonneModes(), 4);
    m = Messages(v2);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 12);
    EXPECT_EQ(m[0].gravite, 0);
    EXPECT_EQ(m[0].numero, 46);
}

// «Il disait qu’il viendra.»: the conditional after an imparfait.
TEST_F(ModesVerbesReel, ConditionalAfterAnImparfait)
{
    Analyse("Il disait qu’il viendra."_mr);
    SArbre* a = Feuille("disait", 151, "dire");
    SArbre* b = Feuille("viendra", 151, "venir");
    ASSERT_TRUE(a != nullptr && b != nullptr);
    SignaleConditionnelApresImparfait(a, nullptr, b);
    EXPECT_EQ(b->DonneModes(), 4);
    const auto m = Messages(b);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].texte,
              "Parce que \vGdisait\vg est à l’imparfait, il est requis ici d’utiliser le conditionnel (et "
              "non le futur).\r"_mr);
    EXPECT_EQ(m[0].type, 51);
    EXPECT_EQ(m[0].gravite, 2);
    EXPECT_EQ(m[0].numero, 47);
    EXPECT_EQ(m[0].categorie, 412);

    Analyse("Il dit qu’il viendra."_mr);
    SArbre* a2 = Feuille("dit", 151, "dire");
    SArbre* b2 = Feuille("viendra", 151, "venir");
    ASSERT_TRUE(a2 != nullptr && b2 != nullptr);
    SignaleConditionnelApresImparfait(a2, nullptr, b2);
    EXPECT_EQ(b2->DonneModes(), 1);
    EXPECT_TRUE(Messages(b2).empty());
}

// «quand il eut fini»: the passé antérieur remark on the auxiliary.
TEST_F(ModesVerbesReel, PasseAnterieurOnTheAuxiliary)
{
    Analyse("Il partit quand il eut fini."_mr);
    SArbre* eut = Feuille("eut", 0, "avoir");
    SArbre* fini = Feuille("fini", 0, "finir");
    ASSERT_TRUE(eut != nullptr && fini != nullptr);
    Avec(fini, eut, 47, 1);
    SignalePasseAnterieurOuConditionnel(fini, eut, false);
    const auto m = Messages(eut);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].texte,
              "\vGEut\vg \vGfini\vg est le passé antérieur de \vGfinir\vg. S’il décrit une action antérieure à une "
              "autre action passée, il est bien écrit. Mais si on peut le remplacer par \vGavait\vg \vGfini\vg, alors "
              "c'est un conditionnel passé, et \vGeut\vg prend l’accent circonflexe.\r"_mr);
    EXPECT_EQ(m[0].type, 26);
    EXPECT_EQ(m[0].gravite, 0);
    EXPECT_EQ(m[0].numero, 45);
    EXPECT_EQ(m[0].categorie, 153);
}

// «Si j’aurais le temps, je viendrais.»: the «si» clause (338) under
// function 57 takes the imparfait.
TEST_F(ModesVerbesReel, SiWithAConditional)
{
    Analyse("Si j’aurais le temps, je viendrais."_mr);
    SArbre* aurais = Feuille("aurais", 151, "avoir");
    SArbre* viendrais = Feuille("viendrais", 151, "venir");
    SArbre* si = Feuille("si", 0);
    ASSERT_TRUE(aurais != nullptr && viendrais != nullptr && si != nullptr);
    // «si» as the check knows it: known lexeme 227 of category 10.
    const LexieConnueImposee lexie227(227, si->DonneNoyau());
    si->DonneNoyau()->MetsCategorie(10);
    aurais->MetsCategorie(338);
    Avec(aurais, si, 95, 1);
    const typLien haut{nullptr, viendrais, 0, 0};
    const typLien lien{&haut, aurais, 57, 0};
    VerifieModeDeLaProposition(&lien, false);
    EXPECT_EQ(aurais->DonneModes(), 1);
    EXPECT_EQ(aurais->DonneTemps(), 2);
    const auto m = Messages(aurais);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].texte, "Le «si» demande l’imparfait, pas le conditionnel.\r"_mr);
    EXPECT_EQ(m[0].type, 51);
    EXPECT_EQ(m[0].numero, 47);
    EXPECT_EQ(m[0].categorie, 454);
}

// Main clauses and an incise of real sentences: «Il vienne demain.» with
// the pass flag, «Qu’il vient !» (a root of category 469), «…, dise-t-il.»
// (an incise, 283, in the subjunctive).
TEST_F(ModesVerbesReel, MainClausesAndIncise)
{
    struct Cas {
        const char* phrase;
        const char* verbe;
        uint16_t categorie, fonction;
        bool sujet;
        const char* message;
        int type, numero, categorieDetection;
        uint16_t modes;
    };
    const Cas cas[] = {
        {"Il vienne demain.", "vienne", 0, 0, false, "Ce verbe principal doit être à l’indicatif.\r"_mr, 50, 45, 449,
         1},
        {"Qu’il vient !"_mr, "vient", 469, 0, false,
         "Si cette expression s’apparente à un ordre (ex.: «Qu’il parte!»), le verbe doit être au subjonctif.\r"_mr, 12,
         45, 453, 1},
        {"Rien, dise-t-il."_mr, "dise", 283, 134, true,
         "Le verbe d’une proposition incise doit être à l’indicatif plutôt qu’au subjonctif.\r"_mr, 50, 45, 512, 1},
    };
    for (const Cas& c : cas) {
        Analyse(c.phrase);
        SArbre* v = Feuille(c.verbe, 151);
        ASSERT_NE(v, nullptr) << c.phrase;
        if (c.categorie != 0) v->MetsCategorie(c.categorie);
        if (c.sujet) {
            SArbre* il = Feuille("il", 0);
            ASSERT_NE(il, nullptr);
            Avec(v, il, 270, 2);
        }
        // The incise under its sentence's word, the others at the root.
        SArbre* haut = c.fonction != 0 ? Feuille("rien", 0) : nullptr;
        const typLien racine{nullptr, haut, 0, 0};
        const typLien lien{c.fonction != 0 ? &racine : nullptr, v, c.fonction, 0};
        VerifieModeDeLaProposition(&lien, true);
        EXPECT_EQ(v->DonneModes() & c.modes, c.modes) << c.phrase;
        const auto m = Messages(v);
        ASSERT_EQ(m.size(), 1u) << c.phrase << "\n" << Liste_(m);
        EXPECT_EQ(m[0].texte, c.message) << c.phrase;
        EXPECT_EQ(m[0].type, c.type) << c.phrase;
        EXPECT_EQ(m[0].numero, c.numero) << c.phrase;
        EXPECT_EQ(m[0].categorie, c.categorieDetection) << c.phrase;
    }
}

}  // namespace
