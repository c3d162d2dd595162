/*
 * Builds Apple event descriptors, lists, object specifiers and requests in memory, then checks
 * what the readers give back, including the coercions they make and the errors they raise.
 * Expected failures run inside Code, which turns the outcome of a lambda into an error number to
 * compare with a constant or noErr. Most tests need only the descriptors they make. The sending
 * test also installs handlers in this process, and the 'txtr' test launches a host process whose
 * identifier it expects back.
 */
#include "connectors/core/UtilAE.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>

#include "connectors/core/SegmentPresentation.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "tests/connectors/core/CodeAE.h"
#include "tests/hotes/LanceHote.h"

using namespace plat;

namespace {

using essai::Code;

TEST(StAEDescriptor, ConstructeursEtAffectationsDeValeurs)
{
    // The leading 3 is the Pascal length, so the text stops at "abc" and the 'z' after it must not
    // be read.
    const unsigned char pascal[] = {3, 'a', 'b', 'c', 'z'};
    StAEDescriptor texte(pascal);
    EXPECT_EQ(texte.mDesc, AEDesc::Texte(typeChar, "abc"));
    StAEDescriptor type(CodeQuatreCar("docu"));
    EXPECT_EQ(type.mDesc, AEDesc::Code(typeType, CodeQuatreCar("docu")));
    StAEDescriptor entier(int32_t{-4});
    EXPECT_EQ(entier.mDesc, AEDesc::Entier32(-4));
    StAEDescriptor court(int16_t{9});
    EXPECT_EQ(court.mDesc, AEDesc::Entier16(9));
    StAEDescriptor vrai(true);
    EXPECT_EQ(vrai.mDesc, AEDesc::Booleen(true));
    StAEDescriptor vide;
    EXPECT_EQ(vide.Type(), typeNull);
    // The same descriptor takes an integer, a boolean and then a text, so each assignment must
    // replace both the type and the data left by the one before.
    vide = int32_t{7};
    EXPECT_EQ(vide.mDesc, AEDesc::Entier32(7));
    vide = false;
    EXPECT_EQ(vide.mDesc, AEDesc::Booleen(false));
    vide = texte;
    EXPECT_EQ(vide.mDesc, texte.mDesc);
    // Self-assignment must keep the value: releasing the old data before copying would leave the
    // descriptor empty here.
    vide = vide;
    EXPECT_EQ(vide.mDesc, texte.mDesc);
    vide.Vide();
    EXPECT_EQ(vide.Type(), typeNull);

    // Built from class, identifier and target alone, the event must still carry a return ID of -1,
    // which asks for a generated one, and transaction 0. The reply stays null as nothing has been
    // sent.
    StAppleEvent ae(CodeQuatreCar("core"), CodeQuatreCar("getd"), AEDesc::Code(typeApplSignature, 1));
    EXPECT_EQ(*ae.mEvenement.Attribut(keyReturnIDAttr), AEDesc::Entier16(-1));
    EXPECT_EQ(*ae.mEvenement.Attribut(keyTransactionIDAttr), AEDesc::Entier32(0));
    EXPECT_EQ(ae.mReponse.Type(), typeNull);
    EXPECT_EQ(UtilAE::sDelaiMaxAE, 400);
}

TEST(UtilAE, LecteursQuiCoercent)
{
    // Text coerces to a number only if it reads as one: "42" gives 42, while "abc" ends in the
    // readers' own coercion error.
    EXPECT_EQ(Code([] { UtilAE::LisEntierDesc(AEDesc::Texte(typeChar, "abc")); }), UtilAE::kErrCoercionLecteur);
    EXPECT_EQ(UtilAE::LisEntierDesc(AEDesc::Texte(typeChar, "42")), 42);
    EXPECT_EQ(UtilAE::LisCourtDesc(AEDesc::Entier32(-5)), -5);
    EXPECT_EQ(UtilAE::LisTypeDesc(AEDesc::Code(typeEnumerated, CodeQuatreCar("Supr"))), CodeQuatreCar("Supr"));
    EXPECT_TRUE(UtilAE::LisBooleenDesc(AEDesc::Entier16(1)));
    EXPECT_EQ(Code([] { UtilAE::LisBooleenDesc(AEDesc::Texte(typeChar, "oui")); }), UtilAE::kErrCoercionLecteur);

    // Five bytes leave room for four characters and the final zero, so "0123456789" is cut to
    // "0123". The 'x' fill would expose a missing terminator.
    char tampon[5];
    std::memset(tampon, 'x', sizeof tampon);
    UtilAE::LisTexteDesc(AEDesc::Texte(typeChar, "0123456789"), tampon, sizeof tampon);
    EXPECT_STREQ(tampon, "0123");
    UtilAE::LisTexteDesc(AEDesc::Entier32(77), tampon, sizeof tampon);
    EXPECT_STREQ(tampon, "77");
    // The accented word takes five bytes in UTF-8 but three in Mac OS Roman, so it fits the buffer
    // whole only because the reader converts it before copying.
    AEDesc uni;
    UtilAE::CreeDescUniTexte(UniChaine("été", UniChaine::kCodageUTF8), uni);
    UtilAE::LisTexteDesc(uni, tampon, sizeof tampon);
    EXPECT_STREQ(tampon, "\x8E\x74\x8E");  // Mac OS Roman

    UniChaine u;
    UtilAE::LisUniChaineDesc(AEDesc::Texte(typeUTF8Text, "«ça»"), u);
    EXPECT_EQ(u.Vue(), u"«ça»");
    UtilAE::LisUniChaineDescOuVide(AEDesc::Texte(typeChar, "msng"), u);
    EXPECT_TRUE(u.EstVide());
    // The string starts non-empty so that an empty result proves the reader cleared it.
    std::string s = "avant";
    // The last argument is a text that counts as no value: a descriptor equal to it reads as
    // empty, and another text passes unchanged. With a null pointer there is no such text, and a
    // null descriptor or a list still reads as empty without an error.
    UtilAE::LisChaineDesc(AEDesc::Texte(typeChar, "<aucun>"), s, "<aucun>");
    EXPECT_EQ(s, "");
    UtilAE::LisChaineDesc(AEDesc::Texte(typeChar, "Lettre"), s, "<aucun>");
    EXPECT_EQ(s, "Lettre");
    UtilAE::LisChaineDesc(AEDesc(), s, nullptr);
    EXPECT_EQ(s, "");
    UtilAE::LisChaineDesc(AEDesc::Liste(), s, nullptr);
    EXPECT_EQ(s, "");
}

TEST(UtilAE, ListesEtDesignateurs)
{
    AEDesc liste;
    UtilAE::CreeListe(liste);
    // Index 0 appends. Index 2 on a list of one item is the next free place and extends it too,
    // but 5 on a list of two would leave a gap and is refused.
    UtilAE::MetsDescDansListe(liste, AEDesc::Code(typeEnumerated, CodeQuatreCar("plai")), 0);
    UtilAE::MetsDescDansListe(liste, AEDesc::Texte(typeChar, "12"), 2);
    EXPECT_EQ(UtilAE::CompteElements(liste), 2);
    EXPECT_EQ(Code([&] { UtilAE::MetsDescDansListe(liste, AEDesc(), 5); }), UtilAE::kErrIndexIllegal);
    AEDesc item;
    // Indexes count from 1 and the item is coerced as it is read, so the text "12" comes out as
    // the integer 12. Index 3 is past the end.
    UtilAE::DonneNiemeDesc(liste, 2, item, typeSInt32);
    EXPECT_EQ(item, AEDesc::Entier32(12));
    EXPECT_EQ(Code([&] { UtilAE::DonneNiemeDesc(liste, 3, item, typeSInt32); }), UtilAE::kErrIndexIllegal);
    EXPECT_TRUE(UtilAE::ListeContientEnum(liste, CodeQuatreCar("plai")));
    EXPECT_FALSE(UtilAE::ListeContientEnum(liste, CodeQuatreCar("Supr")));

    AEDesc doc, spec;
    UtilAE::CreeSpecDocumentDevant(doc);
    UtilAE::CreeSpecIntervalle(10, 14, CodeQuatreCar("cha "), doc, CodeQuatreCar("ctxt"), spec);
    EXPECT_EQ(UtilAE::DonneFormeSpec(spec), formRange);
    EXPECT_EQ(UtilAE::DonneClasseSpec(spec), CodeQuatreCar("ctxt"));
    AEDesc debut, fin;
    UtilAE::DonneBornesIntervalle(spec, debut, fin);
    EXPECT_EQ(UtilAE::LisEntierDesc(debut), 10);
    EXPECT_EQ(UtilAE::LisEntierDesc(fin), 14);
    // DonneConteneurSpec overwrites the specifier with its own container, so the form, class and
    // bounds have to be read before this call. The first step goes from the text range to the
    // document.
    ASSERT_TRUE(UtilAE::DonneConteneurSpec(spec));
    EXPECT_EQ(spec, doc);
    EXPECT_EQ(UtilAE::DonneFormeSpec(spec), formAbsolutePosition);
    ASSERT_FALSE(UtilAE::DonneConteneurSpec(spec));  // the application: no container
    AEDesc nom;
    UtilAE::CreeSpecNomSansConteneur(CodeQuatreCar("docu"), "Notes", nom);
    AEDesc cle;
    UtilAE::DonneCleSpec(nom, cle);
    EXPECT_EQ(cle, AEDesc::Texte(typeChar, "Notes"));
}

TEST(UtilAE, ParametresDUneRequete)
{
    // With no parameters set, the readers fall back on fixed answers: -1 for the version, typeNull
    // for the work, and false with an emptied buffer for the title.
    AppleEvent e = AEDesc::Evenement(CodeQuatreCar("TexQ"), CodeQuatreCar("Corr"), AEDesc());
    EXPECT_EQ(UtilAE::LisVersionRequete(e), -1);
    EXPECT_EQ(UtilAE::LisOuvrage(e), typeNull);
    char tampon[16];
    EXPECT_FALSE(UtilAE::LisTitre(e, tampon, sizeof tampon));
    EXPECT_STREQ(tampon, "");
    e.MetsParametre(CodeQuatreCar("Vers"), AEDesc::Entier32(3));
    e.MetsParametre(CodeQuatreCar("Ouvr"), AEDesc::Code(typeEnumerated, CodeQuatreCar("Syno")));
    e.MetsParametre(CodeQuatreCar("titr"), AEDesc::Texte(typeUTF8Text, "Mon titre"));
    e.MetsParametre(CodeQuatreCar("mot "), AEDesc::Texte(typeChar, "maison"));
    AEDesc liste = AEDesc::Liste();
    liste.MetsItem(0, AEDesc::Entier32(1));
    e.MetsParametre(keyDirectObject, liste);
    EXPECT_EQ(UtilAE::LisVersionRequete(e), 3);
    EXPECT_EQ(UtilAE::LisOuvrage(e), CodeQuatreCar("Syno"));
    ASSERT_TRUE(UtilAE::LisTitre(e, tampon, sizeof tampon));
    EXPECT_STREQ(tampon, "Mon titre");
    ASSERT_TRUE(UtilAE::LisMot(e, tampon, sizeof tampon));
    EXPECT_STREQ(tampon, "maison");
    AEDesc lue;
    UtilAE::LisListeDirecte(e, lue);
    EXPECT_EQ(lue, liste);
    // The direct parameter is a list holding one integer, yet it is not reduced to that integer
    // when typeSInt32 is asked for.
    EXPECT_EQ(Code([&] { UtilAE::LisDirectType(e, typeSInt32, lue); }), errAECoercionFail);

    // Optional and required parameters.
    StAEDescriptor d;
    // A missing parameter leaves the descriptor null when it is optional and raises
    // errAEDescNotFound when it is required.
    UtilAE::LisParametreOptionnel(e, CodeQuatreCar("abse"), typeSInt32, d);
    EXPECT_EQ(d.Type(), typeNull);
    EXPECT_EQ(Code([&] { UtilAE::LisParametreObligatoire(e, CodeQuatreCar("abse"), typeSInt32, d); }),
              errAEDescNotFound);
    UtilAE::LisParametreObligatoire(e, CodeQuatreCar("Vers"), typeSInt16, d);
    EXPECT_EQ(d.mDesc, AEDesc::Entier16(3));
    // Reading from a null descriptor counts as success, whereas a descriptor that holds a plain
    // integer cannot be searched by keyword and fails.
    EXPECT_EQ(UtilAE::LisParametre(AEDesc(), CodeQuatreCar("Vers"), typeSInt32, lue), noErr);
    EXPECT_EQ(Code([&] { UtilAE::LisParametre(AEDesc::Entier32(1), CodeQuatreCar("Vers"), typeSInt32, lue); }),
              errAECoercionFail);
}

TEST(UtilAE, ExpediteurEtEvenementSimple)
{
    // The odd starting value shows that the failed call still writes its output: without a sender
    // address the number becomes {0, kCurrentProcess}.
    ProcessSerialNumber psn{9, 9};
    AppleEvent sans = AEDesc::Evenement(CodeQuatreCar("Essa"), CodeQuatreCar("simp"), AEDesc());
    EXPECT_NE(Code([&] { UtilAE::DonneAdresseExpediteur(sans, psn); }), noErr);
    EXPECT_EQ(psn.highLongOfPSN, 0u);
    EXPECT_EQ(psn.lowLongOfPSN, kCurrentProcess);
    AEDesc adresse;
    UtilAE::CreeAdresseClient(ProcessSerialNumber{0, 4321}, adresse);
    AppleEvent avec = AEDesc::Evenement(CodeQuatreCar("Essa"), CodeQuatreCar("simp"), adresse);
    UtilAE::DonneAdresseExpediteur(avec, psn);
    EXPECT_EQ(psn.lowLongOfPSN, 4321u);

    // Handlers of this process: one answers no 'errn', one 'errn' -1.
    TableGestionnairesAE::Installe(CodeQuatreCar("Essa"), CodeQuatreCar("bien"),
                                   [](const AEDesc&, AEDesc&) { return noErr; });
    TableGestionnairesAE::Installe(CodeQuatreCar("Essa"), CodeQuatreCar("mal "),
                                   [](const AEDesc&, AEDesc&) { return OSErr{-1}; });
    AEDesc ici;
    UtilAE::CreeAdresseClient(ProcessSerialNumber{0, kCurrentProcess}, ici);
    // The address designates this process, so the handlers above answer. Success needs a handler
    // that reports no error: the -1 answer and the identifier 'rien', which has no handler, both
    // give false.
    EXPECT_TRUE(UtilAE::EnvoieEvenementSimple(ici, AEDesc(), CodeQuatreCar("bien"), CodeQuatreCar("Essa")));
    EXPECT_FALSE(UtilAE::EnvoieEvenementSimple(ici, AEDesc(), CodeQuatreCar("mal "), CodeQuatreCar("Essa")));
    EXPECT_FALSE(UtilAE::EnvoieEvenementSimple(ici, AEDesc(), CodeQuatreCar("rien"), CodeQuatreCar("Essa")));
}

TEST(UtilAE, LisTexteurSelonLeTypeDuParametre)
{
    // The host has to stay alive through the whole test, because its process identifier is the
    // expected answer of several cases below.
    essai::HoteLance hote(ELVORIN_HOTE_SCRIPTABLE);
    struct Cas {
        AEDesc txtr;
        OSErr erreur;
        uint32_t bas;
    };
    AEDesc psn;
    UtilAE::CreeAdresseClient(ProcessSerialNumber{0, 77}, psn);
    const unsigned char pascal[] = {4, 'H', 'S', 'c', 'r'};
    // An address or an integer gives the process number directly. A four-character text, whether
    // plain, UTF-8 or Pascal, is a signature to find among the running programs: "HScr" finds the
    // host and "Zq9!" finds nothing. A boolean is neither.
    const Cas cas[] = {
        {psn, noErr, 77},
        {AEDesc::Entier32(7), noErr, 7},
        {AEDesc::Texte(typeChar, "Zq9!"), procNotFound, 0},
        {AEDesc::Texte(typeChar, "HScr"), noErr, static_cast<uint32_t>(hote.Pid())},
        {AEDesc::Texte(typeUTF8Text, "HScr"), noErr, static_cast<uint32_t>(hote.Pid())},
        {AEDesc(CodeQuatreCar("pstr"), pascal, sizeof pascal), noErr, static_cast<uint32_t>(hote.Pid())},
        {AEDesc::Booleen(true), errAECoercionFail, 0},
    };
    for (const Cas& c : cas) {
        AppleEvent e = AEDesc::Evenement(CodeQuatreCar("TexQ"), CodeQuatreCar("Corr"), AEDesc());
        e.MetsParametre(CodeQuatreCar("txtr"), c.txtr);
        // Starting from {5, 5} proves that the high half is really set to 0 on success.
        ProcessSerialNumber lu{5, 5};
        EXPECT_EQ(Code([&] { UtilAE::LisTexteur(e, lu); }), c.erreur) << TexteQuatreCar(c.txtr.Type());
        if (c.erreur == noErr) {
            EXPECT_EQ(lu.highLongOfPSN, 0u);
            EXPECT_EQ(lu.lowLongOfPSN, c.bas);
        }
    }
    // The reverse lookup, from process to signature, must agree with the cases above.
    EXPECT_EQ(DonneSignatureProcessus(ProcessSerialNumber{0, static_cast<uint32_t>(hote.Pid())}),
              CodeQuatreCar("HScr"));
    EXPECT_EQ(DonneSignatureProcessus(ProcessSerialNumber{0, kCurrentProcess}), CodeQuatreCar("????"));
}

TEST(SegmentPresentation, ValeursEtLongueur)
{
    char texte[] = "Titre";
    char autre[] = "Autre";
    SegmentPresentation s(2, 3, 5, 11, 12, texte);
    EXPECT_EQ(s.DonneColonne(), 2);
    EXPECT_EQ(s.DonneRangee(), 3);
    EXPECT_EQ(s.DonneConteneur1(), 11);
    EXPECT_EQ(s.DonneConteneur2(), 12);
    // The argument is a signed change and not a new length: 5 - 2 gives 3.
    s.AjouteALongueur(-2);
    EXPECT_EQ(s.DonneLongueur(), 3);
    s.MetsTexte(autre);
    EXPECT_EQ(s.DonneTexte(), autre);
}

}  // namespace
