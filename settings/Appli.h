#pragma once
// What the settings ask of the application object: whether correctors are
// active, and the re-application of changed settings to the correctors and
// the guides windows. The application installs its object at start; until
// then (and in tools without windows) no corrector is active and the
// requests do nothing.

#include <cstdint>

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

    // The application object, null until one is installed.
    static Appli* DonneInstance();
    // Installs the application object (null removes it); the caller keeps it
    // alive while installed.
    static void MetsInstance(Appli* appli);
};
