/*
 * Turns each request into one IPC message on a connection opened for that call and released at its
 * end. The public functions pack their arguments into a vector of values and pass it to Envoie;
 * the optional answer then goes through Entier, Predicat or Texte, which check its kind before
 * reading it. No state is kept between calls, so the functions need no order among themselves. An
 * empty optional stands for every failure, and each caller turns it into its own default.
 */
#include "connectors/core/EnvoisAgentElvorin.h"

#include <memory>
#include <optional>
#include <vector>

#include "platform/ipc/ConnexionIPC.h"

namespace {

using plat::StatutIPC;
using plat::ValeurIPC;

std::string Utf8(const UniChaine& u)
{
    // Copied at once into an owned string, so the result does not depend on how long the lent
    // buffer stays usable.
    return std::string(u.PreteCString(UniChaine::kCodageUTF8));
}

// One message; the answer when the call went through.
std::optional<ValeurIPC> Envoie(const std::string& service, const std::string& selecteur,
                                std::vector<ValeurIPC>& arguments)
{
    // Covers both the connection and the call: an exception from either ends as an empty optional,
    // the same as a missing service or a refused call.
    try {
        std::unique_ptr<plat::ConnexionIPC> connexion = plat::ConnexionIPC::Connecte(service);
        if (!connexion) return std::nullopt;
        ValeurIPC resultat;
        // The vector is passed as the caller's own, not a copy, so values the call writes back
        // into it reach the caller.
        if (connexion->Appelle(selecteur, arguments, &resultat) != StatutIPC::Reussi) return std::nullopt;
        return resultat;
    } catch (...) {
        return std::nullopt;
    }
}

// Takes the arguments by value: anything written back into them is lost here. A message whose
// arguments also carry an answer must use the overload with the service name.
std::optional<ValeurIPC> Envoie(const std::string& selecteur, std::vector<ValeurIPC> arguments = {})
{
    return Envoie(kServiceAgentElvorin, selecteur, arguments);
}

std::optional<std::int32_t> Entier(const std::optional<ValeurIPC>& r)
{
    // No conversion is tried: a text "1" is no integer answer. Keeping the optional lets a caller
    // tell an answered 0 from no answer.
    if (!r || r->DonneGenre() != ValeurIPC::Genre::Entier32) return std::nullopt;
    return r->EnEntier32();
}

bool Predicat(const std::optional<ValeurIPC>& r)
{
    // Any nonzero integer is true, so 2 and -1 count as 1 does; a failed call is indistinguishable
    // from an answered 0.
    return Entier(r).value_or(0) != 0;
}

// A text answer, UTF-8 or UTF-16 (the text servers' strings).
UniChaine Texte(const std::optional<ValeurIPC>& r)
{
    if (r && r->DonneGenre() == ValeurIPC::Genre::Utf16) {
        const std::u16string& s = r->EnUtf16();
        return UniChaine(s.data(), static_cast<int>(s.size()));
    }
    if (!r || r->DonneGenre() != ValeurIPC::Genre::Utf8) return UniChaine();
    return UniChaine(r->EnUtf8(), UniChaine::kCodageUTF8);
}

}  // namespace

bool DetectionPiecesManquantesEstActiveeMac()
{
    return Predicat(Envoie("detectionPiecesManquantesEstActivee"));
}

bool CorrectionAutomatiqueEstActiveeMac()
{
    return Predicat(Envoie("correctionAutomatiqueEstActivee"));
}

std::uint8_t DonneEtatInstallationElvorinMac()
{
    // The mask makes the narrowing explicit: 258 (0x102) gives 2, and 256 gives 0, the same as no
    // answer.
    return static_cast<std::uint8_t>(Entier(Envoie("donneEtatInstallationElvorin")).value_or(0) & 0xFF);
}

bool AgentElvorinEstValideMac()
{
    try {
        // The connection is dropped as soon as it is compared, so true describes this moment only;
        // a later message can still fail.
        return plat::ConnexionIPC::Connecte(kServiceAgentElvorin) != nullptr;
    } catch (...) {
        return false;
    }
}

