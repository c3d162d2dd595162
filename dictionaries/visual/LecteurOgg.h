#pragma once
// A player of one Ogg Vorbis sound held in memory (a label's
// pronunciation). Playing is synchronous: JoueSurSortieParDefaut returns
// once the sound has been played on the process's default audio output
// (platform/audio), the calling thread's run loop turning meanwhile. A
// player is made for one sound and played once. Failures are written to
// the error output and end the play; none ends the process.

#include <memory>

#include "base/text/TamponMemoire.h"

class LecteurOgg {
public:
    explicit LecteurOgg(std::shared_ptr<bdx::TamponMemoire> son) : monSon(std::move(son)) {}
    LecteurOgg(const LecteurOgg&) = delete;
    LecteurOgg& operator=(const LecteurOgg&) = delete;
    virtual ~LecteurOgg() = default;

    virtual void JoueSurSortieParDefaut() = 0;

    const std::shared_ptr<bdx::TamponMemoire>& DonneSon() const { return monSon; }

protected:
    std::shared_ptr<bdx::TamponMemoire> monSon;
};

// The player of the sound on the default output (a LecteurOggMac).
std::unique_ptr<LecteurOgg> CreeLecteurOgg(std::shared_ptr<bdx::TamponMemoire> son);
