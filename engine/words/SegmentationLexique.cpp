// The dot look-up of the sentence-end test through the lexical analyser.

#include "engine/words/Analex.h"
#include "engine/words/Segmentation.h"

namespace segmentation {

LecturePoint ConsulteParAnalex(Analex* analex, const char* formePointee, std::int32_t longueur)
{
    if (analex == nullptr || formePointee == nullptr || longueur < 2) return LecturePoint::kRien;
    // Exact look-up in the lexicon and the personal words, in the sentence
    // pool, without emptying it.
    Liste* lectures =
        analex->AnalyseForme(formePointee, longueur, false, false, true, true, false, false, 10, nullptr, nullptr, -1);
    return ClasseLecturesPoint(lectures, formePointee, longueur);
}

}  // namespace segmentation
