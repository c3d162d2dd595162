#include "agent/PaletteElvorinInterface.h"

#include <string>

#include "agent/VerificationsCourriel.h"
#include "connectors/core/RoutinesConnexionElvorin.h"

namespace {

namespace vc = verifications_courriel;
namespace rce = RoutinesConnexionElvorin;

// The agent opens the mail corrector for the mail plug-ins.
rce::ParametresConnexion ParametresAgent()
{
    rce::ParametresConnexion p;
    p.connaitCorrecteurCourriel = true;
    return p;
}

std::string MacRoman(const UniChaine& u)
{
    const char* c = u.PreteCString(UniChaine::kCodageMacRoman);
    return c != nullptr ? c : "";
}

}  // namespace

PaletteElvorinInterface::PaletteElvorinInterface(RegistreCorrections& registre) : monRegistre(registre) {}

PaletteElvorinInterface::~PaletteElvorinInterface()
{
    __shutdown();
}

PaletteElvorinInterface& PaletteElvorinInterface::initAvecID(void* proprietaire)
{
    mID = proprietaire;
    return *this;
}

void PaletteElvorinInterface::__shutdown()
{
    mID = nullptr;
}

void PaletteElvorinInterface::lanceOuvrageElvorin(const UniChaine& outil, std::int32_t version, const UniChaine& titre,
                                                  const UniChaine& texteur)
{
    const std::string o = MacRoman(outil), t = MacRoman(titre), x = MacRoman(texteur);
    rce::LanceOutil(t.c_str(), version, o.c_str(), x.empty() ? nullptr : x.c_str(), ParametresAgent());
}

void PaletteElvorinInterface::fermeModuleDuCourriel(const UniChaine& idCourriel)
{
    rce::EnvoieFermeModuleDuCourriel(MacRoman(idCourriel).c_str());
}

int PaletteElvorinInterface::donneEtatInstallationElvorin()
{
    plat::OSStatus statut = 0;
    return rce::CalculeEtatInstallationElvorin(statut);
}

int PaletteElvorinInterface::contientLangueTraitee(const UniChaine& texte)
{
    return vc::ContientLangueTraitee(texte) ? 1 : 0;
}

void PaletteElvorinInterface::enregistreCorrectionDuTexteur(const UniChaine& idTexteur, const UniChaine& texte)
{
    monRegistre.EnregistreCorrection(idTexteur, texte);
}

void PaletteElvorinInterface::desenregistreCorrectionDuTexteur(const UniChaine& idTexteur)
{
    monRegistre.DesenregistreCorrection(idTexteur);
}

int PaletteElvorinInterface::donneSiCorrectionAEteDemandee(const UniChaine& idTexteur)
{
    return monRegistre.CorrectionDemandee(idTexteur) ? 1 : 0;
}

void PaletteElvorinInterface::enregistreCourrielTraitee(const UniChaine& idCourriel)
{
    monRegistre.EnregistreCourriel(idCourriel);
}

int PaletteElvorinInterface::donneSiCourrielEstTraitee(const UniChaine& idCourriel)
{
    return monRegistre.CourrielTraite(idCourriel) ? 1 : 0;
}

std::optional<UniChaine> PaletteElvorinInterface::donneTexteDerniereCorrection(const UniChaine& idTexteur)
{
    return monRegistre.TexteDerniereCorrection(idTexteur);
}

std::optional<UniChaine> PaletteElvorinInterface::detecteMentionPiecesJointes(const UniChaine& texte)
{
    if (!vc::TailleAcceptee(texte, "detecteMentionPiecesJointes:")) return std::nullopt;
    vc::Resultat r = vc::Analyse(texte, 1, 1, false);
    return r.mentionTrouvee ? std::move(r.mention) : std::nullopt;
}

int PaletteElvorinInterface::analyseTexteCourriel(const UniChaine& texte, std::optional<UniChaine>& mention,
                                                  std::int64_t& correction)
{
    const std::int64_t entrant = correction;
    correction = 0;
    mention.reset();
    if (!vc::TailleAcceptee(texte, "analyseTexteCourriel:mention:correction:")) return 0;
    vc::Resultat r = entrant == 0 ? vc::Analyse(texte, -1, 1, false) : vc::Analyse(texte, 1, 0, false);
    if (r.intervention) correction = 1;
    mention = std::move(r.mention);
    return r.mentionTrouvee || correction == 1 ? 1 : 0;
}

int PaletteElvorinInterface::detecteInterventionPourTexteCourriel(const UniChaine& texte, std::int32_t analyseRapide,
                                                                  std::optional<UniChaine>& mention)
{
    mention.reset();
    if (!vc::TailleAcceptee(texte, "detecteInterventionPourTexteCourriel:analyseRapide:mention:")) return 0;
    vc::Resultat r = analyseRapide != 0 ? vc::Analyse(texte, -1, 1, true) : vc::Analyse(texte, 1, 0, true);
    mention = std::move(r.mention);
    return (r.intervention ? 1 : 0) + (r.mentionTrouvee ? 2 : 0);
}
