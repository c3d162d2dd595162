#pragma once
// The analyser of the real-verb tests and benchmark: the readings of the
// lexicon's lookup, with a verb record for each verb reading.

#include <cstring>

#include "engine/lexicon/LexieVerbe.h"
#include "tests/engine/lexicon/AnalexLectures.h"

namespace essai_lexique {

class AnalexVerbes : public AnalexLectures {
public:
    bool ConstruisLectureVerbe(const LectureVerbe& v) override
    {
        AnalexLectures::ConstruisLectureVerbe(v);
        auto* verbe = new (&monTasMots) LexieVerbe();
        if (verbe->InitialiseVerbe(this, v.adresse, v.position, 0, v.forme, static_cast<int>(std::strlen(v.forme)), 0,
                                   '-'))
            mesLectures.back().lexie = verbe;
        return true;
    }
};

}  // namespace essai_lexique
