#pragma once
// What the lower layers ask of the application object: the settings, whether
// correctors are active and the re-application of changed settings to the
// correctors and the guides windows; the corrector controller, the removal
// of a closing corrector, the release of its host agent, a host that went
// and the choice of the corrector the workers serve. The application
// shell installs its object at start; until then (and in tools without
// windows) no corrector is active and the requests do nothing.

#include <atomic>
#include <cstdint>

class CtrlCorrecteur;
class IAgentTexteur;
class UniChaine;

// ---- Documents reviewed at quit
// Set by the document controller while it reviews the unsaved documents at
// quit: a corrector that finds its host document gone then says nothing.
inline std::atomic<bool> RevueDocumentsEnCours{false};

class Appli {
public:
    virtual ~Appli();

    // True when at least one corrector is active.
    virtual bool CorrecteurEstActif();
    // True when an active corrector holds more than one sentence.
    virtual bool CorrectionEnCours();
    // Re-applies the settings to every active corrector that holds sentences:
    // what changed (line-end handling, analysis, alerts, tags) and the restart
    // choice (1 cancel, 2 from the current sentence, 3 from the start).
    virtual int AppliqueReglagesAuxCorrecteurs(bool retourChariot, bool analyse, bool alertes, bool balises,
                                               std::uint16_t choixReprise);
    // Refreshes every guides window.
    virtual void RafraichisGuides();
    // Re-applies the interface settings to the correctors and the guides:
    // whether the fonts, the highlight colours and the underline changed.
    virtual void AppliqueReglagesInterface(bool polices, bool couleurs, bool soulignement);

    // A closing corrector leaves the application's list (it then deletes
    // itself).
    virtual void EnleveCorrecteur(CtrlCorrecteur* ctrl);
    // The tool of kind `sorte` no longer uses the agent: its user bit goes;
    // the application deletes an agent no tool uses any more (handing the
    // focus back first when `rendsLaMain`). Nothing without an application:
    // the caller then clears the bit itself.
    virtual void LibereTexteur(int sorte, IAgentTexteur* agent, bool rendsLaMain);
    // The agent's host document is gone.
    virtual void OublieTexteur(IAgentTexteur* agent);
    // Chooses again the corrector the analysis workers serve.
    virtual void ChoisisCorrecteurCourant();

    // A blocking call to a host application in progress (set and cleared
    // around it by `GardeAppelTexteur`); nothing is kept without an
    // application shell.
    virtual void MarqueAppelHote() {}
    virtual void EffaceAppelHote() {}
    virtual bool EstEnAppelHote() const { return false; }

    // The application object, null until one is installed.
    static Appli* DonneInstance();
    // Installs the application object (null removes it); the caller keeps it
    // alive while installed.
    static void MetsInstance(Appli* appli);
};
