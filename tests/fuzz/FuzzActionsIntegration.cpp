// The actions of the integration's scripts as the privileged executor
// receives them: the input is the bytes of a sequential archive. What reads
// is exactly one action of the framework's classes, never flagged, and
// written again it reads back to the same archive. Nothing is run.
#include <cstring>
#include <string>

#include "integration/trousse/IAActionCommandeUNIX.h"
#include "integration/trousse/IAActionCopie.h"
#include "integration/trousse/IAActionCreeDossier.h"
#include "integration/trousse/IAActionEfface.h"
#include "integration/trousse/IAActionFichierExiste.h"
#include "integration/trousse/IAActionMetsPreferences.h"
#include "integration/trousse/IAActionNonLogique.h"
#include "integration/trousse/IAActionOuLogique.h"
#include "integration/trousse/IAActionSi.h"
#include "tests/fuzz/Harnais.h"

// Decodes the input as one action and, when that succeeds, checks the action and its round trip
// through the archive form. Bytes that give no action are an ordinary outcome and end the run with
// 0; only a broken promise stops the program. The action is inspected, written and copied, never
// executed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    // Built with an explicit size, so zero bytes inside the input are kept.
    const std::string archive(reinterpret_cast<const char*>(donnees), taille);
    const auto action = integ::IAAction::DepuisArchiveSequentielle(archive);
    if (!action) return 0;
    FUZZ_VERIFIE(!action->EstPrivilegeRootNecessaire());
    // Compares the first 8 characters, the length of "IAAction", so any class name with that
    // prefix passes.
    FUZZ_VERIFIE(std::strncmp(action->NomClasse(), "IAAction", 8) == 0);
    // The reference for the checks below is this rewritten archive, not the input: the input may
    // differ from it and still be accepted, but from here on the form must be stable.
    const std::string ecrite = action->EnArchiveSequentielle();
    const auto relue = integ::IAAction::DepuisArchiveSequentielle(ecrite);
    FUZZ_VERIFIE(relue && relue->EnArchiveSequentielle() == ecrite);
    // The copy is compared by its archive, so a field that Copie dropped would show here if the
    // archive carries it.
    FUZZ_VERIFIE(action->Copie()->EnArchiveSequentielle() == ecrite);
    return 0;
}

// Builds one action of several kinds, with a conditional that nests others, and returns each one's
// sequential archive as a seed. The fuzzer thus starts from inputs that get past the decoder's
// first checks.
std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    using namespace integ;
    plat::ValeurPref env = plat::ValeurPref::DeDictionnaire();
    env.Ajoute("LANG", plat::ValeurPref::Chaine("fr_FR.UTF-8"));
    std::vector<std::unique_ptr<IAAction>> actions;
    actions.push_back(
        IAActionEfface::ActionAvecFichier("~/.config/mozilla/firefox/*/extensions/connecteur@elvorin.fr.xpi", 0));
    actions.push_back(IAActionCopie::ActionAvecSource("${D}/elvorin.xpi", "~/x.xpi"));
    actions.push_back(IAActionCreeDossier::ActionAvecChemin("~/a", 0755, true));
    actions.push_back(IAActionCommandeUNIX::ActionAvecCommande(
        "${CHEMIN_APP}/program/unopkg", std::vector<std::string>{"add", "${D}/elvorin.oxt"}, "/tmp", env));
    actions.push_back(IAActionMetsPreferences::ActionAvecClefInt("version", 760, "fr.elvorin"));
    // Filled by push_back because an initializer list would copy its elements, and unique_ptr
    // cannot be copied.
    std::vector<std::unique_ptr<IAAction>> liste;
    liste.push_back(IAActionFichierExiste::ActionAvecFichier("/usr/lib/libreoffice", true));
    // A negation with no inner action, so that the seeds include an absent child.
    liste.push_back(IAActionNonLogique::ActionAvecAction(nullptr));
    // The list is moved into the disjunction and must not be used afterwards.
    actions.push_back(IAActionSi::ActionAvecCondition(IAActionFichierExiste::ActionAvecFichier("/a"),
                                                      IAActionOuLogique::ActionAvecActions(std::move(liste))));
    std::vector<Octets> graines;
    for (const auto& a : actions) {
        const std::string s = a->EnArchiveSequentielle();
        graines.emplace_back(s.begin(), s.end());
    }
    return graines;
}
