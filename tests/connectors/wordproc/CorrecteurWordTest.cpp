// The corrector on the real engine over a document of the fake word
// processor, reached through the older agent that the family's preparer
// builds for a request of host version 1450.
#include <gtest/gtest.h>

#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "connectors/core/TablePreparateurs.h"
#include "connectors/wordproc/CodesWord.h"
#include "connectors/wordproc/TexteurWord.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"
#include "tests/connectors/wordproc/TraitementTexteEssai.h"

namespace {

using hote_essai::TexteExemple;

// The request is a line of text stored in a document variable; the agent built for it is attached
// to a controller, and the correction is then checked in the host's text. The events the host
// received are counted too, because the way of writing depends on the version named in the
// request. The controller must be closed before monAgent is reset, since it is handed a raw
// pointer to the agent.
class CorrecteurWord : public hote_essai::CorrecteurHote, public essai::PiloteTraitementTexte {
protected:
    void SetUp() override
    {
        CorrecteurHote::SetUp();
        Demarre();
        EnregistreFamilleWord();
    }
    void TearDown() override
    {
        CorrecteurHote::TearDown();
        monAgent.reset();
    }

    // The fake holds `texte` in its document; the request asks for the
    // corrector on the whole of it, as the template writes it.
    void Montre(const std::u16string& texte, int32_t versionWord, const std::u16string& masque = u"")
    {
        Document(u"Carnet", texte, masque);
        // For a text of 10 units and version 2001 this gives «K 0 0 10 0 0 0 0 0 0 0 0 2001 650».
        // From 2002 on the last field is 1050.
        const std::u16string requete = u"K 0 0 " + Nombre16(static_cast<int32_t>(texte.size())) + u" 0 0 0 0 0 0 0 0 " +
                                       Nombre16(versionWord) + (versionWord < 2002 ? u" 650" : u" 1050");
        Essai("vari", {{"pnam", Texte(u"VarElvorin")}, {"valu", Texte(requete)}});
        EntreePreparateur entree;
        ASSERT_TRUE(TrouvePreparateur(word::kSignature, entree));
        ContexteRequete ctx;
        ctx.signature = word::kSignature;
        ctx.sorte = 1;
        ctx.version = 1450;
        ctx.titre = "Carnet";
        ctx.psn = ProcessSerialNumber{0, static_cast<uint32_t>(monHote->Pid())};
        ASSERT_TRUE(entree.regleVersion(ctx));
        // Version 1450 must lead to a TexteurWord; another agent type would make the cast null.
        monAgent.reset(dynamic_cast<TexteurWord*>(entree.fabrique(ctx, "Carnet")));
        ASSERT_NE(monAgent, nullptr);
        ctrl = new CtrlCorrecteur;
        ctrl->MetsNomApplication(DonneNomCourtApplication());
        // Work on the current controller is stopped before the controller is deleted, and ctrl is
        // cleared so that it does not dangle.
        ctrl->MetsRetrait([this](CtrlCorrecteur* c) {
            if (DonneCtrlCourant() == c) LanceTravail(nullptr);
            if (c == ctrl) ctrl = nullptr;
            delete c;
        });
        auto* fen = new fen_essai::FenCorrecteurEnregistreuse;
        etat = fen->DonneEtat();
        fen->MetsControleur(ctrl);
        fenetre = fen;
        ctrl->MetsFenetre(fen);
        MetsCtrlCourant(ctrl);
        ASSERT_TRUE(ctrl->AttacheTexteur(monAgent.get()));
        LanceTravail(ctrl);
        ASSERT_TRUE(AttendsFin());
    }
    // std::to_string yields only ASCII digits and a sign, so widening each char to a 16-bit unit
    // is a correct conversion.
    static std::u16string Nombre16(int32_t n)
    {
        std::string s = std::to_string(n);
        return std::u16string(s.begin(), s.end());
    }
    static std::u16string Utf16(const std::string& s)
    {
        UniChaine u(s, UniChaine::kCodageUTF8);
        return std::u16string(u.Vue());
    }
    // The detection at an offset made current, the commands worked out.
    void Sur(std::int32_t position)
    {
        Affichage* a = ctrl->TrouveAffichage(position);
        ASSERT_NE(a, nullptr);
        std::int32_t index = 0;
        ctrl->TrouveAffichage(position, &index);
        // The first argument is a distance from the current display, hence the subtraction.
        ctrl->AllerADetection(index - ctrl->monIndexAffichage, a->DonneJetonAPosition(position), false);
        ASSERT_TRUE(ctrl->jAiUneDetectionCourante);
        ctrl->CalculeCommandes();
    }
    std::unique_ptr<TexteurWord> monAgent;
};

TEST_F(CorrecteurWord, LaDemandeOuvreLeCorrecteurEtCorrigerEcritDansLeDocument)
{
    const std::u16string texte = Utf16(TexteExemple());
    for (int32_t version : {2001, 2004}) {
        SCOPED_TRACE(version);
        Montre(texte, version);
        // The request text is where the loop's version goes in, so this shows that the field was
        // read back from the variable.
        EXPECT_EQ(monAgent->maVersionWord, version);
        // The sample's four detections.
        EXPECT_EQ(fen_essai::Rangees(*etat).size(), 4u);
        // The offset found in the source text also serves as a position in the corrector, as the
        // document has no frame, note or hidden run to shift it.
        const auto position = static_cast<std::int32_t>(texte.find(u"19\u00e8me"));
        Sur(position);
        ASSERT_NE(ctrl->mesCommandesActives & CtrlCorrecteur::kCmdCorriger, 0u);
        ctrl->AppliqueAction(false, false, CtrlCorrecteur::kCmdCorriger);
        EXPECT_NE(TexteHote().find(u"son 19e carnet"), std::u16string::npos);
        // For 2001 the correction goes through command -32750 at least once; for 2004 that command
        // must not appear, and the text is written with set-data events.
        if (version == 2001) {
            EXPECT_GE(CompteCommande(-32750), 1);
        } else {
            EXPECT_EQ(CompteCommande(-32750), 0);
            EXPECT_GE(Compte("core", "setd"), 1);
        }
        Ferme();
        monAgent.reset();
        // The 2004 pass expects no -32750 at all, while the first pass has just sent some, so it
        // needs a new host.
        monHote.reset();
        Demarre();
    }
}

}  // namespace
