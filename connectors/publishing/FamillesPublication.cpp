#include "connectors/publishing/FamillesPublication.h"

#include <memory>
#include <mutex>
#include <string>

#include "connectors/core/TablePreparateurs.h"
#include "connectors/core/UtilAE.h"
#include "connectors/publishing/TexteurIllustratorCS.h"
#include "connectors/publishing/TexteurInCopy.h"
#include "connectors/publishing/TexteurInDesign.h"
#include "connectors/publishing/TexteurQuark.h"

namespace {

// The front document's name is the key; no name, no agent.
bool NomDocumentDevant(const ContexteRequete& ctx, std::string& cle)
{
    char nom[256];
    try {
        TexteurInDesign::DonneNomDocumentActif(ctx.psn, nom, sizeof nom);
    } catch (...) {
        return false;
    }
    cle = nom;
    return !cle.empty();
}

template <class Agent>
EntreePreparateur EntreeMiseEnPage(const char* signature, const char* nomAffiche)
{
    EntreePreparateur e;
    e.signature = plat::CodeQuatreCar(signature);
    e.code = Agent::kCodeTexteur;
    // The programs' requests carry no version rule of their own.
    e.touteVersion = true;
    e.cle = NomDocumentDevant;
    e.fabrique = [](const ContexteRequete& ctx, const std::string& cle) -> AgentTexteur* {
        auto agent = std::make_unique<Agent>();
        try {
            agent->Initialise(ctx.psn, cle.c_str());
        } catch (...) {
            return nullptr;
        }
        return agent.release();
    };
    e.nomAffiche = nomAffiche;
    return e;
}

// The box-chain layout program: its front document's name, else the
// request's title, at most 255 bytes.
EntreePreparateur EntreeQuark()
{
    EntreePreparateur e;
    e.signature = plat::CodeQuatreCar("XPR3");
    e.code = TexteurQuark::kCodeTexteur;
    e.touteVersion = true;
    e.cle = [](const ContexteRequete& ctx, std::string& cle) {
        std::string nom;
        TexteurQuark::DonneNomDocumentActif(ctx.psn, nom);
        cle = (nom.empty() ? ctx.titre : nom).substr(0, 255);
        return !cle.empty();
    };
    e.fabrique = [](const ContexteRequete& ctx, const std::string& cle) -> AgentTexteur* {
        auto agent = std::make_unique<TexteurQuark>();
        try {
            agent->Initialise(ctx.psn, cle.c_str());
        } catch (...) {
            return nullptr;
        }
        return agent.release();
    };
    e.nomAffiche = "QuarkXPress";
    return e;
}

// The vector-drawing program: refused without a document; otherwise a new
// agent for every request, which finds its document itself.
EntreePreparateur EntreeIllustrator()
{
    EntreePreparateur e;
    e.signature = plat::CodeQuatreCar("ART5");
    e.code = TexteurIllustratorCS::kCodeTexteur;
    e.touteVersion = true;
    e.cle = [](const ContexteRequete& ctx, std::string& cle) {
        AEDesc adresse;
        try {
            UtilAE::CreeAdresseClient(ctx.psn, adresse);
        } catch (...) {
            return false;
        }
        cle = ctx.titre;
        return UtilAE::CompteObjets(adresse, plat::CodeQuatreCar("docu"), AEDesc()) > 0;
    };
    e.neufChaqueFois = true;
    e.fabrique = [](const ContexteRequete& ctx, const std::string&) -> AgentTexteur* {
        auto agent = std::make_unique<TexteurIllustratorCS>(ctx.psn);
        agent->TexteurExiste();
        return agent.release();
    };
    e.nomAffiche = "Illustrator";
    return e;
}

}  // namespace

void EnregistreFamillesPublication()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        EnregistrePreparateur(EntreeMiseEnPage<TexteurInDesign>("InDn", "InDesign"));
        EnregistrePreparateur(EntreeMiseEnPage<TexteurInCopy>("InCd", "InCopy"));
        EnregistrePreparateur(EntreeQuark());
        EnregistrePreparateur(EntreeIllustrator());
    });
}
