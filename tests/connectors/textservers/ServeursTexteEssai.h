#pragma once
// What the text-server tests share: a document server of this process
// under a "!!local!!-" name (the fake document of tests/hotes), a server
// whose answers the test sets selector by selector, and the hooks of the
// process table put back after each test.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "connectors/peers/AnnuairePairs.h"
#include "connectors/textservers/ProcessusHote.h"
#include "platform/ipc/ObjetIPC.h"
#include "platform/ipc/RegistreLocalIPC.h"
#include "tests/hotes/DocumentTexteFactice.h"
#include "tests/hotes/LanceHote.h"

namespace essaiserveurs {

using plat::ValeurIPC;

inline std::string NomNeuf(const char* sorte)
{
    static int n = 0;
    return std::string("!!local!!-") + sorte + "-" + std::to_string(++n);
}

// The fake document in this process.
class DocumentLocal {
public:
    explicit DocumentLocal(const std::u16string& texte = u"")
    {
        monNom = NomNeuf("document");
        document.MetsTexte(texte);
        plat::RegistreLocalIPC::Enregistre(monNom, document.Racine());
    }
    ~DocumentLocal() { Retire(); }
    void Retire()
    {
        plat::RegistreLocalIPC::Retire(monNom);
        AnnuairePairs::Oublie(monNom);
    }
    const std::string& Nom() const { return monNom; }
    // The lines of the log that start with `selecteur`.
    std::vector<std::string> Lignes(const std::string& selecteur) const
    {
        std::vector<std::string> r;
        for (const auto& l : document.journal)
            if (l == selecteur || l.rfind(selecteur + " ", 0) == 0) r.push_back(l);
        return r;
    }

    documentfactice::Document document;

private:
    std::string monNom;
};

// A server whose answer to each selector is set by the test (no answer:
// nothing, a value of no kind); every message is counted.
class RepondeurLocal {
public:
    RepondeurLocal()
    {
        monNom = NomNeuf("repondeur");
        monObjet = std::make_shared<plat::ObjetIPC>();
        plat::RegistreLocalIPC::Enregistre(monNom, monObjet);
    }
    ~RepondeurLocal()
    {
        plat::RegistreLocalIPC::Retire(monNom);
        AnnuairePairs::Oublie(monNom);
    }
    void Repond(const std::string& selecteur, ValeurIPC valeur)
    {
        reponses[selecteur] = valeur;
        if (mesConnus.insert(selecteur).second) {
            monObjet->Ajoute(selecteur, [this, selecteur](std::vector<ValeurIPC>& a, const plat::ContexteAppelIPC&) {
                ++recus[selecteur];
                derniers[selecteur] = a;
                return reponses[selecteur];
            });
        }
    }
    const std::string& Nom() const { return monNom; }

    std::map<std::string, ValeurIPC> reponses;
    std::map<std::string, int> recus;
    std::map<std::string, std::vector<ValeurIPC>> derniers;

private:
    std::string monNom;
    std::shared_ptr<plat::ObjetIPC> monObjet;
    std::set<std::string> mesConnus;
};

class EssaiServeurs : public ::testing::Test {
protected:
    void SetUp() override { essai::PrepareDossierServices(); }
    void TearDown() override { ProcessusHote::Reinitialise(); }
};

inline UniChaine U(const std::u16string& s)
{
    return UniChaine(s.data(), static_cast<int>(s.size()));
}

inline std::u16string V(const UniChaine& u)
{
    return std::u16string(u.Vue());
}

}  // namespace essaiserveurs
