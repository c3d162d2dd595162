#pragma once
// The agent application as the mail check of the tests sees it: a client
// whose answers and records live in a state the test holds (the records of
// corrected messages the check reads back, the settings, the analysis's
// answers), installed as the factory of every client the check makes, and
// an alert service that records each alert and answers from a script.

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/InterfaceAgentElvorin.h"

namespace essaicourriel {

inline std::string Utf8(const UniChaine& u)
{
    const char* c = u.PreteCString(UniChaine::kCodageUTF8);
    return c == nullptr ? std::string() : std::string(c);
}

struct EtatAgent {
    bool valide = true;
    bool correctionAutomatique = false;
    bool detectionPiecesJointes = false;
    bool enleveTexteRepris = false;
    bool langueTraitee = true;
    bool lanceException = false;
    bool translucideAffichee = true;
    // The notice shown by the shower the process installed, as the real
    // client does, instead of answering translucideAffichee.
    bool translucideDuProcessus = false;
    std::uint8_t etatInstallation = 0;
    // What the analysis answers: errors for a complete one, and the mention.
    bool fautes = false;
    std::string mention;
    // The records kept by the agent application, by identifier.
    std::map<std::string, std::string> textesCorriges;
    std::map<std::string, bool> correctionDemandee;
    // Every call, in order ("AnalyseTexte complete", "FermeModuleDuCourriel id", ...).
    std::vector<std::string> appels;
    int clientsVivants = 0;
};

class AgentCourrielEssai : public InterfaceAgentElvorin {
public:
    explicit AgentCourrielEssai(EtatAgent& etat) : e(etat) { ++e.clientsVivants; }
    ~AgentCourrielEssai() override { --e.clientsVivants; }

    bool AnalyseTexte(const UniChaine& texte, UniChaine& mention, bool& complete) override
    {
        e.appels.push_back(std::string("AnalyseTexte ") + (complete ? "complete" : "rapide") + " " + Utf8(texte));
        if (e.lanceException) throw std::runtime_error("agent");
        mention = UniChaine(e.mention, UniChaine::kCodageUTF8);
        complete = complete && e.fautes;
        return complete;
    }
    bool ContientLangueTraitee(const UniChaine& texte) override
    {
        e.appels.push_back("ContientLangueTraitee " + Utf8(texte));
        if (e.lanceException) throw std::runtime_error("agent");
        return e.langueTraitee;
    }
    bool CorrectionAutomatiqueEstActivee() override { return e.correctionAutomatique; }
    bool DetectionPiecesManquantesEstActivee() override { return e.detectionPiecesJointes; }
    bool DonneSiEnleveTexteRepris() override { return e.enleveTexteRepris; }
    void DesenregistreCorrectionDuTexteur(const UniChaine& id) override
    {
        e.appels.push_back("DesenregistreCorrectionDuTexteur " + Utf8(id));
        e.textesCorriges.erase(Utf8(id));
    }
    bool DonneSiCorrectionAEteDemandee(const UniChaine& id) override
    {
        const auto it = e.correctionDemandee.find(Utf8(id));
        return it != e.correctionDemandee.end() && it->second;
    }
    UniChaine DonneTexteDerniereCorrection(const UniChaine& id) override
    {
        const auto it = e.textesCorriges.find(Utf8(id));
        return it == e.textesCorriges.end() ? UniChaine() : UniChaine(it->second, UniChaine::kCodageUTF8);
    }
    void EnregistreCorrectionDuTexteur(const UniChaine& id, const UniChaine& texte) override
    {
        e.appels.push_back("EnregistreCorrectionDuTexteur " + Utf8(id));
        e.textesCorriges[Utf8(id)] = Utf8(texte);
    }
    std::uint8_t DonneEtatInstallationElvorin() override { return e.etatInstallation; }
    void FermeModuleDuCourriel(const UniChaine& id) const override
    {
        e.appels.push_back("FermeModuleDuCourriel " + Utf8(id));
    }
    bool EstValide() const override { return e.valide; }
    bool AfficheAlerteTranslucide(const UniChaine& titre, const UniChaine& message) override
    {
        e.appels.push_back("AfficheAlerteTranslucide " + Utf8(titre) + " / " + Utf8(message));
        if (e.translucideDuProcessus) return InterfaceAgentElvorin::AfficheAlerteTranslucide(titre, message);
        return e.translucideAffichee;
    }

private:
    EtatAgent& e;
};

// Records each alert; answers the scripted button numbers (1 to 3) in
// order, then the Return button of the request.
class AlertesCourrielEssai : public ServiceAlertes {
public:
    AlertesCourrielEssai() : monPrecedent(InstalleServiceAlertes(this)) {}
    ~AlertesCourrielEssai() override { InstalleServiceAlertes(monPrecedent); }

    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& d) override
    {
        demandes.push_back(d);
        if (reponses.empty()) return BoutonRetourDemande(d);
        const int n = reponses.front();
        reponses.pop_front();
        return static_cast<TypesDialogue::typBoutonDlg>(TypesDialogue::kBoutonAppelant1 + n - 1);
    }

    std::deque<int> reponses;
    std::vector<DemandeAlerte> demandes;

private:
    ServiceAlertes* monPrecedent;
};

}  // namespace essaicourriel
