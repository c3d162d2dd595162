// The descriptions of syntactic functions on hand-built trees of real
// sentences: the words are readings of the lexical stage on the compiled
// lexicon, the functions those the fixture gives; the walk from the root
// attaches each node's description to its head word. Skipped without the
// compiled files.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "tests/engine/diagnostics/DescriptionsEssai.h"
#include "tests/engine/diagnostics/reel/DescriptionsReel.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

using descriptions_essai::Deplie;

// «Il mange une pomme.»: the root verb gets exactly the clause it heads;
// the object gets its row's text and the verb, the long fragment first;
// the subject and the determiner name their governors.
TEST_F(DescriptionsReel, TheVerbAndItsObject)
{
    Analyse("Il mange une pomme."_mr);
    SArbre* il = DeCategorie(0, 113);
    SArbre* mange = Verbe(1, 1);
    SArbre* une = DeCategorie(2, 53);
    SArbre* pomme = DeCategorie(3, 45);
    ASSERT_TRUE(il && mange && une && pomme);
    pomme = Avec(pomme, une, 110);
    mange = Avec(mange, il, 270);
    mange = Avec(mange, pomme, 74);
    Decris(mange);
    EXPECT_EQ(Description(mange), "noyau de la proposition");
    char** d = pomme->DonneNoyau()->DonneDescriptionFonction();
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d[0], "\x08\vGmange\vg");
    EXPECT_STREQ(d[1], "complément d’objet direct de "_mr);
    EXPECT_EQ(d[2], nullptr);
    // The subject; a personal pronoun without an antecedent gets no note.
    EXPECT_EQ(Description(il), "sujet de \vGmange\vg");
    // The determiner names its noun in form 17.
    EXPECT_EQ(Description(une), "détermine le nom \vGpomme\vg"_mr);
}

// «Le chat et le chien dorment.»: the coordination, and a node with a
// coordinated child, begin with "élément coordonné; "; the first conjunct's
// head word heads the coordination too and carries both descriptions.
TEST_F(DescriptionsReel, CoordinatedElements)
{
    Analyse("Le chat et le chien dorment."_mr);
    SArbre* le1 = DeCategorie(0, 53);
    SArbre* chat = DeCategorie(1, 45);
    SArbre* et = Feuille(2, [](Mot*) { return true; });
    SArbre* le2 = DeCategorie(3, 53);
    SArbre* chien = DeCategorie(4, 45);
    SArbre* dorment = Verbe(5, 1);
    ASSERT_TRUE(le1 && chat && et && le2 && chien && dorment);
    chat = Avec(chat, le1, 110);
    chien = Avec(chien, le2, 110);
    auto* premier = new (&tas) Coordonnant(chat, et, &tas);
    auto* coordination =
        new (&tas) Coordonnant(premier, chien, Coordonnant::kFonctionConjoint, 0, false, false, false, false, 2, &tas);
    dorment = Avec(dorment, coordination, 270);
    Decris(dorment);
    const std::string coordonne = "élément coordonné; "_mr;
    EXPECT_EQ(Description(dorment), "noyau de la proposition");
    EXPECT_EQ(Description(chat), coordonne + "sujet de \vGdorment\vg; noyau du groupe nominal");
    EXPECT_EQ(Description(chien), "noyau du groupe nominal");

    // The same words without a coordination node: «chien» coordinated to
    // «chat» under function 99, then 12.
    for (const uint16_t fonction : {99, 12}) {
        Analyse("Le chat et le chien dorment."_mr);
        SArbre* a = DeCategorie(1, 45);
        SArbre* b = DeCategorie(4, 45);
        ASSERT_TRUE(a && b);
        a = Avec(a, b, fonction);
        Decris(a);
        EXPECT_EQ(Description(a), coordonne + "noyau du groupe nominal") << fonction;
        EXPECT_EQ(Description(b), "coordonné à \vGchat\vg"_mr) << fonction;
    }
}

// A root noun with only passed-over children, or with a determiner; a root
// punctuation word.
TEST_F(DescriptionsReel, RootElements)
{
    Analyse("une pomme."_mr);
    SArbre* seule = DeCategorie(1, 45);
    ASSERT_NE(seule, nullptr);
    Decris(seule);
    EXPECT_EQ(Description(seule), "constitue un des éléments du segment analysé"_mr);

    Analyse("une pomme."_mr);
    SArbre* ignoree = DeCategorie(1, 45);
    SArbre* point = DeCategorie(2, 180);
    ASSERT_TRUE(ignoree && point);
    ignoree = Avec(ignoree, point, 51);
    ASSERT_TRUE(ignoree->SansFilsSignificatif(false));
    AttacheDescriptionsFonctionsArbre(ignoree, &tas, nullptr);
    EXPECT_EQ(Description(ignoree), "constitue un des éléments du segment analysé"_mr);

    Analyse("une pomme."_mr);
    SArbre* une = DeCategorie(0, 53);
    SArbre* pomme = DeCategorie(1, 45);
    ASSERT_TRUE(une && pomme);
    pomme = Avec(pomme, une, 110);
    Decris(pomme);
    EXPECT_EQ(Description(pomme), "noyau du groupe nominal");

    Analyse("une pomme."_mr);
    SArbre* seulPoint = DeCategorie(2, 180);
    ASSERT_NE(seulPoint, nullptr);
    Decris(seulPoint);
    EXPECT_EQ(Description(seulPoint), "ponctue le texte");
}

