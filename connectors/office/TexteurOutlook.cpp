/*
 * Serves one mail message window through Apple events, holding only an address, a window specifier
 * and one word in Mac Roman. The registered factory builds an agent, initialises it with the
 * process and window name, then stores the word, either from the request's event or from text
 * already read. From then on the stored word is what the tools look up, and its last character
 * also shapes the replacement written back to the program's selection.
 */
#include "connectors/office/TexteurOutlook.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "base/text/UniChaine.h"
#include "connectors/core/TablePreparateurs.h"
#include "connectors/core/UtilAE.h"

namespace {

constexpr plat::OSType C(const char* t)
{
    return plat::CodeQuatreCar(t);
}

constexpr plat::OSType kSignature = C("OPIM");

}  // namespace

TexteurOutlook::TexteurOutlook() : AgentTexteur(kCodeTexteur) {}

TexteurOutlook::~TexteurOutlook() = default;

void TexteurOutlook::DonneBloc(std::int32_t, std::int32_t, UniChaine&) {}

bool TexteurOutlook::PeutCorriger(std::int32_t, std::int32_t, const UniChaine&)
{
    return true;
}

bool TexteurOutlook::CorrigeDansTexteur(std::int32_t, std::int32_t, std::int32_t, std::int32_t, const UniChaine&, bool)
{
    return false;
}

void TexteurOutlook::SelectionneIntervalle(std::int32_t, std::int32_t, std::int32_t) {}

bool TexteurOutlook::DocEstMort()
{
    try {
        // A false result counts as dead just as a thrown error does, so the window must accept the
        // select event to be considered alive.
        return !UtilAE::EnvoieEvenementSimple(monAdresse, maFenetreMessage, C("slct"), C("misc"));
    } catch (...) {
        return true;
    }
}

void TexteurOutlook::RetourneAuTexteur()
{
    try {
        UtilAE::EnvoieEvenementSimple(monAdresse, AEDesc(), C("actv"), C("misc"));
    } catch (...) {
        // The program keeps whatever focus it has.
    }
}

void TexteurOutlook::RemplaceMot(const UniChaine& texte)
{
    try {
        std::string mot = texte.PreteCString(UniChaine::kCodageMacRoman);
        const std::size_t n = std::strlen(monMot);
        // With "chat " stored and "chien" as the replacement, "chien " is written, so the next
        // word does not get joined on. The stored word is not updated afterwards.
        if (n > 0 && monMot[n - 1] == ' ') mot += ' ';
        // Activation handles its own errors, so a failure there does not prevent the replacement
        // below.
        RetourneAuTexteur();
        AEDesc application;
        UtilAE::CreeDescNul(application);
        AEDesc valeur;
        UtilAE::CreeDescTexte(mot.c_str(), valeur);
        UtilAE::MetsPropriete(monAdresse, application, valeur, C("sele"));
    } catch (...) {
        // The message stays as it was.
    }
}

void TexteurOutlook::Initialise(const plat::ProcessSerialNumber& psn, const char* nom)
{
    monPSN = psn;
    UtilAE::CreeAdresseClient(psn, monAdresse);
    monNomDocument = nom != nullptr ? nom : "";
    // Cut before the specifier is built, so the document name and the window looked up stay
    // identical.
    if (monNomDocument.size() > 255) monNomDocument.resize(255);
    maFenetreMessage.Vide();
    UtilAE::CreeSpecNomSansConteneur(C("cwin"), monNomDocument.c_str(), maFenetreMessage);
}

void TexteurOutlook::LisMotRequete(const AppleEvent& requete)
{
    // Emptied first: if the mandatory parameter is absent and the read throws, no earlier word
    // remains.
    monMot[0] = '\0';
    StAEDescriptor mot;
    UtilAE::LisParametreObligatoire(requete, C("mot "), plat::typeChar, mot);
    UtilAE::LisTexteDesc(mot, monMot, kTailleMot);
}

void TexteurOutlook::MetsMot(const char* texte, int longueur)
{
    // A negative length is raised to 0 before the unsigned cast, which would otherwise turn -1
    // into a huge count and copy 100 bytes. A length of 140 gives n = 100, and the NUL lands on
    // the array's last byte.
    const std::size_t n =
        texte != nullptr ? std::min<std::size_t>(static_cast<std::size_t>(std::max(longueur, 0)), kTailleMot) : 0;
    if (n > 0) std::memcpy(monMot, texte, n);
    monMot[n] = '\0';
}

void EnregistreFamilleOutlook()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        EntreePreparateur e;
        e.signature = kSignature;
        e.code = TexteurOutlook::kCodeTexteur;
        e.regleVersion = [](const ContexteRequete& ctx) {
            return ctx.accepteeParAgent || VersionDans(ctx.version, 400, 500);
        };
        e.fabrique = [](const ContexteRequete& ctx, const std::string& cle) -> AgentTexteur* {
            // The corrector goes through the message's document link; a
            // request through the agent application gets its agent when it
            // is served, on the message window the server finds (no event
            // then, the window's selected text instead).
            if (ctx.sorte == 1) return nullptr;
            // Checked again because the version rule also lets through requests accepted by the
            // agent application, whatever their version; those carrying an event must still be in
            // range.
            if (ctx.evenement != nullptr && !VersionDans(ctx.version, 400, 500)) return nullptr;
            auto* agent = new TexteurOutlook();
            try {
                agent->Initialise(ctx.psn, cle.c_str());
                if (ctx.evenement != nullptr) {
                    agent->LisMotRequete(*ctx.evenement);
                } else {
                    const std::string mot =
                        UniChaine(ctx.texte.c_str(), UniChaine::kCodageUTF8).PreteCString(UniChaine::kCodageMacRoman);
                    agent->MetsMot(mot.c_str(), static_cast<int>(mot.size()));
                }
            } catch (...) {
                // The caller receives a raw pointer only on success, so a partly prepared agent is
                // destroyed here.
                delete agent;
                return nullptr;
            }
            return agent;
        };
        EnregistrePreparateur(std::move(e));
    });
}
