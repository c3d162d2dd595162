/*
 * Checks the builders that assemble a message as a run of bytes with a separate list of
 * references. A word is stored as byte 7 plus a form code and a long text as byte 8, while the
 * pointers go to the list in the same order, so bytes and list must grow together. The tests
 * follow this pairing through appending, copying, clearing and the final export to an array of
 * texts. The direct builder instead hands a designated word to an installed writer, which is
 * shared by all builders and must be removed after use.
 */
#include "engine/words/contexte/typContexte.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/containers/Cellule.h"
#include "base/containers/Tas.h"
#include "engine/words/contexte/CodesMessage.h"
#include "engine/words/contexte/EtatEcritureMots.h"
#include "engine/words/contexte/typContexteFonction.h"

namespace {

// The string is built from the pointer and the stored length, so the comparisons also cover the
// length kept by the builder.
std::string Texte(typContexteDirect& c)
{
    return std::string(c.DonneTexte(), static_cast<size_t>(c.DonneLongueur()));
}

// One code carries both a label and a base form. Without a label the base is the code minus 0x80:
// 0x8B gives 11 and 0x95 gives 21. The codes from 0x8C on that carry a label restart their count,
// so 0x8C gives 1 again.
TEST(CodesMessage, FormesEtEtiquettes)
{
    const struct {
        uint8_t code;
        EtiquetteForme etiquette;
        int base;
    } cas[] = {
        {0x81, EtiquetteForme::Aucune, 1},          {0x8B, EtiquetteForme::Aucune, 11},
        {0x8C, EtiquetteForme::Categorie, 1},       {0xD1, EtiquetteForme::Categorie, 6},
        {0x12, EtiquetteForme::MotOuExpression, 1}, {0x94, EtiquetteForme::MotOuExpression, 3},
        {0x80, EtiquetteForme::Aucune, 0},          {0x95, EtiquetteForme::Aucune, 21},
        {0x9F, EtiquetteForme::Aucune, 31},
    };
    for (const auto& c : cas) {
        // The code is cast to int for the failure text because a uint8_t would be printed as a
        // character.
        EXPECT_EQ(DonneEtiquetteForme(c.code), c.etiquette) << int(c.code);
        EXPECT_EQ(DonneFormeDeBase(c.code), c.base) << int(c.code);
    }
    EXPECT_TRUE(EstCodeDeMot(0x81));
    EXPECT_FALSE(EstCodeDeMot(0x05));
}

TEST(typContexte, ReferenceEtCodeDeForme)
{
    int mot = 0;
    typContexte c;
    // Adding a word without a code leaves it pending; the code that follows completes the pair of
    // bytes.
    c.AjouteMot(&mot);
    EXPECT_TRUE(c.AMotEnAttente());
    c.AjouteCode(0x81);
    EXPECT_FALSE(c.AMotEnAttente());
    EXPECT_EQ(Texte(c), std::string("\x07\x81", 2));
    ASSERT_EQ(c.DonneReferences().Grandeur, 1);
    EXPECT_EQ(c.DonneReferences().Debut->donnee, &mot);
    // The value 1 stands for the word that receives the detection.
    c.AjouteMot(kReferenceMotDetection, 0x81);
    EXPECT_EQ(c.DonneReferences().Grandeur, 2);
    EXPECT_EQ(c.DonneReferences().Debut->suivant->donnee, kReferenceMotDetection);
    // A zero code would end the message: refused, nothing appended.
    EXPECT_FALSE(c.AjouteMot(&mot, 0));
    // Two accepted words of two bytes each make 4, so the refused call left no half-written pair
    // behind.
    EXPECT_EQ(c.DonneLongueur(), 4);
}

TEST(typContexte, AjouteContexteGardeLAutre)
{
    int a = 0, b = 0;
    typContexte premier;
    premier.AjouteTexte("x ");
    premier.AjouteMot(&a, 0x81);
    typContexte second;
    second.AjouteTexte("y ");
    second.AjouteMot(&b, 0x82);
    second.AjouteTexteLong("un long texte");
    premier.AjouteContexte(&second);
    // The first context holds 2 + 2 = 4 bytes and the second 2 + 2 + 1 = 5, the last being the
    // mark of the long text. That text counts as a reference too, hence 1 + 2 = 3 references.
    EXPECT_EQ(Texte(premier), std::string("x \x07\x81y \x07\x82\x08"));
    ASSERT_EQ(premier.DonneReferences().Grandeur, 3);
    EXPECT_EQ(premier.DonneReferences().Debut->suivant->donnee, &b);
    EXPECT_EQ(second.DonneReferences().Grandeur, 2);
    EXPECT_EQ(second.DonneLongueur(), 5);
    // Null: nothing; CopieContexte appends the same way.
    premier.AjouteContexte(nullptr);
    typContexte copie;
    CopieContexte(copie, &second);
    CopieContexte(copie, nullptr);
    EXPECT_EQ(Texte(copie), Texte(second));
    // A context appended to itself doubles its text and its references.
    second.AjouteContexte(&second);
    EXPECT_EQ(second.DonneLongueur(), 10);
    EXPECT_EQ(second.DonneReferences().Grandeur, 4);
    premier.Vide();
    EXPECT_EQ(premier.DonneLongueur(), 0);
    EXPECT_EQ(premier.DonneReferences().Grandeur, 0);
}

// A buffer filled up to its last byte still gets its 0 right after the
// text, inside the storage.
TEST(typContexte, TexteTermineASaLongueur)
{
    typContexteDirect c;
    const long capacite = c.DonneTampon().DonneCapacite();
    // One byte less than the capacity leaves room for exactly the closing 0.
    const std::string plein(static_cast<size_t>(capacite - 1), 'a');
    c.DonneTampon().Mets(plein.data(), plein.size());
    // The fill must not have enlarged the storage, or the case of the last free byte would not be
    // tested at all.
    ASSERT_EQ(c.DonneTampon().DonneCapacite(), capacite);
    const char* t = c.DonneTexte();
    EXPECT_EQ(std::strlen(t), plein.size());
    EXPECT_GT(c.DonneTampon().DonneCapacite(), c.DonneLongueur());
    // Reading the text changes neither its length nor its bytes.
    c.AjouteTexte("b");
    EXPECT_EQ(std::string(c.DonneTexte()), plein + "b");
    typContexteDirect vide;
    EXPECT_STREQ(vide.DonneTexte(), "");
}

TEST(typContexteFonction, TextesLongsAPart)
{
    typContexteFonction f;
    // The limit lies between these two calls: 5 characters stay in the text, 6 are moved out and
    // leave a mark.
    f.AjouteTexte("court");   // 5 characters: inline
    f.AjouteTexte("sujet ");  // 6: byte 8 and its pointer
    f.AjouteTexte(nullptr);
    EXPECT_EQ(Texte(f), std::string("court\x08"));
    ASSERT_EQ(f.DonneTextesLongs().Grandeur, 1);
    EXPECT_STREQ(static_cast<const char*>(f.DonneTextesLongs().Debut->donnee), "sujet ");

    Tas tas(4096, 4096);
    // Entry 0 is the text with its marks, the long texts follow in the order of their marks, and a
    // null pointer ends the array.
    char** textes = f.DonneTextes(&tas, nullptr);
    ASSERT_NE(textes, nullptr);
    EXPECT_STREQ(textes[0], "court\x08");
    EXPECT_STREQ(textes[1], "sujet ");
    EXPECT_EQ(textes[2], nullptr);

    // With a prefix array: its text, "; ", this text; its long texts first.
    typContexteFonction g;
    g.AjouteTexte("et ").AjouteTexte("complément");
    char** joints = g.DonneTextes(&tas, textes);
    // Marks are matched to texts by order alone, so the long text of the prefix has to come before
    // the one of this builder, just as its mark does.
    EXPECT_STREQ(joints[0], "court\x08; et \x08");
    EXPECT_STREQ(joints[1], "sujet ");
    EXPECT_STREQ(joints[2], "complément");
    EXPECT_EQ(joints[3], nullptr);
    EXPECT_EQ(g.DonneTextes(nullptr, nullptr), nullptr);
}

// The installed writer writes a designated object once.
void EcrivainEssai(bdx::TamponMemoire& sortie, uint8_t code, const void* reference, bool emphase,
                   EtatEcritureMots& etat)
{
    // Each word must arrive with a fresh state, whatever was written before it.
    EXPECT_TRUE(etat.monApresLacune);
    EXPECT_FALSE(etat.monDejaEcrit);
    std::string s = emphase ? "[G]" : "";
    s += static_cast<const char*>(reference);
    s += "/" + std::to_string(code);
    sortie.Ecris(s.c_str());
}

// Designating a word only makes it pending; writing uses it up, so a second write in a row adds
// nothing.
TEST(typContexteDirect, MotDesigneEcritUneFois)
{
    typContexteDirect c;
    c.DesigneMot("mot").EcrisMotDesigne(1);
    EXPECT_EQ(Texte(c), "");  // no writer installed: nothing
    InstalleEcrivainMotDesigne(&EcrivainEssai);
    c.DesigneMot("mot").EcrisMotDesigne(1);
    c.EcrisMotDesigne(1);
    EXPECT_EQ(Texte(c), "[G]mot/1");
    c.MetsEmphase(false);
    c.DesigneMot("nu").EcrisMotDesigne(5);
    EXPECT_EQ(Texte(c), "[G]mot/1nu/5");
    // A code appended in between cancels the pending write.
    c.DesigneMot("annule").AjouteCode('!').EcrisMotDesigne(1);
    EXPECT_EQ(Texte(c), "[G]mot/1nu/5!");
    // The text of another builder, and of itself.
    typContexteDirect d;
    d.AjouteTexteDe(&c).AjouteTexteDe(nullptr);
    // The builder reads its own text while adding to it, and the result must be that text exactly
    // twice.
    d.AjouteTexteDe(&d);
    EXPECT_EQ(Texte(d), "[G]mot/1nu/5![G]mot/1nu/5!");
    // The writer is global, and the first check of this test relies on none being installed;
    // leaving it in place would carry it over to later tests.
    InstalleEcrivainMotDesigne(nullptr);
}

// Valid indexes run from 0 to 209; on either side of them the function returns null. Index 209 is
// valid but empty, which is why the loop at the end stops before it.
TEST(typContexte, EtiquettesRemarques)
{
    EXPECT_EQ(typContexte::kNbEtiquettesRemarques, 210);
    EXPECT_STREQ(typContexte::DonneEtiquetteRemarque(1), "Masculin");
    EXPECT_STREQ(typContexte::DonneEtiquetteRemarque(2), "F\x8Eminin");
    EXPECT_STREQ(typContexte::DonneEtiquetteRemarque(13), "1re pers.");
    EXPECT_STREQ(typContexte::DonneEtiquetteRemarque(26), "a/\x88");
    EXPECT_STREQ(typContexte::DonneEtiquetteRemarque(108), "Heure");
    EXPECT_STREQ(typContexte::DonneEtiquetteRemarque(129), "Mot inconnu");
    EXPECT_STREQ(typContexte::DonneEtiquetteRemarque(208), "Archa\x95sme");
    EXPECT_STREQ(typContexte::DonneEtiquetteRemarque(209), "");
    EXPECT_STREQ(typContexte::DonneEtiquetteRemarque(0), "\xA5SBref Invalide\xA5");
    EXPECT_EQ(typContexte::DonneEtiquetteRemarque(210), nullptr);
    EXPECT_EQ(typContexte::DonneEtiquetteRemarque(-1), nullptr);
    for (int i = 0; i < 209; ++i) EXPECT_GT(std::strlen(typContexte::TableEtiquettesRemarques[i]), 0u) << i;
}

}  // namespace