// A node of function 10 leaves its head word without a description; the
// rest of the tree is still described.
TEST_F(DescriptionsReel, FunctionTenIsNotDescribed)
{
    Analyse("Il mange une pomme."_mr);
    SArbre* mange = Verbe(1, 1);
    SArbre* pomme = DeCategorie(3, 45);
    ASSERT_TRUE(mange && pomme);
    mange = Avec(mange, pomme, 10);
    Decris(mange);
    EXPECT_EQ(pomme->DonneNoyau()->DonneDescriptionFonction(), nullptr);
    EXPECT_EQ(Description(mange), "noyau de la proposition");
}

// Code 150 writes its governor in form 1 between an inline 5-character
// fragment and a long one; 275 names the governor and the node with one
// space between them.
TEST_F(DescriptionsReel, ShortAndLongFragments)
{
    Analyse("Il mange une pomme."_mr);
    SArbre* mange = Verbe(1, 1);
    SArbre* pomme = DeCategorie(3, 45);
    ASSERT_TRUE(mange && pomme);
    pomme = Avec(pomme, mange, 150);
    Decris(pomme);
    char** d = mange->DonneNoyau()->DonneDescriptionFonction();
    ASSERT_NE(d, nullptr);
    // The verb under 150 heads no clause: after its clause, the row's text.
    EXPECT_EQ(Deplie(d), "noyau de la proposition; unit \vGpomme\vg à l’élément de gauche"_mr);

    Analyse("Il mange une pomme."_mr);
    SArbre* p = DeCategorie(3, 45);
    SArbre* u = DeCategorie(2, 53);
    ASSERT_TRUE(p && u);
    p = Avec(p, u, 275);
    Decris(p);
    EXPECT_EQ(Description(u), "complète la locution comparative \vGpomme\vg \vGune\vg"_mr);
}

// A pronoun that stands for an imperative verb: with the verb in the
// singular, the understood subject «tu» and the verb; in the plural, no
// note; a relative pronoun never gets one.
TEST_F(DescriptionsReel, PronounStandingForAnImperative)
{
    const struct {
        uint16_t nombre;
        const char* note;
    } cas[] = {
        {1, "reprend «tu», sujet sous-entendu de \vGViens\vg; mis pour «tu», sujet sous-entendu de \vGViens\vg"_mr},
        {2, "reprend «vous», sujet sous-entendu de \vGViens\vg"_mr}};
    for (const auto& c : cas) {
        Analyse("Viens ici, toi."_mr);
        SArbre* viens = Verbe(0, 8);
        SArbre* toi = Feuille(3, [](Mot* m) { return m->EstCategorie108Ou146A150(); });
        ASSERT_TRUE(viens && toi);
        viens->ImposeMode(8);
        viens->ImposeNombre(c.nombre);
        ASSERT_EQ(viens->DonneModes(), 8);
        ASSERT_EQ(viens->DonneNombre(), c.nombre);
        viens = Avec(viens, toi, 34);
        Anaphore anaphore(0, 151, 0, 0, 1, 2, nullptr, "viens", viens, nullptr, 0);
        anaphore.noeud = viens;
        toi->DonneNoyau()->AttacheAnaphore(&anaphore);
        Decris(viens);
        EXPECT_EQ(Description(toi), c.note) << c.nombre;
        toi->DonneNoyau()->AttacheAnaphore(nullptr);
    }

    // A word of byte indicator 16 names an antecedent worth showing, unless
    // it is a relative pronoun.
    const struct {
        uint16_t categorie;
        const char* note;
    } relatifs[] = {{130, "sujet de \vGdort\vg"}, {120, "sujet de \vGdort\vg; mis pour \vGchat\vg"}};
    for (const auto& c : relatifs) {
        Analyse("Le chat qui dort."_mr);
        SArbre* chat = DeCategorie(1, 45);
        SArbre* qui = DeCategorie(2, 114);
        SArbre* dort = Verbe(3, 1);
        ASSERT_TRUE(chat && qui && dort);
        qui->DonneNoyau()->MetsCategorie(c.categorie);
        qui->DonneNoyau()->MetsValeurCalculee(16, true);
        SArbre* nom = chat;
        dort = Avec(dort, qui, 270);
        chat = Avec(chat, dort, 89);
        Anaphore anaphore(0, 45, 0, 1, 1, 4, nullptr, "chat", nom, nullptr, 0);
        anaphore.noeud = nom;
        qui->DonneNoyau()->AttacheAnaphore(&anaphore);
        Decris(chat);
        EXPECT_EQ(Description(qui), c.note) << c.categorie;
        qui->DonneNoyau()->AttacheAnaphore(nullptr);
    }
}

}  // namespace
