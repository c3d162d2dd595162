// The toolkit against the fake scriptable host, in another process.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

#include "connectors/core/UtilAE.h"
#include "platform/appleevents/CanalReponseAE.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/runloop/Boucle.h"
#include "tests/connectors/core/CodeAE.h"
#include "tests/hotes/LanceHote.h"

using namespace plat;

namespace {

using essai::Code;

// Shortens the four-character codes used throughout, and stays usable in constant expressions.
constexpr OSType C(const char* t)
{
    return CodeQuatreCar(t);
}

// Each test starts its own host, because the tests edit its documents, change its mode, kill it or
// count the events it got.
class HoteScriptable : public ::testing::Test {
protected:
    void SetUp() override
    {
        monHote = std::make_unique<essai::HoteLance>(ELVORIN_HOTE_SCRIPTABLE);
        UtilAE::CreeAdresseClient(ProcessSerialNumber{0, static_cast<uint32_t>(monHote->Pid())}, maCible);
        // The time-out is static and shared by all requests. It is set here and again in TearDown,
        // so a test that shortens it and then fails cannot pass the short value on.
        UtilAE::sDelaiMaxAE = 400;
    }
    void TearDown() override { UtilAE::sDelaiMaxAE = 400; }

    // Builds a specifier and asks the host nothing, so Document(3) or Document(9) can be made for
    // documents that do not exist; the error comes when a request uses it. The empty container
    // stands for the application itself.
    AEDesc Document(long n)
    {
        AEDesc d;
        UtilAE::CreeSpecIndex(n, C("docu"), AEDesc(), d);
        return d;
    }
    // How many events of a class and ID the host got.
    long Compte(OSType classe, OSType id)
    {
        // The host itself keeps the count, so it proves that an event arrived and not merely that
        // it was sent. The question has its own class, 'Test', and so adds nothing to the counts
        // the tests ask for.
        StAppleEvent ae(C("Test"), C("cpte"), maCible);
        ae.AjouteParametre(C("evcl"), AEDesc::Code(typeType, classe));
        ae.AjouteParametre(C("evid"), AEDesc::Code(typeType, id));
        AEDesc r;
        ae.EnvoieEtLisReponse(typeSInt32, r);
        return UtilAE::LisEntierDesc(r);
    }
    void Mode(const char* mode)
    {
        StAppleEvent ae(C("Test"), C("mode"), maCible);
        ae.AjouteParametre(keyDirectObject, AEDesc::Code(typeEnumerated, C(mode)));
        // The reply is awaited so that the mode is in force before the next request. It uses the
        // current time-out, which is why the tests call Mode before they shorten it.
        ASSERT_EQ(UtilAE::EnvoieSurFil(ae.mEvenement, ae.mReponse, UtilAE::sDelaiMaxAE), noErr);
    }

