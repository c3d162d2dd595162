/*
 * Exercises Apple event handling layer by layer: descriptors are flattened to bytes and read back,
 * coerced between types, then sent as events and answered. A send goes through EnvoiAE to a
 * handler in TableGestionnairesAE, whose reply comes back as a descriptor for the test to read.
 * The handler table and the reply channels are shared by the whole process. Where a worker thread
 * sends, the test's own thread turns its loop until the worker is done, since the event is served
 * there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "platform/appleevents/AplatissementAE.h"
#include "platform/appleevents/CanalReponseAE.h"
#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/DesignateursAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/appleevents/ProcessusAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "tests/hotes/LanceHote.h"

using namespace plat;

namespace {

// Builds a text descriptor from UTF-16 through the same coercion code the tests check. EXPECT is
// used because ASSERT returns without a value, which this function can't do; after a failed
// conversion the test is marked failed but d is still returned.
DescripteurAE Texte(OSType type, const std::u16string& t)
{
    DescripteurAE d;
    EXPECT_TRUE(CoercionsAE::DescDeTexte(t, type, d));
    return d;
}

// Packs the two words as eight bytes, most significant byte first, by shifts, so the result does
// not depend on the machine's byte order. Psn(1, 5) gives 00 00 00 01 00 00 00 05.
DescripteurAE Psn(uint32_t haut, uint32_t bas)
{
    uint8_t o[8] = {static_cast<uint8_t>(haut >> 24), static_cast<uint8_t>(haut >> 16), static_cast<uint8_t>(haut >> 8),
                    static_cast<uint8_t>(haut),       static_cast<uint8_t>(bas >> 24),  static_cast<uint8_t>(bas >> 16),
                    static_cast<uint8_t>(bas >> 8),   static_cast<uint8_t>(bas)};
    return DescripteurAE(typeProcessSerialNumber, o, 8);
}

// A specifier with every form: characters 3 to 5 of the text of document
// "Lettre" of window 1, the property 'pnam' of the last one.
DescripteurAE SpecComplete()
{
    DescripteurAE fenetre = DesignateursAE::CreeSpecObjet(CodeQuatreCar("cwin"), DescripteurAE(), formAbsolutePosition,
                                                          DescripteurAE::Entier32(1));
    DescripteurAE doc = DesignateursAE::CreeSpecObjet(CodeQuatreCar("docu"), fenetre, formName,
                                                      DescripteurAE::Texte(typeChar, "Lettre"));
    DescripteurAE dernier = DesignateursAE::CreeSpecObjet(CodeQuatreCar("ctxt"), doc, formAbsolutePosition,
                                                          DescripteurAE::Code(typeAbsoluteOrdinal, kAELast));
    // The bounds are characters of the same text that contains the range, so star and stop take
    // dernier as container, as rang does below.
    DescripteurAE star =
        DesignateursAE::CreeSpecObjet(CodeQuatreCar("cha "), dernier, formAbsolutePosition, DescripteurAE::Entier32(3));
    DescripteurAE stop =
        DesignateursAE::CreeSpecObjet(CodeQuatreCar("cha "), dernier, formAbsolutePosition, DescripteurAE::Entier32(5));
    DescripteurAE rang = DesignateursAE::CreeSpecObjet(CodeQuatreCar("ctxt"), dernier, formRange,
                                                       DesignateursAE::CreeIntervalle(star, stop));
    return DesignateursAE::CreeSpecObjet(cProperty, rang, formPropertyID,
                                         DescripteurAE::Code(typeType, CodeQuatreCar("pnam")));
}

TEST(DescripteursAE, ChaqueTypeAplatiSeRelitALIdentique)
{
    DescripteurAE liste = DescripteurAE::Liste();
    liste.MetsItem(0, DescripteurAE::Entier32(7));
    liste.MetsItem(0, DescripteurAE::Liste());
    DescripteurAE reco = DescripteurAE::Enregistrement();
    reco.MetsParametre(CodeQuatreCar("leng"), DescripteurAE::Entier16(3));
    reco.MetsParametre(CodeQuatreCar("list"), liste);
    DescripteurAE evenement = DescripteurAE::Evenement(CodeQuatreCar("core"), CodeQuatreCar("getd"), Psn(0, 42));
    evenement.MetsParametre(keyDirectObject, SpecComplete());
    evenement.MetsParametre(CodeQuatreCar("data"), reco);
    const uint8_t version[] = {1, 2, 0x80, 0, 0, 0, 3, '1', '.', '2', 0};
    const DescripteurAE cas[] = {
        DescripteurAE(),
        DescripteurAE::Entier32(-5),
        DescripteurAE::Entier16(-32768),
        DescripteurAE::Booleen(true),
        DescripteurAE::Code(typeType, CodeQuatreCar("docu")),
        DescripteurAE::Code(typeEnumerated, CodeQuatreCar("Supr")),
        DescripteurAE::Code(typeApplSignature, CodeQuatreCar("HScr")),
        Psn(0, kCurrentProcess),
        DescripteurAE(typeVersion, version, sizeof version),
        Texte(typeChar, u"été"),
        Texte(typeUTF8Text, u"«été»"),
        Texte(typeUnicodeText, u"\U0001F600"),
        Texte(typeUTF16ExternalRepresentation, u"x"),
        DescripteurAE(CodeQuatreCar("Inco"), "\x00\xFF", 2),  // unknown: opaque bytes
        liste,
        reco,
        SpecComplete(),
        DesignateursAE::CreeSpecObjet(CodeQuatreCar("docu"), DescripteurAE(), formAbsolutePosition,
                                      DescripteurAE::Code(typeAbsoluteOrdinal, kAEAll)),
        evenement,
    };
    // A new relu each turn keeps one case from passing on the result of another. ASSERT stops at a
    // case that does not unfold, where a comparison would mean nothing; EXPECT lets the other
    // cases run after a mismatch.
    for (const DescripteurAE& d : cas) {
        DescripteurAE relu;
        ASSERT_TRUE(AplatissementAE::Deplie(AplatissementAE::Aplatis(d), relu)) << TexteQuatreCar(d.Type());
        EXPECT_EQ(relu, d) << TexteQuatreCar(d.Type());
    }
}

// Deplie takes an input whole or not at all. It returns false when the nesting is too deep, when a
// count or length disagrees with the bytes present, or when the form does not suit the type.
TEST(DescripteursAE, UneEntreeQuiNeTientPasEstRefuseeEntiere)
{
    // Wraps the integer 1 in niveaux lists, from the inside out: imbrique(2) is a list holding a
    // list holding 1. The integer is not counted as a level, so kProfondeurMaxAE lists are
    // accepted and one more is refused.
    auto imbrique = [](int niveaux) {
        DescripteurAE d = DescripteurAE::Entier32(1);
        for (int i = 0; i < niveaux; ++i) {
            DescripteurAE l = DescripteurAE::Liste();
            l.MetsItem(0, d);
            d = l;
        }
        return AplatissementAE::Aplatis(d);
    };
    DescripteurAE d = DescripteurAE::Entier32(9);
    EXPECT_TRUE(AplatissementAE::Deplie(imbrique(kProfondeurMaxAE), d));
    // Set again because the successful call above replaced it; the check after the refusal needs a
    // known value to find unchanged.
    d = DescripteurAE::Entier32(9);
    EXPECT_FALSE(AplatissementAE::Deplie(imbrique(kProfondeurMaxAE + 1), d));
    EXPECT_EQ(d, DescripteurAE::Entier32(9));  // left as it was

    // The bytes are edited by position: offset 4 holds the form, offset 8 the low byte of a list's
    // item count or of a plain value's length. A change of that layout must be followed here.
    std::vector<uint8_t> liste = AplatissementAE::Aplatis(DescripteurAE::Liste());
    std::vector<uint8_t> compteFaux = liste;
    compteFaux[8] = 0x10;  // 16 items announced, none there
    std::vector<uint8_t> longueurFausse = AplatissementAE::Aplatis(DescripteurAE::Entier32(1));
    longueurFausse[8] = 0x05;  // 5 bytes announced, 4 there
    std::vector<uint8_t> deTrop = AplatissementAE::Aplatis(DescripteurAE::Entier32(1));
    deTrop.push_back(0);
    // These two are flattened without damage. What is wrong is the descriptor itself: a record's
    // shape under the list type, then an event type that carries plain bytes.
    std::vector<uint8_t> formeFausse = AplatissementAE::Aplatis(DescripteurAE::Enregistrement(typeAEList));
    std::vector<uint8_t> evenementEnOctets = AplatissementAE::Aplatis(DescripteurAE(typeAppleEvent, {}));
    std::vector<uint8_t> formeInconnue = liste;
    formeInconnue[4] = 9;
    for (const auto& octets :
         {compteFaux, longueurFausse, deTrop, formeFausse, evenementEnOctets, formeInconnue, std::vector<uint8_t>{}}) {
        EXPECT_FALSE(AplatissementAE::Deplie(octets, d));
    }
}

// Compares the error code for each row, then the result when one is expected. Where reussit is
// false, attendu is left empty and not looked at, so nothing is checked about the output of a
// failed coercion.
TEST(CoercionsAE, TableDesCoercions)
{
    struct Cas {
        DescripteurAE de;
        OSType vers;
        bool reussit;
        DescripteurAE attendu;
    };
    // The refusals mark the limits. 40000 is above 32767, the top of a signed 16-bit integer, and
    // 99999999999 is above 2147483647, the top of a 32-bit one. A number in text may have spaces
    // around it, but empty text is no number. 0 becomes a Boolean, 2 does not. A lone 0xC3 opens a
    // UTF-8 sequence that is never finished. An unknown type converts to itself but not to text.
    const Cas cas[] = {
        {DescripteurAE::Entier32(42), typeSInt16, true, DescripteurAE::Entier16(42)},
        {DescripteurAE::Entier32(40000), typeSInt16, false, {}},
        {DescripteurAE::Entier16(-3), typeSInt32, true, DescripteurAE::Entier32(-3)},
        {DescripteurAE::Entier32(-12), typeChar, true, DescripteurAE::Texte(typeChar, "-12")},
        {DescripteurAE::Entier16(7), typeUnicodeText, true, Texte(typeUnicodeText, u"7")},
        {DescripteurAE::Texte(typeChar, " 42 "), typeSInt32, true, DescripteurAE::Entier32(42)},
        {DescripteurAE::Texte(typeChar, "abc"), typeSInt32, false, {}},
        {DescripteurAE::Texte(typeChar, ""), typeSInt32, false, {}},
        {DescripteurAE::Texte(typeChar, "99999999999"), typeSInt32, false, {}},
        {DescripteurAE::Texte(typeUTF8Text, "-7"), typeSInt16, true, DescripteurAE::Entier16(-7)},
        {DescripteurAE::Booleen(true), typeSInt32, true, DescripteurAE::Entier32(1)},
        {DescripteurAE::Entier16(0), typeBoolean, true, DescripteurAE::Booleen(false)},
        {DescripteurAE::Entier32(2), typeBoolean, false, {}},
        {DescripteurAE::Code(typeEnumerated, CodeQuatreCar("Supr")), typeType, true,
         DescripteurAE::Code(typeType, CodeQuatreCar("Supr"))},
        {DescripteurAE::Code(typeType, CodeQuatreCar("docu")), typeEnumerated, true,
         DescripteurAE::Code(typeEnumerated, CodeQuatreCar("docu"))},
        {Texte(typeChar, u"été"), typeUTF8Text, true, DescripteurAE::Texte(typeUTF8Text, "été")},
        {DescripteurAE::Texte(typeUTF8Text, "été"), typeUnicodeText, true, Texte(typeUnicodeText, u"été")},
        {Texte(typeUnicodeText, u"été"), typeUTF16ExternalRepresentation, true,
         Texte(typeUTF16ExternalRepresentation, u"été")},
        {Texte(typeUTF16ExternalRepresentation, u"é"), typeChar, true, Texte(typeChar, u"é")},
        {Texte(typeUnicodeText, u"\u4E2D"), typeChar, false, {}},  // not in Mac OS Roman
        {DescripteurAE::Texte(typeUTF8Text, "\xC3"), typeUnicodeText, false, {}},
        {DescripteurAE(CodeQuatreCar("Inco"), "ab", 2), typeChar, false, {}},
        {DescripteurAE(CodeQuatreCar("Inco"), "ab", 2), CodeQuatreCar("Inco"), true,
         DescripteurAE(CodeQuatreCar("Inco"), "ab", 2)},
        {Psn(0, 2), typeSInt32, false, {}},
        {DescripteurAE::Entier32(1), typeAEList, false, {}},
    };
    for (const Cas& c : cas) {
        DescripteurAE r;
        OSErr err = CoercionsAE::Coerce(c.de, c.vers, r);
        EXPECT_EQ(err, c.reussit ? noErr : errAECoercionFail)
            << TexteQuatreCar(c.de.Type()) << "->" << TexteQuatreCar(c.vers);
        if (c.reussit) {
            EXPECT_EQ(r, c.attendu) << TexteQuatreCar(c.de.Type()) << "->" << TexteQuatreCar(c.vers);
        }
    }
}

// Turns an event into a record and back, and expects the parameters to survive both ways. Only the
// type and the elements are compared on return, so the event's class, identifier and address are
// left out of the check.
TEST(CoercionsAE, UnEnregistrementEtLesParametresDUnEvenement)
{
    DescripteurAE e = DescripteurAE::Evenement(CodeQuatreCar("core"), CodeQuatreCar("setd"), DescripteurAE());
    e.MetsParametre(keyDirectObject, DescripteurAE::Entier32(1));
    e.MetsParametre(CodeQuatreCar("data"), DescripteurAE::Booleen(false));
    DescripteurAE reco;
    ASSERT_EQ(CoercionsAE::Coerce(e, typeAERecord, reco), noErr);
    EXPECT_EQ(reco.Type(), typeAERecord);
    EXPECT_EQ(reco.Elements(), e.Elements());
    DescripteurAE retour;
    ASSERT_EQ(CoercionsAE::Coerce(reco, typeAppleEvent, retour), noErr);
    EXPECT_TRUE(retour.EstEvenement());
    EXPECT_EQ(retour.Elements(), e.Elements());
    DescripteurAE obj;
    ASSERT_EQ(CoercionsAE::Coerce(SpecComplete(), typeAERecord, obj), noErr);
    // The outermost specifier of SpecComplete is the property one, so its form key holds
    // formPropertyID. Only the data is compared, not the type of the field.
    EXPECT_EQ(obj.Parametre(keyAEKeyForm)->Donnees(), DescripteurAE::Code(typeEnumerated, formPropertyID).Donnees());
}

// Gives each send test a handler in this process for Essa/echo. It reports what the receiver saw
// by copying the direct object and the sender's address into the reply.
class EnvoiAETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        essai::PrepareDossierServices();
        TableGestionnairesAE::Installe(CodeQuatreCar("Essa"), CodeQuatreCar("echo"),
                                       [](const DescripteurAE& e, DescripteurAE& r) {
                                           // Each part is copied only if present, so an event
                                           // without a direct object gets a reply without one.
                                           if (const DescripteurAE* d = e.Parametre(keyDirectObject)) {
                                               r.MetsParametre(keyDirectObject, *d);
                                           }
                                           if (const DescripteurAE* a = e.Attribut(keyAddressAttr)) {
                                               r.MetsParametre(keyAddressAttr, *a);
                                           }
                                           return noErr;
                                       });
    }
    // The table outlives the fixture, so the handler is taken out here and installed afresh by the
    // next SetUp.
    void TearDown() override { TableGestionnairesAE::Retire(CodeQuatreCar("Essa"), CodeQuatreCar("echo")); }
};

TEST_F(EnvoiAETest, UnEvenementACeProcessusEstServiParSaTable)
{
    DescripteurAE e = DescripteurAE::Evenement(CodeQuatreCar("Essa"), CodeQuatreCar("echo"), Psn(0, kCurrentProcess));
    e.MetsParametre(keyDirectObject, DescripteurAE::Entier32(5));
    DescripteurAE r;
    ASSERT_EQ(EnvoiAE::Envoie(e, &r, kAEWaitReply | kAENeverInteract, kAEDefaultTimeout), noErr);
    EXPECT_EQ(*r.Parametre(keyDirectObject), DescripteurAE::Entier32(5));
    // The sender's address is this process.
    EXPECT_EQ(*r.Parametre(keyAddressAttr), Psn(0, static_cast<uint32_t>(getpid())));
    // An event nobody handles is answered with errAEEventNotHandled.
    DescripteurAE inconnu = DescripteurAE::Evenement(CodeQuatreCar("Essa"), CodeQuatreCar("rien"), Psn(0, 2));
    // noErr from Envoie means that the exchange took place, not that a handler succeeded. The
    // failure travels in the reply under keyErrorNumber, so a caller has to look in both places.
    ASSERT_EQ(EnvoiAE::Envoie(inconnu, &r, kAEWaitReply | kAENeverInteract, kAEDefaultTimeout), noErr);
    EXPECT_EQ(*r.Parametre(keyErrorNumber), DescripteurAE::Entier32(errAEEventNotHandled));
}

// Separates two refusals. A known kind of address that leads to no reachable process gives
// procNotFound, and so does an empty address; a descriptor that is no kind of address, here a
// plain integer, gives errAEUnknownAddressType.
TEST_F(EnvoiAETest, LesCiblesAbsentesRepondentProcessusIntrouvable)
{
    const DescripteurAE cibles[] = {
        Psn(0, 0x7FFFFFF0),                                             // no such process
        Psn(1, 5),                                                      // not a process of this machine
        DescripteurAE::Code(typeApplSignature, CodeQuatreCar("Zzz?")),  // nobody's signature
        Psn(0, static_cast<uint32_t>(getppid())),                       // a process with no event port
    };
    for (const DescripteurAE& cible : cibles) {
        DescripteurAE e = DescripteurAE::Evenement(CodeQuatreCar("Essa"), CodeQuatreCar("echo"), cible);
        DescripteurAE r;
        EXPECT_EQ(EnvoiAE::Envoie(e, &r, kAEWaitReply | kAENeverInteract, kAEDefaultTimeout), procNotFound);
    }
    DescripteurAE sansAdresse = DescripteurAE::Evenement(CodeQuatreCar("Essa"), CodeQuatreCar("echo"), DescripteurAE());
    EXPECT_EQ(EnvoiAE::Envoie(sansAdresse, nullptr, kAEWaitReply | kAENeverInteract, 60), procNotFound);
    DescripteurAE adresseInconnue =
        DescripteurAE::Evenement(CodeQuatreCar("Essa"), CodeQuatreCar("echo"), DescripteurAE::Entier32(3));
    EXPECT_EQ(EnvoiAE::Envoie(adresseInconnue, nullptr, kAEWaitReply | kAENeverInteract, 60), errAEUnknownAddressType);
}

// The worker blocks in Envoie while this thread serves the event from its loop. The worker writes
// r and err, which are not atomic, so they are read here only after the join.
TEST_F(EnvoiAETest, UnFilDeTravailAttendLaReponseDuFilPrincipal)
{
    DescripteurAE r;
    // Starts at a value other than noErr, so the check below can't pass unless the worker stored a
    // result.
    OSErr err = 1;
    std::atomic<bool> fini{false};
    std::thread fil([&] {
        DescripteurAE e = DescripteurAE::Evenement(CodeQuatreCar("Essa"), CodeQuatreCar("echo"), Psn(0, 2));
        e.MetsParametre(keyDirectObject, DescripteurAE::Texte(typeChar, "de loin"));
        err = EnvoiAE::Envoie(e, &r, kAEWaitReply | kAENeverInteract, kNoTimeOut);
        fini = true;
        // Wakes the wait below; a stop request would outlive it and end the
        // next wait of the main loop at once.
        Boucle::Principale().Poste([] {});
    });
    // The loop must turn before the join: the worker waits with kNoTimeOut for a reply that this
    // thread has to serve, so joining first would block both.
    Boucle::Courante().TourneJusqua([&] { return fini.load(); }, std::chrono::seconds(60));
    fil.join();
    ASSERT_EQ(err, noErr);
    EXPECT_EQ(*r.Parametre(keyDirectObject), DescripteurAE::Texte(typeChar, "de loin"));
}

// A thread keeps one reply channel while it lives, so two requests give the same pointer. When it
// ends, the channel is kept for reuse and not destroyed, which is why premier can still be read
// after the join.
TEST(CanauxReponseAE, UnCanalParFilRenduALaFinDuFilEtRepris)
{
    CanalReponseAE* premier = nullptr;
    CanalReponseAE* second = nullptr;
    CanalReponseAE* repris = nullptr;
    std::thread a([&] {
        ASSERT_EQ(CanalReponseAE::PourCeFil(premier), noErr);
        ASSERT_EQ(CanalReponseAE::PourCeFil(second), noErr);
    });
    // Must come before the second thread starts: the channel is free only once its thread has
    // ended, and two live threads would need two channels.
    a.join();
    EXPECT_EQ(premier, second);
    EXPECT_EQ(premier->Signature(), kSignatureCanalAE);
    EXPECT_EQ(CanalReponseAE::NombreCrees(), 1u);
    std::thread b([&] { ASSERT_EQ(CanalReponseAE::PourCeFil(repris), noErr); });
    b.join();
    EXPECT_EQ(repris, premier);
    EXPECT_EQ(CanalReponseAE::NombreCrees(), 1u);
    EXPECT_EQ(CanalReponseAE::Trouve(premier->Numero()), premier);
    EXPECT_EQ(CanalReponseAE::Trouve(999), nullptr);
}

// A program belongs to a bundle only when it lies directly in the bundle's Contents/MacOS. The
// second path has one folder too many and the last has no bundle before Contents, so both give an
// empty string, as /usr/bin/ls does.
TEST(ProcessusAE, LaSignatureVientDuPaquetDuProgramme)
{
    struct Cas {
        const char* chemin;
        const char* paquet;
    } cas[] = {
        {"/opt/Hote.app/Contents/MacOS/hote", "/opt/Hote.app"},
        {"/opt/Hote.app/Contents/MacOS/sous/hote", ""},
        {"/usr/bin/ls", ""},
        {"/Contents/MacOS/x", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(ProcessusAE::PaquetDuProgramme(c.chemin), c.paquet) << c.chemin;
    essai::HoteLance hote(ELVORIN_HOTE_SCRIPTABLE);
    OSType signature = 0;
    ASSERT_TRUE(ProcessusAE::Signature(hote.Pid(), signature));
    EXPECT_EQ(signature, CodeQuatreCar("HScr"));
    EXPECT_EQ(ProcessusAE::TrouveParSignature(CodeQuatreCar("HScr")), hote.Pid());
    EXPECT_FALSE(ProcessusAE::Signature(getpid(), signature));
}

// Sends bytes straight to the port, without EnvoiAE, on one connection: first a valid event, which
// is answered, then three bytes that do not unfold, which end the connection without reaching a
// handler.
TEST(PortEvenementsAE, UnEvenementIllisibleFermeLaConnexionEtLExpediteurVientDesCredentials)
{
    essai::PrepareDossierServices();
    ASSERT_TRUE(PortEvenementsAE::Ouvre(Boucle::Courante()));
    std::atomic<int> servis{0};
    TableGestionnairesAE::Installe(CodeQuatreCar("Essa"), CodeQuatreCar("qui "),
                                   [&](const DescripteurAE& e, DescripteurAE& r) {
                                       ++servis;
                                       r.MetsParametre(keyDirectObject, *e.Attribut(keyAddressAttr));
                                       return noErr;
                                   });
    // From a worker thread's own connection: the bytes claim to come from
    // process 1, the port says who really sent them.
    std::unique_ptr<ConnexionIPC> c;
    std::atomic<int> etape{0};
    ValeurIPC resultat;
    // Each status starts at the opposite of what is expected, so a call that was never made shows
    // up as a failure.
    StatutIPC statutMauvais = StatutIPC::Reussi, statutBon = StatutIPC::Echec;
    std::thread fil([&] {
        c = ConnexionIPC::Connecte(PortEvenementsAE::NomPort(getpid()));
        DescripteurAE e = DescripteurAE::Evenement(CodeQuatreCar("Essa"), CodeQuatreCar("qui "), Psn(0, 1));
        std::vector<ValeurIPC> args{ValeurIPC::DesOctets(AplatissementAE::Aplatis(e))};
        statutBon = c->Appelle("aevt", args, &resultat);
        // Must come after the valid event: the port closes the connection on these bytes, so c
        // can't carry another call.
        std::vector<ValeurIPC> mauvais{ValeurIPC::DesOctets({1, 2, 3})};
        statutMauvais = c->Appelle("aevt", mauvais);
        etape = 1;
        Boucle::Principale().Poste([] {});  // wakes the wait below
    });
    Boucle::Courante().TourneJusqua([&] { return etape.load() == 1; }, std::chrono::seconds(60));
    fil.join();
    EXPECT_EQ(statutBon, StatutIPC::Reussi);
    DescripteurAE r;
    ASSERT_TRUE(AplatissementAE::Deplie(resultat.EnOctets(), r));
    EXPECT_EQ(*r.Parametre(keyDirectObject), Psn(0, static_cast<uint32_t>(getpid())));
    EXPECT_EQ(statutMauvais, StatutIPC::ConnexionMorte);
    EXPECT_EQ(servis.load(), 1);
    PortEvenementsAE::Ferme();
}

}  // namespace
