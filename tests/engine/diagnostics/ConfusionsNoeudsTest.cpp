// The confused words and set expressions of the node rules on fixture
// trees: the verbs read with an object that only their homophone takes,
// «moi»/«mois», «au ban»/«au banc» by the collective noun, «en parti»,
// the tense of «venir de», «en suite», «faire» expressions, «aussitôt»,
// «au même temps», the formal «en», «au niveau de» and «point de vue».
// The fixture lexicon has no reading to replace a head word with: the
// word stays and the detection is raised.

#include "engine/diagnostics/ConfusionsNoeuds.h"

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/typLien.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/diagnostics/ConstructionsEssai.h"

namespace {

using constructions_essai::AvecReglages;

// Every trait built in this file goes through here, so only its code varies; the other three
// fields stay at 0, 0 and 255.
TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

// One expected detection. The message is compared whole, so its text must be in the same Mac Roman
// bytes as the builder's, which is why the accented literals carry the _mr suffix. Marker bytes
// such as 7 and 1 are expected unexpanded.
struct Attendu {
    int type, gravite, numero, categorie;
    std::string message;
};

class ConfusionsNoeuds : public ConstructionsEssai {
protected:
    // Requires exactly one detection on the head word of n and compares its five fields; a second
    // detection fails the test even when the first is right. The text in cas is printed with a
    // failure, which is how a table-driven caller tells its rows apart.
    void Verifie(SArbre* n, const Attendu& a, const std::string& cas = "")
    {
        const auto v = Detections(n);
        // The assertion protects the v[0] reads below. Being fatal only for this function, it
        // returns to the caller, whose loop goes on with its next row.
        ASSERT_EQ(v.size(), 1u) << cas;
        EXPECT_EQ(v[0].type, a.type) << cas;
        EXPECT_EQ(v[0].gravite, a.gravite) << cas;
        EXPECT_EQ(v[0].numero, a.numero) << cas;
        EXPECT_EQ(v[0].categorie, a.categorie) << cas;
        EXPECT_EQ(v[0].message, a.message) << cas;
    }
};

// The verb stays the same throughout while its object and subject change. A detection is due when
// the object is not food, or when it is food and the subject is present and not a person.
TEST_F(ConfusionsNoeuds, CompoterForComporter)
{
    const Attendu a{58, 2, 108, 303,
                    "Ne pas confondre le verbe \vGcompoter\vg («faire cuire lentement à feu doux») et le verbe "
                    "\vGcomporter\vg («inclure» ou «avoir un certain comportement»)."_mr};
    // Finds a tree category of class 633 by asking the predicate instead of fixing a code: the
    // lowest one from 1 to 1023, leaving out 108. The object node below is given this category.
    uint16_t classe633 = 0;
    for (uint16_t c = 1; c < 1024 && classe633 == 0; ++c)
        if (c != 108 && EstCategorieDeClasse(c, 633)) classe633 = c;
    // Without this stop, an empty search would leave 0 as the object's tree category and the rows
    // would no longer test what they describe.
    ASSERT_NE(classe633, 0);
    // A food object (semantic trait 1634) asks for a subject that is not a
    // person; any other object does not.
    struct Cas {
        bool aliment;
        int sujet;  // 0 none, 1 a person, 2 not a person
        bool attendu;
    };
    // Food with no subject and food with a person both stay silent, so a missing subject counts
    // like a person here. Only the row with a known non-person subject reports a food object.
    for (const Cas& c : {Cas{false, 0, true}, Cas{true, 2, true}, Cas{true, 1, false}, Cas{true, 0, false}}) {
        SArbre* n = V({.categorie = 151, .lexie = 540, .debut = 1, .modes = 1, .temps = 1});
        // The object hangs under function 74. In this file the final 2 is passed for children
        // whose token comes after the head, and is left out for those before it: here the verb is
        // at 1, the object at 2 and the subject at 0.
        Avec(n,
             V({.categorie = 45,
                .sens = c.aliment ? std::vector<SememeLexie>{S(0, 1634)} : std::vector<SememeLexie>{},
                .debut = 2,
                .categorieArbre = classe633}),
             74, 2);
        // For sujet 0 no child is attached at all, which differs from sujet 2, where a subject
        // exists but has no person trait.
        if (c.sujet != 0)
            Avec(n,
                 V({.categorie = 45,
                    .sens = c.sujet == 1 ? std::vector<SememeLexie>{S(0, 1645)} : std::vector<SememeLexie>{},
                    .debut = 0}),
                 270);
        VerifieConfusionCompoterComporter(n);
        if (c.attendu)
            Verifie(n, a);
        else
            EXPECT_TRUE(Detections(n).empty()) << c.aliment << c.sujet;
    }
    // No object.
    SArbre* seul = V({.categorie = 151, .lexie = 540});
    // The object is a precondition: the same lexeme 540 without a child under function 74 must
    // raise nothing.
    VerifieConfusionCompoterComporter(seul);
    EXPECT_TRUE(Detections(seul).empty());
}

// The object chooses among three messages. Lexeme 521 gives the firm one of severity 2, a person
// gives a doubt of severity 0, and anything else gives the general warning of severity 0, which
// the passe argument can silence.
TEST_F(ConfusionsNoeuds, PritForPrieByItsObject)
{
    const Attendu b1{12, 2, 48, 135,
                     "Le verbe \vGprier\vg s’écrit \x07\x01 (à ne pas confondre avec le passé simple du verbe "
                     "\vGprendre\vg)."_mr};
    const Attendu b2{
        12, 0, 114, 135,
        "Le contexte suggère que vous avez peut-être confondu le verbe \vGprendre\vg au passé simple et le "
        "verbe \vGprier\vg à l’indicatif présent, qui s’écrit plutôt «prie» ou «pries», selon la "
        "personne."_mr};
    const Attendu b3{12, 0, 114, 135,
                     "\x07\x01 est le verbe \vGprendre\vg, conjugué au passé simple. Assurez-vous qu’il ne s’agit pas "
                     "d’une erreur pour le verbe \vGprier\vg, qui s’écrit plutôt «prie» (ou «pries», selon la "
                     "personne)."_mr};
    struct Cas {
        int objet;  // lexeme 521, or 1 for a person, 0 for anything else
        bool passe;
        const Attendu* attendu;
    };
    // The flag matters only in the last pair: with an ordinary object, false expects b3 and true
    // expects nothing. The first two pairs expect the same detection for both values, so the flag
    // must not suppress them.
    for (const Cas& c : {Cas{521, false, &b1}, Cas{521, true, &b1}, Cas{1, false, &b2}, Cas{1, true, &b2},
                         Cas{0, false, &b3}, Cas{0, true, nullptr}}) {
        // Tense 8 with number 1 is the singular passé simple that the check needs; the loop at the
        // end of this test changes one of the two at a time.
        SArbre* prit = V({.categorie = 151, .lexie = 286, .debut = 1, .nombre = 1, .modes = 1, .temps = 8});
        Avec(prit,
             V({.categorie = 45,
                .lexie = c.objet == 521 ? 521 : 0,
                .sens = c.objet == 1 ? std::vector<SememeLexie>{S(0, 1645)} : std::vector<SememeLexie>{},
                .debut = 2}),
             74, 2);
        VerifieConfusionPritPrie(prit, c.passe);
        // Only «prière» makes the verb «prier» in the present.
        EXPECT_EQ(Lu(prit)->tempsImposes, c.objet == 521 ? std::vector<uint16_t>{1} : std::vector<uint16_t>{});
        if (c.attendu == nullptr)
            EXPECT_TRUE(Detections(prit).empty());
        else
            Verifie(prit, *c.attendu, std::to_string(c.objet) + " " + std::to_string(c.passe));
    }
    // Not a passé simple, or plural.
    for (auto [temps, nombre] : {std::pair{1, 1}, std::pair{8, 2}}) {
        // Each pair breaks a single condition: (1, 1) is singular but not passé simple, (8, 2) is
        // passé simple but plural.
        SArbre* prit = V({.categorie = 151,
                          .lexie = 286,
                          .nombre = static_cast<uint16_t>(nombre),
                          .temps = static_cast<uint16_t>(temps)});
        // The object is again lexeme 521, the strongest trigger, so silence can only come from the
        // tense or the number.
        Avec(prit, V({.categorie = 45, .lexie = 521, .debut = 1}), 74, 2);
        VerifieConfusionPritPrie(prit, false);
        EXPECT_TRUE(Detections(prit).empty());
    }
}

TEST_F(ConfusionsNoeuds, OuvrerConterAndMoi)
{
    const Attendu ouvrer{21, 2, 48, 135,
                         "Ne pas confondre les verbes \vGouvrer\vg («façonner») et \vGouvrir\vg («rendre ouvert»)."_mr};
    // Either a mode other than 1 or a tense other than 1 is enough in these rows: (1, 4) and (4,
    // 1) are reported, while (1, 1) is accepted.
    for (auto [modes, temps, attendu] : {std::tuple{1, 4, true}, std::tuple{4, 1, true}, std::tuple{1, 1, false}}) {
        SArbre* n = V({.categorie = 151,
                       .lexie = 909,
                       .modes = static_cast<uint16_t>(modes),
                       .temps = static_cast<uint16_t>(temps)});
        VerifieConfusionOuvrerOuvrir(n);
        if (attendu)
            Verifie(n, ouvrer);
        else
            EXPECT_TRUE(Detections(n).empty());
    }

    const Attendu conter{21, 2, 104, 200,
                         "Ne pas confondre le verbe \vGconter\vg, qui signifie «relater une histoire», et le verbe "
                         "\vGcompter\vg, qui signifie «avoir de l’importance»."_mr};
    // The subject's lexeme decides. 115 is reported and 116, with the same category and the same
    // place in the tree, is not.
    for (int sujet : {115, 116}) {
        // «Ça conte beaucoup.»
        SArbre* n = V({.categorie = 151, .lexie = 136, .debut = 1, .modes = 1, .temps = 1});
        Avec(n, V({.categorie = 119, .lexie = sujet, .debut = 0}), 270);
        VerifieConfusionConterCompter(n);
        if (sujet == 115)
            Verifie(n, conter);
        else
            EXPECT_TRUE(Detections(n).empty());
    }

    // «Le moi de mai»
    SArbre* moi = V({.categorie = 45, .lexie = 836, .debut = 1});
    // The complement under function 36 stands for «de mai». The result is only a question, of
    // severity 0, since the noun may be the right one.
    Avec(moi, V({.categorie = 68, .debut = 3}), 36, 2);
    VerifieConfusionMoiMois(moi);
    Verifie(moi, {12, 0, 105, 200,
                  "Est-ce bien le \vGmoi\vg, l’instance psychique ou plutôt le \vGmois\vg, la division de "
                  "l’année?"_mr});
}

// Runs four checks against a replacement factory that first answers and then refuses. The
// detection must not depend on the answer; only the head word does.
TEST_F(ConfusionsNoeuds, TheRightWordReplacesTheHeadWordWhenTheLexiconHasIt)
{
    // «compoter», «prit» before «prière», «ouvrer», «conter»: the reading
    // asked for, or the word kept when there is none; the detection either
    // way.
    for (bool refus : {false, true}) {
        // When this is set the fixture's factory returns null before recording anything, so
        // demandes can be compared only in the pass where it is false.
        refuse = refus;
        struct Cas {
            SArbre* n;
            std::pair<uint16_t, uint16_t> demande;
        };
        SArbre* compoter = V({.categorie = 151, .lexie = 540, .debut = 1});
        // This object has neither the food trait nor a category of class 633, and one detection is
        // still expected.
        Avec(compoter, V({.categorie = 45, .debut = 2}), 74, 2);
        SArbre* prit = V({.categorie = 151, .lexie = 286, .debut = 1, .nombre = 1, .temps = 8});
        Avec(prit, V({.categorie = 45, .lexie = 521, .debut = 2}), 74, 2);
        SArbre* ouvre = V({.categorie = 151, .lexie = 909, .temps = 4});
        SArbre* conte = V({.categorie = 151, .lexie = 136, .debut = 1});
        Avec(conte, V({.categorie = 119, .lexie = 115, .debut = 0}), 270);
        // Each pair is the lexeme and category that the check must ask for. The category is 151 in
        // all four, so a verb is replaced by a verb.
        const Cas cas[] = {{compoter, {125, 151}}, {prit, {290, 151}}, {ouvre, {258, 151}}, {conte, {131, 151}}};
        for (const Cas& c : cas) {
            // The fixture appends requests to one list, so it is emptied before each case;
            // otherwise the comparison with a single pair would also see the earlier ones.
            demandes.clear();
            // Kept to compare identity, not content: on refusal the node must still hold this very
            // word object.
            Mot* avant = c.n->DonneNoyau();
            if (c.n == compoter) VerifieConfusionCompoterComporter(c.n);
            if (c.n == prit) VerifieConfusionPritPrie(c.n, false);
            if (c.n == ouvre) VerifieConfusionOuvrerOuvrir(c.n);
            if (c.n == conte) VerifieConfusionConterCompter(c.n);
            // Read after the check, so the detection has to be on whichever word heads the node by
            // then, the replacement or the kept one.
            EXPECT_EQ(Detections(c.n).size(), 1u) << c.demande.first;
            if (refus) {
                EXPECT_EQ(c.n->DonneNoyau(), avant);
                continue;
            }
            EXPECT_EQ(demandes, (std::vector<std::pair<uint16_t, uint16_t>>{c.demande}));
            EXPECT_TRUE(c.n->DonneNoyau()->EstLexie(c.demande.first));
        }
    }
}

// Lexeme 107 is the «au ban» introducer and 106 the «au banc» one. The check reports a mismatch
// with the noun in both directions: 107 before a noun that is not collective, 106 before a
// collective one.
TEST_F(ConfusionsNoeuds, AuBanOrAuBancByTheCollectiveNoun)
{
    const Attendu banc{58, 2, 104, 205,
                       "L’expression \vGau ban de\vg s’emploie normalement avec des noms collectifs («nation», "
                       "«société», etc.). Ici, \vGau banc de\vg semble plus approprié."_mr};
    const Attendu ban{58, 2, 104, 205,
                      "Avec un nom collectif, c’est l’expression \vGau ban de\vg qu’il faut utiliser."_mr};
    struct Cas {
        int introducteur;
        bool collectif;
        const Attendu* attendu;
    };
    for (const Cas& c :
         {Cas{107, false, &banc}, Cas{107, true, nullptr}, Cas{106, true, &ban}, Cas{106, false, nullptr}}) {
        SArbre* i = V({.categorie = 14, .lexie = c.introducteur, .debut = 0});
        // A collective noun is marked by the pair 581 and 1645; the other rows give the noun no
        // sememe at all. The introducer i goes with it under function 224.
        SArbre* n = Reel(V({.categorie = 45,
                            .sens = c.collectif ? std::vector<SememeLexie>{S(581, 1645)} : std::vector<SememeLexie>{},
                            .debut = 1,
                            .categorieArbre = 437}),
                         i, 224);
        const typLien lien{nullptr, n, 57, 0};
        // A silent row expects an empty request list, so requests from the row before must not
        // remain.
        demandes.clear();
        VerifieAuBanAuBanc(&lien);
        if (c.attendu == nullptr) {
            EXPECT_TRUE(Detections(i).empty()) << c.introducteur << c.collectif;
            EXPECT_TRUE(demandes.empty());
            continue;
        }
        // The introducer turned into the other one, which carries the
        // detection.
        const uint16_t autre = c.introducteur == 107 ? 106 : 107;
        EXPECT_EQ(demandes, (std::vector<std::pair<uint16_t, uint16_t>>{{autre, 14}}));
        EXPECT_TRUE(i->DonneNoyau()->EstLexie(autre));
        Verifie(i, *c.attendu);
        // The noun itself must stay without a detection, because the fault belongs to the
        // introducer even though the link passed in leads to the noun.
        EXPECT_TRUE(Detections(n).empty());
    }
    // A null link must be accepted; the call has nothing to compare and passes if it returns.
    VerifieAuBanAuBanc(nullptr);
}

// Two routes lead to «en partie»: function 57, shown here without a governor, and function 52
// under a verb that has trait 2658. The noun must also be masculine (gender 1).
TEST_F(ConfusionsNoeuds, EnPartiByFunctionAndGovernor)
{
    const Attendu h{
        21, 2, 104, 200,
        "Dans l’expression adverbiale \vGen partie\vg, \vGpartie\vg est féminin et s’écrit avec un «e»."_mr};
    struct Cas {
        uint16_t fonction;
        int gouverneur;  // -1 none, 0 a verb without trait 2658, 1 a verb with it, 2 a noun with it
        uint16_t genre;
        bool attendu;
    };
    // The silent rows each miss one condition: the verb lacks the trait, the governor with the
    // trait is a noun, there is no governor, the function is 61, or the gender is 2.
    for (const Cas& c : {Cas{57, -1, 1, true}, Cas{52, 1, 1, true}, Cas{52, 0, 1, false}, Cas{52, 2, 1, false},
                         Cas{52, -1, 1, false}, Cas{61, 1, 1, false}, Cas{57, -1, 2, false}}) {
        // «Il a compris en parti.»
        SArbre* en = V({.categorie = 4, .lexie = 166, .debut = 3});
        SArbre* parti = V({.categorie = 45, .lexie = 923, .debut = 4, .genre = c.genre, .nombre = 1});
        Avec(parti, en, 223);
        SArbre* p = c.gouverneur < 0
                        ? nullptr
                        : V({.categorie = static_cast<uint16_t>(c.gouverneur == 2 ? 45 : 151),
                             .traits = c.gouverneur >= 1 ? std::vector<TraitLexie>{T(2658)} : std::vector<TraitLexie>{},
                             .debut = 2});
        const typLien haut{nullptr, p, 0, 0};
        // The governor reaches the check twice, through the parent link and as the argument p, so
        // both are built from the same p and are null together.
        const typLien lien{p != nullptr ? &haut : nullptr, parti, c.fonction, 0};
        Mot* avant = parti->DonneNoyau();
        demandes.clear();
        VerifieEnPartie(&lien, parti, en, p);
        if (c.attendu) {
            // The word asked for is noun 268, and the next line requires the node to hold a new
            // word object. The detection is then read from that new head.
            EXPECT_EQ(demandes, (std::vector<std::pair<uint16_t, uint16_t>>{{268, 45}}));
            EXPECT_NE(parti->DonneNoyau(), avant);
            Verifie(parti, h);
        } else {
            EXPECT_EQ(parti->DonneNoyau(), avant);
            EXPECT_TRUE(Detections(parti).empty()) << c.fonction << " " << c.gouverneur << " " << c.genre;
        }
    }
    // Without «en».
    SArbre* parti = V({.categorie = 45, .lexie = 923, .genre = 1, .nombre = 1});
    const typLien lien{nullptr, parti, 57, 0};
    // Function 57 with gender 1 would be reported if «en» were there, so this isolates the missing
    // introducer.
    VerifieEnPartie(&lien, parti, nullptr, nullptr);
    EXPECT_TRUE(Detections(parti).empty());
}

// In mode 1, tenses 1 and 2 are the accepted ones. Other forms give the same message, with a
// severity that depends on the mode, on the subject and on whether the form is compound.
TEST_F(ConfusionsNoeuds, TenseOfVenirDe)
{
    const std::string message =
        "Dans l’expression \vGvenir de\vg suivie d’un infinitif, \vGvenir\vg devrait être conjugué au présent ou à "
        "l’imparfait de l’indicatif. À moins que ce soit la présence de la préposition \vGde\vg qui soit fautive."_mr;
    struct Cas {
        uint16_t modes, temps;
        bool sujet, compose;
        int gravite;  // -1: nothing
    };
    // Mode 8 shows the part of the subject: severity 2 without one, 0 with one. The last row is an
    // accepted mode and tense, but its auxiliary makes it an error of severity 2.
    const Cas cas[] = {
        {1, 1, true, false, -1}, {1, 2, true, false, -1}, {1, 4, true, false, 0},
        {1, 8, true, false, 0},  {4, 1, true, false, 0},  {2, 1, true, false, 0},
        {8, 1, false, false, 2}, {8, 1, true, false, 0},  {1, 1, true, true, 2},
    };
    for (const Cas& c : cas) {
        SArbre* n = V({.categorie = 151, .lexie = 354, .debut = 1, .modes = c.modes, .temps = c.temps});
        // Attaching the auxiliary returns the node to go on with, so n is reassigned before the
        // complement and the subject are added; they must hang from the node that is checked.
        if (c.compose) n = n->AttacheSansEtendre(F(206, 1), 47, &tas);
        // The child of tree category 424 under function 93 is the «de» with infinitive that every
        // row needs, so the rows differ only in the verb form and the subject.
        Avec(n, V({.categorie = 6, .debut = 2, .categorieArbre = 424}), 93, 2);
        if (c.sujet) Avec(n, V({.categorie = 113, .debut = 0}), 270);
        VerifieTempsDeVenirDe(n);
        const auto v = Detections(n);
        if (c.gravite < 0) {
            EXPECT_TRUE(v.empty()) << c.modes << " " << c.temps;
            continue;
        }
        ASSERT_EQ(v.size(), 1u) << c.modes << " " << c.temps << " " << c.compose;
        EXPECT_EQ(v[0].gravite, c.gravite) << c.modes << " " << c.temps << " " << c.compose;
        EXPECT_EQ(v[0].type, 12);
        EXPECT_EQ(v[0].numero, 48);
        EXPECT_EQ(v[0].categorie, 515);
        EXPECT_EQ(v[0].message, message);
    }
}

TEST_F(ConfusionsNoeuds, EnSuiteAndFaireInOneWord)
{
    // Token distance decides: «en» is at 0, so «suite» at 1 is adjacent and reported, while at 2 a
    // token lies between them and nothing is raised.
    for (int debut : {1, 2}) {
        SArbre* en = V({.categorie = 4, .lexie = 166, .debut = 0});
        SArbre* suite = V({.categorie = 45, .lexie = 1091, .debut = debut, .nombre = 1});
        Avec(suite, en, 223);
        VerifieEnSuite(suite, en);
        if (debut == 2) {
            EXPECT_TRUE(Detections(suite).empty());
            continue;
        }
        Verifie(suite, {12, 0, 162, 237,
                        "Si l’expression \vGen suite\vg signifie ici «après» ou «deuxièmement», il s’agit alors de "
                        "l’adverbe, et il faudrait plutôt l’écrire en un mot: \vGensuite\vg."_mr});
    }
    // Only mode 16 of the two is reported. The detection goes to the child under function 66, not
    // to the verb, although the verb is the argument.
    for (uint16_t modes : {uint16_t{16}, uint16_t{1}}) {
        SArbre* faire = V({.categorie = 151, .lexie = 189, .debut = 1, .modes = modes});
        SArbre* c = V({.categorie = 35, .lexie = 976, .debut = 0});
        Avec(faire, c, 66);
        VerifieFaireEnDeuxMots(faire);
        if (modes != 16) {
            EXPECT_TRUE(Detections(c).empty());
            continue;
        }
        Verifie(c, {12, 2, 161, 247, "Dans cette expression avec \vGfaire\vg, \x07\x01 s’écrit en deux mots."_mr});
    }
}

TEST_F(ConfusionsNoeuds, TotInTwoWords)
{
    // The word is inserted twice, once before «tard» and once before «tôt». Converting w to
    // std::string makes the whole chain a string concatenation; two character pointers cannot be
    // added.
    auto message = [](const char* w) {
        return "Si \x07\x01 peut être remplacé par \vG"_mr + std::string(w) +
               "\vg\vG tard\vg, il aurait fallu "
               "l’écrire en deux mots: \vG"_mr +
               w + "\vg\vG tôt\vg."_mr;
    };
    struct Cas {
        int lexie;
        uint16_t fonction, fonctionParent;
        int parent;       // -1 none, 0 a noun, 1 a verb
        const char* mot;  // null: nothing
    };
    // Lexemes 438 and 1070 are reported under function 35, and 962 under function 215 unless its
    // governor is a verb. A parent link of function 79 silences 438, as does function 79 on the
    // word itself; lexeme 500 is never a candidate.
    const Cas cas[] = {
        {438, 35, 0, -1, "aussi"}, {1070, 35, 0, 0, "si"},    {962, 215, 0, 0, "plus"},  {962, 215, 0, -1, "plus"},
        {962, 215, 0, 1, nullptr}, {438, 79, 0, -1, nullptr}, {438, 35, 79, 1, nullptr}, {500, 35, 0, -1, nullptr},
    };
    for (const Cas& c : cas) {
        SArbre* n = V({.categorie = 35, .lexie = c.lexie, .debut = 2});
        SArbre* p = c.parent < 0 ? nullptr : V({.categorie = static_cast<uint16_t>(c.parent == 1 ? 151 : 45)});
        const typLien grand{nullptr, nullptr, 0, 0};
        // The parent link gets a link above it, so it is not itself the top of the chain, and it
        // carries the governor's own function, which the row with 79 relies on.
        const typLien haut{&grand, p, c.fonctionParent, 0};
        const typLien lien{p != nullptr ? &haut : nullptr, n, c.fonction, 0};
        VerifieTotEnDeuxMots(&lien);
        if (c.mot == nullptr) {
            EXPECT_TRUE(Detections(n).empty()) << c.lexie << " " << c.fonction << " " << c.parent;
            continue;
        }
        Verifie(n, {12, 0, 106, 246, message(c.mot)}, std::to_string(c.lexie));
    }
    VerifieTotEnDeuxMots(nullptr);
}

TEST_F(ConfusionsNoeuds, AuMemeTempsAndTheFormalEn)
{
    // The two values differ only in the lexeme of the word under function 138: 226 is reported,
    // 227 is not.
    for (int meme : {226, 227}) {
        // «au même temps»
        SArbre* temps = V({.categorie = 45, .lexie = 338, .debut = 2});
        SArbre* au = V({.categorie = 5, .debut = 0, .forme = "au"});
        Avec(temps, V({.categorie = 51, .lexie = meme, .debut = 1}), 138);
        // The determiner and the introducer share token 0 because «au» contracts the preposition
        // and the article into one word.
        Avec(temps, V({.categorie = 53, .traits = {T(1066)}, .debut = 0}), 110);
        Avec(temps, au, 224);
        const typLien lien{nullptr, temps, 52, 0};
        VerifieEnMemeTemps(&lien);
        if (meme != 226) {
            EXPECT_TRUE(Detections(au).empty());
            continue;
        }
        // The detection is on the introducer «au», the word to change, while the link passed in
        // leads to the noun.
        Verifie(au, {43, 2, 101, 130,
                     "Dans cette expression, on emploie \vGen\vg plutôt que «au»: \vGen même temps\vg."_mr});
    }
    for (bool expression : {false, true}) {
        // «en la matière»; a noun of trait 1163 with only its introducer and
        // determiner is one of the set expressions.
        SArbre* en = V({.categorie = 4, .lexie = 166, .debut = 0});
        SArbre* la = V({.categorie = 53, .traits = {T(1066)}, .debut = 1});
        // Trait 1163 is the only difference between the two passes, so it alone must silence the
        // remark; the determiner and the introducer are the same in both.
        SArbre* n = V({.categorie = 45,
                       .traits = expression ? std::vector<TraitLexie>{T(1163)} : std::vector<TraitLexie>{},
                       .debut = 2});
        Avec(n, la, 110);
        Avec(n, en, 223);
        VerifieTournureEnSoutenue(n, en, la);
        if (expression) {
            EXPECT_TRUE(Detections(en).empty());
            continue;
        }
        Verifie(en, {47, 1, 172, 545,
                     "La tournure \vGen\vg \x07\x01 est de niveau soutenu (sauf dans quelques expressions comme «en "
                     "l’occurrence»)."_mr});
    }
}

// One check serves two nouns: lexeme 867 for «niveau» and 965 for «point de vue». The last case
// gives another lexeme the same kind of complement to show that the noun itself is required.
TEST_F(ConfusionsNoeuds, AuNiveauAndPointDeVue)
{
    const std::string debut =
        "\vGAu niveau\vg doit exprimer la comparaison et contenir l’idée de \vGhauteur\vg, d’\vGélévation\vg, "
        "d’\vGordre de grandeur\vg ou de \vGrang\vg, au sens propre ou figuré. Il est impropre de l’utiliser au sens "
        "de «en matière (de)…», «dans le domaine (de)…», «du point de vue (de)…» "_mr;
    struct Cas {
        int trait;  // of the determiner
        bool complement36, epithete;
        int gravite;  // -1 nothing
        const char* fin;
    };
    // A complement under function 36 gives the firm severity 2. Determiner trait 1068, or trait
    // 1066 with an epithet, gives only a question of severity 0. Trait 1066 alone is accepted.
    for (const Cas& c :
         {Cas{0, true, false, 2, "Il faudrait reformuler."}, Cas{1068, false, false, 0, "Est-ce le cas ici?"},
          Cas{1066, false, true, 0, "Est-ce le cas ici?"}, Cas{1066, false, false, -1, ""}}) {
        SArbre* niveau = V({.categorie = 45, .lexie = 867, .debut = 1, .categorieArbre = 391});
        if (c.complement36) Avec(niveau, V({.categorie = 45, .debut = 3}), 36, 2);
        if (c.epithete) Avec(niveau, V({.categorie = 51, .debut = 2}), 137, 2);
        Avec(niveau,
             V({.categorie = 53,
                .traits = c.trait != 0 ? std::vector<TraitLexie>{T(static_cast<uint16_t>(c.trait))}
                                       : std::vector<TraitLexie>{},
                .debut = 0}),
             110);
        VerifieAuNiveau(niveau);
        if (c.gravite < 0) {
            EXPECT_TRUE(Detections(niveau).empty());
            continue;
        }
        // The expected text is the common opening plus the ending of the row, so the severity and
        // the closing sentence must change together.
        Verifie(niveau, {43, c.gravite, 101, 299, debut + c.fin}, c.fin);
    }
    struct Point {
        uint16_t nombre, genre;
        const char* p;
    };
    // The suggested article follows the complement's number and gender: (1, 2) gives «de la», (1,
    // 1) gives «du», and number 2 gives «des» even with gender 2. With 3 for both, no single form
    // can be chosen and all three are offered.
    for (const Point& c : {Point{1, 2, "\vGde la…\vg"_mr}, Point{2, 2, "\vGdes…\vg"_mr}, Point{1, 1, "\vGdu…\vg"_mr},
                           Point{3, 3, "\vGdu, de la\vg ou \vGdes…\vg"_mr}}) {
        // «point de vue la politique»
        SArbre* point = V({.categorie = 45, .lexie = 965, .debut = 0});
        // The noun is at token 4 because «point de vue» fills 0 to 2 and the article 3. No
        // introducer is attached to it, which is what the message complains of.
        Avec(point, V({.categorie = 45, .debut = 4, .genre = c.genre, .nombre = c.nombre}), 36, 2);
        VerifieAuNiveau(point);
        Verifie(
            point,
            {43, 2, 101, 289,
             std::string("Le nom \x07\x01 doit être introduit par une préposition. On doit dire «\vGpoint de vue "_mr) +
                 c.p + "»."_mr},
            c.p);
    }
    // Another word with the same children.
    SArbre* autre = V({.categorie = 45, .lexie = 100, .debut = 0});
    Avec(autre, V({.categorie = 45, .debut = 4, .genre = 1, .nombre = 1}), 36, 2);
    VerifieAuNiveau(autre);
    EXPECT_TRUE(Detections(autre).empty());
}

}  // namespace