    std::unique_ptr<essai::HoteLance> monHote;
    AEDesc maCible;
};

TEST_F(HoteScriptable, CompterLireEtExister)
{
    EXPECT_EQ(UtilAE::CompteObjets(maCible, C("docu"), AEDesc()), 2);
    EXPECT_EQ(UtilAE::CompteObjets(maCible, C("cwin"), AEDesc()), 2);
    EXPECT_EQ(UtilAE::CompteCaracteres(maCible, Document(2)), 1000);
    EXPECT_EQ(UtilAE::CompteObjets(maCible, C("zzzz"), AEDesc()), 0);  // an error gives 0

    UniChaine texte;
    ASSERT_TRUE(UtilAE::DonneTexte(maCible, Document(1), texte));
    EXPECT_EQ(texte.Vue(), u"Le 1er janvier, Paul écrit une lettre.");
    // Asks the host for a type after the read above: reading into a UniChaine must have requested
    // Unicode text, which keeps the accents.
    StAppleEvent rtyp(C("Test"), C("rtyp"), maCible);
    AEDesc demande;
    rtyp.EnvoieEtLisReponse(typeType, demande);
    EXPECT_EQ(UtilAE::LisTypeDesc(demande), typeUnicodeText);
    char tampon[8];
    // Eight bytes hold seven characters and the final zero, so the text is cut after "Le 1er ". A
    // cut text still counts as success.
    ASSERT_TRUE(UtilAE::DonneTexte(maCible, Document(1), tampon, sizeof tampon));
    EXPECT_STREQ(tampon, "Le 1er ");
    // Positions start at 1 and both ends are included: characters 17 to 20 are P, a, u, l.
    ASSERT_TRUE(UtilAE::DonneTexteIntervalle(maCible, Document(1), 17, 20, texte));
    EXPECT_EQ(texte.Vue(), u"Paul");
    AEDesc entier;
    UtilAE::DonneTexteEntier(maCible, Document(1), entier, typeUTF8Text, true);
    EXPECT_EQ(std::string(entier.Donnees().begin(), entier.Donnees().end()), "Le 1er janvier, Paul écrit une lettre.");

    EXPECT_TRUE(UtilAE::ObjetExiste(maCible, Document(2)));
    EXPECT_FALSE(UtilAE::ObjetExiste(maCible, Document(3)));
    EXPECT_FALSE(UtilAE::DonneTexte(maCible, Document(3), texte));
    // texte still held "Paul" from the range read, so a failed read empties its result instead of
    // leaving the old text.
    EXPECT_TRUE(texte.EstVide());

    char nom[16];
    UtilAE::DonneNomObjet(maCible, Document(2), nom, sizeof nom);
    EXPECT_STREQ(nom, "Notes");
    EXPECT_EQ(UtilAE::DonneIndexObjet(maCible, Document(2)), 2);
    EXPECT_EQ(UtilAE::DonneIndexParNom(maCible, "Notes", C("docu")), 2);
    // Indexes start at 1, which leaves 0 free to mean that no document has this name.
    EXPECT_EQ(UtilAE::DonneIndexParNom(maCible, "Absent", C("docu")), 0);
    // The length is in characters: 38, where the same text takes 39 bytes in UTF-8 because of the
    // é.
    EXPECT_EQ(UtilAE::DonneLongueur(maCible, Document(1)), 38);
    EXPECT_TRUE(UtilAE::AUneNote(maCible, Document(1)));
    EXPECT_FALSE(UtilAE::AUneNote(maCible, Document(2)));
    AEDesc propriete;
    UtilAE::DonnePropriete(maCible, Document(1), propriete, C("pnam"), typeUTF8Text);
    EXPECT_EQ(propriete, AEDesc::Texte(typeUTF8Text, "Lettre"));
}

TEST_F(HoteScriptable, EcrireUnIntervalleEtSelectionner)
{
    // Characters 8 to 14 are "janvier". "février" also has seven letters, so Paul stays at 17 to
    // 20 for the next replacement.
    UtilAE::MetsTexteIntervalle(maCible, Document(1), 8, 14, UniChaine("février", UniChaine::kCodageUTF8));
    UniChaine texte;
    ASSERT_TRUE(UtilAE::DonneTexte(maCible, Document(1), texte));
    EXPECT_EQ(texte.Vue(), u"Le 1er février, Paul écrit une lettre.");
    UtilAE::MetsTexteIntervalle(maCible, Document(1), 17, 20, "Anne");
    ASSERT_TRUE(UtilAE::DonneTexte(maCible, Document(1), texte));
    EXPECT_EQ(texte.Vue(), u"Le 1er février, Anne écrit une lettre.");

    AEDesc doc = Document(1);
    UtilAE::SelectionneObjet(maCible, doc, 17, 20, C("cha "), C("ctxt"));
    long longueur = 0;
    // The start is returned and the length comes back through the last argument: 17 to 20 gives 17
    // and 4.
    EXPECT_EQ(UtilAE::DonneSelection(maCible, AEDesc(), longueur), 17);
    EXPECT_EQ(longueur, 4);
    EXPECT_EQ(Compte(C("misc"), C("slct")), 1);
    // Characters 4 to 6 are "1er", which the replacement below turns into "2e".
    UtilAE::SelectionneIntervalle(maCible, doc, 4, 6);
    EXPECT_EQ(UtilAE::DonneDebutSelection(maCible, AEDesc()), 4);
    UtilAE::RemplaceSelection(UniChaine("2e", UniChaine::kCodageUTF8), maCible);
    ASSERT_TRUE(UtilAE::DonneTexte(maCible, doc, texte));
    EXPECT_EQ(texte.Vue(), u"Le 2e février, Anne écrit une lettre.");
    UtilAE::VideSelection(maCible);
    // An emptied selection keeps its start, 4; the zero length is what shows that nothing is
    // selected.
    EXPECT_EQ(UtilAE::DonneSelection(maCible, AEDesc(), longueur), 4);
    EXPECT_EQ(longueur, 0);

    // The range built in the current container selects the same.
    AEDesc courant;
    // The bounds are expressed in the current container instead of repeating the document in each
    // of them. Characters 1 to 2 are "Le".
    UtilAE::CreeSpecIntervalleCourant(1, 2, C("cha "), doc, C("ctxt"), courant);
    ASSERT_TRUE(UtilAE::DonneTexte(maCible, courant, texte));
    EXPECT_EQ(texte.Vue(), u"Le");

    UtilAE::RendsVisibleSelection(maCible);
    UtilAE::ExecuteScript(maCible, "tell me");
    // These two calls give no result to check, so the host's counts show that each sent exactly
    // one event.
    EXPECT_EQ(Compte(C("misc"), C("mvis")), 1);
    EXPECT_EQ(Compte(C("misc"), C("dosc")), 1);
}

TEST_F(HoteScriptable, ExposantEtVersion)
{
    // Characters 5 and 6 are the "er" of "1er", set as superscript in the host; 1 and 2 are the
    // plain "Le". A missing document answers false as well.
    EXPECT_TRUE(UtilAE::EstExposant(maCible, Document(1), 5, 6));
    EXPECT_FALSE(UtilAE::EstExposant(maCible, Document(1), 1, 2));
    EXPECT_FALSE(UtilAE::EstExposant(maCible, Document(9), 5, 6));
    // The digits are packed as in a Mac version resource: 02 is the major number, 3 the minor, 1
    // the revision, and 80 marks a final release, hence "2.3.1" below.
    EXPECT_EQ(UtilAE::DonneVersionApplication(maCible), 0x02318000u);
    char version[16];
    UtilAE::DonneVersionApplication(maCible, version, sizeof version);
    EXPECT_STREQ(version, "2.3.1");
}

TEST_F(HoteScriptable, UneReponseTardiveDonneLeDelaiEtEstIgnoree)
{
    // The host answers once it gets SIGUSR1, which is sent only after the
    // request gave up.
    Mode("tard");
    // Shortened after Mode, whose own reply needs the normal time, so that the request below gives
    // up quickly.
    UtilAE::sDelaiMaxAE = 6;
    AEDesc r;
    EXPECT_EQ(Code([&] { UtilAE::DonnePropriete(maCible, Document(1), r, C("pidx"), typeSInt32); }), errAETimeout);
    UtilAE::sDelaiMaxAE = 400;
    // The signal goes out once the time-out has been seen, so the first answer is sure to be late,
    // whatever the speed of the machine.
    kill(monHote->Pid(), SIGUSR1);
    // The host answers the first request late; the next reply read is the
    // next request's own.
    Mode("norm");
    // Asks for document 2 on purpose: the late answer concerns document 1 and would give 1, so
    // reading 2 proves that the replies were not mixed up.
    UtilAE::DonnePropriete(maCible, Document(2), r, C("pidx"), typeSInt32);
    EXPECT_EQ(UtilAE::LisEntierDesc(r), 2);
}

TEST_F(HoteScriptable, UnHoteQuiNeRepondJamaisDonneLeDelai)
{
    Mode("jama");
    UtilAE::sDelaiMaxAE = 6;
    AEDesc r;
    EXPECT_EQ(Code([&] { UtilAE::DonnePropriete(maCible, Document(1), r, C("pidx"), typeSInt32); }), errAETimeout);
    // The same time-out that DonnePropriete reports as an error becomes a count of 0 here, so a
    // caller cannot tell it from an application with no documents.
    EXPECT_EQ(UtilAE::CompteObjets(maCible, C("docu"), AEDesc()), 0);  // still blocked: a time-out again
}

TEST_F(HoteScriptable, UnHoteQuiMeurtPendantLaRequeteDonneConnexionInvalide)
{
    Mode("mort");
    AEDesc r;
    // The two codes tell the cases apart: connectionInvalid when the host dies with a request
    // under way, procNotFound when it is already gone before the request is sent.
    EXPECT_EQ(Code([&] { UtilAE::DonnePropriete(maCible, Document(1), r, C("pidx"), typeSInt32); }), connectionInvalid);
    monHote->Tue();
    // Gone for good: no such process.
    EXPECT_EQ(Code([&] { UtilAE::DonnePropriete(maCible, Document(1), r, C("pidx"), typeSInt32); }), procNotFound);
}

TEST_F(HoteScriptable, DeuxFilsEnvoientEnMemeTempsEtOntChacunLeurReponse)
{
    // Atomic because both threads add to it.
    std::atomic<int> justes{0};
    // Each thread asks for a different document, whose index is known. A reply handed to the wrong
    // thread would give 1 for 2 or the reverse, and would not be counted.
    auto travail = [&](long doc, long attendu) {
        for (int i = 0; i < 20; ++i) {
            AEDesc r;
            try {
                UtilAE::DonnePropriete(maCible, Document(doc), r, C("pidx"), typeSInt32);
                // An exception leaving a thread's function would end the whole test program. It is
                // dropped here and shows up as a total below 40.
                if (UtilAE::LisEntierDesc(r) == attendu) ++justes;
            } catch (OSErr) {
            }
        }
    };
    std::thread a(travail, 1, 1), b(travail, 2, 2);
    a.join();
    b.join();
    EXPECT_EQ(justes.load(), 40);
    // Two threads of 20 requests make 40 on the host's side too, so none was lost or sent twice.
    EXPECT_EQ(Compte(C("core"), C("getd")), 40);
}

TEST_F(HoteScriptable, UnFilDeTravailGardeSonCanalEtLeSuivantLeReprend)
{
    // The number of channels made covers the whole process, earlier tests included, so the checks
    // compare with this starting value.
    size_t avant = CanalReponseAE::NombreCrees();
    // Two requests in a row, to show that a thread uses one channel for both. The value returned
    // is the index of document 2.
    auto envoie = [&] {
        AEDesc r;
        UtilAE::DonnePropriete(maCible, Document(1), r, C("pidx"), typeSInt32);
        UtilAE::DonnePropriete(maCible, Document(2), r, C("pidx"), typeSInt32);
        return UtilAE::LisEntierDesc(r);
    };
    long premier = 0, second = 0;
    // The first thread makes a channel, unless an ended thread of an
    // earlier test left one to take back; the next takes back the first's.
    std::thread a([&] { premier = envoie(); });
    // The first thread must be over before the second starts, otherwise its channel would not be
    // free to take back.
    a.join();
    const size_t apres = CanalReponseAE::NombreCrees();
    EXPECT_LE(apres, avant + 1);
    EXPECT_GE(apres, 1u);
    std::thread b([&] { second = envoie(); });
    b.join();
    // Equality this time: the second thread must not have made any channel.
    EXPECT_EQ(CanalReponseAE::NombreCrees(), apres);
    EXPECT_EQ(premier, 2);
    EXPECT_EQ(second, 2);
}

TEST_F(HoteScriptable, AdditionsEtServiceVontAuPortDuProcessus)
{
    ProcessSerialNumber psn{0, static_cast<uint32_t>(monHote->Pid())};
    // These two calls return their error code, so the checks compare it directly without the Code
    // helper.
    EXPECT_EQ(UtilAE::ChargeAdditions(psn), noErr);
    AppleEvent reponse;
    EXPECT_EQ(UtilAE::DemarreService(psn, reponse), noErr);
    EXPECT_EQ(Compte(C("ascr"), C("gdut")), 1);
    EXPECT_EQ(Compte(C("TePa"), C("SSrv")), 1);
    // A process with no event port.
    ProcessSerialNumber parent{0, static_cast<uint32_t>(getppid())};
    // The parent process exists, but without an event port it gives the same code as a process
    // that is gone.
    EXPECT_EQ(UtilAE::ChargeAdditions(parent), procNotFound);
    EXPECT_EQ(UtilAE::DemarreService(parent, reponse), procNotFound);
}

TEST_F(HoteScriptable, LaSignatureDuPaquetAdresseLHote)
{
    AEDesc parSignature;
    // The address is made from the signature, with no process number. A failed request would count
    // 0, so 2 shows that it reached the host.
    UtilAE::CreeAdresseSignature(C("HScr"), parSignature);
    EXPECT_EQ(UtilAE::CompteObjets(parSignature, C("docu"), AEDesc()), 2);
}

}  // namespace
