#pragma once
// Runs a program of an installation: a host's own package tool, the
// system's opener. The command is a path pattern after its variables are
// substituted (no «~» there); each argument is substituted, then, when it
// names paths, resolved (a plain option stays as it is). The program is
// started without a shell; both its outputs are read while it runs and
// logged after it; a program still running after the time-out (20 s) is
// asked to end, then killed a second later, and the action fails. A program
// that ends in time succeeds, whatever its exit status.
//
// The wait runs the calling thread's run loop, which must be free to run.
#include <chrono>
#include <optional>
#include <vector>

#include "integration/trousse/IAAction.h"

namespace integ {

class IAActionCommandeUNIX : public IAAction {
public:
    using Arguments = std::optional<std::vector<std::string>>;
    // The environment: a dictionary of strings, or none to inherit the
    // caller's.
    static std::unique_ptr<IAActionCommandeUNIX> ActionAvecCommande(std::string commande, Arguments arguments = {},
                                                                    std::optional<std::string> repertoireCourant = {},
                                                                    std::optional<plat::ValeurPref> environnement = {});
    IAActionCommandeUNIX(std::optional<std::string> repertoireCourant, std::string commande, Arguments arguments,
                         std::optional<plat::ValeurPref> environnement);

    bool ExecuteAvecVariables(const plat::ValeurPref& variables) const override;
    std::unique_ptr<IAAction> Copie() const override;
    const char* NomClasse() const override { return "IAActionCommandeUNIX"; }
    static std::unique_ptr<IAAction> LisValeurs(plat::LectureArchiveSequentielle& lecture);
    static std::unique_ptr<IAAction> LisCles(const plat::ArchiveCles& archive);

    // The time a program is given (20 s; the tests shorten it).
    void MetsDelai(std::chrono::milliseconds delai) { monDelai = delai; }
    static constexpr std::chrono::milliseconds kDelai{20000};

protected:
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;

private:
    std::optional<std::string> monRepertoireCourant;
    std::string maCommande;
    Arguments mesArguments;
    std::optional<plat::ValeurPref> monEnvironnement;
    std::chrono::milliseconds monDelai = kDelai;
};

}  // namespace integ
