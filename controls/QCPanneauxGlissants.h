#pragma once
// What a panel of a sliding container answers: it is told when it has
// become the panel on screen.

namespace controls {

class QCPanneauxGlissants {
public:
    virtual ~QCPanneauxGlissants() = default;
    virtual void panneauEstAffichay() = 0;
};

}  // namespace controls
