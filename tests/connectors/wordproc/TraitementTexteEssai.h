/*
 * Starts the fake as a separate process and drives it with Apple events of class "Test". Demarre
 * has to run first, since it launches the process and builds the address that Essai sends to. The
 * other helpers are calls to Essai that set the fake's state or read back its text, selection and
 * call counts. The driver can be used alone or through the test fixture, which starts it before
 * each test.
 */
#pragma once
// The fake word processor started for one test, and its test events.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "tests/hotes/LanceHote.h"

namespace essai {

// The code needs four characters, so a shorter name is padded with a blank, as in "fin ".
constexpr plat::OSType C(const char* t)
{
    return plat::CodeQuatreCar(t);
}

// Starts the fake and sends it its test events.
class PiloteTraitementTexte {
public:
    void Demarre()
    {
        monHote = std::make_unique<HoteLance>(ELVORIN_TRAITEMENT_TEXTE);
        // The address is made from the process id, so the fake has to be launched first.
        UtilAE::CreeAdresseClient(ProcessSerialNumber{0, static_cast<uint32_t>(monHote->Pid())}, maCible);
        // This delay is static and shared by every test in the process; the fixture's TearDown
        // sets it back to 400 in case a test changed it.
        UtilAE::sDelaiMaxAE = 400;
    }

    AEDesc Essai(const char* id, std::initializer_list<std::pair<const char*, AEDesc>> parametres = {})
    {
        StAppleEvent ae(C("Test"), C(id), maCible);
        for (const auto& [cle, valeur] : parametres) ae.AjouteParametre(C(cle), valeur);
        // A failed send is recorded as a test failure but does not stop the test, and the reply is
        // returned all the same.
        EXPECT_EQ(UtilAE::EnvoieSurFil(ae.mEvenement, ae.mReponse, 400), plat::noErr);
        return ae.mReponse;
    }
    // The size is in bytes, two for each UTF-16 unit: "chat" makes 8.
    static AEDesc Texte(const std::u16string& t) { return AEDesc(plat::typeUnicodeText, t.data(), t.size() * 2); }
    static AEDesc Nombre(int32_t n) { return AEDesc::Entier32(n); }

    // Replaces the documents by one; `masque` marks the hidden characters
    // with 'h'.
    void Document(const std::u16string& nom, const std::u16string& texte, const std::u16string& masque = u"")
    {
        // Without a mask the parameter is left out altogether, rather than sent empty.
        if (masque.empty())
            Essai("docu", {{"pnam", Texte(nom)}, {"text", Texte(texte)}});
        else
            Essai("docu", {{"pnam", Texte(nom)}, {"text", Texte(texte)}, {"masq", Texte(masque)}});
    }
    long Compte(const char* classe, const char* id)
    {
        // Asks how many events of this class and id the fake has counted; a test compares the
        // number before and after a step, or with the total it expects.
        AEDesc r = Essai(
            "cpte", {{"evcl", AEDesc::Code(plat::typeType, C(classe))}, {"evid", AEDesc::Code(plat::typeType, C(id))}});
        return UtilAE::LisEntierDesc(*r.Parametre(plat::keyDirectObject));
    }
    long CompteCommande(int16_t numero)
    {
        AEDesc r = Essai("cptc", {{"CMDN", Nombre(numero)}});
        return UtilAE::LisEntierDesc(*r.Parametre(plat::keyDirectObject));
    }
    std::u16string TexteHote()
    {
        AEDesc r = Essai("text");
        UniChaine t;
        UtilAE::LisUniChaineDesc(*r.Parametre(plat::keyDirectObject), t);
        return std::u16string(t.Vue());
    }
    // The last command call the fake received, as it came.
    AEDesc DernierAppel()
    {
        AEDesc r = Essai("dapp");
        const AEDesc* d = r.Parametre(plat::keyDirectObject);
        // Without a call to report, the caller gets an empty descriptor and not a null pointer.
        return d != nullptr ? *d : AEDesc();
    }
    std::pair<long, long> Selection()
    {
        AEDesc r = Essai("sele");
        return {UtilAE::LisEntierDesc(*r.Parametre(C("debu"))), UtilAE::LisEntierDesc(*r.Parametre(C("fin ")))};
    }

    std::unique_ptr<HoteLance> monHote;
    AEDesc maCible;
};

class TraitementTexte : public ::testing::Test, public PiloteTraitementTexte {
protected:
    void SetUp() override { Demarre(); }
    void TearDown() override { UtilAE::sDelaiMaxAE = 400; }
};

}  // namespace essai
