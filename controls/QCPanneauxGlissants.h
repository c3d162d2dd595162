#pragma once
// What a panel of a sliding container answers: it is told when it has
// become the panel on screen.

class QCPanneauxGlissants {
public:
    virtual ~QCPanneauxGlissants() = default;
    virtual void panneauEstAffichay() = 0;
};