void LanceOuvrageElvorinCocoa(const std::string& outil, std::int32_t version, const std::string& titre,
                              const std::string& texteur)
{
    // The values must follow the order of the selector's parts, one for each colon. The answer is
    // dropped, so the caller does not learn whether the tool was opened.
    Envoie("lanceOuvrageElvorin:version:titre:texteur:",
           {ValeurIPC::Utf8(outil), ValeurIPC::Entier32(version), ValeurIPC::Utf8(titre), ValeurIPC::Utf8(texteur)});
}

void LanceOuvrageElvorinMac(const UniChaine& outil, std::int32_t version, const UniChaine& titre,
                            const UniChaine& texteur)
{
    LanceOuvrageElvorinCocoa(Utf8(outil), version, Utf8(titre), Utf8(texteur));
}

void DesenregistreCorrectionDuTexteurMac(const UniChaine& id)
{
    Envoie("desenregistreCorrectionDuTexteur:", {ValeurIPC::Utf8(Utf8(id))});
}

bool DonneSiCorrectionAEteDemandeeMac(const UniChaine& id)
{
    return Predicat(Envoie("donneSiCorrectionAEteDemandee:", {ValeurIPC::Utf8(Utf8(id))}));
}

void EnregistreCorrectionDuTexteurMac(const UniChaine& id, const UniChaine& texte)
{
    Envoie("enregistreCorrectionDuTexteur:texte:", {ValeurIPC::Utf8(Utf8(id)), ValeurIPC::Utf8(Utf8(texte))});
}

bool DonneSiCourrielEstTraiteeMac(const UniChaine& id)
{
    return Predicat(Envoie("donneSiCourrielEstTraitee:", {ValeurIPC::Utf8(Utf8(id))}));
}

void EnregistreCourrielTraiteeMac(const UniChaine& id)
{
    Envoie("enregistreCourrielTraitee:", {ValeurIPC::Utf8(Utf8(id))});
}

bool ContientLangueTraiteeMac(const UniChaine& texte)
{
    return Predicat(Envoie("contientLangueTraitee:", {ValeurIPC::Utf8(Utf8(texte))}));
}

void FermeModuleDuCourrielMac(const UniChaine& id)
{
    Envoie("fermeModuleDuCourriel:", {ValeurIPC::Utf8(Utf8(id))});
}

UniChaine DonneTexteDerniereCorrectionMac(const UniChaine& id)
{
    return Texte(Envoie("donneTexteDerniereCorrection:", {ValeurIPC::Utf8(Utf8(id))}));
}

bool DetecteInterventionPourTexteCourrielMac(const UniChaine& texte, UniChaine& mention, bool analyseRapide)
{
    // Kept in a named vector because the third value goes both ways: it carries the current
    // mention out and is read again after the call.
    std::vector<ValeurIPC> a{ValeurIPC::Utf8(Utf8(texte)), ValeurIPC::Entier32(analyseRapide ? 1 : 0),
                             ValeurIPC::Utf8(Utf8(mention))};
    const auto r = Envoie(kServiceAgentElvorin, "detecteInterventionPourTexteCourriel:analyseRapide:mention:", a);
    const auto reponse = Entier(r);
    // Without an integer answer a quick analysis gives false and a complete one true, and the
    // function leaves before `mention` is changed.
    if (!reponse) return !analyseRapide;
    // The call may have altered the vector, hence the checks on size and kind. When they fail,
    // `mention` keeps its text but the integer answer still counts.
    if (a.size() == 3 && a[2].DonneGenre() == ValeurIPC::Genre::Utf8)
        mention = UniChaine(a[2].EnUtf8(), UniChaine::kCodageUTF8);
    return *reponse != 0;
}

UniChaine DetecteMentionPiecesJointesMac(const std::string& texte)
{
    return Texte(Envoie("detecteMentionPiecesJointes:", {ValeurIPC::Utf8(texte)}));
}

UniChaine DonneTexteDuCourrielMac(const std::string& nomConnexion, const std::string& idDocument)
{
    if (nomConnexion.empty()) return UniChaine();
    // A named vector is needed: the overload with the service name takes a modifiable reference,
    // which a braced list cannot bind to.
    std::vector<ValeurIPC> a{ValeurIPC::Utf8(idDocument)};
    return Texte(Envoie(nomConnexion, "donneTexteDuCourriel:", a));
}

UniChaine DonneTexteDuCourrielThunderbirdMac(const std::string& idDocument)
{
    return DonneTexteDuCourrielMac(kServiceThunderbird, idDocument);
}
