#pragma once
// The catalogue of the hosts the connectors install into: descriptions and
// families (the descriptions of successive versions of one host), in one
// order, which the integrator and the search tool walk. It is built once a
// run (building it reads every package's version) and handed out as a new
// list each time.
//
// In order: the drawing, copy-editing and page-layout programs, the office
// suites (Debian's LibreOffice after the other desktop's LibreOffice 3),
// the other page-layout program, the mail clients' family, the browsers'
// families and the other desktop's office programs. The descriptions not
// built yet are listed in the seams.
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "integration/trousse/IAIntegration.h"

namespace integ {

class IAListeIntegrations {
public:
    using Famille = std::vector<std::shared_ptr<const IAIntegration>>;
    using Element = std::variant<std::shared_ptr<const IAIntegration>, Famille>;

    static std::vector<Element> Liste();
    // A description built by `construis`; none, with a log line naming
    // `nom`, when building it throws (a package of the data folder missing
    // or unreadable): the catalogue leaves it out and keeps the others.
    static std::shared_ptr<const IAIntegration> DescriptionOuRien(const std::function<IAIntegration()>& construis,
                                                                  const std::string& nom);
    // Every builder class registered for reading back (done by Liste too).
    static void EnregistreClasses();
};

}  // namespace integ
