#pragma once
// Test helper: the fake scriptable host in another process, its documents
// set and its state read through its test events and the standard suite.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "connectors/core/StAEDescriptor.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "tests/hotes/LanceHote.h"

namespace scriptable_essai {

class HoteScriptable {
public:
    HoteScriptable()
    {
        monHote = std::make_unique<essai::HoteLance>(ELVORIN_HOTE_SCRIPTABLE);
        UtilAE::CreeAdresseClient(Psn(), maCible);
    }
    plat::ProcessSerialNumber Psn() const { return {0, static_cast<std::uint32_t>(monHote->Pid())}; }
    const AEDesc& Cible() const { return maCible; }

    // Adds (or replaces) the document `nom` (UTF-8), with its superscript
    // characters (from 1) and its footnote count.
    void Document(const std::string& nom, const std::u16string& texte, const std::vector<long>& exposants = {},
                  int notes = 0)
    {
        AppleEvent e = Evenement("docu");
        e.MetsParametre(plat::CodeQuatreCar("pnam"), AEDesc::Texte(plat::typeUTF8Text, nom));
        AEDesc t;
        UtilAE::CreeDescUniTexte(UniChaine(texte.data(), static_cast<int>(texte.size())), t);
        e.MetsParametre(plat::CodeQuatreCar("ctxt"), t);
        AEDesc l = AEDesc::Liste();
        for (long x : exposants) l.MetsItem(0, AEDesc::Entier32(static_cast<std::int32_t>(x)));
        e.MetsParametre(plat::CodeQuatreCar("Supr"), l);
        e.MetsParametre(plat::CodeQuatreCar("nnot"), AEDesc::Entier32(notes));
        AppleEvent r;
        ASSERT_EQ(plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600), plat::noErr);
    }
    // How many events of that class and ID it got.
    int Compte(const char* classe, const char* id)
    {
        AppleEvent e = Evenement("cpte");
        e.MetsParametre(plat::CodeQuatreCar("evcl"), AEDesc::Code(plat::typeType, plat::CodeQuatreCar(classe)));
        e.MetsParametre(plat::CodeQuatreCar("evid"), AEDesc::Code(plat::typeType, plat::CodeQuatreCar(id)));
        AppleEvent r;
        if (plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600) != plat::noErr) return -1;
        const AEDesc* d = r.Parametre(plat::keyDirectObject);
        return d != nullptr ? UtilAE::LisEntierDesc(*d) : -1;
    }
    // The whole text of a document, UTF-16.
    std::u16string Texte(const std::string& nom)
    {
        StAEDescriptor doc;
        UtilAE::CreeSpecNomSansConteneur(plat::CodeQuatreCar("docu"), nom.c_str(), doc);
        UniChaine t;
        UtilAE::DonneTexte(maCible, doc, t);
        return std::u16string(t.PreteUniCString(), static_cast<std::size_t>(t.Longueur()));
    }
    // The host's selection: first character (from 1) and length.
    void Selection(long& debut, long& longueur)
    {
        StAEDescriptor nul;
        UtilAE::CreeDescNul(nul);
        debut = UtilAE::DonneSelection(maCible, nul, longueur);
    }

private:
    AppleEvent Evenement(const char* id) const
    {
        return AEDesc::Evenement(plat::CodeQuatreCar("Test"), plat::CodeQuatreCar(id), maCible);
    }
    std::unique_ptr<essai::HoteLance> monHote;
    StAEDescriptor maCible;
};

}  // namespace scriptable_essai
