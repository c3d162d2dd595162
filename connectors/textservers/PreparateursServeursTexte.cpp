/*
 * Fills the table of preparers with one entry for each signature of the office suite and of the
 * browser and mail composer. An entry holds functions that take the request's context and give the
 * agent's kind, the version rule and a new agent. The office entries stand alone, whereas the
 * Mozilla ones wrap the entry already found under their signature and pass it the requests whose
 * host name names no text server. The earlier entries must therefore be registered first.
 */
#include "connectors/textservers/PreparateursServeursTexte.h"

#include <mutex>

#include "connectors/core/TablePreparateurs.h"
#include "connectors/peers/TexoProtoTexteurOo.h"
#include "connectors/textservers/TexteurMozillaCtrl.h"
#include "connectors/textservers/TexteurOpenOffice2.h"

// The comparison is exact and case-sensitive: a name with anything added gives 0, which the office
// entries treat as a refusal.
int SorteDocumentOo(const std::string& nomHote)
{
    if (nomHote == "OpenOfficeWriter") return texoproto::kSorteWriter;
    if (nomHote == "OpenOfficeCalc") return texoproto::kSorteCalc;
    if (nomHote == "OpenOfficeImpress") return texoproto::kSorteImpress;
    if (nomHote == "OpenOfficeDraw") return texoproto::kSorteDraw;
    return 0;
}

bool NommeServeurMozilla(const std::string& nomHote)
{
    // Here the name may stand anywhere in the string, so a server name with a prefix or suffix is
    // recognised too.
    return nomHote.find("ElvorinFirefox") != std::string::npos ||
           nomHote.find("ElvorinThunderbird") != std::string::npos;
}

namespace {

bool VersionAcceptee(const ContexteRequete& ctx)
{
    return ctx.accepteeParAgent || VersionDans(ctx.version, 300, 400);
}

// The office suite's connector sends version 400: its requests are the
// 400s, whatever the agent application says.
bool VersionBureautique(const ContexteRequete& ctx)
{
    return VersionDans(ctx.version, 400, 500);
}

void EnregistreBureautique(const char* signature)
{
    EntreePreparateur e;
    e.signature = plat::CodeQuatreCar(signature);
    e.codeSelon = [](const ContexteRequete& ctx) {
        const int sorte = SorteDocumentOo(ctx.nomHote);
        // 0 becomes 255 in the table's code, while the factory below refuses the same request with
        // a null agent; the two must keep the same test.
        return static_cast<std::uint8_t>(sorte == 0 ? 255 : sorte);
    };
    e.regleVersion = VersionBureautique;
    e.fabrique = [](const ContexteRequete& ctx, const std::string& cle) -> AgentTexteur* {
        const int sorte = SorteDocumentOo(ctx.nomHote);
        if (sorte == 0) return nullptr;
        auto* agent = new TexteurOpenOffice2(sorte);
        agent->Initialise(ctx.psn, cle.c_str());
        return agent;
    };
    e.nomAffiche = "OpenOffice";
    EnregistrePreparateur(e);
}

void EnregistreMozilla(const char* signature, int sorte)
{
    EntreePreparateur avant;
    // The entry is copied as it stands now. A preparer registered later under this signature would
    // replace the wrapper, not be wrapped by it.
    const bool aAvant = TrouvePreparateur(plat::CodeQuatreCar(signature), avant);
    EntreePreparateur e = avant;
    e.signature = plat::CodeQuatreCar(signature);
    const auto codeAvant = avant.codeSelon;
    const std::uint8_t codeFixe = aAvant ? avant.code : static_cast<std::uint8_t>(sorte);
    // The lambdas outlive this function, so they capture copies of the earlier rules and never a
    // reference to `avant`. With no earlier entry, codeFixe is this agent's own kind.
    e.codeSelon = [sorte, codeAvant, codeFixe](const ContexteRequete& ctx) -> std::uint8_t {
        if (NommeServeurMozilla(ctx.nomHote)) return static_cast<std::uint8_t>(sorte);
        return codeAvant ? codeAvant(ctx) : codeFixe;
    };
    const auto regleAvant = avant.regleVersion;
    e.regleVersion = [regleAvant](const ContexteRequete& ctx) {
        if (NommeServeurMozilla(ctx.nomHote)) return VersionAcceptee(ctx);
        return regleAvant ? regleAvant(ctx) : ctx.accepteeParAgent;
    };
    const bool differeAvant = avant.differe;
    const auto differeSelonAvant = avant.differeSelon;
    e.differe = differeAvant;
    e.differeSelon = [differeAvant, differeSelonAvant](const ContexteRequete& ctx) {
        // A request that names a server is never deferred; the others keep the earlier rule, or
        // the earlier fixed flag when there is no rule.
        if (NommeServeurMozilla(ctx.nomHote)) return false;
        return differeSelonAvant ? differeSelonAvant(ctx) : differeAvant;
    };
    const auto fabriqueAvant = avant.fabrique;
    e.fabrique = [sorte, fabriqueAvant](const ContexteRequete& ctx, const std::string& cle) -> AgentTexteur* {
        if (!NommeServeurMozilla(ctx.nomHote)) return fabriqueAvant ? fabriqueAvant(ctx, cle) : nullptr;
        auto* agent = new TexteurMozillaCtrl(sorte, UniChaine(ctx.nomHote, UniChaine::kCodageUTF8));
        // The constructor has already asked the server for a title; Initialise then puts the
        // request's key in its place as the document name. The caller receives the new agent as a
        // raw pointer.
        agent->Initialise(ctx.psn, cle.c_str());
        agent->MetsNomTexteur(ctx.nomHote.c_str());
        return agent;
    };
    EnregistrePreparateur(e);
}

}  // namespace

void EnregistrePreparateursServeursTexte()
{
    static std::once_flag fait;
    // A second pass would find the Mozilla wrappers themselves in the table and wrap them again,
    // hence the single run.
    std::call_once(fait, [] {
        EnregistreBureautique("OOo2");
        EnregistreBureautique("NO%F");
        EnregistreMozilla("MOZM", TexteurMozillaCtrl::kSorteCourrielleur);
        EnregistreMozilla("MOZB", TexteurMozillaCtrl::kSorteNavigateur);
    });
}
