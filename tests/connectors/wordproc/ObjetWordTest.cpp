// The wrappers of the word processor's object model against the fake.
#include <gtest/gtest.h>

#include "connectors/wordproc/ApplicationWord.h"
#include "connectors/wordproc/CodesWord.h"
#include "connectors/wordproc/CommandeWord.h"
#include "connectors/wordproc/LienWord.h"
#include "connectors/wordproc/PlageWord.h"
#include "tests/connectors/wordproc/TraitementTexteEssai.h"

namespace {

using namespace word;
// Wrappers are chained from the application to a document, then to its ranges, fields or
// selection, and each test checks what comes back and, in places, how many events were sent.
// Getting an element does not tell whether the host has it: a missing document shows only when
// something is read, as a default value. The tests that use this fixture talk to the fake host
// through maCible, while those without it check starting values and table conversions with no
// host.
class Modele : public essai::TraitementTexte {
protected:
    // Document 1 of the fake, holding `texte`.
    ObjetWord Ouvre(const std::u16string& texte)
    {
        Document(u"Rapport", texte);
        ApplicationWord app(&maCible);
        ObjetWord doc;
        app.DonneElement(cDocument, 1, doc);
        return doc;
    }
};

// Copies the units into a string of its own, so the result does not depend on the life of the text
// passed in.
std::u16string Vue(const UniChaine& t)
{
    return std::u16string(t.Vue());
}

// Bounds start at -1 because 0 is a real position in a document; -1 marks a range whose bounds are
// not known yet.
TEST(ObjetWord, NeufsNulsEtPlagesAMoinsUn)
{
    ObjetWord o;
    EXPECT_EQ(o.maCible, nullptr);
    EXPECT_EQ(o.monSpec.Type(), plat::typeNull);
    EXPECT_TRUE(o.EstNul());
    PlageWord p;
    EXPECT_EQ(p.maCible, nullptr);
    EXPECT_TRUE(p.EstNul());
    EXPECT_EQ(p.monDebut, -1);
    EXPECT_EQ(p.maFin, -1);
    EXPECT_EQ(p.monDebutSousPlage, -1);
    EXPECT_EQ(p.maFinSousPlage, -1);
    EXPECT_EQ(p.monGenre, 1);
    EXPECT_EQ(p.monOrigine, 1);
    ApplicationWord a;
    EXPECT_TRUE(a.EstNul());
}

TEST(ObjetWord, LesTablesDecodentLesEnumerations)
{
    struct Cas {
        OSType propriete;
        uint32_t valeur;
        int32_t attendu;
    };
    // Most accepted codes carry the result in their low half: 0x02470058 ends in 0x58, which is
    // 88. The high half counts too, as 0x02480058 is refused. A code outside the table gives a
    // fallback that depends on the property, -1 for pTypeChamp but 1 for p1545. For p2563 the
    // result 71 comes from 'w179', while 0x02470047 gives -1 although 0x47 is 71.
    const Cas cas[] = {
        {pTypeChamp, 0x02470058, 88}, {pTypeChamp, 0x02470005, -1}, {pTypeChamp, 0x02480058, -1},
        {pSorteChamp, 0x024B0002, 2}, {pSorteChamp, 0x024B0004, 0}, {p2563, 0x02470046, 70},
        {p2563, C("w179"), 71},       {p2563, 0x02470047, -1},      {p1545, 0x0230000B, 11},
        {p1545, 0x0230000C, 1},       {p2909, 0x02610008, 8},       {p2909, 0x02610009, 0},
        {pLisible, 0x0268000D, 13},   {pLisible, 0x02680000, 0},    {p1328, 0x027A0002, 2},
        {p1328, 0x027A0003, -1},      {p1082, 0x02560002, 2},       {pVue2385, 0x025A0008, 8},
        {pVue2385, 0x025A0001, 1},    {pVue2385, 0x025A0009, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.valeur);
        ASSERT_NE(DonnePropriete(c.propriete), nullptr);
        EXPECT_EQ(DecodeEnumere(*DonnePropriete(c.propriete), c.valeur), c.attendu);
    }
    EXPECT_EQ(EncodeVue2385(5), 0x025A0005u);
    // A value outside the table is encoded as 1, the same fallback as in decoding.
    EXPECT_EQ(EncodeVue2385(9), 0x025A0001u);
    // Here the code does not repeat the number: 11 is sent as 5. ParametreEnTete also goes through
    // a mapping, with 6 sent as 3, so neither can be replaced by adding the value to a base.
    EXPECT_EQ(EncodeVue3468(11), 0x025B0005u);
    EXPECT_EQ(EncodeVue3468(4), 0x025B0000u);
    EXPECT_EQ(ParametreEnTete(6), 0x02330003u);
    EXPECT_EQ(ParametreEnTete(11), 0x02330002u);
    EXPECT_EQ(ParametreEnTete(7), 0x02330001u);
}

TEST_F(Modele, CompterLesDocumentsEtCeuxDUnDocumentMort)
{
    Document(u"Rapport", u"Un.\rDeux.\rTrois.");
    ApplicationWord app(&maCible);
    EXPECT_EQ(app.CompteElements(cDocument), 1);
    ObjetWord doc;
    app.DonneElement(cDocument, 1, doc);
    EXPECT_EQ(doc.maCible, &maCible);
    EXPECT_EQ(doc.CompteElements(cParagraphe), 3);
    EXPECT_EQ(Vue(doc.LisTexte(pNom)), u"Rapport");
    ObjetWord mort;
    // The wrapper for a fourth document is built although there is only one; the count of 0 is the
    // first sign that it is missing.
    app.DonneElement(cDocument, 4, mort);
    EXPECT_EQ(mort.CompteElements(cParagraphe), 0);
    ObjetWord nomme;
    app.DonneElementNomme(cDocument, "Rapport", nomme);
    EXPECT_EQ(nomme.CompteElements(cParagraphe), 3);
    // A dead host also counts 0, so a caller cannot tell it from a missing document by this result
    // alone.
    monHote->Tue();
    EXPECT_EQ(doc.CompteElements(cParagraphe), 0);
}

TEST_F(Modele, LesLecturesEnEchecDonnentLesDefautsDesTables)
{
    ApplicationWord app(&maCible);
    ObjetWord inconnu;
    app.DonneElement(cDocument, 9, inconnu);
    EXPECT_EQ(inconnu.LisEntier(p1905), 0);
    EXPECT_TRUE(inconnu.LisBooleen(p1903));  // true on error
    EXPECT_TRUE(inconnu.LisBooleen(p3613));  // true on error
    // The default after a failed read is not the fallback for an unknown code: pSorteChamp gives
    // -1 here but 0 for an unlisted code, pVue2385 gives 0 against 1, and p1328 gives 0 against
    // -1.
    EXPECT_EQ(inconnu.LisEnumere(pTypeChamp), -1);
    EXPECT_EQ(inconnu.LisEnumere(pSorteChamp), -1);
    EXPECT_EQ(inconnu.LisEnumere(p1545), 1);
    EXPECT_EQ(inconnu.LisEnumere(pVue2385), 0);
    EXPECT_EQ(inconnu.LisEnumere(p1328), 0);
    EXPECT_TRUE(inconnu.LisTexte(pNom).EstVide());
    inconnu.MetsEntier(p1905, 3);  // ignored
    inconnu.MetsTexte(pTexte, "x");
}

TEST_F(Modele, UnChampDeType88EtUnTypeHorsListe)
{
    Document(u"Rapport", u"abcdefghij");
    Essai("chmp",
          {{"debu", Nombre(1)}, {"fin ", Nombre(3)}, {"resd", Nombre(3)}, {"resf", Nombre(5)}, {"type", Nombre(88)}});
    Essai("chmp",
          {{"debu", Nombre(6)}, {"fin ", Nombre(7)}, {"resd", Nombre(7)}, {"resf", Nombre(8)}, {"type", Nombre(5)}});
    ApplicationWord app(&maCible);
    ObjetWord doc;
    app.DonneElement(cDocument, 1, doc);
    PlageWord plage;
    doc.DonnePlagePropriete(pPlageTexte, plage);
    StAEDescriptor liste;
    ASSERT_TRUE(plage.DonneTousChamps(liste));
    EXPECT_EQ(UtilAE::sDelaiMaxAE, 400);
    ASSERT_EQ(OperationsWord::CompteListe(liste), 2);
    ObjetWord champ;
    OperationsWord::DonneNieme(liste, 1, champ);
    // An item taken from the list needs its target set before it is read. The same wrapper is then
    // refilled with the second field and read without setting it again.
    champ.MetsCible(&maCible);
    EXPECT_EQ(champ.LisEnumere(pTypeChamp), 88);
    EXPECT_EQ(champ.LisEnumere(pSorteChamp), 1);
    OperationsWord::DonneNieme(liste, 2, champ);
    // A failed read would give -1 as well; the start of 6 read below shows that this field does
    // answer and that its type is simply not in the table.
    EXPECT_EQ(champ.LisEnumere(pTypeChamp), -1);
    PlageWord code;
    champ.DonnePlagePropriete(pPlageCodeChamp, code);
    EXPECT_EQ(code.DonneDebut(), 6);
}

TEST_F(Modele, ApresUnEchecDeLaListeDesChampsLeDelaiRevientA400)
{
    Document(u"Rapport", u"abcdefghij");
    Essai("chfa");
    ApplicationWord app(&maCible);
    ObjetWord doc;
    app.DonneElement(cDocument, 1, doc);
    PlageWord plage;
    doc.DonnePlagePropriete(pPlageTexte, plage);
    // A value other than 400 shows what happens to it: a failed call leaves the delay at 400 and
    // does not bring back the earlier one, so a caller with its own delay has to set it again.
    UtilAE::sDelaiMaxAE = 1234;
    StAEDescriptor liste;
    EXPECT_FALSE(plage.DonneTousChamps(liste));
    EXPECT_EQ(UtilAE::sDelaiMaxAE, 400);
    EXPECT_EQ(OperationsWord::CompteListe(liste), 0);
}

// Bounds alone do not make a range usable: without a specifier the sub-range stays null. The
// origin is copied all the same.
TEST(PlageWord, UnePlageNulleDonneUneSousPlageNulle)
{
    PlageWord plage;
    plage.monOrigine = 4;
    plage.monDebut = 10;
    plage.maFin = 17;
    plage.monDebutSousPlage = 0;
    plage.maFinSousPlage = 7;
    PlageWord sous;
    plage.DonneSousPlage(12, 15, sous, 1);
    EXPECT_TRUE(sous.EstNul());
    EXPECT_EQ(sous.monOrigine, 4);
}

TEST_F(Modele, LeTexteDUneCopieDOrigine4AvecSesDecalages)
{
    ObjetWord doc = Ouvre(u"xyzabcdefg");
    PlageWord plage;
    doc.CreeIntervalle(plage, 3, 10);
    ASSERT_FALSE(plage.EstNul());
    plage.monOrigine = 4;
    // The bounds must be read before the sub-range is taken, since its offsets are counted from
    // monDebut.
    plage.LisBornes();
    EXPECT_EQ(plage.monDebut, 3);
    EXPECT_EQ(plage.maFin, 10);
    PlageWord copie;
    // Offsets are relative to the parent: 5 - 3 = 2 and 8 - 3 = 5. Units 2 to 5 of «abcdefg», end
    // excluded, are «cde».
    plage.DonneSousPlage(5, 8, copie, 1);
    EXPECT_EQ(copie.monDebutSousPlage, 2);
    EXPECT_EQ(copie.maFinSousPlage, 5);
    UniChaine texte;
    copie.DonneTexte(texte);
    EXPECT_EQ(Vue(texte), u"cde");
    // Without valid offsets the whole text.
    plage.DonneTexte(texte);
    EXPECT_EQ(Vue(texte), u"abcdefg");
}

TEST_F(Modele, DeplacerLaFinALaFinCouranteNEnvoieRien)
{
    ObjetWord doc = Ouvre(u"abcdefghij");
    PlageWord plage;
    doc.CreeIntervalle(plage, 2, 6);
    // Reading the bounds first gives the range its current end, 6, which lets DeplaceFin see that
    // there is nothing to move.
    plage.LisBornes();
    plage.DeplaceFin(6);
    EXPECT_EQ(Compte("sTXT", "wMeR"), 0);
    plage.DeplaceFin(8);
    EXPECT_EQ(Compte("sTXT", "wMeR"), 1);
    EXPECT_EQ(plage.DonneFin(), 8);
    // DeplaceFin takes a position but DeplaceDebut takes a distance: 0 sends nothing, and 3 moves
    // the start from 2 to 5.
    plage.DeplaceDebut(0);
    EXPECT_EQ(Compte("sTXT", "wMsR"), 0);
    plage.DeplaceDebut(3);
    EXPECT_EQ(plage.DonneDebut(), 5);
    // With true the range collapses onto its end, so both bounds are 8.
    plage.Reduis(true);
    EXPECT_EQ(plage.DonneDebut(), 8);
    EXPECT_EQ(plage.DonneLongueur(), 0);
}

TEST_F(Modele, LaCreationGardeeAFinAvantDebutNEnvoieRien)
{
    ObjetWord doc = Ouvre(u"abcdefghij");
    PlageWord plage;
    // With the end before the start no event is sent and the range stays null, yet it still
    // receives its target and genre. A target that is set therefore does not prove that a range
    // exists.
    doc.CreeIntervalleVerifie(10, 5, 2, plage);
    EXPECT_TRUE(plage.EstNul());
    EXPECT_EQ(plage.maCible, &maCible);
    EXPECT_EQ(plage.monGenre, 2);
    EXPECT_EQ(Compte("sWRD", "1430"), 0);
    doc.CreeIntervalleVerifie(5, 10, 2, plage);
    EXPECT_FALSE(plage.EstNul());
    EXPECT_EQ(plage.monGenre, 2);
    EXPECT_EQ(plage.DonneDebut(), 5);
    // A range the document does not have: null.
    doc.CreeIntervalle(plage, 5, 99);
    EXPECT_TRUE(plage.EstNul());
}

TEST_F(Modele, LaSousPlageParLaSelection)
{
    ObjetWord doc = Ouvre(u"abcdefghij");
    PlageWord plage;
    doc.DonnePlagePropriete(pPlageTexte, plage);
    PlageWord sous;
    // With origin 1 the sub-range is obtained by selecting it in the host, so the user's selection
    // moves to 2-5 as a side effect. The range of origin 4 tested above keeps offsets instead.
    plage.DonneSousPlage(2, 5, sous, 1);
    UniChaine texte;
    sous.DonneTexte(texte);
    EXPECT_EQ(Vue(texte), u"cde");
    EXPECT_EQ(Selection(), (std::pair<long, long>{2, 5}));
    // With tables in the selection: the 'wSrn' range.
    Essai("tabl", {{"nomb", Nombre(1)}});
    plage.DonneSousPlage(1, 4, sous, 1);
    sous.DonneTexte(texte);
    EXPECT_EQ(Vue(texte), u"bcd");
    EXPECT_EQ(Compte("sTXT", "wSrn"), 1);
}

TEST_F(Modele, LaSelectionEtSonTexte)
{
    Document(u"Rapport", u"abcdefghij");
    ApplicationWord app(&maCible);
    ObjetWord selection;
    app.DonneObjetSelection(selection);
    selection.MetsDebutFin(3, 6);
    EXPECT_EQ(selection.LisDebut2903(), 3);
    EXPECT_EQ(selection.LisFin2905(), 6);
    UniChaine texte;
    selection.DonneTexteObjet(texte);
    EXPECT_EQ(Vue(texte), u"def");
    // Three selected units are replaced by two: «def» goes, «XY» takes its place and the text is
    // one unit shorter.
    selection.MetsTexte(pTexte, "XY");
    EXPECT_EQ(TexteHote(), u"abcXYghij");
    // With both bounds equal the result must be empty, not the character next to the insertion
    // point.
    selection.MetsDebutFin(4, 4);
    selection.DonneTexteObjet(texte);
    EXPECT_TRUE(texte.EstVide());
    // Copying a wrapper: the same target and specifier.
    ObjetWord copie;
    copie.Copie(selection);
    EXPECT_EQ(copie.maCible, &maCible);
    EXPECT_EQ(copie.monSpec.mDesc, selection.monSpec.mDesc);
    PlageWord depuisObjet(selection);
    EXPECT_EQ(depuisObjet.monOrigine, 1);
}

TEST_F(Modele, LesReglagesDeLaVue)
{
    ApplicationWord app(&maCible);
    ObjetWord o1004, o1568, vue;
    // The view is reached step by step, each wrapper serving as the container of the next
    // property.
    app.DonneObjetPropriete(p1004, o1004);
    o1004.DonneObjetPropriete(p1568, o1568);
    o1568.DonneObjetPropriete(pVue, vue);
    EXPECT_EQ(vue.LisEnumere(pVue2385), 1);
    // MetsEnumere takes the host's code, so the value is encoded first, while LisEnumere decodes
    // by itself and gives back 3.
    vue.MetsEnumere(pVue2385, EncodeVue2385(3));
    EXPECT_EQ(vue.LisEnumere(pVue2385), 3);
    EXPECT_FALSE(vue.LisBooleenEnumere(pVue3492));
    vue.MetsBooleen(pVue3492, true);
    EXPECT_TRUE(vue.LisBooleenEnumere(pVue3492));
}

TEST_F(Modele, LeLienAdresseLeProcessus)
{
    LienWord lien;
    EXPECT_EQ(lien.monAdresse.Type(), C("sign"));
    lien.MetsProcessus(ProcessSerialNumber{0, static_cast<uint32_t>(monHote->Pid())}, UniChaine(u"Rapport", 7));
    // A new link addresses by signature; once the process is set it addresses that process number,
    // so events go to this one host.
    EXPECT_EQ(lien.monAdresse.Type(), C("psn "));
    EXPECT_EQ(lien.monPSN.lowLongOfPSN, static_cast<uint32_t>(monHote->Pid()));
    lien.MetsAuPremierPlan();
    EXPECT_EQ(Compte("misc", "actv"), 1);
}

TEST_F(Modele, LaPlageEstLisible)
{
    ObjetWord doc = Ouvre(u"abcdefghij");
    PlageWord plage;
    doc.DonnePlagePropriete(pPlageTexte, plage);
    EXPECT_TRUE(EstPlageLisible(plage));
    EXPECT_FALSE(EstPlageLisible(PlageWord()));
    // The wrapper itself has not changed, so the answer must come from asking the host and not
    // from the specifier being non-null.
    monHote->Tue();
    EXPECT_FALSE(EstPlageLisible(plage));
}

}  // namespace
