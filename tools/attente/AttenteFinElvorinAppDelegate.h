#pragma once
// The installer's wait step: while the application runs for the current
// user, a modal alert asks to quit it («Veuillez quitter Elvorin avant de
// poursuivre l’installation.», no information text, the default button),
// raised above the other windows; once it is dismissed the check runs
// again on the next turn of the run loop, until the application has quit;
// then the step ends (its loop is stopped), which lets the installation go
// on.
//
// The application is running when a process of the current user runs a
// program inside a bundle («<bundle>/Contents/MacOS/<program>») whose
// information gives the application's bundle identifier.

#include <functional>
#include <string>

namespace outils {

inline constexpr const char* kMessageAttente = "Veuillez quitter Elvorin avant de poursuivre l’installation.";

// Whether a process of the current user runs the bundle of `identifiant`.
bool ApplicationLancee(const std::string& identifiant);

class AttenteFinElvorinAppDelegate {
public:
    // `fin`: how the step ends (by default the main run loop stops);
    // `identifiant`: the application's bundle identifier (empty: the
    // product's, RoutinesConnexionElvorin::kIdentifiantElvorin).
    explicit AttenteFinElvorinAppDelegate(std::function<void()> fin = {}, std::string identifiant = {});

    void applicationDidFinishLaunching();
    void verifiePresenceElvorin();

    int NbAlertes() const { return monNbAlertes; }

private:
    std::function<void()> maFin;
    std::string monIdentifiant;
    int monNbAlertes = 0;
};

}  // namespace outils
